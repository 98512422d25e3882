#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel13() {
    return {
        .numeronivel = 13,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {3, 4, 1, 2},
        .ordeninicial = {4, 1, 3, 2},
        .presupuestoescucha = 12000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 14,
    };
}

}  // namespace tambolo::filas
