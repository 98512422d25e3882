#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel07() {
    return {
        .numeronivel = 7,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {3, 4, 2, 1},
        .ordeninicial = {1, 4, 3, 2},
        .presupuestoescucha = 23000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 8,
    };
}

}  // namespace tambolo::filas
