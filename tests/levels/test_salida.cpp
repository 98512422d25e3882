// The exit panel, the ways out, and what leaving leaves behind: nothing.
#include <gtest/gtest.h>

#include "jugadas.h"
#include "levels/nombres.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

TEST(Salida, PanelHidesTheBoardAndItsCancelGivesItBack) {
    Partida p;
    p.entrar(2);
    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.esperar(150);
    EXPECT_EQ(p.alpha("panelsalida"), 1);
    EXPECT_EQ(p.alpha("panelsalidasi"), 1);
    EXPECT_EQ(p.nodo("panelsalidatexto").text(), "Exit game?");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 0);
    // Neither the conductor nor the cubes answer while it is open.
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.sostener(1, 300);
    EXPECT_EQ(p.inicios("nosound.mp3"), 0);
    EXPECT_EQ(p.inicios("nivel02_parte01.mp3"), 0);
    p.tap(nivel::kXCancelar, nivel::kYIconos);
    p.esperar(150);
    EXPECT_EQ(p.alpha("panelsalida"), 0);
    EXPECT_FLOAT_EQ(p.nodo("botonpausa").xScale(), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1);
    nivel::actuar(p);
    EXPECT_EQ(p.inicios("nosound.mp3"), 1);
}

TEST(Salida, LevelOneAsksItsOwnQuestionHigher) {
    nivel::Opciones o;
    o.idioma = "es";
    Partida p(o);
    p.entrar(1);
    EXPECT_EQ(p.nodo("panelsalidatexto").text(), "Salir del juego?");
    EXPECT_FLOAT_EQ(p.nodo("panelsalidatexto").y(), 768 / 2 - 25);
    Partida q(o);
    q.entrar(2);
    EXPECT_EQ(q.nodo("panelsalidatexto").text(), "Salir al menu?");
}

// Leaving during a performance, during a boo's timeline and during the
// applause: no outcome follows, nothing of the level is stored or heard.
TEST(Salida, LeavingMidwayLeavesNothingPending) {
    enum class Momento { Actuacion, Abucheo, Aplauso };
    for (Momento m : {Momento::Actuacion, Momento::Abucheo, Momento::Aplauso}) {
        Partida p;
        p.entrar(2);
        if (m == Momento::Aplauso) p.resolver(4);
        const double desde = p.ahora();
        nivel::actuar(p);
        if (m != Momento::Actuacion) {
            nivel::cortar(p);
            p.esperar(500);
        }
        const int batutas = p.inicios("sfx_batuta.mp3");
        p.tap(nivel::kXPausa, nivel::kYPausa);
        p.esperar(200);
        p.tap(nivel::kXAceptar, nivel::kYIconos);
        const double salida = p.ahora();
        ASSERT_TRUE(p.esperarEscena("menu", 3000));
        p.esperar(15000);
        EXPECT_EQ(p.inicios("sfx_batuta.mp3"), batutas);
        EXPECT_EQ(p.inicio("abucheo.mp3", salida), -1);
        for (const auto& ev : p.eventos)
            if (ev.ms > salida && ev.texto.find("sound start") != std::string::npos) {
                EXPECT_EQ(ev.texto.find("nivel02_parte"), std::string::npos) << ev.texto;
            }
        EXPECT_EQ(p.inicio("sfx_roll03.mp3", salida), -1);
        EXPECT_EQ(p.tiempo("store ", desde), -1);
        EXPECT_EQ(p.almacen("currentLevel.txt"), "0");
        // No sound of the level is left playing.
        const std::string dump = p.e().dumpJson();
        for (const char* f : {"nivel02_parte", "abucheo.mp3", "aplauso.mp3", "nosound.mp3"})
            EXPECT_EQ(dump.find(f), std::string::npos) << f;
    }
}

// The level's own exit step empties the handle tables: a restart leads to the
// loading scene, which touches neither, while the results still had timers
// and fades noted.
TEST(Salida, TheExitStepEmptiesTheHandleTables) {
    Partida p;
    p.entrar(2);
    nivel::ganar(p, 1000);
    ASSERT_FALSE(p.juego().transitionStash.empty());
    p.tap(512, 725);  // restart
    for (int i = 0; i < 30 && p.escena() != "cargandonivel"; ++i) p.paso();
    ASSERT_EQ(p.escena(), "cargandonivel");
    EXPECT_TRUE(p.juego().timerStash.empty());
    EXPECT_TRUE(p.juego().transitionStash.empty());
}

// The exit step releases the level's sounds in its own order, the level's
// recordings before the effects, whatever order they were loaded in: seen
// when a restart (which stops nothing) leaves two of them playing. On level
// 1 two boos, then the budget running out, bring the Game Over while the
// board is still in play; a performance starts behind the popup and the
// retry leaves the scene while its recording and the Game Over sound play.
TEST(Salida, TheExitStepReleasesTheRecordingsBeforeTheEffects) {
    Partida p;
    p.entrar(1);
    p.tap(512, 384);  // the tutorial away
    p.esperar(1000);
    p.intercambiar(1, 2);  // parts 1, 2, 4, 3: the run of parts 1 and 2
    nivel::abuchear(p);
    nivel::abuchear(p);
    p.sostener(3, 100000);  // the whole budget
    const double agotado = p.ahora();
    p.paso();
    nivel::actuar(p);
    ASSERT_TRUE(p.esperarEvento("sfx_gameover.mp3", 2000, agotado));
    p.esperar(400);  // the retry icon is in
    const double reintento = p.ahora();
    p.tap(nivel::kXAceptar, nivel::kYIconos);
    p.esperar(200);
    std::vector<std::string> paradas;
    for (const auto& ev : p.eventos)
        if (ev.ms >= reintento && ev.texto.find("sound stop") != std::string::npos) paradas.push_back(ev.texto);
    ASSERT_EQ(paradas.size(), 2u);
    EXPECT_NE(paradas[0].find(tambolo::archivoTramo(1, 2)), std::string::npos) << paradas[0];
    EXPECT_NE(paradas[1].find("sfx_gameover.mp3"), std::string::npos) << paradas[1];
}

