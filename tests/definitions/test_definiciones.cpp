// Every row of the level table against the worked values of its level:
// where each part starts, the pictures the row shows from the left, the
// budget and the fewest ms left for each star band, what the starting row and
// each swap of a fewest-swaps road play, the worked wins, and where the level
// leads. Invariants hold for every row, whatever its number of parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "levels/definicion.h"
#include "levels/nombres.h"
#include "soluciones.h"

namespace tambolo {
namespace {

struct Caso {
    int nivel;
    int partes;
    std::vector<int> ranuraDeParte;        // starting slot of parts 1..N
    std::vector<int> imagenesIzqDer;       // picture numbers from the left at the start
    long presupuestoMs;                    // the budget timer's length
    std::vector<long> msParaEstrellas;     // fewest ms left for 1, 2, 3 stars, no chance lost
    int fewestPermutas;                    // as the level's own description counts them (0: not given)
};

// clang-format off
const Caso kCasos[] = {
    {1, 4, {2, 1, 4, 3}, {1, 4, 3, 2}, 100000, {49999, 69999, 89999}, 2},
    {2, 4, {4, 3, 1, 2}, {3, 1, 4, 2}, 170000, {84999, 118999, 152999}, 3},
    {3, 4, {2, 4, 1, 3}, {1, 3, 4, 2}, 130000, {64999, 90999, 116999}, 3},
    {4, 4, {3, 1, 4, 2}, {4, 1, 2, 3}, 390000, {194997, 272997, 350997}, 3},
    {5, 4, {4, 2, 3, 1}, {2, 1, 4, 3}, 210000, {104998, 146998, 188998}, 1},
    {6, 4, {2, 3, 4, 1}, {4, 1, 2, 3}, 160000, {79999, 111999, 143999}, 3},
    {7, 4, {1, 4, 3, 2}, {3, 1, 2, 4}, 230000, {114998, 160998, 206998}, 1},
    {8, 4, {4, 2, 1, 3}, {1, 2, 4, 3}, 260000, {129998, 181998, 233998}, 2},
    {9, 4, {4, 2, 1, 3}, {2, 4, 3, 1}, 180000, {89999, 125999, 161999}, 2},
    {10, 4, {3, 4, 2, 1}, {4, 3, 2, 1}, 90000, {45000, 63000, 81000}, 3},
    {11, 4, {2, 3, 4, 1}, {3, 1, 4, 2}, 200000, {99998, 139998, 179998}, 3},
    {12, 4, {3, 1, 4, 2}, {3, 4, 2, 1}, 200000, {99998, 139998, 179998}, 3},
    {13, 4, {2, 4, 3, 1}, {2, 3, 1, 4}, 120000, {59999, 83999, 107999}, 2},
    {14, 4, {3, 1, 4, 2}, {3, 1, 2, 4}, 190000, {94999, 132999, 170999}, 3},
    {15, 4, {4, 2, 3, 1}, {3, 2, 1, 4}, 250000, {124998, 174998, 224998}, 1},
    {16, 4, {3, 1, 4, 2}, {4, 1, 2, 3}, 170000, {84999, 118999, 152999}, 3},
    {17, 4, {2, 4, 3, 1}, {3, 1, 4, 2}, 220000, {109998, 153998, 197998}, 2},
    {18, 4, {3, 1, 4, 2}, {1, 4, 2, 3}, 150000, {74999, 104999, 134999}, 3},
    {19, 4, {4, 2, 1, 3}, {4, 2, 1, 3}, 270000, {134998, 188998, 242998}, 2},
    {20, 4, {3, 1, 4, 2}, {1, 2, 4, 3}, 260000, {129998, 181998, 233998}, 3},
    {21, 6, {4, 2, 5, 1, 6, 3}, {3, 2, 1, 4, 1, 2}, 180000, {89999, 125999, 161999}, 3},
    {22, 6, {5, 6, 2, 4, 3, 1}, {2, 2, 3, 4, 1, 3}, 170000, {84999, 118999, 152999}, 4},
    {23, 6, {2, 6, 4, 1, 5, 3}, {4, 4, 1, 3, 2, 1}, 170000, {84999, 118999, 152999}, 4},
    {24, 6, {5, 1, 4, 3, 2, 6}, {4, 1, 3, 2, 1, 2}, 190000, {94999, 132999, 170999}, 3},
    {25, 6, {3, 6, 4, 1, 5, 2}, {4, 1, 2, 1, 2, 3}, 360000, {179997, 251997, 323997}, 0},
    {26, 6, {4, 1, 2, 5, 3, 6}, {1, 2, 2, 4, 1, 3}, 490000, {244996, 342996, 440996}, 0},
    {27, 6, {2, 6, 5, 4, 1, 3}, {2, 1, 3, 4, 2, 3}, 150000, {74999, 104999, 134999}, 0},
    {28, 6, {1, 4, 6, 2, 3, 5}, {3, 1, 4, 2, 3, 4}, 260000, {129998, 181998, 233998}, 3},
    {29, 6, {5, 1, 4, 6, 2, 3}, {4, 2, 4, 3, 1, 1}, 240000, {119998, 167998, 215998}, 4},
    {30, 6, {4, 2, 6, 5, 3, 1}, {2, 4, 3, 2, 4, 1}, 200000, {99998, 139998, 179998}, 4},
    {31, 6, {3, 1, 5, 6, 2, 4}, {2, 1, 3, 2, 1, 4}, 320000, {159997, 223997, 287997}, 0},
    {32, 6, {6, 4, 3, 5, 1, 2}, {2, 3, 3, 1, 4, 4}, 320000, {159997, 223997, 287997}, 0},
    {33, 6, {5, 2, 3, 6, 4, 1}, {3, 2, 4, 4, 1, 3}, 260000, {129998, 181998, 233998}, 0},
    {34, 6, {3, 2, 1, 6, 4, 5}, {2, 1, 3, 1, 2, 4}, 250000, {124998, 174998, 224998}, 0},
    {35, 6, {5, 6, 2, 3, 1, 4}, {4, 1, 2, 3, 2, 3}, 280000, {139998, 195998, 251998}, 0},
    {36, 8, {4, 6, 8, 7, 5, 2, 3, 1}, {2, 4, 1, 2, 3, 4, 1, 3}, 150000, {74999, 104999, 134999}, 0},
    {37, 8, {4, 2, 7, 6, 3, 8, 1, 5}, {1, 2, 3, 4, 2, 1, 3, 4}, 280000, {139998, 195998, 251998}, 0},
    {38, 8, {3, 1, 6, 8, 2, 5, 7, 4}, {3, 3, 1, 4, 1, 2, 2, 4}, 250000, {124998, 174998, 224998}, 5},
    {39, 8, {8, 3, 7, 5, 4, 6, 2, 1}, {2, 4, 1, 2, 3, 1, 4, 3}, 300000, {149997, 209997, 269997}, 0},
    {40, 8, {3, 1, 4, 8, 2, 5, 7, 6}, {2, 4, 1, 3, 3, 1, 2, 4}, 400000, {199996, 279996, 359996}, 0},
};
// clang-format on

void PrintTo(const Caso& c, std::ostream* os) { *os << "nivel" << dosDigitos(c.nivel); }

// The points of a win, halves rounded up: budget left below 0 counts as
// 1 ms, and a result below 0 after the penalty becomes 1000.
long puntos(const DefinicionNivel& d, long msRestantes, int oportunidadesPerdidas = 0) {
    if (msRestantes < 0) msRestantes = 1;
    const long long b = d.presupuestoescucha * 10LL;
    const long long p = (2LL * d.puntosmaximos * msRestantes + b) / (2 * b) - 10000LL * oportunidadesPerdidas;
    return p < 0 ? 1000 : static_cast<long>(p);
}

int estrellas(const DefinicionNivel& d, long p) {
    if (p * 10 >= d.puntosmaximos * 9) return 3;
    if (p * 10 >= d.puntosmaximos * 7) return 2;
    if (p * 10 >= d.puntosmaximos * 5) return 1;
    return 0;
}

// What a performance of a row (parts from the left) plays: the longest run
// of parts 1, 2, ... in place; a run of N-1 leaves part N in place as well.
std::string actuacion(const DefinicionNivel& d, const std::vector<int>& fila) {
    int k = 0;
    while (k < d.numeropartes && fila[k] == k + 1) ++k;
    if (k == 0) return "nosound.mp3";
    return archivoTramo(d.numeronivel, k >= d.numeropartes - 1 ? d.numeropartes : k);
}

std::vector<int> lista(const PorParte& p) { return {p.begin(), p.end()}; }

std::vector<int> resuelta(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

const pruebas::Solucion* solucionDe(int nivel) {
    for (const auto& s : pruebas::soluciones())
        if (s.nivel == nivel) return &s;
    return nullptr;
}

class Fila : public ::testing::TestWithParam<Caso> {};

TEST_P(Fila, TableroInicial) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->numeronivel, c.nivel);
    EXPECT_EQ(d->numeropartes, c.nivel <= 20 ? 4 : c.nivel <= 35 ? 6 : 8);
    ASSERT_EQ(d->numeropartes, c.partes);
    ASSERT_EQ(d->imagencubo.size(), c.partes);
    ASSERT_EQ(d->ordeninicial.size(), c.partes);

