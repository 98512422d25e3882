// Analytics (a local log with the virtual time, the key kept secret) and the
// device's language from a locale.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "engine/engine.h"
#include "fixtures.h"

namespace {

TEST(Analytics, EachEventIsOneLineWithTheVirtualTimeAndAnEvent) {
    fixtures::TempDir dir;
    engine::Engine eng(fixtures::headless(dir.path(), dir.path()));
    std::vector<std::string> events;
    eng.setEventSink([&](double, const std::string& l) { events.push_back(l); });
    const std::string key = "K3Y9ABCDEFGH12345678";
    eng.analytics().init(key);
    EXPECT_TRUE(eng.analytics().started());
    eng.analytics().logEvent("ir a nivel 05");
    eng.advance(1000);
    const long t = std::lround(eng.now());
    eng.analytics().logEvent("Ir a nivel 6");

    EXPECT_EQ(fixtures::readText(dir.file("analytics.log")),
              "0\tir a nivel 05\n" + std::to_string(t) + "\tIr a nivel 6\n");
    EXPECT_NE(std::find(events.begin(), events.end(), "analytics ir a nivel 05"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "analytics Ir a nivel 6"), events.end());
    for (const std::string& l : events) EXPECT_EQ(l.find(key), std::string::npos) << l;
}

TEST(Analytics, AnEmptyKeyChangesNothingForTheGame) {
    fixtures::TempDir dir;
    engine::Engine eng(fixtures::headless(dir.path(), dir.path()));
    std::vector<std::string> events;
    eng.setEventSink([&](double, const std::string& l) { events.push_back(l); });
    eng.analytics().init("");
    EXPECT_FALSE(eng.analytics().started());
    eng.analytics().logEvent("ir a nivel 01");
    EXPECT_EQ(fixtures::readText(dir.file("analytics.log")), "0\tir a nivel 01\n");
    EXPECT_NE(std::find(events.begin(), events.end(), "analytics ir a nivel 01"), events.end());
}

// A FIFO in the log's place never blocks the game: the event still goes out,
// and one console line says the log cannot be written.
TEST(Analytics, ALogThatIsNoFileFailsAtOnce) {
    fixtures::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("analytics.log").c_str(), 0644), 0);
    engine::Engine eng(fixtures::headless(dir.path(), dir.path()));
    std::vector<std::string> events;
    eng.setEventSink([&](double, const std::string& l) { events.push_back(l); });
    eng.analytics().logEvent("ir a nivel 01");
    eng.analytics().logEvent("ir a nivel 02");
    EXPECT_EQ(events, (std::vector<std::string>{"console: analytics: cannot write analytics.log in " + dir.path(),
                                                "analytics ir a nivel 01", "analytics ir a nivel 02"}));
}

TEST(Device, LanguageFromLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"es-MX", "es"}, {"es", "es"},     {"ES_es", "es"},  {"en_US", "en"},
        {"en_GB.UTF-8", "en"}, {"fr_FR@euro", "fr"}, {"", "en"}, {"C", "en"},      {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"*", "en"},
    };
    for (auto [locale, lang] : cases) EXPECT_EQ(engine::languageFromLocale(locale), lang) << locale;
}

TEST(Device, TheGameSeesWhatTheAppInjects) {
    fixtures::TempDir dir;
    engine::EngineConfig c = fixtures::headless(dir.path(), dir.path());
    c.device.language = "es";
    c.device.model = "Desktop";
    c.device.pixelWidth = 1080;
    c.device.pixelHeight = 1920;
    engine::Engine eng(c);
    EXPECT_EQ(eng.device().language, "es");
    EXPECT_EQ(eng.device().model, "Desktop");
    EXPECT_EQ(eng.device().pixelWidth, 1080);
    EXPECT_EQ(eng.device().pixelHeight, 1920);
    EXPECT_EQ(eng.device().store, engine::AppStore::None);
}

}  // namespace
