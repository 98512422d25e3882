#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel03() {
    return {
        .numeronivel = 3,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {3, 2, 1, 4},
        .ordeninicial = {3, 1, 4, 2},
        .presupuestoescucha = 13000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 4,
    };
}

}  // namespace tambolo::filas
