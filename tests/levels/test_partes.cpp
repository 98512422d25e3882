// Six and eight parts: the same scene with the rows of levels 21 and 36: what
// the part count changes, and the last level's own difference.
#include <gtest/gtest.h>

#include <cmath>

#include "jugadas.h"
#include "levels/definicion.h"
#include "shell/juego.h"

using nivel::Partida;

namespace {

struct Caso {
    int nivel;
    const char* entera;
};

class Partes : public ::testing::TestWithParam<Caso> {};

TEST_P(Partes, RowHighlightsRunsAndWholePiece) {
    const tambolo::DefinicionNivel& d = *tambolo::definicionnivel(GetParam().nivel);
    const int n = d.numeropartes;
    Partida p;
    p.entrar(d.numeronivel);
    for (int s = 1; s <= n; ++s)
        EXPECT_FLOAT_EQ(p.cubo(d.ordeninicial[s - 1]).x(), 1024.0f / n * (s - 0.5f)) << s;
    // A cube held over its neighbour lights the pair, whichever listener owns it.
    const int a = d.ordeninicial[n - 2], b = d.ordeninicial[n - 1];
    engine::Node ca = p.cubo(a);
    p.e().touchDown(ca.x(), ca.y());
    p.paso();
    p.e().touchMove(p.cubo(b).x() - 20, nivel::kYFila);
    p.paso(2);
    EXPECT_EQ(p.alpha("brillopieza" + std::to_string(a)), 1);
    EXPECT_EQ(p.alpha("brillopieza" + std::to_string(b)), 1);
    p.e().touchMove(ca.x(), nivel::kYFila + 250);
    p.paso();
    p.e().touchUp(ca.x(), nivel::kYFila + 250);
    p.esperar(1500);
    EXPECT_EQ(p.alpha("cubopieza" + std::to_string(b)), 1);
    // Parts 1..N-2 in place and the last two exchanged: the run of N-2, then boos.
    for (int k = 1; k <= n; ++k) {
        const float x = 1024.0f / n * (k - 0.5f);
        if (std::fabs(p.cubo(k).x() - x) < 0.5f) continue;
        for (int q = 1; q <= n; ++q)
            if (std::fabs(p.cubo(q).x() - x) < 0.5f) {
                p.intercambiar(k, q);
                break;
            }
    }
    p.intercambiar(n - 1, n);
    const std::string nn = tambolo::dosDigitos(d.numeronivel);
    std::string tramo = "nivel" + nn + "_parte";
    for (int k = 1; k <= n - 2; ++k) tramo += tambolo::dosDigitos(k);
    double desde = p.ahora();
    nivel::actuar(p);
    EXPECT_GE(p.inicio(tramo + ".mp3", desde), 0) << tramo;
    nivel::cortar(p);
    EXPECT_TRUE(p.esperarEvento("abucheo.mp3", 3000, desde));
    p.esperar(3200);
    p.intercambiar(n - 1, n);
    desde = p.ahora();
    nivel::actuar(p);
    EXPECT_GE(p.inicio(GetParam().entera, desde), 0);
    nivel::cortar(p);
    EXPECT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
    p.esperar(3500);
    EXPECT_EQ(p.almacen("currentLevel.txt"), std::to_string(d.numeronivel));
    EXPECT_GT(p.juego().score.puntuacionnivel[d.numeronivel], 0);
}

INSTANTIATE_TEST_SUITE_P(SeisYOcho, Partes,
                         ::testing::Values(Caso{21, "nivel21_parte010203040506.mp3"},
                                           Caso{36, "nivel36_parte0102030405060708.mp3"}),
                         [](const auto& i) { return "nivel" + std::to_string(i.param.nivel); });

}  // namespace

namespace {

// The last level starts the unlock sound twice, together, for the last four thresholds.
TEST(UltimoNivel, UnlockSoundTwiceForTheLastThresholds) {
    struct Caso {
        const char* total;
        int sonidos;
    } casos[] = {{"91", 2}, {"84", 1}, {"101", 0}};  // bass drum; cymbals; nothing crossed
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.almacen = {{"estrellastotales_st.txt", c.total}};
        Partida p(o);
        p.entrar(40);
        ASSERT_GT(p.resolver(8), 0);
        const double desde = p.ahora();
        nivel::actuar(p);
        nivel::cortar(p);
        ASSERT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
        const double fin = p.tiempo("aplauso.mp3", desde) + 3000;
        p.hastaMs(fin + 5000);
        EXPECT_EQ(p.inicios("sfx_desbloqueomusico02.mp3"), c.sonidos) << c.total;
        if (c.sonidos == 2) {
            EXPECT_EQ(p.alpha("retratomusico_bombo"), 1);
        }
        p.hastaMs(fin + 7000);
        p.tap(512 + 100, 725);
        EXPECT_EQ(p.juego().score.iranivel, "ir a nivel 01");
    }
}

}  // namespace

