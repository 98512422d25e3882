// One long road through the game (title, main menu, level select, levels 1
// to 20 won one after the other, a Game Over, the exit panel, the main menu,
// the credits) on a private copy of the asset pack. Both ways of getting an
// asset name wrong must show: the game asking for a file the pack does not
// have (the engine says so on its console), and a file the pack lists for
// these screens that the game never opens (watched with inotify).
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "levels/definicion.h"
#include "recorrido.h"
#include "shell/juego.h"
#include "tests/definitions/soluciones.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using tambolo::dosDigitos;

// A copy of the built pack in a folder of its own (hard links where the file
// system allows), so that only this test's opens are seen there.
class PaqueteVigilado {
public:
    PaqueteVigilado() {
        char plantilla[] = "/tmp/tambolo_e2e_pack_XXXXXX";
        carpeta = mkdtemp(plantilla);
        for (const auto& f : fs::directory_iterator(TAMBOLO_TEST_ASSETS)) {
            if (!f.is_regular_file()) continue;
            const fs::path destino = fs::path(carpeta) / f.path().filename();
            std::error_code ec;
            fs::create_hard_link(f.path(), destino, ec);
            if (ec) fs::copy_file(f.path(), destino);
        }
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) inotify_add_watch(fd_, carpeta.c_str(), IN_OPEN);
    }
    ~PaqueteVigilado() {
        if (fd_ >= 0) close(fd_);
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
    bool vigilando() const { return fd_ >= 0; }

    // Takes the opens reported so far.
    void leer() {
        if (fd_ < 0) return;
        alignas(inotify_event) char b[64 * 1024];
        ssize_t n;
        while ((n = read(fd_, b, sizeof b)) > 0) {
            for (char* p = b; p < b + n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(p);
                if (ev->mask & IN_Q_OVERFLOW) desbordado = true;
                if (ev->len) abiertos.insert(ev->name);
                p += sizeof(inotify_event) + ev->len;
            }
        }
    }

    std::string carpeta;
    std::set<std::string> abiertos;
    bool desbordado = false;

private:
    int fd_ = -1;
};

std::vector<std::string> manifiesto(const std::string& archivo) {
    std::vector<std::string> r;
    std::ifstream in(std::string(TAMBOLO_MANIFEST_DIR) + "/" + archivo);
    for (std::string linea; std::getline(in, linea);) {
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ')) linea.pop_back();
        if (!linea.empty() && linea[0] != '#') r.push_back(linea);
    }
    return r;
}

const tambolo::pruebas::Solucion& solucionDe(int nivel) {
    for (const auto& s : tambolo::pruebas::soluciones())
        if (s.nivel == nivel) return s;
    static const tambolo::pruebas::Solucion ninguna{};
    return ninguna;
}

