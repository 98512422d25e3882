#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel10() {
    return {
        .numeronivel = 10,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 1, 3, 4},
        .ordeninicial = {4, 3, 1, 2},
        .presupuestoescucha = 9000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 11,
    };
}

}  // namespace tambolo::filas