namespace {

// What each board loads, in order, seen through a pack that lacks every sound
// the scene asks for: each request names its missing file on the console.
TEST(SonidosNivel, EachBoardLoadsItsRecordingsInOrder) {
    const std::vector<std::string> efectos = {"sfx_roll03.mp3",    "sfx_star01.mp3",    "sfx_desbloqueomusico02.mp3",
                                              "sfx_batuta.mp3",    "sfx_button.mp3",    "sfx_aplauso00.mp3",
                                              "sfx_aplauso01.mp3", "sfx_aplauso02.mp3", "sfx_aplauso03.mp3"};
    const std::vector<std::string> comunes = {"nosound.mp3", "abucheo.mp3", "aplauso.mp3"};
    struct Caso {
        int nivel;
        bool gameover;  // the Game Over sound, which only level 1 plays
        std::vector<std::string> grabaciones;
    } casos[] = {
        {21, true,
         {"nivel21_parte01.mp3", "nivel21_parte02.mp3", "nivel21_parte03.mp3", "nivel21_parte04.mp3",
          "nivel21_parte05.mp3", "nivel21_parte06.mp3", "nivel21_parte010203040506.mp3", "nivel21_parte01020304.mp3",
          "nivel21_parte010203.mp3", "nivel21_parte0102.mp3", "nivel21_parte01.mp3"}},
        {36, false,
         {"nivel36_parte01.mp3", "nivel36_parte02.mp3", "nivel36_parte03.mp3", "nivel36_parte04.mp3",
          "nivel36_parte05.mp3", "nivel36_parte06.mp3", "nivel36_parte07.mp3", "nivel36_parte08.mp3",
          "nivel36_parte0102030405060708.mp3", "nivel36_parte010203040506.mp3", "nivel36_parte0102030405.mp3",
          "nivel36_parte01020304.mp3", "nivel36_parte010203.mp3", "nivel36_parte0102.mp3", "nivel36_parte01.mp3"}},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> esperados = efectos;
        if (c.gameover) esperados.push_back("sfx_gameover.mp3");
        esperados.insert(esperados.end(), c.grabaciones.begin(), c.grabaciones.end());
        esperados.insert(esperados.end(), comunes.begin(), comunes.end());
        nivel::Opciones o;
        o.sinArchivos = esperados;
        o.sinArchivos.push_back("sfx_gameover.mp3");
        Partida p(o);
        p.entrar(c.nivel);
        std::vector<std::string> pedidos;
        const std::string marca = "missing sound file: ";
        for (const nivel::Evento& ev : p.eventos) {
            const auto i = ev.texto.find(marca);
            if (i != std::string::npos) pedidos.push_back(ev.texto.substr(i + marca.size()));
        }
        EXPECT_EQ(pedidos, esperados) << c.nivel;
    }
}

}  // namespace

namespace {

// At the conductor's tap, 60 total stars put the second floor light out from
// six parts on; the four-part scene keeps it on until above 60.
TEST(LucesPiso, SixtyStarsPutBothOutFromSixParts) {
    struct Caso {
        int nivel;
        const char* total;
        float luz1, luz2;
    } casos[] = {
        {2, "60", 0, 1}, {21, "60", 0, 0}, {36, "60", 0, 0}, {36, "59", 0, 1}, {36, "20", 1, 0}, {21, "21", 0, 1},
    };
    for (const Caso& c : casos) {
        nivel::Opciones o;
        o.almacen = {{"estrellastotales_st.txt", c.total}};
        Partida p(o);
        p.entrar(c.nivel);
        p.tap(nivel::kXDirector, nivel::kYDirector);
        p.paso();
        EXPECT_EQ(p.alpha("luzpiso01"), c.luz1) << c.nivel << " " << c.total;
        EXPECT_EQ(p.alpha("luzpiso02"), c.luz2) << c.nivel << " " << c.total;
    }
}

// Eight parts: four listeners share the pairs, each lighting the first of its
// own that touches, so up to four pairs glow in one frame.
TEST(Brillos, EachListenerLightsItsFirstTouchingPair) {
    Partida p;
    p.entrar(36);
    // Pairs 1-2, 3-4, 5-6 and 7-8 made to touch, each pair on its own spot.
    const float sitio[4][2] = {{150, 500}, {400, 500}, {650, 500}, {900, 500}};
    for (int par = 0; par < 4; ++par) {
        p.cubo(2 * par + 1).setPosition(sitio[par][0] - 20, sitio[par][1]);
        p.cubo(2 * par + 2).setPosition(sitio[par][0] + 20, sitio[par][1]);
    }
    p.paso(3);
    // brillos01 lights 1-2, brillos03 3-4, brillos04 5-6 (before 7-8); brillos02 has no pair.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 1) << k;
        EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 0) << k;
        EXPECT_FLOAT_EQ(p.nodo("brillopieza" + std::to_string(k)).x(), p.cubo(k).x()) << k;
    }
    for (int k = 7; k <= 8; ++k) {
        EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 0) << k;
        EXPECT_EQ(p.alpha("cubopieza" + std::to_string(k)), 1) << k;
    }
    // Pair 5-6 parted: the end of its contact shows both cubes, and the same
    // listener lights 7-8 on its next frame.
    p.cubo(6).setPosition(650, 700);
    p.paso(3);
    EXPECT_EQ(p.alpha("cubopieza5"), 1);
    EXPECT_EQ(p.alpha("cubopieza6"), 1);
    EXPECT_EQ(p.alpha("brillopieza5"), 0);
    EXPECT_EQ(p.alpha("brillopieza7"), 1);
    EXPECT_EQ(p.alpha("brillopieza8"), 1);
}

}  // namespace

