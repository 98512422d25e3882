// The stage on a headless engine: what a level scene builds for a total of
// stars, what the player sees at a performance, and what leaving releases.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "orchestra/orquesta.h"

using namespace tambolo;

namespace {

// A level scene reduced to its stage: the module load makes the stage (which
// loads the units), the create step builds it, the exit step releases it.
class EscenaPrueba : public engine::Scene {
public:
    EscenaPrueba(engine::Engine& e, long total, int partes) : escenario(e), total_(total), partes_(partes) {}
    void create(engine::Node view) override {
        vista = view;
        escenario.construirFondoYOrquesta(view, total_, partes_);
        escenario.construirFrenteYDirector(view);
    }
    void exit() override { escenario.liberar(); }

    Escenario escenario;
    engine::Node vista;

private:
    long total_;
    int partes_;
};

class EnEscena : public ::testing::Test {
protected:
    void SetUp() override { arrancar({}); }

    void arrancar(const engine::DeviceInfo& device) {
        motor.reset();
        engine::EngineConfig c;
        c.headless = true;
        c.assetDir = TAMBOLO_ASSET_DIR;
        c.dataDir = (std::filesystem::path(::testing::TempDir()) / "orquesta").string();
        std::filesystem::create_directories(c.dataDir);
        c.device = device;
        motor = std::make_unique<engine::Engine>(c);
        motor->scenes().registerScene("vacia", [](engine::Engine&) { return std::make_unique<engine::Scene>(); });
    }

    EscenaPrueba& entrar(long total, int partes = 4) {
        motor->scenes().registerScene("nivelprueba", [this, total, partes](engine::Engine& e) {
            auto s = std::make_unique<EscenaPrueba>(e, total, partes);
            actual = s.get();
            return s;
        });
        motor->scenes().gotoScene("nivelprueba", {engine::SceneChange::Effect::None, 0});
        for (int i = 0; i < 5 && motor->scenes().currentSceneName() != "nivelprueba"; ++i) motor->step();
        EXPECT_EQ(motor->scenes().currentSceneName(), "nivelprueba");
        return *actual;
    }

    // Leaves the level scene (its exit step releases the stage), then drops its
    // module so that the next entry loads it again.
    void salir() {
        motor->scenes().gotoScene("vacia", {engine::SceneChange::Effect::None, 0});
        for (int i = 0; i < 5 && motor->scenes().currentSceneName() != "vacia"; ++i) motor->step();
        ASSERT_EQ(motor->scenes().currentSceneName(), "vacia");
        EXPECT_TRUE(actual->escenario.unidades.vacia());
        EXPECT_TRUE(actual->escenario.musicos.empty());
        EXPECT_TRUE(actual->escenario.hojas().empty());
        motor->scenes().removeScene("nivelprueba");
        actual = nullptr;
    }

    std::vector<std::string> nombres(engine::Node grupo) const {
        std::vector<std::string> v;
        for (int i = 0; i < grupo.numChildren(); ++i) v.push_back(grupo.child(i).name());
        return v;
    }

