// The built `tambolo` executable plays scripts through its headless runner:
// level 2 and the eight-part last level from the level select to a win, with
// screenshots, and the printed event lines tell what was heard and stored.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../support/proceso.h"

namespace {

namespace fs = std::filesystem;

using tambolo::pruebas::ejecutar;

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l);
    return r;
}

// "12345 sound start ch 1 x.mp3" -> {12345, "sound start ch 1 x.mp3"}
std::pair<long, std::string> evento(const std::string& linea) {
    const auto sp = linea.find(' ');
    if (sp == std::string::npos || linea.empty() || !isdigit(static_cast<unsigned char>(linea[0]))) return {-1, ""};
    return {std::stol(linea.substr(0, sp)), linea.substr(sp + 1)};
}

// Width and height from a PNG's header (0, 0 when it is not one).
std::pair<int, int> tamanoPng(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
    return {be(16), be(20)};
}

#ifdef TAMBOLO_EXE
// Runs a script of tests/e2e/scripts in a fresh folder whose data folder
// holds the given progress; returns what the runner printed.
std::string correrGuion(const fs::path& carpeta, const std::string& guion, const std::string& progreso) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "datos");
    std::ofstream(carpeta / "datos" / "currentLevel.txt") << progreso;
    const std::string orden = "cd " + carpeta.string() + " && " + TAMBOLO_EXE + " --headless --assets " +
                              TAMBOLO_TEST_ASSETS + " --data-dir " + (carpeta / "datos").string() +
                              " --script " + TAMBOLO_E2E_SCRIPTS + "/" + guion + " 2>&1";
    return ejecutar(orden);
}
#endif

TEST(Guion, LevelTwoWonFromTheLevelSelectThroughTheRunner) {
#ifndef TAMBOLO_EXE
    GTEST_SKIP() << "no tambolo executable in this build";
#else
    const fs::path carpeta = fs::temp_directory_path() / ("tambolo_e2e_guion_" + std::to_string(::getpid()));
    // Level 1 done before: level 2's button is open.
    const std::string salida = correrGuion(carpeta, "nivel02_gana.txt", "1");
    SCOPED_TRACE(salida.substr(0, 6000));

    // The events from the level's entry on.
    std::vector<std::pair<long, std::string>> eventos;
    bool enNivel = false;
    std::string volcado;
    for (const std::string& l : lineas(salida)) {
        if (!l.empty() && l[0] == '{') volcado = l;
        auto ev = evento(l);
        if (ev.first < 0) continue;
        if (ev.second == "scene nivel02") enNivel = true;
        if (enNivel) eventos.push_back(ev);
    }
    ASSERT_TRUE(enNivel) << "level 2 never opened";
    auto empieza = [&](const std::string& archivo) {
        for (auto& [ms, t] : eventos)
            if (t.rfind("sound start ch ", 0) == 0 && t.size() > archivo.size() &&
                t.compare(t.size() - archivo.size(), archivo.size(), archivo) == 0)
                return ms;
        return -1L;
    };
    auto acaba = [&](const std::string& archivo) {
        for (auto& [ms, t] : eventos)
            if ((t.rfind("sound end ch ", 0) == 0 || t.rfind("sound stop ch ", 0) == 0) && t.size() > archivo.size() &&
                t.compare(t.size() - archivo.size(), archivo.size(), archivo) == 0)
                return std::make_pair(ms, t);
        return std::make_pair(-1L, std::string());
    };

    // Each drag played the part of the cube it held.
    for (const char* parte : {"nivel02_parte01.mp3", "nivel02_parte02.mp3", "nivel02_parte03.mp3"})
        EXPECT_GT(empieza(parte), 0) << parte;
    // The whole piece, to its end, then the applause; no boos.
    const long pieza = empieza("nivel02_parte01020304.mp3");
    ASSERT_GT(pieza, 0);
    const auto fin = acaba("nivel02_parte01020304.mp3");
    ASSERT_GT(fin.first, pieza);
    EXPECT_EQ(fin.second.rfind("sound end ch ", 0), 0u) << fin.second;
    EXPECT_EQ(empieza("aplauso.mp3"), fin.first);
    EXPECT_LT(empieza("abucheo.mp3"), 0);
    EXPECT_LT(empieza("nosound.mp3"), 0);

    // What the win stored, 3000 ms after the applause, in the rules' order.
    std::vector<std::string> escrituras;
    for (auto& [ms, t] : eventos)
        if (t.rfind("store ", 0) == 0) {
            escrituras.push_back(t);
            EXPECT_EQ(ms, fin.first + 3000) << t;
        }
    EXPECT_EQ(escrituras, (std::vector<std::string>{"store currentLevel.txt = 2", "store estrellasnivel02_st.txt = 3",
                                                    "store estrellastotales_st.txt = 3"}));
    EXPECT_GT(empieza("sfx_roll03.mp3"), fin.first + 3000);
    EXPECT_GT(empieza("sfx_aplauso03.mp3"), fin.first + 3000);

    // The screenshots: the board, the performance, the applause, the results.
    for (const char* png : {"nivel02_tablero.png", "nivel02_resuelto.png", "nivel02_actuacion.png",
                            "nivel02_aplauso.png", "nivel02_resultados.png"}) {
        EXPECT_NE(salida.find(std::string("screenshot ") + png), std::string::npos) << png;
        EXPECT_EQ(tamanoPng(carpeta / png), std::make_pair(1024, 768)) << png;
    }
    // The last dump shows the results with the counter at rest.
    EXPECT_NE(volcado.find("\"scene\":\"nivel02\""), std::string::npos);
    EXPECT_NE(volcado.find("\"name\":\"textopuntos\",\"kind\":\"text\",\"text\":\"50000\""), std::string::npos)
        << volcado.substr(0, 400);
    std::ifstream guardado(carpeta / "datos" / "currentLevel.txt");
    std::string valor;
    guardado >> valor;
    EXPECT_EQ(valor, "2");
    if (!HasFailure()) fs::remove_all(carpeta);
#endif
}

