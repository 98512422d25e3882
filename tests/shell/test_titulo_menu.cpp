// The title sequence, the main menu, the credits roll and its return, and the
// texts of each language.
#include <gtest/gtest.h>

#include "partida.h"

using namespace prueba;

namespace {

struct Momento {
    double ms;
    const char* objeto;
    float alpha;
};

TEST(Titulo, ElTituloSeDesarrollaEnSuTiempo) {
    const std::vector<Momento> linea = {
        {1000, "logoquenvar", 1}, {1000, "wbg", 1},           {2600, "logoquenvar", 0},
        {3000, "logopelmorth", 0}, {4000, "logopelmorth", 1}, {5600, "logopelmorth", 0},
        {6600, "telonizquierdo", 1}, {6600, "telonderecho", 1}, {7800, "chica", 1},
        {7800, "auritexto", 1},   {7800, "wbg", 1},           {8600, "wbg", 0},
        {10600, "chica", 0},      {10600, "auritexto", 0},    {10900, "playBtn", 0},
        {10900, "bg01", 0},       {11800, "bg01", 1},         {11800, "bg02", 1},
        {11800, "bg03", 1},       {11800, "playBtn", 1},      {11800, "playBtn2", 1},
        {11800, "playBtn3", 1},   {11800, "botoniramenu", 0}, {11800, "credits", 0},
    };
    Partida p;
    p.lanzar();
    for (const Momento& m : linea) {
        if (m.ms > 5900 && p.e().now() < p.t0() + 5900) {
            p.hasta(5900);
            EXPECT_FALSE(p.nodo("playBtn").valid()) << "the menu is built at 6000 ms";
        }
        p.hasta(m.ms);
        engine::Node n = p.nodo(m.objeto);
        ASSERT_TRUE(n.valid()) << m.objeto;
        EXPECT_NEAR(n.alpha(), m.alpha, 0.01) << m.objeto << " at " << m.ms;
    }
    // The curtain closed while it faded in, and stays closed under the menu.
    for (const char* t : {"telonizquierdo", "telonderecho"})
        EXPECT_EQ(engine::Sprite(p.nodo(t)).sheetFrame(), 1) << t;
    EXPECT_EQ(p.escena(), "ignite");
}

TEST(Titulo, LaMusicaDelTituloYLaDelMenu) {
    Partida p;
    p.lanzar();
    p.hasta(11800);
    double intro = -1, principal = -1;
    for (const Evento& ev : p.eventos) {
        if (intro < 0 && ev.texto.find("music_intro03.mp3") != std::string::npos &&
            ev.texto.find("start") != std::string::npos)
            intro = ev.ms - p.t0();
        if (principal < 0 && ev.texto.find("music_main04.mp3") != std::string::npos &&
            ev.texto.find("start") != std::string::npos)
            principal = ev.ms - p.t0();
    }
    EXPECT_GE(intro, 0);
    EXPECT_LT(intro, 100);
    EXPECT_GE(principal, 6000);
    EXPECT_LT(principal, 6100);
}

TEST(Titulo, NingunToqueSirveAntesDeLosOnceSegundos) {
    Partida p;
    p.lanzar();
    for (double ms : {500.0, 4000.0, 7500.0, 10900.0}) {
        p.hasta(ms);
        for (float y : {kYJugar, kYSeleccionar, kYCreditos}) p.tap(kXBoton, y);
        p.tap(kXHome, kYHome);
    }
    p.esperar(600);
    EXPECT_EQ(p.escena(), "ignite");
    EXPECT_FALSE(p.e().scenes().isChanging());
    p.hasta(11000);
    p.tap(kXBoton, kYJugar);
    EXPECT_TRUE(p.pasaPorEscena("cargandoniveljugar"));
}

// The pressed button runs before it greys, and the music plays on until the
// next screen stops it.
TEST(Menu, SeleccionarNivelDejaSonarLaMusica) {
    Partida p;
    p.alMenu();
    const size_t antes = p.textos("music_main04.mp3").size();
    p.tap(kXBoton, kYSeleccionar);
    ASSERT_TRUE(p.esperarEscena("seleccionnivel"));
    const auto despues = p.textos("music_main04.mp3");
    EXPECT_EQ(despues.size(), antes) << despues.back();
}

struct CasoIdioma {
    const char* idioma;
    std::vector<std::string> textos;  // Play, Select level, Credits, earphones, loading
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const CasoIdioma& c) { return o << c.idioma; }


class Idiomas : public ::testing::TestWithParam<CasoIdioma> {};

TEST_P(Idiomas, TextosDelIdioma) {
    const CasoIdioma& c = GetParam();
    Partida p(c.idioma);
    p.lanzar();
    p.hasta(8000);
    EXPECT_EQ(p.nodo("auritexto").text(), c.textos[3]);
    p.hasta(11800);
    EXPECT_EQ(p.nodo("playBtn.txt").text(), c.textos[0]);
    EXPECT_EQ(p.nodo("playBtn2.txt").text(), c.textos[1]);
    EXPECT_EQ(p.nodo("playBtn3.txt").text(), c.textos[2]);
    EXPECT_EQ(p.nodo("logopelmorth").text(), "Pelmorth");
    p.tap(kXBoton, kYJugar);
    ASSERT_TRUE(p.pasaPorEscena("cargandoniveljugar"));
    EXPECT_EQ(p.nodo("cargando").text(), c.textos[4]);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, Idiomas,
    ::testing::Values(
        CasoIdioma{"es", {"Jugar", "Seleccionar nivel", "Créditos", "mucho mejor con auriculares!", "Cargando..."}},
        CasoIdioma{"en", {"Play", "Select level", "Credits", "much better with earphones!", "Loading..."}},
        CasoIdioma{"es_ES", {"Play", "Select level", "Credits", "much better with earphones!", "Loading..."}}),
    [](const auto& info) {
        std::string s = info.param.idioma;
        for (char& ch : s)
            if (ch == '_') ch = 'x';
        return s;
    });

float yCreditos(Partida& p) { return p.nodo("credits").y(); }
int marcoDerecho(Partida& p) { return engine::Sprite(p.nodo("telonderecho")).sheetFrame(); }

TEST(Creditos, ElRolloSubeYEsperaAlBotonDeInicio) {
    Partida p;
    p.alMenu();
    p.tap(kXBoton, kYCreditos);
    const double t = p.e().now();
    auto en = [&](double ms) {
        while (p.e().now() < t + ms) p.e().step();
    };
    en(400);
    EXPECT_GT(p.nodo("playBtn").alpha(), 0.0f);  // Play still takes touches
    en(1900);
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 1, 0.01);
    EXPECT_EQ(marcoDerecho(p), 9);
    EXPECT_EQ(engine::Sprite(p.nodo("telonizquierdo")).sheetFrame(), 1);
    EXPECT_FLOAT_EQ(yCreditos(p), 1700);
    EXPECT_NEAR(p.nodo("bg01").alpha(), 0, 0.01);
    EXPECT_NEAR(p.nodo("bg02").alpha(), 1, 0.01);
    EXPECT_NEAR(p.nodo("bg03").alpha(), 0, 0.01);
    EXPECT_NEAR(p.nodo("playBtn3").alpha(), 0, 0.01);
    EXPECT_NEAR(p.nodo("credits").alpha(), 1, 0.01);
    en(22000);
    EXPECT_NEAR(yCreditos(p), 1700 - 67.5f * 20, 5);
    EXPECT_FLOAT_EQ(p.nodo("credits").x(), 753);
    en(42100);
    EXPECT_FLOAT_EQ(yCreditos(p), -1000);
    en(60000);
    EXPECT_FLOAT_EQ(yCreditos(p), -1000);
    EXPECT_EQ(marcoDerecho(p), 9);
    EXPECT_EQ(p.escena(), "ignite");

