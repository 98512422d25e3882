#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel16() {
    return {
        .numeronivel = 16,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {2, 4, 3, 1},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 17000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 17,
    };
}

}  // namespace tambolo::filas
