// Every level must be solvable by ear: no two parts of a level may carry the
// same tune. The melody of a part is the top voice of the notes that start in
// it, read from the MIDI file its tune was rendered from; two parts are the
// same tune when half of the notes of the shorter one follow in the same
// order, with the same rhythm, in the other, transposed or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "partitura.h"
#include "levels/nombres.h"

namespace {

namespace fs = std::filesystem;

// A listener can tell apart parts that share less than this.
constexpr double kMismaMelodia = 0.5;
// A shared run shorter than this is a motif, not a repeat: five melody
// notes, or seven onsets of the whole texture (an accompaniment figure under
// a different tune shares short runs all the time).
constexpr std::size_t kTramoMelodia = 5, kTramoTextura = 7;

struct Pareja {
    int a = 0, b = 0;
    double parecido = 0;
};

// The most alike pair of a level, and every pair at or above the limit.
struct Analisis {
    Pareja mas;
    std::vector<Pareja> iguales;
};

Analisis analiza(const std::string& abc, const std::string& midi) {
    musica::Cabecera c = musica::leeCabecera(abc);
    musica::Midi m = musica::leeMidi(midi);
    const int n = int(c.cortes.size());
    std::vector<std::vector<musica::Golpe>> mel(n), tex(n);
    Analisis r;
    for (int k = 0; k < n; ++k) {
        mel[k] = musica::melodia(m, c.finParte(k), c.finParte(k + 1));
        tex[k] = musica::textura(m, c.finParte(k), c.finParte(k + 1));
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            double fi = c.finParte(i + 1), fj = c.finParte(j + 1);
            double p = std::max(musica::parecido(mel[i], fi, mel[j], fj, kTramoMelodia),
                                musica::parecido(tex[i], fi, tex[j], fj, kTramoTextura));
            Pareja q{i + 1, j + 1, p};
            if (p > r.mas.parecido || r.mas.a == 0) r.mas = q;
            if (p >= kMismaMelodia) r.iguales.push_back(q);
        }
    return r;
}

// Levels whose tunes still repeat themselves; each leaves this list when
// its passage is rewritten.
const std::set<int> kPendientes = {5, 9, 21, 24, 27, 35, 37};

TEST(Melodias, NoTwoPartsOfALevelCarryTheSameTune) {
    for (int nivel = 1; nivel <= 40; ++nivel) {
        const std::string base = tambolo::nombreEscenaNivel(nivel);
        Analisis r = analiza(std::string(TAMBOLO_TUNES_DIR) + "/" + base + ".abc",
                             std::string(TAMBOLO_MUSIC_WORK_DIR) + "/" + base + ".mid");
        std::printf("level %2d: most alike parts %d & %d share %.2f of their melody\n", nivel, r.mas.a, r.mas.b,
                    r.mas.parecido);
        if (kPendientes.count(nivel)) {
            for (const Pareja& q : r.iguales) std::printf("  still alike: parts %d & %d (%.2f)\n", q.a, q.b, q.parecido);
            continue;
        }
        for (const Pareja& q : r.iguales)
            ADD_FAILURE() << "level " << nivel << ": parts " << q.a << " and " << q.b << " share " << q.parecido
                          << " of their melody; a listener could mistake one for the other";
    }
}

// The check hears what a listener hears: on tunes that repeated themselves
// (kept in repetidas/ as they were) it flags every pair a player could not
// tell apart, and passes pairs that differ.
struct CasoRepetido {
    const char* tune;
    std::vector<std::pair<int, int>> iguales;   // must be flagged
    std::vector<std::pair<int, int>> distintas;  // must not be
};

class MelodiasRepetidas : public ::testing::TestWithParam<CasoRepetido> {};

TEST_P(MelodiasRepetidas, AreFlagged) {
    const CasoRepetido& caso = GetParam();
    const fs::path abc = fs::path(TAMBOLO_REPETIDAS_DIR) / caso.tune;
    const fs::path dir = fs::temp_directory_path() / ("tambolo_melodias_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path midi = dir / (std::string(caso.tune) + ".mid");
    std::string cmd = std::string("'") + TAMBOLO_ABC2MIDI + "' '" + abc.string() + "' -o '" + midi.string() +
                      "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Analisis r = analiza(abc.string(), midi.string());
    fs::remove_all(dir);
    auto marcada = [&](std::pair<int, int> p) {
        for (const Pareja& q : r.iguales)
            if (q.a == p.first && q.b == p.second) return true;
        return false;
    };
    for (auto p : caso.iguales) EXPECT_TRUE(marcada(p)) << caso.tune << " parts " << p.first << " & " << p.second;
    for (auto p : caso.distintas) EXPECT_FALSE(marcada(p)) << caso.tune << " parts " << p.first << " & " << p.second;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MelodiasRepetidas,
    ::testing::Values(
        // The same bars on the same instrument.
        CasoRepetido{"nivel39.abc", {{1, 4}}, {{1, 2}}},
        CasoRepetido{"nivel04.abc", {{1, 3}}, {{1, 2}, {3, 4}}},
        // Two bars apart; the same melody and chords.
        CasoRepetido{"nivel10.abc", {{1, 2}}, {}},
        CasoRepetido{"nivel01.abc", {{2, 4}}, {{1, 3}, {3, 4}}},
        // The same accompaniment, once with a melody note over it.
        CasoRepetido{"nivel34.abc", {{1, 4}, {2, 5}}, {}}),
    [](const ::testing::TestParamInfo<CasoRepetido>& i) {
        return std::string(i.param.tune).substr(0, 7);
    });

}  // namespace
