// A headless engine on a scratch folder, with a few generated fixture images,
// and helpers that record what the engine prints.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace enginetest {

// A folder under the test temp dir, emptied first.
std::string scratchDir(const std::string& name);
// Writes a w x h PNG filled with one colour (0xRRGGBB).
void writePng(const std::string& path, int w, int h, unsigned rgb);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { engine.reset(); }
    engine::Engine& e() { return *engine; }
    engine::Node stage() { return e().display().stage(); }
    // True when some printed line contains `text`.
    bool printed(const std::string& text) const;

    std::string dir;      // assets: red.png 40x20, blue.png 10x10
    std::string dataDir;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> lines;  // "<ms> <text>"
};

// A scene made of callbacks, counting its steps.
struct Counts {
    int setups = 0, creates = 0, enters = 0, exits = 0, destroys = 0, drops = 0;
};
class CallbackScene : public engine::Scene {
public:
    CallbackScene(Counts& c) : c_(c) { ++c_.setups; }
    ~CallbackScene() override { ++c_.drops; }
    void create(engine::Node view) override {
        ++c_.creates;
        if (onCreate) onCreate(view);
    }
    void enter() override {
        ++c_.enters;
        if (onEnter) onEnter();
    }
    void exit() override {
        ++c_.exits;
        if (onExit) onExit();
    }
    void destroy() override { ++c_.destroys; }
    std::function<void(engine::Node)> onCreate;
    std::function<void()> onEnter;
    std::function<void()> onExit;

private:
    Counts& c_;
};

}  // namespace enginetest
