// Level 1's tutorial overlay: how it comes in, what a tap on it does, and what
// it lets through to the board and the buttons below it.
#include <gtest/gtest.h>

#include <string>

#include "jugadas.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

// The index of a display object among the scene group's children (drawing order).
int capa(Partida& p, const std::string& nombre) {
    engine::Node n = p.nodo(nombre);
    engine::Node grupo = n.parent();
    for (int i = 0; i < grupo.numChildren(); ++i)
        if (grupo.child(i) == n) return i;
    return -1;
}

void esperarOverlay(Partida& p) {
    const double t0 = p.tiempo("scene nivel01");
    ASSERT_GE(t0, 0);
    p.hastaMs(t0 + 1300 + 40);
}

TEST(Tutorial, ComesInOverEverythingWithItsCaptions) {
    struct Caso {
        const char* idioma;
        const char* texto1;
        const char* texto5;
    } casos[] = {
        {"en", "Pressing a cube will play his song part", "Tap conductor to play the song"},
        {"es", "Manteniendo presionada la ficha sonara un fragmento de cancion",
         "Pulsa sobre el director para reproducir la pieza musical"},
    };
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.idioma = c.idioma;
        Partida p(o);
        p.entrar(1);
        esperarOverlay(p);
        EXPECT_FLOAT_EQ(p.alpha("cubiertanegra"), 0.1f);
        EXPECT_FLOAT_EQ(p.alpha("tutorial"), 1);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_FLOAT_EQ(p.alpha("cajatutorial" + std::to_string(k)), 0.5f) << k;
            EXPECT_FLOAT_EQ(p.alpha("textotutorial" + std::to_string(k)), 1) << k;
        }
        EXPECT_EQ(p.nodo("textotutorial1").text(), c.texto1);
        EXPECT_EQ(p.nodo("textotutorial5").text(), c.texto5);
        // The cover reaches 168 beyond each side of the canvas and 12 below it.
        const engine::Rect r = p.nodo("cubiertanegra").contentBounds();
        EXPECT_FLOAT_EQ(r.x, -168);
        EXPECT_FLOAT_EQ(r.width, 1360);
        EXPECT_FLOAT_EQ(r.height, 780);
        // Drawn above the pause button and the panels, the cover first.
        EXPECT_GT(capa(p, "cubiertanegra"), capa(p, "botonpausa"));
        EXPECT_GT(capa(p, "tutorial"), capa(p, "cubiertanegra"));
        EXPECT_GT(capa(p, "textotutorial5"), capa(p, "cajatutorial5"));
    }
}

// A tap on the conductor under the picture only dismisses the overlay; the
// next one, while it still fades out, starts the performance.
TEST(Tutorial, ATapOnTheConductorUnderThePictureOnlyDismissesIt) {
    Partida p;
    p.entrar(1);
    esperarOverlay(p);
    const double tap = p.ahora();
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.esperar(2000);
    EXPECT_EQ(p.inicios("nosound.mp3", tap), 0);
    EXPECT_EQ(engine::Sprite(p.nodo("telonizquierdo")).isPlaying(), false);
    EXPECT_FLOAT_EQ(p.alpha("tutorial"), 0);
    EXPECT_FLOAT_EQ(p.alpha("cubiertanegra"), 0);
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(p.alpha("textotutorial" + std::to_string(k)), 0) << k;

    Partida q;
    q.entrar(1);
    esperarOverlay(q);
    q.tap(nivel::kXDirector, nivel::kYDirector);
    q.esperar(300);
    EXPECT_GT(q.alpha("tutorial"), 0);  // still fading out
    const double segundo = q.ahora();
    q.tap(nivel::kXDirector, nivel::kYDirector);
    q.esperar(1500);
    EXPECT_NEAR(q.inicio("nosound.mp3", segundo), segundo + 1400, 34);
}

// Touches go through: a cube held under the overlay plays its part and is
// drawn above the overlay from then on; the pause button shrinks but does not
// open its panel, since the tap belongs to the picture. A quick tap on a cube
// both plays its part and dismisses the overlay.
TEST(Tutorial, TouchesReachTheBoardAndThePauseButtonBelow) {
    Partida p;
    p.entrar(1);
    esperarOverlay(p);
    const double desde = p.ahora();
    p.sostener(1, 1200);  // held too long to be a tap
    EXPECT_GE(p.inicio("nivel01_parte_01.mp3", desde), 0);
    p.esperar(500);
    EXPECT_FLOAT_EQ(p.alpha("tutorial"), 1);
    EXPECT_GT(capa(p, "cubopieza1"), capa(p, "textotutorial5"));
    EXPECT_LT(capa(p, "cubopieza2"), capa(p, "tutorial"));

    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.esperar(1000);
    EXPECT_FLOAT_EQ(p.nodo("botonpausa").xScale(), 0.9f);
    EXPECT_FLOAT_EQ(p.alpha("panelsalida"), 0);
    EXPECT_FLOAT_EQ(p.alpha("tutorial"), 0);
    // A second tap on the spot now reaches the pause button.
    p.tap(nivel::kXPausa, nivel::kYPausa);
    p.esperar(200);
    EXPECT_FLOAT_EQ(p.alpha("panelsalida"), 1);

    Partida q;
    q.entrar(1);
    esperarOverlay(q);
    const double rapido = q.ahora();
    q.sostener(2, 200);
    q.esperar(900);
    EXPECT_GE(q.inicio("nivel01_parte_02.mp3", rapido), 0);
    EXPECT_FLOAT_EQ(q.alpha("tutorial"), 0);
}

}  // namespace
