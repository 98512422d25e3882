#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel02() {
    return {
        .numeronivel = 2,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 4, 3, 1},
        .ordeninicial = {3, 4, 2, 1},
        .presupuestoescucha = 17000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 3,
    };
}

}  // namespace tambolo::filas
