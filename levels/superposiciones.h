// The overlays: the pause button and its exit panel, the Game Over popup
// (whose icons are the panel's), the black cover and level 1's tutorial. The
// panel takes the board from the player and gives back exactly what it took.
// Built and reset with every visit.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "levels/contexto.h"
#include "levels/sonidos.h"

namespace tambolo {

class Superposiciones {
public:
    struct Enlaces {
        std::function<void()> alAbrir;   // the panel opens: the board is hidden
        std::function<void()> alCerrar;  // the panel's cancel: the board back if in play
        std::function<void()> menu;      // to the main menu
        std::function<void()> reiniciar; // level 1's retry
    };
    Superposiciones(ContextoNivel& c, const SonidosNivel& s, Enlaces enlaces)
        : c_(c), s_(s), enlaces_(std::move(enlaces)) {}

    // The Game Over popup, the exit panel and its icons, the pause button.
    void construirPaneles();
    // The cover (level 1: wider than the canvas, also the tutorial's dimming)
    // and level 1's tutorial, started at once.
    void construirCubierta();
    // The pause button, the icons and the tutorial's tap.
    void armar();

    bool panelAbierto() const { return panelAbierto_; }
    void gameOver();                // finyoufailed
    void retirarParaResultados();   // the results take the stage: no pause, no Game Over
    void retirarPausa();            // the pause button fades out with the results
    void cubrir();                  // the restart's fade to black

    enum class Accion { Ninguna, MenuPrincipal, Reiniciar, SalirPanel };

private:
    void click() { c_.tocar(s_.button); }
    void confirmarsalida();
    void salirmenusalida();
    void mostrarIconosGameOver();
    void aceptar();
    void cancelar();
    void construirTutorial();
    void iniciartutorial();
    bool salirdeltutorial();

    ContextoNivel& c_;
    const SonidosNivel& s_;
    Enlaces enlaces_;
    engine::Node panelgameover_, textogameover_, textovolverintentar_;
    engine::Node panelsalida_, panelsalidatexto_, panelsalidasi_, panelsalidano_, botonpausa_, cubiertanegra_;
    engine::Node tutorial_;
    std::array<engine::Node, 5> cajatutorial_{}, textotutorial_{};
    std::vector<engine::Id> fundidosTutorial_;
    bool panelAbierto_ = false;
    bool gameOver_ = false;
    bool tapPausa_ = false, pressPausa_ = false, tutorialEscucha_ = false;
    Accion accionAceptar_ = Accion::Ninguna, accionCancelar_ = Accion::Ninguna;
};

}  // namespace tambolo
