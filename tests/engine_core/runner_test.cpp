// The headless runner in-process: a two-scene demo played by a script.
#include <fstream>
#include <sstream>

#include "harness.h"
#include "runner.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A title with a button; tapping it goes to the second scene, which shows a text.
class Portada : public Scene {
public:
    explicit Portada(Engine& e) : e_(e) {}
    void create(Node view) override {
        Node fondo = e_.display().newRect(view, 0, 0, 1024, 768);
        fondo.setName("fondo");
        fondo.setFillColor(Color{0.1f, 0.1f, 0.4f, 1});
        Node boton = e_.display().newImage(view, "red.png", 492, 374);
        boton.setName("boton");
        boton.addTapListener([this](const TapEvent&) {
            e_.console("boton pulsado");
            e_.scenes().gotoScene("segunda");
            return true;
        });
    }

private:
    Engine& e_;
};

class Segunda : public Scene {
public:
    explicit Segunda(Engine& e) : e_(e) {}
    void create(Node view) override {
        TextOptions o;
        o.text = "¡Hola!";
        Node t = e_.display().newText(view, o);
        t.setName("saludo");
        t.setPosition(512, 100);
        e_.storage().save("visto.txt", "1");
    }

private:
    Engine& e_;
};

class Runner : public EngineTest {};

TEST_F(Runner, PlaysAScriptAndReportsEventsAndTheDump) {
    e().scenes().registerScene("portada", [](Engine& en) { return std::make_unique<Portada>(en); });
    e().scenes().registerScene("segunda", [](Engine& en) { return std::make_unique<Segunda>(en); });
    e().scenes().gotoScene("portada", SceneChange{SceneChange::Effect::None, 0});
    std::ostringstream out, err;
    tambolo::app::ScriptRunner runner(e(), out, err);
    std::istringstream script(
        "# tap the button, wait for the fade, look\n"
        "wait 100\n"
        "tap 512 384   # the button\n"
        "wait 600\n"
        "dump\n"
        "screenshot " + dir + "/final.png\n"
        "quit\n"
        "wait 100000\n");
    EXPECT_EQ(runner.run(script, "demo"), 0) << err.str();
    std::string text = out.str();
    EXPECT_NE(text.find("console: boton pulsado"), std::string::npos) << text;
    EXPECT_NE(text.find(" scene segunda"), std::string::npos) << text;
    EXPECT_NE(text.find(" store visto.txt = 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"scene\":\"segunda\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\":\"saludo\",\"kind\":\"text\",\"text\":\"¡Hola!\""), std::string::npos) << text;
    EXPECT_EQ(text.find("\"name\":\"boton\""), std::string::npos) << "the left scene's view is not dumped";
    EXPECT_NE(text.find("\"store\":{\"visto.txt\":\"1\"}"), std::string::npos) << text;
    EXPECT_LT(e().now(), 2000);  // quit stopped the script
    EXPECT_NE(text.find(" screenshot " + dir + "/final.png"), std::string::npos) << text;
}

TEST_F(Runner, ABadLineStopsTheScriptNamingIt) {
    std::ostringstream out, err;
    tambolo::app::ScriptRunner runner(e(), out, err);
    std::istringstream script("wait 10\ntap 5\nwait 1000\n");
    EXPECT_EQ(runner.run(script, "malo.txt"), 2);
    EXPECT_NE(err.str().find("malo.txt:2"), std::string::npos) << err.str();
    EXPECT_LT(e().now(), 100);
}

TEST_F(Runner, DragMovesEveryFrame) {
    Node r = e().display().newRect(stage(), 0, 0, 1024, 768);
    std::vector<float> xs;
    r.addTouchListener([&](const TouchEvent& ev) {
        xs.push_back(ev.x);
        return true;
    });
    std::ostringstream out, err;
    tambolo::app::ScriptRunner runner(e(), out, err);
    std::istringstream script("drag 100 100 200 100 100\n");
    EXPECT_EQ(runner.run(script, "drag"), 0);
    std::vector<float> want{100, 133.333f, 166.667f, 200, 200};  // down, three moves, up
    ASSERT_EQ(xs.size(), want.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want[i], 1e-2) << i;
}

}  // namespace

namespace {

TEST_F(Runner, DumpStaysValidWithADamagedStoreEntryAndHidesTheAnalyticsKey) {
    {
        std::ofstream junk(dataDir + "/currentLevel.txt", std::ios::binary);
        junk << std::string("\x01\xff\xfe\"\\ 7", 7);
        std::ofstream key(dataDir + "/analytics_key");
        key << "SECRET-KEY";
    }
    std::string dump = e().dumpJson();
    EXPECT_NE(dump.find("\"currentLevel.txt\":\"\\u0001\\ufffd\\ufffd\\\"\\\\ 7\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("SECRET"), std::string::npos);
    for (unsigned char c : dump) EXPECT_LT(c, 0x80) << "only escaped text in this dump";
}

}  // namespace
