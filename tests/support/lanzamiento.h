// The harness every suite that plays the game shares (levels, shell, end to
// end): a launch of the headless engine over a fresh data folder (or one the
// test fills or names), the built asset pack (or a copy short of some files),
// the run's game context, every event line the engine writes, and the
// player's input at canvas coordinates on the virtual clock.
#pragma once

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

// Canvas places (1024 x 768) the player taps.
// Main menu and level select.
inline constexpr float kXMenu = 512, kYJugar = 768 - 340, kYSeleccionar = 768 - 220, kYCreditos = 768 - 100;
inline constexpr float kXHome = 1024 - 50, kYHome = 768 - 30;  // level select, credits
inline constexpr float kXFlechaSiguiente = 1024 - 60, kYFlechas = 768 / 2 + 15;
// The level scene.
inline constexpr float kXDirector = 512, kYDirector = 547;
inline constexpr float kXPausa = 1024 - 50, kYPausa = 768 - 30;
inline constexpr float kYFila = 256;
inline constexpr float kXAceptar = 1024 * 3 / 4 - 50, kXCancelar = 1024 / 4 + 50, kYIconos = 768 / 2 + 100;
inline constexpr float kXAceptarGameOver = 512;
inline constexpr float kYBotonesResultados = 725;
inline constexpr float kXBotonSeleccion = 512 - 100, kXBotonReinicio = 512, kXBotonSiguiente = 512 + 100;
inline constexpr float kXTutorial = 512, kYTutorial = 384;

// Where level n's button stands on its page of the level select.
std::pair<float, float> posicionBoton(int nivel);

struct Arranque {
    std::string idioma = "en";
    std::vector<std::pair<std::string, std::string>> almacen;  // written before launch
    engine::AppStore tienda = engine::AppStore::None;
    std::string activos;                   // asset folder; "" = the built pack
    std::vector<std::string> sinArchivos;  // pack files left out (a pack of links)
    std::string datos;                     // a data folder of the test's own, kept afterwards
    int ancho = 1024, alto = 768;          // the window, in pixels (the canvas is letterboxed into it)
};

class Lanzamiento {
public:
    explicit Lanzamiento(const Arranque& a = {});
    virtual ~Lanzamiento();
    Lanzamiento(const Lanzamiento&) = delete;
    Lanzamiento& operator=(const Lanzamiento&) = delete;

    engine::Engine& e() { return *engine_; }
    tambolo::Juego& juego() { return *juego_; }
    double ahora() const { return engine_->now(); }
    std::string escena() { return engine_->scenes().currentSceneName(); }

    void paso(int frames = 1);
    void esperar(double ms);  // whole frames, at least ms
    void hastaMs(double t);   // frames until the clock reaches t
    // Frames until the named scene is current, its cross-fade is over and no
    // change is queued; false at the limit.
    bool esperarEscena(const std::string& nombre, double limite = 6000);
    // Frames until the named scene is current, then until its cross-fade is
    // over or it has moved on (a loading scene starts the next change at
    // once, so it never settles); false if it never came.
    bool pasaPorEscena(const std::string& nombre, double limite = 6000);
    // Frames until an event containing `parte` comes at or after `desde`
    // (default: now); false at the limit.
    bool esperarEvento(const std::string& parte, double limite = 90000, double desde = -1);

    // A tap: down and up on one spot in one frame.
    void tap(float x, float y);
    // The same at window pixels, as a mouse click.
    void tapVentana(float x, float y);
    // Down at (x1, y1), `movimientos` moves evenly to (x2, y2), up there; one
    // frame each.
    void arrastrar(float x1, float y1, float x2, float y2, int movimientos = 2);

    // The first display object of that name anywhere on stage (invalid if none).
    engine::Node nodo(const std::string& nombre);
    engine::Node cubo(int parte) { return nodo("cubopieza" + std::to_string(parte)); }
    float alpha(const std::string& nombre) { return nodo(nombre).alpha(); }

    std::vector<Evento> eventos;
    // Events containing `parte` at or after `desde`, and their texts.
    std::vector<Evento> con(const std::string& parte, double desde = 0) const;
    std::vector<std::string> textos(const std::string& parte, double desde = 0) const;
    int cuenta(const std::string& parte) const;
    // Time of the first event containing `parte` (-1 if none).
    double tiempo(const std::string& parte, double desde = 0) const;
    // Time of the first start of a sound whose file contains `parte` (-1 if none), and how many.
    double inicio(const std::string& parte, double desde = 0) const;
    int inicios(const std::string& parte, double desde = 0) const;
    std::vector<std::string> escrituras(double desde = 0) const;       // "store ..." lines
    std::vector<std::string> entradasEscritas(double desde = 0) const;  // the entries they name, in order
    std::vector<std::string> analiticas(double desde = 0) const;        // analytics texts
    std::vector<std::string> escenas(double desde = 0) const;           // scene names entered
    std::string almacen(const std::string& nombre) { return engine_->storage().load(nombre); }

    std::string carpeta;  // the test's own folder, removed afterwards
    std::string datos;    // the save folder
    std::string activos;  // the asset folder

protected:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tambolo::Juego> juego_;
};

// 0xRRGGBB of the pixel (x, y) of a PNG file (0xdeadbeef when unreadable).
unsigned pixel(const std::string& png, int x, int y);
// Mean brightness (0 to 1) of a rectangle of a PNG file (the whole picture
// when w or h is 0); -1 when the file cannot be read.
double brillo(const std::string& png, int x = 0, int y = 0, int w = 0, int h = 0);

}  // namespace prueba
