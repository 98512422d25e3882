// The built picture pack: every name the game loads is there at a usable size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "pack_png.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> manifest(const char* file = TAMBOLO_TEST_MANIFEST) {
    std::ifstream in(file);
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.insert(line);
    return names;
}

TEST(ArtPack, EveryListedFileIsInThePackAndEveryPictureIsListed) {
    std::set<std::string> listed = manifest();
    ASSERT_FALSE(listed.empty());
    for (const auto& n : listed) EXPECT_TRUE(fs::exists(packPath(n))) << n << " missing from the pack";
    for (const auto& e : fs::directory_iterator(TAMBOLO_TEST_PACK_DIR)) {
        if (e.path().extension() == ".png") {
            EXPECT_TRUE(listed.count(e.path().filename().string())) << e.path().filename() << " is not listed";
        }
    }
    EXPECT_TRUE(listed.count("TheRifleman.ttf"));
}

// The pack folder is what ships: the files the game loads and the font's
// licence, nothing of the build that made them.
TEST(ArtPack, PackFolderHoldsOnlyThePackAndTheFontLicence) {
    std::set<std::string> expected = manifest();
    for (const auto& n : manifest(TAMBOLO_TEST_SOUNDS_MANIFEST)) expected.insert(n);
    const std::string licence = "TheRifleman-LICENCE.txt";
    expected.insert(licence);
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(TAMBOLO_TEST_PACK_DIR)) {
        EXPECT_TRUE(e.is_regular_file()) << e.path().filename() << " is not a file";
        found.insert(e.path().filename().string());
    }
    for (const auto& n : found) EXPECT_TRUE(expected.count(n)) << n << " does not belong in the pack folder";
    for (const auto& n : expected) EXPECT_TRUE(found.count(n)) << n << " missing from the pack folder";
    std::ifstream in(packPath(licence));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Open Font License"), std::string::npos) << licence << " does not hold the font's licence";
}

TEST(ArtPack, CubesAndHighlightsShareOneSizeNarrowEnoughForEightInARow) {
    auto size = pngSize("cubo01.png");
    ASSERT_GT(size.first, 0);
    EXPECT_LT(size.first, 118);
    for (const char* n : {"cubo02.png", "cubo03.png", "cubo04.png", "brillo01.png", "brillo02.png", "brillo03.png",
                          "brillo04.png"})
        EXPECT_EQ(pngSize(n), size) << n;
}

TEST(ArtPack, GridImagesHoldEnoughCells) {
    struct G {
        const char* name;
        int cw, ch, cells;
    } grids[] = {{"vocalone_sprite.png", 106, 173, 18}, {"director_romper_sprite.png", 330, 400, 22}};
    for (const G& g : grids) {
        auto [w, h] = pngSize(g.name);
        ASSERT_GT(w, 0) << g.name;
        EXPECT_GE((w / g.cw) * (h / g.ch), g.cells) << g.name;
    }
}

TEST(ArtPack, CurtainSheetIsTwoThousandFortyEightSquare) {
    EXPECT_EQ(pngSize("telon.png"), std::make_pair(2048, 2048));
}

TEST(ArtPack, FullCanvasPicturesMatchTheCanvas) {
    for (const char* n : {"bg01.png", "bg02.png", "bg03.png", "luzpiso01.png", "luzpiso02.png"})
        EXPECT_EQ(pngSize(n), std::make_pair(1024, 768)) << n;
}

TEST(ArtPack, PortraitsOfTheWholeRosterAreThere) {
    for (const char* c : {"arpa", "bombo", "celesta", "chelo", "clarinete", "clavecin", "contrabajo", "contrafagot",
                          "corno_ingles", "fagot", "flauta", "flautin", "oboe", "platos", "timbal", "triangulo",
                          "trombon", "trompa", "trompeta", "tuba", "viola", "violin", "vocalone"})
        EXPECT_GT(pngSize(std::string("musico_") + c + ".png").first, 0) << c;
}

}  // namespace
