// Sprite sheets: frame placement (trimmed pictures, mirroring, the worked
// example of the conductor), grid cells, sequence timing on the virtual clock,
// and what the player sees on a screenshot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "fixtures.h"
#include "media/sheet_math.h"

namespace {

using engine::SheetFrame;
using engine::media::placeFrame;

// A frame-table record: spriteColorRect -> offset and size, textureRect ->
// source, spriteSourceSize -> box.
SheetFrame tableFrame(int cx, int cy, int w, int h, int tx, int ty, int bw, int bh) {
    SheetFrame f;
    f.sourceX = tx;
    f.sourceY = ty;
    f.sourceWidth = w;
    f.sourceHeight = h;
    f.offsetX = cx;
    f.offsetY = cy;
    f.boxWidth = bw;
    f.boxHeight = bh;
    return f;
}

TEST(FramePlacement, PicturesStandAtTheirOffsetInsideTheBox) {
    struct Case {
        const char* what;
        SheetFrame frame;
        float x, y;
        bool mirrored;
        float left, top, right, bottom;  // the picture on the canvas
    } cases[] = {
        {"conductor at rest, frame 1", tableFrame(138, 113, 220, 266, 802, 529, 512, 512), 512, 547, false, 394, 404,
         614, 670},
        {"bow, frame 1", tableFrame(248, 26, 210, 266, 1, 1, 550, 330), 427, 544, false, 400, 405, 610, 671},
        {"left curtain closed", tableFrame(0, 0, 682, 768, 2, 772, 720, 768), 192, 384, false, -168, 0, 514, 768},
        {"right curtain closed (mirrored)", tableFrame(0, 0, 682, 768, 2, 772, 720, 768), 832, 384, true, 510, 0,
         1192, 768},
        {"left curtain open", tableFrame(0, 0, 212, 768, 1532, 772, 720, 768), 192, 304, false, -168, -80, 44,
         688},
        {"right curtain open (mirrored)", tableFrame(0, 0, 212, 768, 1532, 772, 720, 768), 832, 304, true, 980, -80,
         1192, 688},
        {"conductor mirrored", tableFrame(138, 113, 220, 266, 802, 529, 512, 512), 512, 547, true, 410, 404, 630,
         670},
        {"picture spanning the box width", tableFrame(0, 48, 154, 203, 152, 609, 154, 307), 100, 200, false, 23,
         94.5f, 177, 297.5f},
        {"picture spanning the box height", tableFrame(15, 0, 116, 154, 240, 2, 154, 154), 77, 77, false, 15, 0,
         131, 154},
    };
    for (const Case& c : cases) {
        auto p = placeFrame(c.frame, c.x, c.y, c.mirrored);
        EXPECT_FLOAT_EQ(p.picture.x, c.left) << c.what;
        EXPECT_FLOAT_EQ(p.picture.y, c.top) << c.what;
        EXPECT_FLOAT_EQ(p.picture.x + p.picture.width, c.right) << c.what;
        EXPECT_FLOAT_EQ(p.picture.y + p.picture.height, c.bottom) << c.what;
        // The box is centred on the position, mirrored or not.
        EXPECT_FLOAT_EQ(p.box.x + p.box.width / 2, c.x) << c.what;
        EXPECT_FLOAT_EQ(p.box.y + p.box.height / 2, c.y) << c.what;
    }
}

TEST(GridSheet, CellsInReadingOrderAreTheirOwnBoxes) {
    auto frames = engine::media::gridFrames(330 * 3, 400 * 8, 330, 400, 22);
    ASSERT_EQ(frames.size(), 22u);
    struct Cell {
        int k, x, y;
    } cells[] = {{1, 0, 0}, {2, 330, 0}, {3, 660, 0}, {4, 0, 400}, {22, 0, 2800}};
    for (auto [k, x, y] : cells) {
        const SheetFrame& f = frames[k - 1];
        EXPECT_EQ(f.sourceX, x) << k;
        EXPECT_EQ(f.sourceY, y) << k;
        EXPECT_EQ(f.sourceWidth, 330);
        EXPECT_EQ(f.boxWidth, 330);
        EXPECT_EQ(f.boxHeight, 400);
        EXPECT_EQ(f.offsetX, 0);
        EXPECT_EQ(f.offsetY, 0);
    }
    EXPECT_EQ(engine::media::gridFrames(106 * 4 + 50, 173 * 5, 106, 173, 0).size(), 20u) << "whole cells only";
}

engine::SequenceDef seq(const std::string& name, int start, int count, double timeMs = 1000, int loops = 0) {
    engine::SequenceDef d;
    d.name = name;
    d.start = start;
    d.count = count;
    d.timeMs = timeMs;
    d.loopCount = loops;
    return d;
}

// --- Through the engine -----------------------------------------------------

constexpr std::uint32_t kRed = 0xff0000ff, kBlue = 0x0000ffff;

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        // A 64 x 64 atlas, blue but for a red picture at (10, 20), 8 x 6.
        ASSERT_TRUE(fixtures::writePng(dir.file("atlas.png"), 64, 64, [](int x, int y) {
            return (x >= 10 && x < 18 && y >= 20 && y < 26) ? kRed : kBlue;
        }));
        // A grid of 3 x 2 cells of 20 x 10, cell k filled with grey level k * 40.
        ASSERT_TRUE(fixtures::writePng(dir.file("grid.png"), 60, 20, [](int x, int y) {
            std::uint32_t k = (y / 10) * 3 + (x / 20) + 1;
            std::uint32_t g = k * 40;
            return (g << 24) | (g << 16) | (g << 8) | 0xff;
        }));
        eng = std::make_unique<engine::Engine>(fixtures::headless(dir.path(), dir.file("data")));
        eng->setEventSink([this](double, const std::string& l) { events.push_back(l); });
    }

    // One frame: the red picture drawn at (3, 4) inside a 20 x 16 box.
    engine::Id redSheet() { return eng->sprites().newSheet("atlas.png", {tableFrame(3, 4, 8, 6, 10, 20, 20, 16)}); }

    // Nine frames of one picture, like the curtain; sequences like its own.
    engine::Sprite nineFrameSprite(int loops = 1, double timeMs = 1250) {
        std::vector<SheetFrame> frames(9, tableFrame(0, 0, 8, 6, 10, 20, 20, 16));
        engine::Id sheet = eng->sprites().newSheet("atlas.png", frames);
        engine::SequenceDef abrir{"abrir", 1, 9, {}, timeMs, loops};
        engine::SequenceDef cerrar{"cerrar", 1, 9, {9, 8, 7, 6, 5, 4, 3, 2, 1}, timeMs, loops};
        return eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 9}, {abrir, cerrar});
    }

    std::uint32_t pixelAt(int x, int y) {
        std::string shot = dir.file("shot.png");
        EXPECT_TRUE(eng->screenshot(shot));
        return fixtures::pixelOf(shot, x, y);
    }

    fixtures::TempDir dir;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> events;
};

