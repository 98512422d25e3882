// Checks of the generated sound pack: the files the game loads are there,
// the recordings of the correct runs last exactly as long as their parts
// played one after another, and the special sounds fit their moments.
#include <gtest/gtest.h>

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/definicion.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = TAMBOLO_ASSET_DIR;

std::vector<std::string> manifiesto() {
    std::ifstream in(TAMBOLO_SOUNDS_MANIFEST);
    std::vector<std::string> nombres;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) nombres.push_back(line);
    return nombres;
}

struct Sonido {
    bool abierto = false;
    long rate = 0;
    double ms = 0;
    std::vector<float> muestras;  // interleaved, only when asked for
    int canales = 0;
};

// Opens an MP3 the way the game measures it: gapless, after a full scan.
Sonido lee(const fs::path& file, bool decodifica) {
    Sonido s;
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return s;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.);
    mpg123_format_none(h);
    mpg123_format(h, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(h, file.c_str()) == MPG123_OK && mpg123_scan(h) == MPG123_OK) {
        int enc = 0;
        mpg123_getformat(h, &s.rate, &s.canales, &enc);
        off_t frames = mpg123_length(h);
        if (frames >= 0 && s.rate > 0) {
            s.abierto = true;
            s.ms = 1000.0 * double(frames) / double(s.rate);
        }
        if (decodifica) {
            std::vector<unsigned char> buf(65536);
            size_t got = 0;
            int rc;
            while ((rc = mpg123_read(h, buf.data(), buf.size(), &got)) == MPG123_OK || rc == MPG123_NEW_FORMAT ||
                   (rc == MPG123_DONE && got > 0)) {
                const float* f = reinterpret_cast<const float*>(buf.data());
                s.muestras.insert(s.muestras.end(), f, f + got / sizeof(float));
                if (rc == MPG123_DONE) break;
            }
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return s;
}

float pico(const Sonido& s) {
    float m = 0;
    for (float x : s.muestras) m = std::max(m, std::fabs(x));
    return m;
}

// A level file: "nivelNN_parte" and the two-digit numbers of the parts it
// holds (level 1 puts an underscore before each).
struct Grabacion {
    int nivel = 0;
    std::vector<int> partes;
};

bool esGrabacion(const std::string& nombre, Grabacion& g) {
    if (nombre.rfind("nivel", 0) != 0 || nombre.size() < 18 || nombre.substr(7, 6) != "_parte") return false;
    g.nivel = std::stoi(nombre.substr(5, 2));
    std::string digitos;
    for (char c : nombre.substr(13, nombre.size() - 13 - 4))
        if (c != '_') digitos += c;
    g.partes.clear();
    for (std::size_t i = 0; i + 1 < digitos.size(); i += 2) g.partes.push_back(std::stoi(digitos.substr(i, 2)));
    return !g.partes.empty();
}

class PaqueteSonido : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(kPack)) << "no sound pack at " << kPack;
        nombres_ = manifiesto();
        ASSERT_FALSE(nombres_.empty()) << "empty manifest " << TAMBOLO_SOUNDS_MANIFEST;
    }
    std::vector<std::string> nombres_;
};

TEST_F(PaqueteSonido, ManifestAndPackHoldTheSameFiles) {
    std::set<std::string> listados(nombres_.begin(), nombres_.end());
    EXPECT_EQ(listados.size(), nombres_.size()) << "a name is listed twice";
    for (const auto& n : listados) EXPECT_TRUE(fs::is_regular_file(kPack / n)) << "missing from the pack: " << n;
    for (const auto& e : fs::directory_iterator(kPack)) {
        if (e.path().extension() == ".mp3") {
            EXPECT_TRUE(listados.count(e.path().filename().string())) << "not in the manifest: " << e.path().filename();
        }
    }
}

TEST_F(PaqueteSonido, EachLevelHasOneFilePerPartAndTheWholePieceButNoRunOfAllButOne) {
    std::map<int, std::set<std::vector<int>>> porNivel;
    for (const auto& n : nombres_) {
        Grabacion g;
        if (esGrabacion(n, g)) porNivel[g.nivel].insert(g.partes);
    }
    ASSERT_EQ(porNivel.size(), 40u);
    for (int nivel = 1; nivel <= 40; ++nivel) {
        int n = tambolo::definicionnivel(nivel)->numeropartes;
        const auto& grabaciones = porNivel[nivel];
        for (int k = 1; k <= n; ++k) EXPECT_TRUE(grabaciones.count({k})) << "level " << nivel << " part " << k;
        std::vector<int> todas, casi;
        for (int k = 1; k <= n; ++k) todas.push_back(k);
        casi.assign(todas.begin(), todas.end() - 1);
        EXPECT_TRUE(grabaciones.count(todas)) << "level " << nivel << " whole piece";
        EXPECT_FALSE(grabaciones.count(casi)) << "level " << nivel << " run of " << n - 1;
        for (const auto& partes : grabaciones) {
            EXPECT_LE(int(partes.size()), n) << "level " << nivel;
            if (partes.size() > 1) {
                for (std::size_t i = 0; i < partes.size(); ++i) {
                    EXPECT_EQ(partes[i], int(i) + 1) << "level " << nivel << ": a run starts at part 1";
                }
            }
        }
    }
}

