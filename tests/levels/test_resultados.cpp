// Listening budget, points, stars, the progress rules and the unlock notice.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "jugadas.h"
#include "media/files.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

struct CasoPuntos {
    const char* nombre;
    double sostenido;  // ms of holding cubes in all
    int abucheos;      // wrong performances before the win
    long puntos;
    int estrellas;
    const char* contador;  // where the counter ends
    int marcas;            // star marks shown
};

class Puntos : public ::testing::TestWithParam<CasoPuntos> {};

TEST_P(Puntos, BudgetLeftGivesPointsStarsAndMarks) {
    const CasoPuntos& c = GetParam();
    Partida p;
    p.entrar(2);
    for (int i = 0; i < c.abucheos; ++i) nivel::abuchear(p);
    const double fin = nivel::ganar(p, c.sostenido);
    EXPECT_EQ(p.juego().score.puntuacionnivel[2], c.puntos);
    EXPECT_EQ(p.juego().score.puntuaciontotal, c.puntos);
    EXPECT_EQ(p.almacen("estrellasnivel02_st.txt"), std::to_string(c.estrellas));
    EXPECT_EQ(p.almacen("estrellastotales_st.txt"), std::to_string(c.estrellas));
    if (c.estrellas == 0) {
        EXPECT_EQ(p.cuenta("store estrellas"), 0);
    }
    EXPECT_EQ(p.nodo("textopuntos").text(), c.contador);
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(p.alpha("marcaestrella" + std::to_string(m)), m <= c.marcas ? 1 : 0) << m;
    EXPECT_GE(p.tiempo("sfx_aplauso0" + std::to_string(c.estrellas) + ".mp3", fin), fin + 3500 - 1);
    EXPECT_EQ(p.e().physics().gravity().y, c.marcas > 0 ? 10 : 0);
    EXPECT_EQ(p.almacen("currentLevel.txt"), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Nivel2, Puntos,
    ::testing::Values(CasoPuntos{"cienMilRestantes", 70000, 0, 29412, 1, "29000", 1},
                      CasoPuntos{"unaBatutaPerdida", 17000, 1, 35000, 2, "35000", 2},
                      CasoPuntos{"marcaSinEstrella", 86700, 0, 24500, 0, "25000", 1},
                      CasoPuntos{"presupuestoAgotado", 171000, 0, 1000, 0, "1000", 0}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Presupuesto, RunsOutWhileHeldAndCostsNothingAfterwards) {
    Partida p;
    p.entrar(2);
    engine::Node uno = p.cubo(1);
    p.e().touchDown(uno.x(), uno.y());
    p.paso();
    const double inicio = p.ahora();
    p.hastaMs(inicio + 170000 - 100);
    EXPECT_EQ(p.alpha("batuta3"), 1);
    p.hastaMs(inicio + 170000 + 40);
    // One intact baton goes at once, without sound; the cube stays in the finger.
    EXPECT_EQ(p.alpha("batuta3"), 0);
    EXPECT_EQ(p.alpha("batutarota3"), 0);
    EXPECT_EQ(p.alpha("batuta2"), 1);
    EXPECT_EQ(p.inicios("sfx_batuta.mp3"), 0);
    p.e().touchMove(uno.x(), uno.y() + 200);
    p.paso();
    EXPECT_FLOAT_EQ(uno.y(), nivel::kYFila + 200);
    p.e().touchUp(uno.x(), uno.y());
    p.paso();
    // Later holds cost nothing: a second expiry never comes.
    p.sostener(2, 200000);
    EXPECT_EQ(p.alpha("batuta2"), 1);
}

TEST(Progreso, WrittenOnlyWhenItRises) {
    struct Caso {
        const char* progreso;
        const char* estrellas;  // level 2's best
        const char* total;
        const char* progresoDespues;
        const char* estrellasDespues;
        const char* totalDespues;
        bool escribeProgreso;
    } casos[] = {
        {"0", "0", "0", "2", "3", "3", true},
        {"7", "1", "10", "7", "3", "12", false},
        {"7", "3", "10", "7", "3", "10", false},  // three stars again: nothing stored
    };
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.almacen = {{"currentLevel.txt", c.progreso},
                     {"estrellasnivel02_st.txt", c.estrellas},
                     {"estrellastotales_st.txt", c.total}};
        Partida p(o);
        p.entrar(2);
        p.eventos.clear();
        nivel::ganar(p, 1000);
        EXPECT_EQ(p.almacen("currentLevel.txt"), c.progresoDespues);
        EXPECT_EQ(p.almacen("estrellasnivel02_st.txt"), c.estrellasDespues);
        EXPECT_EQ(p.almacen("estrellastotales_st.txt"), c.totalDespues);
        EXPECT_EQ(p.cuenta("store currentLevel.txt"), c.escribeProgreso ? 1 : 0);
        EXPECT_EQ(p.juego().currentLevel, c.progresoDespues);
    }
}

// A win stores the level's stars, then the total: a crash between the two
// saves leaves the total short, and the next launch mends it, so the musician
// the total brings comes on stage.
TEST(Progreso, AKillBetweenTheStarsAndTheTotalIsMendedAtTheNextLaunch) {
    char plantilla[] = "/tmp/tambolo_kill_XXXXXX";
    const std::string datos = mkdtemp(plantilla);
    nivel::Opciones o;
    o.datos = datos;
    o.almacen = {{"estrellasnivel01_st.txt", "2"}, {"estrellastotales_st.txt", "2"}};
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        Partida p(o);
        engine::media::setBeforeRenameHook([](const std::string& temp) {
            if (temp.find("estrellastotales_st.txt") != std::string::npos) ::kill(::getpid(), SIGKILL);
        });
        p.entrar(2);
        nivel::ganar(p, 1000);
        _exit(0);  // not reached: the total's save kills it
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the kill came between the two saves";

    nivel::Opciones otra;
    otra.datos = datos;
    Partida p(otra);  // the next launch
    EXPECT_EQ(p.almacen("estrellasnivel02_st.txt"), "3");
    EXPECT_EQ(p.almacen("estrellastotales_st.txt"), "5");
    EXPECT_EQ(p.juego().estrellastotales_st, "5");
    EXPECT_EQ(p.cuenta("console: progress: estrellastotales_st.txt held 2, below the sum of the level stars; "
                       "it is set to 5"),
              1);
    p.entrar(1);
    EXPECT_TRUE(p.nodo("viola").valid()) << "the total's musician stands on stage";
    std::filesystem::remove_all(datos);
}

TEST(Aviso, NewMusicianAnnouncedWhenTheTotalCrossesItsThreshold) {
    struct Caso {
        const char* total;
        const char* idioma;
        const char* retrato;
        const char* texto;
    } casos[] = {
        {"2", "en", "retratomusico_viola", "¡Congratulations, you win the VIOLA!"},
        {"2", "es", "retratomusico_viola", "¡Felicidades, has ganado la VIOLA!"},
        {"117", "en", "retratomusico_vocalone", "¡Congratulations, you win ZANFIRIO!"},
        {"117", "es", "retratomusico_vocalone", "¡Felicidades, has ganado a ZANFIRIO!"},
    };
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.idioma = c.idioma;
        o.almacen = {{"estrellastotales_st.txt", c.total}};
        Partida p(o);
        p.entrar(2);
        const double fin = nivel::ganar(p, 1000);
        EXPECT_EQ(p.nodo("textoaviso").text(), c.texto);
        EXPECT_EQ(p.alpha("textoaviso"), 1);
        EXPECT_EQ(p.alpha("pergaminoaviso"), 1);
        EXPECT_EQ(p.alpha(c.retrato), 1);
        EXPECT_EQ(p.alpha("retratomusico_arpa"), 0);
        EXPECT_NEAR(p.tiempo("sfx_desbloqueomusico02.mp3", fin), fin + 4500, 34);
        EXPECT_EQ(p.almacen("estrellastotales_st.txt"), std::to_string(std::stol(c.total) + 3));
    }
}

