// Mended faults, each shown by what the player would see or hear.
#include <gtest/gtest.h>

#include "jugadas.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

// The exit panel opened and cancelled during a performance gives back exactly
// what it took: one tap on the conductor then stops the recording and nothing
// else; no second performance starts beside it.
TEST(Fallos, PanelCancelledDuringAPerformanceGivesOneOutcomePerTap) {
    Partida p;
    p.entrar(2);
    p.intercambiar(1, 3);  // parts 1, 4, 2, 3: the run of part 1 alone
    const double desde = p.ahora();
    nivel::actuar(p);
    ASSERT_GE(p.tiempo("nivel02_parte01.mp3", desde), 0);
    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.esperar(200);
    p.tap(nivel::kXCancelar, nivel::kYIconos);
    p.esperar(200);
    // The board stays hidden: the performance goes on.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 0) << k;
    const double tapMs = p.ahora();
    nivel::cortar(p);
    p.esperar(4000);
    EXPECT_GE(p.tiempo("abucheo.mp3", tapMs), 0);
    EXPECT_EQ(p.inicio("nosound.mp3", tapMs), -1);  // no second performance
    EXPECT_EQ(p.inicio("nivel02_parte", tapMs), -1);
    EXPECT_EQ(p.alpha("batutarota3"), 1);
    EXPECT_EQ(p.alpha("batutarota2"), 0);
    // The board then comes back as after any boo.
    p.esperar(500);
    EXPECT_EQ(p.alpha("cubopieza1"), 1);
}

// Two cubes at the same x still give an outcome: the run ends at the tie.
TEST(Fallos, TiedCubesStillEndInBoos) {
    Partida p;
    p.entrar(2);
    engine::Node dos = p.cubo(2);
    dos.setPosition(p.cubo(1).x(), nivel::kYFila + 300);  // same x, touching nothing
    p.paso(2);
    const double desde = p.ahora();
    p.tap(nivel::kXDirector, nivel::kYDirector);
    ASSERT_TRUE(p.esperarEvento("abucheo.mp3", 30000, desde));
    EXPECT_GE(p.tiempo("nosound.mp3", desde), 0);
    p.esperar(3200);
    EXPECT_EQ(p.alpha("cubopieza1"), 1);
}

// The end of a contact shows the two cubes again only on a board in play:
// not during the performance, not behind the open exit panel; on four and on
// eight parts alike.
TEST(Fallos, ContactEndingOffTheBoardKeepsTheCubesHidden) {
    enum class Tras { Director, Panel };
    struct Fila {
        int nivel, n, dejada, otra;
    } filas[] = {
        // Part 1 (x 896) dropped on part 3 (x 128): part 3 slides across parts
        // 4 and 2 for 1152 ms, touching and leaving each.
        {2, 4, 1, 3},
        // Part 3 (x 960) dropped on part 8 (x 64): part 8 slides across the
        // other six for 1344 ms.
        {36, 8, 3, 8},
    };
    for (const Fila& f : filas)
        for (Tras tras : {Tras::Director, Tras::Panel}) {
            Partida p;
            p.entrar(f.nivel);
            p.arrastrar(f.dejada, p.cubo(f.otra).x(), nivel::kYFila);
            if (tras == Tras::Director)
                p.tap(nivel::kXDirector, nivel::kYDirector);
            else
                p.tap(nivel::kXPausa, nivel::kYPausa);
            p.esperar(1400);  // through the whole slide, before the recording
            for (int k = 1; k <= f.n; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 0) << f.n << " " << k;
            if (tras == Tras::Panel) {
                p.tap(nivel::kXCancelar, nivel::kYIconos);
                p.paso();
                for (int k = 1; k <= f.n; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1) << f.n << " " << k;
            }
        }
}

