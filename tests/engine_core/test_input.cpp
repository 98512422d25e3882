// Touch dispatch (topmost first, handled stops, focus, transparency, taps)
// and the letterbox mapping from window pixels to canvas units.
#include "harness.h"
#include "internal.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class Touch : public EngineTest {
protected:
    // Three overlapping squares 0..100, bottom "a", middle "b", top "c".
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* n : {"a", "b", "c"}) {
            Node r = e().display().newRect(stage(), 0, 0, 100, 100);
            r.setName(n);
            nodes.push_back(r);
        }
    }
    // Listens on `n` for touches (and taps), noting "<name>:<phase>" / "<name>:tap".
    void listen(Node n, bool handled, bool taps = false) {
        std::string name = n.name();
        if (taps)
            n.addTapListener([this, name, handled](const TapEvent&) {
                got.push_back(name + ":tap");
                return handled;
            });
        else
            n.addTouchListener([this, name, handled](const TouchEvent& ev) {
                static const char* phases[] = {"began", "moved", "ended", "cancelled"};
                got.push_back(name + ":" + phases[int(ev.phase)]);
                return handled;
            });
    }
    void tap(float x, float y) {
        e().touchDown(x, y);
        e().touchUp(x, y);
        e().step();
    }
    std::vector<Node> nodes;
    std::vector<std::string> got;
};

TEST_F(Touch, TopmostFirstAndHandledStops) {
    listen(nodes[0], true);
    listen(nodes[1], true);
    listen(nodes[2], false);  // lets it through
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"c:began", "b:began", "c:ended", "b:ended"}));
}

TEST_F(Touch, ReinsertingBringsToTheTop) {
    listen(nodes[0], true);
    listen(nodes[2], true);
    stage().insert(nodes[0]);  // a is now above c
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"a:began", "a:ended"}));
}

struct HideCase {
    const char* name;
    std::function<void(Node top, Node group)> hide;
};

class Hidden : public Touch, public ::testing::WithParamInterface<HideCase> {};

