// The stage curtain, on a scene of its own: placements, the frames each
// operation shows, and a sequence asked while the other runs.
#include <gtest/gtest.h>

#include "partida.h"
#include "shell/telon.h"

using tambolo::Telon;

namespace {

struct Escenario : engine::Scene {
    Escenario(engine::Engine& e, Telon::Colocacion c) : e(e), c(c) {}
    void create(engine::Node view) override { telon.construir(e, view, c); }
    engine::Engine& e;
    Telon::Colocacion c;
    Telon telon;
};

Escenario* montar(prueba::Partida& p, Telon::Colocacion c) {
    Escenario* escenario = nullptr;
    p.e().scenes().registerScene("escenario", [&escenario, c](engine::Engine& e) {
        auto s = std::make_unique<Escenario>(e, c);
        escenario = s.get();
        return s;
    });
    p.e().scenes().gotoScene("escenario", engine::SceneChange{engine::SceneChange::Effect::None, 0});
    p.e().step();
    return escenario;
}

TEST(Telones, ColocacionesYMitadReflejada) {
    for (auto [c, y] : {std::pair{Telon::Colocacion::Shell, 384.0f}, std::pair{Telon::Colocacion::Escenario, 304.0f}}) {
        prueba::Partida p;
        Escenario* s = montar(p, c);
        ASSERT_NE(s, nullptr);
        Telon& t = s->telon;
        EXPECT_EQ(t.izquierda.name(), "telonizquierdo");
        EXPECT_EQ(t.derecha.name(), "telonderecho");
        EXPECT_FLOAT_EQ(t.izquierda.x(), 192);
        EXPECT_FLOAT_EQ(t.derecha.x(), 832);
        EXPECT_FLOAT_EQ(t.izquierda.y(), y);
        EXPECT_FLOAT_EQ(t.derecha.y(), y);
        EXPECT_LT(t.derecha.xScale(), 0);
        EXPECT_EQ(t.izquierda.sheetFrame(), 1);  // a new pair stands closed
        EXPECT_EQ(t.derecha.sheetFrame(), 1);
        // The left sprite is drawn before the right one.
        engine::Node vista = t.izquierda.parent();
        EXPECT_EQ(vista.child(0), t.izquierda);
        EXPECT_EQ(vista.child(1), t.derecha);
    }
}

TEST(Telones, CadaOperacionYSuMarco) {
    prueba::Partida p;
    Escenario* escenario = montar(p, Telon::Colocacion::Shell);
    ASSERT_NE(escenario, nullptr);
    Telon& t = escenario->telon;
    auto izq = [&] { return t.izquierda.sheetFrame(); };
    auto der = [&] { return t.derecha.sheetFrame(); };
    t.mostrarAbierto();
    EXPECT_EQ(izq(), 9);
    t.mostrarCerrado(Telon::Mitad::Derecha);
    EXPECT_EQ(izq(), 9);  // the other half keeps its frame
    EXPECT_EQ(der(), 1);
    t.abrir();
    p.esperar(600);
    EXPECT_GT(izq(), 1);
    EXPECT_LT(izq(), 9);
    EXPECT_EQ(izq(), der()) << "both halves driven together show one frame";
    p.esperar(700);
    EXPECT_EQ(izq(), 9);
    p.esperar(1000);
    EXPECT_EQ(izq(), 9) << "a sequence run once rests on its last frame";
    // A close asked while an open runs jumps to the open frame first.
    t.cerrar();
    p.esperar(300);
    t.abrir();
    EXPECT_EQ(izq(), 1);
    p.esperar(1300);
    EXPECT_EQ(izq(), 9);
    t.abrir();
    p.esperar(500);
    t.cerrar();
    EXPECT_EQ(izq(), 9);
    p.esperar(1300);
    EXPECT_EQ(izq(), 1);
    EXPECT_EQ(der(), 1);
}

}  // namespace
