// The loading scene of a chosen level: it lets go of the menus, the level
// select and every level scene, then opens the level that the routing text
// in the score table names.
#include "shell/escenas.h"

namespace tambolo {

namespace {

class CargandoNivel : public engine::Scene {
public:
    explicit CargandoNivel(engine::Engine& e) { e.scenes().setPurgeOnSceneChange(true); }

    void create(engine::Node view) override { textoCargando(view); }

    void enter() override {
        descargarEscenas();
        const std::string ruta = juego().score.iranivel;
        // A text that names no level leaves the loading text on screen.
        if (const int n = nivelDeRuta(ruta)) irAEscena(nombreEscenaNivel(n), 500);
        _Estadisticas(ruta);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> crearCargandoNivel(engine::Engine& e) {
    return std::make_unique<CargandoNivel>(e);
}

}  // namespace tambolo
