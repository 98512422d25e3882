#include "levels/sonidos.h"

#include <string>
#include <vector>

#include "levels/nombres.h"

namespace tambolo {

void SonidosNivel::cargarEfectos(ContextoNivel& c) {
    auto& audio = c.e.audio();
    roll = audio.loadSound("sfx_roll03.mp3");
    star01 = audio.loadSound("sfx_star01.mp3");
    desbloqueomusico = audio.loadSound("sfx_desbloqueomusico02.mp3");
    batuta = audio.loadSound("sfx_batuta.mp3");
    button = audio.loadSound("sfx_button.mp3");
    for (int i = 0; i < 4; ++i) aplausoFinal[i] = audio.loadSound("sfx_aplauso0" + std::to_string(i) + ".mp3");
    if (c.forma->sonidoGameOver) gameover = audio.loadSound("sfx_gameover.mp3");
}

void SonidosNivel::cargarPropios(ContextoNivel& c) {
    auto& audio = c.e.audio();
    const int nivel = c.fila.numeronivel, n = c.n;
    for (int k = 1; k <= n; ++k) parte[k] = audio.loadSound(archivoParte(nivel, k));
    // A run of one part is part 1's file loaded again as a sound of its own.
    for (int k : c.forma->tramos) tramo[k] = audio.loadSound(k == 1 ? archivoParte(nivel, 1) : archivoTramo(nivel, k));
    nosound = audio.loadSound("nosound.mp3");
    abucheo = audio.loadSound("abucheo.mp3");
    aplauso = audio.loadSound("aplauso.mp3");
}

void SonidosNivel::liberar(ContextoNivel& c) {
    std::vector<engine::Id*> orden;
    for (int k = 1; k <= c.n; ++k) orden.push_back(&parte[k]);
    if (c.forma)
        for (int k : c.forma->tramos) orden.push_back(&tramo[k]);
    for (engine::Id* s : {&nosound, &abucheo, &aplauso, &roll, &star01, &desbloqueomusico, &batuta,
                          &aplausoFinal[0], &aplausoFinal[1], &aplausoFinal[2], &aplausoFinal[3], &gameover})
        orden.push_back(s);
    for (engine::Id* s : orden) {
        c.e.audio().release(*s);  // stops it first if it still plays
        *s = engine::kNoId;
    }
}

}  // namespace tambolo
