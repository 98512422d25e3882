// What the shell shares with every scene of the game: the progress store
// operations, the score table, the analytics wrapper, the handle tables and
// the scene names. One run of the app has one of each.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "levels/nombres.h"

namespace tambolo {

// The in-memory score table: never stored, fresh at every launch.
struct Score {
    std::string iranivel = "ir a nivel 01";
    std::array<long, kNiveles + 1> puntuacionnivel{};  // [1..40]
    long puntuaciontotal = 0;
};

// The game context: everything the scenes share during one run of the app,
// passed to every scene's factory. One run of the app has one; a test builds
// its own over its engine.
struct Juego {
    explicit Juego(engine::Engine& e) : engine(e) {}
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    engine::Engine& engine;
    Score score;
    std::string currentLevel = "0";  // text last read from currentLevel.txt
    std::string estrellastotales_st = "0";
    std::array<std::string, kNiveles + 1> estrellasnivel_st{};  // [1..40]
    // The current scene's timers and transitions by name; emptied when a scene
    // starts and when it is left.
    std::map<std::string, engine::Id> timerStash;
    std::map<std::string, engine::Id> transitionStash;
    // The shell's sounds: the click (every scene loads it again under this
    // name and nobody releases it), the menu music and the title jingle.
    engine::Id sfx_button = engine::kNoId;
    engine::Id music_main = engine::kNoId;
    engine::Id music_intro = engine::kNoId;

    // The save/load pair: store a whole number's text (never over an entry that
    // is there but cannot be read: a console line says so); read the text, or
    // "empty" (also for an entry that cannot be read, which counts as 0).
    void saveFile(const std::string& name, long value);
    std::string loadFile(const std::string& name);

    // Logs one analytics event and writes "ESTADISTICAS --> <text>" to the console.
    void estadisticas(const std::string& text);

    // The interface language picks the texts: exactly "es" is Spanish, anything
    // else English.
    bool enEspanol() const;
    // Plays the click on a free channel.
    void playClick();

    // The three raise rules a level applies at a win, in this order.
    // Progress: raises currentLevel.txt to `nivel` when the stored value is below it.
    void reglaProgreso(int nivel);
    // Points: raises score.puntuacionnivel[nivel] to `puntos` and keeps the total.
    void reglaPuntos(int nivel, long puntos);
    // Stars: when `estrellas` > *mejores, stores the level's entry then the total
    // (both numbers are the level's working copies, updated here). True if stored.
    bool reglaEstrellas(int nivel, int estrellas, long* mejores, long* total);

    // Cancels every pending timer and transition noted in the stash, then empties it.
    void vaciarStash();

    // Makes the 42 progress entries ready, in order, and fills the caches: a
    // missing entry is created with 0; one that cannot be read is left on disk and
    // counts as 0; a number out of range is kept (readers clamp it); a text that is
    // no number is stored over with 0. Then, when the total and every star entry
    // hold numbers of their ranges and the total is below the stars' sum, the sum
    // is stored as the total. Each repair and each unreadable entry is a console
    // line. Runs at every launch before the title.
    void inicializarProgreso();
};

// Stored texts are never trusted as numbers. A number is surrounding blanks,
// an optional minus sign and decimal digits (leading zeros allowed); a digit
// string too long for an integer lies out of every range. A text that is no
// number (or "empty") reads as `siAusente`; a number is clamped to the range.
bool esNumero(const std::string& texto);
bool esNumeroEnRango(const std::string& texto, long minimo, long maximo);
long aNumero(const std::string& texto, long minimo, long maximo, long siAusente = 0);

// Entry names (a level's own entry and scene names: levels/nombres.h).
inline const char* kCurrentLevel = "currentLevel.txt";
inline const char* kEstrellasTotales = "estrellastotales_st.txt";

// The 42 progress entries in their order: currentLevel.txt, the total, then
// the stars of levels 1 to 40.
std::vector<std::string> nombresProgreso();

// Registers the shell's scenes, each built over `juego`.
void registrarEscenasShell(engine::Engine& engine, Juego& juego);
// Runs the start-up: analytics with `analyticsKey` (the setting for this
// build's store edition), then `ignite`.
void iniciarJuego(Juego& juego, const std::string& analyticsKey);

}  // namespace tambolo
