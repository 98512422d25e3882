// The engine: owns every subsystem, the virtual clock and the frame loop.
//
// Order of delivery inside one frame (fixed):
//   1. queued scene changes are applied (between frames, before anything else)
//   2. input: touch phases and taps, in the order they arrived
//   3. timers due by the frame's time (each at most once)
//   4. transitions step (completion calls after the end values are set)
//   5. sprite animations step
//   6. per-frame listeners
//   7. physics step, then its overlap reports
//   8. sound completions (ran out, or stopped earlier)
//   9. drawing (the window after its frames, only when something it shows
//      changed, and then only where; headless only for a screenshot)
// Every callback runs on this one thread, one at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/sprite.h"
#include "engine/timer.h"
#include "engine/transition.h"

namespace engine {

struct EngineConfig {
    bool headless = false;        // software renderer, virtual audio, no window
    std::string assetDir;         // where images, sounds and fonts are found
    std::string dataDir;          // the save folder ("" = the user's data folder)
    DeviceInfo device;            // as reported to the game
    int windowWidth = 1024, windowHeight = 768;  // window (or headless screen) size
    std::string title = "Tambolo";
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Display& display();
    SceneManager& scenes();
    Timers& timers();
    Transitions& transitions();
    SpriteSheets& sprites();
    Audio& audio();
    Physics& physics();
    Storage& storage();
    Analytics& analytics();
    const DeviceInfo& device() const;
    const EngineConfig& config() const;

    // Virtual time of the current frame, ms since start.
    double now() const;
    long frameCount() const;

    // Runs one frame (the headless runner and tests call this).
    void step();
    // Runs frames until the virtual clock has advanced by at least ms.
    void advance(double ms);
    // Windowed loop: paces frames by the wall clock (catch-up capped) until
    // quit, sleeping between frames; an event wakes it at once.
    int run();
    void quit();
    bool quitRequested() const;

    // Input injection in canvas units (tests, runner) ...
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    // ... and in window pixels, mapped through the letterbox.
    void windowPointer(TouchPhase phase, float wx, float wy);
    Vec2 windowToCanvas(float wx, float wy) const;

    // Renders the current frame into a PNG file: the whole window, bands
    // included, at the window's size (headless: the configured size, so the
    // bare 1024 x 768 canvas unless another was given). False (and a console
    // line) on failure.
    bool screenshot(const std::string& file);
    // The JSON dump: time, current scene, display objects, playing channels, store.
    std::string dumpJson() const;

    // One line per observable event ("scene nivel01", "sound start ch 3 x.mp3",
    // "store currentLevel.txt = 2", "analytics ir a nivel 01", console lines).
    // The sink receives the virtual time and the text.
    void setEventSink(std::function<void(double nowMs, const std::string& line)> sink);
    void emitEvent(const std::string& line);
    // An error or warning (a missing file, a damaged entry): the sink's
    // "console: ..." line when a sink is set, and on standard error when none
    // is or the engine has a window.
    void console(const std::string& line);
    // One of the game's own console lines: the sink's "console: ..." line
    // when a sink is set, else on standard output.
    void print(const std::string& line);

    // Resolves an asset name inside the asset folder.
    std::string assetPath(const std::string& file) const;

    // Engine internals (backends and subsystems reach each other through this).
    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
