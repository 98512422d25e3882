#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel08() {
    return {
        .numeronivel = 8,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {3, 2, 1, 4},
        .ordeninicial = {3, 2, 4, 1},
        .presupuestoescucha = 26000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 9,
    };
}

}  // namespace tambolo::filas
