// The level's phases and the one table of the moves between them. The exit
// panel, the Game Over popup and the tutorial lie over any phase and change
// none (overlays.h); what the player can reach follows from the phase and
// whether the panel is open:
// - the cubes take touches only on the board;
// - the conductor's tap starts a performance on the board with the panel
//   closed, and stops a recording once the stop tap is armed;
// - the results come once per visit.
#pragma once

#include <optional>

namespace tambolo {

enum class Fase {
    Tablero,     // cubes shown and touchable, conductor starts a performance
    Apertura,    // the 1400 ms between the conductor's tap and the recording
    Actuacion,   // a recording plays
    Aplauso,     // the win's applause, before the results
    Abucheo,     // a boo's timeline, until the board comes back
    Perdido,     // after a boo with no chance left: the stage stays open
    Resultados,  // the results panel
};

enum class Suceso {
    TapDirector,    // the conductor's tap on the board
    Grabacion,      // the row is read and its recording starts
    PiezaEntera,    // the recording of the whole piece ended
    Abucheo,        // a wrong row's recording ended, a chance is left after it
    UltimoAbucheo,  // a wrong row's recording ended, no chance is left after it
    Reactivacion,   // the boo's timeline ended: the board is back
    Resultados,     // the applause ended
};

struct Transicion {
    Fase desde;
    Suceso suceso;
    Fase hacia;
};

inline constexpr Transicion kTransiciones[] = {
    {Fase::Tablero, Suceso::TapDirector, Fase::Apertura},
    {Fase::Apertura, Suceso::Grabacion, Fase::Actuacion},
    {Fase::Actuacion, Suceso::PiezaEntera, Fase::Aplauso},
    {Fase::Actuacion, Suceso::Abucheo, Fase::Abucheo},
    {Fase::Actuacion, Suceso::UltimoAbucheo, Fase::Perdido},
    {Fase::Abucheo, Suceso::Reactivacion, Fase::Tablero},
    {Fase::Aplauso, Suceso::Resultados, Fase::Resultados},
};

// Where `suceso` leads from `desde`; nothing when the table has no such move.
constexpr std::optional<Fase> siguienteFase(Fase desde, Suceso suceso) {
    for (const Transicion& t : kTransiciones)
        if (t.desde == desde && t.suceso == suceso) return t.hacia;
    return std::nullopt;
}

// The phase of one visit: it starts on the board and moves only by the table.
class Fases {
public:
    Fase actual() const { return actual_; }
    bool es(Fase f) const { return actual_ == f; }
    // Makes the move; a move the table does not hold changes nothing (false).
    bool pasar(Suceso s) {
        const auto f = siguienteFase(actual_, s);
        if (f) actual_ = *f;
        return f.has_value();
    }

private:
    Fase actual_ = Fase::Tablero;
};

}  // namespace tambolo
