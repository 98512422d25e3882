#include "escenas.h"

#include "levels/niveles.h"

namespace tambolo {

void registrarEscenas(engine::Engine& engine, Juego& juego) {
    registrarEscenasShell(engine, juego);
    registrarNiveles(engine, juego);
}

}  // namespace tambolo
