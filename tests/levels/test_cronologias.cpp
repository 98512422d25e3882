// The level's timelines as their tables give them: each step is seen or heard
// at its time, counted from the moment the sequence starts.
#include <gtest/gtest.h>

#include <functional>

#include "jugadas.h"
#include "levels/cronologias.h"

using nivel::Partida;

namespace {

using namespace tambolo;

// A timer fires on the first frame at or after its time.
void cercaDe(double visto, double esperado, const char* que) {
    EXPECT_GE(visto, esperado - 1e-6) << que;
    EXPECT_LE(visto, esperado + engine::kFrameMs + 1e-6) << que;
}

// Runs frames until `cumple` holds; its time, or -1 at the limit.
double cuando(Partida& p, const std::function<bool()>& cumple, double limite = 10000) {
    const double fin = p.ahora() + limite;
    while (p.ahora() < fin) {
        if (cumple()) return p.ahora();
        p.paso();
    }
    return -1;
}

TEST(Cronologias, TheOpeningStartsTheRecordingAtItsTime) {
    Partida p;
    p.entrar(2);
    const double tap = p.ahora();
    p.tap(nivel::kXDirector, nivel::kYDirector);
    p.esperar(2000);
    cercaDe(p.tiempo("sound start", tap), tap + en(kApertura, PasoApertura::Grabacion).ms, "recording");
}

// Each step of a boo that leaves a chance, and of the last one.
TEST(Cronologias, ABooRunsItsTable) {
    for (const bool ultimo : {false, true}) {
        SCOPED_TRACE(ultimo ? "last chance" : "a chance left");
        Partida p;
        p.entrar(2);
        const double inicio = ultimo ? nivel::tercerAbucheo(p) : [&] {
            const double desde = p.ahora();
            nivel::actuar(p);
            nivel::cortar(p);
            p.esperarEvento("abucheo.mp3", 5000, desde);
            return p.tiempo("abucheo.mp3", desde);
        }();
        ASSERT_GE(inicio, 0);
        for (const auto& m : kAbucheo) {
            if ((m.cuando == Cuando::SoloUltimo && !ultimo) || (m.cuando == Cuando::NoUltimo && ultimo)) continue;
            p.hastaMs(inicio + m.ms - engine::kFrameMs);  // just before the step
            switch (m.paso) {
                case PasoAbucheo::SonidoBatuta:
                    EXPECT_EQ(p.inicio("sfx_batuta.mp3", inicio), -1);
                    p.esperar(2 * engine::kFrameMs);
                    cercaDe(p.inicio("sfx_batuta.mp3", inicio), inicio + m.ms, "baton");
                    break;
                case PasoAbucheo::GameOver:
                    EXPECT_EQ(p.alpha("panelgameover"), 0);
                    cercaDe(cuando(p, [&] { return p.alpha("panelgameover") > 0; }), inicio + m.ms + engine::kFrameMs,
                            "Game Over");
                    break;
                case PasoAbucheo::DirectorVuelve:
                    EXPECT_EQ(p.alpha("spritedirector"), 0);
                    cercaDe(cuando(p, [&] { return p.alpha("spritedirector") > 0; }), inicio + m.ms,
                            "conductor");
                    break;
                case PasoAbucheo::Desaparicion:
                    // The cubes fade in once the board is back.
                    EXPECT_EQ(p.alpha("cubopieza1"), 0);
                    cercaDe(cuando(p, [&] { return p.alpha("cubopieza1") > 0; }),
                            inicio + m.ms + kReactivacion + engine::kFrameMs, "board");
                    break;
            }
        }
    }
}

TEST(Cronologias, TheApplauseAndTheResultsRunTheirTables) {
    Partida p;
    p.entrar(2);
    const double aplauso = nivel::aplaudir(p);
    ASSERT_GE(aplauso, 0);
    const double resultados = aplauso + en(kAplauso, PasoAplauso::Resultados).ms;
    cercaDe(cuando(p, [&] { return p.alpha("veloresultados") > 0; }), resultados + engine::kFrameMs, "results");
    // The panel's pieces each start to show in the frame after their moment
    // (a tween's first step), in the order of the table.
    const struct {
        PiezaResultados pieza;
        std::function<bool()> visto;
        const char* que;
    } piezas[] = {
        {PiezaResultados::Marcos, [&] { return p.alpha("marcoabajo") > 0; }, "frames"},
        {PiezaResultados::Despliegue, [&] { return p.nodo("marcoarriba").y() < 768 / 2 - 50 - 0.5f; },
         "unrolling"},
        {PiezaResultados::Fondo, [&] { return p.alpha("fondoresultados") > 0; }, "background"},
        {PiezaResultados::Aviso, [&] { return p.alpha("pergaminoaviso") > 0; }, "notice"},
        {PiezaResultados::Botones, [&] { return p.alpha("botonsiguiente") > 0; }, "buttons"},
    };
    for (const auto& q : piezas) {
        const double visto = cuando(p, q.visto);
        EXPECT_GE(visto, resultados + en(q.pieza).desde - 1e-6) << q.que;
        EXPECT_LE(visto, resultados + en(q.pieza).desde + 2 * engine::kFrameMs + 1e-6) << q.que;
    }
    p.hastaMs(resultados + 8000);
    cercaDe(p.inicio("sfx_roll03.mp3", aplauso), resultados + en(kResultados, PasoResultados::Contador).ms,
            "counter");
    cercaDe(p.inicio("sfx_desbloqueomusico02.mp3", aplauso),
            resultados + en(kResultados, PasoResultados::SonidoDesbloqueo).ms, "unlock");
}

}  // namespace
