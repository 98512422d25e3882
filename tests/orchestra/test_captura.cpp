// Pictures of the stage as the player sees it once the curtain has opened,
// with no stars and with all of them, written next to the test binary
// (orquesta_000.png, orquesta_120.png) to be looked at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "orchestra/orquesta.h"
#include "shell/telon.h"

using namespace tambolo;

namespace {

// The stage layers of a level scene, without the board: backdrop, lights,
// musicians, results dimmer, curtain, stage front and conductor.
class EscenaEscenario : public engine::Scene {
public:
    EscenaEscenario(engine::Engine& e, long total) : e_(e), escenario(e), total_(total) {}
    void create(engine::Node view) override {
        escenario.construirFondoYOrquesta(view, total_, 4);
        engine::Node velo = e_.display().newRect(view, 0, 0, engine::kCanvasWidth, engine::kCanvasHeight);
        velo.setName("veloresultados");
        velo.setFillColor({0, 0, 0, 1});
        velo.setAlpha(0);
        telon.construir(e_, view, Telon::Colocacion::Escenario);
        telon.mostrarCerrado();
        escenario.construirFrenteYDirector(view);
    }
    void exit() override { escenario.liberar(); }

    engine::Engine& e_;
    Escenario escenario;
    Telon telon;

private:
    long total_;
};

// Share of pixels inside a rectangle that differ between two pictures.
double diferencia(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1) {
    long distintos = 0, total = 0;
    for (int y = std::max(0, y0); y < std::min(a->h, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(a->w, x1); ++x) {
            Uint32 pa = 0, pb = 0;
            std::memcpy(&pa, static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4, 4);
            std::memcpy(&pb, static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4, 4);
            distintos += pa != pb;
            ++total;
        }
    }
    return total ? static_cast<double>(distintos) / total : 0;
}

SDL_Surface* cargar(const std::string& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

TEST(CapturaEscenario, TelonAbiertoConCeroYCientoVeinteEstrellas) {
    for (long total : {0L, 120L}) {
        engine::EngineConfig c;
        c.headless = true;
        c.assetDir = TAMBOLO_ASSET_DIR;
        c.dataDir = (std::filesystem::path(::testing::TempDir()) / "orquesta_captura").string();
        std::filesystem::create_directories(c.dataDir);
        engine::Engine motor(c);
        EscenaEscenario* s = nullptr;
        motor.scenes().registerScene("nivelprueba", [&s, total](engine::Engine& e) {
            auto p = std::make_unique<EscenaEscenario>(e, total);
            s = p.get();
            return p;
        });
        motor.scenes().gotoScene("nivelprueba", {engine::SceneChange::Effect::None, 0});
        motor.step();
        motor.step();
        ASSERT_NE(s, nullptr);

        // The conductor's tap: the curtain opens on the orchestra, which plays.
        s->telon.abrir();
        s->escenario.mostrarOrquesta();
        motor.advance(1400);
        s->escenario.tocarOrquesta();
        motor.advance(400);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "orquesta_%03ld.png", total);
        ASSERT_TRUE(motor.screenshot(nombre));
        EXPECT_TRUE(std::filesystem::exists(nombre));
    }

    // With every musician on stage, each one's box looks different from the
    // empty stage (the violinist's, present in both, does not).
    SDL_Surface* vacio = cargar("orquesta_000.png");
    SDL_Surface* lleno = cargar("orquesta_120.png");
    ASSERT_TRUE(vacio && lleno);
    for (const MiembroPlantilla& m : plantillaorquesta()) {
        const double d = diferencia(vacio, lleno, static_cast<int>(m.x) - 30, static_cast<int>(m.y) - 30,
                                    static_cast<int>(m.x) + 30, static_cast<int>(m.y) + 30);
        if (m.codigo == "violin") {
            EXPECT_LT(d, 0.5) << m.codigo;
        } else {
            EXPECT_GT(d, 0.05) << m.codigo;
        }
    }
    SDL_FreeSurface(vacio);
    SDL_FreeSurface(lleno);
}