// The restart fades the results to black (the dimmer over 250 ms, the cover
// over 500 ms) while the loading scene comes in; the level select's way out,
// which has no fade of its own, still shows the results at that moment.
TEST(Salida, TheRestartFadesTheResultsToBlack) {
    struct Caso {
        float x;
        bool aNegro;
    } casos[] = {{prueba::kXBotonReinicio, true}, {prueba::kXBotonSeleccion, false}};
    for (const Caso& c : casos) {
        Partida p;
        p.entrar(2);
        nivel::ganar(p, 1000);
        p.tap(c.x, prueba::kYBotonesResultados);
        p.esperar(450);
        const std::string captura = p.carpeta + "/fundido.png";
        ASSERT_TRUE(p.e().screenshot(captura));
        const double b = nivel::brillo(captura, 100, 130, 824, 400);  // the results panel
        if (c.aNegro)
            EXPECT_LT(b, 0.05) << "restart";
        else
            EXPECT_GT(b, 0.15) << "level select";
    }
}

TEST(Salida, RestartAndNextRouteThroughTheLoadingScene) {
    Partida p;
    p.entrar(2);
    nivel::ganar(p, 1000);
    p.tap(512, 725);  // restart
    p.eventos.clear();
    p.esperar(100);
    EXPECT_TRUE(p.esperarEscena("nivel02", 5000));
    EXPECT_GE(p.tiempo("cargandonivel"), 0);
    EXPECT_EQ(p.juego().score.iranivel, "ir a nivel 02");
    EXPECT_EQ(p.e().physics().gravity().y, 0);  // built again from its module
    EXPECT_FLOAT_EQ(p.cubo(1).x(), 896);
    nivel::ganar(p, 1000);
    p.tap(512 - 100, 725);  // level select
    EXPECT_TRUE(p.esperarEscena("seleccionnivel", 3000));
}

// The restart fades the level to black (the dimmer in 250 ms, the cover in
// 500 ms) while the cross-fade to the loading scene runs: the leaving level
// keeps its fades going on its view until the cross-fade is over.
TEST(Salida, RestartFadesTheLevelToBlackThenShowsTheLoadingScene) {
    Partida p;
    p.entrar(2);
    nivel::ganar(p, 1000);
    const std::string antes = p.carpeta + "/antes.png", a267 = p.carpeta + "/267.png", a500 = p.carpeta + "/500.png";
    ASSERT_TRUE(p.e().screenshot(antes));
    const double b0 = nivel::brillo(antes);
    ASSERT_GT(b0, 0.1);
    const double t = p.ahora();
    p.tap(512, 725);  // restart
    p.hastaMs(t + 267);
    ASSERT_TRUE(p.e().screenshot(a267));
    EXPECT_EQ(p.escena(), "cargandonivel");
    // The cross-fade alone would leave more than half of the light.
    EXPECT_LT(nivel::brillo(a267), 0.35 * b0);
    p.hastaMs(t + 500);
    ASSERT_TRUE(p.e().screenshot(a500));
    EXPECT_LT(nivel::brillo(a500), 0.1 * b0);
    EXPECT_TRUE(p.e().scenes().isChanging());
    // Then the loading scene, and the level built again.
    EXPECT_TRUE(p.esperarEscena("nivel02", 5000));
}

// Level 1's retry from the Game Over: its cover blackens 168 beyond each side
// of the canvas too, so in a wide window the bands go dark with the level.
TEST(Salida, LevelOnesRetryBlackensTheBandsToo) {
    nivel::Opciones o;
    o.ancho = 1400;  // canvas from x 188: the bands show 188 units each side
    Partida p(o);
    p.entrar(1);
    p.tap(512, 384);  // the tutorial goes
    p.esperar(1000);
    const double v = nivel::tercerAbucheo(p);
    p.hastaMs(v + 2400);
    const std::string antes = p.carpeta + "/antes.png", despues = p.carpeta + "/400.png";
    ASSERT_TRUE(p.e().screenshot(antes));
    // The bands within the cover's reach: 168 units beside the canvas.
    const double izq0 = nivel::brillo(antes, 20, 0, 168, 768), der0 = nivel::brillo(antes, 1212, 0, 168, 768);
    ASSERT_GT(izq0, 0.05);
    ASSERT_GT(der0, 0.05);
    const double t = p.ahora();
    p.tap(nivel::kXAceptar, nivel::kYIconos);  // accept: try again
    p.hastaMs(t + 400);
    ASSERT_TRUE(p.e().screenshot(despues));
    EXPECT_EQ(p.escena(), "cargandonivel");
    // At 400 ms the cover stands at 0.8 and the cross-fade at 0.77: little
    // more than a twentieth of the light is left (a fifth by the fade alone).
    EXPECT_LT(nivel::brillo(despues, 20, 0, 168, 768), 0.1 * izq0);
    EXPECT_LT(nivel::brillo(despues, 1212, 0, 168, 768), 0.1 * der0);
    EXPECT_TRUE(p.esperarEscena("nivel01", 5000));
}

}  // namespace
