// Gathers the level rows and forms every name that follows from a level's
// number: its scene, routing texts, progress entries and sound files.
#include "levels/definicion.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "filas.h"

#ifdef TAMBOLO_CON_TITULOS
#include "titulos.h"
#endif

namespace tambolo {
namespace {

constexpr double kAnchoLienzo = 1024.0;
constexpr double kAltoLienzo = 768.0;

std::string dosCifras(int n) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d", n);
    return texto;
}

// Level 1's sound files put an underscore before every two-digit part number.
bool conGuiones(int nivel) { return nivel == 1; }

TextoIdiomas tituloDe(int nivel) {
#ifdef TAMBOLO_CON_TITULOS
    const TituloPieza& t = tituloPieza(nivel);
    return {t.es, t.en};
#else
    // Until the title table is built in, a plain stand-in keeps the scene whole.
    std::string texto = "Nivel " + std::to_string(nivel);
    return {texto, "Level " + std::to_string(nivel)};
#endif
}

std::map<int, DefinicionNivel> reunirFilas() {
    using Fila = DefinicionNivel (*)();
    const Fila filas[] = {
        filas::nivel01, filas::nivel02, filas::nivel03, filas::nivel04,
        filas::nivel05, filas::nivel06, filas::nivel07, filas::nivel08,
        filas::nivel09, filas::nivel10, filas::nivel11, filas::nivel12,
        filas::nivel13, filas::nivel14, filas::nivel15, filas::nivel16,
        filas::nivel17, filas::nivel18, filas::nivel19, filas::nivel20,
    };
    std::map<int, DefinicionNivel> tabla;
    for (Fila fila : filas) {
        DefinicionNivel d = fila();
        d.titulo = tituloDe(d.numeronivel);
        tabla[d.numeronivel] = std::move(d);
    }
    return tabla;
}

void exigirNivel(int nivel, const char* quien) {
    if (nivel < 1 || nivel > 99) {
        std::fprintf(stderr, "%s: level %d cannot be written in two digits\n", quien, nivel);
        std::abort();
    }
}

void exigirParte(int parte, const char* quien) {
    if (parte < 1 || parte > 8) {
        std::fprintf(stderr, "%s: no part %d (parts are 1 to 8)\n", quien, parte);
        std::abort();
    }
}

}  // namespace

const char* const kArchivoSilencio = "nosound.mp3";

const DefinicionNivel* definicionnivel(int numeronivel) {
    static const std::map<int, DefinicionNivel> tabla = reunirFilas();
    auto it = tabla.find(numeronivel);
    return it == tabla.end() ? nullptr : &it->second;
}

std::string nombreEscena(int nivel) {
    exigirNivel(nivel, "nombreEscena");
    return "nivel" + dosCifras(nivel);
}

// The shell's textoRuta (shell/juego.h) is the one published; this copy
// checks the number and stays inside the rows.
static std::string rutaDeNivel(int nivel) {
    exigirNivel(nivel, "textoRuta");
    return "ir a nivel " + dosCifras(nivel);
}

std::string rutaReinicio(const DefinicionNivel& d) { return rutaDeNivel(d.numeronivel); }
std::string rutaSiguiente(const DefinicionNivel& d) { return rutaDeNivel(d.nivelsiguiente); }

std::string archivoEstrellas(int nivel) { return nombreEstrellasTexto(nivel) + ".txt"; }

std::string nombreEstrellasTexto(int nivel) {
    exigirNivel(nivel, "nombreEstrellasTexto");
    return "estrellasnivel" + dosCifras(nivel) + "_st";
}

std::string nombreEstrellasNumero(int nivel) {
    exigirNivel(nivel, "nombreEstrellasNumero");
    return "score_estrellasnivel" + dosCifras(nivel);
}

std::string campoPuntuacion(int nivel) {
    exigirNivel(nivel, "campoPuntuacion");
    return "puntuacionnivel" + dosCifras(nivel);
}

int valorProgreso(const DefinicionNivel& d) { return d.numeronivel; }

std::string archivoParte(int nivel, int parte) {
    exigirNivel(nivel, "archivoParte");
    exigirParte(parte, "archivoParte");
    std::string sep = conGuiones(nivel) ? "_" : "";
    return "nivel" + dosCifras(nivel) + "_parte" + sep + dosCifras(parte) + ".mp3";
}

std::string archivoTramo(int nivel, int hastaParte) {
    exigirNivel(nivel, "archivoTramo");
    exigirParte(hastaParte, "archivoTramo");
    std::string sep = conGuiones(nivel) ? "_" : "";
    std::string nombre = "nivel" + dosCifras(nivel) + "_parte";
    for (int k = 1; k <= hastaParte; ++k) nombre += sep + dosCifras(k);
    return nombre + ".mp3";
}

std::string archivoCubo(int imagen) { return "cubo" + dosCifras(imagen) + ".png"; }
std::string archivoBrillo(int imagen) { return "brillo" + dosCifras(imagen) + ".png"; }

std::vector<int> tramosGrabados(int numeropartes) {
    std::vector<int> tramos{1};
    for (int k = 2; k <= numeropartes - 2; ++k) tramos.push_back(k);
    tramos.push_back(numeropartes);
    return tramos;
}

std::string nombreSonidoParte(int parte) {
    exigirParte(parte, "nombreSonidoParte");
    return "parte" + dosCifras(parte) + "Sound";
}

std::string nombreTramo(int hastaParte) {
    exigirParte(hastaParte, "nombreTramo");
    std::string nombre = "music_parte";
    for (int k = 1; k <= hastaParte; ++k) nombre += "_" + dosCifras(k);
    return nombre;
}

namespace {
// A run of N-1 leaves part N last as well, so it is the whole piece.
int tramoDeCorrida(int numeropartes, int corrida) {
    return corrida >= numeropartes - 1 ? numeropartes : corrida;
}
}  // namespace

std::string archivoActuacion(int nivel, int numeropartes, int corrida) {
    if (corrida <= 0) return kArchivoSilencio;
    return archivoTramo(nivel, tramoDeCorrida(numeropartes, corrida));
}

std::string nombreActuacion(int numeropartes, int corrida) {
    if (corrida <= 0) return "nosound";
    return nombreTramo(tramoDeCorrida(numeropartes, corrida));
}

double xRanura(int numeropartes, int ranura) {
    return kAnchoLienzo / numeropartes * (ranura - 0.5);
}

double yRanura() { return kAltoLienzo / 3.0; }

}  // namespace tambolo
