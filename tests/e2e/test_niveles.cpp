// Every level from 1 to 40, as a player meets it: the main menu, the level
// select's button (or Play), the fewest swaps dragged cube onto cube, the
// conductor, the whole piece, the applause, the results and what they
// stored, and the next button into the level that follows (after level 40,
// level 1 with its tutorial).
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
    bool desdeJugar = false;    // entered with Play instead of the level select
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
    {20, 19, 0, 57, 0, 0},       // 57 -> 60: a musician; next opens the six-part level 21
    // Six parts, on the level select's second page.
    {21, 20, 0, 60, 0, 0},
    {22, 21, 0, 63, 0, 0},       // 63 -> 66: the trumpet
    {23, 22, 0, 66, 40000, 0},   // 40 s heard: two stars
    {24, 23, 0, 68, 0, 1, "es"}, // one boo first, in Spanish
    {25, 24, 0, 70, 0, 0},       // 70 -> 73: the French horn; one title for both languages
    {26, 30, 0, 73, 0, 0},       // progress already higher: currentLevel.txt stays 30
    {27, 26, 2, 76, 0, 0},       // a better win over two stars
    {28, 27, 3, 77, 0, 1},       // the starting row plays part 1; no better than the best
    {29, 28, 0, 77, 0, 0, "es"}, // 77 -> 80: the tuba; the title with its leading blank
    {30, 29, 0, 80, 0, 2},       // two boos first: one star
    {31, 30, 0, 81, 0, 0},
    {32, 31, 0, 84, 0, 0},       // 84 -> 87: the cymbals
    {33, 32, 0, 87, 100000, 0},  // 100 s heard: one star
    {34, 33, 0, 88, 0, 0},
    {35, 34, 0, 91, 0, 0},       // 91 -> 94: the bass drum; next opens the eight-part level 36
    // Eight parts.
    {36, 35, 0, 94, 0, 0},
    {37, 36, 0, 97, 0, 0},
    {38, 37, 0, 100, 0, 0},      // 100 -> 103: the triangle
    {39, 38, 0, 103, 0, 0},
    {40, 39, 0, 117, 0, 0},      // 117 -> 120: the tenor, his unlock sound twice; next opens level 1
};