namespace {

// The layers that the number of parts changes: after the title, the cubes and
// then the highlights in part order, the results panel, and the portraits in
// unlock order, the violinist's first from six parts on.
TEST(Capas, CubesHighlightsAndPortraitsInDrawingOrder) {
    const char* retratos[] = {"viola",        "arpa",     "chelo",    "clavecin", "contrabajo", "clarinete",
                              "flauta",       "oboe",     "flautin",  "corno_ingles", "fagot",  "celesta",
                              "contrafagot",  "trombon",  "trompeta", "trompa",   "tuba",       "platos",
                              "bombo",        "triangulo", "timbal",  "vocalone"};
    for (int nivelN : {2, 21, 36}) {
        Partida p;
        p.entrar(nivelN);
        const int n = tambolo::definicionnivel(nivelN)->numeropartes;
        std::vector<std::string> esperados = {"textotitulo"};
        for (const char* cosa : {"cubopieza", "brillopieza"})
            for (int k = 1; k <= n; ++k) esperados.push_back(cosa + std::to_string(k));
        for (const char* s : {"fondoresultados", "marcoabajo", "marcoarriba"}) esperados.push_back(s);
        for (int m = 1; m <= 3; ++m) esperados.push_back("marcaestrella" + std::to_string(m));
        for (int m = 1; m <= 3; ++m)
            for (int i = 1; i <= 3; ++i) esperados.push_back("particula" + std::to_string(m) + "_" + std::to_string(i));
        if (n > 4) esperados.push_back("retratomusico_violin");
        for (const char* r : retratos) esperados.push_back(std::string("retratomusico_") + r);
        esperados.push_back("pergaminoaviso");
        engine::Node titulo = p.nodo("textotitulo"), vista = titulo.parent();
        std::vector<std::string> capas;
        bool dentro = false;
        for (int i = 0; i < vista.numChildren() && capas.size() < esperados.size(); ++i) {
            const std::string nombre = vista.child(i).name();
            dentro = dentro || nombre == "textotitulo";
            if (dentro) capas.push_back(nombre);
        }
        EXPECT_EQ(capas, esperados) << n;
    }
}

}  // namespace

namespace {

// From the win on, no contact of any two cubes writes a flag or lights a
// highlight, the pairs of the last parts included.
TEST(Victoria, AfterTheWinNoContactLightsAnything) {
    for (int nivelN : {21, 36}) {
        const int n = tambolo::definicionnivel(nivelN)->numeropartes;
        Partida p;
        p.entrar(nivelN);
        ASSERT_GT(p.resolver(n), 0);
        const double desde = p.ahora();
        nivel::actuar(p);
        nivel::cortar(p);
        ASSERT_TRUE(p.esperarEvento("aplauso.mp3", 3000, desde));
        p.hastaMs(p.tiempo("aplauso.mp3", desde) + 3000 + 100);  // on the results
        for (int k : {1, n - 1}) p.cubo(k).setPosition(p.cubo(k + 1).x() - 20, nivel::kYFila);
        p.paso(3);
        for (int k = 1; k <= n; ++k) EXPECT_EQ(p.alpha("brillopieza" + std::to_string(k)), 0) << n << " " << k;
    }
}

}  // namespace
