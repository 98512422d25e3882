// A level played on the headless engine: a fresh data folder (or one the test
// fills first), the built asset pack, the real shell routing into `nivelNN`,
// and helpers that play it through touches at canvas coordinates.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace nivel {

struct Evento {
    double ms;
    std::string texto;
};

// Canvas places of the level scene.
inline constexpr float kXDirector = 512, kYDirector = 547;
inline constexpr float kXPausa = 1024 - 50, kYPausa = 768 - 30;
inline constexpr float kYFila = 256;
inline constexpr float kXAceptar = 1024 * 3 / 4 - 50, kXCancelar = 1024 / 4 + 50, kYIconos = 768 / 2 + 100;
inline constexpr float kXAceptarGameOver = 512;

struct Opciones {
    std::string idioma = "en";
    std::vector<std::pair<std::string, std::string>> almacen;  // written before launch
    std::vector<std::string> sinArchivos;  // pack files left out (a stand-in pack of links)
    std::string datos;  // a data folder of the test's own, kept afterwards ("" = a fresh one)
    int ancho = 1024, alto = 768;          // the window, in pixels
};

class Partida {
public:
    explicit Partida(Opciones o = {});
    ~Partida();

    engine::Engine& e() { return *engine_; }
    // Routes into level n through `cargandonivel`, as a restart does, and runs
    // frames until the level stands and its cross-fade is over.
    void entrar(int nivel);
    bool esperarEscena(const std::string& nombre, double limite = 5000);
    std::string escena() { return engine_->scenes().currentSceneName(); }
    double ahora() const { return engine_->now(); }

    void paso(int frames = 1);
    void esperar(double ms);  // whole frames, at least ms
    void hastaMs(double t);   // frames until the clock reaches t

    // Touches. A tap is down and up on one spot in one frame.
    void tap(float x, float y);
    // Holds the cube of part k for exactly `ms` (whole frames): down on its
    // centre, still, up. Returns the ms charged (frame times of began and release).
    double sostener(int parte, double ms);
    // Drags the cube of part k onto (x, y): began, two moves, release, one
    // frame each, so 100 ms of holding; the last move is reported by the
    // physics before the release.
    void arrastrar(int parte, float x, float y);
    // Drags part k onto the cube of part j, then waits for the slides to end.
    void intercambiar(int parte, int otra);
    // Swaps until the row holds parts 1..N from the left (a few swaps).
    int resolver(int partes);

    engine::Node nodo(const std::string& nombre);
    engine::Node cubo(int parte) { return nodo("cubopieza" + std::to_string(parte)); }
    float alpha(const std::string& nombre) { return nodo(nombre).alpha(); }

    std::vector<Evento> eventos;
    int cuenta(const std::string& parte) const;
    // Time of the first event containing `parte` at or after `desde` (-1 if none).
    double tiempo(const std::string& parte, double desde = 0) const;
    // Time of the first start of a sound whose file contains `parte` (-1 if none).
    double inicio(const std::string& parte, double desde = 0) const;
    int inicios(const std::string& parte, double desde = 0) const;
    // Runs frames until an event containing `parte` comes (after `desde`); false at the limit.
    bool esperarEvento(const std::string& parte, double limite = 60000, double desde = -1);
    std::string almacen(const std::string& nombre) { return engine_->storage().load(nombre); }
    std::vector<std::string> escrituras() const;  // "store ..." lines

    std::string carpeta, activos;

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Mean brightness (0 to 1) of a rectangle of a PNG file (the whole picture
// when w or h is 0); -1 when the file cannot be read.
double brillo(const std::string& png, int x = 0, int y = 0, int w = 0, int h = 0);

}  // namespace nivel
