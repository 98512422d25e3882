// The main menu on every visit after the title: the same screen, standing at once.
#include "shell/menuprincipal.h"

namespace tambolo {

namespace {

class Menu : public MenuPrincipal {
public:
    using MenuPrincipal::MenuPrincipal;

    void create(engine::Node view) override {
        Juego& j = j_;
        // The menu music always starts from its beginning here.
        e_.audio().stopAll();
        j.music_main = e_.audio().loadSound("music_main04.mp3");
        j.sfx_button = e_.audio().loadSound("sfx_button.mp3");
        engine::PlayOptions musica;
        musica.loops = -1;
        e_.audio().play(j.music_main, musica);

        j.timerStash.clear();
        j.transitionStash.clear();
        construirCreditosYTelon(view);
        construirFondosYHome(view, 1);
        construirBotones(view, 1);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> crearMenu(engine::Engine& e, Juego& j) { return std::make_unique<Menu>(e, j); }

}  // namespace tambolo
