// The push button, through touches on a scene of its own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "partida.h"
#include "shell/widget2.h"

using tambolo::Widget2;

namespace {

struct Banco : engine::Scene {
    explicit Banco(engine::Engine& e) : e(e) {}
    void create(engine::Node view) override {
        auto hacer = [&](const char* nombre, float x, float y) {
            auto b = Widget2::nuevo(e, view, nombre, x, y, "botonmenu.png", nombre, "TheRifleman", 32,
                                    nullptr, 1.0f);
            std::weak_ptr<Widget2> w = b;
            b->release = [this, nombre, w] {
                ++veces[nombre];
                if (auto p = w.lock()) activoAlLlamar[nombre] = p->activo();
            };
            botones[nombre] = b;
        };
        hacer("A", 300, 200);
        hacer("B", 724, 200);
        hacer("C", 300, 400);
        hacer("D", 724, 400);
        botones["C"]->desactiva();
        botones["D"]->grupo.setAlpha(0);
    }
    engine::Engine& e;
    std::map<std::string, std::shared_ptr<Widget2>> botones;
    std::map<std::string, int> veces;
    std::map<std::string, bool> activoAlLlamar;
};

class PushButton : public ::testing::Test {
protected:
    void SetUp() override {
        p = std::make_unique<prueba::Partida>();
        p->e().scenes().registerScene("banco", [this](engine::Engine& e) {
            auto b = std::make_unique<Banco>(e);
            banco = b.get();
            return b;
        });
        p->e().scenes().gotoScene("banco", engine::SceneChange{engine::SceneChange::Effect::None, 0});
        p->esperar(100);
        ASSERT_NE(banco, nullptr);
    }
    int veces(const char* n) { return banco->veces[n]; }
    std::unique_ptr<prueba::Partida> p;
    Banco* banco = nullptr;
};

TEST_F(PushButton, UnToqueDisparaUnaVezYLuegoQuedaGris) {
    p->tap(300, 200);
    EXPECT_EQ(veces("A"), 1);
    EXPECT_TRUE(banco->activoAlLlamar["A"]) << "the callback runs before the button greys";
    EXPECT_FALSE(banco->botones["A"]->activo());
    p->tap(300, 200);
    EXPECT_EQ(veces("A"), 1);
    banco->botones["A"]->activa();
    p->tap(310, 210);  // on the picture, off the label
    EXPECT_EQ(veces("A"), 2);
}

TEST_F(PushButton, DisparaElBotonBajoElDedoAlLevantarlo) {
    // Pressed on B, slid off and lifted elsewhere: nothing fires, B stays on.
    p->deslizar(724, 200, 724, 600);
    EXPECT_EQ(veces("B"), 0);
    EXPECT_TRUE(banco->botones["B"]->activo());
    // Pressed elsewhere and lifted over A: A fires.
    p->deslizar(512, 650, 300, 200);
    EXPECT_EQ(veces("A"), 1);
    EXPECT_EQ(veces("B"), 0);
    p->tap(724, 200);
    EXPECT_EQ(veces("B"), 1);
}

TEST_F(PushButton, DesactivadoOTransparenteNoDispara) {
    p->tap(300, 400);
    p->tap(724, 400);
    EXPECT_EQ(veces("C"), 0);
    EXPECT_EQ(veces("D"), 0);
    banco->botones["C"]->activa();
    banco->botones["D"]->grupo.setAlpha(0.05f);
    p->tap(300, 400);
    p->tap(724, 400);
    EXPECT_EQ(veces("C"), 1);
    EXPECT_EQ(veces("D"), 1);
}

// The frame as the player sees it, as RGBA pixels.
struct Captura {
    SDL_Surface* s = nullptr;
    explicit Captura(engine::Engine& e, const std::string& nombre) {
        const std::string f = (std::filesystem::path(::testing::TempDir()) / (nombre + ".png")).string();
        if (!e.screenshot(f)) return;
        SDL_Surface* leida = IMG_Load(f.c_str());
        if (leida) s = SDL_ConvertSurfaceFormat(leida, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(leida);
    }
    ~Captura() { SDL_FreeSurface(s); }
    const Uint8* en(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
};

// A fired button greys its picture to (128, 128, 128) of its colours; its
// label keeps its own colour; activa() gives the picture its colours back.
TEST_F(PushButton, GrisSoloLaImagenNuncaElTexto) {
    const engine::Rect img = banco->botones["A"]->img.contentBounds();
    const engine::Rect txt = banco->botones["A"]->txt.contentBounds();
    Captura antes(p->e(), "boton_antes");
    p->tap(300, 200);
    Captura gris(p->e(), "boton_gris");
    banco->botones["A"]->activa();
    p->paso();
    Captura otraVez(p->e(), "boton_otra_vez");
    ASSERT_TRUE(antes.s && gris.s && otraVez.s);
    // The picture, left of the label.
    const int x = static_cast<int>(img.x + img.width * 0.15f), y = static_cast<int>(img.y + img.height / 2);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(gris.en(x, y)[c], antes.en(x, y)[c] * 128 / 255, 2) << c;
        EXPECT_EQ(otraVez.en(x, y)[c], antes.en(x, y)[c]) << c;
    }
    ASSERT_GT(antes.en(x, y)[0] + antes.en(x, y)[1] + antes.en(x, y)[2], 60) << "a picture pixel with colour to lose";
    // The label's brightest pixel stays as it was.
    int mejor = -1, bx = 0, by = 0;
    for (int j = static_cast<int>(txt.y); j < txt.y + txt.height; ++j)
        for (int i = static_cast<int>(txt.x); i < txt.x + txt.width; ++i) {
            const Uint8* q = antes.en(i, j);
            if (q[0] + q[1] + q[2] > mejor) mejor = q[0] + q[1] + q[2], bx = i, by = j;
        }
    ASSERT_GT(mejor, 600) << "the label is light";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(gris.en(bx, by)[c], antes.en(bx, by)[c]) << c;
}

}  // namespace
