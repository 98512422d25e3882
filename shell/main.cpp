// Start-up: analytics, the save/load pair and the first scene; and the
// registration of every scene of the game.
#include "shell/escenas.h"

#include "levels/niveles.h"

namespace tambolo {

void irAEscena(const std::string& nombre, double ms) {
    engine::SceneChange c;
    c.effect = engine::SceneChange::Effect::CrossFade;
    c.timeMs = ms;
    motor().scenes().gotoScene(nombre, c);
}

engine::Id fundido(const std::string& nota, engine::Node node, float alpha, double ms,
                   double delayMs) {
    engine::TweenTarget t;
    t.alpha = alpha;
    engine::TweenOptions o;
    o.timeMs = ms;
    o.delayMs = delayMs;
    const engine::Id id = motor().transitions().to(node, t, o);
    juego().transitionStash[nota] = id;
    return id;
}

engine::Id temporizador(const std::string& nota, double ms, std::function<void()> fn) {
    const engine::Id id = motor().timers().performWithDelay(ms, std::move(fn));
    juego().timerStash[nota] = id;
    return id;
}

void descargarEscenas() {
    engine::SceneManager& s = motor().scenes();
    s.purgeAllExceptCurrent();
    for (const char* n : {kMenu, kIgnite, kSeleccionNivel}) s.removeScene(n);
    for (int n = 1; n <= kNiveles; ++n) s.removeScene(nombreEscenaNivel(n));
}

engine::Node textoCargando(engine::Node view) {
    engine::TextOptions o;
    o.text = enEspanol() ? "Cargando..." : "Loading...";
    o.font = "TheRifleman";
    o.fontSize = 40;
    engine::Node t = motor().display().newText(view, o);
    t.setName("cargando");
    t.setPosition(engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f);
    return t;
}

engine::Node imagenCentrada(engine::Node parent, const std::string& nombre,
                            const std::string& file, float x, float y) {
    engine::Node n = motor().display().newImage(parent, file);
    n.setName(nombre);
    n.setPosition(x, y);
    return n;
}

void registrarEscenas(engine::Engine& engine) {
    engine::SceneManager& s = engine.scenes();
    s.registerScene(kIgnite, crearIgnite);
    s.registerScene(kMenu, crearMenu);
    s.registerScene(kSeleccionNivel, crearSeleccionNivel);
    s.registerScene(kCargandoNivel, crearCargandoNivel);
    s.registerScene(kCargandoNivelJugar, crearCargandoNivelJugar);
    s.registerScene(kSalirAMenu, crearSalirAMenu);
    registrarNiveles(engine);
}

void iniciarJuego(engine::Engine& engine, const std::string& analyticsKey) {
    // A fresh run: the score table and the caches start again at every launch.
    Juego& j = juego();
    j = Juego{};
    j.engine = &engine;
    engine.storage().showInDump(nombresProgreso());
    // The status bar: a desktop window has none, and the mobile backends keep
    // it hidden for the whole run.
    // The key belongs to the store edition the device offers; with no store
    // the service gets the empty key and the game runs on unchanged.
    std::string clave;
    if (engine.device().store == engine::AppStore::Apple) clave = analyticsKey;
    if (engine.device().store == engine::AppStore::Google) clave = analyticsKey;
    engine.analytics().init(clave);
    // saveFile and loadFile are the free functions of juego.h over the
    // engine's storage; nothing further to bind.
    irAEscena(kIgnite, 500);
}

}  // namespace tambolo
