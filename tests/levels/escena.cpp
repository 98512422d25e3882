#include "escena.h"

#include <cmath>

#include "escenas.h"
#include "levels/nombres.h"

namespace nivel {

Partida::Partida(const Opciones& o) : prueba::Lanzamiento(o) {
    juego().inicializarProgreso();
    tambolo::registrarEscenas(e(), juego());
}

void Partida::entrar(int n) {
    eventos.clear();
    juego().score.iranivel = tambolo::textoRuta(n);
    e().scenes().gotoScene("cargandonivel");
    esperarEscena(tambolo::nombreEscenaNivel(n));
}

double Partida::sostener(int parte, double ms) {
    engine::Node c = cubo(parte);
    const float x = c.x(), y = c.y();
    e().touchDown(x, y);
    e().step();
    const double inicio = ahora();
    const int frames = static_cast<int>(std::lround(ms / engine::kFrameMs));
    paso(frames - 1);
    e().touchUp(x, y);
    e().step();
    return ahora() - inicio;
}

void Partida::arrastrar(int parte, float x, float y) {
    engine::Node c = cubo(parte);
    arrastrar(c.x(), c.y(), x, y);
}

void Partida::intercambiar(int parte, int otra) {
    engine::Node o = cubo(otra);
    arrastrar(parte, o.x(), o.y());
    esperar(1400);  // the longest slide: 1152 ms (four parts) to 1344 ms (eight)
}

int Partida::resolver(int partes) {
    int swaps = 0;
    for (int p = 1; p <= partes; ++p) {
        const float x = 1024.0f / partes * (p - 0.5f);  // slot p
        if (std::fabs(cubo(p).x() - x) < 0.5f) continue;
        int otra = 0;
        for (int q = 1; q <= partes; ++q)
            if (std::fabs(cubo(q).x() - x) < 0.5f) otra = q;
        if (!otra) return -1;
        intercambiar(p, otra);
        ++swaps;
    }
    return swaps;
}

}  // namespace nivel
