#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel12() {
    return {
        .numeronivel = 12,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 3, 1, 4},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 20000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 13,
    };
}

}  // namespace tambolo::filas
