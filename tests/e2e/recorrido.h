// The whole game on the shared harness, played as a player plays it: the
// real start-up (title, main menu), the level select's buttons, cubes dragged
// by their names and the conductor tapped at his place, all on the virtual
// clock.
#pragma once

#include <string>

#include "../support/lanzamiento.h"

namespace e2e {

using namespace prueba;  // the events, the canvas places, posicionBoton
using Opciones = prueba::Arranque;

class Recorrido : public prueba::Lanzamiento {
public:
    explicit Recorrido(const Opciones& o = {}) : Lanzamiento(o) {}

    // Every scene registered, the start-up, then the title until the main
    // menu takes input.
    void alMenu();
    // Main menu -> Select level.
    void aLaSeleccion();
    // Taps level n's button in the level select (turning the page for 21..40)
    // and runs frames until the level scene stands; false if it never comes.
    bool elegirNivel(int n);
    // Drags the cube of part a onto the cube of part b: began on a's centre,
    // four moves, release on b's centre, one frame each; then frames until
    // both cubes are at rest. The time a cube was held is added to cargado().
    void intercambiar(int a, int b);
    // Holds part k's cube still for about `ms`, then lets it go.
    void escuchar(int parte, double ms);
    // ms of listening budget spent by this test's touches on cubes.
    double cargado() const { return cargado_; }
    // Runs frames until the sound of file `archivo` started at or after
    // `desde` ends or is stopped; the "sound end ..." / "sound stop ..." event,
    // or an empty one (ms -1) at the limit.
    Evento esperarFin(const std::string& archivo, double desde, double limite = 120000);

private:
    double cargado_ = 0;
};

// The rules of a win, as the player can check them from the budget spent:
// points from the budget left and the penalty, then stars.
long puntosDeVictoria(long presupuesto, long maximos, double gastadoMs, long penalizacion);
int estrellasDePuntos(long puntos, long maximos);

// The whole piece of a level: "nivelNN_parte01020304.mp3" for four parts,
// "nivelNN_parte0102030405060708.mp3" for eight.
std::string archivoPiezaEntera(int nivel);

}  // namespace e2e
