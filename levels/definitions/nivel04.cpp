#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel04() {
    return {
        .numeronivel = 4,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 4, 3, 1},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 39000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 5,
    };
}

}  // namespace tambolo::filas
