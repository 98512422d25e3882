#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel05() {
    return {
        .numeronivel = 5,
        .titulo = {},  // from the title table
        .tamanotitulo = 44,
        .numeropartes = 4,
        .imagencubo = {3, 1, 4, 2},
        .ordeninicial = {4, 2, 3, 1},
        .presupuestoescucha = 21000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 6,
    };
}

}  // namespace tambolo::filas
