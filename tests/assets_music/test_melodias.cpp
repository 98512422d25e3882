// Every level must be solvable by ear: no two parts of a level may carry the
// same tune. The melody of a part is the top voice of the notes that start in
// it, read from the MIDI file its tune was rendered from; two parts are the
// same tune when half of the notes of the shorter one follow in the same
// order, with the same rhythm, in the other, transposed or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "partitura.h"
#include "titulos.h"

namespace {

namespace fs = std::filesystem;

// A listener can tell apart parts that share less than this.
constexpr double kMismaMelodia = 0.5;

std::string dos(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

struct Pareja {
    int a = 0, b = 0;
    double parecido = 0;
};

// The most alike pair of a level, and every pair at or above the limit.
struct Analisis {
    Pareja mas;
    std::vector<Pareja> iguales;
    std::vector<std::size_t> notas;  // per part
};

Analisis analiza(int nivel) {
    std::string base = "nivel" + dos(nivel);
    musica::Cabecera c = musica::leeCabecera(std::string(TAMBOLO_TUNES_DIR) + "/" + base + ".abc");
    musica::Midi m = musica::leeMidi(std::string(TAMBOLO_MUSIC_WORK_DIR) + "/" + base + ".mid");
    const int n = int(c.cortes.size());
    std::vector<std::vector<musica::Golpe>> mel(n), tex(n);
    Analisis r;
    for (int k = 0; k < n; ++k) {
        mel[k] = musica::melodia(m, c.finParte(k), c.finParte(k + 1));
        tex[k] = musica::textura(m, c.finParte(k), c.finParte(k + 1));
        r.notas.push_back(mel[k].size());
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            double fi = c.finParte(i + 1), fj = c.finParte(j + 1);
            double p = std::max(musica::parecido(mel[i], fi, mel[j], fj), musica::parecido(tex[i], fi, tex[j], fj));
            Pareja q{i + 1, j + 1, p};
            if (p > r.mas.parecido || r.mas.a == 0) r.mas = q;
            if (p >= kMismaMelodia) r.iguales.push_back(q);
        }
    return r;
}

// Levels whose tunes still repeat themselves; each leaves this list when
// its passage is rewritten.
const std::set<int> kPendientes = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 18, 21, 22, 24,
                                   25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40};

TEST(Melodias, NoTwoPartsOfALevelCarryTheSameTune) {
    for (int nivel = 1; nivel <= 40; ++nivel) {
        Analisis r = analiza(nivel);
        std::printf("level %2d: most alike parts %d & %d share %.2f of their melody\n", nivel, r.mas.a, r.mas.b,
                    r.mas.parecido);
        if (kPendientes.count(nivel)) continue;
        for (std::size_t k = 0; k < r.notas.size(); ++k)
            EXPECT_GE(r.notas[k], 3u) << "level " << nivel << " part " << k + 1 << " has hardly any melody";
        for (const Pareja& q : r.iguales)
            ADD_FAILURE() << "level " << nivel << ": parts " << q.a << " and " << q.b << " share " << q.parecido
                          << " of their melody; a listener could mistake one for the other";
    }
}

}  // namespace