    for (int s = 1; s <= c.partes; ++s)
        EXPECT_EQ(c.ranuraDeParte[d->ordeninicial[s - 1] - 1], s) << "slot " << s;
    std::vector<int> vistas;
    for (int p : d->ordeninicial) vistas.push_back(d->imagencubo[p - 1]);
    EXPECT_EQ(vistas, c.imagenesIzqDer);

    // Four parts show four different pictures; six parts share two pictures
    // between two pairs; eight parts wear each picture twice.
    std::vector<int> veces(4, 0);
    for (int m : d->imagencubo) ++veces[m - 1];
    std::sort(veces.begin(), veces.end());
    const std::vector<int> esperadas = c.partes == 4 ? std::vector<int>{1, 1, 1, 1}
                                       : c.partes == 6 ? std::vector<int>{1, 1, 2, 2}
                                                       : std::vector<int>{2, 2, 2, 2};
    EXPECT_EQ(veces, esperadas);
    EXPECT_NE(lista(d->ordeninicial), resuelta(c.partes)) << "no row starts solved";
}

TEST_P(Fila, ActuacionYSoluciones) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    const pruebas::Solucion* sol = solucionDe(c.nivel);
    ASSERT_NE(sol, nullptr);

    std::vector<int> fila = lista(d->ordeninicial);
    EXPECT_EQ(actuacion(*d, fila), sol->actuacionInicial);
    // Only levels 7 and 28 start with part 1 leftmost; the others play silence.
    EXPECT_EQ(fila[0] == 1, c.nivel == 7 || c.nivel == 28);

