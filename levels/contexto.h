// What the parts of the level scene share during one visit: the engine, the
// level's row and board shape, the language, the scene's view, the phase, and
// the small builders they all use (pictures, texts, stashed timers and fades).
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "levels/definicion.h"
#include "levels/fases.h"
#include "levels/formatablero.h"

namespace tambolo {

struct Juego;

struct ContextoNivel {
    ContextoNivel(engine::Engine& e, Juego& j, const DefinicionNivel& f, const FormaTablero* forma, int n, bool es,
                  engine::Node view)
        : e(e), juego(j), fila(f), forma(forma), n(n), es(es), view(view) {}

    engine::Engine& e;
    Juego& juego;
    const DefinicionNivel& fila;
    const FormaTablero* forma;
    int n;  // the part count, 0 for a row with no board shape
    bool es;
    engine::Node view;
    Fases fase;
    // The music channel: a held cube's part, then the performance's recording.
    int canalmusica = 0;

    engine::Node imagen(const std::string& file, const std::string& nombre, float cx, float cy, float alpha);
    engine::Node texto(const std::string& t, int size, bool negro, const std::string& nombre, float cx, float cy,
                       float alpha);
    // A timer noted in the timer stash under `nombre`.
    engine::Id temporizador(const std::string& nombre, double ms, std::function<void()> fn, int veces = 1);
    // A fade of the opacity, noted in the transition stash when `nombre` is given.
    engine::Id fundido(engine::Node n, float alpha, double ms, double retraso = 0, const std::string& nombre = "");
    int tocar(engine::Id sonido) { return sonido ? e.audio().play(sonido) : 0; }
};

inline constexpr float kW = engine::kCanvasWidth;
inline constexpr float kH = engine::kCanvasHeight;
inline const engine::Color kNegro{0, 0, 0, 1};

}  // namespace tambolo
