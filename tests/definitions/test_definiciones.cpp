// The level rows 1 to 20 checked against the worked values of each level:
// where the cubes start, what they show, what the starting row plays, how few
// swaps solve it, where the star bands begin and where the level leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "levels/definicion.h"
#include "soluciones.h"
#ifdef TAMBOLO_CON_TITULOS
#include "titulos.h"
#endif

namespace tambolo {
namespace {

struct Caso {
    int nivel;
    std::array<int, 4> xPartes;            // starting x of parts 1..4
    std::array<const char*, 4> cubosIzqDer; // cube pictures from the left at the start
    long presupuestoMs;                     // the budget timer's length
    std::array<long, 3> msParaEstrellas;    // fewest ms left for 1, 2, 3 stars, no chance lost
    int fewestPermutas;
    const char* rutaSiguiente;
    int progreso;
    bool tituloIgual;     // one text for both languages
    int tamanoTitulo;
    bool conMovimiento;   // the title names the movement in parentheses
};

// clang-format off
const Caso kCasos[] = {
    {1,  {384, 128, 896, 640}, {"cubo01.png", "cubo04.png", "cubo03.png", "cubo02.png"}, 100000, {49999, 69999, 89999},   2, "ir a nivel 02", 1,  false, 48, false},
    {2,  {896, 640, 128, 384}, {"cubo03.png", "cubo01.png", "cubo04.png", "cubo02.png"}, 170000, {84999, 118999, 152999}, 3, "ir a nivel 03", 2,  true,  48, false},
    {3,  {384, 896, 128, 640}, {"cubo01.png", "cubo03.png", "cubo04.png", "cubo02.png"}, 130000, {64999, 90999, 116999},  3, "ir a nivel 04", 3,  false, 48, false},
    {4,  {640, 128, 896, 384}, {"cubo04.png", "cubo01.png", "cubo02.png", "cubo03.png"}, 390000, {194997, 272997, 350997}, 3, "ir a nivel 05", 4, true,  48, false},
    {5,  {896, 384, 640, 128}, {"cubo02.png", "cubo01.png", "cubo04.png", "cubo03.png"}, 210000, {104998, 146998, 188998}, 1, "ir a nivel 06", 5, false, 44, false},
    {6,  {384, 640, 896, 128}, {"cubo04.png", "cubo01.png", "cubo02.png", "cubo03.png"}, 160000, {79999, 111999, 143999},  3, "ir a nivel 07", 6,  false, 48, false},
    {7,  {128, 896, 640, 384}, {"cubo03.png", "cubo01.png", "cubo02.png", "cubo04.png"}, 230000, {114998, 160998, 206998}, 1, "ir a nivel 08", 7, false, 48, false},
    {8,  {896, 384, 128, 640}, {"cubo01.png", "cubo02.png", "cubo04.png", "cubo03.png"}, 260000, {129998, 181998, 233998}, 2, "ir a nivel 09", 8, true,  48, false},
    {9,  {896, 384, 128, 640}, {"cubo02.png", "cubo04.png", "cubo03.png", "cubo01.png"}, 180000, {89999, 125999, 161999},  2, "ir a nivel 10", 9,  false, 48, false},
    {10, {640, 896, 384, 128}, {"cubo04.png", "cubo03.png", "cubo02.png", "cubo01.png"}, 90000,  {45000, 63000, 81000},   3, "ir a nivel 11", 10, false, 48, false},
    {11, {384, 640, 896, 128}, {"cubo03.png", "cubo01.png", "cubo04.png", "cubo02.png"}, 200000, {99998, 139998, 179998},  3, "ir a nivel 12", 11, false, 48, false},
    {12, {640, 128, 896, 384}, {"cubo03.png", "cubo04.png", "cubo02.png", "cubo01.png"}, 200000, {99998, 139998, 179998},  3, "ir a nivel 13", 12, false, 48, false},
    {13, {384, 896, 640, 128}, {"cubo02.png", "cubo03.png", "cubo01.png", "cubo04.png"}, 120000, {59999, 83999, 107999},   2, "ir a nivel 14", 13, false, 48, false},
    {14, {640, 128, 896, 384}, {"cubo03.png", "cubo01.png", "cubo02.png", "cubo04.png"}, 190000, {94999, 132999, 170999},  3, "ir a nivel 15", 14, false, 48, true},
    {15, {896, 384, 640, 128}, {"cubo03.png", "cubo02.png", "cubo01.png", "cubo04.png"}, 250000, {124998, 174998, 224998}, 1, "ir a nivel 16", 15, false, 48, false},
    {16, {640, 128, 896, 384}, {"cubo04.png", "cubo01.png", "cubo02.png", "cubo03.png"}, 170000, {84999, 118999, 152999},  3, "ir a nivel 17", 16, false, 48, true},
    {17, {384, 896, 640, 128}, {"cubo03.png", "cubo01.png", "cubo04.png", "cubo02.png"}, 220000, {109998, 153998, 197998}, 2, "ir a nivel 18", 17, false, 48, false},
    {18, {640, 128, 896, 384}, {"cubo01.png", "cubo04.png", "cubo02.png", "cubo03.png"}, 150000, {74999, 104999, 134999},  3, "ir a nivel 19", 18, true,  48, false},
    {19, {896, 384, 128, 640}, {"cubo04.png", "cubo02.png", "cubo01.png", "cubo03.png"}, 270000, {134998, 188998, 242998}, 2, "ir a nivel 20", 19, false, 48, false},
    {20, {640, 128, 896, 384}, {"cubo01.png", "cubo02.png", "cubo04.png", "cubo03.png"}, 260000, {129998, 181998, 233998}, 3, "ir a nivel 21", 20, false, 48, false},
};
// clang-format on

// The points of a win with no chance lost, halves rounded up, and their stars.
long puntos(const DefinicionNivel& d, long msRestantes) {
    long presupuestoMs = d.presupuestoescucha * 10;
    return (2 * d.puntosmaximos * msRestantes + presupuestoMs) / (2 * presupuestoMs);
}

int estrellas(const DefinicionNivel& d, long p) {
    if (p * 10 >= d.puntosmaximos * 9) return 3;
    if (p * 10 >= d.puntosmaximos * 7) return 2;
    if (p * 10 >= d.puntosmaximos * 5) return 1;
    return 0;
}

// The longest correct run of a row given as its parts from left to right.
int corridaCorrecta(const std::vector<int>& fila) {
    int k = 0;
    while (k < static_cast<int>(fila.size()) && fila[k] == k + 1) ++k;
    return k;
}

// The parts from left to right, by the x each part stands at.
std::vector<int> partesIzqDer(const std::vector<double>& xPartes) {
    std::vector<int> partes(xPartes.size());
    for (size_t i = 0; i < partes.size(); ++i) partes[i] = static_cast<int>(i) + 1;
    std::sort(partes.begin(), partes.end(), [&](int a, int b) { return xPartes[a - 1] < xPartes[b - 1]; });
    return partes;
}

class Fila : public ::testing::TestWithParam<Caso> {};

TEST_P(Fila, TableroInicial) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->numeronivel, c.nivel);
    ASSERT_EQ(d->numeropartes, 4);
    ASSERT_EQ(d->imagencubo.size(), 4u);
    ASSERT_EQ(d->ordeninicial.size(), 4u);

