#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel17() {
    return {
        .numeronivel = 17,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {1, 2, 4, 3},
        .ordeninicial = {4, 1, 3, 2},
        .presupuestoescucha = 22000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 18,
    };
}

}  // namespace tambolo::filas