TEST_P(Hidden, TransparentOrHiddenReceiveNeitherTouchesNorTaps) {
    Node g = e().display().newGroup(stage());
    Node top = e().display().newRect(g, 0, 0, 100, 100);
    top.setName("top");
    listen(top, true);
    listen(top, true, true);
    listen(nodes[0], false);
    listen(nodes[0], false, true);
    GetParam().hide(top, g);
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"a:began", "a:ended", "a:tap"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Hidden,
                         ::testing::Values(HideCase{"alpha0", [](Node t, Node) { t.setAlpha(0); }},
                                           HideCase{"invisible", [](Node t, Node) { t.setVisible(false); }},
                                           HideCase{"parent_alpha0", [](Node, Node g) { g.setAlpha(0); }},
                                           HideCase{"parent_invisible", [](Node, Node g) { g.setVisible(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Touch, TapOnlyObjectLetsTouchPhasesThroughAndTapComesAfterEnded) {
    listen(nodes[2], true, true);
    listen(nodes[0], true);
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"a:began", "a:ended", "c:tap"}));
}

TEST_F(Touch, DragIsNoTap) {
    listen(nodes[2], true, true);
    e().touchDown(10, 10);
    e().step();
    e().touchMove(60, 60);
    e().step();
    e().touchUp(60, 60);
    e().step();
    EXPECT_TRUE(got.empty());
}

TEST_F(Touch, FocusGetsEveryLaterPhaseWhereverWhateverItsAlpha) {
    nodes[2].addTouchListener([&](const TouchEvent& ev) {
        got.push_back("c:" + std::to_string(int(ev.phase)) + "@" + std::to_string(int(ev.x)));
        if (ev.phase == TouchPhase::Began) {
            nodes[2].setFocus();
            nodes[2].setAlpha(0);  // the focus holds while it is transparent
        }
        return true;
    });
    Node far = e().display().newRect(stage(), 500, 500, 100, 100);
    far.setName("far");
    listen(far, true);
    e().touchDown(50, 50);
    e().step();
    e().touchMove(550, 550);
    e().step();
    e().touchUp(550, 550);
    e().step();
    EXPECT_EQ(got, (std::vector<std::string>{"c:0@50", "c:1@550", "c:2@550"}));
    // The next touch starts without focus: the transparent object gets nothing.
    got.clear();
    tap(550, 550);
    EXPECT_EQ(got, (std::vector<std::string>{"far:began", "far:ended"}));
}

TEST_F(Touch, ListenersAddedDuringDispatchTakeEffectAfterIt) {
    nodes[2].addTouchListener([&](const TouchEvent& ev) {
        if (ev.phase == TouchPhase::Began) listen(nodes[2], false);
        return false;
    });
    e().touchDown(50, 50);
    e().step();
    EXPECT_TRUE(got.empty());
    e().touchUp(50, 50);
    e().step();
    EXPECT_EQ(got, (std::vector<std::string>{"c:ended"}));
}

TEST_F(Touch, SingleTouchIgnoresASecondFinger) {
    listen(nodes[2], true);
    e().touchDown(50, 50);
    e().touchDown(60, 60);
    e().touchUp(50, 50);
    e().step();
    EXPECT_EQ(got, (std::vector<std::string>{"c:began", "c:ended"}));
}

TEST_F(Touch, RemovingAnObjectInItsHandlerIsSafe) {
    nodes[2].addTouchListener([&](const TouchEvent&) {
        nodes[2].removeSelf();
        nodes[1].removeSelf();
        return false;
    });
    listen(nodes[1], true);
    listen(nodes[0], true);
    tap(50, 50);
    EXPECT_EQ(got, (std::vector<std::string>{"a:began", "a:ended"}));
}

// Window sizes: the canvas fills the largest centred 4:3 rectangle.
struct Box {
    int w, h;
    float left, top, width, height;
};
class Letterbox : public ::testing::TestWithParam<Box> {};

TEST_P(Letterbox, MapsTheCanvasRectangleOntoTheCanvas) {
    const Box b = GetParam();
    Rect r = letterboxRect(b.w, b.h);
    EXPECT_EQ(r.x, b.left);
    EXPECT_EQ(r.y, b.top);
    EXPECT_EQ(r.width, b.width);
    EXPECT_EQ(r.height, b.height);

    EngineConfig c;
    c.headless = true;
    c.windowWidth = b.w;
    c.windowHeight = b.h;
    Engine eng(c);
    Vec2 tl = eng.windowToCanvas(b.left, b.top);
    Vec2 br = eng.windowToCanvas(b.left + b.width, b.top + b.height);
    Vec2 mid = eng.windowToCanvas(b.w / 2.0f, b.h / 2.0f);
    EXPECT_NEAR(tl.x, 0, 1e-3);
    EXPECT_NEAR(tl.y, 0, 1e-3);
    EXPECT_NEAR(br.x, 1024, 1e-3);
    EXPECT_NEAR(br.y, 768, 1e-3);
    EXPECT_NEAR(mid.x, 512, 1024.0f / b.width);  // within one window pixel
    EXPECT_NEAR(mid.y, 384, 768.0f / b.height);
    // The bands map outside the canvas.
    if (b.left > 0) {
        EXPECT_LT(eng.windowToCanvas(0, b.h / 2.0f).x, 0);
    }
    if (b.top > 0) {
        EXPECT_LT(eng.windowToCanvas(b.w / 2.0f, 0).y, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Letterbox,
                         ::testing::Values(Box{1024, 768, 0, 0, 1024, 768}, Box{2048, 1536, 0, 0, 2048, 1536},
                                           Box{1920, 1080, 240, 0, 1440, 1080}, Box{1366, 768, 171, 0, 1024, 768},
                                           Box{800, 800, 0, 100, 800, 600}, Box{1023, 767, 0, 0, 1023, 767},
                                           Box{801, 601, 0, 0, 801, 601}, Box{767, 1025, 0, 225, 767, 575},
                                           Box{333, 111, 92, 0, 148, 111}, Box{1, 1, 0, 0, 1, 1}));

TEST(LetterboxTouch, WindowPointerLandsOnTheObjectUnderIt) {
    EngineConfig c;
    c.headless = true;
    c.windowWidth = 1920;
    c.windowHeight = 1080;
    Engine eng(c);
    Node r = eng.display().newRect(eng.display().stage(), 1000, 700, 24, 68);  // bottom-right corner
    int hits = 0;
    r.addTouchListener([&](const TouchEvent& ev) {
        ++hits;
        EXPECT_NEAR(ev.x, 1012, 2);
        return true;
    });
    // Canvas (1012, 740) is window (240 + 1012 * 1.40625, 740 * 1.40625).
    eng.windowPointer(TouchPhase::Began, 240 + 1012 * 1.40625f, 740 * 1.40625f);
    eng.step();
    EXPECT_EQ(hits, 1);
}

}  // namespace
