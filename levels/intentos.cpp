#include "levels/intentos.h"

#include <string>

namespace tambolo {

void Intentos::construir() {
    for (int s = 1; s <= 3; ++s)
        batuta_[s] = c_.imagen("batuta.png", "batuta" + std::to_string(s), 50.0f * s, kH - 40, 1);
    for (int s = 1; s <= 3; ++s)
        batutarota_[s] = c_.imagen("batutarota.png", "batutarota" + std::to_string(s), 50.0f * s, kH - 40, 0);
    for (int s = 1; s <= 3; ++s)
        batutarotura_[s] = c_.imagen("batutarotura.png", "batutarotura" + std::to_string(s), 50.0f * s, kH - 40, 0);
    intento_ = {false, true, true, true};
    penalizacion_ = 0;
}

void Intentos::armarPresupuesto(std::function<void()> agotado) {
    tiempoescucha_ =
        c_.e.timers().performWithDelay(static_cast<double>(c_.fila.presupuestoescucha) * 10, std::move(agotado));
    c_.e.timers().pause(tiempoescucha_);
}

double Intentos::detenerEscucha() {
    const double resto = c_.e.timers().cancel(tiempoescucha_);
    tiempoescucha_ = engine::kNoId;
    return resto;
}

int Intentos::siguiente() const {
    for (int k = 1; k <= 3; ++k)
        if (intento_[k]) return k;
    return 0;
}

int Intentos::gastar(int k) {
    intento_[k] = false;
    if (k <= 2) penalizacion_ += kPenalizacion;
    return 4 - k;  // the slots are taken from the right
}

void Intentos::romper(int k, double retiradaPiezas) {
    const int s = gastar(k);
    c_.fundido(batuta_[s], 0, 100, 1400);
    c_.fundido(batutarota_[s], 1, 100, 1400);
    c_.fundido(batutarotura_[s], 1, 100, 1400);
    c_.fundido(batutarotura_[s], 0, 500, retiradaPiezas);
}

int Intentos::agotar() {
    const int k = siguiente();
    if (k == 0) return 0;
    batuta_[gastar(k)].setAlpha(0);  // the slot the boos would take: intact batons = chances open
    return k;
}

}  // namespace tambolo
