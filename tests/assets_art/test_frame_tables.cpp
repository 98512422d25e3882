// The frame tables of the stage figures: their per-sheet facts and invariants,
// checked against the atlas pictures of the built pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "orchestra/tablafotogramas.h"
#include "pack_png.h"

using tambolo::RectFotograma;
using tambolo::TablaFotogramas;

namespace {

struct Sheet {
    const char* unit;
    size_t records;
    int boxW, boxH;
    int foot;  // -1: no single foot line
    const char* firstName;
    const char* lastName;
};

const Sheet kSheets[] = {
    {"arpa", 12, 154, 307, 252, "arpa0001.png", "arpa0012.png"},
    {"bombo", 12, 307, 307, 255, "bombo0001.png", "bombo0012.png"},
    {"celesta", 12, 154, 307, 242, "celesta0001.png", "celesta0012.png"},
    {"chelo", 12, 154, 307, 244, "chelo0001.png", "chelo0012.png"},
    {"clarinete", 12, 154, 307, 236, "clarinete0001.png", "clarinete0012.png"},
    {"clavecin", 12, 154, 307, 253, "clavecin0001.png", "clavecin0012.png"},
    {"contrabajo", 12, 154, 307, 239, "contrabajo0001.png", "contrabajo0012.png"},
    {"contrafagot", 12, 154, 307, 251, "contrafagot0001.png", "contrafagot0012.png"},
    {"corno_ingles", 12, 154, 307, 249, "corno ingles0001.png", "corno ingles0012.png"},
    {"fagot", 12, 307, 307, 236, "fagot0001.png", "fagot0012.png"},
    {"flauta", 12, 154, 307, 227, "flauta0001.png", "flauta0012.png"},
    {"flautin", 12, 154, 307, 236, "flautin0001.png", "flautin0012.png"},
    {"oboe", 12, 154, 307, 238, "oboe0001.png", "oboe0012.png"},
    {"platos", 24, 154, 307, 237, "platos0001.png", "platos0012.png"},
    {"timbal", 12, 154, 154, 152, "timbal0001.png", "timbal0012.png"},
    {"triangulo", 12, 154, 307, 237, "triangulo0001.png", "triangulo0012.png"},
    {"trombon", 12, 307, 154, 154, "trombon0001.png", "trombon0012.png"},
    {"trompa", 12, 154, 307, 223, "trompa0001.png", "trompa0012.png"},
    {"trompeta", 12, 154, 307, 230, "trompeta0001.png", "trompeta0012.png"},
    {"tuba", 12, 154, 154, 154, "tuba0001.png", "tuba0012.png"},
    {"viola", 12, 154, 307, 237, "viola0001.png", "viola0012.png"},
    {"violin", 12, 154, 154, 149, "violin0001.png", "violin0012.png"},
    {"director", 11, 512, 512, 379, "director zelvoran30001.png", "director zelvoran30011.png"},
    {"director_saludo", 26, 550, 330, -1, "director_saludo0002.png", "director_saludo0027.png"},
    {"director_rotura", 21, 330, 400, -1, "romper_batuta0001.png", "romper_batuta0021.png"},
    {"vocalone", 12, 256, 512, -1, "vocalone0001.png", "vocalone0012.png"},
};

TablaFotogramas tableOf(const std::string& unit) {
    const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(unit);
    EXPECT_NE(u, nullptr) << unit;
    return u ? u->getSpriteSheetData() : TablaFotogramas{};
}

bool overlap(const RectFotograma& a, const RectFotograma& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class EverySheet : public ::testing::TestWithParam<Sheet> {};

TEST_P(EverySheet, KeepsItsCountBoxNamesAndFootLine) {
    const Sheet& s = GetParam();
    TablaFotogramas t = tableOf(s.unit);
    ASSERT_EQ(t.frames.size(), s.records);
    EXPECT_EQ(t.frames.front().name, s.firstName);
    EXPECT_EQ(t.frames.back().name, s.lastName);
    std::set<std::string> names;
    for (size_t i = 0; i < t.frames.size(); ++i) {
        const auto& f = t.frames[i];
        SCOPED_TRACE(f.name);
        names.insert(f.name);
        if (i > 0) {
            EXPECT_LT(t.frames[i - 1].name, f.name) << "records stand in byte order of their names";
        }
        EXPECT_EQ(f.spriteSourceSize.width, s.boxW);
        EXPECT_EQ(f.spriteSourceSize.height, s.boxH);
        EXPECT_TRUE(f.spriteTrimmed);
        EXPECT_FALSE(f.textureRotated);
        EXPECT_EQ(f.textureRect.width, f.spriteColorRect.width);
        EXPECT_EQ(f.textureRect.height, f.spriteColorRect.height);
        EXPECT_GE(f.spriteColorRect.x, 0);
        EXPECT_GE(f.spriteColorRect.y, 0);
        EXPECT_LE(f.spriteColorRect.x + f.spriteColorRect.width, s.boxW);
        EXPECT_LE(f.spriteColorRect.y + f.spriteColorRect.height, s.boxH);
        EXPECT_GT(f.spriteColorRect.width, 0);
        EXPECT_GT(f.spriteColorRect.height, 0);
        if (s.foot >= 0) {
            EXPECT_EQ(f.spriteColorRect.y + f.spriteColorRect.height, s.foot);
        }
    }
    EXPECT_EQ(names.size(), t.frames.size());
}

TEST_P(EverySheet, PicturesNeverOverlapInTheAtlas) {
    const Sheet& s = GetParam();
    TablaFotogramas t = tableOf(s.unit);
    for (size_t i = 0; i < t.frames.size(); ++i)
        for (size_t j = i + 1; j < t.frames.size(); ++j) {
            const auto& a = t.frames[i];
            const auto& b = t.frames[j];
            if (a.textureRect == b.textureRect) {
                // only the held pose of the cymbals shares one picture
                EXPECT_EQ(std::string(s.unit), "platos") << a.name << " / " << b.name;
                EXPECT_EQ(a.spriteColorRect, b.spriteColorRect);
                continue;
            }
            EXPECT_FALSE(overlap(a.textureRect, b.textureRect)) << a.name << " / " << b.name;
        }
}

TEST_P(EverySheet, AtlasHoldsEveryPicture) {
    const Sheet& s = GetParam();
    std::string unit = s.unit;
    if (unit == "director_rotura" || unit == "vocalone") GTEST_SKIP() << "played from a grid image";
    auto [w, h] = pngSize(unit + ".png");
    ASSERT_GT(w, 0) << unit << ".png missing from the pack";
    for (const auto& f : tableOf(unit).frames) {
        EXPECT_GE(f.textureRect.x, 0) << f.name;
        EXPECT_GE(f.textureRect.y, 0) << f.name;
        EXPECT_LE(f.textureRect.x + f.textureRect.width, w) << f.name;
        EXPECT_LE(f.textureRect.y + f.textureRect.height, h) << f.name;
    }
}

TEST_P(EverySheet, TwoCallsGiveEqualSeparateTables) {
    const tambolo::UnidadFotogramas* u = tambolo::buscarUnidadFotogramas(GetParam().unit);
    ASSERT_NE(u, nullptr);
    TablaFotogramas a = u->getSpriteSheetData();
    TablaFotogramas b = u->getSpriteSheetData();
    EXPECT_EQ(a, b);
    a.frames[0].textureRect.x += 1;
    a.frames.pop_back();
    EXPECT_NE(a, b);
    EXPECT_EQ(b, u->getSpriteSheetData());
}

INSTANTIATE_TEST_SUITE_P(Units, EverySheet, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.unit); });

