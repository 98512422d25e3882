// Three chances: the boos and the baton timeline, the budget's own loss, Game Over.
#include <gtest/gtest.h>

#include "jugadas.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

TEST(Abucheo, FirstBooBreaksTheRightBatonOnItsTimeline) {
    Partida p;
    p.entrar(2);
    const double desde = p.ahora();
    nivel::actuar(p);
    // The starting row of level 2 plays the silent clip; the orchestra stays still.
    EXPECT_GE(p.tiempo("nosound.mp3", desde), 0);
    EXPECT_FALSE(engine::Sprite(p.nodo("spritedirector")).isPlaying());
    nivel::cortar(p);
    ASSERT_TRUE(p.esperarEvento("abucheo.mp3", 3000, desde));
    const double v = p.tiempo("abucheo.mp3", desde);

    struct Paso {
        double t;
        const char* nombre;
        float alpha;
    } pasos[] = {
        {1350, "batuta3", 1},         {1350, "batutarota3", 0},  {1350, "spriterotura", 1},
        {1350, "spritedirector", 0},  {1540, "batuta3", 0},      {1540, "batutarota3", 1},
        {1540, "batutarotura3", 1},   {1540, "batuta2", 1},      {2240, "spritedirector", 1},
        {2240, "spriterotura", 0},    {2540, "cubopieza1", 0},   {2840, "batutarotura3", 0},
        {3040, "cubopieza1", 1},      {3040, "batutarota3", 1},
    };
    for (const Paso& s : pasos) {
        p.hastaMs(v + s.t);
        EXPECT_FLOAT_EQ(p.alpha(s.nombre), s.alpha) << s.nombre << " at " << s.t;
    }
    EXPECT_NEAR(p.tiempo("sfx_batuta.mp3", v), v + 1400, 34);
    // The curtains closed from 2500 ms: the board is back, cubes and conductor answer.
    EXPECT_EQ(engine::Sprite(p.nodo("telonizquierdo")).sequence(), "cerrar");
    const int partes = p.inicios("nivel02_parte02.mp3");
    p.sostener(2, 200);
    EXPECT_GT(p.inicios("nivel02_parte02.mp3"), partes);
    nivel::actuar(p);
    EXPECT_EQ(engine::Sprite(p.nodo("telonizquierdo")).sequence(), "abrir");
}

TEST(Abucheo, ThirdLossBringsGameOverWithTheAcceptInTheCentre) {
    Partida p;
    p.entrar(2);
    const double v = nivel::tercerAbucheo(p);
    p.hastaMs(v + 1900);
    EXPECT_EQ(p.alpha("panelgameover"), 0);
    p.hastaMs(v + 2400);
    EXPECT_EQ(p.alpha("panelgameover"), 1);
    EXPECT_EQ(p.alpha("textogameover"), 1);
    EXPECT_EQ(p.alpha("textovolverintentar"), 0);  // only level 1 asks
    EXPECT_EQ(p.alpha("panelsalidano"), 0);
    EXPECT_FLOAT_EQ(p.nodo("panelsalidasi").x(), nivel::kXAceptarGameOver);
    EXPECT_EQ(p.inicios("sfx_gameover.mp3"), 0);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(p.alpha("batuta" + std::to_string(s)), 0) << s;
        EXPECT_EQ(p.alpha("batutarota" + std::to_string(s)), 1) << s;
    }
    // The stage stays open, the cubes hidden, the conductor without a tap.
    p.hastaMs(v + 5000);
    EXPECT_EQ(engine::Sprite(p.nodo("telonizquierdo")).sequence(), "abrir");
    EXPECT_EQ(p.alpha("cubopieza1"), 0);
    const int recordings = p.inicios("nosound.mp3");
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.esperar(2000);
    EXPECT_EQ(p.inicios("nosound.mp3"), recordings);
    p.tap(nivel::kXAceptarGameOver, nivel::kYIconos);
    EXPECT_TRUE(p.esperarEscena("menu", 3000));
}

TEST(Abucheo, BudgetAndBoosShareTheChances) {
    Partida p;
    p.entrar(2);
    p.sostener(1, 170100);  // chance 1 by the budget: batuta3 goes
    EXPECT_EQ(p.alpha("batuta3"), 0);
    nivel::abuchear(p);  // chance 2 by boos: batuta2 breaks
    EXPECT_EQ(p.alpha("batutarota2"), 1);
    EXPECT_EQ(p.alpha("batutarota3"), 0);
    EXPECT_EQ(p.alpha("batuta1"), 1);
}

TEST(GameOver, LevelOneOffersARetryOrTheMenu) {
    struct Caso {
        float x;
        const char* escena;
    } casos[] = {{nivel::kXAceptar, "nivel01"}, {nivel::kXCancelar, "menu"}};
    for (const Caso& c : casos) {
        Partida p;
        p.entrar(1);
        p.tap(512, 384);  // the tutorial goes
        p.esperar(1000);
        const double v = nivel::tercerAbucheo(p);
        p.hastaMs(v + 2400);
        EXPECT_NEAR(p.tiempo("sfx_gameover.mp3", v), v + 2000, 34);
        for (const char* n : {"panelgameover", "textogameover", "textovolverintentar", "panelsalidasi", "panelsalidano"})
            EXPECT_EQ(p.alpha(n), 1) << n;
        EXPECT_FLOAT_EQ(p.nodo("panelsalidasi").x(), nivel::kXAceptar);
        p.eventos.clear();
        p.tap(c.x, nivel::kYIconos);
        if (std::string(c.escena) == "nivel01") {
            EXPECT_TRUE(p.esperarEscena("nivel01", 5000));
            EXPECT_EQ(p.juego().score.iranivel, "ir a nivel 01");
            EXPECT_GE(p.tiempo("cargandonivel"), 0);
            EXPECT_EQ(p.alpha("batuta1"), 1);
            EXPECT_EQ(p.alpha("batuta3"), 1);
            p.esperar(1400);
            EXPECT_EQ(p.alpha("tutorial"), 1);
        } else {
            EXPECT_TRUE(p.esperarEscena("menu", 3000));
        }
    }
}

}  // namespace