    std::vector<double> x(4);
    for (int s = 1; s <= 4; ++s) x[d->ordeninicial[s - 1] - 1] = xRanura(4, s);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(x[k], c.xPartes[k]) << "part " << k + 1;
    EXPECT_DOUBLE_EQ(yRanura(), 256.0);

    std::vector<int> fila = partesIzqDer(x);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(archivoCubo(d->imagencubo[fila[s] - 1]), c.cubosIzqDer[s]) << "slot " << s + 1;

    // Four different pictures, each highlight matching its cube.
    std::vector<int> imagenes = d->imagencubo;
    std::sort(imagenes.begin(), imagenes.end());
    EXPECT_EQ(imagenes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(d->ordeninicial, (std::vector<int>{1, 2, 3, 4})) << "no row starts solved";
}

TEST_P(Fila, ActuacionYSoluciones) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    auto sol = std::find_if(pruebas::soluciones().begin(), pruebas::soluciones().end(),
                            [&](const pruebas::Solucion& s) { return s.nivel == c.nivel; });
    ASSERT_NE(sol, pruebas::soluciones().end());

    std::vector<int> fila = d->ordeninicial;
    EXPECT_EQ(archivoActuacion(c.nivel, 4, corridaCorrecta(fila)), sol->actuacionInicial);
    // Level 7 alone starts with part 1 in its slot; the others play silence.
    EXPECT_EQ(corridaCorrecta(fila) == 1, c.nivel == 7);