    std::unique_ptr<engine::Engine> motor;
    EscenaPrueba* actual = nullptr;
};

// The stage's drawing order with every musician present: each object with the
// threshold at or above which it is built (0: always).
const std::vector<std::pair<std::string, int>> kOrdenCompleto = {
    {"fondovacio", 0},  {"luzpiso01", 0},   {"luzpiso02", 0},     {"timbal_solo", 110},
    {"timbal", 110},    {"triangulo", 101}, {"platos", 86},       {"trompa", 72},
    {"trombon", 60},    {"trompeta", 66},   {"tuba", 79},         {"bombo_solo", 93},
    {"bombo", 93},      {"celesta", 48},    {"corno_ingles", 38}, {"clarinete", 20},
    {"oboe", 28},       {"flauta", 24},     {"fagot", 43},        {"flautin", 33},
    {"contrafagot", 54}, {"violin", 0},     {"viola", 3},         {"chelo", 9},
    {"contrabajo", 16}, {"arpa", 6},        {"clavecin_solo", 12}, {"clavecin", 12},
    {"vocalone", 120},  {"tarima", 0},      {"spritedirector", 0}, {"spriterotura", 0},
    {"spritesaludo", 0},
};

SDL_Surface* rgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

const Uint8* pixel(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return nullptr;
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// Where the trimmed picture of the frame a sprite shows lands on the canvas:
// inside the box the engine reports for the sprite, at the frame's offset, or
// reflected about the box's vertical centre line when the sprite is mirrored.
engine::Rect dibujo(engine::Engine& motor, const engine::Sprite& s, engine::Id hoja) {
    const engine::Rect caja = s.contentBounds();
    const engine::SheetFrame* f = motor.sprites().frameOf(hoja, s.sheetFrame());
    if (!f) return {};
    engine::Rect r;
    r.width = f->sourceWidth;
    r.height = f->sourceHeight;
    r.y = caja.y + f->offsetY;
    r.x = s.xScale() < 0 ? caja.x + caja.width - f->offsetX - f->sourceWidth : caja.x + f->offsetX;
    return r;
}

}  // namespace

TEST_F(EnEscena, TotalesDecidenMusicosYLucesConCuatroYSeisPartes) {
    struct Caso {
        long total;
        int musicos;         // sprites of musicians built
        const char* luz4;    // lights lit at a performance with four parts: "1", "2" or ""
        const char* luz6;    // with six parts
    };
    const Caso casos[] = {
        {0, 1, "1", "1"},     {2, 1, "1", "1"},    {3, 2, "1", "1"},    {20, 7, "1", "1"},
        {21, 7, "2", "2"},    {59, 14, "2", "2"},  {60, 15, "2", ""},   {61, 15, "", ""},
        {110, 22, "", ""},    {119, 22, "", ""},   {120, 23, "", ""},
    };
    for (const Caso& c : casos) {
        for (int partes : {4, 6}) {
            SCOPED_TRACE("total " + std::to_string(c.total) + ", " + std::to_string(partes) + " parts");
            EscenaPrueba& s = entrar(c.total, partes);
            Escenario& e = s.escenario;

            // Drawing order: exactly the objects whose threshold the total reaches.
            std::vector<std::string> esperado;
            for (const auto& [nombre, umbral] : kOrdenCompleto) {
                if (c.total >= umbral) esperado.push_back(nombre);
            }
            EXPECT_EQ(nombres(s.vista), esperado);
            ASSERT_EQ(static_cast<int>(e.musicos.size()), c.musicos);

            // Built: the musicians and their solo pictures transparent, light 1 on.
            for (const MusicoEnEscena& m : e.musicos) {
                EXPECT_EQ(m.sprite.alpha(), 0) << m.miembro->codigo;
                EXPECT_EQ(m.sprite.frame(), 1) << m.miembro->codigo;
                EXPECT_FALSE(m.sprite.isPlaying()) << m.miembro->codigo;
                if (m.solo) {
                    EXPECT_EQ(m.solo.alpha(), 0);
                }
            }
            EXPECT_EQ(e.fondovacio.alpha(), 0);
            EXPECT_EQ(e.luzpiso01.alpha(), 1);
            EXPECT_EQ(e.luzpiso02.alpha(), 0);

            // The scene holds one sheet per built musician and the conductor's three.
            const auto hojas = e.hojas();
            EXPECT_EQ(hojas.size(), e.musicos.size() + 3);
            for (engine::Id h : hojas) EXPECT_TRUE(motor->sprites().isLoaded(h));

            // The performance shows everything that was built and sets the lights.
            e.mostrarOrquesta();
            motor->step();
            for (const MusicoEnEscena& m : e.musicos) {
                EXPECT_EQ(m.sprite.alpha(), 1) << m.miembro->codigo;
                if (m.solo) {
                    EXPECT_EQ(m.solo.alpha(), 1);
                }
            }
            EXPECT_EQ(e.fondovacio.alpha(), 1);
            const std::string luces = partes == 4 ? c.luz4 : c.luz6;
            EXPECT_EQ(e.luzpiso01.alpha(), luces == "1" ? 1 : 0);
            EXPECT_EQ(e.luzpiso02.alpha(), luces == "2" ? 1 : 0);

            salir();
            for (engine::Id h : hojas) EXPECT_FALSE(motor->sprites().isLoaded(h));
        }
    }
}

TEST_F(EnEscena, CadaMusicoDesdeSuAtlasYElTenorDesdeSuRejilla) {
    Escenario& e = entrar(120).escenario;
    for (const MusicoEnEscena& m : e.musicos) {
        const std::string& codigo = m.miembro->codigo;
        SCOPED_TRACE(codigo);
        EXPECT_EQ(m.sprite.name(), codigo);
        EXPECT_EQ(m.sprite.x(), m.miembro->x);
        EXPECT_EQ(m.sprite.y(), m.miembro->y);
        if (codigo == "vocalone") {
            EXPECT_TRUE(m.datos.frames.empty());
            EXPECT_GE(motor->sprites().frameCount(m.sheet), 18);
            const engine::SheetFrame* f = motor->sprites().frameOf(m.sheet, 1);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->boxWidth, 106);
            EXPECT_EQ(f->boxHeight, 173);
        } else {
            // The whole table becomes the sheet; platos shows only its first 12.
            EXPECT_EQ(motor->sprites().frameCount(m.sheet), static_cast<int>(m.datos.frames.size()));
            EXPECT_EQ(m.datos.frames.size(), codigo == "platos" ? 24u : 12u);
        }
        if (m.solo) {
            EXPECT_EQ(m.solo.name(), m.miembro->solo.substr(0, m.miembro->solo.size() - 4));
            EXPECT_EQ(m.solo.x(), m.miembro->soloX);
            EXPECT_EQ(m.solo.y(), m.miembro->soloY);
        }
        // Only the bassoon is mirrored.
        EXPECT_EQ(m.sprite.xScale() < 0, codigo == "fagot");
    }
}

