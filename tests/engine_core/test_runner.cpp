// The headless runner in-process: a two-scene demo played by a script.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "options.h"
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
    e().storage().showInDump({"visto.txt"});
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

// A bad or failed line stops the script there, naming the line; what follows
// never runs and the exit status is not 0.
TEST_F(Runner, ABadOrFailedLineStopsTheScriptNamingIt) {
    struct Case {
        std::string line, says;
    } cases[] = {
        {"tap 5", "wants X Y"},
        {"frobnicate 1", "unknown command"},
        {"wait -1", "wait wants a time"},
        {"wait nan", "wait wants a time"},
        {"wait 86400001", "at most a day"},
        {"drag 1 2 3 4 1e11", "at most a day"},
        {"drag 1 2 3 4", "drag wants"},
        {"dump now", "dump takes nothing"},
        {"screenshot", "one file name"},
        {"screenshot /dev/full", "screenshot /dev/full was not written"},
        {"screenshot " + dir + "/no/such/folder/x.png", "was not written"},
    };
    for (const Case& c : cases) {
        SetUp();
        std::ostringstream out, err;
        tambolo::app::ScriptRunner runner(e(), out, err);
        std::istringstream script("wait 10\n" + c.line + "\nwait 1000\n");
        EXPECT_EQ(runner.run(script, "malo.txt"), 2) << c.line;
        EXPECT_NE(err.str().find("malo.txt:2: "), std::string::npos) << c.line << ": " << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << c.line << ": " << err.str();
        std::istringstream printedLines(out.str());
        for (std::string l; std::getline(printedLines, l);)
            if (!l.empty()) {
                EXPECT_NE(l.find(" screenshot "), l.find_first_not_of("0123456789")) << "reported as written: " << l;
            }
        EXPECT_LT(e().now(), 100) << c.line;
    }
}

