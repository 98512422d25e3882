// A level played on the shared harness: the start-up without its title (the
// progress entries ready, every scene registered), the real shell routing into
// `nivelNN`, and the plays a level's tests make with its cubes.
#pragma once

#include <string>

#include "../support/lanzamiento.h"

namespace nivel {

using prueba::brillo;
using prueba::Evento;
using prueba::kXAceptar;
using prueba::kXAceptarGameOver;
using prueba::kXCancelar;
using prueba::kXDirector;
using prueba::kXPausa;
using prueba::kYDirector;
using prueba::kYFila;
using prueba::kYIconos;
using prueba::kYPausa;
using Opciones = prueba::Arranque;

class Partida : public prueba::Lanzamiento {
public:
    explicit Partida(const Opciones& o = {});

    // Routes into level n through `cargandonivel`, as a restart does, and runs
    // frames until the level stands and its cross-fade is over. The events
    // start afresh (the launch's own store writes are not the level's).
    void entrar(int nivel);

    // Holds the cube of part k for exactly `ms` (whole frames): down on its
    // centre, still, up. Returns the ms charged (frame times of began and release).
    double sostener(int parte, double ms);
    // Drags the cube of part k onto (x, y): began, two moves, release, one
    // frame each, so 100 ms of holding; the last move is reported by the
    // physics before the release.
    using prueba::Lanzamiento::arrastrar;
    void arrastrar(int parte, float x, float y);
    // Drags part k onto the cube of part j, then waits for the slides to end.
    void intercambiar(int parte, int otra);
    // Swaps until the row holds parts 1..N from the left (a few swaps).
    int resolver(int partes);
};

}  // namespace nivel