TEST(Activos, EveryScreenOfTheRoadFindsItsFilesAndOpensEveryListedOne) {
    PaqueteVigilado paquete;
    ASSERT_TRUE(paquete.vigilando()) << "inotify is not available";

    // Levels 21 to 40 won before with three stars, levels 2 and 3 with one
    // and two: the level select shows all three star marks, and winning
    // levels 1 to 20 with three stars raises the total to 120, so that the
    // last level built has every musician on stage.
    Opciones o;
    o.activos = paquete.carpeta;
    long total = 0;
    for (int n = 21; n <= 40; ++n) {
        o.almacen.push_back({tambolo::nombreEstrellasNivel(n), "3"});
        total += 3;
    }
    o.almacen.push_back({tambolo::nombreEstrellasNivel(2), "1"});
    o.almacen.push_back({tambolo::nombreEstrellasNivel(3), "2"});
    total += 3;
    o.almacen.push_back({"estrellastotales_st.txt", std::to_string(total)});
    Recorrido r(o);

    r.alMenu();
    r.aLaSeleccion();
    ASSERT_EQ(r.escena(), "seleccionnivel");
    ASSERT_TRUE(r.elegirNivel(1));
    paquete.leer();

    // Levels 1 to 20, each won by its fewest swaps; a second tap on the
    // conductor cuts the whole piece short (a win all the same); next leads on.
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(r.escena(), tambolo::nombreEscenaNivel(n));
        if (tambolo::definicionnivel(n)->tutorial) {
            r.tap(kXTutorial, kYTutorial);
            r.esperar(900);
        }
        for (const auto& p : solucionDe(n).permutas) r.intercambiar(p.parteArrastrada, p.parteDestino);
        const double toque = r.ahora();
        r.tap(kXDirector, kYDirector);
        ASSERT_TRUE(r.esperarEvento(" " + archivoPiezaEntera(n), 3000, toque));
        r.paso(3);
        r.tap(kXDirector, kYDirector);
        ASSERT_TRUE(r.esperarEvento("aplauso.mp3", 1000, toque));
        r.esperar(3000 + 6900);
        ASSERT_FLOAT_EQ(r.nodo("botonsiguiente").alpha(), 1.0f);
        EXPECT_EQ(r.almacen("currentLevel.txt"), std::to_string(n));
        if (n < 20) {
            r.tap(kXBotonSiguiente, kYBotonesResultados);
            ASSERT_TRUE(r.esperarEscena(tambolo::nombreEscenaNivel(n + 1)));
        }
        paquete.leer();
    }
    EXPECT_EQ(r.almacen("estrellastotales_st.txt"), "120");

    // Back to the level select from the results, and into level 5, which
    // is now built with every musician; three wrong rows bring Game Over.
    r.tap(kXBotonSeleccion, kYBotonesResultados);
    ASSERT_TRUE(r.esperarEscena("seleccionnivel"));
    for (int n = 1; n <= 40; ++n) {
        engine::Node marca = r.nodo("listaEstrellas[" + std::to_string(n) + "]");
        ASSERT_TRUE(marca.valid()) << "level " << n << " shows no star mark";
        EXPECT_EQ(marca.file(), "samplestar03.png") << "level " << n;
    }
    ASSERT_TRUE(r.elegirNivel(5));
    for (int i = 0; i < 3; ++i) {
        const double t = r.ahora();
        r.tap(kXDirector, kYDirector);
        ASSERT_TRUE(r.esperarEvento("abucheo.mp3", 30000, t));
        r.esperar(3100);
    }
    EXPECT_FLOAT_EQ(r.nodo("panelgameover").alpha(), 1.0f);
    EXPECT_FLOAT_EQ(r.nodo("textogameover").alpha(), 1.0f);
    // The pause button still opens the exit panel; its accept leads home.
    r.tap(kXPausa, kYPausa);
    r.esperar(200);
    EXPECT_FLOAT_EQ(r.nodo("panelsalida").alpha(), 1.0f);
    r.tap(kXAceptar, kYIconos);
    ASSERT_TRUE(r.esperarEscena("menu"));
    paquete.leer();

    // The credits roll and the way back.
    r.tap(kXMenu, kYCreditos);
    r.esperar(3000);
    ASSERT_TRUE(r.nodo("credits").valid());
    EXPECT_LT(r.nodo("credits").y(), 1700.0f) << "the credits rise";
    r.tap(kXHome, kYHome);
    r.esperar(1500);
    paquete.leer();
    EXPECT_EQ(r.escena(), "menu");

    // Nothing the road asked for was missing.
    static const std::regex kFalta("image not found|font not found|missing sound file|cannot read sound file");
    for (const Evento& ev : r.eventos)
        EXPECT_FALSE(std::regex_search(ev.texto, kFalta)) << ev.ms << " ms: " << ev.texto;

    // Every file listed for the shell and for levels 1 to 20 was opened.
    ASSERT_FALSE(paquete.desbordado) << "inotify lost events";
    static const std::regex kOtrosNiveles("^nivel(2[1-9]|3[0-9]|40)_.*");
    // The violinist stands on stage from the start and is never announced,
    // so no screen shows a portrait of him; the pack draws one all the same.
    static const std::set<std::string> kSinUso = {"musico_violin.png"};
    std::vector<std::string> listados = manifiesto("images.txt");
    for (const std::string& s : manifiesto("sounds.txt")) listados.push_back(s);
    ASSERT_GT(listados.size(), 100u);
    std::vector<std::string> nuncaAbiertos;
    for (const std::string& nombre : listados)
        if (!std::regex_match(nombre, kOtrosNiveles) && !kSinUso.count(nombre) && !paquete.abiertos.count(nombre))
            nuncaAbiertos.push_back(nombre);
    EXPECT_EQ(nuncaAbiertos, std::vector<std::string>{}) << "listed for these screens, never opened";
}

}  // namespace
}  // namespace e2e
