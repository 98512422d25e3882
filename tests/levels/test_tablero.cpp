// The board: the order check, holding, swapping and the slides home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "jugadas.h"
#include "levels/formatablero.h"

using nivel::Partida;

namespace {

// x of each part when the row from the left holds `fila` (slot s at x = s).
std::vector<float> xDeFila(const std::vector<int>& fila) {
    std::vector<float> x(fila.size());
    for (size_t s = 0; s < fila.size(); ++s) x[fila[s] - 1] = static_cast<float>(s + 1);
    return x;
}

TEST(OrdenTablero, LongestRunFromTheLeft) {
    struct Caso {
        std::vector<int> fila;
        int k;
    } casos[] = {
        {{3, 4, 2, 1}, 0},  // level 2 as it starts: silence
        {{1, 3, 2, 4}, 1}, {{1, 4, 3, 2}, 1}, {{1, 2, 4, 3}, 2}, {{2, 1, 3, 4}, 0}, {{1, 2, 3, 4}, 4},
        {{4, 2, 6, 1, 3, 5}, 0}, {{1, 2, 3, 4, 6, 5}, 4}, {{1, 2, 3, 5, 4, 6}, 3}, {{1, 2, 3, 4, 5, 6}, 6},
        {{8, 6, 7, 1, 5, 2, 4, 3}, 0}, {{1, 2, 3, 4, 5, 6, 8, 7}, 6}, {{1, 3, 2, 4, 5, 6, 7, 8}, 1},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 8},
    };
    for (const Caso& c : casos) EXPECT_EQ(tambolo::tramoCorrecto(xDeFila(c.fila)), c.k) << ::testing::PrintToString(c.fila);
}

TEST(OrdenTablero, TiesEndTheRunWhereTheyStand) {
    struct Caso {
        std::vector<float> x;  // x of parts 1..N
        int k;
    } casos[] = {
        {{1, 1, 3, 4}, 0},          // parts 1 and 2 share an x: part 1 is not left of part 2
        {{1, 2, 3, 3}, 2},          // parts 3 and 4 share an x: parts 1 and 2 stand
        {{1, 2, 2, 4}, 1},          // parts 2 and 3 share an x
        {{4, 2, 3, 4}, 0},          // part 1 with part 4
        {{1, 2, 3, 4, 5, 5}, 4},    // six parts, the last two tied
        {{1, 2, 3, 4, 5, 6, 7, 7}, 6},
        {{5, 5, 5, 5}, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(tambolo::tramoCorrecto(c.x), c.k) << ::testing::PrintToString(c.x);
}

TEST(FormaTablero, HighlightPairsCoverEveryPairOnce) {
    for (int n : {4, 6, 8}) {
        const tambolo::FormaTablero* f = tambolo::formaTablero(n);
        ASSERT_NE(f, nullptr);
        int pares = 0;
        for (const auto& g : f->gruposBrillo) pares += static_cast<int>(g.size());
        EXPECT_EQ(pares, n * (n - 1) / 2);
        EXPECT_EQ(f->gruposBrillo.size(), n == 4 ? 1u : 4u);
    }
    // Eight parts: listener 4 owns every pair whose smaller part is 4 or more.
    EXPECT_EQ(tambolo::formaTablero(8)->gruposBrillo[3].size(), 10u);
    EXPECT_EQ(tambolo::formaTablero(5), nullptr);
}

class Tablero : public ::testing::Test {
protected:
    Partida p;
    void SetUp() override { p.entrar(2); }
};

TEST_F(Tablero, StartsInTheRowsOrderWithNothingLit) {
    // Level 2: slots 1..4 hold parts 3, 4, 2, 1.
    const float x[5] = {0, 896, 640, 128, 384};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(p.cubo(k).x(), x[k]) << k;
        EXPECT_FLOAT_EQ(p.cubo(k).y(), nivel::kYFila);
        EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1);
        EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 0);
    }
}

TEST_F(Tablero, SwapLandsAtOnceAndThePartnerSlidesHome) {
    // Part 3 (x 128) dropped on part 1 (x 896): part 1 slides to 128 in 1.5 x 768 ms.
    p.arrastrar(3, 896, nivel::kYFila);
    const double suelta = p.ahora();
    EXPECT_FLOAT_EQ(p.cubo(3).x(), 896);
    EXPECT_FLOAT_EQ(p.cubo(3).y(), nivel::kYFila);
    EXPECT_EQ(p.cuenta("nivel02_parte03.mp3"), 2);  // started at the grab, stopped at the release
    p.hastaMs(suelta + 1100);
    EXPECT_GT(p.cubo(1).x(), 128.5f);
    p.hastaMs(suelta + 1152 + 1);
    EXPECT_FLOAT_EQ(p.cubo(1).x(), 128);
    EXPECT_FLOAT_EQ(p.cubo(1).y(), nivel::kYFila);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 0) << k;
}