// The longest wait a script may ask for runs.
TEST_F(Runner, ADayOfWaitingIsAllowed) {
    std::ostringstream out, err;
    tambolo::app::ScriptRunner runner(e(), out, err);
    std::istringstream script("wait 86400000\n");
    EXPECT_EQ(runner.run(script, "largo"), 0) << err.str();
    EXPECT_GE(e().now(), 86400000);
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
    e().storage().showInDump({"currentLevel.txt"});
    std::string dump = e().dumpJson();
    EXPECT_NE(dump.find("\"currentLevel.txt\":\"\\u0001\\ufffd\\ufffd\\\"\\\\ 7\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("SECRET"), std::string::npos);
    for (unsigned char c : dump) EXPECT_LT(c, 0x80) << "only escaped text in this dump";
}

// The dump shows the listed entries by name and nothing else of the folder:
// a link is followed only to another listed entry of the same folder.
TEST_F(Runner, DumpShowsOnlyListedEntriesAndFollowsNoLinkOutOfThem) {
    const std::string d = dataDir + "/";
    {
        std::ofstream(d + "analytics_key") << "SECRET-KEY";
        std::ofstream(d + "b.txt") << "2";
        std::ofstream(d + "otro.txt") << "9";
    }
    std::filesystem::create_directory(d + "sub");
    std::ofstream(d + "sub/c.txt") << "3";
    struct Link {
        const char* name;
        std::string target;
    } links[] = {
        {"a.txt", "analytics_key"},        // a listed name pointing at the key
        {"k.txt", "analytics_key"},        // an unlisted name
        {"c.txt", d + "sub/c.txt"},        // out of the folder
        {"e.txt", "b.txt"},                // to a listed entry: shown
        {"f.txt", "e.txt"},                // through two links to a listed entry
        {"g.txt", "otro.txt"},             // to an unlisted file
    };
    for (const Link& l : links) ASSERT_EQ(::symlink(l.target.c_str(), (d + l.name).c_str()), 0) << l.name;
    e().storage().showInDump({"a.txt", "b.txt", "c.txt", "e.txt", "f.txt", "g.txt", "missing.txt"});
    const std::string dump = e().dumpJson();
    const std::string store = dump.substr(dump.find("\"store\":"));
    EXPECT_EQ(store, "\"store\":{\"b.txt\":\"2\",\"e.txt\":\"2\",\"f.txt\":\"2\"}}");
    EXPECT_EQ(dump.find("SECRET"), std::string::npos);
}

}  // namespace

namespace {

// The key file is read without blocking: a FIFO in its place is no key and a
// console line, and start-up goes on.
TEST_F(Runner, AnAnalyticsKeyThatIsNoFileIsNoKeyAndALine) {
    ::unsetenv("TAMBOLO_ANALYTICS_KEY");
    ASSERT_EQ(::mkfifo((dataDir + "/analytics_key").c_str(), 0644), 0);
    EXPECT_EQ(tambolo::app::analyticsKey(e()), "");
    EXPECT_TRUE(printed("analytics: cannot read analytics_key (a FIFO, not a file)"));
    std::filesystem::remove(dataDir + "/analytics_key");
    std::ofstream(dataDir + "/analytics_key") << "KEY-1\r\nmore\n";
    EXPECT_EQ(tambolo::app::analyticsKey(e()), "KEY-1");
}

}  // namespace

namespace {

// With no event sink (the window without --events), the game's own console
// lines go to standard output and errors to standard error; with a sink (the
// headless runner) both are its "console: " lines and nothing else is printed.
TEST(ConsoleLines, GameLinesOnStandardOutputErrorsOnStandardError) {
    engine::EngineConfig c;
    c.headless = true;
    c.dataDir = enginetest::scratchDir("console_lines_data");
    engine::Engine e(c);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    e.print("ESTADISTICAS --> ir a nivel 05");
    e.console("image not found: x.png");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "ESTADISTICAS --> ir a nivel 05\n");
    EXPECT_EQ(err, "image not found: x.png\n");

    std::vector<std::string> sunk;
    e.setEventSink([&](double, const std::string& l) { sunk.push_back(l); });
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    e.print("ESTADISTICAS --> ir a nivel 05");
    e.console("image not found: x.png");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sunk, (std::vector<std::string>{"console: ESTADISTICAS --> ir a nivel 05",
                                               "console: image not found: x.png"}));
}

}  // namespace

namespace {

// Which starts of the window are refused, and which driver SDL chose decides:
// one a person cannot see is no display, unless the user asked for it by name.
TEST(DisplayCheck, ADriverThatShowsNothingIsNoDisplayUnlessAskedFor) {
    struct Case {
        const char* requested;
        bool started;
        const char* driver;
        int displays;
        std::string says;  // "" = the window opens
    } cases[] = {
        {nullptr, true, "x11", 1, ""},
        {nullptr, true, "wayland", 2, ""},
        {nullptr, true, "offscreen", 1, "fell back to its \"offscreen\" video driver"},
        {nullptr, true, "dummy", 1, "fell back to its \"dummy\" video driver"},
        {"", true, "offscreen", 1, "fell back to its \"offscreen\""},
        {nullptr, true, "kmsdrm", 0, "the \"kmsdrm\" video driver has no display"},
        {nullptr, false, nullptr, 0, "no display (x11 not available)"},
        {"x11", false, nullptr, 0, "no display (x11 not available)"},
        {"offscreen", true, "offscreen", 1, ""},
        {"dummy", true, "dummy", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string got =
            tambolo::app::displayProblem(c.requested, c.started, c.driver, c.displays, "x11 not available");
        if (c.says.empty()) {
            EXPECT_EQ(got, "") << (c.driver ? c.driver : "none");
        } else {
            EXPECT_EQ(got.rfind("cannot open a window: ", 0), 0u) << got;
            EXPECT_NE(got.find(c.says), std::string::npos) << got;
            EXPECT_NE(got.find("--headless --script"), std::string::npos) << got;
        }
    }
}

}  // namespace
