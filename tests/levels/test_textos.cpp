// Every text of the game, in both languages, laid out with the pack's font at
// the size the game gives it, fits the place it is shown in: a title inside
// its scroll, a panel text inside its panel, a button label on its button, a
// wrapping caption within its box's width, and the rest on the canvas.
//
// The texts come from the screens themselves (every text object of the title,
// the main menu, the level select, the loading screen and each level scene),
// from the level rows (every title at its own size) and from the roster (every
// unlock sentence), so a new or longer text is checked without touching this
// test. A text object of no known place fails, so that none goes unchecked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "escena.h"
#include "levels/definicion.h"
#include "orchestra/orquesta.h"
#include "shell/juego.h"

namespace nivel {
namespace {

using engine::Node;
using engine::NodeKind;
using engine::Rect;

constexpr float W = 1024, H = 768;

Rect encoger(Rect r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy}; }
Rect lienzo() { return {0, 0, W, H}; }

bool dentro(const Rect& t, const Rect& lugar) {
    const float e = 0.5f;  // rounding of the text's own centre
    return t.x >= lugar.x - e && t.y >= lugar.y - e && t.x + t.width <= lugar.x + lugar.width + e &&
           t.y + t.height <= lugar.y + lugar.height + e;
}

std::string describir(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

// Where a picture lets a text sit. A scroll's rolled ends take 0.4 of its
// height at each side; the popup's gilded frame is 17 units wide; a button
// keeps its rim.
Rect escribible(Node marco, const std::string& nombre) {
    const Rect b = marco.contentBounds();
    if (nombre.rfind("pergamino", 0) == 0) return encoger(b, 0.4f * b.height, 0);
    if (nombre.rfind("panel", 0) == 0) return encoger(b, 17, 17);
    return encoger(b, 0.06f * b.height, 0.06f * b.height);
}

class Textos : public ::testing::TestWithParam<const char*> {
protected:
    Textos() : p_(Opciones{GetParam(), {}, {}}) {}

    bool es() const { return std::string(GetParam()) == "es"; }

    // A scratch text in the current scene's view, with no wrapping box, centred at (cx, cy).
    Node medir(const std::string& texto, int tamano, float cx = W / 2, float cy = H / 2) {
        engine::TextOptions o;
        o.text = texto;
        o.fontSize = tamano;
        Node n = p_.e().display().newText(p_.e().display().stage(), o);
        n.setPosition(cx, cy);
        return n;
    }

    void todosLosTextos(Node n, const std::function<void(Node)>& f) {
        if (n.kind() == NodeKind::Text) f(n);
        for (int i = 0; i < n.numChildren(); ++i) todosLosTextos(n.child(i), f);
    }

    // The place of each text object of the screen shown now.
    void comprobarPantalla(const std::string& pantalla) {
        int vistos = 0;
        todosLosTextos(p_.e().display().stage(), [&](Node t) {
            const std::string nombre = t.name();
            if (t.text().empty()) return;  // filled in later; checked with every text it can take
            ++vistos;
            SCOPED_TRACE(pantalla + " " + nombre + " \"" + t.text() + "\"");
            if (nombre.rfind("textotutorial", 0) == 0) {
                comprobarLeyenda(t);
                return;
            }
            const Rect caja = t.contentBounds();
            std::string marco;
            if (nombre == "textotitulo") marco = "pergaminotitulo";
            else if (nombre == "textogameover" || nombre == "textovolverintentar") marco = "panelgameover";
            else if (nombre == "panelsalidatexto") marco = "panelsalida";
            else if (nombre.size() > 4 && nombre.substr(nombre.size() - 4) == ".txt")
                marco = nombre.substr(0, nombre.size() - 4) + ".img";
            else if (nombre == "logopelmorth" || nombre == "auritexto" || nombre == "titulo" || nombre == "cargando") {
                EXPECT_TRUE(dentro(caja, lienzo())) << describir(caja) << " leaves the canvas";
                return;
            } else {
                ADD_FAILURE() << "a text of no known place";
                return;
            }
            Node m = p_.nodo(marco);
            ASSERT_TRUE(m.valid()) << marco;
            const Rect lugar = escribible(m, marco);
            EXPECT_TRUE(dentro(caja, lugar)) << describir(caja) << " does not fit " << marco << " " << describir(lugar);
        });
        EXPECT_GT(vistos, 0) << pantalla << " shows no text";
    }

    // A wrapping caption: every word fits the box's width, so the wrap breaks
    // only between words, and the wrapped lines fill no more than its height.
    void comprobarLeyenda(Node t) {
        const Rect box = t.contentBounds();
        std::istringstream palabras(t.text());
        std::vector<std::string> lineas;
        for (std::string w; palabras >> w;) {
            Node m = medir(w, 30);
            EXPECT_LE(m.width(), box.width) << "the word \"" << w << "\" is wider than the caption's box";
            if (!lineas.empty()) {
                Node l = medir(lineas.back() + " " + w, 30);
                if (l.width() <= box.width) lineas.back() += " " + w;
                else lineas.push_back(w);
                l.removeSelf();
            } else {
                lineas.push_back(w);
            }
            m.removeSelf();
        }
        Node una = medir("Ag", 30);
        EXPECT_LE(una.height() * lineas.size(), box.height) << lineas.size() << " lines";
        una.removeSelf();
    }

    Partida p_;
};

TEST_P(Textos, EveryShellScreenTextFitsItsPlace) {
    for (const char* pantalla : {"ignite", "menu", "seleccionnivel", "cargandoniveljugar"}) {
        while (p_.e().scenes().isChanging()) p_.paso();  // a change asked mid-fade would be dropped
        p_.e().scenes().gotoScene(pantalla);
        // The loading screen routes on soon after it stands; its text is there from its first frame.
        for (int i = 0; i < 60 && p_.escena() != pantalla; ++i) p_.paso();
        ASSERT_EQ(p_.escena(), pantalla);
        comprobarPantalla(pantalla);
    }
}

TEST_P(Textos, EveryLevelSceneTextFitsItsPlace) {
    for (int n = 1; n <= tambolo::kNiveles; ++n) {
        p_.entrar(n);
        ASSERT_EQ(p_.escena(), tambolo::nombreEscenaNivel(n));
        comprobarPantalla(tambolo::nombreEscenaNivel(n));
    }
}

// Every row's title at its own size, in the top scroll where the level shows
// it.
TEST_P(Textos, EveryTitleFitsTheTopScroll) {
    p_.entrar(1);
    const Rect lugar = escribible(p_.nodo("pergaminotitulo"), "pergaminotitulo");
    int filas = 0;
    for (int n = 1; n <= tambolo::kNiveles; ++n) {
        const tambolo::DefinicionNivel* d = tambolo::definicionnivel(n);
        if (!d) continue;
        ++filas;
        const std::string titulo = es() ? d->titulo.es : d->titulo.en;
        Node t = medir(titulo, d->tamanotitulo, W / 2, 75);
        EXPECT_TRUE(dentro(t.contentBounds(), lugar))
            << "level " << n << " \"" << titulo << "\" at " << d->tamanotitulo << ": " << describir(t.contentBounds())
            << " does not fit " << describir(lugar);
        t.removeSelf();
    }
    EXPECT_EQ(filas, tambolo::kNiveles);
}

// The unlock sentence of every musician, on the lower scroll of the results;
// and the widest points the counter can show, inside the results panel.
TEST_P(Textos, EveryResultsTextFitsThePanel) {
    p_.entrar(1);
    Node aviso = p_.nodo("textoaviso");
    const Rect scroll = escribible(p_.nodo("pergaminoaviso"), "pergaminoaviso");
    for (const tambolo::MiembroPlantilla& m : tambolo::plantillaorquesta()) {
        if (m.palabrasEs.empty()) continue;  // the violin is never announced
        aviso.setText(tambolo::avisoDesbloqueo(m, es()));
        EXPECT_TRUE(dentro(aviso.contentBounds(), scroll))
            << "\"" << aviso.text() << "\": " << describir(aviso.contentBounds()) << " does not fit "
            << describir(scroll);
    }
    const Rect panel = p_.nodo("fondoresultados").contentBounds();
    for (int n = 1; n <= tambolo::kNiveles; ++n) {
        const tambolo::DefinicionNivel* d = tambolo::definicionnivel(n);
        if (!d) continue;
        engine::TextOptions o;
        o.text = std::to_string(d->puntosmaximos);
        o.fontSize = 70;
        o.hasPosition = true;
        o.left = W / 2;
        o.top = H / 2 - 180;
        Node t = p_.e().display().newText(p_.e().display().stage(), o);
        EXPECT_TRUE(dentro(t.contentBounds(), panel)) << "level " << n << " points " << o.text;
        t.removeSelf();
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Textos, ::testing::Values("es", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace nivel