// The last level, eight parts, from the level select's second page to its
// results; its next opens level 1 with the tutorial, and the progress keeps 40.
TEST(Guion, LastLevelWonFromTheSecondPageThroughTheRunner) {
#ifndef TAMBOLO_EXE
    GTEST_SKIP() << "no tambolo executable in this build";
#else
    const fs::path carpeta = fs::temp_directory_path() / ("tambolo_e2e_guion40_" + std::to_string(::getpid()));
    const std::string salida = correrGuion(carpeta, "nivel40_gana.txt", "39");
    SCOPED_TRACE(salida.substr(0, 6000));

    std::vector<std::pair<long, std::string>> eventos;
    std::string volcado;
    for (const std::string& l : lineas(salida)) {
        if (!l.empty() && l[0] == '{') volcado = l;
        auto ev = evento(l);
        if (ev.first >= 0) eventos.push_back(ev);
    }
    auto primero = [&](const std::string& texto) {
        for (auto& [ms, t] : eventos)
            if (t == texto) return ms;
        return -1L;
    };
    const long entrada = primero("scene nivel40");
    ASSERT_GT(entrada, 0) << "level 40 never opened";
    for (int k = 1; k <= 6; ++k)
        EXPECT_GT(primero("sound start ch 1 nivel40_parte0" + std::to_string(k) + ".mp3"), entrada) << "part " << k;
    const long pieza = primero("sound start ch 1 nivel40_parte0102030405060708.mp3");
    const long fin = primero("sound end ch 1 nivel40_parte0102030405060708.mp3");
    ASSERT_GT(pieza, entrada);
    ASSERT_GT(fin, pieza) << "the whole piece plays to its end";
    EXPECT_EQ(primero("sound start ch 1 aplauso.mp3"), fin);
    EXPECT_LT(primero("sound start ch 1 abucheo.mp3"), 0);

    std::vector<std::string> escrituras;
    for (auto& [ms, t] : eventos)
        if (t.rfind("store ", 0) == 0 && ms >= entrada) escrituras.push_back(t);
    EXPECT_EQ(escrituras, (std::vector<std::string>{"store currentLevel.txt = 40", "store estrellasnivel40_st.txt = 3",
                                                    "store estrellastotales_st.txt = 3"}));
    // Next: through the loading scene to level 1, whose tutorial shows.
    const long uno = primero("scene nivel01");
    EXPECT_GT(uno, fin);
    EXPECT_NE(volcado.find("\"scene\":\"nivel01\""), std::string::npos);
    const auto tutorial = volcado.find("\"name\":\"tutorial\",\"kind\":\"image\",\"file\":\"tutorial.png\"");
    ASSERT_NE(tutorial, std::string::npos) << volcado.substr(0, 400);
    const std::string objeto = volcado.substr(tutorial, volcado.find('}', tutorial) - tutorial);
    EXPECT_NE(objeto.find("\"alpha\":1,"), std::string::npos) << "the tutorial shows: " << objeto;
    for (const char* png : {"nivel40_tablero.png", "nivel40_resuelto.png", "nivel40_actuacion.png",
                            "nivel40_resultados.png", "nivel01_tutorial.png"})
        EXPECT_EQ(tamanoPng(carpeta / png), std::make_pair(1024, 768)) << png;
    std::ifstream guardado(carpeta / "datos" / "currentLevel.txt");
    std::string valor;
    guardado >> valor;
    EXPECT_EQ(valor, "40");
    if (!HasFailure()) fs::remove_all(carpeta);
#endif
}

}  // namespace
