// Registers the level scenes nivel01..nivel40 with the scene manager.
#pragma once

#include "engine/engine.h"

namespace tambolo {

void registrarNiveles(engine::Engine& engine);

}  // namespace tambolo