    // The return: the menu comes back and the roll can run again like the first.
    p.tap(kXHome, kYHome);
    const double h = p.e().now();
    auto trasInicio = [&](double ms) {
        while (p.e().now() < h + ms) p.e().step();
    };
    trasInicio(400);
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 0, 0.01);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").xScale(), 1);
    EXPECT_NEAR(p.nodo("playBtn").alpha(), 0, 0.01);
    trasInicio(1100);
    EXPECT_FLOAT_EQ(yCreditos(p), 1700);
    for (const char* n : {"bg01", "bg02", "bg03", "playBtn", "playBtn2", "playBtn3"})
        EXPECT_NEAR(p.nodo(n).alpha(), 1, 0.01) << n;
    trasInicio(1300);
    EXPECT_EQ(marcoDerecho(p), 1);
    p.tap(kXBoton, kYCreditos);
    const double t2 = p.e().now();
    while (p.e().now() < t2 + 900) p.e().step();
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 1, 0.01);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").xScale(), 1);
    while (p.e().now() < t2 + 3000) p.e().step();
    EXPECT_LT(yCreditos(p), 1700);
}

TEST(Creditos, InicioAntesDelDesplazamiento) {
    Partida p;
    p.alMenu();
    p.tap(kXBoton, kYCreditos);
    const double t = p.e().now();
    while (p.e().now() < t + 600) p.e().step();
    EXPECT_LT(marcoDerecho(p), 9);  // still opening
    p.tap(kXHome, kYHome);
    p.e().step();
    EXPECT_GE(marcoDerecho(p), 8) << "jumps to open, then closes";
    while (p.e().now() < t + 600 + 1400) p.e().step();
    EXPECT_EQ(marcoDerecho(p), 1);
    while (p.e().now() < t + 5000) p.e().step();
    EXPECT_FLOAT_EQ(yCreditos(p), 1700) << "the credits never moved";
}

