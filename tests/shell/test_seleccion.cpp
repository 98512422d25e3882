// The level select: locks, star marks, the two pages, a level's choice and
// the way home.
#include <gtest/gtest.h>

#include "partida.h"

using namespace prueba;

namespace {

std::string estrellas(int n) { return tambolo::nombreEstrellasNivel(n); }

// Progress 5 with a few stars, some on locked levels.
std::vector<std::pair<std::string, std::string>> fixture() {
    return {{"currentLevel.txt", "5"}, {estrellas(1), "3"},  {estrellas(2), "2"},
            {estrellas(4), "1"},       {estrellas(9), "2"},  {estrellas(22), "3"},
            {"estrellastotales_st.txt", "11"}};
}

TEST(SeleccionNivel, EstrellasBajoSusBotonesBloqueadosONo) {
    Partida p("en", fixture());
    p.alaSeleccion();
    const std::map<int, int> con = {{1, 3}, {2, 2}, {4, 1}, {9, 2}, {22, 3}};
    for (int n = 1; n <= 40; ++n) {
        engine::Node b = p.nodo("listaBotones[" + std::to_string(n) + "]");
        ASSERT_TRUE(b.valid()) << n;
        auto [x, y] = posicionBoton(n);
        EXPECT_NEAR(b.x(), x + (n > 20 ? 1024 : 0), 0.01) << n;
        EXPECT_NEAR(b.y(), y, 0.01) << n;
        EXPECT_EQ(p.nodo("listaBotones[" + std::to_string(n) + "].txt").text(), std::to_string(n));
        engine::Node e = p.nodo("listaEstrellas[" + std::to_string(n) + "]");
        if (con.count(n)) {
            ASSERT_TRUE(e.valid()) << n;
            EXPECT_EQ(e.file(), "samplestar0" + std::to_string(con.at(n)) + ".png");
            EXPECT_NEAR(e.x(), b.x(), 0.01);
            EXPECT_NEAR(e.y(), b.y() + 30, 0.01);
        } else {
            EXPECT_FALSE(e.valid()) << n;
        }
    }
    EXPECT_EQ(p.nodo("titulo").text(), "MENU");
    EXPECT_NEAR(p.nodo("botonanterior").alpha(), 0, 0.01);
}

// Which buttons answer, for a table of stored progress.
TEST(SeleccionNivel, CandadosPorProgreso) {
    struct Caso {
        std::string progreso;
        int abierto, cerrado;  // the last open level, the first locked (0: none)
    };
    for (const Caso& c : std::vector<Caso>{
             {"0", 1, 2}, {"5", 6, 7}, {"19", 20, 21}, {"20", 21, 22}, {"38", 39, 40}, {"39", 40, 0}, {"40", 40, 0}}) {
        for (int n : {c.abierto, c.cerrado}) {
            if (n == 0) continue;
            Partida p("en", {{"currentLevel.txt", c.progreso}});
            p.alaSeleccion();
            if (n > 20) {
                p.tap(kXFlechaSiguiente, kYFlechas);
                p.esperar(1100);  // the page slide takes 1000 ms
            }
            auto [x, y] = posicionBoton(n);
            p.tap(x, y);
            p.esperar(1200);
            const bool abre = n == c.abierto;
            EXPECT_EQ(p.escena(), abre ? tambolo::nombreEscenaNivel(n) : "seleccionnivel")
                << "progress " << c.progreso << " button " << n;
        }
    }
}

TEST(SeleccionNivel, PaginaDosYLasDosNotasDeUnaEleccion) {
    Partida p("en", {{"currentLevel.txt", "39"}});
    p.alaSeleccion();
    p.tap(1024 - 60, 768 / 2 + 15);
    p.esperar(500);
    EXPECT_NEAR(p.nodo("botonanterior").alpha(), 1, 0.01);
    EXPECT_NEAR(p.nodo("paginas").x(), -768, 20);  // out-quad: three quarters at half time
    p.esperar(600);
    EXPECT_FLOAT_EQ(p.nodo("paginas").x(), -1024);
    // Next on page two changes nothing; previous brings page one back.
    p.tap(1024 - 60, 768 / 2 + 15);
    p.esperar(1100);
    EXPECT_FLOAT_EQ(p.nodo("paginas").x(), -1024);
    p.tap(60, 768 / 2 + 15);
    p.esperar(1100);
    EXPECT_FLOAT_EQ(p.nodo("paginas").x(), 0);
    EXPECT_NEAR(p.nodo("botonanterior").alpha(), 0, 0.01);
    // An arrow tapped mid-slide: the pages rest on the last one asked. (The
    // moment is one when no button of the sliding row passes under the arrow.)
    p.tap(1024 - 60, 768 / 2 + 15);
    p.esperar(700);
    EXPECT_LT(p.nodo("paginas").x(), -800);
    p.tap(60, 768 / 2 + 15);
    p.esperar(1100);
    EXPECT_FLOAT_EQ(p.nodo("paginas").x(), 0);

    p.tap(1024 - 60, 768 / 2 + 15);
    p.esperar(1100);
    const size_t antes = p.analiticas().size();
    auto [x, y] = posicionBoton(40);
    // Two presses in one frame: the first one chosen is the one played.
    p.e().touchDown(x, y);
    p.e().touchUp(x, y);
    p.e().touchDown(posicionBoton(21).first, posicionBoton(21).second);
    p.e().touchUp(posicionBoton(21).first, posicionBoton(21).second);
    p.e().step();
    ASSERT_TRUE(p.esperarEscena("nivel40", 3000)) << p.escena();
    EXPECT_EQ(p.juego().score.iranivel, "ir a nivel 40");
    const auto a = p.analiticas();
    EXPECT_EQ(std::vector<std::string>(a.begin() + antes, a.end()),
              (std::vector<std::string>{"ir a nivel 40", "ir a nivel 40"}));
    EXPECT_EQ(p.con("ESTADISTICAS --> ir a nivel 40").size(), 2u);
}

TEST(SeleccionNivel, InicioPasaPorSaliramenuHastaElMenu) {
    Partida p;
    p.alaSeleccion();
    p.eventos.clear();
    p.tap(1024 - 50, 768 - 30);
    EXPECT_FLOAT_EQ(p.nodo("botoniramenu").xScale(), 0.9f);
    ASSERT_TRUE(p.esperarEscena("menu", 3000));
    std::vector<std::string> escenas;
    for (const Evento& ev : p.eventos)
        if (ev.texto.rfind("scene ", 0) == 0) escenas.push_back(ev.texto.substr(6));
    EXPECT_EQ(escenas, (std::vector<std::string>{"saliramenu", "menu"}));
    // The main menu stands at once, without the title, with its music anew.
    for (const char* n : {"bg01", "bg02", "bg03", "playBtn", "playBtn2", "playBtn3"})
        EXPECT_NEAR(p.nodo(n).alpha(), 1, 0.01) << n;
    EXPECT_EQ(engine::Sprite(p.nodo("telonderecho")).sheetFrame(), 1);
    EXPECT_FALSE(p.nodo("wbg").valid());
    EXPECT_FALSE(p.textos("music_main04.mp3").empty());
    EXPECT_FALSE(p.e().scenes().isLoaded("seleccionnivel"));
    // Credits work in the later menu as in the first.
    p.tap(kXBoton, kYCreditos);
    p.esperar(2000);
    EXPECT_NEAR(p.nodo("botoniramenu").alpha(), 1, 0.01);
}

}  // namespace
