// What single levels say of themselves: the recording that a wrong row
// plays and the boos and broken baton that follow, the pictures the row
// shows from the left, and the slide of a swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "levels/definicion.h"
#include "recorrido.h"
#include "shell/juego.h"

namespace e2e {
namespace {

using tambolo::dosDigitos;

// Opens level n from the level select, with every level up to it unlocked.
void abrir(Recorrido& r, int n) {
    r.alMenu();
    r.aLaSeleccion();
    ASSERT_TRUE(r.elegirNivel(n)) << "scene " << r.escena();
    if (tambolo::definicionnivel(n)->tutorial) {
        r.tap(kXTutorial, kYTutorial);
        r.esperar(900);
    }
}

Opciones desbloqueado(int n) {
    Opciones o;
    o.almacen = {{"currentLevel.txt", std::to_string(n - 1)}};
    return o;
}

std::vector<std::string> cubosDesdeLaIzquierda(Recorrido& r, int partes) {
    std::vector<std::pair<float, std::string>> v;
    for (int k = 1; k <= partes; ++k) v.push_back({r.cubo(k).x(), r.cubo(k).file()});
    std::sort(v.begin(), v.end());
    std::vector<std::string> r2;
    for (auto& [x, f] : v) r2.push_back(f);
    return r2;
}

// ---------------------------------------------------------------------------
// A wrong row: its recording, then the boos and the first broken baton.

struct FilaErronea {
    int nivel;
    std::vector<std::pair<int, int>> permutas;  // dragged part, target part
    std::string grabacion;                      // what the performance plays
    bool orquestaToca;                          // musicians and conductor animated
};

void PrintTo(const FilaErronea& f, std::ostream* os) { *os << "nivel" << dosDigitos(f.nivel) << " " << f.grabacion; }

const FilaErronea kFilasErroneas[] = {
    {2, {}, "nosound.mp3", false},                         // part 1 not leftmost: silence, nobody moves
    {7, {}, "nivel07_parte01.mp3", true},                  // the starting row already has part 1 in place
    {9, {}, "nosound.mp3", false},
    {14, {{1, 2}}, "nivel14_parte01.mp3", true},           // 1, 4, 2, 3
    {14, {{1, 2}, {2, 4}}, "nivel14_parte0102.mp3", true},  // 1, 2, 4, 3
    {17, {{4, 1}}, "nivel17_parte01.mp3", true},           // 1, 4, 3, 2
    {18, {{2, 1}, {4, 2}}, "nivel18_parte0102.mp3", true},  // 1, 2, 4, 3
    {19, {{3, 1}}, "nivel19_parte0102.mp3", true},         // slots 1 and 4 swapped: 1, 2, 4, 3
    {23, {{4, 1}}, "nivel23_parte01.mp3", true},           // two cubes alike swapped: the row looks the same
    {22, {{6, 3}}, "nosound.mp3", false},                  // two cubes alike swapped: still silent
    {24, {{1, 2}, {2, 5}, {3, 4}, {5, 6}}, "nivel24_parte01020304.mp3", true},  // 1, 2, 3, 4, 6, 5
    {28, {}, "nivel28_parte01.mp3", true},                 // part 1 starts leftmost
    {33, {{1, 6}}, "nivel33_parte010203.mp3", true},       // 1, 2, 3, 5, 6, 4
    {35, {{1, 5}, {2, 3}, {3, 4}}, "nivel35_parte010203.mp3", true},  // 1, 2, 3, 5, 4, 6
    {38, {{1, 2}}, "nivel38_parte01.mp3", true},           // 1, 5, 2, 8, 6, 3, 7, 4
    {39, {{1, 8}}, "nivel39_parte01.mp3", true},           // part 7 follows part 1
    {40, {{1, 2}}, "nivel40_parte01.mp3", true},           // part 5 follows part 1
};

class FilasErroneas : public ::testing::TestWithParam<FilaErronea> {};

TEST_P(FilasErroneas, PlaysItsRunThenBoosAndBreaksABaton) {
    const FilaErronea f = GetParam();
    Recorrido r(desbloqueado(f.nivel));
    abrir(r, f.nivel);
    const double entrada = r.ahora();
    for (auto [a, b] : f.permutas) r.intercambiar(a, b);
    const int partes = tambolo::definicionnivel(f.nivel)->numeropartes;
    std::vector<float> xs;
    for (int k = 1; k <= partes; ++k) xs.push_back(r.cubo(k).x());

    const double toque = r.ahora();
    r.tap(kXDirector, kYDirector);
    ASSERT_TRUE(r.esperarEvento(" " + f.grabacion, 3000, toque)) << "no " << f.grabacion;
    const double inicio = r.inicio(f.grabacion, toque);
    EXPECT_NEAR(inicio - toque, 1400, 40);
    r.paso(2);
    engine::Sprite director(r.nodo("spritedirector"));
    engine::Sprite violin(r.nodo("violin"));
    ASSERT_TRUE(director.valid() && violin.valid());
    EXPECT_EQ(director.isPlaying(), f.orquestaToca);
    EXPECT_EQ(violin.isPlaying(), f.orquestaToca);

    const Evento fin = r.esperarFin(f.grabacion, inicio);
    ASSERT_GT(fin.ms, 0);
    ASSERT_TRUE(r.esperarEvento("abucheo.mp3", 500, fin.ms));
    const double boos = r.inicio("abucheo.mp3", fin.ms);
    EXPECT_NEAR(boos, fin.ms, 40) << "the boos come when the recording ends";
    EXPECT_LT(r.inicio("aplauso.mp3", toque), 0);

    // 1400 ms into the boos the rightmost baton breaks, with its sound.
    r.esperar(boos + 1550 - r.ahora());
    EXPECT_NEAR(r.inicio("sfx_batuta.mp3", boos) - boos, 1400, 40);
    EXPECT_FLOAT_EQ(r.nodo("batuta3").alpha(), 0.0f);
    EXPECT_FLOAT_EQ(r.nodo("batutarota3").alpha(), 1.0f);
    EXPECT_FLOAT_EQ(r.nodo("batuta2").alpha(), 1.0f);
    EXPECT_FLOAT_EQ(r.nodo("batuta1").alpha(), 1.0f);

    // The curtain closes and the board comes back as it stood.
    r.esperar(boos + 3100 - r.ahora());
    for (int k = 1; k <= partes; ++k) {
        EXPECT_FLOAT_EQ(r.cubo(k).x(), xs[k - 1]) << "part " << k;
        EXPECT_FLOAT_EQ(r.cubo(k).alpha(), 1.0f) << "part " << k;
    }
    EXPECT_EQ(r.escrituras(entrada), std::vector<std::string>{}) << "a loss stores nothing";
    EXPECT_FLOAT_EQ(r.nodo("panelgameover").alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Niveles, FilasErroneas, ::testing::ValuesIn(kFilasErroneas),
                         [](const ::testing::TestParamInfo<FilaErronea>& i) {
                             return "nivel" + dosDigitos(i.param.nivel) + "_" + std::to_string(i.index);
                         });

// ---------------------------------------------------------------------------
// The pictures a row shows from the left, at the start and once solved.

struct Cuadros {
    int nivel;
    std::vector<int> inicio;    // picture numbers from the left at the start
    std::vector<int> resuelto;  // ... once the parts stand in order
    std::vector<std::pair<int, int>> camino;  // a road to the solved row
};

void PrintTo(const Cuadros& c, std::ostream* os) { *os << "nivel" << dosDigitos(c.nivel); }

const Cuadros kCuadros[] = {
    {6, {4, 1, 2, 3}, {1, 2, 3, 4}, {{1, 4}, {2, 4}, {3, 4}}},
    {7, {3, 1, 2, 4}, {3, 4, 2, 1}, {{2, 4}}},
    {10, {4, 3, 2, 1}, {2, 1, 3, 4}, {{1, 4}, {2, 3}, {3, 4}}},
    {11, {3, 1, 4, 2}, {1, 4, 2, 3}, {{1, 4}, {2, 4}, {3, 4}}},
    {12, {3, 4, 2, 1}, {2, 3, 1, 4}, {{1, 2}, {2, 4}, {3, 4}}},
    {13, {2, 3, 1, 4}, {3, 4, 1, 2}, {{1, 4}, {2, 4}}},
    {25, {4, 1, 2, 1, 2, 3}, {2, 3, 1, 4, 2, 1}, {{1, 4}, {2, 6}, {3, 4}}},
    {36, {2, 4, 1, 2, 3, 4, 1, 3}, {2, 4, 3, 1, 3, 4, 1, 2}, {{1, 8}, {2, 6}, {3, 7}, {4, 8}, {7, 8}}},
    {37, {1, 2, 3, 4, 2, 1, 3, 4}, {4, 2, 3, 1, 3, 4, 1, 2},
     {{1, 7}, {3, 5}, {4, 7}, {5, 8}, {6, 7}, {7, 8}}},
};

std::vector<std::string> archivos(const std::vector<int>& numeros) {
    std::vector<std::string> r;
    for (int m : numeros) r.push_back("cubo0" + std::to_string(m) + ".png");
    return r;
}

class CuadrosDeLaFila : public ::testing::TestWithParam<Cuadros> {};

TEST_P(CuadrosDeLaFila, TheRowShowsItsPicturesAndTheirHighlights) {
    const Cuadros c = GetParam();
    Recorrido r(desbloqueado(c.nivel));
    abrir(r, c.nivel);
    const int partes = static_cast<int>(c.inicio.size());
    EXPECT_EQ(cubosDesdeLaIzquierda(r, partes), archivos(c.inicio));

    // Held over another cube, both cubes give way to their own highlights.
    const auto [a, b] = c.camino.front();
    engine::Node ca = r.cubo(a), cb = r.cubo(b);
    const float x1 = ca.x(), y1 = ca.y(), x2 = cb.x();
    r.e().touchDown(x1, y1);
    r.paso();
    for (int i = 1; i <= 4; ++i) {
        r.e().touchMove(x1 + (x2 - x1) * i / 4, y1);
        r.paso();
    }
    r.paso();
    engine::Node ba = r.nodo("brillopieza" + std::to_string(a)), bb = r.nodo("brillopieza" + std::to_string(b));
    EXPECT_FLOAT_EQ(ca.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(cb.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(ba.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bb.alpha(), 1.0f);
    auto brillo = [](const std::string& cubo) { return "brillo" + cubo.substr(4); };
    EXPECT_EQ(ba.file(), brillo(ca.file()));
    EXPECT_EQ(bb.file(), brillo(cb.file()));
    EXPECT_FLOAT_EQ(ba.x(), ca.x());
    EXPECT_FLOAT_EQ(bb.x(), cb.x());
    r.e().touchUp(x2, y1);
    r.esperar(1300);
    EXPECT_FLOAT_EQ(ca.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(cb.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ba.alpha(), 0.0f);

    for (size_t i = 1; i < c.camino.size(); ++i) r.intercambiar(c.camino[i].first, c.camino[i].second);
    EXPECT_EQ(cubosDesdeLaIzquierda(r, partes), archivos(c.resuelto));
}

INSTANTIATE_TEST_SUITE_P(Niveles, CuadrosDeLaFila, ::testing::ValuesIn(kCuadros),
                         [](const ::testing::TestParamInfo<Cuadros>& i) {
                             return "nivel" + dosDigitos(i.param.nivel);
                         });

// ---------------------------------------------------------------------------
// Level 15's one swap: part 1 dropped on part 4 stands at once where part 4
// stood, and part 4 slides 768 units home in 1152 ms.

TEST(Intercambio, Level15PartOneOntoPartFourSolvesIt) {
    Recorrido r(desbloqueado(15));
    abrir(r, 15);
    engine::Node uno = r.cubo(1), cuatro = r.cubo(4);
    ASSERT_FLOAT_EQ(uno.x(), 896.0f);
    ASSERT_FLOAT_EQ(cuatro.x(), 128.0f);
    r.e().touchDown(896, 256);
    r.paso();
    for (float x : {700.0f, 500.0f, 300.0f, 128.0f}) {
        r.e().touchMove(x, 256);
        r.paso();
    }
    r.e().touchUp(128, 256);
    r.paso();
    const double suelta = r.ahora();
    EXPECT_FLOAT_EQ(uno.x(), 128.0f) << "the dragged cube lands where part 4 stood";
    EXPECT_FLOAT_EQ(uno.y(), 256.0f);
    r.esperar(1100);
    EXPECT_LT(cuatro.x(), 896.0f) << "still sliding at " << r.ahora() - suelta << " ms";
    EXPECT_GT(cuatro.x(), 800.0f);
    r.esperar(100);
    EXPECT_FLOAT_EQ(cuatro.x(), 896.0f);
    EXPECT_FLOAT_EQ(cuatro.y(), 256.0f);

    const double toque = r.ahora();
    r.tap(kXDirector, kYDirector);
    EXPECT_TRUE(r.esperarEvento(" nivel15_parte01020304.mp3", 3000, toque)) << "one swap solves level 15";
}

}  // namespace
}  // namespace e2e