TEST_F(EnEscena, PlatosRecorreDoceFotogramasYSeQuedaEnLaPoseSostenida) {
    Escenario& e = entrar(86).escenario;
    const MusicoEnEscena* platos = e.musico("platos");
    ASSERT_NE(platos, nullptr);
    e.mostrarOrquesta();
    e.tocarOrquesta();
    std::set<int> vistos;
    for (int i = 0; i < 90; ++i) {  // three seconds: two full rounds
        motor->step();
        vistos.insert(platos->sprite.sheetFrame());
    }
    EXPECT_EQ(vistos.size(), 12u);
    EXPECT_EQ(*vistos.begin(), 1);
    EXPECT_EQ(*vistos.rbegin(), 12);
    EXPECT_EQ(platos->datos.frames[11].name, "platos0012 copy 10.png");
}

TEST_F(EnEscena, DirectorSaludoYRoturaComoSeConstruyen) {
    Escenario& e = entrar(0).escenario;
    struct Caso {
        engine::Sprite* sprite;
        const char* nombre;
        float x, y, alpha;
        int fotogramas;
    };
    const Caso casos[] = {
        {&e.director, "spritedirector", 512, 547, 1, 11},
        {&e.directorSaludo, "spritesaludo", 427, 544, 0, 26},
        {&e.directorRomper, "spriterotura", 523, 578, 0, 22},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.sprite->name(), c.nombre);
        EXPECT_EQ(c.sprite->x(), c.x);
        EXPECT_EQ(c.sprite->y(), c.y);
        EXPECT_EQ(c.sprite->alpha(), c.alpha);
        EXPECT_EQ(c.sprite->sequence(), "on");
        EXPECT_EQ(c.sprite->frame(), 1);
        EXPECT_FALSE(c.sprite->isPlaying());
    }
    EXPECT_EQ(e.tarima.name(), "tarima");
    EXPECT_LT(e.tarima.xScale(), 0);  // the stage front is mirrored
    EXPECT_EQ(e.tarima.x(), 512);
    EXPECT_EQ(e.fondovacio.x(), 512);
}

