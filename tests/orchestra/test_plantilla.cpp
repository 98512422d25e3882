// The roster's facts and the rules that decide what the stage shows.
#include <gtest/gtest.h>

#include <set>

#include "orchestra/orquesta.h"

using namespace tambolo;

TEST(Plantilla, VeintitresMusicosEnOrdenDeConstruccion) {
    // code, threshold, centre, mirrored, solo picture at
    struct Fila {
        const char* codigo;
        int umbral;
        float x, y;
        bool espejo;
        const char* solo;
        float sx, sy;
    };
    const Fila esperadas[] = {
        {"timbal", 110, 118, 95, false, "timbal_solo.png", 75, 130},
        {"triangulo", 101, 230, 80, false, "", 0, 0},
        {"platos", 86, 322, 80, false, "", 0, 0},
        {"trompa", 72, 420, 90, false, "", 0, 0},
        {"trombon", 60, 538, 85, false, "", 0, 0},
        {"trompeta", 66, 640, 90, false, "", 0, 0},
        {"tuba", 79, 760, 95, false, "", 0, 0},
        {"bombo", 93, 860, 80, false, "bombo_solo.png", 975, 100},
        {"celesta", 48, 122, 270, false, "", 0, 0},
        {"corno_ingles", 38, 225, 237, false, "", 0, 0},
        {"clarinete", 20, 400, 230, false, "", 0, 0},
        {"oboe", 28, 310, 230, false, "", 0, 0},
        {"flauta", 24, 550, 237, false, "", 0, 0},
        {"fagot", 43, 750, 257, true, "", 0, 0},
        {"flautin", 33, 660, 235, false, "", 0, 0},
        {"contrafagot", 54, 875, 272, false, "", 0, 0},
        {"violin", 0, 410, 410, false, "", 0, 0},
        {"viola", 3, 325, 420, false, "", 0, 0},
        {"chelo", 9, 240, 455, false, "", 0, 0},
        {"contrabajo", 16, 140, 512, false, "", 0, 0},
        {"arpa", 6, 740, 458, false, "", 0, 0},
        {"clavecin", 12, 825, 515, false, "clavecin_solo.png", 900, 505},
        {"vocalone", 120, 615, 400, false, "", 0, 0},
    };
    const auto& p = plantillaorquesta();
    ASSERT_EQ(p.size(), std::size(esperadas));
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(esperadas[i].codigo);
        EXPECT_EQ(p[i].codigo, esperadas[i].codigo);
        EXPECT_EQ(p[i].umbral, esperadas[i].umbral);
        EXPECT_EQ(p[i].x, esperadas[i].x);
        EXPECT_EQ(p[i].y, esperadas[i].y);
        EXPECT_EQ(p[i].espejo, esperadas[i].espejo);
        EXPECT_EQ(p[i].solo, esperadas[i].solo);
        if (*esperadas[i].solo) {
            EXPECT_EQ(p[i].soloX, esperadas[i].sx);
            EXPECT_EQ(p[i].soloY, esperadas[i].sy);
        }
    }
}

TEST(Plantilla, UmbralesSeparadosAlMenosTresYSinRepetir) {
    std::set<int> umbrales;
    for (const auto& m : plantillaorquesta()) {
        if (m.umbral > 0) umbrales.insert(m.umbral);
    }
    EXPECT_EQ(umbrales.size(), 22u);
    int anterior = -100;
    for (int u : umbrales) {
        EXPECT_GE(u - anterior, 3) << u;
        anterior = u;
    }
}

TEST(Plantilla, PalabrasDelAvisoEnLosDosIdiomas) {
    struct Caso {
        const char* codigo;
        const char* es;
        const char* en;
    };
    const Caso casos[] = {
        {"viola", "la VIOLA", "the VIOLA"},
        {"arpa", "el ARPA", "the HARP"},
        {"corno_ingles", "el CORNO INGLES", "the ENGLISH HORN"},
        {"fagot", "el FAGOT", "the BASOON"},
        {"contrafagot", "el CONTRAFAGOT", "the CONTRABASOON"},
        {"trompa", "la TROMPA", "the FRENCH HORN"},
        {"platos", "los PLATOS", "the CYMBALS"},
        {"timbal", "el TIMBAL", "the TIMPANI"},
        {"vocalone", "a ZANFIRIO", "ZANFIRIO"},  // the tenor goes without an article
        {"violin", "", ""},                       // never announced
    };
    for (const Caso& c : casos) {
        const MiembroPlantilla* m = miembroPorCodigo(c.codigo);
        ASSERT_NE(m, nullptr) << c.codigo;
        EXPECT_EQ(m->palabrasEs, c.es);
        EXPECT_EQ(m->palabrasEn, c.en);
    }
    for (const auto& m : plantillaorquesta()) {
        if (m.umbral > 0) {
            EXPECT_FALSE(m.palabrasEs.empty() || m.palabrasEn.empty()) << m.codigo;
        }
    }
}

