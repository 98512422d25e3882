// Physics: sensor overlaps reported after the step to both bodies, bodies that
// follow their objects (moved by code or by transitions), plain bodies that
// fall and take forces, and bodies that go with their object or scene.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "fixtures.h"

namespace {

using engine::CollisionEvent;

class Bodies : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>(fixtures::headless(dir.path(), dir.file("data")));
        eng->physics().setGravity(0, 0);
    }

    // A 100 x 100 cube centred on (x, y) with a square sensor outline.
    engine::Node cube(const std::string& name, float x, float y) {
        engine::Node n = eng->display().newRect(eng->display().stage(), x - 50, y - 50, 100, 100);
        n.setName(name);
        return n;
    }
    engine::Id sensor(engine::Node n) {
        return eng->physics().addSensorBody(n, {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}});
    }
    // Notes "<self> began|ended <other>" for every report a body's listener gets.
    void listen(engine::Id body) {
        eng->physics().addCollisionListener(body, [this](const CollisionEvent& e) {
            log.push_back(e.selfNode.name() + (e.phase == CollisionEvent::Phase::Began ? " began " : " ended ") +
                          e.otherNode.name());
            times.push_back(eng->now());
        });
    }

    fixtures::TempDir dir;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> log;
    std::vector<double> times;
};

TEST_F(Bodies, SensorsMovedByTransitionsReportBeginAndEndToBothBodies) {
    engine::Node a = cube("cubopieza1", 100, 300), b = cube("cubopieza2", 400, 300);
    engine::Id ba = sensor(a), bb = sensor(b);
    listen(ba);
    listen(bb);
    eng->step();
    EXPECT_TRUE(log.empty());

    // a slides to x 320 in 600 ms: the boxes touch once a passes x 300.
    engine::TweenTarget to;
    to.x = 320;
    engine::TweenOptions over;
    over.timeMs = 600;
    eng->transitions().to(a, to, over);
    eng->advance(700);
    ASSERT_EQ(log, (std::vector<std::string>{"cubopieza1 began cubopieza2", "cubopieza2 began cubopieza1"}));
    EXPECT_GT(a.x(), 300 - 1e-3);
    // Reported on the first frame whose step saw them overlap.
    const double overlapAt = 200.0 / 220.0 * 600.0;
    EXPECT_GE(times[0], overlapAt);
    EXPECT_LT(times[0], overlapAt + 2 * engine::kFrameMs);

    log.clear();
    to.x = 100;
    eng->transitions().to(a, to, over);
    eng->advance(700);
    EXPECT_EQ(log, (std::vector<std::string>{"cubopieza1 ended cubopieza2", "cubopieza2 ended cubopieza1"}));
    EXPECT_EQ(eng->physics().nodeOf(ba), a);
}

TEST_F(Bodies, SensorsMovedByCodeAndTransparentOnesReportToo) {
    engine::Node a = cube("a", 100, 100), b = cube("b", 500, 100);
    engine::Id ba = sensor(a);
    sensor(b);
    listen(ba);
    a.setAlpha(0);
    eng->timers().performWithDelay(100, [&] {
        a.setPosition(480, 120);
        log.push_back("handler returns");
    });
    eng->advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"handler returns", "a began b"})) << "never inside game code";
}

TEST_F(Bodies, BodiesMadeOnTopOfOneAnotherAndMovedApartInOneCallReportNothing) {
    engine::Node a = cube("a", 300, 300), b = cube("b", 300, 300);
    engine::Id ba = sensor(a), bb = sensor(b);
    listen(ba);
    listen(bb);
    a.setPosition(100, 300);
    b.setPosition(600, 300);
    eng->advance(500);
    EXPECT_TRUE(log.empty());
}

TEST_F(Bodies, EveryListenerOfEitherBodyHearsIt) {
    engine::Node a = cube("a", 100, 100), b = cube("b", 140, 100);
    engine::Id ba = sensor(a), bb = sensor(b);
    int heardA = 0, heardB = 0;
    eng->physics().addCollisionListener(ba, [&](const CollisionEvent& e) { heardA += e.other == bb; });
    eng->physics().addCollisionListener(ba, [&](const CollisionEvent& e) { heardA += e.other == bb; });
    engine::Id gone = eng->physics().addCollisionListener(bb, [&](const CollisionEvent&) { heardB += 100; });
    eng->physics().addCollisionListener(bb, [&](const CollisionEvent& e) { heardB += e.other == ba && e.self == bb; });
    eng->physics().removeCollisionListener(bb, gone);
    eng->step();
    EXPECT_EQ(heardA, 2);
    EXPECT_EQ(heardB, 1);
}

