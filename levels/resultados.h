// The results: the dimmer, the panel that unrolls, the points from the budget
// left less the penalty, the counter and its stars, the unlock notice and the
// three buttons. Also the level's progress as stored when the visit starts.
// Built and reset with every visit.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "levels/contexto.h"
#include "levels/sonidos.h"

namespace tambolo {

class Resultados {
public:
    struct Enlaces {
        std::function<void()> seleccion, reiniciar, siguiente;  // the three buttons
    };
    Resultados(ContextoNivel& c, const SonidosNivel& s, Enlaces enlaces)
        : c_(c), s_(s), enlaces_(std::move(enlaces)) {}

    // The level's stars and the total as stored now; gives the total.
    long cargarProgreso();
    void construirVelo();
    void construir();
    // The buttons' press feedback and their taps (live once the results start).
    void armar();

    void velar();      // the dimmer over the stage
    void desplegar();  // progress stored, panel unrolled, buttons on their way
    // Points from the budget left (`resto` ms, negative: none ran) less the penalty.
    void puntuar(double resto, long penalizacion);
    // The restart's fade of the dimmer.
    void oscurecer();

    int estrellas() const { return estrellasganadas_; }

private:
    void puntosyestrellas();
    void contadorpuntos();
    void marcaEstrella(int m);

    ContextoNivel& c_;
    const SonidosNivel& s_;
    Enlaces enlaces_;
    engine::Node veloresultados_, fondoresultados_, marcoabajo_, marcoarriba_, pergaminoaviso_, textoaviso_,
        textopuntos_;
    engine::Node botonmenu_, botonreinicio_, botonsiguiente_;
    std::array<engine::Node, 4> marca_{};
    std::array<std::array<engine::Node, 3>, 4> particula_{};
    std::array<std::array<engine::Id, 3>, 4> cuerpoParticula_{};
    std::map<std::string, engine::Node> retratomusico_;
    long score_estrellasnivel_ = 0, score_estrellastotales_ = 0, estrellastotalesprevias_ = 0;
    int estrellasganadas_ = 0;
    long puntostotalesnivel_ = 0, contador_ = 0;
    bool tapResultados_ = false;
};

}  // namespace tambolo
