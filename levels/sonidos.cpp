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
    // Runs of 1 .. N-2 parts from part 1 and the whole piece; a run of one
    // part is part 1's file loaded again as a sound of its own.
    tramo[n] = audio.loadSound(archivoTramo(nivel, n));
    for (int k = n - 2; k >= 2; --k) tramo[k] = audio.loadSound(archivoTramo(nivel, k));
    tramo[1] = audio.loadSound(archivoParte(nivel, 1));
    nosound = audio.loadSound("nosound.mp3");
    abucheo = audio.loadSound("abucheo.mp3");
    aplauso = audio.loadSound("aplauso.mp3");
}

void SonidosNivel::liberar(ContextoNivel& c) {
    const int n = c.n;
    std::vector<engine::Id*> orden;
    for (int k = 1; k <= n; ++k) orden.push_back(&parte[k]);
    if (tramo.count(n)) orden.push_back(&tramo[n]);
    for (int k = n - 2; k >= 1; --k)
        if (tramo.count(k)) orden.push_back(&tramo[k]);
    for (engine::Id* s : {&nosound, &abucheo, &aplauso, &roll, &star01, &desbloqueomusico, &batuta,
                          &aplausoFinal[0], &aplausoFinal[1], &aplausoFinal[2], &aplausoFinal[3], &gameover})
        orden.push_back(s);
    for (engine::Id* s : orden) {
        c.e.audio().release(*s);  // stops it first if it still plays
        *s = engine::kNoId;
    }
}

}  // namespace tambolo
