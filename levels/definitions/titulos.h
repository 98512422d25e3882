// The titles of the 40 pieces: shown on the top scroll after a win and used by
// the sound pack generator to know how many parts each piece is cut into.
#pragma once

namespace tambolo {

struct TituloPieza {
    int numeronivel;       // 1..40
    const char* es;        // shown when the interface language is "es"
    const char* en;        // shown otherwise
    int tamanotitulo;      // font size of the title text
    int numeropartes;      // 4 (levels 1-20), 6 (21-35) or 8 (36-40)
};

// The row of level numeronivel (1..40); any other number is a programming
// error and aborts with a message naming it.
const TituloPieza& tituloPieza(int numeronivel);

}  // namespace tambolo
