#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel09() {
    return {
        .numeronivel = 9,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {1, 4, 2, 3},
        .ordeninicial = {3, 2, 4, 1},
        .presupuestoescucha = 18000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 10,
    };
}

}  // namespace tambolo::filas