TEST_F(Tablero, ReleasedOffTheCubesSlidesHomeAtThreeQuartersOfAMsPerUnit) {
    struct Caso {
        float dx, dy;
        double ms;
    } casos[] = {{0, 300, 225}, {0, 0, 0}, {0, 200, 150}};
    for (const Caso& c : casos) {
        engine::Node cubo = p.cubo(2);
        const float x = cubo.x(), y = cubo.y();
        p.arrastrar(2, x + c.dx, y + c.dy);
        const double suelta = p.ahora();
        if (c.ms > 60) {
            p.hastaMs(suelta + c.ms - 40);
            EXPECT_GT(std::fabs(cubo.y() - y) + std::fabs(cubo.x() - x), 0.5f) << c.ms;
        }
        p.hastaMs(suelta + c.ms + 1);
        EXPECT_FLOAT_EQ(cubo.x(), x) << c.ms;
        EXPECT_FLOAT_EQ(cubo.y(), y) << c.ms;
    }
}

TEST_F(Tablero, ADropTouchingTwoCubesSwapsWithTheLowerPart) {
    // Part 4 put right beside part 1, part 3 dropped between them.
    engine::Node uno = p.cubo(1), cuatro = p.cubo(4);
    const float w = uno.width();
    cuatro.setX(uno.x() - w - 20);
    p.paso(2);
    const float x1 = uno.x(), x4 = cuatro.x();
    p.arrastrar(3, (x1 + x4) / 2, nivel::kYFila);
    EXPECT_FLOAT_EQ(p.cubo(3).x(), x1);
    p.esperar(1300);
    EXPECT_FLOAT_EQ(uno.x(), 128);  // part 3's home
    EXPECT_FLOAT_EQ(cuatro.x(), x4);
}

TEST_F(Tablero, HighlightsShowWhileTwoCubesTouch) {
    engine::Node tres = p.cubo(3);
    p.e().touchDown(tres.x(), tres.y());
    p.paso();
    p.e().touchMove(384 - 30, nivel::kYFila);  // over part 4
    p.paso(2);
    EXPECT_EQ(p.alpha("cubopieza3"), 0);
    EXPECT_EQ(p.alpha("cubopieza4"), 0);
    EXPECT_EQ(p.alpha("brillopieza3"), 1);
    EXPECT_EQ(p.alpha("brillopieza4"), 1);
    EXPECT_FLOAT_EQ(p.nodo("brillopieza3").x(), 384 - 30);
    p.e().touchMove(128, 500);  // away from every cube
    p.paso(2);
    EXPECT_EQ(p.alpha("brillopieza3"), 0);
    EXPECT_EQ(p.alpha("brillopieza4"), 0);
    EXPECT_EQ(p.alpha("cubopieza4"), 1);
    p.e().touchUp(128, 500);
    p.paso();
}

// Held longer than the whole budget (level 2: 170 s), across a cube and
// resting on one: nothing moves, nothing plays, no chance is spent, and a win
// afterwards scores the whole budget.
TEST_F(Tablero, ATouchBegunOffTheCubesMovesNothingPlaysNothingAndSpendsNoBudget) {
    const int antes = p.cuenta("sound start");
    p.e().touchDown(512, 120);
    p.paso();
    p.e().touchMove(384, nivel::kYFila);  // across part 4
    p.paso();
    p.e().touchMove(128, nivel::kYFila);  // onto part 3
    p.esperar(171000);
    p.e().touchUp(300, 300);
    p.paso(3);
    EXPECT_FLOAT_EQ(p.cubo(4).x(), 384);
    EXPECT_FLOAT_EQ(p.cubo(4).y(), nivel::kYFila);
    EXPECT_FLOAT_EQ(p.cubo(3).x(), 128);
    EXPECT_EQ(p.cuenta("sound start"), antes);
    EXPECT_EQ(p.alpha("batuta3"), 1) << "no chance spent";
    nivel::ganar(p, 300);  // the three swaps' own 300 ms
    Partida sinToque;
    sinToque.entrar(2);
    nivel::ganar(sinToque, 300);
    EXPECT_GT(p.juego().score.puntuacionnivel[2], 49000);
    EXPECT_EQ(p.juego().score.puntuacionnivel[2], sinToque.juego().score.puntuacionnivel[2]);
}

// Every cube comes to rest on a slot, one cube to a slot: a part's home is the
// slot it rests on or the one its running slide is heading to, and a swap
// exchanges the two parts' slots, also while a slide is still under way.
struct Fila {
    int nivel;
    std::vector<int> orden;  // parts in slots 1..N at the start
    int a;                   // a part that swaps with part 1 first
};
void PrintTo(const Fila& f, std::ostream* os) { *os << "nivel" << f.nivel; }

