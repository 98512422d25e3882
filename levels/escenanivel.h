// The one level scene: every level `nivelNN` is this scene run with its row of
// `definicionnivel`. The number of parts (4, 6, 8) comes from the row and the
// facts of formatablero.h; level 1's tutorial and retry Game Over are additions
// switched on by its row.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "levels/definicion.h"

namespace tambolo {

struct Juego;

// Loading the module: gravity (0, 0), scenes purged at every change, the
// interface language read once. The row and the game context must outlive
// the scene (rows are static; the context lives as long as the run). A row
// whose part count has no board shape is reported on the console and builds
// an empty scene.
std::unique_ptr<engine::Scene> crearEscenaNivel(engine::Engine& engine, Juego& juego, const DefinicionNivel& fila);

}  // namespace tambolo