// A silent clip shorter than a frame ends before the stop tap would be armed:
// the tap must not come live through the boos (it would stop them), and
// `finalnivel` runs once however the panel is used around the applause.
TEST(Fallos, StopTapOnlyWhileARecordingPlays) {
    nivel::Opciones o;
    o.sinArchivos = {"nosound.mp3"};  // a clip of 0 ms
    Partida p(o);
    p.entrar(2);
    const double desde = p.ahora();
    p.tap(nivel::kXDirector, nivel::kYDirector);
    ASSERT_TRUE(p.esperarEvento("abucheo.mp3", 3000, desde));
    const double v = p.tiempo("abucheo.mp3", desde);
    p.hastaMs(v + 2300);  // the conductor is back on his feet
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.paso(2);
    int cortes = 0;
    for (const auto& ev : p.eventos)
        if (ev.texto.find("sound stop") != std::string::npos && ev.texto.find("abucheo.mp3") != std::string::npos)
            ++cortes;
    EXPECT_EQ(cortes, 0) << "the tap cut the boos";
    p.hastaMs(v + 3100);
    EXPECT_EQ(p.alpha("cubopieza1"), 1);
    // One tap, one performance: one more round of boos, not two.
    const double otra = p.ahora();
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.esperar(3000);
    EXPECT_EQ(p.inicios("abucheo.mp3", otra), 1);
}

TEST(Fallos, ResultsRunOncePerEntry) {
    Partida p;
    p.entrar(2);
    nivel::aplaudir(p);
    // Panel opened and cancelled during the applause, then the conductor's spot tapped.
    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.esperar(200);
    p.tap(nivel::kXCancelar, nivel::kYIconos);
    p.esperar(200);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 0) << k;
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.esperar(12000);
    EXPECT_EQ(p.inicios("sfx_roll03.mp3"), 1);
    EXPECT_EQ(p.cuenta("store estrellasnivel02_st.txt"), 1);
    EXPECT_EQ(p.cuenta("store currentLevel.txt"), 1);

}

// A win after the budget brought the Game Over, with the exit panel opened
// during the applause: the results come up behind the panel, which keeps its
// two icons; its cancel closes it and the results buttons lead on.
TEST(Fallos, PanelOpenWhenAWinFollowsABudgetGameOverKeepsItsIcons) {
    Partida p;
    p.entrar(2);
    nivel::abuchear(p);
    nivel::abuchear(p);
    p.sostener(1, 170100);  // the third chance goes with the budget
    p.esperar(2400);
    ASSERT_FLOAT_EQ(p.alpha("panelgameover"), 1);
    p.resolver(4);
    const double desde = p.ahora();
    nivel::actuar(p);
    nivel::cortar(p);
    ASSERT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
    const double v = p.tiempo("aplauso.mp3", desde);
    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.hastaMs(v + 3000 + 500);  // the results have begun
    EXPECT_FLOAT_EQ(p.alpha("panelgameover"), 0);
    EXPECT_FLOAT_EQ(p.alpha("panelsalida"), 1);
    EXPECT_FLOAT_EQ(p.alpha("panelsalidasi"), 1);
    EXPECT_FLOAT_EQ(p.alpha("panelsalidano"), 1);
    p.tap(nivel::kXCancelar, nivel::kYIconos);
    p.esperar(200);
    for (const char* n : {"panelsalida", "panelsalidasi", "panelsalidano"}) EXPECT_FLOAT_EQ(p.alpha(n), 0) << n;
    p.hastaMs(v + 3000 + 7000);
    EXPECT_EQ(p.juego().score.puntuacionnivel[2], 1000);
    p.tap(512 + 100, 725);  // next
    EXPECT_TRUE(p.esperarEscena("nivel03", 5000));
}

}  // namespace

namespace {

// A level left straight for the menu and entered again while its module stays
// loaded starts from a clean visit: its performance ends in a boo as at the
// first visit, with three batons to spend.
TEST(Fallos, LevelEnteredAgainWithoutUnloadingPlaysItsPerformance) {
    Partida p;
    p.entrar(2);
    p.e().scenes().gotoScene("menu");
    ASSERT_TRUE(p.esperarEscena("menu"));
    ASSERT_TRUE(p.e().scenes().isLoaded("nivel02"));
    p.e().scenes().gotoScene("nivel02");
    ASSERT_TRUE(p.esperarEscena("nivel02"));
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(p.alpha("batuta" + std::to_string(s)), 1) << s;
    const double desde = p.ahora();
    nivel::actuar(p);  // the starting row: a wrong one
    EXPECT_TRUE(p.esperarEvento("abucheo.mp3", 8000, desde));
    p.esperar(2000);
    EXPECT_EQ(p.alpha("batutarota3"), 1);
    EXPECT_EQ(p.alpha("batutarota2"), 0);
}

}  // namespace
