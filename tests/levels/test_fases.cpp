// The level's phase table: every phase is reached from the board, the results
// and a lost visit are final, and the phases move only by the table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "levels/fases.h"

namespace {

using tambolo::Fase;
using tambolo::Fases;
using tambolo::kTransiciones;
using tambolo::Suceso;

const std::vector<Fase> kTodas = {Fase::Tablero, Fase::Apertura, Fase::Actuacion, Fase::Aplauso,
                                  Fase::Abucheo, Fase::Perdido,  Fase::Resultados};

TEST(Fases, EveryPhaseIsReachedFromTheBoard) {
    std::set<Fase> alcanzadas = {Fase::Tablero};
    for (bool mas = true; mas;) {
        mas = false;
        for (const auto& t : kTransiciones)
            if (alcanzadas.count(t.desde) && alcanzadas.insert(t.hacia).second) mas = true;
    }
    for (Fase f : kTodas) EXPECT_TRUE(alcanzadas.count(f)) << static_cast<int>(f);
}

TEST(Fases, ResultsAndALostVisitAreFinal) {
    for (const auto& t : kTransiciones) {
        EXPECT_NE(t.desde, Fase::Resultados);
        EXPECT_NE(t.desde, Fase::Perdido);
    }
}

TEST(Fases, EachPhaseAndEventLeadOneWay) {
    std::set<std::pair<Fase, Suceso>> vistos;
    for (const auto& t : kTransiciones) EXPECT_TRUE(vistos.insert({t.desde, t.suceso}).second);
}

// Walks of the game's own paths, and moves the table does not hold.
TEST(Fases, PhasesMoveOnlyByTheTable) {
    struct Caso {
        std::vector<Suceso> sucesos;
        Fase final;
        int rechazados;
    };
    const Caso casos[] = {
        {{Suceso::TapDirector, Suceso::Grabacion, Suceso::PiezaEntera, Suceso::Resultados}, Fase::Resultados, 0},
        {{Suceso::TapDirector, Suceso::Grabacion, Suceso::Abucheo, Suceso::Reactivacion}, Fase::Tablero, 0},
        {{Suceso::TapDirector, Suceso::Grabacion, Suceso::UltimoAbucheo, Suceso::Reactivacion}, Fase::Perdido, 1},
        // The results come once: a second end of the applause changes nothing.
        {{Suceso::TapDirector, Suceso::Grabacion, Suceso::PiezaEntera, Suceso::Resultados, Suceso::Resultados},
         Fase::Resultados, 1},
        // No results straight from the board, no second opening during one.
        {{Suceso::Resultados, Suceso::TapDirector, Suceso::TapDirector}, Fase::Apertura, 2},
    };
    for (const Caso& c : casos) {
        Fases f;
        int rechazados = 0;
        for (Suceso s : c.sucesos) rechazados += f.pasar(s) ? 0 : 1;
        EXPECT_EQ(f.actual(), c.final);
        EXPECT_EQ(rechazados, c.rechazados);
    }
}

}  // namespace
