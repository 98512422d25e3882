#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel11() {
    return {
        .numeronivel = 11,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {1, 4, 2, 3},
        .ordeninicial = {4, 1, 2, 3},
        .presupuestoescucha = 20000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 12,
    };
}

}  // namespace tambolo::filas
