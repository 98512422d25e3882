// Command-line options of the `tambolo` executable.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tambolo::app {

struct Options {
    bool headless = false;
    std::string script;   // "" none, "-" standard input
    std::string assetDir;
    std::string dataDir;
    std::string lang;     // "" = from the system locale
    int windowWidth = 1024, windowHeight = 768;
    bool events = false;  // the window prints the event lines too
    bool help = false;
};

// Parses argv[1..]. On a bad option returns false with `error` saying why.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* usage();

// The asset folder when none is given: the compiled-in pack when it exists,
// else ./assets next to the binary.
std::string defaultAssetDir(const std::string& compiledIn, const std::string& binaryDir);

// "" when `dir` holds an asset pack (a folder with at least one of the files
// the title loads first); else one line naming the folder and what is wrong.
std::string checkAssetDir(const std::string& dir);

// Why a window opened now could not be seen by anyone ("" when it could):
// no video driver starts, or SDL fell back to a driver that shows nothing
// (offscreen, dummy) or has no display. A driver the user asked for by
// SDL_VIDEODRIVER is taken as it is. `driver` is the one SDL chose (or null),
// `displays` how many displays it reports.
std::string displayProblem(const char* requested, bool started, const char* driver, int displays,
                           const std::string& error);

// The interface language: `lang` when given, else from LC_ALL, LC_MESSAGES or
// LANG (the first one set).
std::string interfaceLanguage(const std::string& lang);

// The analytics key: TAMBOLO_ANALYTICS_KEY, else the first line of the file
// analytics_key in the save folder, else "". Never printed; a key file that
// cannot be read (or is a FIFO) is a console line and no key.
std::string analyticsKey(engine::Engine& engine);

// Builds the engine's configuration from the options.
engine::EngineConfig makeConfig(const Options& o, const std::string& assetDir);

}  // namespace tambolo::app