// The worked example: idle frame 1 covers x 394..614, y 404..670, every idle
// frame ends on y 670, and the bow's frame 1 covers x 400..610, y 405..671.
TEST_F(EnEscena, EjemploDeColocacionDelDirectorYSuSaludo) {
    Escenario& e = entrar(0).escenario;
    motor->step();
    const engine::Rect idle = dibujo(*motor, e.director, e.directorspriteSheet);
    EXPECT_FLOAT_EQ(idle.x, 394);
    EXPECT_FLOAT_EQ(idle.x + idle.width, 614);
    EXPECT_FLOAT_EQ(idle.y, 404);
    EXPECT_FLOAT_EQ(idle.y + idle.height, 670);

    e.saludo();
    motor->step();
    e.directorSaludo.pause();
    e.directorSaludo.setSequence("on");  // frame 1, still
    const engine::Rect bow = dibujo(*motor, e.directorSaludo, e.directorsaludarspriteSheet);
    EXPECT_EQ(e.directorSaludo.sheetFrame(), 1);
    EXPECT_FLOAT_EQ(bow.x, 400);
    EXPECT_FLOAT_EQ(bow.x + bow.width, 610);
    EXPECT_FLOAT_EQ(bow.y, 405);
    EXPECT_FLOAT_EQ(bow.y + bow.height, 671);

    // The idle animation keeps its feet on one line through all 11 frames.
    e.directorSaludo.setAlpha(0);
    e.director.setAlpha(1);
    e.tocarOrquesta();
    std::set<int> vistos;
    for (int i = 0; i < 60; ++i) {
        motor->step();
        vistos.insert(e.director.sheetFrame());
        const engine::Rect r = dibujo(*motor, e.director, e.directorspriteSheet);
        EXPECT_FLOAT_EQ(r.y + r.height, 670) << "frame " << e.director.sheetFrame();
    }
    EXPECT_EQ(vistos.size(), 11u);
}

TEST_F(EnEscena, FagotEspejadoSobreSuEjeVertical) {
    Escenario& e = entrar(43).escenario;
    const MusicoEnEscena* fagot = e.musico("fagot");
    ASSERT_NE(fagot, nullptr);
    motor->step();
    const RegistroFotograma& r = fagot->datos.frames[0];
    const float X = 750, Y = 257;
    const float bw = r.spriteSourceSize.width, bh = r.spriteSourceSize.height;
    const engine::Rect b = dibujo(*motor, fagot->sprite, fagot->sheet);
    const engine::Rect caja = fagot->sprite.contentBounds();
    EXPECT_FLOAT_EQ(caja.x, X - bw / 2);  // the box stays centred on the position
    EXPECT_FLOAT_EQ(caja.width, bw);
    // Reflected: the picture spans X + Bw/2 - x - width .. X + Bw/2 - x.
    EXPECT_FLOAT_EQ(b.x, X + bw / 2 - r.spriteColorRect.x - r.spriteColorRect.width);
    EXPECT_FLOAT_EQ(b.x + b.width, X + bw / 2 - r.spriteColorRect.x);
    EXPECT_FLOAT_EQ(b.y, Y - bh / 2 + r.spriteColorRect.y);
    EXPECT_FLOAT_EQ(b.y + b.height, Y - bh / 2 + 236);  // the bassoon's foot line

    // On screen, alone on the stage: the picture is the atlas's, turned over.
    for (int i = 0; i < e.director.parent().numChildren(); ++i) e.director.parent().child(i).setAlpha(0);
    engine::Sprite(fagot->sprite).setAlpha(1);
    motor->step();
    const std::string captura = (std::filesystem::path(::testing::TempDir()) / "fagot.png").string();
    ASSERT_TRUE(motor->screenshot(captura));
    SDL_Surface* pantalla = rgba(IMG_Load(captura.c_str()));
    SDL_Surface* atlas = rgba(IMG_Load(motor->assetPath("fagot.png").c_str()));
    ASSERT_TRUE(pantalla && atlas);
    const int w = r.textureRect.width, h = r.textureRect.height;
    const int left = static_cast<int>(std::lround(b.x)), top = static_cast<int>(std::lround(b.y));
    auto coincidencia = [&](bool volteado, int dx, int dy) {
        long iguales = 0, opacos = 0;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                const Uint8* a = pixel(atlas, r.textureRect.x + i, r.textureRect.y + j);
                if (a[3] < 250) continue;  // opaque pixels only: no blending to account for
                ++opacos;
                const int cx = left + dx + (volteado ? w - 1 - i : i);
                const Uint8* p = pixel(pantalla, cx, top + dy + j);
                if (!p) continue;
                iguales += std::abs(p[0] - a[0]) < 8 && std::abs(p[1] - a[1]) < 8 && std::abs(p[2] - a[2]) < 8;
            }
        }
        return opacos ? static_cast<double>(iguales) / opacos : 0.0;
    };
    double mejorVolteado = 0, mejorDerecho = 0;
    // The box is 307 wide, so its corner falls on half units: allow the rounding.
    for (int dx : {-1, 0, 1}) {
        for (int dy : {-1, 0, 1}) {
            mejorVolteado = std::max(mejorVolteado, coincidencia(true, dx, dy));
            mejorDerecho = std::max(mejorDerecho, coincidencia(false, dx, dy));
        }
    }
    EXPECT_GT(mejorVolteado, 0.95) << "unmirrored would match " << mejorDerecho;
    EXPECT_LT(mejorDerecho, 0.8);
    SDL_FreeSurface(pantalla);
    SDL_FreeSurface(atlas);
}

