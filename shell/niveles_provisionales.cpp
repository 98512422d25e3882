// Stand-in level scenes nivel01..nivel40 for builds without the level layer:
// each is entered by its name, reads its own star entry and the total, sets
// the world's gravity to (0, 0) when its module loads, and can be left for the
// main menu.
#include "shell/escenas.h"

namespace tambolo {

namespace {

class NivelProvisional : public engine::Scene {
public:
    NivelProvisional(engine::Engine& e, int nivel) : e_(e), nivel_(nivel) {
        e.scenes().setPurgeOnSceneChange(true);
        e.physics().setGravity(0, 0);
    }

    void create(engine::Node view) override {
        Juego& j = juego();
        j.timerStash.clear();
        j.transitionStash.clear();
        j.sfx_button = e_.audio().loadSound("sfx_button.mp3");
        j.estrellasnivel_st[nivel_] = loadFile(nombreEstrellasNivel(nivel_));
        j.estrellastotales_st = loadFile(kEstrellasTotales);
        estrellas_ = aNumero(j.estrellasnivel_st[nivel_], 0, 3);
        total_ = aNumero(j.estrellastotales_st, 0, 3 * kNiveles);

        engine::TextOptions o;
        o.text = (enEspanol() ? "Nivel " : "Level ") + std::to_string(nivel_);
        o.font = "TheRifleman";
        o.fontSize = 60;
        engine::Node t = e_.display().newText(view, o);
        t.setName("titulonivel");
        t.setPosition(engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f);
        engine::Node home = imagenCentrada(view, "botonmenu", "boton_home.png",
                                           engine::kCanvasWidth - 50, engine::kCanvasHeight - 30);
        home.addTapListener([this](const engine::TapEvent&) {
            playClick();
            e_.audio().stopAll();
            irAEscena(kMenu, 500);
            return true;
        });
    }

    void exit() override { vaciarStash(); }

private:
    engine::Engine& e_;
    int nivel_;
    long estrellas_ = 0, total_ = 0;
};

}  // namespace

void registrarNivelesProvisionales(engine::Engine& e) {
    for (int n = 1; n <= kNiveles; ++n)
        e.scenes().registerScene(nombreEscenaNivel(n), [n](engine::Engine& eng) {
            return std::make_unique<NivelProvisional>(eng, n);
        });
}

}  // namespace tambolo
