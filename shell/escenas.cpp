// The helpers the shell's scenes share, the registration of the shell's
// scenes and the start-up.
#include "shell/escenas.h"

namespace tambolo {

void irAEscena(Juego& j, const std::string& nombre, double ms) {
    engine::SceneChange c;
    c.effect = engine::SceneChange::Effect::CrossFade;
    c.timeMs = ms;
    j.engine.scenes().gotoScene(nombre, c);
}

engine::Id fundido(Juego& j, const std::string& nota, engine::Node node, float alpha, double ms,
                   double delayMs) {
    engine::TweenTarget t;
    t.alpha = alpha;
    engine::TweenOptions o;
    o.timeMs = ms;
    o.delayMs = delayMs;
    const engine::Id id = j.engine.transitions().to(node, t, o);
    j.transitionStash[nota] = id;
    return id;
}

engine::Id temporizador(Juego& j, const std::string& nota, double ms, std::function<void()> fn) {
    const engine::Id id = j.engine.timers().performWithDelay(ms, std::move(fn));
    j.timerStash[nota] = id;
    return id;
}

void descargarEscenas(Juego& j) {
    engine::SceneManager& s = j.engine.scenes();
    s.purgeAllExceptCurrent();
    for (const char* n : {kMenu, kIgnite, kSeleccionNivel}) s.removeScene(n);
    for (int n = 1; n <= kNiveles; ++n) s.removeScene(nombreEscenaNivel(n));
}

engine::Node textoCargando(Juego& j, engine::Node view) {
    engine::TextOptions o;
    o.text = j.enEspanol() ? "Cargando..." : "Loading...";
    o.font = "TheRifleman";
    o.fontSize = 40;
    engine::Node t = j.engine.display().newText(view, o);
    t.setName("cargando");
    t.setPosition(engine::kCanvasWidth / 2.0f, engine::kCanvasHeight / 2.0f);
    return t;
}

engine::Node imagenCentrada(Juego& j, engine::Node parent, const std::string& nombre,
                            const std::string& file, float x, float y) {
    engine::Node n = j.engine.display().newImage(parent, file);
    n.setName(nombre);
    n.setPosition(x, y);
    return n;
}

void registrarEscenasShell(engine::Engine& engine, Juego& j) {
    engine::SceneManager& s = engine.scenes();
    auto sobre = [&j](std::unique_ptr<engine::Scene> (*crear)(engine::Engine&, Juego&)) {
        return [&j, crear](engine::Engine& e) { return crear(e, j); };
    };
    s.registerScene(kIgnite, sobre(crearIgnite));
    s.registerScene(kMenu, sobre(crearMenu));
    s.registerScene(kSeleccionNivel, sobre(crearSeleccionNivel));
    s.registerScene(kCargandoNivel, sobre(crearCargandoNivel));
    s.registerScene(kCargandoNivelJugar, sobre(crearCargandoNivelJugar));
    s.registerScene(kSalirAMenu, sobre(crearSalirAMenu));
}

void iniciarJuego(Juego& j, const std::string& analyticsKey) {
    j.engine.storage().showInDump(nombresProgreso());
    // The key belongs to the store edition the device offers (either store);
    // with no store the service gets the empty key and the game runs on
    // unchanged.
    const engine::AppStore tienda = j.engine.device().store;
    const bool conTienda = tienda == engine::AppStore::Apple || tienda == engine::AppStore::Google;
    j.engine.analytics().init(conTienda ? analyticsKey : std::string());
    irAEscena(j, kIgnite, 500);
}

}  // namespace tambolo
