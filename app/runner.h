// The headless runner: plays a script of commands against an engine on its
// virtual clock, printing one line per observable event, "<ms> <text>".
//
// Commands, one a line ('#' starts a comment), coordinates in canvas units:
//   wait MS                  runs frames until MS more ms have passed
//   down X Y | move X Y | up X Y
//                            one touch phase, delivered on the next frame (one frame runs)
//   tap X Y                  down and up on the same frame: a tap (one frame runs)
//   drag X1 Y1 X2 Y2 MS      down, a move every frame for MS, up at X2 Y2
//   screenshot FILE.png      draws the frame and saves it
//   dump                     prints one JSON object on a line of its own
//   quit                     ends the script
// A line that is not one of these, a wait or drag longer than a day, or a
// screenshot that could not be written stops the script with a message naming
// the line (exit code 2).
#pragma once

#include <iosfwd>
#include <string>

#include "engine/engine.h"

namespace tambolo::app {

class ScriptRunner {
public:
    // Installs the engine's event sink, printing to `out`.
    ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& err);
    // Runs every command; 0 when the script ran to its end or quit, 2 on a bad
    // or failed line.
    int run(std::istream& script, const std::string& scriptName);
    // One line; false on a bad or failed line (reported on `err`).
    bool runLine(const std::string& line, const std::string& where);
    bool finished() const { return quit_; }

private:
    engine::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

// Formats an event line as the runner prints it: "<whole ms> <text>".
std::string eventLine(double nowMs, const std::string& text);

}  // namespace tambolo::app
