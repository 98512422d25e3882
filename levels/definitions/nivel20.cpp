#include "filas.h"

namespace tambolo::filas {

DefinicionNivel nivel20() {
    return {
        .numeronivel = 20,
        .titulo = {},  // from the title table
        .tamanotitulo = 48,
        .numeropartes = 4,
        .imagencubo = {4, 1, 3, 2},
        .ordeninicial = {2, 4, 1, 3},
        .presupuestoescucha = 26000,
        .puntosmaximos = 50000,
        .pasocontador = 1000,
        .nivelsiguiente = 21,
    };
}

}  // namespace tambolo::filas