class Casillas : public ::testing::TestWithParam<Fila> {
protected:
    Partida p;
    int n = 0;
    std::vector<int> orden;
    void SetUp() override {
        const Fila& f = GetParam();
        p.entrar(f.nivel);
        orden = f.orden;
        n = static_cast<int>(orden.size());
    }
    float xCasilla(int s) const { return tambolo::xCasilla(n, s); }
    bool enCasilla(int parte) {
        for (int s = 1; s <= n; ++s)
            if (std::fabs(p.cubo(parte).x() - xCasilla(s)) < 0.01f && std::fabs(p.cubo(parte).y() - nivel::kYFila) < 0.01f)
                return true;
        return false;
    }
    // Waits past the longest slide, then checks every slot and that the board shows.
    void enReposo(const std::vector<int>& esperada, double ms = 1500) {
        p.esperar(ms);
        for (int s = 1; s <= n; ++s) {
            const int k = esperada[s - 1];
            EXPECT_FLOAT_EQ(p.cubo(k).x(), xCasilla(s)) << "part " << k;
            EXPECT_FLOAT_EQ(p.cubo(k).y(), nivel::kYFila) << "part " << k;
        }
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1) << k;
            EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 0) << k;
        }
    }
    // Takes the cube of `parte` where it stands and drops it on the cube of
    // `otra`, following it if it moves: down, three moves, up, a frame each.
    void soltarSobre(int parte, int otra) {
        engine::Node c = p.cubo(parte), o = p.cubo(otra);
        ASSERT_EQ(c.alpha(), 1) << "part " << parte << " cannot be touched";
        p.e().touchDown(c.x(), c.y());
        p.paso();
        for (int i = 0; i < 3; ++i) {
            p.e().touchMove(o.x(), o.y());
            p.paso();
        }
        p.e().touchUp(o.x(), o.y());
        p.paso();
    }
    void hastaVisible(int parte) {
        for (int i = 0; i < 60 && p.alpha("cubopieza" + std::to_string(parte)) < 1; ++i) p.paso();
    }
    std::vector<int> tras(std::vector<int> fila, int a, int b) {
        std::swap(*std::find(fila.begin(), fila.end(), a), *std::find(fila.begin(), fila.end(), b));
        return fila;
    }
};

TEST_P(Casillas, GrabbedMidSlideAndReleasedInTheOpenGoesBackToItsSlot) {
    const int k = orden[1];
    engine::Node c = p.cubo(k);
    const float x = c.x();
    p.arrastrar(k, x, nivel::kYFila + 300);  // off the row: it slides back
    p.paso(3);
    ASSERT_GT(c.y(), nivel::kYFila + 50);   // caught on its way home
    ASSERT_LT(c.y(), nivel::kYFila + 290);
    p.e().touchDown(c.x(), c.y());
    p.paso();
    p.e().touchMove(c.x() + 60, c.y() + 100);
    p.paso();
    p.e().touchUp(c.x(), c.y());
    p.paso();
    enReposo(orden);
}

TEST_P(Casillas, DropOnASlidingPartnerTakesTheSlotItWasHeadingTo) {
    const int a = GetParam().a, c = orden[0];
    soltarSobre(a, 1);  // part 1 slides off to a's slot
    p.paso();
    ASSERT_FALSE(enCasilla(1));
    soltarSobre(c, 1);  // caught on its way: c takes that slot, part 1 slides to c's
    ASSERT_FALSE(enCasilla(1));
    enReposo(tras(tras(orden, a, 1), c, 1));
}

TEST_P(Casillas, TwoQuickSwapsOfOnePairPutTheRowBack) {
    const int a = GetParam().a;
    soltarSobre(a, 1);
    hastaVisible(a);  // part 1 has slid off it, and is still on its way
    ASSERT_FALSE(enCasilla(1));
    soltarSobre(a, 1);
    enReposo(orden);
}

TEST_P(Casillas, DropOnAPartnerComingBackFromTheOpen) {
    const int a = GetParam().a;
    p.arrastrar(1, p.cubo(1).x(), nivel::kYFila + 300);
    p.paso(3);
    ASSERT_GT(p.cubo(1).y(), nivel::kYFila + 50);  // still on its way back
    soltarSobre(a, 1);
    // Both on their new slots within the longest slide along the row.
    enReposo(tras(orden, a, 1), 1.5 * 1024 * (n - 1) / n + 20);
}

INSTANTIATE_TEST_SUITE_P(CuatroYOcho, Casillas,
                         ::testing::Values(Fila{2, {3, 4, 2, 1}, 2}, Fila{36, {8, 6, 7, 1, 5, 2, 4, 3}, 3}),
                         [](const auto& i) { return "nivel" + std::to_string(i.param.nivel); });

}  // namespace