struct Row {
    const char* unit;
    int frame;
    const char* name;
    RectFotograma color, texture;
    int boxW, boxH;
};

TEST(TellingRows, StandExactlyWhereGiven) {
    const Row rows[] = {
        {"arpa", 1, "arpa0001.png", {22, 49, 112, 203}, {112, 406, 112, 203}, 154, 307},
        {"arpa", 12, "arpa0012.png", {22, 49, 112, 203}, {0, 0, 112, 203}, 154, 307},
        {"bombo", 1, "bombo0001.png", {103, 52, 155, 203}, {157, 0, 155, 203}, 307, 307},
        {"contrafagot", 1, "contrafagot0001.png", {1, 48, 152, 203}, {152, 609, 152, 203}, 154, 307},
        {"tuba", 1, "tuba0001.png", {15, 0, 116, 154}, {240, 2, 116, 154}, 154, 154},
        {"director", 1, "director zelvoran30001.png", {138, 113, 220, 266}, {802, 529, 220, 266}, 512, 512},
        {"director_saludo", 1, "director_saludo0002.png", {248, 26, 210, 266}, {1, 1, 210, 266}, 550, 330},
        {"platos", 12, "platos0012 copy 10.png", {18, 70, 120, 167}, {128, 340, 120, 167}, 154, 307},
        {"platos", 24, "platos0012.png", {18, 70, 120, 167}, {128, 340, 120, 167}, 154, 307},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.unit) + " frame " + std::to_string(r.frame));
        TablaFotogramas t = tableOf(r.unit);
        ASSERT_GE(int(t.frames.size()), r.frame);
        const auto& f = t.frames[r.frame - 1];
        EXPECT_EQ(f.name, r.name);
        EXPECT_EQ(f.spriteColorRect, r.color);
        EXPECT_EQ(f.textureRect, r.texture);
        EXPECT_EQ(f.spriteSourceSize.width, r.boxW);
        EXPECT_EQ(f.spriteSourceSize.height, r.boxH);
    }
}

