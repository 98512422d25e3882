#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel19() {
    return {
        .numeronivel = 19,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {3, 2, 4, 1},
        .ordeninicial = {3, 2, 4, 1},
        .presupuestoescucha = 27000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 20,
    };
}

}  // namespace tambolo::filas
