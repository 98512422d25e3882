// The loading scene of Play: it opens the level after the highest one
// completed, at most the last level.
#include "shell/escenas.h"

namespace tambolo {

namespace {

class CargandoNivelJugar : public engine::Scene {
public:
    CargandoNivelJugar(engine::Engine& e, Juego& j) : e_(e), j_(j) { e.scenes().setPurgeOnSceneChange(true); }

    void create(engine::Node view) override { textoCargando(j_, view); }

    void enter() override {
        Juego& j = j_;
        j.currentLevel = j_.loadFile(kCurrentLevel);
        // A damaged entry (or one lost while running) reads as nothing
        // completed, and a value beyond the last level as all of them.
        const long p = aNumero(j.currentLevel, 0, kNiveles);
        e_.audio().stopAll();
        if (j.music_main != engine::kNoId) e_.audio().release(j.music_main);
        j.music_main = engine::kNoId;
        if (j.music_intro != engine::kNoId) e_.audio().release(j.music_intro);
        j.music_intro = engine::kNoId;
        j_.estadisticas("Ir a nivel " + std::to_string(p + 1));
        descargarEscenas(j_);
        const int nivel = static_cast<int>(p + 1 > kNiveles ? kNiveles : p + 1);
        irAEscena(j_, nombreEscenaNivel(nivel), 500);
    }

private:
    engine::Engine& e_;
    Juego& j_;
};

}  // namespace

std::unique_ptr<engine::Scene> crearCargandoNivelJugar(engine::Engine& e, Juego& j) {
    return std::make_unique<CargandoNivelJugar>(e, j);
}

}  // namespace tambolo
