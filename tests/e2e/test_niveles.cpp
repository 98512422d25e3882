// Every level from 1 to 20, as a player meets it: the main menu, the level
// select's button, the fewest swaps dragged cube onto cube, the conductor, the
// whole piece, the applause, the results and what they stored, and the next
// button into the level that follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/definicion.h"
#include "orchestra/orquesta.h"
#include "recorrido.h"
#include "shell/juego.h"
#include "tests/definitions/soluciones.h"

namespace e2e {
namespace {

using tambolo::dosDigitos;

// One visit: what the store holds before it, and how the player plays
// before taking the fewest-swaps road (listening to part 1 for a while,
// performing the starting row a few times).
struct Visita {
    int nivel;
    long progreso;        // currentLevel.txt before the visit
    int estrellasPrevias;  // the level's star entry before the visit
    long totalPrevio;      // estrellastotales_st.txt before the visit
    double escuchaMs;      // part 1 held still before the road
    int fallos;            // wrong performances before the road (0..2)
    const char* idioma = "en";  // the device's interface language
};

void PrintTo(const Visita& v, std::ostream* os) { *os << "nivel" << dosDigitos(v.nivel); }

const Visita kVisitas[] = {
    {1, 0, 0, 0, 0, 0},          // first win of the game: 3 stars bring the first musician
    {2, 1, 0, 3, 0, 0},          // 3 -> 6: the second musician
    {3, 2, 0, 6, 50000, 0},      // most of the budget heard: one star, no musician
    {4, 3, 0, 7, 0, 0, "es"},   // 7 -> 10 in Spanish: the notice in Spanish
    {5, 12, 0, 20, 0, 0},        // progress already higher: currentLevel.txt stays
    {6, 5, 0, 23, 0, 1},         // one boo first: 10000 off, two stars
    {7, 6, 0, 25, 0, 1},         // the starting row plays part 1 alone, then boos
    {8, 7, 1, 26, 0, 0},         // a better win over one star
    {9, 8, 3, 30, 0, 0},         // no better than the best: no star entry written
    {10, 9, 0, 30, 0, 0},
    {11, 10, 0, 33, 20000, 0},   // 20 s heard: the counter reaches the third mark, two stars are earned
    {12, 12, 2, 42, 0, 0, "es"}, // the level done before: progress stays, 2 -> 3 stars, 43 brings a musician
    {13, 12, 0, 43, 0, 0},
    {14, 13, 0, 46, 0, 0},
    {15, 14, 0, 49, 0, 0},
    {16, 15, 0, 50, 0, 2},       // two boos first: 20000 off, one star
    {17, 16, 0, 51, 0, 0},
    {18, 17, 0, 54, 30000, 0},   // 30 s heard: two stars
    {19, 18, 0, 56, 0, 0},
    {20, 19, 0, 57, 0, 0},       // 57 -> 60: a musician; next asks for level 21
};

const tambolo::pruebas::Solucion& solucionDe(int nivel) {
    for (const auto& s : tambolo::pruebas::soluciones())
        if (s.nivel == nivel) return s;
    static const tambolo::pruebas::Solucion ninguna{};
    return ninguna;
}

// Parts from the left, as the cubes stand.
std::vector<int> filaVista(Recorrido& r, int partes) {
    std::vector<std::pair<float, int>> xs;
    for (int k = 1; k <= partes; ++k) xs.push_back({r.cubo(k).x(), k});
    std::sort(xs.begin(), xs.end());
    std::vector<int> fila;
    for (auto& [x, k] : xs) fila.push_back(k);
    return fila;
}

class Nivel : public ::testing::TestWithParam<Visita> {};

TEST_P(Nivel, FromTheLevelSelectToTheNextLevel) {
    const Visita v = GetParam();
    const int n = v.nivel;
    const tambolo::DefinicionNivel* fila = tambolo::definicionnivel(n);
    ASSERT_NE(fila, nullptr) << "no row for level " << n;
    const auto& solucion = solucionDe(n);
    ASSERT_EQ(solucion.nivel, n);
    const std::string nn = dosDigitos(n);
    const std::string entradaEstrellas = "estrellasnivel" + nn + "_st.txt";

    Opciones o;
    o.idioma = v.idioma;
    o.almacen = {{"currentLevel.txt", std::to_string(v.progreso)},
                 {entradaEstrellas, std::to_string(v.estrellasPrevias)},
                 {"estrellastotales_st.txt", std::to_string(v.totalPrevio)}};
    Recorrido r(o);
    r.alMenu();
    r.aLaSeleccion();
    ASSERT_EQ(r.escena(), "seleccionnivel");

    // The level's button, on its page; the stored progress opens it.
    const double eleccion = r.ahora();
    ASSERT_TRUE(r.elegirNivel(n)) << "the level did not open; scene " << r.escena();
    const std::vector<std::string> ruta = {"cargandonivel", "nivel" + nn};
    EXPECT_EQ(r.escenas(eleccion), ruta);
    const std::vector<std::string> analiticas = {"ir a nivel " + nn, "ir a nivel " + nn};
    EXPECT_EQ(r.analiticas(eleccion), analiticas) << "logged at the press and by the loading scene";
    const double entrada = r.ahora();

    // The starting row, as the row lays it out.
    for (int s = 1; s <= 4; ++s) {
        engine::Node c = r.cubo(fila->ordeninicial[s - 1]);
        ASSERT_TRUE(c.valid());
        EXPECT_FLOAT_EQ(c.x(), 1024.0f / 8 * (2 * s - 1)) << "slot " << s;
        EXPECT_FLOAT_EQ(c.y(), 256.0f);
        EXPECT_FLOAT_EQ(c.alpha(), 1.0f);
    }
    if (fila->tutorial) {
        r.tap(kXTutorial, kYTutorial);  // the tutorial picture goes with a tap on it
        r.esperar(900);
    }

    if (v.escuchaMs > 0) r.escuchar(1, v.escuchaMs);
    for (int i = 0; i < v.fallos; ++i) {
        const double t = r.ahora();
        r.tap(kXDirector, kYDirector);
        ASSERT_TRUE(r.esperarEvento("abucheo.mp3", 90000, t)) << "no boos for the starting row";
        EXPECT_GT(r.inicio(solucion.actuacionInicial, t), 0) << solucion.actuacionInicial;
        r.esperar(3100);  // the curtain closes, the cubes come back and take touches
        ASSERT_EQ(filaVista(r, 4), std::vector<int>(fila->ordeninicial.begin(), fila->ordeninicial.end()))
            << "the cubes come back where they stood";
    }

    // The fewest swaps, each a drag of one cube onto the other.
    for (const auto& p : solucion.permutas) {
        const float xa = r.cubo(p.parteArrastrada).x(), xb = r.cubo(p.parteDestino).x();
        r.intercambiar(p.parteArrastrada, p.parteDestino);
        EXPECT_FLOAT_EQ(r.cubo(p.parteArrastrada).x(), xb) << "part " << p.parteArrastrada << " onto " << p.parteDestino;
        EXPECT_FLOAT_EQ(r.cubo(p.parteDestino).x(), xa) << "part " << p.parteDestino << " slides home";
    }
    ASSERT_EQ(filaVista(r, 4), (std::vector<int>{1, 2, 3, 4}));

    // The conductor: the whole piece to its end, then the applause.
    const double toque = r.ahora();
    r.tap(kXDirector, kYDirector);
    const std::string pieza = archivoPiezaEntera(n);
    ASSERT_TRUE(r.esperarEvento(" " + pieza, 5000, toque)) << "the whole piece " << pieza << " did not start";
    const double inicioPieza = r.inicio(pieza, toque);
    EXPECT_NEAR(inicioPieza - toque, 1400, 40) << "the recording starts 1400 ms after the tap";
    const Evento fin = r.esperarFin(pieza, inicioPieza);
    ASSERT_GT(fin.ms, 0) << pieza << " never ended";
    EXPECT_EQ(fin.texto.rfind("sound end ch ", 0), 0u) << "the piece plays to its end: " << fin.texto;
    ASSERT_TRUE(r.esperarEvento("aplauso.mp3", 500, fin.ms));
    EXPECT_NEAR(r.inicio("aplauso.mp3", fin.ms) - fin.ms, 0, 40);
    EXPECT_LT(r.inicio("abucheo.mp3", toque), 0) << "no boos";

    // The results, 3000 ms after the applause began.
    const double aplauso = r.inicio("aplauso.mp3", fin.ms);
    r.esperar(3000 + 6900);
    engine::Node siguiente = r.nodo("botonsiguiente");
    ASSERT_TRUE(siguiente.valid());
    EXPECT_FLOAT_EQ(siguiente.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(r.nodo("fondoresultados").alpha(), 1.0f) << "the results panel shows";
    EXPECT_FLOAT_EQ(r.nodo("veloresultados").alpha(), 0.7f);
    EXPECT_FLOAT_EQ(r.nodo("marcoarriba").y(), 150.0f);
    EXPECT_FLOAT_EQ(r.nodo("marcoabajo").y(), 490.0f);
    EXPECT_FLOAT_EQ(r.nodo("botonpausa").alpha(), 0.0f);

    const long puntos = puntosDeVictoria(fila->presupuestoescucha, fila->puntosmaximos, r.cargado(),
                                         10000L * v.fallos);
    const int estrellas = estrellasDePuntos(puntos, fila->puntosmaximos);
    const long pasos = (puntos + fila->pasocontador / 2) / fila->pasocontador;
    const long contador = pasos * fila->pasocontador;
    SCOPED_TRACE("budget spent " + std::to_string(r.cargado()) + " ms, points " + std::to_string(puntos));
    EXPECT_EQ(r.nodo("textopuntos").text(), std::to_string(contador));
    for (int m = 1; m <= 3; ++m) {
        const bool vista = contador * 10 >= fila->puntosmaximos * (m == 1 ? 5 : m == 2 ? 7 : 9);
        EXPECT_FLOAT_EQ(r.nodo("marcaestrella" + std::to_string(m)).alpha(), vista ? 1.0f : 0.0f) << "mark " << m;
    }
    EXPECT_GT(r.inicio("sfx_aplauso0" + std::to_string(estrellas) + ".mp3", aplauso), 0)
        << "the applause for " << estrellas << " stars";

    // What the win stored, by the three rules.
    std::vector<std::string> esperadas;
    if (v.progreso < n) esperadas.push_back("store currentLevel.txt = " + std::to_string(n));
    long total = v.totalPrevio;
    if (estrellas > v.estrellasPrevias) {
        total = v.totalPrevio - v.estrellasPrevias + estrellas;
        esperadas.push_back("store " + entradaEstrellas + " = " + std::to_string(estrellas));
        esperadas.push_back("store estrellastotales_st.txt = " + std::to_string(total));
    }
    EXPECT_EQ(r.escrituras(entrada), esperadas);
    EXPECT_EQ(r.almacen("currentLevel.txt"), std::to_string(std::max<long>(v.progreso, n)));
    EXPECT_EQ(r.almacen(entradaEstrellas), std::to_string(std::max(v.estrellasPrevias, estrellas)));
    EXPECT_EQ(r.almacen("estrellastotales_st.txt"), std::to_string(total));
    EXPECT_EQ(tambolo::juego().score.puntuacionnivel[n], puntos);

    // A musician whose threshold the new total reaches is announced.
    const tambolo::MiembroPlantilla* musico = tambolo::musicoDesbloqueado(v.totalPrevio, total);
    engine::Node aviso = r.nodo("textoaviso");
    if (musico) {
        EXPECT_EQ(aviso.text(), std::string(v.idioma) == "es"
                                    ? "¡Felicidades, has ganado " + musico->palabrasEs + "!"
                                    : "¡Congratulations, you win " + musico->palabrasEn + "!");
        EXPECT_FLOAT_EQ(aviso.alpha(), 1.0f);
        EXPECT_FLOAT_EQ(r.nodo("retratomusico_" + musico->codigo).alpha(), 1.0f);
        EXPECT_GT(r.inicio("sfx_desbloqueomusico02.mp3", aplauso), 0);
    } else {
        EXPECT_FLOAT_EQ(aviso.alpha(), 0.0f);
        EXPECT_LT(r.inicio("sfx_desbloqueomusico02.mp3", aplauso), 0);
    }

    // Next: through the loading scene into the level that follows.
    const double proximo = r.ahora();
    r.tap(kXBotonSiguiente, kYBotonesResultados);
    const int despues = fila->nivelsiguiente;
    const std::string ruta2 = "ir a nivel " + dosDigitos(despues);
    EXPECT_EQ(despues, n + 1);
    if (r.e().scenes().isRegistered(tambolo::nombreEscenaNivel(despues))) {
        ASSERT_TRUE(r.esperarEscena(tambolo::nombreEscenaNivel(despues)));
        EXPECT_EQ(r.escenas(proximo), (std::vector<std::string>{"cargandonivel", tambolo::nombreEscenaNivel(despues)}));
        const tambolo::DefinicionNivel* otra = tambolo::definicionnivel(despues);
        ASSERT_NE(otra, nullptr);
        for (int s = 1; s <= otra->numeropartes; ++s)
            EXPECT_FLOAT_EQ(r.cubo(otra->ordeninicial[s - 1]).x(), 1024.0f / otra->numeropartes * (s - 0.5f))
                << "the next level starts from its own row, slot " << s;
        EXPECT_FLOAT_EQ(r.nodo("batuta1").alpha(), 1.0f);
        // The results' stars turned gravity on; the new level's module turns
        // it off again, so its cubes stay in their row.
        r.esperar(1000);
        for (int k = 1; k <= otra->numeropartes; ++k) EXPECT_FLOAT_EQ(r.cubo(k).y(), 256.0f) << "part " << k;
    } else {
        // The row of that level is not part of the game yet: the loading
        // scene names a scene nobody registered and keeps its text on screen.
        r.esperar(3000);
        EXPECT_EQ(r.escena(), "cargandonivel");
        EXPECT_EQ(r.escenas(proximo), std::vector<std::string>{"cargandonivel"});
        engine::Node cargando = r.nodo("cargando");
        ASSERT_TRUE(cargando.valid());
        EXPECT_EQ(cargando.text(), std::string(v.idioma) == "es" ? "Cargando..." : "Loading...");
        EXPECT_FLOAT_EQ(cargando.alpha(), 1.0f);
        EXPECT_FALSE(r.con("unknown scene: " + tambolo::nombreEscenaNivel(despues), proximo).empty());
    }
    EXPECT_EQ(r.analiticas(proximo), std::vector<std::string>{ruta2}) << "a next is logged once, by the loading scene";
}

INSTANTIATE_TEST_SUITE_P(UnoAVeinte, Nivel, ::testing::ValuesIn(kVisitas),
                         [](const ::testing::TestParamInfo<Visita>& i) {
                             return "nivel" + dosDigitos(i.param.nivel);
                         });

}  // namespace
}  // namespace e2e
