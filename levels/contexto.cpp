#include "levels/contexto.h"

#include "shell/juego.h"

namespace tambolo {

engine::Node ContextoNivel::imagen(const std::string& file, const std::string& nombre, float cx, float cy,
                                   float alpha) {
    engine::Node n = e.display().newImage(view, file);
    n.setName(nombre);
    n.setPosition(cx, cy);
    n.setAlpha(alpha);
    return n;
}

engine::Node ContextoNivel::texto(const std::string& t, int size, bool negro, const std::string& nombre, float cx,
                                  float cy, float alpha) {
    engine::TextOptions o;
    o.text = t;
    o.fontSize = size;
    if (negro) {
        o.hasColor = true;
        o.color = kNegro;
    }
    engine::Node n = e.display().newText(view, o);
    n.setName(nombre);
    n.setPosition(cx, cy);
    n.setAlpha(alpha);
    return n;
}

engine::Id ContextoNivel::temporizador(const std::string& nombre, double ms, std::function<void()> fn, int veces) {
    engine::Id id = e.timers().performWithDelay(ms, std::move(fn), veces);
    juego.timerStash[nombre] = id;
    return id;
}

engine::Id ContextoNivel::fundido(engine::Node n, float alpha, double ms, double retraso, const std::string& nombre) {
    engine::TweenTarget t;
    t.alpha = alpha;
    engine::TweenOptions o;
    o.timeMs = ms;
    o.delayMs = retraso;
    engine::Id id = e.transitions().to(n, t, o);
    if (!nombre.empty()) juego.transitionStash[nombre] = id;
    return id;
}

}  // namespace tambolo
