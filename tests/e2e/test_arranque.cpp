// The built `tambolo` started as a player starts it: with no display it says
// so and ends at once; a bad asset folder is one clear line; a window's
// terminal shows console lines and errors, and the event lines only when asked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Salida {
    int estado = -1;  // exit status; 124 when the time limit ended it
    std::string out, err;
};

// Runs `tambolo ARGS` under `entorno` (env arguments), ended by SIGTERM after
// `segundos`; standard output and standard error apart.
Salida arrancar(const std::string& entorno, const std::string& args, const fs::path& carpeta, double segundos) {
    const fs::path err = carpeta / "stderr.txt";
    const std::string orden = "cd " + carpeta.string() + " && env " + entorno + " timeout -s TERM " +
                              std::to_string(segundos) + " " + TAMBOLO_EXE + " " + args + " 2>" + err.string();
    Salida s;
    FILE* f = popen(orden.c_str(), "r");
    if (!f) return s;
    std::array<char, 4096> b;
    while (fgets(b.data(), b.size(), f)) s.out += b.data();
    const int st = pclose(f);
    s.estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    s.err = ss.str();
    return s;
}

int lineas(const std::string& t) {
    int n = 0;
    for (char c : t) n += c == '\n';
    return n;
}

// "<ms> store ...", "<ms> sound start ...", "<ms> scene ...", "<ms> analytics ...".
bool tieneEventos(const std::string& t) {
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);) {
        const size_t sp = l.find(' ');
        if (sp == 0 || sp == std::string::npos || l.find_first_not_of("0123456789") != sp) continue;
        for (const char* tipo : {"store ", "sound ", "scene ", "analytics "})
            if (l.compare(sp + 1, std::string(tipo).size(), tipo) == 0) return true;
    }
    return false;
}

class Inicio : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef TAMBOLO_EXE
        GTEST_SKIP() << "no tambolo executable in this build";
#endif
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        carpeta = fs::temp_directory_path() / ("tambolo_arranque_" + std::string(info->name()) + "_" +
                                               std::to_string(::getpid()));
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        datos = (carpeta / "datos").string();
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(carpeta);
    }
    std::string opciones() const { return "--assets " + std::string(TAMBOLO_TEST_ASSETS) + " --data-dir " + datos; }
    static constexpr const char* kSinPantalla = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";

    fs::path carpeta;
    std::string datos;
};

#ifdef TAMBOLO_EXE

TEST_F(Inicio, SinPantallaLoDiceYTerminaEnseguida) {
    // SDL falls back to a driver that shows nothing, or a driver asked for
    // cannot start: either way one line naming the cause and the way out.
    for (const std::string& entorno : {std::string(kSinPantalla), std::string(kSinPantalla) + " SDL_VIDEODRIVER=x11"}) {
        const Salida s = arrancar(entorno, opciones(), carpeta, 20);
        EXPECT_EQ(s.estado, 1) << entorno << "\n" << s.err;
        EXPECT_NE(s.err.find("tambolo: cannot open a window: no display"), std::string::npos) << s.err;
        EXPECT_NE(s.err.find("--headless --script"), std::string::npos) << s.err;
        EXPECT_EQ(s.out, "");
        EXPECT_FALSE(fs::exists(datos)) << "it ended before anything was stored";
    }
}

TEST_F(Inicio, LaVentanaCallaLosEventosSalvoQueSePidan) {
    // The built pack less the studio logo: its error must reach the terminal.
    const fs::path pack = carpeta / "pack";
    fs::create_directories(pack);
    for (const auto& f : fs::directory_iterator(TAMBOLO_TEST_ASSETS))
        if (f.path().filename() != "logos_quenvar.png") fs::create_symlink(f.path(), pack / f.path().filename());
    const std::string args = "--assets " + pack.string() + " --data-dir " + datos;
    const std::string falta = "image not found: logos_quenvar.png";
    // A driver asked for by name is taken as it is, shown or not. (In a
    // sanitizer build the graphics libraries SDL loads for the window, and
    // unloads at its end, leave allocations the leak check would print.)
    const std::string entorno = std::string(kSinPantalla) + " SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0";

    const Salida callada = arrancar(entorno, args, carpeta, 1.5);
    EXPECT_EQ(callada.estado, 124) << "it ran until it was ended\n" << callada.err;
    EXPECT_FALSE(tieneEventos(callada.out)) << callada.out.substr(0, 400);
    EXPECT_EQ(callada.out.find(falta), std::string::npos) << "errors are not the console's";
    EXPECT_EQ(lineas(callada.err), 1) << callada.err;
    EXPECT_NE(callada.err.find(falta), std::string::npos) << callada.err;
    EXPECT_TRUE(fs::exists(fs::path(datos) / "estrellasnivel40_st.txt")) << "the game did start";

    fs::remove_all(datos);
    const Salida habladora = arrancar(entorno, args + " --events", carpeta, 1.5);
    EXPECT_TRUE(tieneEventos(habladora.out));
    EXPECT_NE(habladora.out.find(" store currentLevel.txt = 0\n"), std::string::npos) << habladora.out.substr(0, 400);
    EXPECT_NE(habladora.out.find(" scene ignite\n"), std::string::npos);
    EXPECT_NE(habladora.out.find(" console: " + falta), std::string::npos);
    EXPECT_NE(habladora.err.find(falta), std::string::npos) << "errors still on standard error";
}

TEST_F(Inicio, UnaCarpetaDeActivosSinPaqueteEsUnaLineaYNadaMas) {
    fs::create_directories(carpeta / "vacia");
    std::ofstream(carpeta / "fichero") << "x";
    struct Caso {
        std::string carpetaActivos, dice;
    } casos[] = {
        {(carpeta / "no_existe").string(), "does not exist"},
        {(carpeta / "vacia").string(), "holds no asset pack"},
        {(carpeta / "fichero").string(), "is not a folder"},
    };
    for (const Caso& c : casos) {
        for (const char* modo : {"--headless --script -", ""}) {
            const Salida s = arrancar(kSinPantalla, std::string(modo) + " --assets " + c.carpetaActivos + " --data-dir " + datos,
                                      carpeta, 20);
            EXPECT_EQ(s.estado, 2) << c.carpetaActivos << " " << modo;
            EXPECT_EQ(lineas(s.err), 1) << s.err;
            EXPECT_NE(s.err.find("tambolo: the asset folder " + c.carpetaActivos + " " + c.dice), std::string::npos)
                << s.err;
            EXPECT_EQ(s.out, "");
            EXPECT_FALSE(fs::exists(datos));
        }
    }
}

#endif

}  // namespace