    EXPECT_EQ(static_cast<int>(sol->permutas.size()), c.fewestPermutas);
    for (const pruebas::Permuta& p : sol->permutas) {
        auto a = std::find(fila.begin(), fila.end(), p.parteArrastrada);
        auto b = std::find(fila.begin(), fila.end(), p.parteDestino);
        ASSERT_TRUE(a != fila.end() && b != fila.end() && a != b);
        std::iter_swap(a, b);
        EXPECT_EQ(archivoActuacion(c.nivel, 4, corridaCorrecta(fila)), p.actuacion);
    }
    EXPECT_EQ(fila, (std::vector<int>{1, 2, 3, 4}));

    // No shorter road exists: each swap joins at most one part to its slot's cycle.
    int ciclos = 0;
    std::vector<bool> visto(4, false);
    for (int i = 0; i < 4; ++i) {
        if (visto[i]) continue;
        ++ciclos;
        for (int j = i; !visto[j]; j = d->ordeninicial[j] - 1) visto[j] = true;
    }
    EXPECT_EQ(4 - ciclos, c.fewestPermutas);
}

TEST_P(Fila, PresupuestoYEstrellas) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->presupuestoescucha * 10, c.presupuestoMs);
    EXPECT_EQ(d->puntosmaximos, 50000);
    EXPECT_EQ(d->pasocontador, 1000);
    EXPECT_EQ(puntos(*d, c.presupuestoMs), 50000);
    for (int e = 1; e <= 3; ++e) {
        long ms = c.msParaEstrellas[e - 1];
        EXPECT_EQ(estrellas(*d, puntos(*d, ms)), e) << ms << " ms left";
        EXPECT_EQ(estrellas(*d, puntos(*d, ms - 1)), e - 1) << ms - 1 << " ms left";
    }
}

TEST_P(Fila, RutasYProgreso) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    char nn[3];
    std::snprintf(nn, sizeof nn, "%02d", c.nivel);
    EXPECT_EQ(nombreEscena(c.nivel), std::string("nivel") + nn);
    EXPECT_EQ(rutaReinicio(*d), std::string("ir a nivel ") + nn);
    EXPECT_EQ(rutaSiguiente(*d), c.rutaSiguiente);
    EXPECT_EQ(d->nivelsiguiente, c.nivel + 1);
    EXPECT_EQ(valorProgreso(*d), c.progreso);
    EXPECT_EQ(archivoEstrellas(c.nivel), std::string("estrellasnivel") + nn + "_st.txt");
    EXPECT_EQ(campoPuntuacion(c.nivel), std::string("puntuacionnivel") + nn);
    EXPECT_EQ(d->tutorial, c.nivel == 1);
}

#ifdef TAMBOLO_CON_TITULOS
TEST_P(Fila, Titulo) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tamanotitulo, c.tamanoTitulo);
    EXPECT_EQ(tituloPieza(c.nivel).tamanotitulo, c.tamanoTitulo);
    EXPECT_EQ(tituloPieza(c.nivel).numeropartes, 4);
    EXPECT_EQ(d->titulo.es == d->titulo.en, c.tituloIgual) << d->titulo.es << " / " << d->titulo.en;
    for (const std::string& t : {d->titulo.es, d->titulo.en}) {
        ASSERT_FALSE(t.empty());
        EXPECT_NE(t.front(), ' ') << t;
        EXPECT_NE(t.back(), ' ') << t;
        // "piece - composer": the composer's name follows the last " - ".
        size_t guion = t.rfind(" - ");
        ASSERT_NE(guion, std::string::npos) << t;
        EXPECT_GT(guion, 0u) << t;
        EXPECT_LT(guion + 3, t.size()) << t;
        std::string obra = t.substr(0, guion);
        bool parentesis = obra.find('(') != std::string::npos && obra.back() == ')';
        EXPECT_EQ(parentesis, c.conMovimiento) << t;
    }
}

