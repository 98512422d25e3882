#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel14() {
    return {
        .numeronivel = 14,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 3, 4, 1},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 19000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 15,
    };
}

}  // namespace tambolo::filas
