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
#include "levels/nombres.h"
#include "partitura.h"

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

namespace {

// RMS in dB of interleaved samples [desde, hasta) frames.
double dbRms(const Sonido& s, std::size_t desde, std::size_t hasta) {
    const std::size_t c = std::size_t(std::max(1, s.canales));
    hasta = std::min(hasta, s.muestras.size() / c);
    double suma = 0;
    std::size_t n = 0;
    for (std::size_t i = desde * c; i < hasta * c; ++i, ++n) suma += double(s.muestras[i]) * s.muestras[i];
    return n == 0 || suma <= 0 ? -200.0 : 10 * std::log10(suma / double(n));
}

std::size_t frames(const Sonido& s) { return s.muestras.size() / std::size_t(std::max(1, s.canales)); }

// The level music, decoded: the parts and the whole piece of every level.
struct Nivel {
    std::vector<Sonido> partes;
    Sonido todo;
};

const std::vector<Nivel>& niveles() {
    static const std::vector<Nivel> todos = [] {
        std::vector<Nivel> v;
        for (int nivel = 1; nivel <= 40; ++nivel) {
            Nivel n;
            const int partes = tambolo::definicionnivel(nivel)->numeropartes;
            for (int k = 1; k <= partes; ++k) n.partes.push_back(lee(kPack / tambolo::archivoParte(nivel, k), true));
            n.todo = lee(kPack / tambolo::archivoTramo(nivel, partes), true);
            v.push_back(std::move(n));
        }
        return v;
    }();
    return todos;
}

// Part k's notes must have died away by its end: what sounds just before
// the end (150 to 50 ms before it) is far under the part's own loudness. A
// note cut in full voice measures about 3 dB under it.
TEST(MusicaNiveles, EachPartButTheLastDiesAwayInsideIt) {
    double peor = -200;
    for (int nivel = 1; nivel <= 40; ++nivel) {
        const Nivel& n = niveles()[nivel - 1];
        for (std::size_t k = 0; k + 1 < n.partes.size(); ++k) {
            const Sonido& p = n.partes[k];
            std::size_t f = frames(p);
            ASSERT_GT(f, 44100u) << tambolo::archivoParte(nivel, int(k) + 1);
            double final = dbRms(p, f - 44100 * 150 / 1000, f - 44100 * 50 / 1000) - dbRms(p, 0, f);
            peor = std::max(peor, final);
            EXPECT_LT(final, -9.0) << tambolo::archivoParte(nivel, int(k) + 1) << " is still sounding at its end";
        }
    }
    std::printf("loudest part ending: %.1f dB under its part\n", -peor);
}

// Nothing of a part sounds in the next one: a part whose written music
// opens with a rest is silent until its first note.
TEST(MusicaNiveles, APartThatOpensWithARestIsSilentUntilItsFirstNote) {
    int vistas = 0;
    for (int nivel = 1; nivel <= 40; ++nivel) {
        const std::string base = tambolo::nombreEscenaNivel(nivel);
        musica::Cabecera c = musica::leeCabecera(std::string(TAMBOLO_TUNES_DIR) + "/" + base + ".abc");
        musica::Midi m = musica::leeMidi(std::string(TAMBOLO_MUSIC_WORK_DIR) + "/" + base + ".mid");
        const Nivel& n = niveles()[nivel - 1];
        for (std::size_t k = 1; k < n.partes.size(); ++k) {
            double desde = c.finParte(int(k)), hasta = c.finParte(int(k) + 1), primera = hasta;
            for (const musica::Nota& nota : m.notas)
                if (nota.inicio >= desde - 1e-4 && nota.inicio < hasta) primera = std::min(primera, nota.inicio);
            double silencio = primera - desde - 0.03;  // the encoder smears a note's attack a little
            if (silencio < 0.1) continue;
            ++vistas;
            const Sonido& p = n.partes[k];
            double antes = dbRms(p, 0, std::size_t(silencio * 44100)), parte = dbRms(p, 0, frames(p));
            EXPECT_LT(antes, parte - 40.0) << tambolo::archivoParte(nivel, int(k) + 1)
                                           << " sounds before its first note";
        }
    }
    std::printf("%d parts open with a rest\n", vistas);
    EXPECT_GT(vistas, 0);
}

// The recordings of the runs are the parts joined, sample for sample but
// for the encoder's noise (about 20 dB under the music: a perceptual coder
// hides its noise under the notes); a part out of place is louder than that.
TEST(MusicaNiveles, EveryRunIsItsPartsJoined) {
    double peor = -200;
    for (int nivel = 1; nivel <= 40; ++nivel) {
        const Nivel& n = niveles()[nivel - 1];
        const int partes = int(n.partes.size());
        for (int k = 2; k <= partes; ++k) {
            if (k > partes - 2 && k != partes) continue;
            Sonido run = k == partes ? n.todo : lee(kPack / tambolo::archivoTramo(nivel, k), true);
            std::vector<float> juntas;
            for (int i = 0; i < k; ++i)
                juntas.insert(juntas.end(), n.partes[i].muestras.begin(), n.partes[i].muestras.end());
            ASSERT_EQ(run.canales, n.partes[0].canales);
            std::size_t m = std::min(juntas.size(), run.muestras.size());
            ASSERT_GT(m, 0u);
            double dif = 0, senal = 0;
            for (std::size_t i = 0; i < m; ++i) {
                double d = double(run.muestras[i]) - juntas[i];
                dif += d * d;
                senal += double(run.muestras[i]) * run.muestras[i];
            }
            double db = 10 * std::log10(std::max(dif, 1e-20) / senal);
            peor = std::max(peor, db);
            EXPECT_LT(db, -12.0) << tambolo::archivoTramo(nivel, k) << " is not its parts joined";
        }
    }
    std::printf("largest difference between a run and its parts: %.1f dB under the run\n", -peor);
}

// Every whole piece within 3 dB of one loudness, and no part more than 8 dB
// under its own piece: a player never has to turn the sound up for a level
// or strain to hear a part.
TEST(MusicaNiveles, EveryPieceIsAsLoudAsTheOthersAndNoPartIsLost) {
    std::vector<double> piezas;
    for (const Nivel& n : niveles()) piezas.push_back(dbRms(n.todo, 0, frames(n.todo)));
    std::vector<double> orden = piezas;
    std::sort(orden.begin(), orden.end());
    const double objetivo = orden[orden.size() / 2];
    double hueco = 0;
    for (int nivel = 1; nivel <= 40; ++nivel) {
        const Nivel& n = niveles()[nivel - 1];
        EXPECT_NEAR(piezas[nivel - 1], objetivo, 3.0) << "level " << nivel << "'s whole piece";
        for (std::size_t k = 0; k < n.partes.size(); ++k) {
            double d = piezas[nivel - 1] - dbRms(n.partes[k], 0, frames(n.partes[k]));
            hueco = std::max(hueco, d);
            EXPECT_LT(d, 8.0) << tambolo::archivoParte(nivel, int(k) + 1) << " is lost under its piece";
        }
    }
    std::printf("pieces at %.1f dB RMS (%.1f to %.1f); the quietest part %.1f dB under its piece\n", objetivo,
                orden.front(), orden.back(), hueco);
}

// A broken baton cracks 1400 ms into the boos: over the first 100 ms of the
// crack it must stand out of them.
TEST(Efectos, TheBatonCrackIsHeardOverTheBoos) {
    Sonido boos = lee(kPack / "abucheo.mp3", true), crack = lee(kPack / "sfx_batuta.mp3", true);
    ASSERT_TRUE(boos.abierto && crack.abierto);
    const std::size_t en = 44100 * 1400 / 1000, ventana = 44100 / 10;
    double sobre = dbRms(crack, 0, ventana) - dbRms(boos, en, en + ventana);
    std::printf("the crack is %.1f dB over the boos\n", sobre);
    EXPECT_GT(sobre, 3.0);
}

// The last level announces two musicians at once: two unlock sounds over
// the results must not clip.
TEST(Efectos, TheUnlockSoundPeaksAtOrUnderMinus7dBFS) {
    Sonido s = lee(kPack / "sfx_desbloqueomusico02.mp3", true);
    ASSERT_TRUE(s.abierto);
    EXPECT_LE(20 * std::log10(pico(s)), -7.0);
}

}  // namespace
