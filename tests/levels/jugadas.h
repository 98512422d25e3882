// Plays that several suites share.
#pragma once

#include "escena.h"

namespace nivel {

// Taps the conductor and waits until the recording has started (1400 ms).
inline void actuar(Partida& p) {
    p.tap(kXDirector, kYDirector);
    p.esperar(1400);
    p.paso(2);  // the stop tap is armed one frame after the recording starts
}

// Lets the recording end by a tap on the conductor; the outcome follows at once.
inline void cortar(Partida& p) { p.tap(kXDirector, kYDirector); }

// A wrong performance of the row as it stands and the board back afterwards
// (boos, baton, curtain closing, cubes fading in).
inline double abuchear(Partida& p) {
    const double desde = p.ahora();
    actuar(p);
    cortar(p);
    p.esperarEvento("abucheo.mp3", 5000, desde);
    const double v = p.tiempo("abucheo.mp3", desde);
    p.hastaMs(v + 3100);
    return v;
}

// Two wrong performances, then the third: returns when its boos began, the
// moment the Game Over timeline counts from.
inline double tercerAbucheo(Partida& p) {
    abuchear(p);
    abuchear(p);
    const double desde = p.ahora();
    actuar(p);
    cortar(p);
    p.esperarEvento("abucheo.mp3", 3000, desde);
    return p.tiempo("abucheo.mp3", desde);
}

// Solves a four-part row, performs it and cuts it short: returns when the
// applause began (-1 if it never came).
inline double aplaudir(Partida& p) {
    p.resolver(4);
    const double desde = p.ahora();
    actuar(p);
    cortar(p);
    p.esperarEvento("aplauso.mp3", 5000, desde);
    return p.tiempo("aplauso.mp3", desde);
}

// Holds cubes for `sostenido` ms in all (the swaps that solve a four-part row
// take 100 ms each), performs the whole piece, cuts it short and runs the
// results to their end. Returns the time `finalnivel` ran.
inline double ganar(Partida& p, double sostenido, int swaps = 3) {
    const double resto = sostenido - 100.0 * swaps;
    if (resto > 0) p.sostener(1, resto);
    const double v = aplaudir(p);
    p.hastaMs(v + 3000 + 7000);
    return v + 3000;
}

}  // namespace nivel