// Levels 21 to 40 once more, entered with Play from the progress one below
// them (and level 40 from a progress of 40: Play stops at the last level).
const Visita kVisitasJugar[] = {
    {21, 20, 0, 60, 0, 0, "en", true},  {22, 21, 0, 63, 0, 0, "en", true},  {23, 22, 0, 66, 0, 0, "en", true},
    {24, 23, 0, 69, 0, 0, "en", true},  {25, 24, 0, 72, 0, 0, "es", true},  {26, 25, 0, 75, 0, 0, "en", true},
    {27, 26, 0, 78, 0, 0, "en", true},  {28, 27, 0, 81, 0, 0, "en", true},  {29, 28, 0, 84, 0, 0, "en", true},
    {30, 29, 0, 87, 0, 0, "en", true},  {31, 30, 0, 90, 0, 0, "en", true},  {32, 31, 0, 93, 0, 0, "en", true},
    {33, 32, 0, 96, 0, 0, "en", true},  {34, 33, 0, 99, 0, 0, "en", true},  {35, 34, 0, 102, 0, 0, "en", true},
    {36, 35, 0, 105, 0, 0, "en", true}, {37, 36, 0, 108, 0, 0, "en", true}, {38, 37, 0, 111, 0, 0, "en", true},
    {39, 38, 0, 114, 0, 0, "en", true}, {40, 39, 0, 90, 0, 0, "en", true},  // 90 -> 93: the bass drum, twice
    {40, 40, 1, 100, 0, 0, "en", true},  // 100 -> 102: the triangle, twice; progress stays 40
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

TEST_P(Nivel, FromItsEntryToTheNextLevel) {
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
    const double eleccion = r.ahora();
    if (v.desdeJugar) {
        // Play opens the level after the highest one completed, at most the last.
        r.tap(kXMenu, kYJugar);
        ASSERT_TRUE(r.esperarEscena("nivel" + nn)) << "Play did not open the level; scene " << r.escena();
        EXPECT_EQ(r.escenas(eleccion), (std::vector<std::string>{"cargandoniveljugar", "nivel" + nn}));
        EXPECT_EQ(r.analiticas(eleccion), std::vector<std::string>{"Ir a nivel " + std::to_string(v.progreso + 1)});
    } else {
        r.aLaSeleccion();
        ASSERT_EQ(r.escena(), "seleccionnivel");
        // The level's button, on its page; the stored progress opens it.
        const double pulsacion = r.ahora();
        ASSERT_TRUE(r.elegirNivel(n)) << "the level did not open; scene " << r.escena();
        EXPECT_EQ(r.escenas(pulsacion), (std::vector<std::string>{"cargandonivel", "nivel" + nn}));
        const std::vector<std::string> analiticas = {"ir a nivel " + nn, "ir a nivel " + nn};
        EXPECT_EQ(r.analiticas(pulsacion), analiticas) << "logged at the press and by the loading scene";
    }
    const double entrada = r.ahora();
    const int partes = fila->numeropartes;
    std::vector<int> enOrden(partes);
    for (int k = 0; k < partes; ++k) enOrden[k] = k + 1;

    // The starting row, as the row lays it out.
    for (int s = 1; s <= partes; ++s) {
        engine::Node c = r.cubo(fila->ordeninicial[s - 1]);
        ASSERT_TRUE(c.valid());
        EXPECT_FLOAT_EQ(c.x(), 1024.0f / partes * (s - 0.5f)) << "slot " << s;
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
        ASSERT_EQ(filaVista(r, partes), std::vector<int>(fila->ordeninicial.begin(), fila->ordeninicial.end()))
            << "the cubes come back where they stood";
    }

    // The fewest swaps, each a drag of one cube onto the other.
    for (const auto& p : solucion.permutas) {
        const float xa = r.cubo(p.parteArrastrada).x(), xb = r.cubo(p.parteDestino).x();
        r.intercambiar(p.parteArrastrada, p.parteDestino);
        EXPECT_FLOAT_EQ(r.cubo(p.parteArrastrada).x(), xb) << "part " << p.parteArrastrada << " onto " << p.parteDestino;
        EXPECT_FLOAT_EQ(r.cubo(p.parteDestino).x(), xa) << "part " << p.parteDestino << " slides home";
    }
    ASSERT_EQ(filaVista(r, partes), enOrden);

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
    EXPECT_EQ(r.juego().score.puntuacionnivel[n], puntos);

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
        // The last level starts the unlock sound twice, together, for the
        // last four musicians.
        const bool doble = n == tambolo::kNiveles && (musico->codigo == "bombo" || musico->codigo == "triangulo" ||
                                                      musico->codigo == "timbal" || musico->codigo == "vocalone");
        const std::vector<Evento> desbloqueos = r.con("sound start ch", aplauso);
        std::vector<double> veces;
        for (const Evento& ev : desbloqueos)
            if (ev.texto.find(" sfx_desbloqueomusico02.mp3") != std::string::npos) veces.push_back(ev.ms);
        ASSERT_EQ(veces.size(), doble ? 2u : 1u);
        EXPECT_EQ(veces.front(), veces.back()) << "both start on the same frame";
    } else {
        EXPECT_FLOAT_EQ(aviso.alpha(), 0.0f);
        EXPECT_LT(r.inicio("sfx_desbloqueomusico02.mp3", aplauso), 0);
    }

    // Next: through the loading scene into the level that follows.
    const double proximo = r.ahora();
    r.tap(kXBotonSiguiente, kYBotonesResultados);
    const int despues = fila->nivelsiguiente;
    const std::string ruta2 = "ir a nivel " + dosDigitos(despues);
    EXPECT_EQ(despues, n == tambolo::kNiveles ? 1 : n + 1);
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
    if (otra->tutorial) {
        EXPECT_FLOAT_EQ(r.nodo("tutorial").alpha(), 1.0f) << "level 1 shows its tutorial again";
    }
    EXPECT_EQ(r.almacen("currentLevel.txt"), std::to_string(std::max<long>(v.progreso, n)))
        << "entering the next level stores nothing";
    for (const Evento& ev : r.con("", entrada))
        for (const char* falta : {"image not found", "missing sound file", "cannot read sound file"})
            EXPECT_EQ(ev.texto.find(falta), std::string::npos) << ev.ms << " ms: " << ev.texto;
    EXPECT_EQ(r.analiticas(proximo), std::vector<std::string>{ruta2}) << "a next is logged once, by the loading scene";
}

INSTANTIATE_TEST_SUITE_P(UnoACuarenta, Nivel, ::testing::ValuesIn(kVisitas),
                         [](const ::testing::TestParamInfo<Visita>& i) {
                             return "nivel" + dosDigitos(i.param.nivel);
                         });
INSTANTIATE_TEST_SUITE_P(Jugar, Nivel, ::testing::ValuesIn(kVisitasJugar),
                         [](const ::testing::TestParamInfo<Visita>& i) {
                             return "nivel" + dosDigitos(i.param.nivel) + "_" + std::to_string(i.index);
                         });

}  // namespace
}  // namespace e2e