TEST_F(EnEscena, TocarPausarYSeguirDesdeElFotogramaPausado) {
    Escenario& e = entrar(20).escenario;
    e.mostrarOrquesta();
    e.tocarOrquesta();
    motor->advance(500);
    std::map<std::string, int> pausados;
    e.pausarOrquesta();
    for (const MusicoEnEscena& m : e.musicos) {
        EXPECT_FALSE(m.sprite.isPlaying());
        EXPECT_GT(m.sprite.frame(), 1) << m.miembro->codigo;
        pausados[m.miembro->codigo] = m.sprite.frame();
    }
    const int directorPausado = e.director.frame();
    EXPECT_GT(directorPausado, 1);

    // Paused through the boos: every figure holds its frame and stays in view.
    motor->advance(3000);
    for (const MusicoEnEscena& m : e.musicos) {
        EXPECT_EQ(m.sprite.frame(), pausados[m.miembro->codigo]);
        EXPECT_EQ(m.sprite.alpha(), 1);
    }
    EXPECT_EQ(e.director.frame(), directorPausado);

    // The next performance goes on from there, not from frame 1.
    e.tocarOrquesta();
    motor->advance(140);  // a little more than one frame of a 1500 ms, 12-frame run
    for (const MusicoEnEscena& m : e.musicos) {
        const int p = pausados[m.miembro->codigo];
        const int f = m.sprite.frame();
        EXPECT_TRUE(f == p + 1 || f == p + 2) << m.miembro->codigo << " paused on " << p << ", now " << f;
        EXPECT_TRUE(m.sprite.isPlaying());
    }
    const int f = e.director.frame();
    EXPECT_TRUE(f == directorPausado + 1 || f == directorPausado + 2) << f;
}

TEST_F(EnEscena, SaludoYRoturaCorrenUnaVezYVuelvenAEmpezar) {
    Escenario& e = entrar(0).escenario;
    struct Caso {
        const char* nombre;
        engine::Sprite* sprite;
        void (Escenario::*operacion)();
        double tiempo;
        int ultimo;
    };
    const Caso casos[] = {
        {"baton break", &e.directorRomper, &Escenario::romperBatuta, 2000, 22},
        {"bow", &e.directorSaludo, &Escenario::saludo, 1000, 26},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int vez = 0; vez < 3; ++vez) {  // the baton breaks up to three times in a level
            (e.*c.operacion)();
            EXPECT_EQ(e.director.alpha(), 0);
            EXPECT_EQ(c.sprite->alpha(), 1);
            EXPECT_EQ(c.sprite->frame(), 1);
            EXPECT_TRUE(c.sprite->isPlaying());
            motor->advance(c.tiempo / 2);
            EXPECT_GT(c.sprite->frame(), 1);
            EXPECT_LT(c.sprite->frame(), c.ultimo);
            motor->advance(c.tiempo / 2 + 100);
            EXPECT_EQ(c.sprite->frame(), c.ultimo);
            motor->advance(1000);  // it rests on its last frame
            EXPECT_EQ(c.sprite->frame(), c.ultimo);
            EXPECT_FALSE(c.sprite->isPlaying());
        }
    }
    // 2200 ms after a baton break the conductor comes back, still.
    e.romperBatuta();
    e.directorVuelve();
    EXPECT_EQ(e.directorRomper.alpha(), 0);
    EXPECT_EQ(e.director.alpha(), 1);
    EXPECT_FALSE(e.director.isPlaying());
}