TEST_F(Sprites, TheTrimmedPictureIsDrawnAtItsOffsetAndMirroredAboutThePosition) {
    engine::Id sheet = redSheet();
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 1}, {seq("on", 1, 1)});
    s.setPosition(100, 100);
    EXPECT_FLOAT_EQ(s.width(), 20);
    EXPECT_FLOAT_EQ(s.height(), 16);
    eng->step();
    // Box 90..110 x 92..108; the picture 93..101 x 96..102.
    struct Probe {
        int x, y;
        bool red;
    };
    for (Probe p : std::vector<Probe>{{93, 96, true}, {100, 101, true}, {92, 98, false}, {101, 98, false},
                                      {96, 95, false}, {96, 102, false}})
        EXPECT_EQ(pixelAt(p.x, p.y) == kRed, p.red) << p.x << "," << p.y;

    // Mirrored: 100 + 10 - 3 - 8 = 99 .. 107.
    s.setMirrored(true);
    eng->step();
    for (Probe p : std::vector<Probe>{{99, 96, true}, {106, 101, true}, {98, 98, false}, {107, 98, false},
                                      {94, 98, false}})
        EXPECT_EQ(pixelAt(p.x, p.y) == kRed, p.red) << "mirrored " << p.x << "," << p.y;
}

TEST_F(Sprites, AReleasedSheetFreesItsImageAndItsSpritesDrawNothing) {
    engine::Id sheet = redSheet();
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 1}, {seq("on", 1, 1)});
    s.setPosition(100, 100);
    eng->step();
    ASSERT_EQ(pixelAt(96, 98), kRed);
    eng->sprites().release(sheet);
    EXPECT_FALSE(eng->sprites().isLoaded(sheet));
    EXPECT_EQ(eng->sprites().frameCount(sheet), 0);
    eng->step();
    EXPECT_NE(pixelAt(96, 98), kRed);
    s.setSequence("on");
    s.play();
    eng->advance(100);  // a sprite on a released sheet is harmless
    eng->sprites().release(sheet);
}

TEST_F(Sprites, AMissingAtlasIsNamedAndTheSheetDrawsNothing) {
    engine::Id sheet = eng->sprites().newSheet("nothere.png", {tableFrame(0, 0, 8, 8, 0, 0, 8, 8)});
    bool named = false;
    for (auto& l : events) named |= l.find("nothere.png") != std::string::npos;
    EXPECT_TRUE(named);
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 1}, {seq("on", 1, 1)});
    s.setPosition(50, 50);
    eng->step();
    EXPECT_NE(pixelAt(50, 50), kRed);
    EXPECT_EQ(eng->sprites().frameCount(sheet), 1);
}

