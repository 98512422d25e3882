#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel06() {
    return {
        .numeronivel = 6,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {1, 2, 3, 4},
        .ordeninicial = {4, 1, 2, 3},
        .presupuestoescucha = 16000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 7,
    };
}

}  // namespace tambolo::filas
