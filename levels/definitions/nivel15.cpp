#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel15() {
    return {
        .numeronivel = 15,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {4, 2, 1, 3},
        .ordeninicial = {4, 2, 3, 1},
        .presupuestoescucha = 25000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 16,
    };
}

}  // namespace tambolo::filas