    for (const pruebas::Permuta& p : sol->permutas) {
        auto a = std::find(fila.begin(), fila.end(), p.parteArrastrada);
        auto b = std::find(fila.begin(), fila.end(), p.parteDestino);
        ASSERT_TRUE(a != fila.end() && b != fila.end() && a != b);
        std::iter_swap(a, b);
        EXPECT_EQ(actuacion(*d, fila), p.actuacion);
    }
    EXPECT_EQ(fila, resuelta(c.partes));

    // No shorter road exists: a swap joins at most one more part to its own
    // slot, so a row of N parts in C cycles needs N - C swaps.
    int ciclos = 0;
    std::vector<bool> visto(c.partes, false);
    for (int i = 0; i < c.partes; ++i) {
        if (visto[i]) continue;
        ++ciclos;
        for (int j = i; !visto[j]; j = d->ordeninicial[j] - 1) visto[j] = true;
    }
    EXPECT_EQ(static_cast<int>(sol->permutas.size()), c.partes - ciclos);
    if (c.fewestPermutas) {
        EXPECT_EQ(c.partes - ciclos, c.fewestPermutas);
    }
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
        const long ms = c.msParaEstrellas[e - 1];
        EXPECT_EQ(estrellas(*d, puntos(*d, ms)), e) << ms << " ms left";
        EXPECT_EQ(estrellas(*d, puntos(*d, ms - 1)), e - 1) << ms - 1 << " ms left";
        // A lost chance costs one band: a band then needs the ms of the next.
        if (e < 3) {
            EXPECT_EQ(estrellas(*d, puntos(*d, c.msParaEstrellas[e], 1)), e) << "one chance lost";
            EXPECT_EQ(estrellas(*d, puntos(*d, c.msParaEstrellas[e] - 1, 1)), e - 1) << "one chance lost";
        }
    }
    // Once the budget has run out a win is worth 1000 points and no star.
    EXPECT_EQ(puntos(*d, -5, 1), 1000);
    EXPECT_EQ(puntos(*d, -5, 2), 1000);
}

TEST_P(Fila, RutasYProgreso) {
    const Caso& c = GetParam();
    const DefinicionNivel* d = definicionnivel(c.nivel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nivelsiguiente, c.nivel == kNiveles ? 1 : c.nivel + 1);
    EXPECT_EQ(d->tutorial, c.nivel == 1);
    EXPECT_EQ(d->tamanotitulo, c.nivel == 5 || c.nivel == 28 ? 44 : 48);
}

