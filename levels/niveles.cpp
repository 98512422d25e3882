// Every row of the level table becomes a scene `nivelNN`, all of them the
// one level scene with their own row.
#include "levels/niveles.h"

#include "levels/definicion.h"
#include "levels/nombres.h"
#include "levels/escenanivel.h"
#include "shell/juego.h"

namespace tambolo {

void registrarNiveles(engine::Engine& engine, Juego& juego) {
    for (int n = 1; n <= kNiveles; ++n) {
        const DefinicionNivel* fila = definicionnivel(n);  // the table has every level
        engine.scenes().registerScene(nombreEscenaNivel(n), [fila, &juego](engine::Engine& e) {
            return crearEscenaNivel(e, juego, *fila);
        });
    }
}

}  // namespace tambolo
