// The chances: three batons (slots 1..3 from the left, taken from the right),
// the listening budget that runs only while a cube is held, and the penalty a
// lost chance costs the points. Built and reset with every visit.
#pragma once

#include <array>
#include <functional>

#include "levels/contexto.h"

namespace tambolo {

inline constexpr long kPenalizacion = 10000;

class Intentos {
public:
    explicit Intentos(ContextoNivel& c) : c_(c) {}

    void construir();
    // The budget, paused at once; `agotado` runs when it runs out.
    void armarPresupuesto(std::function<void()> agotado);
    void reanudarEscucha() { c_.e.timers().resume(tiempoescucha_); }
    void pausarEscucha() { c_.e.timers().pause(tiempoescucha_); }
    // Stops the budget and gives the ms it had left (negative: none was running).
    double detenerEscucha();

    // The chance the next loss spends (1..3), 0 when none is left.
    int siguiente() const;
    // A boo spends chance k: its baton breaks 1400 ms on, the pieces fade
    // `retiradaPiezas` ms on.
    void romper(int k, double retiradaPiezas);
    // The budget ran out: the chance is spent with no boo (its baton is gone at
    // once). Gives the chance spent, 0 if none was left.
    int agotar();
    long penalizacion() const { return penalizacion_; }

private:
    int gastar(int k);
    ContextoNivel& c_;
    std::array<engine::Node, 4> batuta_{}, batutarota_{}, batutarotura_{};
    std::array<bool, 4> intento_{};  // [1..3], "ok" = true
    long penalizacion_ = 0;
    engine::Id tiempoescucha_ = engine::kNoId;
};

}  // namespace tambolo