TEST(Aviso, NothingWhenTheTotalDoesNotRise) {
    nivel::Opciones o;
    o.almacen = {{"estrellasnivel02_st.txt", "3"}, {"estrellastotales_st.txt", "5"}};
    Partida p(o);
    p.entrar(2);
    nivel::ganar(p, 1000);
    EXPECT_EQ(p.inicios("sfx_desbloqueomusico02.mp3"), 0);
    EXPECT_EQ(p.alpha("pergaminoaviso"), 0);
    EXPECT_EQ(p.nodo("textoaviso").text(), "");
}

TEST(Resultados, ButtonsLeadOnOnlyOnceShown) {
    Partida p;
    p.entrar(2);
    nivel::abuchear(p);  // the cubes are back, then a win
    const double desde = p.ahora();
    p.resolver(4);
    nivel::actuar(p);
    nivel::cortar(p);
    p.esperarEvento("aplauso.mp3", 5000, desde);
    const double fin = p.tiempo("aplauso.mp3", desde) + 3000;
    p.hastaMs(fin + 6000);
    p.tap(512, 725);  // restart, still transparent
    p.paso(3);
    EXPECT_EQ(p.escena(), "nivel02");
    p.hastaMs(fin + 6900);
    EXPECT_EQ(p.alpha("botonsiguiente"), 1);
    p.tap(512 + 100, 725);  // next
    EXPECT_TRUE(p.esperarEscena("nivel03", 5000));
    EXPECT_EQ(p.juego().score.iranivel, "ir a nivel 03");
}

