// The headless runner plays a level script against the real game.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "../support/proceso.h"

namespace {

using tambolo::pruebas::ejecutar;

TEST(Guion, LevelsOneAndTwoWonThroughTheRunner) {
#ifndef TAMBOLO_EXE
    GTEST_SKIP() << "no tambolo executable in this build";
#else
    namespace fs = std::filesystem;
    const fs::path datos = fs::temp_directory_path() / ("tambolo_guion_" + std::to_string(::getpid()));
    fs::create_directories(datos);
    const std::string orden = std::string(TAMBOLO_EXE) + " --headless --assets " + TAMBOLO_TEST_ASSETS +
                              " --data-dir " + datos.string() + " --script " + TAMBOLO_LEVEL_SCRIPTS +
                              "/nivel01_02_victoria.txt 2>&1";
    const std::string salida = ejecutar("cd " + datos.string() + " && " + orden);
    for (const char* linea : {"nivel01", "store currentLevel.txt = 1", "nivel02", "store currentLevel.txt = 2",
                              "nivel02_parte01020304.mp3", "sfx_roll03.mp3"})
        EXPECT_NE(salida.find(linea), std::string::npos) << linea << "\n" << salida.substr(0, 4000);
    EXPECT_TRUE(fs::exists(datos / "nivel02_resultados.png"));
    fs::remove_all(datos);
#endif
}

}  // namespace
