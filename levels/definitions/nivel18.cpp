#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel18() {
    return {
        .numeronivel = 18,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 1, 3, 4},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 15000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 19,
    };
}

}  // namespace tambolo::filas
