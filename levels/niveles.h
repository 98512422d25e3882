// Registers the level scenes nivel01..nivel40 with the scene manager, each
// built over the game context `juego`.
#pragma once

#include "engine/engine.h"

namespace tambolo {

struct Juego;

void registrarNiveles(engine::Engine& engine, Juego& juego);

}  // namespace tambolo
