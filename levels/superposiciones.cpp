#include "levels/superposiciones.h"

#include <string>

namespace tambolo {
namespace {

struct PasoTutorial {
    float caja[4];
    float texto[4];
    const char* es;
    const char* en;
};

const PasoTutorial kTutorial[5] = {
    {{330, 30, 526, 90}, {340, 30, 496, 200},
     "Manteniendo presionada la ficha sonara un fragmento de cancion", "Pressing a cube will play his song part"},
    {{160, 350, 440, 90}, {170, 350, 450, 200},
     "Mueve las fichas una sobre otra para intercambiar su posicion",
     "Place one cube in top of another to swap their positions"},
    {{270, 580, 410, 90}, {280, 580, 450, 200},
     "Dispones de tres intentos para completar la pieza musical", "You have three chances to complete the song"},
    {{600, 690, 200, 45}, {610, 690, 450, 200}, "Pausa el juego", "Pause game"},
    {{670, 410, 376, 90}, {680, 410, 376, 200},
     "Pulsa sobre el director para reproducir la pieza musical", "Tap conductor to play the song"},
};

}  // namespace

void Superposiciones::construirPaneles() {
    const bool es = c_.es;
    panelgameover_ = c_.imagen("popupexit02.png", "panelgameover", kW / 2, kH / 2, 0);
    textogameover_ = c_.texto("Game Over", 75, false, "textogameover", kW / 2, kH / 2 - 50, 0);
    textovolverintentar_ =
        c_.texto(es ? "Volver a intentar?" : "Try again?", 50, false, "textovolverintentar", kW / 2, kH / 2, 0);

    panelsalida_ = c_.imagen("popupexit02.png", "panelsalida", kW / 2, kH / 2, 0);
    if (c_.fila.tutorial)
        panelsalidatexto_ =
            c_.texto(es ? "Salir del juego?" : "Exit game?", 50, false, "panelsalidatexto", kW / 2, kH / 2 - 25, 0);
    else
        panelsalidatexto_ =
            c_.texto(es ? "Salir al menu?" : "Exit game?", 50, false, "panelsalidatexto", kW / 2, kH / 2, 0);
    panelsalidasi_ = c_.imagen("icono_aceptar.png", "panelsalidasi", kW * 3 / 4 - 50, kH / 2 + 100, 0);
    panelsalidano_ = c_.imagen("icono_cancelar.png", "panelsalidano", kW / 4 + 50, kH / 2 + 100, 0);
    botonpausa_ = c_.imagen("botonpausa.png", "botonpausa", kW - 50, kH - 30, 1);
}

void Superposiciones::construirCubierta() {
    auto& d = c_.e.display();
    if (c_.fila.tutorial) {
        cubiertanegra_ = d.newRect(c_.view, 0, 0, 1360, 780);
        cubiertanegra_.setX(kW / 2);
    } else {
        cubiertanegra_ = d.newRect(c_.view, 0, 0, kW, kH);
    }
    cubiertanegra_.setName("cubiertanegra");
    cubiertanegra_.setFillColor(kNegro);
    cubiertanegra_.setAlpha(0);
    if (c_.fila.tutorial) {
        construirTutorial();
        iniciartutorial();
    }
}

void Superposiciones::construirTutorial() {
    tutorial_ = c_.imagen("tutorial.png", "tutorial", kW / 2, kH / 2, 0);
    for (int k = 0; k < 5; ++k) {
        const PasoTutorial& t = kTutorial[k];
        cajatutorial_[k] = c_.e.display().newRect(c_.view, t.caja[0], t.caja[1], t.caja[2], t.caja[3]);
        cajatutorial_[k].setName("cajatutorial" + std::to_string(k + 1));
        cajatutorial_[k].setFillColor(kNegro);
        cajatutorial_[k].setAlpha(0);
        engine::TextOptions o;
        o.text = c_.es ? t.es : t.en;
        o.fontSize = 30;
        o.hasPosition = true;
        o.left = t.texto[0];
        o.top = t.texto[1];
        o.width = t.texto[2];
        o.height = t.texto[3];
        o.align = engine::TextOptions::Align::Left;
        textotutorial_[k] = c_.e.display().newText(c_.view, o);
        textotutorial_[k].setName("textotutorial" + std::to_string(k + 1));
        textotutorial_[k].setAlpha(0);
    }
}

void Superposiciones::armar() {
    // Pause button: press feedback until the panel is next cancelled; its tap opens the panel.
    pressPausa_ = true;
    tapPausa_ = true;
    botonpausa_.addTouchListener([this](const engine::TouchEvent&) {  // press_botoniramenu
        if (!pressPausa_) return false;
        botonpausa_.scaleBy(0.9f, 0.9f);
        pressPausa_ = false;
        return true;
    });
    botonpausa_.addTapListener([this](const engine::TapEvent&) {
        if (!tapPausa_) return false;
        confirmarsalida();
        return true;
    });
    panelsalidasi_.addTouchListener([this](const engine::TouchEvent&) {  // press_panelsalidasi
        panelsalidasi_.setScale(0.9f, 0.9f);
        return true;
    });
    panelsalidano_.addTouchListener([this](const engine::TouchEvent&) {  // press_panelsalidano
        panelsalidano_.setScale(0.9f, 0.9f);
        return true;
    });
    panelsalidasi_.addTapListener([this](const engine::TapEvent&) {
        if (accionAceptar_ == Accion::Ninguna) return false;
        aceptar();
        return true;
    });
    panelsalidano_.addTapListener([this](const engine::TapEvent&) {
        if (accionCancelar_ == Accion::Ninguna) return false;
        cancelar();
        return true;
    });
    if (tutorial_) tutorial_.addTapListener([this](const engine::TapEvent&) { return salirdeltutorial(); });
}

void Superposiciones::gameOver() {
    gameOver_ = true;
    if (c_.fila.tutorial) c_.tocar(s_.gameover);
    c_.fundido(panelgameover_, 1, 300);
    c_.fundido(textogameover_, 1, 300);
    if (c_.fila.tutorial) c_.fundido(textovolverintentar_, 1, 300);
    if (!panelAbierto_) mostrarIconosGameOver();
}

// The Game Over's icons: level 1 offers a retry (accept, right) or the main
// menu (cancel, left); the others only the main menu, from the centre.
void Superposiciones::mostrarIconosGameOver() {
    if (c_.fila.tutorial) {
        panelsalidasi_.setX(kW * 3 / 4 - 50);
        c_.fundido(panelsalidasi_, 1, 300);
        c_.fundido(panelsalidano_, 1, 300);
        accionAceptar_ = Accion::Reiniciar;
        accionCancelar_ = Accion::MenuPrincipal;
    } else {
        panelsalidasi_.setX(kW / 2);
        c_.fundido(panelsalidasi_, 1, 300);
        accionAceptar_ = Accion::MenuPrincipal;
        accionCancelar_ = Accion::Ninguna;
    }
}

// A Game Over that the budget brought gives way to the results of the win.
// The icons it borrowed stay while the exit panel holds them: its cancel
// fades them out with the panel.
void Superposiciones::retirarParaResultados() {
    tapPausa_ = false;
    if (!gameOver_) return;
    for (engine::Node n : {panelgameover_, textogameover_, textovolverintentar_}) c_.fundido(n, 0, 300);
    if (!panelAbierto_) {
        c_.fundido(panelsalidasi_, 0, 300);
        c_.fundido(panelsalidano_, 0, 300);
        accionAceptar_ = accionCancelar_ = Accion::Ninguna;
    }
}

void Superposiciones::retirarPausa() { c_.fundido(botonpausa_, 0, 300, 0, "botoniramenuout"); }

void Superposiciones::cubrir() { c_.fundido(cubiertanegra_, 1, 500); }

void Superposiciones::confirmarsalida() {
    click();
    tapPausa_ = false;
    panelAbierto_ = true;
    c_.fundido(panelsalida_, 1, 100);
    c_.fundido(panelsalidatexto_, 1, 100);
    c_.e.transitions().cancelAllOf(panelsalidasi_);
    c_.e.transitions().cancelAllOf(panelsalidano_);
    panelsalidasi_.setX(kW * 3 / 4 - 50);
    c_.fundido(panelsalidasi_, 1, 100);
    c_.fundido(panelsalidano_, 1, 100);
    accionAceptar_ = Accion::MenuPrincipal;
    accionCancelar_ = Accion::SalirPanel;
    enlaces_.alAbrir();
}

void Superposiciones::salirmenusalida() {
    botonpausa_.setScale(1, 1);
    pressPausa_ = true;
    panelsalidano_.setScale(1, 1);
    click();
    if (!c_.fase.es(Fase::Resultados)) tapPausa_ = true;
    panelAbierto_ = false;
    c_.fundido(panelsalida_, 0, 100);
    c_.fundido(panelsalidatexto_, 0, 100);
    accionAceptar_ = accionCancelar_ = Accion::Ninguna;
    if (gameOver_ && !c_.fase.es(Fase::Resultados)) {
        // Back to the Game Over as it stood when the panel opened.
        c_.e.transitions().cancelAllOf(panelsalidasi_);
        c_.e.transitions().cancelAllOf(panelsalidano_);
        if (!c_.fila.tutorial) c_.fundido(panelsalidano_, 0, 100);
        mostrarIconosGameOver();
    } else {
        c_.fundido(panelsalidasi_, 0, 100);
        c_.fundido(panelsalidano_, 0, 100);
    }
    enlaces_.alCerrar();
}

void Superposiciones::aceptar() {
    switch (accionAceptar_) {
        case Accion::MenuPrincipal: enlaces_.menu(); break;
        case Accion::Reiniciar: enlaces_.reiniciar(); break;
        default: break;
    }
}

void Superposiciones::cancelar() {
    switch (accionCancelar_) {
        case Accion::SalirPanel: salirmenusalida(); break;
        case Accion::MenuPrincipal: enlaces_.menu(); break;
        default: break;
    }
}

void Superposiciones::iniciartutorial() {
    fundidosTutorial_.push_back(c_.fundido(cubiertanegra_, 0.1f, 50));
    fundidosTutorial_.push_back(c_.fundido(tutorial_, 1, 800));
    for (int k = 0; k < 5; ++k) {
        fundidosTutorial_.push_back(c_.fundido(cajatutorial_[k], 0.5f, 800, 100.0 * (k + 1)));
        fundidosTutorial_.push_back(c_.fundido(textotutorial_[k], 1, 800, 100.0 * (k + 1)));
    }
    tutorialEscucha_ = true;
}

bool Superposiciones::salirdeltutorial() {
    if (!tutorialEscucha_) return false;
    // A tap before the fade-ins have ended: the fade-outs take over.
    for (engine::Id t : fundidosTutorial_) c_.e.transitions().cancel(t);
    fundidosTutorial_.clear();
    c_.fundido(cubiertanegra_, 0, 600, 250);
    c_.fundido(tutorial_, 0, 600, 250);
    for (int k = 0; k < 5; ++k) {
        c_.fundido(cajatutorial_[k], 0, 400, 50.0 * (k + 1));
        c_.fundido(textotutorial_[k], 0, 400, 50.0 * (k + 1));
    }
    tutorialEscucha_ = false;
    return true;
}

}  // namespace tambolo
