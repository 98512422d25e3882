#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel01() {
    return {
        .numeronivel = 1,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {4, 1, 2, 3},
        .ordeninicial = {2, 1, 4, 3},
        .presupuestoescucha = 10000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 2,
        .tutorial = true,
    };
}

}  // namespace tambolo::filas
