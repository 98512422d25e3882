#include "recorrido.h"

#include <cmath>

#include "escenas.h"
#include "levels/definicion.h"
#include "levels/nombres.h"
#include "shell/juego.h"

namespace e2e {

namespace {
// An event line that ends with " <archivo>".
bool terminaEn(const std::string& t, const std::string& archivo) {
    return t.size() > archivo.size() && t.compare(t.size() - archivo.size(), archivo.size(), archivo) == 0 &&
           t[t.size() - archivo.size() - 1] == ' ';
}
}  // namespace

void Recorrido::alMenu() {
    tambolo::registrarEscenas(e(), juego());
    tambolo::iniciarJuego(juego(), "");
    for (int i = 0; i < 10 && !e().scenes().hasView("ignite"); ++i) e().step();
    // The menu pictures and push buttons fade in from 11000 ms and take
    // input from the first frame of their fade.
    esperar(11200);
}

void Recorrido::aLaSeleccion() {
    tap(kXMenu, kYSeleccionar);
    esperarEscena("seleccionnivel");
}

bool Recorrido::elegirNivel(int n) {
    if (n > 20) {
        tap(kXFlechaSiguiente, kYFlechas);
        esperar(1100);  // the page slide takes 1000 ms
    }
    const auto [x, y] = posicionBoton(n);
    tap(x, y);
    return esperarEscena(tambolo::nombreEscenaNivel(n));
}

void Recorrido::intercambiar(int a, int b) {
    engine::Node ca = cubo(a), cb = cubo(b);
    const float x1 = ca.x(), y1 = ca.y(), x2 = cb.x(), y2 = cb.y();
    const double antes = ahora();
    arrastrar(x1, y1, x2, y2, 4);
    cargado_ += ahora() - antes - engine::kFrameMs;  // held from the frame after the touch began
    // Part b slides to a's old place at 1.5 ms a unit: at most 1152 ms.
    const double fin = ahora() + 2000;
    while (ahora() < fin && (std::fabs(cb.x() - x1) > 0.01f || std::fabs(ca.x() - x2) > 0.01f))
        e().step();
    e().step();
}

void Recorrido::escuchar(int parte, double ms) {
    engine::Node c = cubo(parte);
    e().touchDown(c.x(), c.y());
    e().step();
    const double desde = ahora();
    esperar(ms);
    e().touchUp(c.x(), c.y());
    e().step();
    cargado_ += ahora() - desde;
}

Evento Recorrido::esperarFin(const std::string& archivo, double desde, double limite) {
    const double fin = ahora() + limite;
    size_t visto = 0;
    while (true) {
        for (; visto < eventos.size(); ++visto) {
            const Evento& ev = eventos[visto];
            if (ev.ms < desde - 1e-6 || !terminaEn(ev.texto, archivo)) continue;
            if (ev.texto.rfind("sound end ch ", 0) == 0 || ev.texto.rfind("sound stop ch ", 0) == 0) return ev;
        }
        if (ahora() >= fin) return {-1, ""};
        e().step();
    }
}

long puntosDeVictoria(long presupuesto, long maximos, double gastadoMs, long penalizacion) {
    const double total = presupuesto * 10.0;
    double restante = std::floor(total - gastadoMs + 0.5);
    if (restante < 0) restante = 1;
    long p = static_cast<long>(std::floor(maximos / total * restante + 0.5)) - penalizacion;
    if (p < 0) p = 1000;
    return p;
}

int estrellasDePuntos(long puntos, long maximos) {
    if (puntos * 10 >= maximos * 9) return 3;
    if (puntos * 10 >= maximos * 7) return 2;
    if (puntos * 10 >= maximos * 5) return 1;
    return 0;
}

std::string archivoPiezaEntera(int nivel) {
    return tambolo::archivoTramo(nivel, tambolo::definicionnivel(nivel)->numeropartes);
}

}  // namespace e2e
