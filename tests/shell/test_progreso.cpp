// The progress entries at launch, damaged or lost entries, and the raise rules
// a level applies at a win.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "media/files.h"
#include "partida.h"

using prueba::Partida;

namespace {

std::string leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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
    EXPECT_EQ(p.entradasEscritas(), esperadas);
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
                                    {"estrellastotales_st.txt", "3"},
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

// A damaged store at launch: what stays on disk, the number the game goes on
// with, and the console line. Only a missing entry is created; one that is
// there but cannot be read is left alone and counts as 0; a number out of
// range is kept (its readers clamp it); only a text that is no number is
// stored over with 0; a total below the stars' sum is raised to it.
struct CasoDanado {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> almacen;  // before launch
    std::string entrada;        // the entry looked at
    std::function<void(const std::string& ruta)> danar;  // what is done to it on disk
    std::string enDisco;        // its text after launch ("" when it is no file)
    long usa;                   // the number the game goes on with
    std::string linea;          // part of the console line ("" for none)
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const CasoDanado& c) { return o << c.nombre; }

const std::vector<CasoDanado>& casosDanados() {
    static const std::vector<CasoDanado> casos = {
        {"falta", {{"currentLevel.txt", "5"}}, "currentLevel.txt",
         [](const std::string& r) { std::filesystem::remove(r); }, "0", 0, ""},
        {"ilegible", {{"currentLevel.txt", "12"}}, "currentLevel.txt",
         [](const std::string& r) {
             engine::media::setReadFailureHook([r](const std::string& p) { return p == r ? EACCES : 0; });
         },
         "12", 0, "cannot read currentLevel.txt (Permission denied); it counts as 0 for this run"},
        {"fifo", {}, "estrellasnivel03_st.txt", [](const std::string& r) { ::mkfifo(r.c_str(), 0644); }, "", 0,
         "cannot read estrellasnivel03_st.txt (a FIFO, not a file)"},
        {"carpeta", {}, "estrellasnivel04_st.txt",
         [](const std::string& r) { std::filesystem::create_directory(r); }, "", 0,
         "cannot read estrellasnivel04_st.txt (a folder, not a file)"},
        {"enlaceRoto", {}, "estrellasnivel06_st.txt",
         [](const std::string& r) { ::symlink("nada.txt", r.c_str()); }, "", 0,
         "cannot read estrellasnivel06_st.txt (a link to nothing)"},
        {"basura", {{"estrellasnivel05_st.txt", "abc"}}, "estrellasnivel05_st.txt", nullptr, "0", 0,
         "estrellasnivel05_st.txt held no number; it starts again from 0"},
        {"vacia", {{"estrellasnivel05_st.txt", ""}}, "estrellasnivel05_st.txt", nullptr, "0", 0, "held no number"},
        {"decimal", {{"estrellasnivel05_st.txt", "2.5"}}, "estrellasnivel05_st.txt", nullptr, "0", 0, "held no number"},
        {"exponente", {{"estrellasnivel05_st.txt", "1e1"}}, "estrellasnivel05_st.txt", nullptr, "0", 0,
         "held no number"},
        {"soloSigno", {{"currentLevel.txt", "-"}}, "currentLevel.txt", nullptr, "0", 0, "held no number"},
        {"fueraDeRango", {{"currentLevel.txt", "41"}}, "currentLevel.txt", nullptr, "41", 40, ""},
        {"negativo", {{"estrellasnivel01_st.txt", "-1"}}, "estrellasnivel01_st.txt", nullptr, "-1", 0, ""},
        {"enorme", {{"currentLevel.txt", "99999999999999999999999"}}, "currentLevel.txt", nullptr,
         "99999999999999999999999", 40, ""},
        {"conBlancosYCeros", {{"currentLevel.txt", " 007\n"}}, "currentLevel.txt", nullptr, " 007\n", 7, ""},
        {"totalCorto",
         {{"estrellasnivel01_st.txt", "3"}, {"estrellasnivel02_st.txt", "2"}, {"estrellastotales_st.txt", "1"}},
         "estrellastotales_st.txt", nullptr, "5", 5,
         "estrellastotales_st.txt held 1, below the sum of the level stars; it is set to 5"},
        {"totalCreado", {{"estrellasnivel09_st.txt", "2"}}, "estrellastotales_st.txt", nullptr, "2", 2,
         "below the sum of the level stars; it is set to 2"},
        {"totalDeMas", {{"estrellasnivel01_st.txt", "3"}, {"estrellastotales_st.txt", "9"}},
         "estrellastotales_st.txt", nullptr, "9", 9, ""},
        // A star entry out of range or unreadable: the sum is not known, the total stays.
        {"totalConEstrellaFuera",
         {{"estrellasnivel01_st.txt", "4"}, {"estrellasnivel02_st.txt", "2"}, {"estrellastotales_st.txt", "1"}},
         "estrellastotales_st.txt", nullptr, "1", 1, ""},
        {"totalConEstrellaIlegible",
         {{"estrellasnivel02_st.txt", "2"}, {"estrellasnivel07_st.txt", "3"}, {"estrellastotales_st.txt", "2"}},
         "estrellastotales_st.txt",
         [](const std::string& r) {
             const std::string otra = r.substr(0, r.rfind('/')) + "/estrellasnivel07_st.txt";
             engine::media::setReadFailureHook([otra](const std::string& p) { return p == otra ? EIO : 0; });
         },
         "2", 2, "cannot read estrellasnivel07_st.txt (Input/output error)"},
    };
    return casos;
}

long numeroUsado(const tambolo::Juego& j, const std::string& entrada) {
    if (entrada == "currentLevel.txt") return tambolo::aNumero(j.currentLevel, 0, 40);
    if (entrada == "estrellastotales_st.txt") return tambolo::aNumero(j.estrellastotales_st, 0, 120);
    return tambolo::aNumero(j.estrellasnivel_st[std::stoi(entrada.substr(14, 2))], 0, 3);
}

class AlmacenDanado : public ::testing::TestWithParam<CasoDanado> {
protected:
    void TearDown() override { engine::media::setReadFailureHook(nullptr); }
};

TEST_P(AlmacenDanado, ConservaLoQueSePuedeYLoDice) {
    const CasoDanado& c = GetParam();
    Partida p("en", c.almacen);
    const std::string ruta = p.datos + "/" + c.entrada;
    if (c.danar) c.danar(ruta);
    p.lanzar();
    engine::media::setReadFailureHook(nullptr);

    std::error_code ec;
    if (std::filesystem::is_regular_file(ruta, ec) && !std::filesystem::is_symlink(ruta, ec))
        EXPECT_EQ(leer(ruta), c.enDisco);
    else
        EXPECT_EQ(c.enDisco, "") << "a file was stored over what could not be read";
    EXPECT_EQ(numeroUsado(p.juego(), c.entrada), c.usa);

    std::vector<std::string> lineas;
    for (const std::string& l : p.textos("console: progress:")) lineas.push_back(l);
    if (c.linea.empty()) {
        EXPECT_TRUE(lineas.empty()) << lineas.front();
    } else {
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_NE(lineas[0].find(c.linea), std::string::npos) << lineas[0];
    }
    // Every other entry is there and a number.
    for (const std::string& n : los42())
        if (n != c.entrada) {
            EXPECT_TRUE(tambolo::esNumero(p.almacen(n))) << n;
        }
}

INSTANTIATE_TEST_SUITE_P(Casos, AlmacenDanado, ::testing::ValuesIn(casosDanados()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The damaged progress is what the player sees: an unreadable level reached
// opens only level 1; a kept out-of-range star entry shows three stars.
TEST(EntradasDanadas, LaSeleccionMuestraLoQueElJuegoUsa) {
    Partida p("en", {{"currentLevel.txt", "6"}, {"estrellasnivel02_st.txt", "7"},
                     {"estrellasnivel03_st.txt", "x"}, {"estrellastotales_st.txt", "3"}});
    const std::string ruta = p.datos + "/currentLevel.txt";
    engine::media::setReadFailureHook([ruta](const std::string& r) { return r == ruta ? EACCES : 0; });
    p.alaSeleccion();
    EXPECT_FALSE(p.nodo("listaEstrellas[1]").valid());
    EXPECT_EQ(p.nodo("listaEstrellas[2]").file(), "samplestar03.png");
    EXPECT_FALSE(p.nodo("listaEstrellas[3]").valid());
    engine::media::setReadFailureHook(nullptr);
    EXPECT_EQ(p.almacen("currentLevel.txt"), "6");
    EXPECT_EQ(p.almacen("estrellasnivel02_st.txt"), "7");
    EXPECT_EQ(p.almacen("estrellasnivel03_st.txt"), "0");
}

// A win never stores over an entry that cannot be read.
TEST(EntradasDanadas, UnaVictoriaNoEscribeSobreLoIlegible) {
    Partida p("en", {{"currentLevel.txt", "30"}});
    const std::string ruta = p.datos + "/currentLevel.txt";
    engine::media::setReadFailureHook([ruta](const std::string& r) { return r == ruta ? EACCES : 0; });
    p.lanzar();
    p.eventos.clear();
    p.juego().reglaProgreso(3);
    engine::media::setReadFailureHook(nullptr);
    EXPECT_EQ(p.almacen("currentLevel.txt"), "30");
    EXPECT_TRUE(p.entradasEscritas().empty());
    ASSERT_EQ(p.con("console: progress: currentLevel.txt cannot be read").size(), 1u);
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
        EXPECT_EQ(p.entradasEscritas().size(), c.escribe ? 1u : 0u) << c.guardado << " " << c.nivel;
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
    EXPECT_TRUE(p.entradasEscritas().size() == 42u);  // the launch's, nothing more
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
            EXPECT_EQ(p.entradasEscritas(), (std::vector<std::string>{"estrellasnivel09_st.txt",
                                                                "estrellastotales_st.txt"}));
            EXPECT_EQ(p.almacen("estrellasnivel09_st.txt"), std::to_string(c.mejoresTras));
            EXPECT_EQ(p.almacen("estrellastotales_st.txt"), std::to_string(c.totalTras));
        } else {
            EXPECT_TRUE(p.entradasEscritas().empty());
        }
    }
}

}  // namespace
