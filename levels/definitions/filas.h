// The rows of the level definition, one per level, each in a file of its own
// (nivelNN.cpp). A row is data only; the titles come from the shared title
// table and are filled in when the rows are gathered. Each row is returned by
// a function so that nothing depends on the order of static initialisation.
#pragma once

#include "levels/definicion.h"

namespace tambolo::filas {

DefinicionNivel nivel01(), nivel02(), nivel03(), nivel04(), nivel05(),
    nivel06(), nivel07(), nivel08(), nivel09(), nivel10(), nivel11(), nivel12(),
    nivel13(), nivel14(), nivel15(), nivel16(), nivel17(), nivel18(), nivel19(),
    nivel20();

}  // namespace tambolo::filas
