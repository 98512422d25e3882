#include "levels/tablero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/nombres.h"

namespace tambolo {

using engine::Id;
using engine::kNoId;
using engine::Node;
using engine::TouchEvent;
using engine::TouchPhase;

void Tablero::construir() {
    auto& d = c_.e.display();
    const int n = c_.n;
    for (int k = 1; k <= n; ++k) {
        cubopieza_[k] = d.newImage(c_.view, archivoCubo(c_.fila.imagencubo[k - 1]));
        cubopieza_[k].setName("cubopieza" + std::to_string(k));
    }
    // One outline for every cube: part 1's picture grown by 5 on every side.
    cubopieza_[1].setPosition(0, 0);
    const float w = cubopieza_[1].width(), h = cubopieza_[1].height();
    const std::vector<engine::Vec2> cuboShape = {
        {-w / 2 - 5, -h / 2 - 5}, {w / 2 + 5, -h / 2 - 5}, {w / 2 + 5, h / 2 + 5}, {-w / 2 - 5, h / 2 + 5}};
    for (int k = 1; k <= n; ++k) cuerpo_[k] = c_.e.physics().addSensorBody(cubopieza_[k], cuboShape);
    for (int k = 1; k <= n; ++k) {
        brillopieza_[k] = d.newImage(c_.view, archivoBrillo(c_.fila.imagencubo[k - 1]));
        brillopieza_[k].setName("brillopieza" + std::to_string(k));
        brillopieza_[k].setAlpha(0);
    }
    // Lay out: part p in the slot where the starting order names it.
    for (int s = 1; s <= n; ++s) {
        const int p = c_.fila.ordeninicial[s - 1];
        casilla_[p] = s;
        deslizamiento_[p] = kNoId;
        cubopieza_[p].setPosition(xCasilla(p), tambolo::yCasilla());
    }
}

void Tablero::armar() {
    const int n = c_.n;
    for (int k = 1; k <= n; ++k)
        cubopieza_[k].addTouchListener([this, k](const TouchEvent& ev) { return movercubo(k, ev); });
    for (size_t g = 0; g < c_.forma->gruposBrillo.size(); ++g)
        brillosIds_.push_back(
            c_.e.display().addEnterFrameListener([this, g](double) { brillos(static_cast<int>(g)); }));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j)
                controlId_[i][j] = c_.e.physics().addCollisionListener(
                    cuerpo_[i], [this, i, j](const engine::CollisionEvent& ev) { control(i, j, ev); });
}

void Tablero::mostrar(float alpha) {
    for (int k = 1; k <= c_.n; ++k) {
        c_.e.transitions().cancel(fundidoCubo_[k]);
        fundidoCubo_[k] = kNoId;
        cubopieza_[k].setAlpha(alpha);
    }
}

void Tablero::fundir(float alpha, double ms) {
    for (int k = 1; k <= c_.n; ++k) {
        c_.e.transitions().cancel(fundidoCubo_[k]);
        fundidoCubo_[k] = c_.fundido(cubopieza_[k], alpha, ms);
    }
}

std::vector<float> Tablero::posiciones() const {
    std::vector<float> x;
    for (int k = 1; k <= c_.n; ++k) x.push_back(cubopieza_[k].x());
    return x;
}

void Tablero::quitarContactos() {
    for (int i = 1; i <= c_.n; ++i)
        for (int j = 1; j <= c_.n; ++j)
            if (i != j) c_.e.physics().removeCollisionListener(cuerpo_[i], controlId_[i][j]);
}

void Tablero::liberar() {
    for (Id l : brillosIds_) c_.e.display().removeEnterFrameListener(l);
    brillosIds_.clear();
}

// The latest action decides where a cube goes: a grab or a new swap stops the
// slide it had, wherever it has got to.
void Tablero::pararDeslizamiento(int k) {
    c_.e.transitions().cancel(deslizamiento_[k]);
    deslizamiento_[k] = kNoId;
}