TEST_F(Sprites, GridSheetFramesAreCellsInReadingOrder) {
    engine::Id sheet = eng->sprites().newGridSheet("grid.png", 20, 10);
    ASSERT_EQ(eng->sprites().frameCount(sheet), 6);
    engine::SequenceDef run{"on", 1, 6, {}, 6 * engine::kFrameMs * 2, 0};
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 6}, {run});
    s.setPosition(200, 200);
    s.play();
    for (int k = 1; k <= 6; ++k) {
        ASSERT_EQ(s.sheetFrame(), k);
        std::uint32_t grey = fixtures::pixelOf([&] {
            eng->screenshot(dir.file("grid_shot.png"));
            return dir.file("grid_shot.png");
        }(), 200, 200);
        EXPECT_EQ(grey >> 24, std::uint32_t(k * 40)) << "cell " << k;
        eng->step();
        eng->step();
    }
    EXPECT_EQ(s.sheetFrame(), 1) << "played forever: round again";
}

// The frame shown at each frame of the loop, for a nine-frame sequence of
// 1250 ms run once: frame k from (k - 1) * 1250 / 9 ms after play.
TEST_F(Sprites, ASequenceSpreadsItsTimeEvenlyAndRestsOnItsLastFrame) {
    engine::Sprite s = nineFrameSprite();
    EXPECT_EQ(s.sequence(), "abrir");
    EXPECT_EQ(s.frame(), 1);
    EXPECT_FALSE(s.isPlaying());
    eng->advance(500);
    EXPECT_EQ(s.frame(), 1) << "a new sprite stands still";

    s.play();
    const double t0 = eng->now();
    const double each = 1250.0 / 9;
    std::vector<int> seen;
    while (eng->now() < t0 + 1600) {
        eng->step();
        const double e = eng->now() - t0;
        int expected = std::min(9, int(std::floor(e / each + 1e-6)) + 1);
        ASSERT_EQ(s.frame(), expected) << "at " << e << " ms";
        if (seen.empty() || seen.back() != s.frame()) seen.push_back(s.frame());
        EXPECT_EQ(s.isPlaying(), e < 1250 - 1e-6) << "at " << e << " ms";
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.sheetFrame(), 9);
}

TEST_F(Sprites, SelectPlayPauseAndSelectAgain) {
    engine::Sprite s = nineFrameSprite();
    const double each = 1250.0 / 9;
    s.setSequence("cerrar");
    EXPECT_EQ(s.sheetFrame(), 9) << "a frame list: its first entry";
    s.play();
    eng->advance(each * 3 + 1);
    EXPECT_EQ(s.frame(), 4);
    EXPECT_EQ(s.sheetFrame(), 6);
    s.pause();
    eng->advance(1000);
    EXPECT_EQ(s.frame(), 4) << "pause holds the frame shown";
    EXPECT_FALSE(s.isPlaying());
    s.play();
    for (int i = 0; i < 4; ++i) eng->step();  // 133 ms: less than one picture's time
    EXPECT_EQ(s.frame(), 4) << "play runs on from the frame shown";
    eng->step();
    EXPECT_EQ(s.frame(), 5);
    // Selecting again, even the same sequence, starts it from its first frame, still.
    s.setSequence("cerrar");
    EXPECT_EQ(s.frame(), 1);
    EXPECT_EQ(s.sheetFrame(), 9);
    EXPECT_FALSE(s.isPlaying());
    s.setSequence("abrir");
    s.play();
    eng->advance(2000);
    EXPECT_EQ(s.sheetFrame(), 9) << "run once: rests on its last frame";
    s.setSequence("cerrar");
    s.play();
    eng->advance(2000);
    EXPECT_EQ(s.sheetFrame(), 1);
}

TEST_F(Sprites, LoopCounts) {
    struct Case {
        int loops;
        double afterMs;
        int frame;
        bool playing;
    } cases[] = {
        {0, 900 + 450, 5, true},  // forever: round again
        {2, 900 + 450, 5, true},  // second run
        {2, 1800 + 50, 9, false}, // two runs done
        {1, 950, 9, false},
    };
    for (const Case& c : cases) {
        engine::Sprite s = nineFrameSprite(c.loops, 900);  // 100 ms a frame
        s.play();
        eng->advance(c.afterMs);
        EXPECT_EQ(s.frame(), c.frame) << "loops " << c.loops << " after " << c.afterMs;
        EXPECT_EQ(s.isPlaying(), c.playing) << "loops " << c.loops << " after " << c.afterMs;
        s.removeSelf();
    }
}