TEST(Plantilla, MusicoQueTraeUnaVictoria) {
    struct Caso {
        long antes, despues;
        const char* codigo;  // nullptr: nobody
    };
    const Caso casos[] = {
        {0, 0, nullptr},   {0, 2, nullptr},      {2, 5, "viola"},     {3, 3, nullptr},
        {3, 6, "arpa"},    {19, 20, "clarinete"}, {20, 23, nullptr},   {57, 60, "trombon"},
        {60, 61, nullptr}, {107, 110, "timbal"}, {117, 120, "vocalone"}, {120, 120, nullptr},
    };
    for (const Caso& c : casos) {
        const MiembroPlantilla* m = musicoDesbloqueado(c.antes, c.despues);
        SCOPED_TRACE(std::to_string(c.antes) + " -> " + std::to_string(c.despues));
        if (!c.codigo) {
            EXPECT_EQ(m, nullptr);
        } else {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->codigo, c.codigo);
        }
    }
}

TEST(ReglaDispositivo, AlturaDelFondoYLaTarima) {
    struct Caso {
        const char* modelo;
        int ancho, alto;
        float y;
    };
    const Caso casos[] = {
        {"iPhone", 640, 960, 344},    // exactly 960 high, aspect 1.5
        {"iPhone", 640, 1136, 304},   // taller than 960
        {"iPhone", 960, 640, 344},    // the same screen reported the other way round
        {"iPhone", 320, 480, 344},
        {"iPad", 768, 1024, 344},
        {"iPad", 1536, 2048, 344},    // tall in pixels, but not an iPhone and aspect 1.33
        {"Android", 1080, 1920, 304}, // aspect 1.78 > 1.72
        {"Android", 1000, 1720, 344}, // aspect exactly 1.72
        {"Android", 1000, 1721, 304},
        {"Desktop", 1024, 768, 344},
    };
    for (const Caso& c : casos) {
        engine::DeviceInfo d;
        d.model = c.modelo;
        d.pixelWidth = c.ancho;
        d.pixelHeight = c.alto;
        EXPECT_EQ(ySegunDispositivo(d), c.y) << c.modelo << " " << c.ancho << "x" << c.alto;
    }
}

TEST(ReglaLuces, CuatroSeisYOchoPartes) {
    struct Caso {
        long total;
        LucesPiso cuatro, seisYOcho;
    };
    const LucesPiso L1{true, false}, L2{false, true}, NINGUNA{false, false};
    const Caso casos[] = {
        {0, L1, L1},   {2, L1, L1},   {3, L1, L1},   {20, L1, L1},  {21, L2, L2},   {59, L2, L2},
        {60, L2, NINGUNA}, {61, NINGUNA, NINGUNA}, {110, NINGUNA, NINGUNA}, {120, NINGUNA, NINGUNA},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(reglaLucesPiso(c.total, 4), c.cuatro) << c.total;
        EXPECT_EQ(reglaLucesPiso(c.total, 6), c.seisYOcho) << c.total;
        EXPECT_EQ(reglaLucesPiso(c.total, 8), c.seisYOcho) << c.total;
    }
}

TEST(Tablas, RegistroPasaAFotogramaDelMotor) {
    const UnidadFotogramas* arpa = buscarUnidadFotogramas("arpa");
    ASSERT_NE(arpa, nullptr);
    const auto frames = fotogramasDeTabla(arpa->getSpriteSheetData());
    ASSERT_EQ(frames.size(), 12u);
    // Frame 1: picture at (22, 49) of a 154 x 307 box, from (112, 406) in the atlas.
    const engine::SheetFrame& f = frames[0];
    EXPECT_EQ(f.sourceX, 112);
    EXPECT_EQ(f.sourceY, 406);
    EXPECT_EQ(f.sourceWidth, 112);
    EXPECT_EQ(f.sourceHeight, 203);
    EXPECT_EQ(f.offsetX, 22);
    EXPECT_EQ(f.offsetY, 49);
    EXPECT_EQ(f.boxWidth, 154);
    EXPECT_EQ(f.boxHeight, 307);
}

TEST(Unidades, SeCarganLasVeinticuatroYSeDescargan) {
    UnidadesCargadas u;
    EXPECT_TRUE(u.vacia());
    u.cargar();
    ASSERT_EQ(UnidadesCargadas::ordenCarga().size(), 24u);
    for (const std::string& n : UnidadesCargadas::ordenCarga()) EXPECT_TRUE(u.cargada(n)) << n;
    // Nobody loads the tenor's or the baton break's tables: both come from grid images.
    EXPECT_FALSE(u.cargada("vocalone"));
    EXPECT_FALSE(u.cargada("director_rotura"));

    // Every call builds a new table: changing one leaves the next one as it was.
    TablaFotogramas a = u.unidad("platos")->getSpriteSheetData();
    const TablaFotogramas b = u.unidad("platos")->getSpriteSheetData();
    EXPECT_EQ(a, b);
    a.frames[0].textureRect.x += 1;
    EXPECT_EQ(u.unidad("platos")->getSpriteSheetData(), b);

    u.descargar();
    EXPECT_TRUE(u.vacia());
    EXPECT_EQ(u.unidad("arpa"), nullptr);
}
