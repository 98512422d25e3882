// Display objects: placement rules, sizes, texts, drawing order and what the
// screenshot shows.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "internal.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class DisplayObjects : public EngineTest {
protected:
    // The colour of a pixel in a PNG, 0xRRGGBB.
    static unsigned pixel(const std::string& png, int x, int y) {
        SDL_Surface* s = IMG_Load(png.c_str());
        if (!s) return 0xdeadbeef;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
        unsigned v = static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x] & 0xffffff;
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        return v;
    }
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

struct Placement {
    const char* name;
    std::function<Node(Engine&)> make;
    float x, y, w, h;  // centre and size
};
class Placements : public DisplayObjects, public ::testing::WithParamInterface<Placement> {};

TEST_P(Placements, CentreAndSize) {
    const Placement& c = GetParam();
    Node n = c.make(e());
    EXPECT_FLOAT_EQ(n.x(), c.x);
    EXPECT_FLOAT_EQ(n.y(), c.y);
    EXPECT_FLOAT_EQ(n.width(), c.w);
    EXPECT_FLOAT_EQ(n.height(), c.h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placements,
    ::testing::Values(
        Placement{"image_no_position_top_left_at_origin",
                  [](Engine& e) { return e.display().newImage(e.display().stage(), "red.png"); }, 20, 10, 40, 20},
        Placement{"image_given_top_left",
                  [](Engine& e) { return e.display().newImage(e.display().stage(), "red.png", 100, 50); }, 120, 60, 40, 20},
        Placement{"image_rect_sized",
                  [](Engine& e) { return e.display().newImageRect(e.display().stage(), "red.png", 200, 100); }, 100, 50, 200, 100},
        Placement{"rect_top_left", [](Engine& e) { return e.display().newRect(e.display().stage(), 10, 20, 30, 40); }, 25, 40, 30, 40},
        Placement{"set_later_is_centre",
                  [](Engine& e) {
                      Node n = e.display().newImage(e.display().stage(), "red.png", 100, 50);
                      n.setPosition(512, 384);
                      return n;
                  },
                  512, 384, 40, 20},
        Placement{"missing_image_given_size",
                  [](Engine& e) { return e.display().newImageRect(e.display().stage(), "nada.png", 64, 32); }, 32, 16, 64, 32},
        Placement{"missing_image_natural", [](Engine& e) { return e.display().newImage(e.display().stage(), "nada.png"); }, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayObjects, MissingImageIsReportedNamingTheFile) {
    e().display().newImage(stage(), "falta_esta.png");
    EXPECT_TRUE(printed("console: image not found: falta_esta.png"));
}

TEST_F(DisplayObjects, TextKeepsItsCentreAndShowsUtf8) {
    TextOptions o;
    o.text = "Créditos";
    o.fontSize = 32;
    o.hasPosition = true;
    o.left = 100;
    o.top = 200;
    Node t = e().display().newText(stage(), o);
    ASSERT_GT(t.width(), 0);
    EXPECT_FLOAT_EQ(t.x(), 100 + t.width() / 2);  // given a position: top-left there
    EXPECT_FLOAT_EQ(t.y(), 200 + t.height() / 2);
    float cx = t.x(), cy = t.y(), w = t.width();
    t.setText("¡Bravo, bravísimo!");
    EXPECT_GT(t.width(), w);
    EXPECT_FLOAT_EQ(t.x(), cx);
    EXPECT_FLOAT_EQ(t.y(), cy);
    EXPECT_EQ(t.text(), "¡Bravo, bravísimo!");
}

TEST_F(DisplayObjects, WrappedTextTakesItsBoxWidth) {
    TextOptions o;
    o.text = "una frase bastante larga que no cabe en una sola línea del recuadro";
    o.width = 200;
    Node t = e().display().newText(stage(), o);
    EXPECT_FLOAT_EQ(t.width(), 200);
    TextOptions one = o;
    one.width = 0;
    EXPECT_GT(t.height(), e().display().newText(stage(), one).height());  // several lines
}

TEST_F(DisplayObjects, GroupsScaleAndMirror) {
    Node g = e().display().newGroup(stage());
    Node a = e().display().newRect(g, 0, 0, 10, 10);
    Node b = e().display().newRect(g, 90, 0, 10, 10);
    EXPECT_FLOAT_EQ(g.width(), 100);
    g.setPosition(100, 100);
    g.setScale(2, 2);
    Rect r = b.contentBounds();
    EXPECT_FLOAT_EQ(r.x, 280);
    EXPECT_FLOAT_EQ(r.width, 20);
    b.setMirrored(true);
    EXPECT_FLOAT_EQ(b.xScale(), -1);
    EXPECT_FLOAT_EQ(b.contentBounds().x, 280);  // mirrored about its own centre
    b.scaleBy(2, 3);
    EXPECT_FLOAT_EQ(b.xScale(), -2);
    EXPECT_FLOAT_EQ(b.yScale(), 3);
    EXPECT_EQ(g.child(0), a);
    g.insert(a);  // again: to the top
    EXPECT_EQ(g.child(1), a);
    EXPECT_EQ(a.parent(), g);
}

// The window draws a frame only when something it would show has changed.
TEST_F(DisplayObjects, OnlyAVisibleChangeAsksForANewFrame) {
    Engine::Impl& m = e().impl();
    Node g = e().display().newGroup(stage());
    Node r = e().display().newRect(g, 10, 10, 50, 50);
    Node hidden = e().display().newRect(g, 100, 10, 50, 50);
    hidden.setVisible(false);
    Node text = e().display().newText(g, TextOptions{.text = "uno", .fontSize = 20});
    Node added;
    struct Caso {
        const char* nombre;
        std::function<void()> cambio;
        bool nuevoFrame;
    };
    const std::vector<Caso> casos = {
        {"nothing", [] {}, false},
        {"moved", [&] { r.setX(r.x() + 1); }, true},
        {"faded", [&] { r.setAlpha(0.5f); }, true},
        {"scaled", [&] { r.setScale(2, 2); }, true},
        {"tinted", [&] { r.setFillColor(Color{1, 0, 0, 1}); }, true},
        {"new text", [&] { text.setText("dos"); }, true},
        {"added", [&] { added = e().display().newRect(g, 0, 0, 5, 5); }, true},
        {"raised", [&] { g.insert(r); }, true},
        {"removed", [&] { added.removeSelf(); }, true},
        {"a hidden object moved", [&] { hidden.setX(300); }, false},
        {"shown", [&] { hidden.setVisible(true); }, true},
        {"a timer's frame", [&] { e().step(); }, false},
    };
    m.frameOutdated();  // the first drawing
    for (const Caso& c : casos) {
        c.cambio();
        EXPECT_EQ(m.frameOutdated(), c.nuevoFrame) << c.nombre;
        EXPECT_FALSE(m.frameOutdated()) << c.nombre << ", asked again";
    }
    // A transition asks for a frame on each of its steps, and none after.
    e().transitions().to(r, TweenTarget{.y = 200}, TweenOptions{.timeMs = 100});
    for (int i = 0; i < 3; ++i) {
        e().step();
        EXPECT_TRUE(m.frameOutdated()) << i;
    }
    e().step();
    e().step();
    EXPECT_FALSE(m.frameOutdated());
}

// The window keeps its last frame and redraws only where something changed:
// each redrawn frame has the very pixels a whole drawing would give.
TEST_F(DisplayObjects, APartlyRedrawnFrameEqualsAWholeDrawing) {
    Engine::Impl& m = e().impl();
    auto pixels = [&] {  // 0xRRGGBB of every pixel
        const SDL_Surface* s = m.surface;
        std::vector<unsigned> out;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                out.push_back(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff);
        return out;
    };
    Node g = e().display().newGroup(stage());
    Node fondo = e().display().newRect(g, 0, 0, 1024, 768);  // a backdrop
    fondo.setFillColor(Color{0.2f, 0.3f, 0.9f, 1});
    e().display().newImage(g, "red.png", 0, 0);
    Node a = e().display().newImage(g, "blue.png", 100, 100);
    // A picture drawn scaled, under what moves: redrawn whole or not at all.
    Node grande = e().display().newImageRect(g, "red.png", 333, 177);
    grande.setPosition(200, 180);
    g.insert(a);
    Node b = e().display().newRect(g, 105, 105, 60, 40);
    b.setFillColor(Color{0, 1, 0, 0.5f});
    b.setStroke(Color{1, 1, 1, 1}, 3);
    Node t = e().display().newText(g, TextOptions{.text = "uno", .fontSize = 30, .hasPosition = true, .left = 400, .top = 300});
    Node sub = e().display().newGroup(g);
    Node c = e().display().newRect(sub, 600, 500, 30, 30);
    struct Caso {
        const char* nombre;
        std::function<void()> cambio;
        bool parte = true;  // redrawn in part
    };
    Node cubierta;
    const std::vector<Caso> casos = {
        {"moved", [&] { a.setPosition(130.5f, 117.25f); }},
        {"faded", [&] { b.setAlpha(0.3f); }},
        {"raised", [&] { g.insert(a); }},
        {"new text", [&] { t.setText("dos y tres"); }},
        {"group moved", [&] { sub.setPosition(-40, 12); }},
        {"group scaled", [&] { sub.setScale(1.5f, 0.5f); }},
        {"removed", [&] { c.removeSelf(); }},
        {"added", [&] { e().display().newRect(g, 900, 20, 10, 10); }},
        {"off the window", [&] { a.setPosition(2000, 100); }},
        {"the scaled picture", [&] { grande.setPosition(700, 100); }},
        // A picture much magnified over everything, then something moving on
        // it: the software renderer would miss parts of the magnified picture.
        {"a magnified cover",
         [&] {
             cubierta = e().display().newImageRect(g, "red.png", 1024, 768);
             cubierta.setPosition(512, 384);
             g.insert(a);
         },
         false},
        {"moved over it", [&] { a.setPosition(300, 300); }, false},
    };
    m.frameOutdated();
    m.drawWindowFrame();
    for (const Caso& k : casos) {
        k.cambio();
        ASSERT_TRUE(m.frameOutdated()) << k.nombre;
        if (k.parte) {
            EXPECT_FALSE(m.dirtyAll) << k.nombre << ": a small change redraws a part";
        }
        m.drawWindowFrame();
        const std::vector<unsigned> parte = pixels();
        m.drawFrame();
        const std::vector<unsigned> entera = pixels();
        int distintos = 0;
        for (size_t i = 0; i < parte.size(); ++i) distintos += parte[i] != entera[i];
        EXPECT_EQ(distintos, 0) << k.nombre;
    }
}

// During a cross-fade each scene fades as one picture: a panel fading out
// does not turn see-through over what lies behind it.
TEST_F(DisplayObjects, ACrossFadeFadesEachSceneAsOnePicture) {
    struct Vista : Scene {
        std::function<void(Node)> build;
        void create(Node view) override {
            if (build) build(view);
        }
    };
    e().scenes().registerScene("uno", [this](Engine&) {
        auto s = std::make_unique<Vista>();
        s->build = [this](Node view) {
            e().display().newImageRect(view, "red.png", 200, 200);  // behind the panel
            e().display().newRect(view, 0, 0, 100, 100);            // the white panel over it
        };
        return s;
    });
    e().scenes().registerScene("dos", [](Engine&) { return std::make_unique<Vista>(); });
    e().scenes().gotoScene("uno", {SceneChange::Effect::None, 0});
    e().step();
    e().scenes().gotoScene("dos", {SceneChange::Effect::CrossFade, 1000});
    e().step();                 // the change starts
    e().advance(500);           // half way
    const std::string file = dir + "/fade.png";
    ASSERT_TRUE(e().screenshot(file));
    const unsigned panel = pixel(file, 50, 50), red = pixel(file, 150, 150);
    // Half the white panel over black: grey, no red showing through.
    EXPECT_EQ(panel >> 16, panel & 0xff) << std::hex << panel;
    EXPECT_NEAR(double(panel & 0xff), 128, 6) << std::hex << panel;
    EXPECT_NEAR(double(red >> 16), 128, 6) << std::hex << red;
    EXPECT_EQ(red & 0xffff, 0u) << std::hex << red;
}

// The whole window is drawn: what lies beyond the canvas shows in the bands,
// and a screenshot is the window's picture.
TEST_F(DisplayObjects, TheBandsShowWhatLiesBeyondTheCanvas) {
    EngineConfig c;
    c.headless = true;
    c.assetDir = dir;
    c.windowWidth = 1400;  // the canvas from x 188
    c.windowHeight = 768;
    Engine wide(c);
    wide.setEventSink([](double, const std::string&) {});
    Node left = wide.display().newRect(wide.display().stage(), -100, 0, 50, 50);   // in the left band
    Node right = wide.display().newRect(wide.display().stage(), 1100, 0, 50, 50);  // in the right band
    left.setFillColor(Color{1, 0, 0, 1});
    right.setFillColor(Color{0, 0, 1, 1});
    int taps = 0;
    for (Node n : {left, right})
        n.addTapListener([&](const TapEvent&) {
            ++taps;
            return true;
        });
    const std::string file = dir + "/bands.png";
    ASSERT_TRUE(wide.screenshot(file));
    EXPECT_EQ(pixel(file, 188 - 75, 25), 0xff0000u);
    EXPECT_EQ(pixel(file, 188 + 1125, 25), 0x0000ffu);
    EXPECT_EQ(pixel(file, 1399, 767), 0x000000u);
    // A click in the band reaches what is drawn there.
    wide.windowPointer(TouchPhase::Began, 188 - 75, 25);
    wide.windowPointer(TouchPhase::Ended, 188 - 75, 25);
    wide.step();
    EXPECT_EQ(taps, 1);
    // Beyond the window nothing is reachable, even an object that lies there.
    Node far = wide.display().newRect(wide.display().stage(), 1300, 0, 50, 50);
    far.addTapListener([&](const TapEvent&) {
        ++taps;
        return true;
    });
    wide.touchDown(1320, 25);
    wide.touchUp(1320, 25);
    wide.step();
    EXPECT_EQ(taps, 1);
}

TEST_F(DisplayObjects, ScreenshotShowsDrawingOrderTintAndAlphaTheSameEveryRun) {
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        Node g = e().display().newGroup(stage());
        e().display().newImageRect(g, "red.png", 200, 200);                  // 0..200
        Node blue = e().display().newImage(g, "blue.png", 50, 50);           // 50..60
        Node cover = e().display().newRect(g, 150, 150, 100, 100);           // 150..250, white
        Node half = e().display().newRect(g, 300, 0, 100, 100);
        half.setFillColor(Color{0, 1, 0, 1});
        half.setAlpha(0.5f);
        Node hidden = e().display().newRect(g, 0, 300, 100, 100);
        hidden.setVisible(false);
        Node tinted = e().display().newImage(g, "red.png", 500, 0);
        tinted.setFillColor(Color{0.5f, 1, 1, 1});
        // An opaque picture half faded over white still blends.
        e().display().newRect(g, 600, 0, 40, 20);
        Node faded = e().display().newImage(g, "red.png", 600, 0);
        faded.setAlpha(0.5f);
        (void)blue;
        (void)cover;
        std::string file = dir + "/shot" + std::to_string(run) + ".png";
        ASSERT_TRUE(e().screenshot(file));
        EXPECT_EQ(pixel(file, 10, 10), 0xff0000u);
        EXPECT_EQ(pixel(file, 55, 55), 0x0000ffu);
        EXPECT_EQ(pixel(file, 175, 175), 0xffffffu);  // the later rectangle covers
        EXPECT_EQ(pixel(file, 350, 50), 0x008000u);   // half green over black
        EXPECT_EQ(pixel(file, 50, 350), 0x000000u);
        EXPECT_EQ(pixel(file, 510, 10), 0x800000u);
        EXPECT_NEAR(double(pixel(file, 610, 10) & 0xff), 0x80, 2);
        EXPECT_EQ(pixel(file, 610, 10) >> 16, 0xffu);
        EXPECT_EQ(pixel(file, 1000, 700), 0x000000u);
        shots[run] = bytes(file);
        g.removeSelf();
    }
    EXPECT_EQ(shots[0], shots[1]);
}

TEST_F(DisplayObjects, StaleHandlesAreHarmless) {
    Node n = e().display().newRect(stage(), 0, 0, 10, 10);
    n.setName("viejo");
    n.removeSelf();
    EXPECT_FALSE(n.valid());
    EXPECT_EQ(n.name(), "");
    n.setPosition(1, 2);
    n.setAlpha(0.5f);
    n.insert(stage());
    n.removeSelf();
    EXPECT_EQ(n.addTouchListener([](const TouchEvent&) { return true; }), kNoId);
    EXPECT_EQ(Node().numChildren(), 0);
}

TEST_F(DisplayObjects, AGroupCannotGoInsideItself) {
    Node g = e().display().newGroup(stage());
    Node inner = e().display().newGroup(g);
    inner.insert(g);
    EXPECT_EQ(g.parent(), stage());
    EXPECT_EQ(inner.parent(), g);
}

}  // namespace
