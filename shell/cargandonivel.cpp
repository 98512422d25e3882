// The loading scene of a chosen level: it lets go of the menus, the level
// select and every level scene, then opens the level that the routing text
// in the score table names.
#include "shell/escenas.h"

namespace tambolo {

namespace {

class CargandoNivel : public engine::Scene {
public:
    CargandoNivel(engine::Engine& e, Juego& j) : j_(j) { e.scenes().setPurgeOnSceneChange(true); }

    void create(engine::Node view) override { textoCargando(j_, view); }

    void enter() override {
        descargarEscenas(j_);
        const std::string ruta = j_.score.iranivel;
        // A text that names no level leaves the loading text on screen.
        if (const int n = nivelDeRuta(ruta)) irAEscena(j_, nombreEscenaNivel(n), 500);
        j_.estadisticas(ruta);
    }

private:
    Juego& j_;
};

}  // namespace

std::unique_ptr<engine::Scene> crearCargandoNivel(engine::Engine& e, Juego& j) {
    return std::make_unique<CargandoNivel>(e, j);
}

}  // namespace tambolo
