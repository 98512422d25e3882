// Storage: round trips, refused names, atomic replacement (a crash between
// write and rename keeps the old value), damaged and unreadable entries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "engine/engine.h"
#include "fixtures.h"
#include "media/files.h"

namespace {

struct Events {
    std::vector<std::string> lines;
    bool has(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
    bool anyContains(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

engine::EngineConfig configFor(const std::string& dataDir) { return fixtures::headless(dataDir, dataDir); }

class StoredTexts : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>(configFor(dir.path()));
        eng->setEventSink([this](double, const std::string& l) { events.lines.push_back(l); });
    }
    fixtures::TempDir dir;
    Events events;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(StoredTexts, ValuesComeBackExactlyAndEveryWriteIsAnEvent) {
    struct Case {
        std::string name, value;
    } cases[] = {
        {"currentLevel.txt", "0"},
        {"estrellastotales_st.txt", "120"},
        {"estrellasnivel07_st.txt", "3"},
        {"blank.txt", ""},
        {"lines.txt", "two\nlines\n"},
        {"utf8.txt", "Créditos ¡sí!"},
        {"nul.txt", std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(eng->storage().save(c.name, c.value)) << c.name;
        EXPECT_EQ(eng->storage().load(c.name), c.value) << c.name;
        EXPECT_TRUE(events.has("store " + c.name + " = " + c.value)) << c.name;
        EXPECT_EQ(fixtures::readText(dir.file(c.name)), c.value) << "one plain file per name";
    }
    // A later run (a new engine on the same folder) reads the same texts.
    eng.reset();
    engine::Engine again(configFor(dir.path()));
    for (const Case& c : cases) EXPECT_EQ(again.storage().load(c.name), c.value) << c.name;
}

TEST_F(StoredTexts, NothingStoredReadsEmpty) {
    EXPECT_EQ(eng->storage().load("currentLevel.txt"), "empty");
    eng->storage().save("currentLevel.txt", "4");
    eng->storage().save("currentLevel.txt", "5");
    EXPECT_EQ(eng->storage().load("currentLevel.txt"), "5");
}

TEST_F(StoredTexts, NamesThatAreNotPlainFileNamesAreRefused) {
    const std::string bad[] = {"", "a/b.txt", "/etc/passwd", "..", "../x.txt", "x..txt", "sub\\x.txt", "./x"};
    for (const std::string& name : bad) {
        events.lines.clear();
        EXPECT_FALSE(eng->storage().save(name, "1")) << name;
        EXPECT_TRUE(events.anyContains("console")) << "a console line for " << name;
        EXPECT_FALSE(events.anyContains("store ")) << name;
        EXPECT_EQ(eng->storage().load(name), "empty") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "x.txt"));
}

TEST_F(StoredTexts, AGivenDataFolderIsCreated) {
    std::string nested = dir.file("a/b/c");
    engine::Engine e(configFor(nested));
    EXPECT_EQ(e.storage().folder(), nested);
    EXPECT_TRUE(e.storage().save("currentLevel.txt", "2"));
    EXPECT_EQ(fixtures::readText(nested + "/currentLevel.txt"), "2");
}

// A crash after the temp file is written and synced but before the rename:
// the old value is intact, the leftover temp file changes nothing, and the
// next save goes through.
TEST_F(StoredTexts, ACrashBeforeTheRenameKeepsTheOldValue) {
    ASSERT_TRUE(eng->storage().save("currentLevel.txt", "7"));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::media::setBeforeRenameHook([](const std::string&) { ::kill(::getpid(), SIGKILL); });
        eng->storage().save("currentLevel.txt", "8");
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer died mid-write";

    const std::string temp = engine::media::tempPathFor(dir.file("currentLevel.txt"));
    EXPECT_TRUE(std::filesystem::exists(temp)) << "the half-done write is left behind";
    EXPECT_EQ(fixtures::readText(temp), "8");
    EXPECT_EQ(eng->storage().load("currentLevel.txt"), "7");

    engine::Engine next(configFor(dir.path()));
    EXPECT_EQ(next.storage().load("currentLevel.txt"), "7");
    EXPECT_TRUE(next.storage().save("currentLevel.txt", "9"));
    EXPECT_EQ(next.storage().load("currentLevel.txt"), "9");
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(StoredTexts, AFolderInPlaceOfAnEntryReadsEmptyAndRefusesTheWrite) {
    std::filesystem::create_directory(dir.file("currentLevel.txt"));
    EXPECT_EQ(eng->storage().load("currentLevel.txt"), "empty");
    events.lines.clear();
    EXPECT_FALSE(eng->storage().save("currentLevel.txt", "3"));
    EXPECT_TRUE(events.anyContains("currentLevel.txt")) << "the console line names the entry";
    EXPECT_FALSE(events.has("store currentLevel.txt = 3"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("currentLevel.txt")));
    EXPECT_FALSE(std::filesystem::exists(engine::media::tempPathFor(dir.file("currentLevel.txt"))));
    // The other entries are not disturbed.
    EXPECT_TRUE(eng->storage().save("estrellastotales_st.txt", "5"));
    EXPECT_EQ(eng->storage().load("estrellastotales_st.txt"), "5");
}

TEST_F(StoredTexts, DamagedEntriesAreReadAsTheyAreAndCanBeOverwritten) {
    const std::string junk[] = {std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), std::string(70000, '\xff'), "12abc", ""};
    for (const std::string& bytes : junk) {
        fixtures::writeText(dir.file("estrellasnivel01_st.txt"), bytes);
        EXPECT_EQ(eng->storage().load("estrellasnivel01_st.txt"), bytes);
        EXPECT_TRUE(eng->storage().save("estrellasnivel01_st.txt", "2"));
        EXPECT_EQ(eng->storage().load("estrellasnivel01_st.txt"), "2");
    }
}

TEST_F(StoredTexts, AnUnreadableEntryReadsEmpty) {
    // A dangling link: the name exists but nothing can be read through it.
    ASSERT_EQ(::symlink(dir.file("nowhere").c_str(), dir.file("currentLevel.txt").c_str()), 0);
    EXPECT_EQ(eng->storage().load("currentLevel.txt"), "empty");
}

// What is under a name: a text, nothing, or something that cannot be read
// and says why. None of these blocks, a FIFO with no writer included.
TEST_F(StoredTexts, ReadTellsMissingFromUnreadable) {
    using State = engine::StoredText::State;
    fixtures::writeText(dir.file("texto.txt"), "7\n");
    ASSERT_EQ(::mkfifo(dir.file("fifo.txt").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.file("carpeta.txt"));
    ASSERT_EQ(::symlink("nada.txt", dir.file("roto.txt").c_str()), 0);
    ASSERT_EQ(::symlink("texto.txt", dir.file("enlace.txt").c_str()), 0);
    fixtures::writeText(dir.file("sinpermiso.txt"), "3");
    const std::string sinPermiso = dir.file("sinpermiso.txt");
    engine::media::setReadFailureHook([&](const std::string& p) { return p == sinPermiso ? EACCES : 0; });
    struct Case {
        std::string name;
        State state;
        std::string text, reason;
    } cases[] = {
        {"texto.txt", State::Stored, "7\n", ""},
        {"enlace.txt", State::Stored, "7\n", ""},
        {"falta.txt", State::Missing, "", ""},
        {"fifo.txt", State::Unreadable, "", "a FIFO, not a file"},
        {"carpeta.txt", State::Unreadable, "", "a folder, not a file"},
        {"roto.txt", State::Unreadable, "", "a link to nothing"},
        {"sinpermiso.txt", State::Unreadable, "", "Permission denied"},
    };
    for (const Case& c : cases) {
        const engine::StoredText t = eng->storage().read(c.name);
        EXPECT_EQ(t.state, c.state) << c.name;
        EXPECT_EQ(t.text, c.text) << c.name;
        EXPECT_EQ(t.reason, c.reason) << c.name;
        EXPECT_EQ(eng->storage().load(c.name), c.state == State::Stored ? c.text : "empty") << c.name;
    }
    engine::media::setReadFailureHook(nullptr);
}

TEST(AtomicWrite, ReplacesInOneStepAndNeverRemovesTheOldFileFirst) {
    fixtures::TempDir dir;
    const std::string path = dir.file("entry.txt");
    fixtures::writeText(path, "old");
    bool sawOld = false;
    engine::media::setBeforeRenameHook([&](const std::string& temp) {
        // Just before the rename the old file still holds the old value and
        // the temp file already holds the whole new one.
        sawOld = fixtures::readText(path) == "old" && fixtures::readText(temp) == "new value";
    });
    std::string error;
    EXPECT_TRUE(engine::media::writeFileAtomic(path, "new value", &error)) << error;
    engine::media::setBeforeRenameHook(nullptr);
    EXPECT_TRUE(sawOld);
    EXPECT_EQ(fixtures::readText(path), "new value");
}

// A batch: every entry reads back and is an event at once, the files are
// replaced when the batch ends, and a crash while it ends leaves each entry
// with its old or its new value, never a torn one.
TEST_F(StoredTexts, ABatchOfSavesReadsBackAtOnceAndLandsWhenItEnds) {
    ASSERT_TRUE(eng->storage().save("a.txt", "old"));
    events.lines.clear();
    eng->storage().beginBatch();
    EXPECT_TRUE(eng->storage().save("a.txt", "1"));
    EXPECT_TRUE(eng->storage().save("b.txt", "2"));
    EXPECT_TRUE(eng->storage().save("b.txt", "3"));
    EXPECT_EQ(eng->storage().load("b.txt"), "3");
    EXPECT_EQ(fixtures::readText(dir.file("a.txt")), "old") << "not replaced before the batch ends";
    EXPECT_EQ(events.lines, (std::vector<std::string>{"store a.txt = 1", "store b.txt = 2", "store b.txt = 3"}));
    eng->storage().endBatch();
    EXPECT_EQ(fixtures::readText(dir.file("a.txt")), "1");
    EXPECT_EQ(fixtures::readText(dir.file("b.txt")), "3");
    EXPECT_FALSE(std::filesystem::exists(engine::media::tempPathFor(dir.file("b.txt"))));
}

TEST_F(StoredTexts, ABatchRefusesAFolderAtOnceAndAnUnfinishedBatchLandsWhenTheEngineGoes) {
    std::filesystem::create_directory(dir.file("carpeta.txt"));
    eng->storage().beginBatch();
    EXPECT_FALSE(eng->storage().save("carpeta.txt", "1"));
    EXPECT_TRUE(events.anyContains("carpeta.txt"));
    EXPECT_TRUE(eng->storage().save("c.txt", "5"));
    eng.reset();
    EXPECT_EQ(fixtures::readText(dir.file("c.txt")), "5");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("carpeta.txt")));
}

TEST_F(StoredTexts, ACrashWhileABatchEndsLeavesEveryEntryOldOrNew) {
    for (const char* n : {"e1.txt", "e2.txt", "e3.txt"}) ASSERT_TRUE(eng->storage().save(n, "old"));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int renames = 0;
        engine::media::setBeforeRenameHook([&](const std::string&) {
            if (++renames == 2) ::kill(::getpid(), SIGKILL);
        });
        eng->storage().beginBatch();
        for (const char* n : {"e1.txt", "e2.txt", "e3.txt"}) eng->storage().save(n, "new");
        eng->storage().endBatch();
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(eng->storage().load("e1.txt"), "new");
    EXPECT_EQ(eng->storage().load("e2.txt"), "old");
    EXPECT_EQ(eng->storage().load("e3.txt"), "old");
    EXPECT_EQ(fixtures::readText(engine::media::tempPathFor(dir.file("e3.txt"))), "new") << "whole, though never renamed";
}

}  // namespace
