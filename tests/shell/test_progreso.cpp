// The progress entries at launch, damaged or lost entries, and the raise rules
// a level applies at a win.
#include <gtest/gtest.h>

#include "partida.h"

using prueba::Partida;

namespace {

std::vector<std::string> los42() {
    std::vector<std::string> r = {"currentLevel.txt", "estrellastotales_st.txt"};
    for (int n = 1; n <= 40; ++n) r.push_back(tambolo::nombreEstrellasNivel(n));
    return r;
}

struct CasoArranque {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> almacen;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const CasoArranque& c) { return o << c.nombre; }


class Arranque : public ::testing::TestWithParam<CasoArranque> {};

TEST_P(Arranque, CreaConCeroSoloLasQueFaltanEnOrden) {
    const CasoArranque& c = GetParam();
    Partida p("en", c.almacen);
    p.lanzar();
    std::map<std::string, std::string> previas(c.almacen.begin(), c.almacen.end());
    std::vector<std::string> esperadas;
    for (const std::string& n : los42())
        if (!previas.count(n)) esperadas.push_back(n);
    EXPECT_EQ(p.escrituras(), esperadas);
    for (const std::string& n : los42())
        EXPECT_EQ(p.almacen(n), previas.count(n) ? previas[n] : "0") << n;
    EXPECT_EQ(p.juego().currentLevel, previas.count("currentLevel.txt") ? previas["currentLevel.txt"] : "0");
    EXPECT_EQ(p.juego().estrellasnivel_st[2],
              previas.count("estrellasnivel02_st.txt") ? previas["estrellasnivel02_st.txt"] : "0");
}

std::vector<std::pair<std::string, std::string>> lleno() {
    std::vector<std::pair<std::string, std::string>> r;
    for (const std::string& n : los42()) r.push_back({n, "1"});
    r[0].second = "12";
    r[1].second = "40";
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Almacen, Arranque,
    ::testing::Values(CasoArranque{"vacio", {}},
                      CasoArranque{"parcial",
                                   {{"currentLevel.txt", "3"},
                                    {"estrellasnivel02_st.txt", "2"},
                                    {"estrellasnivel40_st.txt", "1"}}},
                      CasoArranque{"lleno", lleno()}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Arranque, ElMarcadorEmpiezaDeNuevoYLasEntradasSeConservan) {
    Partida p("en", {{"currentLevel.txt", "7"}});
    p.lanzar();
    p.juego().score.puntuacionnivel[3] = 500;
    p.juego().score.puntuaciontotal = 500;
    p.juego().score.iranivel = "ir a nivel 09";
    Partida otra("en", {{"currentLevel.txt", "7"}});
    otra.lanzar();
    EXPECT_EQ(otra.juego().score.iranivel, "ir a nivel 01");
    EXPECT_EQ(otra.juego().score.puntuacionnivel[3], 0);
    EXPECT_EQ(otra.juego().score.puntuaciontotal, 0);
    EXPECT_EQ(otra.juego().currentLevel, "7");
}

// Entries damaged or edited by hand: anything but a plain decimal of the
// entry's range is stored over with 0; a valid text is kept as it is.
struct CasoDanado {
    std::string entrada, texto, tras;
};

TEST(EntradasDanadas, SeRehacenConCeroAlArrancar) {
    const std::vector<CasoDanado> casos = {
        {"currentLevel.txt", "abc", "0"},
        {"estrellastotales_st.txt", "121", "0"},
        {"estrellasnivel01_st.txt", "-1", "0"},
        {"estrellasnivel02_st.txt", "4", "0"},
        {"estrellasnivel03_st.txt", "2.5", "0"},
        {"estrellasnivel04_st.txt", "", "0"},
        {"estrellasnivel05_st.txt", "99999999999999999999999", "0"},
        {"estrellasnivel06_st.txt", "2\n", "2\n"},
        {"estrellasnivel07_st.txt", "3", "3"},
        {"estrellasnivel08_st.txt", "1e1", "0"},
    };
    std::vector<std::pair<std::string, std::string>> almacen;
    for (const auto& c : casos) almacen.push_back({c.entrada, c.texto});
    Partida p("en", almacen);
    p.alaSeleccion();
    for (const auto& c : casos) EXPECT_EQ(p.almacen(c.entrada), c.tras) << c.entrada << " '" << c.texto << "'";
    // The damaged progress counts as nothing completed: only level 1 is open.
    EXPECT_FALSE(p.nodo("listaEstrellas[2]").valid());
    EXPECT_EQ(p.nodo("listaEstrellas[6]").file(), "samplestar02.png");
    EXPECT_EQ(p.nodo("listaEstrellas[7]").file(), "samplestar03.png");
}

// What a reader meets when the store changes under the running game.
TEST(EntradasDanadas, LosLectoresAcotanYUnaEntradaPerdidaCuentaCero) {
    Partida p("en", {{"currentLevel.txt", "4"}, {"estrellasnivel01_st.txt", "2"}});
    p.alMenu();
    p.borrarEntrada("estrellasnivel01_st.txt");
    p.e().storage().save("estrellasnivel02_st.txt", "9");
    p.e().storage().save("currentLevel.txt", "77");
    p.tap(prueba::kXBoton, prueba::kYSeleccionar);
    ASSERT_TRUE(p.esperarEscena("seleccionnivel"));
    EXPECT_FALSE(p.nodo("listaEstrellas[1]").valid());
    EXPECT_EQ(p.nodo("listaEstrellas[2]").file(), "samplestar03.png");
    // Progress beyond the last level: every button open, Play opens the last.
    auto [x, y] = prueba::posicionBoton(20);
    p.tap(x, y);
    ASSERT_TRUE(p.esperarEscena("nivel20", 3000));

    Partida q("en", {{"currentLevel.txt", "4"}});
    q.alMenu();
    q.borrarEntrada("currentLevel.txt");
    q.tap(prueba::kXBoton, prueba::kYJugar);
    ASSERT_TRUE(q.esperarEscena("nivel01", 3000));
    EXPECT_EQ(q.analiticas(), std::vector<std::string>{"Ir a nivel 1"});
}

TEST(ReglaProgreso, SoloSube) {
    struct Caso {
        std::string guardado;
        int nivel;
        std::string tras;
        bool escribe;
    };
    for (const Caso& c : std::vector<Caso>{{"2", 3, "3", true}, {"40", 1, "40", false},
                                           {"3", 3, "3", false}, {"0", 40, "40", true}}) {
        Partida p("en", {{"currentLevel.txt", c.guardado}});
        p.lanzar();
        p.eventos.clear();
        p.juego().reglaProgreso(c.nivel);
        EXPECT_EQ(p.almacen("currentLevel.txt"), c.tras);
        EXPECT_EQ(p.juego().currentLevel, c.tras);
        EXPECT_EQ(p.escrituras().size(), c.escribe ? 1u : 0u) << c.guardado << " " << c.nivel;
    }
}

TEST(ReglaPuntos, GuardaElMejorYLaSuma) {
    Partida p;
    p.lanzar();
    auto& s = p.juego().score;
    struct Paso {
        int nivel;
        long puntos, campo, total;
    };
    for (const Paso& x : std::vector<Paso>{{3, 100, 100, 100},
                                           {3, 100, 100, 100},
                                           {3, 50, 100, 100},
                                           {5, 70, 70, 170},
                                           {3, 180, 180, 250}}) {
        p.juego().reglaPuntos(x.nivel, x.puntos);
        EXPECT_EQ(s.puntuacionnivel[x.nivel], x.campo);
        EXPECT_EQ(s.puntuaciontotal, x.total);
    }
    EXPECT_TRUE(p.escrituras().size() == 42u);  // the launch's, nothing more
}

TEST(ReglaEstrellas, GuardaNivelYTotalSoloSiMejora) {
    struct Caso {
        long mejores, total;
        int ganadas;
        bool guarda;
        long mejoresTras, totalTras;
    };
    for (const Caso& c : std::vector<Caso>{{1, 5, 3, true, 3, 7},
                                           {3, 7, 2, false, 3, 7},
                                           {0, 0, 0, false, 0, 0},
                                           {0, 4, 1, true, 1, 5}}) {
        Partida p;
        p.lanzar();
        p.eventos.clear();
        long b = c.mejores, t = c.total;
        EXPECT_EQ(p.juego().reglaEstrellas(9, c.ganadas, &b, &t), c.guarda);
        EXPECT_EQ(b, c.mejoresTras);
        EXPECT_EQ(t, c.totalTras);
        if (c.guarda) {
            EXPECT_EQ(p.escrituras(), (std::vector<std::string>{"estrellasnivel09_st.txt",
                                                                "estrellastotales_st.txt"}));
            EXPECT_EQ(p.almacen("estrellasnivel09_st.txt"), std::to_string(c.mejoresTras));
            EXPECT_EQ(p.almacen("estrellastotales_st.txt"), std::to_string(c.totalTras));
        } else {
            EXPECT_TRUE(p.escrituras().empty());
        }
    }
}

}  // namespace
