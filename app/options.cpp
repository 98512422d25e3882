#include "options.h"

#include <sys/stat.h>

#include <cstdlib>

namespace tambolo::app {

namespace {
bool isDir(const std::string& p) {
    struct stat st {};
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != x && (s[i] < '0' || s[i] > '9')) return false;
    if (x > 5 || s.size() - x - 1 > 5) return false;
    w = std::atoi(s.substr(0, x).c_str());
    h = std::atoi(s.substr(x + 1).c_str());
    return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}
}  // namespace

const char* usage() {
    return "usage: tambolo [--headless --script FILE|-] [--assets DIR] [--data-dir DIR]\n"
           "               [--lang CODE] [--window WxH] [--events]\n"
           "  --headless      no window and no sound device; virtual clock\n"
           "  --script FILE   play a script of commands (- reads standard input)\n"
           "  --assets DIR    the asset pack (images, sounds, font)\n"
           "  --data-dir DIR  the save folder (default: the user's data folder)\n"
           "  --lang CODE     interface language (default: from the system locale)\n"
           "  --window WxH    window size in pixels (default 1024x768)\n"
           "  --events        the window prints the event lines too (store, sound,\n"
           "                  scene, analytics), as the headless runner does\n"
           "script commands, one a line, # starts a comment:\n"
           "  wait MS | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 MS\n"
           "  screenshot FILE.png | dump | quit\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--assets") {
            if (!value(out.assetDir)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--lang") {
            if (!value(out.lang)) return false;
        } else if (a == "--window") {
            std::string v;
            if (!value(v)) return false;
            if (!parseSize(v, out.windowWidth, out.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT, e.g. 1280x800, not '" + v + "'";
                return false;
            }
        } else if (a == "--events") {
            out.events = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (!out.script.empty()) out.headless = true;  // a script always plays headless
    if (out.headless && out.script.empty() && !out.help) {
        error = "--headless needs --script FILE (or - for standard input)";
        return false;
    }
    return true;
}

std::string defaultAssetDir(const std::string& compiledIn, const std::string& binaryDir) {
    if (isDir(compiledIn)) return compiledIn;
    return (binaryDir.empty() ? std::string(".") : binaryDir) + "/assets";
}

std::string checkAssetDir(const std::string& dir) {
    struct stat st {};
    if (dir.empty() || stat(dir.c_str(), &st) != 0) return "the asset folder " + dir + " does not exist";
    if (!S_ISDIR(st.st_mode)) return "the asset folder " + dir + " is not a folder";
    // A pack with some files missing still runs (each missing file is named
    // when it is loaded); a folder with none of these is no pack at all.
    std::string names;
    for (const char* file : {"TheRifleman.ttf", "logos_quenvar.png", "sfx_button.mp3", "music_intro03.mp3"}) {
        struct stat f {};
        if (stat((dir + "/" + file).c_str(), &f) == 0 && S_ISREG(f.st_mode)) return "";
        names += (names.empty() ? "" : ", ") + std::string(file);
    }
    return "the asset folder " + dir + " holds no asset pack (none of " + names + ")";
}

std::string displayProblem(const char* requested, bool started, const char* driver, int displays,
                           const std::string& error) {
    const std::string hint = "; to play without a window, run a script: tambolo --headless --script FILE";
    if (!started) return "cannot open a window: no display (" + error + ")" + hint;
    if (requested && *requested) return "";  // asked for: shown or not, it is the user's choice
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy")
        return "cannot open a window: no display (SDL found none and fell back to its \"" + name +
               "\" video driver, which shows nothing)" + hint;
    if (displays < 1) return "cannot open a window: the \"" + name + "\" video driver has no display" + hint;
    return "";
}

std::string interfaceLanguage(const std::string& lang) {
    if (!lang.empty()) return engine::languageFromLocale(lang);
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return engine::languageFromLocale(v);
    }
    return engine::languageFromLocale("");
}

std::string analyticsKey(engine::Engine& engine) {
    if (const char* k = std::getenv("TAMBOLO_ANALYTICS_KEY"); k && *k) return k;
    const engine::StoredText t = engine.storage().read("analytics_key");
    if (t.state == engine::StoredText::State::Unreadable)
        engine.console("analytics: cannot read analytics_key (" + t.reason + "); analytics starts with no key");
    if (t.state != engine::StoredText::State::Stored) return "";
    std::string key = t.text.substr(0, t.text.find('\n'));
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ' || key.back() == '\t')) key.pop_back();
    return key;
}

engine::EngineConfig makeConfig(const Options& o, const std::string& assetDir) {
    engine::EngineConfig c;
    c.headless = o.headless;
    c.assetDir = assetDir;
    c.dataDir = o.dataDir;
    c.windowWidth = o.windowWidth;
    c.windowHeight = o.windowHeight;
    c.device.language = interfaceLanguage(o.lang);
    return c;
}

}  // namespace tambolo::app
