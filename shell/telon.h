// The stage curtain: a left half and its mirror on the right, cut from the
// nine-frame image sheet "telon.png", with the sequences "abrir" and "cerrar".
#pragma once

#include "engine/engine.h"

namespace tambolo {

class Telon {
public:
    enum class Colocacion { Shell, Escenario };  // y = H/2 or H/2 - 80
    enum class Mitad { Izquierda, Derecha, Ambas };

    // Makes the sheet and both sprites, left inserted before right, closed.
    void construir(engine::Engine& engine, engine::Node grupo, Colocacion colocacion);
    void mostrarCerrado(Mitad m = Mitad::Ambas);  // "abrir" selected: frame 1
    void mostrarAbierto(Mitad m = Mitad::Ambas);  // "cerrar" selected: frame 9
    void abrir(Mitad m = Mitad::Ambas);           // "abrir" from frame 1, played
    void cerrar(Mitad m = Mitad::Ambas);          // "cerrar" from frame 9, played

    engine::Sprite izquierda, derecha;
    engine::Id sheet = engine::kNoId;
};

}  // namespace tambolo