// Slides part k's cube from where it stands to its slot, out-quadratic. A
// return takes `factorvelocidad` / 2 ms per unit of |dx| + |dy|. A swap takes
// `factorvelocidad` ms per unit of the longer of |dx| and |dy|: along the row
// that is the x distance, and a partner caught on its way back from the open
// still arrives within the longest slide along the row, before a performance
// reads the row.
void Tablero::deslizarACasilla(int k, Deslizamiento tipo) {
    pararDeslizamiento(k);
    Node cubo = cubopieza_[k];
    const float x = xCasilla(k), y = tambolo::yCasilla();
    const double dx = std::fabs(cubo.x() - x), dy = std::fabs(cubo.y() - y);
    const double ms = tipo == Deslizamiento::Vuelta ? factorvelocidad_ * (dx + dy) / 2
                                                    : factorvelocidad_ * std::max(dx, dy);
    if (ms <= 0) {  // no distance to cover: there at once
        cubo.setPosition(x, y);
        return;
    }
    engine::TweenTarget t;
    t.x = x;
    t.y = y;
    engine::TweenOptions o;
    o.timeMs = ms;
    o.easing = engine::Easing::OutQuad;
    deslizamiento_[k] = c_.e.transitions().to(cubo, t, o);
}

bool Tablero::movercubo(int k, const TouchEvent& ev) {
    if (!c_.fase.es(Fase::Tablero)) return false;  // the cubes are in play only on the board
    Node cubo = cubopieza_[k];
    switch (ev.phase) {
        case TouchPhase::Began:
            enlaces_.reanudarEscucha();
            pararDeslizamiento(k);  // caught mid-slide: its home stays the slot it was heading to
            c_.view.insert(cubo);   // to the top of the drawing order
            cubo.setFocus();
            c_.canalmusica = c_.tocar(s_.parte[k]);
            isFocus_[k] = true;
            x0_[k] = ev.x - cubo.x();
            y0_[k] = ev.y - cubo.y();
            break;
        case TouchPhase::Moved:
            if (!isFocus_[k]) break;
            cubo.setAlpha(0.6f);
            cubo.setPosition(ev.x - x0_[k], ev.y - y0_[k]);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (isFocus_[k]) soltarCubo(k);
            break;
    }
    return true;
}

void Tablero::soltarCubo(int k) {
    Node cubo = cubopieza_[k];
    int pareja = 0;
    for (int j = 1; j <= c_.n && !pareja; ++j)
        if (j != k && cambio_[k][j]) pareja = j;
    if (pareja) {
        // Swap: the two parts exchange slots. The dropped cube lands at once
        // on the partner and slides on to the partner's slot (no distance when
        // the partner rests on it); the partner's running slide is stopped and
        // it slides to the dropped cube's slot.
        enlaces_.pausarEscucha();
        c_.e.audio().stop(c_.canalmusica);
        cubo.setAlpha(1);
        Node::clearFocus(c_.e);
        isFocus_[k] = false;
        std::swap(casilla_[k], casilla_[pareja]);
        pararDeslizamiento(pareja);
        Node otro = cubopieza_[pareja];
        cubo.setPosition(otro.x(), otro.y());
        deslizarACasilla(k, Deslizamiento::Intercambio);
        deslizarACasilla(pareja, Deslizamiento::Intercambio);
    } else {  // home: back to its own slot
        c_.e.audio().stop(c_.canalmusica);
        cubo.setAlpha(1);
        Node::clearFocus(c_.e);
        isFocus_[k] = false;
        deslizarACasilla(k, Deslizamiento::Vuelta);
        enlaces_.pausarEscucha();
    }
}

void Tablero::control(int i, int j, const engine::CollisionEvent& ev) {
    if (ev.other != cuerpo_[j]) return;
    if (ev.phase == engine::CollisionEvent::Phase::Began) {
        cambio_[i][j] = true;
        return;
    }
    cambio_[i][j] = false;
    brillopieza_[i].setAlpha(0);
    brillopieza_[j].setAlpha(0);
    // The cubes come back only on a board in play: never behind the exit
    // panel, during a performance or on the results.
    if (enlaces_.enJuego()) {
        cubopieza_[i].setAlpha(1);
        cubopieza_[j].setAlpha(1);
    }
}

void Tablero::brillos(int grupo) {
    for (const auto& [i, j] : c_.forma->gruposBrillo[grupo]) {
        if (!cambio_[i][j] && !cambio_[j][i]) continue;
        cubopieza_[i].setAlpha(0);
        cubopieza_[j].setAlpha(0);
        brillopieza_[i].setAlpha(1);
        brillopieza_[j].setAlpha(1);
        brillopieza_[i].setPosition(cubopieza_[i].x(), cubopieza_[i].y());
        brillopieza_[j].setPosition(cubopieza_[j].x(), cubopieza_[j].y());
        return;
    }
}

}  // namespace tambolo