TEST_F(EnEscena, DosEntradasSeguidasDanLasMismasTablas) {
    std::map<std::string, TablaFotogramas> primera;
    {
        Escenario& e = entrar(120).escenario;
        for (const MusicoEnEscena& m : e.musicos) primera[m.miembro->codigo] = m.datos;
        primera["director"] = e.directordata;
        primera["director_saludo"] = e.directorsaludardata;
        // The scene's copy is its own: changing it changes nothing elsewhere.
        e.musicos.front().datos.frames.front().textureRect.x += 7;
    }
    salir();
    {
        Escenario& e = entrar(120).escenario;
        EXPECT_EQ(e.musicos.size(), primera.size() - 2);
        for (const MusicoEnEscena& m : e.musicos) {
            EXPECT_EQ(m.datos, primera[m.miembro->codigo]) << m.miembro->codigo;
        }
        EXPECT_EQ(e.directordata, primera["director"]);
        EXPECT_EQ(e.directorsaludardata, primera["director_saludo"]);
        EXPECT_EQ(e.directordata.frames.size(), 11u);
        EXPECT_EQ(e.directorsaludardata.frames.size(), 26u);
        EXPECT_EQ(e.directorsaludardata.frames.front().name, "director_saludo0002.png");
    }
    salir();
}

TEST_F(EnEscena, NingunaReferenciaSobreviveASuEscena) {
    std::vector<engine::Id> hojasAntes;
    engine::Node tenorAntes;
    {
        Escenario& e = entrar(120).escenario;
        hojasAntes = e.hojas();
        tenorAntes = e.musico("vocalone")->sprite;
    }
    salir();
    for (engine::Id h : hojasAntes) EXPECT_FALSE(motor->sprites().isLoaded(h));
    EXPECT_FALSE(tenorAntes.valid());

    // A later scene with fewer stars builds, shows and plays only its own.
    Escenario& e = entrar(0).escenario;
    ASSERT_EQ(e.musicos.size(), 1u);
    EXPECT_EQ(e.musicos[0].miembro->codigo, "violin");
    EXPECT_EQ(e.musico("vocalone"), nullptr);
    e.mostrarOrquesta();
    e.tocarOrquesta();
    e.pausarOrquesta();
    motor->step();
    // Operations after the release touch nothing and do not fail.
    e.liberar();
    e.mostrarOrquesta();
    e.tocarOrquesta();
    e.saludo();
    motor->step();
    EXPECT_TRUE(e.hojas().empty());
}

TEST(EscenarioDispositivo, FondoYTarimaSegunLaPantalla) {
    struct Caso {
        const char* modelo;
        int ancho, alto;
        float y;
    };
    const Caso casos[] = {{"iPhone", 640, 960, 344}, {"iPhone", 640, 1136, 304}, {"Android", 1080, 1920, 304}};
    for (const Caso& c : casos) {
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.assetDir = TAMBOLO_ASSET_DIR;
        cfg.dataDir = (std::filesystem::path(::testing::TempDir()) / "orquesta_disp").string();
        std::filesystem::create_directories(cfg.dataDir);
        cfg.device.model = c.modelo;
        cfg.device.pixelWidth = c.ancho;
        cfg.device.pixelHeight = c.alto;
        engine::Engine motor(cfg);
        EscenaPrueba* s = nullptr;
        motor.scenes().registerScene("nivelprueba", [&s](engine::Engine& e) {
            auto p = std::make_unique<EscenaPrueba>(e, 0, 4);
            s = p.get();
            return p;
        });
        motor.scenes().gotoScene("nivelprueba", {engine::SceneChange::Effect::None, 0});
        motor.step();
        motor.step();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->escenario.fondovacio.y(), c.y) << c.modelo << " " << c.alto;
        EXPECT_EQ(s->escenario.tarima.y(), c.y) << c.modelo << " " << c.alto;
    }
}
