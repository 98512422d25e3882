// The board: the cubes (index = part number) on their slots, their sensor
// bodies and the overlap flags `cambioI_J`, the highlights, the drag of a held
// cube and the swap of two. Built and reset with every visit.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "levels/contexto.h"
#include "levels/sonidos.h"

namespace tambolo {

class Tablero {
public:
    struct Enlaces {
        std::function<void()> reanudarEscucha;  // a cube is held: the budget runs
        std::function<void()> pausarEscucha;    // released: the budget stops
        std::function<bool()> enJuego;          // the board is in play (cubes may come back)
    };

    Tablero(ContextoNivel& c, const SonidosNivel& s, Enlaces enlaces) : c_(c), s_(s), enlaces_(std::move(enlaces)) {}

    void construir();
    // The touch handlers `movercubo01` .., the highlight listeners and the
    // contact handlers `controlI_J` on cube I, J ascending.
    void armar();

    void mostrar(float alpha);                // at once, stopping any fade
    void fundir(float alpha, double ms);      // fades every cube
    std::vector<float> posiciones() const;    // x of parts 1..N
    void quitarContactos();                   // no contact changes anything any more
    void liberar();                           // the highlight listeners

private:
    enum class Deslizamiento { Intercambio, Vuelta };
    float xCasilla(int k) const { return tambolo::xCasilla(c_.n, casilla_[k]); }
    void pararDeslizamiento(int k);
    void deslizarACasilla(int k, Deslizamiento tipo);
    bool movercubo(int k, const engine::TouchEvent& ev);
    void soltarCubo(int k);
    void control(int i, int j, const engine::CollisionEvent& ev);
    void brillos(int grupo);

    ContextoNivel& c_;
    const SonidosNivel& s_;
    Enlaces enlaces_;
    std::array<engine::Node, kPartesMaximas + 1> cubopieza_{}, brillopieza_{};
    std::array<engine::Id, kPartesMaximas + 1> cuerpo_{}, fundidoCubo_{};
    std::array<std::array<bool, kPartesMaximas + 1>, kPartesMaximas + 1> cambio_{};  // cambioI_J: "ok" = true
    std::array<std::array<engine::Id, kPartesMaximas + 1>, kPartesMaximas + 1> controlId_{};
    // Each part's home is a slot: the one its cube rests on, or the one its
    // running slide is heading to. A swap exchanges two parts' slots, so the
    // row always holds one part per slot and every cube comes to rest on one.
    std::array<int, kPartesMaximas + 1> casilla_{};
    std::array<engine::Id, kPartesMaximas + 1> deslizamiento_{};  // the cube's running slide
    std::array<float, kPartesMaximas + 1> x0_{}, y0_{};
    std::array<bool, kPartesMaximas + 1> isFocus_{};
    std::vector<engine::Id> brillosIds_;
    float factorvelocidad_ = 1.5f;
};

}  // namespace tambolo
