#include "runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace tambolo::app {

std::string eventLine(double nowMs, const std::string& text) {
    return std::to_string(std::llround(nowMs)) + " " + text;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {
    engine_.setEventSink([this](double nowMs, const std::string& line) { out_ << eventLine(nowMs, line) << std::endl; });
}

namespace {
// The longest wait or drag a script may ask for: a day of virtual time.
constexpr double kMaxScriptMs = 24.0 * 60 * 60 * 1000;

bool readNumbers(std::istringstream& in, std::vector<double>& v, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        double d;
        if (!(in >> d) || !std::isfinite(d)) return false;
        v.push_back(d);
    }
    std::string extra;
    return !(in >> extra);
}
}  // namespace

bool ScriptRunner::runLine(const std::string& raw, const std::string& where) {
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) return true;  // blank or comment
    std::vector<double> n;
    auto bad = [&](const char* want) {
        err_ << where << ": " << want << " (got '" << raw << "')" << std::endl;
        return false;
    };
    auto frame = [&] { engine_.step(); };
    if (cmd == "wait") {
        if (!readNumbers(in, n, 1) || n[0] < 0) return bad("wait wants a time in ms");
        if (n[0] > kMaxScriptMs) return bad("wait wants at most a day (86400000 ms)");
        engine_.advance(n[0]);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        if (!readNumbers(in, n, 2)) return bad("wants X Y in canvas units");
        float x = float(n[0]), y = float(n[1]);
        if (cmd == "down") engine_.touchDown(x, y);
        if (cmd == "move") engine_.touchMove(x, y);
        if (cmd == "up") engine_.touchUp(x, y);
        if (cmd == "tap") {
            engine_.touchDown(x, y);
            engine_.touchUp(x, y);
        }
        frame();
    } else if (cmd == "drag") {
        if (!readNumbers(in, n, 5) || n[4] < 0) return bad("drag wants X1 Y1 X2 Y2 MS");
        if (n[4] > kMaxScriptMs) return bad("drag wants at most a day (86400000 ms)");
        int frames = std::max(1, int(std::lround(n[4] / engine::kFrameMs)));
        engine_.touchDown(float(n[0]), float(n[1]));
        frame();
        for (int i = 1; i <= frames; ++i) {
            double t = double(i) / frames;
            engine_.touchMove(float(n[0] + (n[2] - n[0]) * t), float(n[1] + (n[3] - n[1]) * t));
            frame();
        }
        engine_.touchUp(float(n[2]), float(n[3]));
        frame();
    } else if (cmd == "screenshot") {
        std::string file, extra;
        if (!(in >> file) || (in >> extra)) return bad("screenshot wants one file name");
        if (!engine_.screenshot(file)) {
            err_ << where << ": screenshot " << file << " was not written" << std::endl;
            return false;
        }
        out_ << eventLine(engine_.now(), "screenshot " + file) << std::endl;
    } else if (cmd == "dump") {
        std::string extra;
        if (in >> extra) return bad("dump takes nothing");
        out_ << engine_.dumpJson() << std::endl;
    } else if (cmd == "quit") {
        quit_ = true;
    } else {
        return bad("unknown command");
    }
    if (engine_.quitRequested()) quit_ = true;
    return true;
}

int ScriptRunner::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int lineNo = 0;
    while (!quit_ && std::getline(script, line)) {
        ++lineNo;
        if (!runLine(line, scriptName + ":" + std::to_string(lineNo))) return 2;
    }
    return 0;
}

}  // namespace tambolo::app
