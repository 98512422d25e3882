// Pictures decoded on worker threads: sizes known at once, the same pixels as
// SDL_image, many pictures at once each drawn with its own pixels, damaged
// data reported by name, the bounded cache of decoded pictures and what a
// release frees.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "harness.h"
#include "image_loader.h"
#include "internal.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A w x h picture in `format` whose every pixel differs from its neighbours
// (and, with alpha, is partly transparent), saved as PNG.
void writePattern(const std::string& path, int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    ASSERT_NE(s, nullptr);
    if (s->format->palette) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) colours[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 7), 255};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            if (s->format->palette) {
                *p = Uint8(x * 3 + y * 5);
            } else {
                Uint32 v = SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 11), Uint8(x ^ y), Uint8(128 + (x + y) % 128));
                std::memcpy(p, &v, s->format->BytesPerPixel);
            }
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PictureFiles : public EngineTest {
protected:
    Engine::Impl& m() { return e().impl(); }
    // 0xRRGGBB of pixels of a fresh screenshot.
    std::vector<unsigned> shotPixels(const std::vector<std::pair<int, int>>& at) {
        const std::string file = dir + "/shot.png";
        if (!e().screenshot(file)) return std::vector<unsigned>(at.size(), 0xdeadbeef);
        SDL_Surface* s = IMG_Load(file.c_str());
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
        std::vector<unsigned> out;
        for (auto [x, y] : at) out.push_back(static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x] & 0xffffff);
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        return out;
    }
    unsigned shotPixel(int x, int y) { return shotPixels({{x, y}})[0]; }
    size_t printedCount(const std::string& text) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }
};

// ---------------------------------------------------------------------------
// The pixels: the workers' decoder gives SDL_image's bytes; other kinds of PNG
// go through SDL_image itself. Either way the picture is drawn.
struct Kind {
    const char* name;
    Uint32 format;  // of the saved surface
    bool fastPath;
    int channels;
};
class PictureKinds : public PictureFiles, public ::testing::WithParamInterface<Kind> {};