// The applause and the results on their timeline: what shows when, counted
// from the whole piece's end (V) and from `finalnivel` (V + 3000).
TEST(Resultados, UnfoldOnTheirTimeline) {
    nivel::Opciones o;
    o.almacen = {{"estrellastotales_st.txt", "2"}};  // three stars bring the viola
    Partida p(o);
    p.entrar(2);
    const double v = nivel::aplaudir(p);
    ASSERT_GE(v, 0);
    struct Paso {
        double t;  // ms after V
        const char* nombre;
        float alpha;
    } pasos[] = {
        {40, "spritedirector", 0},     {40, "spritesaludo", 1},       {490, "textotitulo", 0},
        {540, "pergaminotitulo", 1},   {1040, "textotitulo", 1},      {2960, "marcoarriba", 0},
        {2960, "veloresultados", 0},   {3140, "marcoarriba", 1},      {3140, "marcoabajo", 1},
        {3340, "botonpausa", 0},       {3340, "veloresultados", 0.7f}, {3540, "pergaminotitulo", 0},
        {3540, "textotitulo", 0},      {3640, "fondoresultados", 0},  {3940, "fondoresultados", 1},
        {7460, "retratomusico_viola", 0}, {8040, "retratomusico_viola", 1}, {8460, "pergaminoaviso", 0},
        {8460, "textoaviso", 0},       {9040, "pergaminoaviso", 1},   {9040, "textoaviso", 1},
        {9460, "botonmenu", 0},        {9460, "botonsiguiente", 0},   {9840, "botonmenu", 1},
        {9840, "botonreinicio", 1},    {9840, "botonsiguiente", 1},
    };
    for (const Paso& s : pasos) {
        p.hastaMs(v + s.t);
        EXPECT_FLOAT_EQ(p.alpha(s.nombre), s.alpha) << s.nombre << " at " << s.t;
        if (s.t == 3140) {
            EXPECT_FLOAT_EQ(p.nodo("marcoarriba").y(), 768 / 2 - 50);
        }
        if (s.t == 3940) {
            // The frames have parted, one up and one down.
            EXPECT_FLOAT_EQ(p.nodo("marcoarriba").y(), 150);
            EXPECT_FLOAT_EQ(p.nodo("marcoabajo").y(), 490);
        }
    }
    const double fin = v + 3000;
    EXPECT_NEAR(p.inicio("sfx_roll03.mp3", fin), fin + 2000, 34);
    EXPECT_NEAR(p.inicio("sfx_aplauso03.mp3", fin), fin + 3500, 34);
    EXPECT_NEAR(p.inicio("sfx_desbloqueomusico02.mp3", fin), fin + 4500, 34);
    EXPECT_EQ(p.nodo("textopuntos").text(), "50000");
    EXPECT_FLOAT_EQ(p.nodo("textopuntos").contentBounds().x, 512);
}

}  // namespace
