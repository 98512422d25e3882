// Rows of the six- and eight-part levels the scene tests play, registered here
// from their values until the level table holds them.
#pragma once

#include <utility>
#include <vector>

#include "escena.h"
#include "levels/escenanivel.h"
#include "shell/juego.h"

namespace nivel {

inline tambolo::DefinicionNivel fila(int n, std::vector<int> imagen, std::vector<int> orden, long presupuesto) {
    tambolo::DefinicionNivel d;
    d.numeronivel = n;
    d.titulo = {"Pieza", "Piece"};
    d.numeropartes = static_cast<int>(orden.size());
    d.imagencubo = std::move(imagen);
    d.ordeninicial = std::move(orden);
    d.presupuestoescucha = presupuesto;
    d.puntosmaximos = 50000;
    d.pasocontador = 1000;
    d.nivelsiguiente = n + 1;
    return d;
}

inline const tambolo::DefinicionNivel kNivel21 = fila(21, {4, 2, 1, 3, 2, 1}, {4, 2, 6, 1, 3, 5}, 18000);
inline const tambolo::DefinicionNivel kNivel36 = fila(36, {2, 4, 3, 1, 3, 4, 1, 2}, {8, 6, 7, 1, 5, 2, 4, 3}, 15000);

// Makes `nivelNN` of the game play this row, then enters it.
inline void entrarFila(Partida& p, const tambolo::DefinicionNivel& d) {
    p.e().scenes().registerScene(tambolo::nombreEscenaNivel(d.numeronivel),
                                 [&d](engine::Engine& e) { return tambolo::crearEscenaNivel(e, d); });
    p.entrar(d.numeronivel);
}

}  // namespace nivel