TEST_P(PictureKinds, DecodedAsSdlImageDecodesThem) {
    const Kind& k = GetParam();
    const std::string path = dir + "/pattern.png";
    writePattern(path, 37, 23, k.format);
    PngHeader header;
    ASSERT_EQ(readPngHeader(path, header), HeaderResult::Ok);
    EXPECT_EQ(header.width, 37);
    EXPECT_EQ(header.height, 23);
    EXPECT_EQ(header.fastPath, k.fastPath);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    if (k.fastPath) {
        EXPECT_EQ(header.channels, k.channels);
        std::string error;
        auto ours = decodePng(path, header, error);
        ASSERT_TRUE(ours) << error;
        SDL_Surface* theirs =
            SDL_ConvertSurfaceFormat(loaded, k.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
        for (int y = 0; y < 23; ++y)
            ASSERT_EQ(0, std::memcmp(ours->pixels.data() + y * ours->pitch(),
                                     static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch, ours->pitch()))
                << "row " << y;
        SDL_FreeSurface(theirs);
    }

    // Drawn: the screenshot shows the file's own pixel (opaque kinds exactly).
    Node img = e().display().newImage(stage(), "pattern.png", 0, 0);
    EXPECT_FLOAT_EQ(img.width(), 37);
    EXPECT_FLOAT_EQ(img.height(), 23);
    if (!SDL_ISPIXELFORMAT_ALPHA(k.format)) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        const unsigned want = static_cast<const Uint32*>(rgb->pixels)[5 * (rgb->pitch / 4) + 9] & 0xffffff;
        SDL_FreeSurface(rgb);
        EXPECT_EQ(shotPixel(9, 5), want);
    } else {
        EXPECT_NE(shotPixel(9, 5), 0u);  // something of it over the black
    }
    SDL_FreeSurface(loaded);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureKinds,
                         ::testing::Values(Kind{"rgba", SDL_PIXELFORMAT_RGBA32, true, 4},
                                           Kind{"rgb", SDL_PIXELFORMAT_RGB24, true, 3},
                                           Kind{"palette", SDL_PIXELFORMAT_INDEX8, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A scene's worth of pictures made at once: each is drawn with its own pixels,
// and the screenshot is the same bytes in another engine.
TEST_F(PictureFiles, ManyPicturesMadeAtOnceEachDrawsItsOwn) {
    const int count = 24;
    auto colourOf = [](int i) { return unsigned((i * 37 % 256) << 16 | (255 - i * 9) << 8 | (i * 91 % 256)); };
    for (int i = 0; i < count; ++i)
        enginetest::writePng(dir + "/p" + std::to_string(i) + ".png", 60 + i * 7, 50 + i * 3, colourOf(i));
    auto build = [&](Engine& eng) {
        for (int i = 0; i < count; ++i)
            eng.display().newImage(eng.display().stage(), "p" + std::to_string(i) + ".png", float(i % 6) * 170,
                                   float(i / 6) * 190);
    };
    build(e());
    std::vector<std::pair<int, int>> centres;
    std::vector<unsigned> colours;
    for (int i = 0; i < count; ++i) {
        centres.push_back({i % 6 * 170 + 30, i / 6 * 190 + 25});
        colours.push_back(colourOf(i));
    }
    EXPECT_EQ(shotPixels(centres), colours);
    const std::string a = dir + "/a.png", b = dir + "/b.png";
    ASSERT_TRUE(e().screenshot(a));
    EngineConfig c = e().config();
    Engine other(c);
    build(other);
    ASSERT_TRUE(other.screenshot(b));
    EXPECT_EQ(bytesOf(a), bytesOf(b));
}

// ---------------------------------------------------------------------------
// A PNG whose header is sound but whose pixel data is damaged: its size is
// known, it draws nothing, the first drawing names the file once, and the
// pictures around it still draw.
TEST_F(PictureFiles, DamagedPixelDataIsReportedNamingTheFileAndDrawsNothing) {
    const std::string path = dir + "/rota.png";
    writePattern(path, 64, 48, SDL_PIXELFORMAT_RGBA32);
    std::string data = bytesOf(path);
    const size_t idat = data.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    for (size_t i = idat + 10; i < idat + 30; ++i) data[i] = char(data[i] ^ 0x5a);  // checksum now wrong
    std::ofstream(path, std::ios::binary) << data;

    Node broken = e().display().newImage(stage(), "rota.png", 0, 0);
    e().display().newImage(stage(), "red.png", 100, 0);
    EXPECT_FLOAT_EQ(broken.width(), 64);
    EXPECT_FLOAT_EQ(broken.height(), 48);
    EXPECT_EQ(shotPixels({{10, 10}, {110, 10}}), (std::vector<unsigned>{0x000000u, 0xff0000u}));
    EXPECT_EQ(printedCount("console: image damaged: rota.png (" + path + ": "), 1u);
    EXPECT_FALSE(printed("image not found"));
}

// A missing picture, a damaged one and one too large to decode: each is one
// line at once that says which, and draws nothing. A picture too large is
// refused by its header: no pixel of it is ever decoded.
TEST_F(PictureFiles, MissingDamagedOrTooLargeFilesAreReportedAtOnce) {
    std::ofstream(dir + "/texto.png") << "not a picture at all";
    // Real PNGs whose header then claims a size beyond the bound.
    auto conTamano = [&](const std::string& name, unsigned w, unsigned h) {
        writePattern(dir + "/" + name, 8, 8, SDL_PIXELFORMAT_RGBA32);
        std::string data = bytesOf(dir + "/" + name);
        for (int i = 0; i < 4; ++i) {
            data[16 + i] = char((w >> (24 - 8 * i)) & 0xff);
            data[20 + i] = char((h >> (24 - 8 * i)) & 0xff);
        }
        std::ofstream(dir + "/" + name, std::ios::binary) << data;
    };
    conTamano("enorme.png", 16384, 16384);
    conTamano("ancha.png", 4097, 8);
    struct Case {
        std::string file, says;
    } cases[] = {
        {"no_esta.png", "console: image not found: no_esta.png (" + dir + "/no_esta.png)"},
        {"texto.png", "console: image damaged: texto.png (" + dir + "/texto.png: "},
        {"enorme.png", "console: image too large: enorme.png (" + dir +
                           "/enorme.png: 16384 x 16384, the most is 4096 x 4096)"},
        {"ancha.png", "console: image too large: ancha.png (" + dir + "/ancha.png: 4097 x 8, the most is 4096 x 4096)"},
    };
    for (const Case& c : cases) {
        lines.clear();
        Node n = e().display().newImage(stage(), c.file);
        EXPECT_EQ(lines.size(), 1u) << c.file;
        EXPECT_TRUE(printed(c.says)) << (lines.empty() ? "nothing printed" : lines[0]);
        EXPECT_FLOAT_EQ(n.width(), 0) << c.file;
    }
    EXPECT_TRUE(e().screenshot(dir + "/shot.png"));
}

// ---------------------------------------------------------------------------
// Released pictures: a drawn one keeps its texture, idle, for the scenes to
// come, and its decoded pixels go once the texture holds them; one never
// drawn was never decoded (headless) and leaves nothing behind.
TEST_F(PictureFiles, ADrawnPictureKeepsItsTextureIdleAndDropsItsPixels) {
    Node img = e().display().newImage(stage(), "red.png");
    EXPECT_EQ(shotPixel(5, 5), 0xff0000u);
    ASSERT_TRUE(m().images);
    EXPECT_EQ(m().images->cachedCount(), 0u) << "the texture holds the picture";
    img.removeSelf();
    ASSERT_EQ(m().textureByFile.count("red.png"), 1u);
    const Id red = m().textureByFile.at("red.png");
    EXPECT_TRUE(m().textures.at(red).idle);
    EXPECT_EQ(m().idleTextureBytes, 40u * 20u * 4u);

    const Id sheet = e().sprites().newGridSheet("blue.png", 5, 5, 4);
    EXPECT_EQ(e().sprites().frameCount(sheet), 4);  // from the header alone
    e().sprites().release(sheet);
    EXPECT_EQ(m().textureByFile.count("blue.png"), 0u);

    e().display().newImage(stage(), "red.png");
    EXPECT_EQ(m().textureByFile.at("red.png"), red) << "the idle texture serves again";
    EXPECT_EQ(shotPixel(5, 5), 0xff0000u);
    EXPECT_EQ(m().images->decodes(), 1) << "red once; blue never drawn, never decoded";
}

TEST_F(PictureFiles, HeadlessDecodesOnlyWhatADrawingShows) {
    Node shown = e().display().newImage(stage(), "red.png", 0, 0);
    Node hidden = e().display().newImage(stage(), "blue.png", 100, 0);
    hidden.setVisible(false);
    for (int i = 0; i < 10; ++i) e().step();
    ASSERT_TRUE(m().images);
    EXPECT_EQ(m().images->decodes(), 0) << "frames without a drawing decode nothing";
    EXPECT_EQ(shotPixels({{5, 5}, {105, 5}}), (std::vector<unsigned>{0xff0000u, 0x000000u}));
    EXPECT_EQ(m().images->decodes(), 1);
    hidden.setVisible(true);
    EXPECT_EQ(shotPixel(105, 5), 0x0000ffu);
    EXPECT_EQ(m().images->decodes(), 2);
    (void)shown;
}

TEST_F(PictureFiles, AFileRewrittenOnDiskIsDecodedAgain) {
    Node img = e().display().newImage(stage(), "red.png");
    EXPECT_EQ(shotPixel(5, 5), 0xff0000u);
    img.removeSelf();
    enginetest::writePng(dir + "/red.png", 40, 20, 0x00ff00);  // same size, at once
    e().display().newImage(stage(), "red.png");
    EXPECT_EQ(shotPixel(5, 5), 0x00ff00u);
}

TEST(ImageLoader, CacheStaysWithinItsBytesAndKeepsTheLatest) {
    const std::string dir = enginetest::scratchDir("ImageLoader_cache");
    const size_t picture = 32 * 32 * 4;
    ImageLoader loader(3 * picture);
    std::vector<std::shared_ptr<ImageLoader::Job>> jobs;
    for (int i = 0; i < 5; ++i) {
        const std::string path = dir + "/c" + std::to_string(i) + ".png";
        enginetest::writePng(path, 32, 32, 0x102030u * unsigned(i + 1));
        PngHeader h;
        ASSERT_EQ(readPngHeader(path, h), HeaderResult::Ok);
        jobs.push_back(loader.request(path, h));
        EXPECT_LE(loader.cachedBytes(), 3 * picture);
    }
    EXPECT_EQ(loader.cachedCount(), 3u);
    for (int i = 0; i < 5; ++i) {
        std::string error;
        auto image = loader.wait(jobs[i], error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->pixels.data()[0], Uint8((0x10 * (i + 1)) & 255));  // red byte of this file
    }
    // The latest is still there: asking again gives the same decode.
    PngHeader h;
    ASSERT_EQ(readPngHeader(dir + "/c4.png", h), HeaderResult::Ok);
    EXPECT_EQ(loader.request(dir + "/c4.png", h), jobs[4]);
}

// The engine may go while its workers are still decoding.
TEST_F(PictureFiles, EngineGoesWhilePicturesAreDecoding) {
    writePattern(dir + "/big.png", 1024, 512, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        std::filesystem::copy_file(dir + "/big.png", dir + "/" + name);
        e().display().newImage(stage(), name);
    }
    engine.reset();
    SUCCEED();
}

}  // namespace
