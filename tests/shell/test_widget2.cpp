// The push button, through touches on a scene of its own.
#include <gtest/gtest.h>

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

}  // namespace
