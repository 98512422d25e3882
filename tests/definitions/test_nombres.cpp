// The names that follow from a level's number, and the table check that
// stops a defective row from building.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "levels/definicion.h"
#include "levels/nombres.h"

namespace tambolo {
namespace {

TEST(Nombres, DeUnNivel) {
    struct {
        int nivel;
        const char* escena;
        const char* ruta;
        const char* estrellas;
    } casos[] = {
        {1, "nivel01", "ir a nivel 01", "estrellasnivel01_st.txt"},
        {9, "nivel09", "ir a nivel 09", "estrellasnivel09_st.txt"},
        {21, "nivel21", "ir a nivel 21", "estrellasnivel21_st.txt"},
        {40, "nivel40", "ir a nivel 40", "estrellasnivel40_st.txt"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(nombreEscenaNivel(c.nivel), c.escena);
        EXPECT_EQ(textoRuta(c.nivel), c.ruta);
        EXPECT_EQ(nivelDeRuta(c.ruta), c.nivel);
        EXPECT_EQ(nombreEstrellasNivel(c.nivel), c.estrellas);
    }
    EXPECT_EQ(dosDigitos(7), "07");
    // A routing text that names no level routes nowhere.
    for (const char* r : {"ir a nivel 41", "ir a nivel 00", "ir a nivel 1", "ir a nivel 1 ", ""})
        EXPECT_EQ(nivelDeRuta(r), 0) << r;
}

// Level 1 writes an underscore before each part number; the others do not.
TEST(Nombres, ArchivosDeSonido) {
    struct {
        int nivel;
        int hasta;
        const char* tramo;
    } casos[] = {
        {1, 1, "nivel01_parte_01.mp3"},
        {1, 2, "nivel01_parte_01_02.mp3"},
        {1, 4, "nivel01_parte_01_02_03_04.mp3"},
        {2, 1, "nivel02_parte01.mp3"},
        {18, 4, "nivel18_parte01020304.mp3"},
        {21, 3, "nivel21_parte010203.mp3"},
        {21, 6, "nivel21_parte010203040506.mp3"},
        {36, 5, "nivel36_parte0102030405.mp3"},
        {38, 8, "nivel38_parte0102030405060708.mp3"},
    };
    for (const auto& c : casos) EXPECT_EQ(archivoTramo(c.nivel, c.hasta), c.tramo);
    EXPECT_EQ(archivoParte(1, 4), "nivel01_parte_04.mp3");
    EXPECT_EQ(archivoParte(38, 6), "nivel38_parte06.mp3");
    EXPECT_EQ(archivoParte(7, 1), archivoTramo(7, 1)) << "the run of part 1 is part 1's file";
    EXPECT_EQ(archivoCubo(2), "cubo02.png");
    EXPECT_EQ(archivoBrillo(3), "brillo03.png");
}

TEST(NombresDeathTest, UnNivelQueNoExisteNoTieneNombre) {
    EXPECT_DEATH(nombreEscenaNivel(41), "no level 41");
    EXPECT_DEATH(archivoParte(0, 1), "no level 0");
    EXPECT_DEATH(archivoTramo(2, 9), "no part 9");
}

// ---------------------------------------------------------------------------
// The table check, on a copy of the real table with one row damaged.

using Tabla = std::array<DefinicionNivel, kNiveles>;

constexpr Tabla sana() {
    Tabla t{};
    for (int n = 1; n <= kNiveles; ++n) {
        DefinicionNivel& d = t[n - 1];
        d.numeronivel = n;
        d.titulo = {"Pieza - Autor", "Piece - Author"};
        d.tamanotitulo = 48;
        d.numeropartes = 6;
        d.imagencubo = {1, 2, 3, 4, 1, 2};
        d.ordeninicial = {2, 1, 3, 4, 5, 6};
        d.presupuestoescucha = 10000;
        d.puntosmaximos = 50000;
        d.pasocontador = 1000;
        d.nivelsiguiente = n == kNiveles ? 1 : n + 1;
    }
    return t;
}

// The check runs while compiling: the same function that guards the table.
static_assert(comprobarTabla(sana().data(), kNiveles).valida());
static_assert([] {
    Tabla t = sana();
    t[20].ordeninicial = {1, 2, 3, 4, 5, 6};
    const Comprobacion c = comprobarTabla(t.data(), kNiveles);
    return c.nivel == 21 && c.defecto == Defecto::ordenResuelto;
}());

TEST(ComprobacionTabla, NombraElNivelYElDefecto) {
    struct Caso {
        int nivel;
        void (*danar)(DefinicionNivel&);
        Defecto defecto;
        const char* texto;
    } casos[] = {
        {21, [](DefinicionNivel& d) { d.ordeninicial = {1, 2, 3, 4, 5, 6}; }, Defecto::ordenResuelto,
         "level 21: ordeninicial is the solved order"},
        {36, [](DefinicionNivel& d) { d.ordeninicial = {2, 1, 3, 4, 5}; }, Defecto::ordenNoSonN,
         "level 36: ordeninicial has not one entry per slot"},
        {36, [](DefinicionNivel& d) { d.ordeninicial = {2, 1, 3, 4, 5, 6, 7}; }, Defecto::ordenNoSonN, nullptr},
        {7, [](DefinicionNivel& d) { d.ordeninicial = {2, 2, 3, 4, 5, 6}; }, Defecto::ordenNoEsPermutacion,
         "level 7: ordeninicial is not a permutation of the parts"},
        {7, [](DefinicionNivel& d) { d.ordeninicial = {2, 1, 3, 4, 5, 7}; }, Defecto::ordenNoEsPermutacion, nullptr},
        {12, [](DefinicionNivel& d) { d.imagencubo = {1, 2, 3, 4, 1}; }, Defecto::imagenesNoSonN,
         "level 12: imagencubo has not one entry per part"},
        {40, [](DefinicionNivel& d) { d.imagencubo = {1, 2, 3, 4, 1, 2, 3, 4, 1}; }, Defecto::imagenesNoSonN, nullptr},
        {12, [](DefinicionNivel& d) { d.imagencubo = {1, 2, 3, 5, 1, 2}; }, Defecto::imagenFueraDeRango, nullptr},
        {3, [](DefinicionNivel& d) { d.numeropartes = 5; }, Defecto::partesNoValidas, nullptr},
        {3, [](DefinicionNivel& d) { d.titulo.en = ""; }, Defecto::tituloQueFalta, nullptr},
        {3, [](DefinicionNivel& d) { d.tamanotitulo = 0; }, Defecto::tamanoTituloNoValido, nullptr},
        {3, [](DefinicionNivel& d) { d.presupuestoescucha = 0; }, Defecto::presupuestoNoValido, nullptr},
        {3, [](DefinicionNivel& d) { d.pasocontador = 0; }, Defecto::puntosNoValidos, nullptr},
        {40, [](DefinicionNivel& d) { d.nivelsiguiente = 41; }, Defecto::siguienteFueraDeRango, nullptr},
        // A row left out: level 23's place holds level 24.
        {23, [](DefinicionNivel& d) { d.numeronivel = 24; }, Defecto::filaQueFalta,
         "level 23: the table has no row for it"},
    };
    for (const Caso& c : casos) {
        Tabla t = sana();
        c.danar(t[c.nivel - 1]);
        const Comprobacion r = comprobarTabla(t.data(), t.size());
        EXPECT_EQ(r.nivel, c.nivel);
        EXPECT_EQ(r.defecto, c.defecto) << describir(r);
        if (c.texto) {
            EXPECT_EQ(describir(r), c.texto);
        }
    }
    // A table that stops short names the first level without a row.
    const Tabla t = sana();
    const Comprobacion corta = comprobarTabla(t.data(), 39);
    EXPECT_EQ(corta.nivel, 40);
    EXPECT_EQ(corta.defecto, Defecto::filaQueFalta);
}

}  // namespace
}  // namespace tambolo
