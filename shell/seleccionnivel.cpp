// The level select: 40 numbered push buttons on two pages of 20, each with the
// best stars of its level; levels above the one after the highest completed
// are locked.
#include <array>

#include "shell/escenas.h"
#include "shell/telon.h"
#include "shell/widget2.h"

namespace tambolo {

namespace {

constexpr float W = engine::kCanvasWidth;
constexpr float H = engine::kCanvasHeight;

class SeleccionNivel : public engine::Scene {
public:
    SeleccionNivel(engine::Engine& e, Juego& j) : e_(e), j_(j) {}

    void create(engine::Node view) override {
        eligido_ = false;
        telon_.construir(e_, view, Telon::Colocacion::Shell);
        home_ = imagenCentrada(j_, view, "botoniramenu", "boton_home.png", W - 50, H - 30);
        siguiente_ = imagenCentrada(j_, view, "botonsiguiente", "botonsiguiente.png", W - 60, H / 2 + 15);
        siguiente_.setScale(0.25f, 0.25f);
        anterior_ = imagenCentrada(j_, view, "botonanterior", "botonsiguiente.png", 60, H / 2 + 15);
        anterior_.setScale(-0.25f, 0.25f);
        anterior_.setAlpha(0);
        engine::TextOptions o;
        o.text = "MENU";
        o.font = "TheRifleman";
        o.fontSize = 80;
        engine::Node titulo = e_.display().newText(view, o);
        titulo.setName("titulo");
        titulo.setPosition(W / 2, 90);

        Juego& j = j_;
        j.sfx_button = e_.audio().loadSound("sfx_button.mp3");
        j.currentLevel = j_.loadFile(kCurrentLevel);
        for (int n = 1; n <= kNiveles; ++n) j.estrellasnivel_st[n] = j_.loadFile(nombreEstrellasNivel(n));

        paginas_ = e_.display().newGroup(view);
        paginas_.setName("paginas");
        for (int n = 1; n <= kNiveles; ++n) construirBoton(n);
        // Levels 1 .. P + 1 are open.
        const long p = aNumero(j.currentLevel, 0, kNiveles);
        for (int n = 1; n <= kNiveles; ++n)
            if (p + 1 < n) listaBotones_[n]->desactiva();
        view.insert(paginas_);  // above everything else

        home_.addTapListener([this](const engine::TapEvent&) {
            iramenu();
            return true;
        });
        siguiente_.addTapListener([this](const engine::TapEvent&) {
            irapag(-W, 1);
            return true;
        });
        anterior_.addTapListener([this](const engine::TapEvent&) {
            irapag(0, 0);
            return true;
        });
    }

    // Every other scene goes, the menus and the level just left among them.
    void enter() override { e_.scenes().removeAllExceptCurrent(); }

    void exit() override {
        Juego& j = j_;
        e_.audio().stopAll();
        if (j.music_main != engine::kNoId) e_.audio().release(j.music_main);
        j.music_main = engine::kNoId;
        if (j.music_intro != engine::kNoId) e_.audio().release(j.music_intro);
        j.music_intro = engine::kNoId;
        // The module itself is let go by the scene that follows (both ways out
        // lead through a loading scene or saliramenu, which unload it): a scene
        // cannot drop its own module while its exit step runs.
    }

    void destroy() override {
        for (auto& b : listaBotones_) b.reset();
    }

private:
    void construirBoton(int n) {
        // Columns at 3/12, 5/12, 7/12 and 9/12 of the width, rows 100 apart;
        // page two stands one canvas width to the right.
        const int i = (n - 1) % 20;
        const float x = W * (3 + 2 * (i % 4)) / 12 + (n > 20 ? W : 0);
        const float y = 200 + 100 * (i / 4);
        listaBotones_[n] = Widget2::nuevo(
            e_, paginas_, "listaBotones[" + std::to_string(n) + "]", x, y, "button.png",
            std::to_string(n), "TheRifleman", 32, [this, n] { elegirNivel(n); }, 0.5f);
        const long s = aNumero(j_.estrellasnivel_st[n], 0, 3);
        if (s >= 1) {
            imagenCentrada(j_, paginas_, "listaEstrellas[" + std::to_string(n) + "]",
                           "samplestar0" + std::to_string(s) + ".png", x, y + 30);
        }
    }

    void elegirNivel(int n) {
        // One choice per visit: a second press during the cross-fade would
        // route elsewhere and log a choice that is never played.
        if (eligido_) return;
        eligido_ = true;
        j_.playClick();
        j_.score.iranivel = textoRuta(n);
        j_.estadisticas(j_.score.iranivel);
        irAEscena(j_, kCargandoNivel, 500);
    }

    void iramenu() {
        j_.playClick();
        home_.setScale(0.9f, 0.9f);
        irAEscena(j_, kSalirAMenu, 500);
    }

    // irapag02 (x = -W, arrow shown) and irapag01 (x = 0, arrow hidden). A
    // slide asked while another runs starts from where the pages stand, so
    // the pages rest on the page of the last arrow tapped.
    void irapag(float x, float alphaAnterior) {
        j_.playClick();
        e_.transitions().cancel(deslizar_);
        e_.transitions().cancel(flecha_);
        engine::TweenTarget t;
        t.x = x;
        engine::TweenOptions o;
        o.timeMs = 1000;
        o.easing = engine::Easing::OutQuad;
        deslizar_ = e_.transitions().to(paginas_, t, o);
        engine::TweenTarget a;
        a.alpha = alphaAnterior;
        engine::TweenOptions oa;
        oa.timeMs = 300;
        flecha_ = e_.transitions().to(anterior_, a, oa);
    }

    engine::Engine& e_;
    Juego& j_;
    Telon telon_;
    engine::Node home_, siguiente_, anterior_, paginas_;
    std::array<std::shared_ptr<Widget2>, kNiveles + 1> listaBotones_{};
    engine::Id deslizar_ = engine::kNoId, flecha_ = engine::kNoId;
    bool eligido_ = false;
};

}  // namespace

std::unique_ptr<engine::Scene> crearSeleccionNivel(engine::Engine& e, Juego& j) {
    return std::make_unique<SeleccionNivel>(e, j);
}

}  // namespace tambolo
