// The performance: the stage and curtain, the conductor's tap (a performance
// from the board, a stop while a recording plays), the opening, the order
// check and its recording, and the outcome: the applause of a whole piece or
// a boo that spends a chance. Built and reset with every visit.
#pragma once

#include <functional>
#include <memory>

#include "levels/contexto.h"
#include "levels/intentos.h"
#include "levels/sonidos.h"
#include "levels/tablero.h"
#include "orchestra/orquesta.h"
#include "shell/telon.h"

namespace tambolo {

class Actuacion {
public:
    struct Enlaces {
        std::function<bool()> panelAbierto;
        std::function<bool()> saliendo;  // the player chose to leave: no outcome any more
        std::function<void()> gameOver;  // no chance left
        std::function<void()> resultados;
    };
    Actuacion(ContextoNivel& c, const SonidosNivel& s, Tablero& t, Intentos& i, Enlaces enlaces)
        : c_(c), s_(s), tablero_(t), intentos_(i), enlaces_(std::move(enlaces)) {}

    // Backdrop, floor lights and the musicians `totalEstrellas` brings.
    void construirEscenario(long totalEstrellas);
    // Curtains, stage front, conductor and title (after the results' dimmer).
    void construirFrente();
    // The conductor's tap; the board takes it first.
    void armar();
    void liberar();

    void ocultarTitulo();

    // The budget ran out: a chance is spent with no boo.
    void fintiempoagotado();

    enum class TapDirector { Ninguno, Aparicion, Stop };
    // What the conductor's tap does now: a performance on the board with the
    // panel closed, a stop once the recording has armed it.
    TapDirector tapDirector() const;

private:
    void aparicionorquesta();
    void playmusic();
    void listenerStopDirector();
    void finGrabacion(bool entera);
    void aplauso();
    void abucheo();
    void desaparicionorquesta();
    void reactivacion();

    ContextoNivel& c_;
    const SonidosNivel& s_;
    Tablero& tablero_;
    Intentos& intentos_;
    Enlaces enlaces_;
    std::unique_ptr<Escenario> escenario_;
    Telon telon_;
    engine::Node pergaminotitulo_, textotitulo_;
    bool stopArmado_ = false;
    bool grabacionSonando_ = false;
    engine::Id stopDirectorTimer_ = engine::kNoId;
    int canalpublico_ = 0;
};

}  // namespace tambolo
