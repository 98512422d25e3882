// A launch of the game on the headless engine: a fresh data folder (or one
// prepared by the test), the built asset pack, and helpers that play it
// through touches on the virtual clock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "shell/juego.h"

namespace prueba {

struct Evento {
    double ms;
    std::string texto;
};

class Partida {
public:
    // Builds the engine; `almacen` is written into the store before launch.
    // `ventana`: the window size in pixels (the canvas is letterboxed into it).
    explicit Partida(std::string idioma = "en",
                     std::vector<std::pair<std::string, std::string>> almacen = {},
                     engine::AppStore tienda = engine::AppStore::None, std::pair<int, int> ventana = {1024, 768});
    ~Partida();

    engine::Engine& e() { return *engine_; }
    // registrarEscenas + iniciarJuego, then frames until `ignite` is built;
    // t0() is the frame time of its creation.
    void lanzar();
    double t0() const { return t0_; }

    // Frames until the clock reaches `ms` after the creation of `ignite`.
    void hasta(double ms);
    void esperar(double ms) { engine_->advance(ms); }
    // Runs frames until the named scene is current and its cross-fade is over
    // (at most `limite` ms); false when it never comes.
    bool esperarEscena(const std::string& nombre, double limite = 5000);

    void tap(float x, float y);                    // down and up on one spot
    void tapVentana(float x, float y);             // the same at window pixels, as a mouse click
    void deslizar(float x1, float y1, float x2, float y2);  // down, move, up elsewhere

    // The first display object of that name anywhere on stage (invalid if none).
    engine::Node nodo(const std::string& nombre);
    std::string escena() { return engine_->scenes().currentSceneName(); }

    std::vector<Evento> eventos;
    // Event texts that contain `parte`, in order.
    std::vector<std::string> con(const std::string& parte) const;
    std::vector<std::string> analiticas() const;  // the texts of analytics events
    std::vector<std::string> escrituras() const;  // the names of store writes, in order
    std::string almacen(const std::string& nombre) { return engine_->storage().load(nombre); }
    void borrarEntrada(const std::string& nombre);

    // The main menu standing after the title (ignite at 11700 ms).
    void alMenu();
    // From the main menu to the level select.
    void alaSeleccion();

    std::string carpeta;
    // The analytics key of this build's store edition, handed to the start-up.
    std::string claveAnaliticas;

private:
    std::unique_ptr<engine::Engine> engine_;
    double t0_ = 0;
};

// 0xRRGGBB of the pixel (x, y) of a PNG file (0xdeadbeef when unreadable).
unsigned pixel(const std::string& png, int x, int y);

// Canvas positions of the main-menu buttons.
inline constexpr float kXBoton = 512;
inline constexpr float kYJugar = 768 - 340, kYSeleccionar = 768 - 220, kYCreditos = 768 - 100;
inline constexpr float kXHome = 1024 - 50, kYHome = 768 - 30;
// Where the level select's button N stands while its page is shown.
std::pair<float, float> posicionBoton(int nivel);

}  // namespace prueba