#endif

INSTANTIATE_TEST_SUITE_P(Niveles, Fila, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return "nivel" + std::to_string(i.param.nivel);
                         });

// Level 1 writes an underscore before each part number; level 2 does not.
TEST(NombresSonido, PrimerosNiveles) {
    struct { int nivel; int hasta; const char* archivo; } casos[] = {
        {1, 1, "nivel01_parte_01.mp3"},          {1, 2, "nivel01_parte_01_02.mp3"},
        {1, 4, "nivel01_parte_01_02_03_04.mp3"}, {2, 1, "nivel02_parte01.mp3"},
        {2, 2, "nivel02_parte0102.mp3"},         {2, 4, "nivel02_parte01020304.mp3"},
    };
    for (const auto& c : casos) EXPECT_EQ(archivoTramo(c.nivel, c.hasta), c.archivo);
    EXPECT_EQ(archivoParte(1, 4), "nivel01_parte_04.mp3");
    EXPECT_EQ(archivoParte(2, 3), "nivel02_parte03.mp3");
    EXPECT_EQ(archivoParte(7, 1), archivoTramo(7, 1)) << "the run of part 1 is part 1's file";
    EXPECT_EQ(nombreEstrellasTexto(2), "estrellasnivel02_st");
    EXPECT_EQ(nombreEstrellasNumero(2), "score_estrellasnivel02");
    EXPECT_EQ(archivoBrillo(3), "brillo03.png");
}

// What each run length plays, with four, six and eight parts, and the
// recordings a level of each size loads.
TEST(NombresSonido, CorridasPorNumeroDePartes) {
    struct { int nivel; int partes; int corrida; const char* archivo; const char* global; } casos[] = {
        {18, 4, 0, "nosound.mp3", "nosound"},
        {18, 4, 1, "nivel18_parte01.mp3", "music_parte_01"},
        {18, 4, 2, "nivel18_parte0102.mp3", "music_parte_01_02"},
        {18, 4, 4, "nivel18_parte01020304.mp3", "music_parte_01_02_03_04"},
        {21, 6, 3, "nivel21_parte010203.mp3", "music_parte_01_02_03"},
        {21, 6, 4, "nivel21_parte01020304.mp3", "music_parte_01_02_03_04"},
        {21, 6, 6, "nivel21_parte010203040506.mp3", "music_parte_01_02_03_04_05_06"},
        {36, 8, 5, "nivel36_parte0102030405.mp3", "music_parte_01_02_03_04_05"},
        {36, 8, 6, "nivel36_parte010203040506.mp3", "music_parte_01_02_03_04_05_06"},
        {36, 8, 8, "nivel36_parte0102030405060708.mp3", "music_parte_01_02_03_04_05_06_07_08"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(archivoActuacion(c.nivel, c.partes, c.corrida), c.archivo);
        EXPECT_EQ(nombreActuacion(c.partes, c.corrida), c.global);
    }
    EXPECT_EQ(tramosGrabados(4), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(tramosGrabados(6), (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(tramosGrabados(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(nombreSonidoParte(8), "parte08Sound");
    EXPECT_EQ(archivoParte(37, 8), "nivel37_parte08.mp3");
    EXPECT_DOUBLE_EQ(xRanura(6, 1), 1024.0 / 12);
    EXPECT_DOUBLE_EQ(xRanura(8, 8), 1024.0 / 8 * 7.5);
}

TEST(Filas, SoloLasQueExisten) {
    EXPECT_EQ(definicionnivel(0), nullptr);
    EXPECT_EQ(definicionnivel(41), nullptr);
}

}  // namespace
}  // namespace tambolo
