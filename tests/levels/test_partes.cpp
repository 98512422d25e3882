// Six and eight parts: the same scene with the rows of levels 21 and 36, and
// the last level's own difference.
#include <gtest/gtest.h>

#include <cmath>

#include "jugadas.h"
#include "levels/definicion.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

struct Caso {
    int nivel;
    const char* entera;
};

class Partes : public ::testing::TestWithParam<Caso> {};

TEST_P(Partes, RowHighlightsRunsAndWholePiece) {
    const tambolo::DefinicionNivel& d = *tambolo::definicionnivel(GetParam().nivel);
    const int n = d.numeropartes;
    Partida p;
    p.entrar(d.numeronivel);
    for (int s = 1; s <= n; ++s)
        EXPECT_FLOAT_EQ(p.cubo(d.ordeninicial[s - 1]).x(), 1024.0f / n * (s - 0.5f)) << s;
    // A cube held over its neighbour lights the pair, whichever listener owns it.
    const int a = d.ordeninicial[n - 2], b = d.ordeninicial[n - 1];
    engine::Node ca = p.cubo(a);
    p.e().touchDown(ca.x(), ca.y());
    p.paso();
    p.e().touchMove(p.cubo(b).x() - 20, nivel::kYFila);
    p.paso(2);
    EXPECT_EQ(p.alpha("brillopieza" + std::to_string(a)), 1);
    EXPECT_EQ(p.alpha("brillopieza" + std::to_string(b)), 1);
    p.e().touchMove(ca.x(), nivel::kYFila + 250);
    p.paso();
    p.e().touchUp(ca.x(), nivel::kYFila + 250);
    p.esperar(1500);
    EXPECT_EQ(p.alpha("cubopieza" + std::to_string(b)), 1);
    // Parts 1..N-2 in place and the last two exchanged: the run of N-2, then boos.
    for (int k = 1; k <= n; ++k) {
        const float x = 1024.0f / n * (k - 0.5f);
        if (std::fabs(p.cubo(k).x() - x) < 0.5f) continue;
        for (int q = 1; q <= n; ++q)
            if (std::fabs(p.cubo(q).x() - x) < 0.5f) {
                p.intercambiar(k, q);
                break;
            }
    }
    p.intercambiar(n - 1, n);
    const std::string nn = tambolo::dosDigitos(d.numeronivel);
    std::string tramo = "nivel" + nn + "_parte";
    for (int k = 1; k <= n - 2; ++k) tramo += tambolo::dosDigitos(k);
    double desde = p.ahora();
    nivel::actuar(p);
    EXPECT_GE(p.inicio(tramo + ".mp3", desde), 0) << tramo;
    nivel::cortar(p);
    EXPECT_TRUE(p.esperarEvento("abucheo.mp3", 3000, desde));
    p.esperar(3200);
    p.intercambiar(n - 1, n);
    desde = p.ahora();
    nivel::actuar(p);
    EXPECT_GE(p.inicio(GetParam().entera, desde), 0);
    nivel::cortar(p);
    EXPECT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
    p.esperar(3500);
    EXPECT_EQ(p.almacen("currentLevel.txt"), std::to_string(d.numeronivel));
    EXPECT_GT(tambolo::juego().score.puntuacionnivel[d.numeronivel], 0);
}

INSTANTIATE_TEST_SUITE_P(SeisYOcho, Partes,
                         ::testing::Values(Caso{21, "nivel21_parte010203040506.mp3"},
                                           Caso{36, "nivel36_parte0102030405060708.mp3"}),
                         [](const auto& i) { return "nivel" + std::to_string(i.param.nivel); });

}  // namespace

namespace {

// The last level starts the unlock sound twice, together, for the last four thresholds.
TEST(UltimoNivel, UnlockSoundTwiceForTheLastThresholds) {
    struct Caso {
        const char* total;
        int sonidos;
    } casos[] = {{"91", 2}, {"84", 1}, {"101", 0}};  // bass drum; cymbals; nothing crossed
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.almacen = {{"estrellastotales_st.txt", c.total}};
        Partida p(o);
        p.entrar(40);
        ASSERT_GT(p.resolver(8), 0);
        const double desde = p.ahora();
        nivel::actuar(p);
        nivel::cortar(p);
        ASSERT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
        const double fin = p.tiempo("aplauso.mp3", desde) + 3000;
        p.hastaMs(fin + 5000);
        EXPECT_EQ(p.inicios("sfx_desbloqueomusico02.mp3"), c.sonidos) << c.total;
        if (c.sonidos == 2) {
            EXPECT_EQ(p.alpha("retratomusico_bombo"), 1);
        }
        p.hastaMs(fin + 7000);
        p.tap(512 + 100, 725);
        EXPECT_EQ(tambolo::juego().score.iranivel, "ir a nivel 01");
    }
}

}  // namespace