TEST_F(PaqueteSonido, EveryRunLastsAsLongAsItsPartsOneAfterAnother) {
    std::map<std::pair<int, int>, double> parte;
    std::vector<std::pair<std::string, Grabacion>> tramos;
    for (const auto& n : nombres_) {
        Grabacion g;
        if (!esGrabacion(n, g)) continue;
        if (g.partes.size() == 1) {
            Sonido s = lee(kPack / n, false);
            ASSERT_TRUE(s.abierto) << n;
            parte[{g.nivel, g.partes[0]}] = s.ms;
        } else {
            tramos.push_back({n, g});
        }
    }
    ASSERT_FALSE(tramos.empty());
    for (const auto& [nombre, g] : tramos) {
        double suma = 0;
        for (int k : g.partes) suma += parte.at({g.nivel, k});
        Sonido s = lee(kPack / nombre, false);
        ASSERT_TRUE(s.abierto) << nombre;
        EXPECT_NEAR(s.ms, suma, 30.0) << nombre;
    }
}

TEST_F(PaqueteSonido, EveryPartIsMusicOfTwoToTenSecondsAt44100Hz) {
    for (const auto& n : nombres_) {
        Grabacion g;
        if (!esGrabacion(n, g) || g.partes.size() != 1) continue;
        Sonido s = lee(kPack / n, true);
        ASSERT_TRUE(s.abierto) << n;
        EXPECT_EQ(s.rate, 44100) << n;
        EXPECT_GE(s.ms, 2000.0) << n;
        EXPECT_LE(s.ms, 10000.0) << n;
        EXPECT_GT(pico(s), 0.1f) << n << " is nearly silent";
    }
}

// Mono mix of a decoded sound, averaged over groups of four frames (plenty
// to compare melodies, and four times less work).
std::vector<float> mono(const Sonido& s) {
    std::vector<float> m;
    if (s.canales <= 0) return m;
    const std::size_t grupo = 4 * std::size_t(s.canales);
    for (std::size_t i = 0; i + grupo <= s.muestras.size(); i += grupo) {
        float x = 0;
        for (std::size_t k = 0; k < grupo; ++k) x += s.muestras[i + k];
        m.push_back(x / float(grupo));
    }
    return m;
}

// Normalised correlation of two signals over their common length.
double parecido(const std::vector<float>& a, const std::vector<float>& b) {
    std::size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

TEST_F(PaqueteSonido, NoTwoPartsOfALevelSoundAlike) {
    std::map<int, std::vector<std::pair<std::string, std::vector<float>>>> porNivel;
    for (const auto& n : nombres_) {
        Grabacion g;
        if (esGrabacion(n, g) && g.partes.size() == 1) porNivel[g.nivel].push_back({n, mono(lee(kPack / n, true))});
    }
    for (const auto& [nivel, partes] : porNivel)
        for (std::size_t i = 0; i < partes.size(); ++i)
            for (std::size_t j = i + 1; j < partes.size(); ++j)
                EXPECT_LT(parecido(partes[i].second, partes[j].second), 0.9)
                    << partes[i].first << " and " << partes[j].first << " could not be told apart by ear";
}

TEST_F(PaqueteSonido, EffectSoundsAreAudibleAndTheSilentClipIsSilentButLongerThanAFrame) {
    for (const auto& n : nombres_) {
        Grabacion g;
        if (esGrabacion(n, g)) continue;
        Sonido s = lee(kPack / n, true);
        ASSERT_TRUE(s.abierto) << n;
        EXPECT_EQ(s.rate, 44100) << n;
        if (n == "nosound.mp3") {
            EXPECT_GT(s.ms, 34.0);  // more than one frame at 30 fps
            EXPECT_LT(pico(s), 0.001f);
        } else {
            EXPECT_GT(s.ms, 50.0) << n;
            EXPECT_GT(pico(s), 0.1f) << n << " is nearly silent";
        }
    }
}

TEST_F(PaqueteSonido, TitleJingleEndsBeforeTheMenuMusicStartsAtSixSeconds) {
    Sonido s = lee(kPack / "music_intro03.mp3", false);
    ASSERT_TRUE(s.abierto);
    EXPECT_LT(s.ms, 6000.0);
}

TEST_F(PaqueteSonido, MenuMusicLoopsWithoutAJumpAtTheSeam) {
    Sonido s = lee(kPack / "music_main04.mp3", true);
    ASSERT_TRUE(s.abierto);
    ASSERT_GT(s.canales, 0);
    const std::size_t c = std::size_t(s.canales), frames = s.muestras.size() / c;
    ASSERT_GT(frames, 44100u);
    // The step from the last frame back to the first should look like any
    // step inside the music, not like a cut.
    std::vector<float> pasos;
    for (std::size_t i = 1; i < frames; ++i) pasos.push_back(std::fabs(s.muestras[i * c] - s.muestras[(i - 1) * c]));
    std::sort(pasos.begin(), pasos.end());
    float tipico = pasos[pasos.size() * 99 / 100];
    for (std::size_t ch = 0; ch < c; ++ch)
        EXPECT_LE(std::fabs(s.muestras[ch] - s.muestras[(frames - 1) * c + ch]), tipico) << "channel " << ch;
    // And the loop does not start or end in silence.
    EXPECT_GT(std::fabs(s.muestras[0]) + std::fabs(s.muestras[(frames - 1) * c]), 0.0f);
}

}  // namespace