// From the main menu: a roll, the home tap 2500 ms into it, then `tras` ms.
void rolloYVuelta(Partida& p, double tras) {
    p.alMenu();
    p.tap(kXBoton, kYCreditos);
    p.esperar(2500);
    p.tap(kXHome, kYHome);
    p.esperar(tras);
}

// A second tap on the home button while it fades out shrinks it again; the
// next roll still brings it in at full size.
TEST(Creditos, UnDobleToqueEnInicioNoEncogeElBotonDelRolloSiguiente) {
    Partida p;
    rolloYVuelta(p, 100);
    ASSERT_GT(p.nodo("botoniramenu").alpha(), 0.0f);  // still fading out: it takes the touch
    p.tap(kXHome, kYHome);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").xScale(), 0.9f);
    p.esperar(1500);
    p.tap(kXBoton, kYCreditos);
    p.esperar(900);
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 1, 0.01);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").xScale(), 1);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").yScale(), 1);
}

// Credits pressed again while the return is under way: the new roll runs
// like a fresh one, the return's fade-ins and reset do not cut into it.
TEST(Creditos, UnRolloEmpezadoDuranteLaVueltaCorreEntero) {
    Partida p;
    rolloYVuelta(p, 700);
    ASSERT_GT(p.nodo("playBtn3").alpha(), 0.0f);
    p.tap(kXBoton, kYCreditos);
    const double t = p.e().now();
    while (p.e().now() < t + 1500) p.e().step();
    for (const char* n : {"bg01", "bg03", "playBtn", "playBtn2", "playBtn3"})
        EXPECT_NEAR(p.nodo(n).alpha(), 0, 0.01) << n;
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 1, 0.01);
    while (p.e().now() < t + 12000) p.e().step();
    EXPECT_NEAR(yCreditos(p), 1700 - 67.5f * 10, 5);
}

// Leaving during the first 500 ms of a roll takes everything pending with it.
TEST(Creditos, SalirDuranteElRolloNoDejaNadaPendiente) {
    for (auto [y, destino] : {std::pair{kYJugar, "cargandoniveljugar"},
                              std::pair{kYSeleccionar, "seleccionnivel"}}) {
        Partida p;
        p.alMenu();
        p.tap(kXBoton, kYCreditos);
        p.esperar(200);
        const auto timers = p.juego().timerStash;
        const auto tweens = p.juego().transitionStash;
        ASSERT_TRUE(timers.count("abrirtelon"));
        p.tap(kXBoton, y);
        ASSERT_TRUE(p.pasaPorEscena(destino));
        for (auto& [n, id] : timers) EXPECT_FALSE(p.e().timers().isPending(id)) << n;
        for (auto& [n, id] : tweens) EXPECT_FALSE(p.e().transitions().isRunning(id)) << n;
        EXPECT_TRUE(p.juego().timerStash.empty());
        EXPECT_TRUE(p.juego().transitionStash.empty());
        EXPECT_FALSE(p.e().scenes().hasView("ignite"));
    }
}

}  // namespace