TEST_F(Bodies, AnOutlineOfMoreThanEightPointsStillOverlapsOnce) {
    engine::Node a = cube("a", 100, 100), b = cube("b", 400, 100);
    std::vector<engine::Vec2> circle;
    for (int i = 0; i < 16; ++i)
        circle.push_back({50 * std::cos(float(i) * 6.2831853f / 16), 50 * std::sin(float(i) * 6.2831853f / 16)});
    engine::Id ba = eng->physics().addSensorBody(a, circle), bb = eng->physics().addSensorBody(b, circle);
    listen(ba);
    listen(bb);
    a.setPosition(390, 100);
    eng->step();
    a.setPosition(100, 100);
    eng->step();
    EXPECT_EQ(log, (std::vector<std::string>{"a began b", "b began a", "a ended b", "b ended a"}));
}

TEST_F(Bodies, PlainBodiesFallUnderGravityAndTakeForcesWhileHidden) {
    engine::Node star = eng->display().newRect(eng->display().stage(), 490, 90, 20, 20);
    engine::Node still = eng->display().newRect(eng->display().stage(), 190, 90, 20, 20);
    engine::Id s = eng->physics().addDynamicBody(star);
    eng->physics().addDynamicBody(still);
    star.setVisible(false);
    eng->advance(1000);
    EXPECT_FLOAT_EQ(star.y(), 100) << "gravity (0, 0): nothing falls";
    EXPECT_FLOAT_EQ(still.x(), 200);

    eng->physics().setGravity(0, 10);
    EXPECT_FLOAT_EQ(eng->physics().gravity().y, 10);
    eng->physics().applyForce(s, 2, -4, star.x(), star.y());
    eng->advance(1000);
    EXPECT_GT(star.y(), 200) << "it fell, hidden";
    EXPECT_GT(still.y(), 200) << "a body asleep in no gravity wakes when gravity changes";
    EXPECT_GT(star.x(), 500.5f) << "the force pushed it right";
    EXPECT_GT(eng->physics().linearVelocity(s).y, 100);
}

TEST_F(Bodies, ABodyGoesWithItsObjectAndItsPartnerHearsTheEnd) {
    engine::Node a = cube("a", 100, 100), b = cube("b", 150, 100);
    engine::Id ba = sensor(a), bb = sensor(b);
    listen(bb);
    eng->step();
    ASSERT_EQ(log, (std::vector<std::string>{"b began a"}));
    a.removeSelf();
    EXPECT_FALSE(eng->physics().isBody(ba));
    eng->step();
    EXPECT_EQ(log.back(), "b ended ");
    EXPECT_TRUE(eng->physics().isBody(bb));
    eng->physics().removeBody(bb);
    eng->physics().removeBody(bb);  // harmless
    EXPECT_FALSE(eng->physics().nodeOf(bb).valid());
}

TEST_F(Bodies, BodiesOfALeftSceneAreRemoved) {
    engine::Id body = engine::kNoId;
    struct Maker : engine::Scene {
        std::function<void(engine::Node)> fn;
        void create(engine::Node view) override { fn(view); }
    };
    eng->scenes().registerScene("nivel01", [&](engine::Engine&) {
        auto m = std::make_unique<Maker>();
        m->fn = [&](engine::Node view) {
            engine::Node n = eng->display().newRect(view, 0, 0, 10, 10);
            body = eng->physics().addSensorBody(n, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
        };
        return m;
    });
    eng->scenes().registerScene("menu", [](engine::Engine&) { return std::make_unique<engine::Scene>(); });
    engine::SceneChange now{engine::SceneChange::Effect::None, 0};
    eng->scenes().gotoScene("nivel01", now);
    eng->step();
    ASSERT_TRUE(eng->physics().isBody(body));
    eng->scenes().gotoScene("menu", now);
    eng->step();
    eng->step();
    EXPECT_FALSE(eng->physics().isBody(body));
}

}  // namespace