INSTANTIATE_TEST_SUITE_P(Niveles, Fila, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "nivel" + dosDigitos(i.param.nivel); });

TEST(Filas, UnaPorNivelYNingunaMas) {
    EXPECT_EQ(sizeof kCasos / sizeof kCasos[0], static_cast<size_t>(kNiveles));
    EXPECT_EQ(definicionnivel(0), nullptr);
    EXPECT_EQ(definicionnivel(41), nullptr);
    EXPECT_EQ(definicionnivel(-1), nullptr);
}

// Wins worked out in the levels' own descriptions: ms left, chances lost,
// points, stars and the last value the results counter shows.
TEST(Filas, VictoriasCalculadas) {
    struct Victoria {
        int nivel;
        long ms;
        int perdidas;
        long puntos;
        int estrellas;
    } casos[] = {
        {18, 135000, 0, 45000, 3}, {18, 105000, 0, 35000, 2}, {18, 75000, 0, 25000, 1},
        {21, 162000, 0, 45000, 3}, {21, 126000, 0, 35000, 2}, {21, 90000, 0, 25000, 1},
        {21, 80000, 0, 22222, 0},  {21, 162000, 1, 35000, 2},
        {22, 85000, 0, 25000, 1},  {22, 169000, 0, 49706, 3}, {23, 150000, 1, 34118, 1},
        {24, 100000, 0, 26316, 1}, {24, 85000, 0, 22368, 0},
        {28, 52000, 1, 0, 0},      {28, 51997, 1, 1000, 0},   {28, 52002, 1, 0, 0},
        {31, 160000, 0, 25000, 1}, {32, 160000, 0, 25000, 1}, {33, 130000, 0, 25000, 1},
        {34, 125000, 0, 25000, 1}, {34, 225000, 0, 45000, 3},
        {35, 252000, 0, 45000, 3}, {35, 252000, 1, 35000, 2}, {35, 196000, 0, 35000, 2}, {35, 140000, 0, 25000, 1},
        {36, 135000, 0, 45000, 3}, {36, 105000, 0, 35000, 2}, {36, 75000, 0, 25000, 1},
        {37, 252000, 0, 45000, 3}, {37, 196000, 0, 35000, 2}, {37, 140000, 0, 25000, 1},
        {38, 225000, 0, 45000, 3}, {38, 220000, 0, 44000, 2}, {38, 175000, 0, 35000, 2},
        {38, 125000, 0, 25000, 1}, {38, 120000, 0, 24000, 0}, {38, 230000, 1, 36000, 2},
        {38, 230000, 2, 26000, 1}, {38, -1, 1, 1000, 0},
        {39, 270000, 0, 45000, 3}, {39, 269000, 0, 44833, 2}, {39, 240000, 0, 40000, 2},
        {39, 240000, 1, 30000, 1}, {39, 240000, 2, 20000, 0}, {39, 150000, 0, 25000, 1},
        {39, 100000, 2, 1000, 0},
        {40, 360000, 0, 45000, 3}, {40, 340000, 0, 42500, 2}, {40, 340000, 1, 32500, 1},
        {40, 280000, 0, 35000, 2}, {40, 200000, 0, 25000, 1}, {40, -1, 2, 1000, 0},
    };
    for (const auto& v : casos) {
        const DefinicionNivel& d = *definicionnivel(v.nivel);
        const long p = puntos(d, v.ms, v.perdidas);
        EXPECT_EQ(p, v.puntos) << "level " << v.nivel << ", " << v.ms << " ms left, " << v.perdidas << " lost";
        EXPECT_EQ(estrellas(d, p), v.estrellas) << "level " << v.nivel << ", " << v.ms << " ms left";
    }
    // The counter: points / pasocontador steps, halves up, of 1000 each.
    struct Contador {
        int nivel;
        long ms;
        int perdidas;
        long pasos;
    } contadores[] = {{22, 85000, 0, 25}, {22, 169000, 0, 50}, {23, 150000, 1, 34}, {24, 100000, 0, 26}, {24, 85000, 0, 22}};
    for (const auto& c : contadores) {
        const DefinicionNivel& d = *definicionnivel(c.nivel);
        EXPECT_EQ((puntos(d, c.ms, c.perdidas) + d.pasocontador / 2) / d.pasocontador, c.pasos) << "level " << c.nivel;
    }
}

}  // namespace
}  // namespace tambolo
