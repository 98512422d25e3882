// The composition root: every scene of the game, the shell's then the
// levels', registered over one game context.
#pragma once

#include "engine/engine.h"
#include "shell/juego.h"

namespace tambolo {

void registrarEscenas(engine::Engine& engine, Juego& juego);

}  // namespace tambolo
