// The level's sounds: the effects loaded first, the level's own parts and runs
// loaded after the board, all released at the exit in one stated order.
#pragma once

#include <array>
#include <map>

#include "levels/contexto.h"

namespace tambolo {

struct SonidosNivel {
    std::array<engine::Id, kPartesMaximas + 1> parte{};  // [1..N]
    std::map<int, engine::Id> tramo;                     // run length -> recording (N = the whole piece)
    engine::Id nosound = engine::kNoId, abucheo = engine::kNoId, aplauso = engine::kNoId;
    engine::Id roll = engine::kNoId, star01 = engine::kNoId, desbloqueomusico = engine::kNoId;
    engine::Id batuta = engine::kNoId, button = engine::kNoId, gameover = engine::kNoId;
    std::array<engine::Id, 4> aplausoFinal{};  // by stars won, 0..3

    void cargarEfectos(ContextoNivel& c);
    void cargarPropios(ContextoNivel& c);
    // The parts, the whole piece, the runs from the longest, then the effects.
    // The click is the shell's: never released here.
    void liberar(ContextoNivel& c);
};

}  // namespace tambolo
