// The loading scenes: Play by stored progress, a routing text, one that
// names no level, and what they let go of.
#include <gtest/gtest.h>

#include "partida.h"

using namespace prueba;

namespace {

struct CasoJugar {
    const char* progreso;
    const char* escena;
    const char* evento;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const CasoJugar& c) { return o << c.progreso; }


class Jugar : public ::testing::TestWithParam<CasoJugar> {};

TEST_P(Jugar, AbreElNivelTrasElUltimoCompletado) {
    const CasoJugar& c = GetParam();
    Partida p("en", {{"currentLevel.txt", c.progreso}});
    p.alMenu();
    p.tap(kXBoton, kYJugar);
    ASSERT_TRUE(p.esperarEscena(c.escena, 3000)) << p.escena();
    EXPECT_EQ(p.analiticas(), std::vector<std::string>{c.evento});
    EXPECT_EQ(p.con(std::string("ESTADISTICAS --> ") + c.evento).size(), 1u);
    EXPECT_EQ(p.juego().currentLevel, c.progreso);
    for (const char* n : {"menu", "ignite", "seleccionnivel"}) EXPECT_FALSE(p.e().scenes().isLoaded(n)) << n;
    // The menu music was stopped and let go on the way.
    EXPECT_EQ(p.juego().music_main, engine::kNoId);
    EXPECT_EQ(p.juego().music_intro, engine::kNoId);
}

INSTANTIATE_TEST_SUITE_P(Progreso, Jugar,
                         ::testing::Values(CasoJugar{"0", "nivel01", "Ir a nivel 1"},
                                           CasoJugar{"8", "nivel09", "Ir a nivel 9"},
                                           CasoJugar{"9", "nivel10", "Ir a nivel 10"},
                                           CasoJugar{"39", "nivel40", "Ir a nivel 40"},
                                           CasoJugar{"40", "nivel40", "Ir a nivel 41"}),
                         [](const auto& info) { return std::string("p") + info.param.progreso; });

// The analytics key is the one of the store the device offers; with no store
// the service gets the empty key, and the events are handed on all the same.
TEST(Analiticas, LaClaveSegunLaTiendaYLosEventosSiempre) {
    struct Caso {
        engine::AppStore tienda;
        bool arrancado;
    };
    for (const Caso& c : {Caso{engine::AppStore::None, false}, Caso{engine::AppStore::Apple, true},
                          Caso{engine::AppStore::Google, true}}) {
        Partida p("en", {}, c.tienda);
        p.claveAnaliticas = "K0Q3ZT7NW2B8XH5MD4RJ";
        p.alMenu();
        EXPECT_EQ(p.e().analytics().started(), c.arrancado) << static_cast<int>(c.tienda);
        p.tap(kXBoton, kYJugar);
        ASSERT_TRUE(p.esperarEscena("nivel01", 3000));
        EXPECT_EQ(p.analiticas(), std::vector<std::string>{"Ir a nivel 1"});
        EXPECT_EQ(p.con("ESTADISTICAS --> Ir a nivel 1").size(), 1u);
    }
}

struct CasoRuta {
    const char* ruta;
    const char* escena;
};

// A level's restart and next write the routing text and enter cargandonivel.
TEST(CargandoNivel, RutaPorElTextoDelMarcador) {
    for (const CasoRuta& c : {CasoRuta{"ir a nivel 07", "nivel07"}, CasoRuta{"ir a nivel 40", "nivel40"},
                              CasoRuta{"ir a nivel 01", "nivel01"}, CasoRuta{"ir a nivel 41", "cargandonivel"},
                              CasoRuta{"ir a nivel 7", "cargandonivel"}, CasoRuta{"", "cargandonivel"}}) {
        Partida p("es");
        p.alMenu();
        p.tap(kXBoton, kYJugar);
        ASSERT_TRUE(p.esperarEscena("nivel01", 3000));
        p.eventos.clear();
        p.juego().score.iranivel = c.ruta;
        p.e().scenes().gotoScene("cargandonivel");
        p.esperar(2500);
        EXPECT_EQ(p.escena(), c.escena) << c.ruta;
        EXPECT_EQ(p.analiticas(), std::vector<std::string>{c.ruta}) << c.ruta;
        if (std::string(c.escena) == "cargandonivel") {
            EXPECT_EQ(p.nodo("cargando").text(), "Cargando...");
        }
        EXPECT_FALSE(p.e().scenes().isLoaded("nivel01") && std::string(c.escena) != "nivel01");
    }
}

// Every entry into a level builds it from a freshly loaded module.
TEST(CargandoNivel, ElNivelSeReconstruyeDesdeSuModulo) {
    Partida p;
    p.alMenu();
    p.tap(kXBoton, kYJugar);
    ASSERT_TRUE(p.esperarEscena("nivel01", 3000));
    EXPECT_EQ(p.cargasNivel["nivel01"], 1);
    p.juego().score.iranivel = "ir a nivel 01";
    p.e().scenes().gotoScene("cargandonivel");
    p.esperar(1200);
    ASSERT_TRUE(p.esperarEscena("nivel01", 3000));
    EXPECT_EQ(p.cargasNivel["nivel01"], 2);
}

}  // namespace
