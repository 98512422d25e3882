// The game in windows that are not 4:3: what lies beyond the canvas shows in
// the bands, and a click there reaches only what is drawn there.
#include <gtest/gtest.h>

#include <filesystem>

#include "partida.h"

using namespace prueba;

namespace {

struct Banda {
    const char* nombre;
    int w, h;
    int xBlanco, yBlanco;  // a band pixel inside the title's white backdrop
    int xNegro, yNegro;    // a band pixel beyond it
};

class BandasDelTitulo : public ::testing::TestWithParam<Banda> {};

// The white backdrop is 1360 x 780, centred: 168 beyond each side of the
// canvas and 6 above and below it.
TEST_P(BandasDelTitulo, MuestranElFondoBlanco) {
    const Banda b = GetParam();
    Partida p("en", {}, engine::AppStore::None, {b.w, b.h});
    p.lanzar();
    p.hasta(1000);
    const std::string png = p.carpeta + "/titulo.png";
    ASSERT_TRUE(p.e().screenshot(png));
    // The picture is the window's, w x h.
    EXPECT_NE(pixel(png, b.w - 1, b.h - 1), 0xdeadbeefu);
    EXPECT_EQ(pixel(png, b.w, b.h - 1), 0xdeadbeefu);
    EXPECT_EQ(pixel(png, b.w - 1, b.h), 0xdeadbeefu);
    EXPECT_EQ(pixel(png, b.xBlanco, b.yBlanco), 0xffffffu);
    EXPECT_EQ(pixel(png, b.xNegro, b.yNegro), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, BandasDelTitulo,
                         ::testing::Values(
                             // scale 1, canvas from x 288: the backdrop from 120 to 1480
                             Banda{"ancha", 1600, 768, 200, 384, 60, 384},
                             // scale 0.78125, canvas from y 200: the backdrop from 195.3 to 804.7
                             Banda{"alta", 800, 1000, 400, 197, 400, 100}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Level 21's button waits one canvas width to the right, on the second page.
TEST(BandasDeLaSeleccion, UnClicEnLaBandaSoloAlcanzaLoQueSeVe) {
    const auto [x21, y21] = posicionBoton(21);
    const float xCanvas = x21 + 1024;  // 1280
    struct Caso {
        int w, h;
        bool abre;
    };
    // 1280 x 800: the right band shows the canvas up to x 1126; 2400 x 768
    // shows it up to x 1712, level 21's button among it.
    for (const Caso c : {Caso{1280, 800, false}, Caso{2400, 768, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Partida p("en", {{"currentLevel.txt", "20"}}, engine::AppStore::None, {c.w, c.h});
        p.alaSeleccion();
        // A click at the window's right edge, in the band.
        p.tapVentana(float(c.w - 1), float(c.h) / 2);
        p.esperar(1200);
        EXPECT_EQ(p.escena(), "seleccionnivel");
        // Level 21's button, at canvas units, where the window may not show it.
        p.tap(xCanvas, y21);
        p.esperar(1200);
        EXPECT_EQ(p.escena(), c.abre ? tambolo::nombreEscenaNivel(21) : "seleccionnivel");
    }
}

}  // namespace
