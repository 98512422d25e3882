// The pass from the level select back to the main menu.
#include "shell/escenas.h"

namespace tambolo {

namespace {

class SalirAMenu : public engine::Scene {
public:
    SalirAMenu(engine::Engine& e, Juego& j) : e_(e), j_(j) {}

    void enter() override {
        engine::SceneManager& s = e_.scenes();
        for (int n : {1, 2, 3, 4, 5, 21, 36}) s.removeScene(nombreEscenaNivel(n));
        // The level select that was just left goes too, so that its next
        // entry is built from a fresh module.
        s.removeScene(kSeleccionNivel);
        irAEscena(j_, kMenu, 500);
    }

private:
    engine::Engine& e_;
    Juego& j_;
};

}  // namespace

std::unique_ptr<engine::Scene> crearSalirAMenu(engine::Engine& e, Juego& j) {
    return std::make_unique<SalirAMenu>(e, j);
}

}  // namespace tambolo
