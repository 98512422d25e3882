#include "levels/nombres.h"

#include <cstdio>
#include <cstdlib>

namespace tambolo {
namespace {

// A name for a level or a part that does not exist is a programming error:
// stop, naming it, rather than form a name no file or scene has.
void exigirNivel(int nivel, const char* quien) {
    if (nivel < 1 || nivel > kNiveles) {
        std::fprintf(stderr, "%s: no level %d (levels are 1 to %d)\n", quien, nivel, kNiveles);
        std::abort();
    }
}

void exigirParte(int parte, const char* quien) {
    if (parte < 1 || parte > kPartesMaximas) {
        std::fprintf(stderr, "%s: no part %d (parts are 1 to %d)\n", quien, parte, kPartesMaximas);
        std::abort();
    }
}

std::string separador(int nivel) { return nivel == 1 ? "_" : ""; }

}  // namespace

std::string dosDigitos(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string nombreEscenaNivel(int nivel) {
    exigirNivel(nivel, "nombreEscenaNivel");
    return "nivel" + dosDigitos(nivel);
}

std::string textoRuta(int nivel) {
    exigirNivel(nivel, "textoRuta");
    return "ir a nivel " + dosDigitos(nivel);
}

int nivelDeRuta(const std::string& ruta) {
    for (int n = 1; n <= kNiveles; ++n)
        if (ruta == textoRuta(n)) return n;
    return 0;
}

std::string nombreEstrellasNivel(int nivel) {
    exigirNivel(nivel, "nombreEstrellasNivel");
    return "estrellasnivel" + dosDigitos(nivel) + "_st.txt";
}

std::string archivoParte(int nivel, int parte) {
    exigirNivel(nivel, "archivoParte");
    exigirParte(parte, "archivoParte");
    return "nivel" + dosDigitos(nivel) + "_parte" + separador(nivel) + dosDigitos(parte) + ".mp3";
}

std::string archivoTramo(int nivel, int hastaParte) {
    exigirNivel(nivel, "archivoTramo");
    exigirParte(hastaParte, "archivoTramo");
    std::string nombre = "nivel" + dosDigitos(nivel) + "_parte";
    for (int k = 1; k <= hastaParte; ++k) nombre += separador(nivel) + dosDigitos(k);
    return nombre + ".mp3";
}

std::string archivoCubo(int imagen) { return "cubo" + dosDigitos(imagen) + ".png"; }
std::string archivoBrillo(int imagen) { return "brillo" + dosDigitos(imagen) + ".png"; }

}  // namespace tambolo