TEST(Particulars, HarpAndFluteKeepOnePictureRectangle) {
    const std::pair<const char*, RectFotograma> cases[] = {{"arpa", {22, 49, 112, 203}}, {"flauta", {2, 68, 122, 159}}};
    for (auto& [unit, rect] : cases)
        for (const auto& f : tableOf(unit).frames) EXPECT_EQ(f.spriteColorRect, rect) << f.name;
}

TEST(Particulars, ContrabassoonSpansTheBoxWidthSevenTimes) {
    int full = 0;
    for (const auto& f : tableOf("contrafagot").frames) full += f.spriteColorRect.x == 0 && f.spriteColorRect.width == 154;
    EXPECT_EQ(full, 7);
}

TEST(Particulars, TubaSpansTheBoxHeightElevenTimes) {
    int full = 0;
    for (const auto& f : tableOf("tuba").frames) full += f.spriteColorRect.y == 0 && f.spriteColorRect.height == 154;
    EXPECT_EQ(full, 11);
}

TEST(Particulars, BowEndsOnEitherOfTwoLines) {
    for (const auto& f : tableOf("director_saludo").frames) {
        int end = f.spriteColorRect.y + f.spriteColorRect.height;
        EXPECT_TRUE(end == 292 || end == 294) << f.name << " ends on " << end;
    }
}

TEST(Particulars, CymbalsHoldOnePoseInTheirLastThirteenRecords) {
    TablaFotogramas t = tableOf("platos");
    ASSERT_EQ(t.frames.size(), 24u);
    std::vector<std::string> expected;
    for (int k = 1; k <= 11; ++k) {
        char b[32];
        std::snprintf(b, sizeof b, "platos%04d.png", k);
        expected.push_back(b);
    }
    for (const char* c : {"10", "11", "12", "13", "2", "3", "4", "5", "6", "7", "8", "9"})
        expected.push_back(std::string("platos0012 copy ") + c + ".png");
    expected.push_back("platos0012.png");
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(t.frames[i].name, expected[i]);
    for (size_t i = 12; i < 24; ++i) EXPECT_EQ(t.frames[i].textureRect, t.frames[11].textureRect);
    for (size_t i = 0; i < 11; ++i) EXPECT_NE(t.frames[i].textureRect, t.frames[11].textureRect);
}

TEST(Registry, KnowsTheTwentySixUnitsAndNothingElse) {
    std::set<std::string> listed;
    for (const auto& u : tambolo::todasLasUnidadesFotogramas()) listed.insert(u.nombre);
    std::set<std::string> expected;
    for (const Sheet& s : kSheets) expected.insert(s.unit);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(tambolo::buscarUnidadFotogramas("corno ingles"), nullptr);
    EXPECT_EQ(tambolo::buscarUnidadFotogramas(""), nullptr);
    EXPECT_EQ(tambolo::buscarUnidadFotogramas("violin"), tambolo::buscarUnidadFotogramas("violin"));
}

}  // namespace
