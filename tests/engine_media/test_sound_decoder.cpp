// Sounds decoded off the frame loop's thread: exact gapless lengths, one
// decode per file version shared by every request, the idle bound, damaged
// files reported with why.
#include <gtest/gtest.h>


#include <chrono>
#include <thread>

#include "fixtures.h"
#include "media/mp3.h"
#include "media/sound_decoder.h"

namespace {

using engine::media::DecodedSound;
using engine::media::PcmFormat;
using engine::media::SoundDecoder;

TEST(SoundDecoder, DecodesToTheDeviceFormatAtTheExactLength) {
    fixtures::TempDir dir;
    struct Case {
        int rate;
        double ms;
    };
    for (Case c : {Case{44100, 1000}, Case{44100, 137}, Case{22050, 500}}) {
        const std::string f = dir.file("tone" + std::to_string(c.rate) + "_" + std::to_string(int(c.ms)) + ".mp3");
        ASSERT_TRUE(fixtures::writeMp3Ms(f, c.ms, c.rate));
        DecodedSound d;
        ASSERT_TRUE(engine::media::decodeMp3(f, PcmFormat{44100, 2}, d)) << d.error;
        EXPECT_EQ(d.bytes % 4, 0u);
        if (c.rate == 44100) {
            EXPECT_NEAR(d.durationMs, *engine::media::mp3DurationMs(f), 0.05) << f;
            EXPECT_NEAR(d.durationMs, c.ms, 0.05) << f;
        } else {
            EXPECT_NEAR(d.durationMs, c.ms, 5) << "resampled to the device's rate: " << f;
        }
    }
}

TEST(SoundDecoder, OneDecodePerFileVersionKeptWhileIdleWithinTheBound) {
    fixtures::TempDir dir;
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("a.mp3"), 1000));
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("b.mp3"), 1000));
    SoundDecoder dec(PcmFormat{44100, 2}, size_t(300) * 1024);  // room for one idle second (176 KB)
    auto a1 = dec.request(dir.file("a.mp3"));
    auto a2 = dec.request(dir.file("a.mp3"));
    EXPECT_EQ(a1, a2);
    ASSERT_TRUE(dec.wait(a1));
    EXPECT_NEAR(a1->durationMs, 1000, 0.05);
    a1.reset(), a2.reset();
    dec.trim();
    EXPECT_EQ(dec.cachedCount(), 1u) << "idle, within the bound";
    auto b = dec.request(dir.file("b.mp3"));
    ASSERT_TRUE(dec.wait(b));
    EXPECT_EQ(dec.decodes(), 2);
    b.reset();
    dec.trim();
    EXPECT_EQ(dec.cachedCount(), 1u) << "two idle seconds do not fit: the oldest went";
    EXPECT_LE(dec.idleBytes(), dec.idleBound());
    auto again = dec.request(dir.file("b.mp3"));
    ASSERT_TRUE(dec.wait(again));
    EXPECT_EQ(dec.decodes(), 2) << "b was kept";

    // Rewritten on disk: decoded again.
    again.reset();
    ASSERT_TRUE(fixtures::writeMp3Ms(dir.file("b.mp3") + ".new", 500));
    ASSERT_EQ(std::rename((dir.file("b.mp3") + ".new").c_str(), dir.file("b.mp3").c_str()), 0);
    auto changed = dec.request(dir.file("b.mp3"));
    ASSERT_TRUE(dec.wait(changed));
    EXPECT_NEAR(changed->durationMs, 500, 0.05);
}

TEST(SoundDecoder, DamagedAndMissingFilesSayWhy) {
    fixtures::TempDir dir;
    fixtures::writeText(dir.file("bad.mp3"), std::string(5000, 'x'));
    SoundDecoder dec(PcmFormat{44100, 2}, 1 << 20);
    EXPECT_EQ(dec.request(dir.file("none.mp3")), nullptr);
    auto bad = dec.request(dir.file("bad.mp3"));
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(dec.wait(bad));
    EXPECT_FALSE(bad->error.empty());
    EXPECT_EQ(dec.cachedCount(), 0u) << "a failed decode is not kept";
}

TEST(SoundDecoder, ManyRequestsAtOnceAllDecode) {
    fixtures::TempDir dir;
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back(dir.file("p" + std::to_string(i) + ".mp3"));
        ASSERT_TRUE(fixtures::writeMp3Ms(files.back(), 300 + 10 * i));
    }
    SoundDecoder dec(PcmFormat{44100, 2}, 1 << 20);
    std::vector<std::shared_ptr<DecodedSound>> got;
    for (const auto& f : files) got.push_back(dec.request(f));
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_TRUE(dec.wait(got[i]));
        EXPECT_NEAR(got[i]->durationMs, 300 + 10 * double(i), 0.05);
    }
    EXPECT_EQ(dec.decodes(), 12);
}

}  // namespace