TEST_F(Sprites, AFrameSetTakesPartOfTheSheet) {
    std::vector<SheetFrame> frames;
    for (int k = 0; k < 24; ++k) frames.push_back(tableFrame(0, 0, 8, 6, 10, 20, 20, 16 + k));
    engine::Id sheet = eng->sprites().newSheet("atlas.png", frames);
    EXPECT_EQ(eng->sprites().frameCount(sheet), 24);
    EXPECT_EQ(eng->sprites().frameOf(sheet, 24)->boxHeight, 39);
    EXPECT_EQ(eng->sprites().frameOf(sheet, 25), nullptr);
    EXPECT_EQ(eng->sprites().frameOf(sheet, 0), nullptr);
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {sheet, 1, 12},
                                                {seq("on", 1, 12, 12 * 100.0, 1)});
    s.play();
    eng->advance(5000);
    EXPECT_EQ(s.sheetFrame(), 12) << "the set's last frame; 13 to 24 are never shown";
    EXPECT_FLOAT_EQ(s.height(), 27);
}

TEST_F(Sprites, ASpriteMadeWithNoPositionHasItsBoxAtTheOrigin) {
    engine::Sprite s = eng->sprites().newSprite(eng->display().stage(), {redSheet(), 1, 1}, {seq("on", 1, 1)});
    EXPECT_FLOAT_EQ(s.x(), 10);
    EXPECT_FLOAT_EQ(s.y(), 8);
    EXPECT_EQ(s.file(), "atlas.png");
    EXPECT_EQ(s.kind(), engine::NodeKind::Sprite);
}

TEST_F(Sprites, SheetsOfALeftSceneAreReleased) {
    engine::Id sheet = engine::kNoId;
    struct Maker : engine::Scene {
        std::function<void()> fn;
        void create(engine::Node) override { fn(); }
    };
    eng->scenes().registerScene("nivel01", [&](engine::Engine&) {
        auto m = std::make_unique<Maker>();
        m->fn = [&] { sheet = redSheet(); };
        return m;
    });
    eng->scenes().registerScene("menu", [](engine::Engine&) { return std::make_unique<engine::Scene>(); });
    engine::SceneChange now{engine::SceneChange::Effect::None, 0};
    eng->scenes().gotoScene("nivel01", now);
    eng->step();
    ASSERT_TRUE(eng->sprites().isLoaded(sheet));
    eng->scenes().gotoScene("menu", now);
    eng->step();
    eng->step();
    EXPECT_FALSE(eng->sprites().isLoaded(sheet));
}

TEST_F(Sprites, ALeftScenesSpritesFadeOutWithItsViewThenLoseTheirPicture) {
    // The scene releases its sheets in its exit step, as a level does; its
    // view still fades out over the cross-fade and must show its sprites,
    // still playing, until then.
    engine::Id sheet = engine::kNoId;
    engine::Sprite animated;
    struct Level : engine::Scene {
        std::function<void(engine::Node)> build;
        std::function<void()> leave;
        void create(engine::Node view) override { build(view); }
        void exit() override { leave(); }
    };
    eng->scenes().registerScene("nivel01", [&](engine::Engine& e) {
        auto m = std::make_unique<Level>();
        m->build = [&](engine::Node view) {
            sheet = redSheet();
            engine::Sprite s = e.sprites().newSprite(view, {sheet, 1, 1}, {seq("on", 1, 1)});
            s.setPosition(100, 100);
            animated = nineFrameSprite(0, 900);  // 100 ms a frame, looping
            view.insert(animated);
            animated.play();
        };
        m->leave = [&] { e.sprites().release(sheet); };
        return m;
    });
    eng->scenes().registerScene("menu", [](engine::Engine&) { return std::make_unique<engine::Scene>(); });
    eng->scenes().gotoScene("nivel01", {engine::SceneChange::Effect::None, 0});
    eng->step();
    ASSERT_EQ(pixelAt(96, 98), kRed);

    eng->scenes().gotoScene("menu", {engine::SceneChange::Effect::CrossFade, 500});
    eng->step();
    EXPECT_FALSE(eng->sprites().isLoaded(sheet));  // released at once for the game...
    const std::uint32_t early = pixelAt(96, 98);   // ...but still on show, fading out
    EXPECT_GT((early >> 24) & 0xff, 0x40u) << std::hex << early;
    const int frame = animated.frame();
    eng->advance(250);
    EXPECT_TRUE(eng->scenes().isChanging());
    EXPECT_NE(animated.frame(), frame) << "the animation plays on during the fade";
    EXPECT_GT((pixelAt(96, 98) >> 24) & 0xff, 0x20u) << "the released sheet's picture stays on show";
    eng->advance(350);
    EXPECT_FALSE(eng->scenes().isChanging());
    EXPECT_NE(pixelAt(96, 98), kRed);
    EXPECT_EQ((pixelAt(96, 98) >> 24) & 0xff, 0u);
}

}  // namespace
