#include "shell/menuprincipal.h"

namespace tambolo {

namespace {
constexpr float W = engine::kCanvasWidth;
constexpr float H = engine::kCanvasHeight;
// The credits image waits below the canvas, behind the closed curtain.
constexpr float kCreditosX = W * 3 / 4 - 15;
constexpr float kCreditosY = 1700;
}  // namespace

MenuPrincipal::MenuPrincipal(engine::Engine& e, Juego& j) : e_(e), j_(j) {
    e_.scenes().setPurgeOnSceneChange(true);
}

void MenuPrincipal::construirCreditosYTelon(engine::Node view) {
    credits_ = imagenCentrada(j_, view, "credits", "credits.png", kCreditosX, kCreditosY);
    credits_.setAlpha(0);
    telon_.construir(e_, view, Telon::Colocacion::Shell);
}

void MenuPrincipal::construirFondosYHome(engine::Node view, float alphaFondos) {
    auto fondo = [&](const char* nombre, const char* file, float izquierda) {
        engine::Node n = e_.display().newImageRect(view, file, W, H);
        n.setName(nombre);
        n.setPosition(izquierda + W / 2, H / 2);
        n.setAlpha(alphaFondos);
        return n;
    };
    bg01_ = fondo("bg01", "bg01.png", 0);
    bg02_ = fondo("bg02", "bg02.png", -95);
    bg03_ = fondo("bg03", "bg03.png", 110);
    home_ = imagenCentrada(j_, view, "botoniramenu", "boton_home.png", W - 50, H - 30);
    home_.setAlpha(0);
    // press_botoniramenu: every phase of a touch on it shrinks it.
    engine::Node home = home_;
    home_.addTouchListener([home](const engine::TouchEvent&) mutable {
        home.setScale(0.9f, 0.9f);
        return true;
    });
}

void MenuPrincipal::construirBotones(engine::Node view, float alpha) {
    const bool es = j_.enEspanol();
    auto boton = [&](const char* nombre, float y, const char* es_, const char* en_,
                     std::function<void()> fn) {
        auto b = Widget2::nuevo(e_, view, nombre, W / 2, y, "botonmenu.png", es ? es_ : en_,
                                "TheRifleman", 32, std::move(fn), 1.125f);
        b->grupo.setAlpha(alpha);
        return b;
    };
    playBtn_ = boton("playBtn", H - 340, "Jugar", "Play", [this] { onPlayBtnRelease(); });
    playBtn2_ = boton("playBtn2", H - 220, "Seleccionar nivel", "Select level",
                      [this] { onPlayBtnRelease2(); });
    playBtn3_ = boton("playBtn3", H - 100, "Créditos", "Credits", [this] { onPlayBtnRelease3(); });
}

void MenuPrincipal::mostrarFondosYBotones(const std::array<const char*, 6>& notas, double ms, double retraso) {
    const engine::Node nodos[6] = {bg01_, bg02_, bg03_, playBtn_->grupo, playBtn2_->grupo, playBtn3_->grupo};
    for (int i = 0; i < 6; ++i) fundido(j_, notas[i], nodos[i], 1, ms, retraso);
}

void MenuPrincipal::onPlayBtnRelease() {
    j_.playClick();
    irAEscena(j_, kCargandoNivelJugar, 500);
}

void MenuPrincipal::onPlayBtnRelease2() {
    j_.playClick();
    irAEscena(j_, kSeleccionNivel, 500);
}

void MenuPrincipal::onPlayBtnRelease3() {
    j_.playClick();
    temporizador(j_, "creditos", 1, [this] { creditos(); });
}

void MenuPrincipal::creditos() {
    Juego& j = j_;
    // A roll started while a return is still under way runs like a fresh one:
    // the return's pending fade-ins and its reset would otherwise fight the
    // roll's fade-outs and stop its scroll.
    if (auto it = j.timerStash.find("resetearcredits"); it != j.timerStash.end()) {
        e_.timers().cancel(it->second);
        j.timerStash.erase(it);
    }
    for (const char* n : {"background01in", "background02in", "background03in", "playBtnin",
                          "playBtn2in", "playBtn3in"}) {
        if (auto it = j.transitionStash.find(n); it != j.transitionStash.end()) {
            e_.transitions().cancel(it->second);
            j.transitionStash.erase(it);
        }
    }
    e_.transitions().cancel(transcredits_);

    credits_.setPosition(kCreditosX, kCreditosY);
    credits_.setAlpha(1);
    fundido(j_, "background01out", bg01_, 0, 500);
    fundido(j_, "background03out", bg03_, 0, 500);
    fundido(j_, "playBtnout", playBtn_->grupo, 0, 500);
    fundido(j_, "playBtn2out", playBtn2_->grupo, 0, 500);
    fundido(j_, "playBtn3out", playBtn3_->grupo, 0, 500);
    temporizador(j_, "abrirtelon", 500, [this] { abrirtelon(); });
    engine::TweenTarget t;
    t.y = -1000;
    engine::TweenOptions o;
    o.timeMs = 40000;
    o.delayMs = 2000;
    o.easing = engine::Easing::Linear;
    transcredits_ = e_.transitions().to(credits_, t, o);
}

void MenuPrincipal::abrirtelon() {
    telon_.abrir(Telon::Mitad::Derecha);
    // It comes in at full size, also when a touch during the last return's
    // fade-out shrank it again.
    home_.setScale(1, 1);
    fundido(j_, "botoniramenu", home_, 1, 300);
    if (homeTap_ == engine::kNoId)
        homeTap_ = home_.addTapListener([this](const engine::TapEvent&) {
            iramenu();
            return true;
        });
}

void MenuPrincipal::iramenu() {
    playBtn3_->activa();
    j_.playClick();
    home_.setScale(1, 1);
    fundido(j_, "botoniramenuout", home_, 0, 300);
    home_.removeListener(homeTap_);
    homeTap_ = engine::kNoId;
    telon_.cerrar(Telon::Mitad::Derecha);
    mostrarFondosYBotones({"background01in", "background02in", "background03in", "playBtnin", "playBtn2in", "playBtn3in"},
                          500, 500);
    temporizador(j_, "resetearcredits", 1000, [this] { resetearcredits(); });
}

void MenuPrincipal::resetearcredits() {
    e_.transitions().cancel(transcredits_);
    transcredits_ = engine::kNoId;
    credits_.setPosition(kCreditosX, kCreditosY);
}

void MenuPrincipal::exit() {
    // cancelAllTimers, cancelAllTransitions, and the scroll held apart.
    j_.vaciarStash();
    e_.transitions().cancel(transcredits_);
    transcredits_ = engine::kNoId;
    homeTap_ = engine::kNoId;
    // Nothing is stopped or released: the menu music plays on.
}

void MenuPrincipal::destroy() {
    for (auto* b : {&playBtn_, &playBtn2_, &playBtn3_}) {
        if (*b) (*b)->grupo.removeSelf();
        b->reset();
    }
}

}  // namespace tambolo
