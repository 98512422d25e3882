// The level scene. One class plays every level: the row gives the level's
// values and its part count N, formatablero.h gives what N changes. The
// handlers keep the game's own names (`movercubo`, `control`, `brillos`,
// `aparicionorquesta`, `playmusic`, `aplauso`, `abucheo`, `finalnivel`, ...).
//
// Who may touch what is kept in a few plain states instead of listeners that
// come and go: the board's phase, what the conductor's tap does, whether the
// cubes take touches, whether the exit panel is open. Everything the player
// can reach follows from them, so a panel that is opened and cancelled gives
// back exactly what it took, whatever happened meanwhile.
#include "levels/escenanivel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "levels/formatablero.h"
#include "orchestra/orquesta.h"
#include "shell/juego.h"
#include "shell/telon.h"

namespace tambolo {
namespace {

using engine::Color;
using engine::Easing;
using engine::Id;
using engine::kNoId;
using engine::Node;
using engine::TapEvent;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::TweenOptions;
using engine::TweenTarget;

constexpr float W = engine::kCanvasWidth;
constexpr float H = engine::kCanvasHeight;
constexpr int kMaxPartes = 8;
constexpr long kPenalizacion = 10000;
// The last level starts the unlock sound a second time for these thresholds.
constexpr int kNivelDobleAviso = 40;
constexpr int kUmbralesDobleAviso[] = {93, 101, 110, 120};

const Color kNegro{0, 0, 0, 1};

// The board's phase. The cubes are in play only on the board.
enum class Fase {
    Tablero,     // cubes shown and touchable, conductor starts a performance
    Apertura,    // the 1400 ms between the conductor's tap and the recording
    Actuacion,   // a recording plays
    Aplauso,     // the win's applause, before the results
    Abucheo,     // a boo's timeline, until the board comes back
    Perdido,     // after a boo with no chance left: the stage stays open
    Resultados,  // the results panel
};

// What a tap on the conductor does.
enum class TapDirector { Ninguno, Aparicion, Stop };

// What the accept and cancel icons do (shared by the exit panel and the Game Over).
enum class Accion { Ninguna, MenuPrincipal, Reiniciar, SalirPanel };

struct Tutorial {
    float caja[4];
    float texto[4];
    const char* es;
    const char* en;
};

const Tutorial kTutorial[5] = {
    {{330, 30, 526, 90}, {340, 30, 496, 200},
     "Manteniendo presionada la ficha sonara un fragmento de cancion", "Pressing a cube will play his song part"},
    {{160, 350, 440, 90}, {170, 350, 450, 200},
     "Mueve las fichas una sobre otra para intercambiar su posicion",
     "Place one cube in top of another to swap their positions"},
    {{270, 580, 410, 90}, {280, 580, 450, 200},
     "Dispones de tres intentos para completar la pieza musical", "You have three chances to complete the song"},
    {{600, 690, 200, 45}, {610, 690, 450, 200}, "Pausa el juego", "Pause game"},
    {{670, 410, 376, 90}, {680, 410, 376, 200},
     "Pulsa sobre el director para reproducir la pieza musical", "Tap conductor to play the song"},
};

// Rounds a non-negative quotient a / b to the nearest whole number, halves up.
long long cocienteRedondeado(long long a, long long b) { return (2 * a + b) / (2 * b); }

class EscenaNivel : public engine::Scene {
public:
    EscenaNivel(engine::Engine& e, const DefinicionNivel& fila)
        : e_(e), fila_(fila), forma_(formaTablero(fila.numeropartes)), n_(fila.numeropartes) {
        // Module set-up, run again at every entry (the loading scenes unload
        // every level first).
        e_.scenes().setPurgeOnSceneChange(true);
        e_.physics().setGravity(0, 0);
        es_ = e_.device().language == "es";
        if (!forma_) {
            e_.console("nivel" + std::to_string(fila.numeronivel) + ": no board for " +
                       std::to_string(fila.numeropartes) + " parts");
            n_ = 0;
        }
    }

    void create(Node view) override;
    void exit() override;

private:
    // --- building ---
    Node imagen(const std::string& file, const std::string& nombre, float cx, float cy, float alpha);
    Node texto(const std::string& t, int size, bool negro, const std::string& nombre, float cx, float cy,
               float alpha);
    void construirCubos();
    void construirResultados();
    void construirBatutasYPaneles();
    void construirTutorial();
    void cargarSonidos();
    void armarControles();

    // --- helpers ---
    Id temporizador(const std::string& nombre, double ms, std::function<void()> fn, int veces = 1);
    Id fundido(Node n, float alpha, double ms, double retraso = 0, const std::string& nombre = "");
    Id deslizar(Node n, TweenTarget destino, double ms);
    float xCasilla(int k) const { return tambolo::xCasilla(n_, casilla_[k]); }
    void pararDeslizamiento(int k);
    enum class Deslizamiento { Intercambio, Vuelta };
    void deslizarACasilla(int k, Deslizamiento tipo);
    int tocar(Id sonido) { return sonido ? e_.audio().play(sonido) : 0; }
    void click() { tocar(sfx_button_); }
    bool tableroEnJuego() const { return fase_ == Fase::Tablero && !panelAbierto_; }
    int siguienteIntento() const;
    void mostrarCubos(float alpha);
    void fundirCubos(float alpha, double ms);

    // --- board ---
    bool movercubo(int k, const TouchEvent& ev);
    void soltarCubo(int k);
    void control(int i, int j, const engine::CollisionEvent& ev);
    void brillos(int grupo);

    // --- performance and outcome ---
    void aparicionorquesta();
    void playmusic();
    void listenerStopDirector();
    void stopmusic();
    void finGrabacion(bool entera);
    void aplauso();
    void abucheo();
    void desaparicionorquesta();
    void reactivacion();
    void fintiempoagotado();
    void finyoufailed();
    void mostrarIconosGameOver();

    // --- results ---
    void finalnivel();
    void puntosyestrellas();
    void contadorpuntos();
    void marcaEstrella(int m);
    void aplausofinal();

    // --- controls ---
    void confirmarsalida();
    void salirmenusalida();
    void iramenuprincipal();
    void iraseleccionnivel();
    void reiniciarnivel();
    void siguientenivel();
    void salirDeNivel(const std::string& escena);
    void aceptar();
    void cancelar();
    void iniciartutorial();
    bool salirdeltutorial();

    engine::Engine& e_;
    const DefinicionNivel& fila_;
    const FormaTablero* forma_;
    int n_;
    bool es_ = false;
    Node view_;
    std::unique_ptr<Escenario> escenario_;
    Telon telon_;

    // Stage and title.
    Node veloresultados_, pergaminotitulo_, textotitulo_;
    // Board (index = part number).
    std::array<Node, kMaxPartes + 1> cubopieza_{}, brillopieza_{};
    std::array<Id, kMaxPartes + 1> cuerpo_{}, fundidoCubo_{};
    std::array<std::array<bool, kMaxPartes + 1>, kMaxPartes + 1> cambio_{};  // cambioI_J: "ok" = true
    std::array<std::array<Id, kMaxPartes + 1>, kMaxPartes + 1> controlId_{};
    // Each part's home is a slot: the one its cube rests on, or the one its
    // running slide is heading to. A swap exchanges two parts' slots, so the
    // row always holds one part per slot and every cube comes to rest on one.
    std::array<int, kMaxPartes + 1> casilla_{};
    std::array<Id, kMaxPartes + 1> deslizamiento_{};  // the cube's running slide
    std::array<float, kMaxPartes + 1> x0_{}, y0_{};
    std::array<bool, kMaxPartes + 1> isFocus_{};
    std::vector<Id> brillosIds_;
    float factorvelocidad_ = 1.5f;
    // Results.
    Node fondoresultados_, marcoabajo_, marcoarriba_, pergaminoaviso_, textoaviso_, textopuntos_;
    Node botonmenu_, botonreinicio_, botonsiguiente_;
    std::array<Node, 4> marca_{};
    std::array<std::array<Node, 3>, 4> particula_{};
    std::array<std::array<Id, 3>, 4> cuerpoParticula_{};
    std::map<std::string, Node> retratomusico_;
    // Batons, Game Over, exit panel, pause, cover, tutorial.
    std::array<Node, 4> batuta_{}, batutarota_{}, batutarotura_{};
    Node panelgameover_, textogameover_, textovolverintentar_;
    Node panelsalida_, panelsalidatexto_, panelsalidasi_, panelsalidano_, botonpausa_, cubiertanegra_;
    Node tutorial_;
    std::array<Node, 5> cajatutorial_{}, textotutorial_{};
    std::vector<Id> fundidosTutorial_;

    // Sounds.
    std::array<Id, kMaxPartes + 1> parteSound_{};
    std::map<int, Id> tramoSound_;  // run length -> recording (N = the whole piece)
    Id nosound_ = kNoId, abucheoSFX_ = kNoId, aplausoSFX_ = kNoId;
    Id sfx_roll_ = kNoId, sfx_star01_ = kNoId, sfx_desbloqueomusico_ = kNoId, sfx_batuta_ = kNoId;
    Id sfx_button_ = kNoId, sfx_gameover_ = kNoId;
    std::array<Id, 4> sfx_aplauso_{};
    int canalmusica_ = 0, canalpublico_ = 0;

    // Progress and points.
    Id tiempoescucha_ = kNoId;
    long score_estrellasnivel_ = 0, score_estrellastotales_ = 0, estrellastotalesprevias_ = 0;
    int estrellasganadas_ = 0;
    std::array<bool, 4> intento_{};  // [1..3], "ok" = true
    long penalizacion_ = 0;
    long puntostotalesnivel_ = 0, contador_ = 0;

    // States.
    bool saliendo_ = false;  // the player chose the main menu or the level select
    bool fuera_ = false;     // the exit step has run
    Fase fase_ = Fase::Tablero;
    TapDirector tapDirector_ = TapDirector::Ninguno;
    bool cubosActivos_ = true;  // the cubes' touch handlers are attached
    bool panelAbierto_ = false;
    bool gameOver_ = false;
    bool grabacionSonando_ = false;
    bool finalnivelHecho_ = false;
    bool tapPausa_ = false, pressPausa_ = false, tapResultados_ = false, tutorialEscucha_ = false;
    Accion accionAceptar_ = Accion::Ninguna, accionCancelar_ = Accion::Ninguna;
    Id stopDirectorTimer_ = kNoId;
};

// ---------------------------------------------------------------- helpers

Node EscenaNivel::imagen(const std::string& file, const std::string& nombre, float cx, float cy, float alpha) {
    Node n = e_.display().newImage(view_, file);
    n.setName(nombre);
    n.setPosition(cx, cy);
    n.setAlpha(alpha);
    return n;
}

Node EscenaNivel::texto(const std::string& t, int size, bool negro, const std::string& nombre, float cx, float cy,
                        float alpha) {
    engine::TextOptions o;
    o.text = t;
    o.fontSize = size;
    if (negro) {
        o.hasColor = true;
        o.color = kNegro;
    }
    Node n = e_.display().newText(view_, o);
    n.setName(nombre);
    n.setPosition(cx, cy);
    n.setAlpha(alpha);
    return n;
}

Id EscenaNivel::temporizador(const std::string& nombre, double ms, std::function<void()> fn, int veces) {
    Id id = e_.timers().performWithDelay(ms, std::move(fn), veces);
    juego().timerStash[nombre] = id;
    return id;
}

Id EscenaNivel::fundido(Node n, float alpha, double ms, double retraso, const std::string& nombre) {
    TweenTarget t;
    t.alpha = alpha;
    TweenOptions o;
    o.timeMs = ms;
    o.delayMs = retraso;
    Id id = e_.transitions().to(n, t, o);
    if (!nombre.empty()) juego().transitionStash[nombre] = id;
    return id;
}

Id EscenaNivel::deslizar(Node n, TweenTarget destino, double ms) {
    if (ms <= 0) {  // no distance to cover: there at once
        if (destino.x) n.setX(*destino.x);
        if (destino.y) n.setY(*destino.y);
        return kNoId;
    }
    TweenOptions o;
    o.timeMs = ms;
    o.easing = Easing::OutQuad;
    return e_.transitions().to(n, destino, o);
}

// The latest action decides where a cube goes: a grab or a new swap stops the
// slide it had, wherever it has got to.
void EscenaNivel::pararDeslizamiento(int k) {
    e_.transitions().cancel(deslizamiento_[k]);
    deslizamiento_[k] = kNoId;
}

// Slides part k's cube from where it stands to its slot, out-quadratic. A
// return takes `factorvelocidad` / 2 ms per unit of |dx| + |dy|. A swap takes
// `factorvelocidad` ms per unit of the longer of |dx| and |dy|: along the row
// that is the x distance, and a partner caught on its way back from the open
// still arrives within the longest slide along the row, before a performance
// reads the row.
void EscenaNivel::deslizarACasilla(int k, Deslizamiento tipo) {
    pararDeslizamiento(k);
    Node cubo = cubopieza_[k];
    const float x = xCasilla(k), y = tambolo::yCasilla();
    const double dx = std::fabs(cubo.x() - x), dy = std::fabs(cubo.y() - y);
    const double ms = tipo == Deslizamiento::Vuelta ? factorvelocidad_ * (dx + dy) / 2
                                                    : factorvelocidad_ * std::max(dx, dy);
    TweenTarget t;
    t.x = x;
    t.y = y;
    deslizamiento_[k] = deslizar(cubo, t, ms);
}

int EscenaNivel::siguienteIntento() const {
    for (int k = 1; k <= 3; ++k)
        if (intento_[k]) return k;
    return 0;
}

void EscenaNivel::mostrarCubos(float alpha) {
    for (int k = 1; k <= n_; ++k) {
        e_.transitions().cancel(fundidoCubo_[k]);
        fundidoCubo_[k] = kNoId;
        cubopieza_[k].setAlpha(alpha);
    }
}

void EscenaNivel::fundirCubos(float alpha, double ms) {
    for (int k = 1; k <= n_; ++k) {
        e_.transitions().cancel(fundidoCubo_[k]);
        fundidoCubo_[k] = fundido(cubopieza_[k], alpha, ms);
    }
}

// ---------------------------------------------------------------- create

void EscenaNivel::create(Node view) {
    view_ = view;
    if (!forma_) return;
    const int nivel = fila_.numeronivel;
    auto& d = e_.display();
    auto& audio = e_.audio();

    // 1-2. Fresh handle tables, flags and values.
    juego().timerStash.clear();
    juego().transitionStash.clear();
    for (auto& fila : cambio_) fila.fill(false);
    factorvelocidad_ = 1.5f;
    saliendo_ = false;

    // 3. Effect sounds.
    sfx_roll_ = audio.loadSound("sfx_roll03.mp3");
    sfx_star01_ = audio.loadSound("sfx_star01.mp3");
    sfx_desbloqueomusico_ = audio.loadSound("sfx_desbloqueomusico02.mp3");
    sfx_batuta_ = audio.loadSound("sfx_batuta.mp3");
    sfx_button_ = audio.loadSound("sfx_button.mp3");
    for (int i = 0; i < 4; ++i) sfx_aplauso_[i] = audio.loadSound("sfx_aplauso0" + std::to_string(i) + ".mp3");
    if (forma_->sonidoGameOver) sfx_gameover_ = audio.loadSound("sfx_gameover.mp3");

    // 5. Progress as stored when the scene is built.
    std::string estrellasnivel_st = loadFile(nombreEstrellasNivel(nivel));
    std::string estrellastotales_st = loadFile(kEstrellasTotales);
    juego().estrellasnivel_st[nivel] = estrellasnivel_st;
    juego().estrellastotales_st = estrellastotales_st;
    score_estrellasnivel_ = aNumero(estrellasnivel_st, 0, 3);
    score_estrellastotales_ = aNumero(estrellastotales_st, 0, 3 * kNiveles);
    estrellastotalesprevias_ = score_estrellastotales_;
    estrellasganadas_ = 0;

    // 4, 6. Backdrop, floor lights and the musicians the total brings.
    escenario_ = std::make_unique<Escenario>(e_);
    escenario_->construirFondoYOrquesta(view_, score_estrellastotales_, n_);

    // 7. Dimmer, curtains, stage front, conductor, title.
    veloresultados_ = d.newRect(view_, 0, 0, W, H);
    veloresultados_.setName("veloresultados");
    veloresultados_.setFillColor(kNegro);
    veloresultados_.setAlpha(0);
    telon_.construir(e_, view_, Telon::Colocacion::Escenario);
    telon_.mostrarCerrado();
    escenario_->construirFrenteYDirector(view_);
    pergaminotitulo_ = imagen("pergamino_arriba.png", "pergaminotitulo", W / 2, 70, 0);
    textotitulo_ = texto(es_ ? fila_.titulo.es : fila_.titulo.en, fila_.tamanotitulo, true, "textotitulo", W / 2,
                         75, 0);

    // 8-10.
    construirCubos();
    construirResultados();
    construirBatutasYPaneles();

    // 11. The level's own sounds.
    cargarSonidos();

    // 12. Cover (level 1: wider than the canvas, also the tutorial's dimming).
    if (fila_.tutorial) {
        cubiertanegra_ = d.newRect(view_, 0, 0, 1360, 780);
        cubiertanegra_.setX(W / 2);
    } else {
        cubiertanegra_ = d.newRect(view_, 0, 0, W, H);
    }
    cubiertanegra_.setName("cubiertanegra");
    cubiertanegra_.setFillColor(kNegro);
    cubiertanegra_.setAlpha(0);
    if (fila_.tutorial) {
        construirTutorial();
        iniciartutorial();
    }

    // 13-19. Handlers, budget, touches, contacts, the conductor's tap.
    armarControles();
}

void EscenaNivel::construirCubos() {
    auto& d = e_.display();
    for (int k = 1; k <= n_; ++k) {
        cubopieza_[k] = d.newImage(view_, archivoCubo(fila_.imagencubo[k - 1]));
        cubopieza_[k].setName("cubopieza" + std::to_string(k));
    }
    // One outline for every cube: part 1's picture grown by 5 on every side.
    cubopieza_[1].setPosition(0, 0);
    const float w = cubopieza_[1].width(), h = cubopieza_[1].height();
    const std::vector<engine::Vec2> cuboShape = {
        {-w / 2 - 5, -h / 2 - 5}, {w / 2 + 5, -h / 2 - 5}, {w / 2 + 5, h / 2 + 5}, {-w / 2 - 5, h / 2 + 5}};
    for (int k = 1; k <= n_; ++k) cuerpo_[k] = e_.physics().addSensorBody(cubopieza_[k], cuboShape);
    for (int k = 1; k <= n_; ++k) {
        brillopieza_[k] = d.newImage(view_, archivoBrillo(fila_.imagencubo[k - 1]));
        brillopieza_[k].setName("brillopieza" + std::to_string(k));
        brillopieza_[k].setAlpha(0);
    }
    // Lay out: part p in the slot where the starting order names it.
    for (int s = 1; s <= n_; ++s) {
        const int p = fila_.ordeninicial[s - 1];
        casilla_[p] = s;
        deslizamiento_[p] = kNoId;
        cubopieza_[p].setPosition(xCasilla(p), tambolo::yCasilla());
    }
}

void EscenaNivel::construirResultados() {
    fondoresultados_ = imagen("fondo_popup.png", "fondoresultados", W / 2, H / 2 - 50, 0);
    marcoabajo_ = imagen("marco_abajo.png", "marcoabajo", W / 2, H / 2 - 65, 0);
    marcoarriba_ = imagen("marco_arriba.png", "marcoarriba", W / 2, H / 2 - 50, 0);
    const float esquina[4][2] = {{0, 0}, {W / 2 - 325, H / 2 - 105}, {W / 2 - 205, H / 2 - 115},
                                 {W / 2 - 85, H / 2 - 100}};
    for (int m = 1; m <= 3; ++m) {
        marca_[m] = e_.display().newImage(view_, "nota.png", esquina[m][0], esquina[m][1]);
        marca_[m].setName("marcaestrella" + std::to_string(m));
        marca_[m].setAlpha(0);
    }
    for (int m = 1; m <= 3; ++m)
        for (int i = 0; i < 3; ++i) {
            Node p = imagen("estrella_particula.png", "particula" + std::to_string(m) + "_" + std::to_string(i + 1),
                            marca_[m].x(), marca_[m].y(), 0);
            particula_[m][i] = p;
            cuerpoParticula_[m][i] = e_.physics().addDynamicBody(p);
        }
    // Portraits in unlock order (the violinist's first in the longer scenes).
    std::vector<const MiembroPlantilla*> orden;
    for (const auto& m : plantillaorquesta())
        if (m.umbral > 0 || forma_->retratoViolin) orden.push_back(&m);
    std::stable_sort(orden.begin(), orden.end(),
                     [](const MiembroPlantilla* a, const MiembroPlantilla* b) { return a->umbral < b->umbral; });
    for (const MiembroPlantilla* m : orden)
        retratomusico_[m->codigo] =
            imagen("musico_" + m->codigo + ".png", "retratomusico_" + m->codigo, W / 2 + 225, H / 2 + 40, 0);
    pergaminoaviso_ = imagen("pergamino_abajo.png", "pergaminoaviso", W / 2, H / 2 + 210, 0);
    textoaviso_ = texto("", 40, true, "textoaviso", W / 2, H / 2 + 200, 0);
    botonmenu_ = imagen("samplebotonmenu.png", "botonmenu", W / 2 - 100, 725, 0);
    botonreinicio_ = imagen("samplebotonreinicio.png", "botonreinicio", W / 2, 725, 0);
    botonsiguiente_ = imagen("samplebotonsiguiente.png", "botonsiguiente", W / 2 + 100, 725, 0);
}

void EscenaNivel::construirBatutasYPaneles() {
    for (int s = 1; s <= 3; ++s)
        batuta_[s] = imagen("batuta.png", "batuta" + std::to_string(s), 50.0f * s, H - 40, 1);
    for (int s = 1; s <= 3; ++s)
        batutarota_[s] = imagen("batutarota.png", "batutarota" + std::to_string(s), 50.0f * s, H - 40, 0);
    for (int s = 1; s <= 3; ++s)
        batutarotura_[s] = imagen("batutarotura.png", "batutarotura" + std::to_string(s), 50.0f * s, H - 40, 0);
    intento_ = {false, true, true, true};
    penalizacion_ = 0;

    panelgameover_ = imagen("popupexit02.png", "panelgameover", W / 2, H / 2, 0);
    textogameover_ = texto("Game Over", 75, false, "textogameover", W / 2, H / 2 - 50, 0);
    textovolverintentar_ = texto(es_ ? "Volver a intentar?" : "Try again?", 50, false, "textovolverintentar", W / 2,
                                 H / 2, 0);

    panelsalida_ = imagen("popupexit02.png", "panelsalida", W / 2, H / 2, 0);
    if (fila_.tutorial)
        panelsalidatexto_ =
            texto(es_ ? "Salir del juego?" : "Exit game?", 50, false, "panelsalidatexto", W / 2, H / 2 - 25, 0);
    else
        panelsalidatexto_ =
            texto(es_ ? "Salir al menu?" : "Exit game?", 50, false, "panelsalidatexto", W / 2, H / 2, 0);
    panelsalidasi_ = imagen("icono_aceptar.png", "panelsalidasi", W * 3 / 4 - 50, H / 2 + 100, 0);
    panelsalidano_ = imagen("icono_cancelar.png", "panelsalidano", W / 4 + 50, H / 2 + 100, 0);
    botonpausa_ = imagen("botonpausa.png", "botonpausa", W - 50, H - 30, 1);
}

void EscenaNivel::cargarSonidos() {
    auto& audio = e_.audio();
    const int nivel = fila_.numeronivel;
    for (int k = 1; k <= n_; ++k) parteSound_[k] = audio.loadSound(archivoParte(nivel, k));
    // Runs of 1 .. N-2 parts from part 1 and the whole piece; a run of one
    // part is part 1's file loaded again as a sound of its own.
    tramoSound_[n_] = audio.loadSound(archivoTramo(nivel, n_));
    for (int k = n_ - 2; k >= 2; --k) tramoSound_[k] = audio.loadSound(archivoTramo(nivel, k));
    tramoSound_[1] = audio.loadSound(archivoParte(nivel, 1));
    nosound_ = audio.loadSound("nosound.mp3");
    abucheoSFX_ = audio.loadSound("abucheo.mp3");
    aplausoSFX_ = audio.loadSound("aplauso.mp3");
}

void EscenaNivel::construirTutorial() {
    tutorial_ = imagen("tutorial.png", "tutorial", W / 2, H / 2, 0);
    for (int k = 0; k < 5; ++k) {
        const Tutorial& t = kTutorial[k];
        cajatutorial_[k] = e_.display().newRect(view_, t.caja[0], t.caja[1], t.caja[2], t.caja[3]);
        cajatutorial_[k].setName("cajatutorial" + std::to_string(k + 1));
        cajatutorial_[k].setFillColor(kNegro);
        cajatutorial_[k].setAlpha(0);
        engine::TextOptions o;
        o.text = es_ ? t.es : t.en;
        o.fontSize = 30;
        o.hasPosition = true;
        o.left = t.texto[0];
        o.top = t.texto[1];
        o.width = t.texto[2];
        o.height = t.texto[3];
        o.align = engine::TextOptions::Align::Left;
        textotutorial_[k] = e_.display().newText(view_, o);
        textotutorial_[k].setName("textotutorial" + std::to_string(k + 1));
        textotutorial_[k].setAlpha(0);
    }
}

void EscenaNivel::armarControles() {
    // Press feedback of the results buttons, their taps armed by the results.
    const std::pair<Node*, void (EscenaNivel::*)()> resultados[] = {
        {&botonmenu_, &EscenaNivel::iraseleccionnivel},
        {&botonreinicio_, &EscenaNivel::reiniciarnivel},
        {&botonsiguiente_, &EscenaNivel::siguientenivel}};
    for (const auto& [boton, accion] : resultados) {
        Node b = *boton;
        b.addTouchListener([b](const TouchEvent&) mutable {  // press_boton
            b.setScale(0.9f, 0.9f);
            return true;
        });
        auto fn = accion;
        b.addTapListener([this, fn](const TapEvent&) {
            if (!tapResultados_) return false;
            (this->*fn)();
            return true;
        });
    }
    // Pause button: press feedback until the panel is next cancelled; its tap opens the panel.
    pressPausa_ = true;
    tapPausa_ = true;
    botonpausa_.addTouchListener([this](const TouchEvent&) {  // press_botoniramenu
        if (!pressPausa_) return false;
        botonpausa_.scaleBy(0.9f, 0.9f);
        pressPausa_ = false;
        return true;
    });
    botonpausa_.addTapListener([this](const TapEvent&) {
        if (!tapPausa_) return false;
        confirmarsalida();
        return true;
    });
    panelsalidasi_.addTouchListener([this](const TouchEvent&) {  // press_panelsalidasi
        panelsalidasi_.setScale(0.9f, 0.9f);
        return true;
    });
    panelsalidano_.addTouchListener([this](const TouchEvent&) {  // press_panelsalidano
        panelsalidano_.setScale(0.9f, 0.9f);
        return true;
    });
    panelsalidasi_.addTapListener([this](const TapEvent&) {
        if (accionAceptar_ == Accion::Ninguna) return false;
        aceptar();
        return true;
    });
    panelsalidano_.addTapListener([this](const TapEvent&) {
        if (accionCancelar_ == Accion::Ninguna) return false;
        cancelar();
        return true;
    });
    if (tutorial_)
        tutorial_.addTapListener([this](const TapEvent&) { return salirdeltutorial(); });

    // 14. The listening budget, paused at once: it runs only while a cube is held.
    tiempoescucha_ = e_.timers().performWithDelay(static_cast<double>(fila_.presupuestoescucha) * 10,
                                                  [this] { fintiempoagotado(); });
    e_.timers().pause(tiempoescucha_);

    // 15. Touch handlers `movercubo01` ..
    cubosActivos_ = true;
    for (int k = 1; k <= n_; ++k)
        cubopieza_[k].addTouchListener([this, k](const TouchEvent& ev) { return movercubo(k, ev); });

    // 16. Highlight listeners.
    for (size_t g = 0; g < forma_->gruposBrillo.size(); ++g)
        brillosIds_.push_back(e_.display().addEnterFrameListener([this, g](double) { brillos(static_cast<int>(g)); }));

    // 18. Contact handlers `controlI_J` on cube I, J ascending.
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            if (i != j)
                controlId_[i][j] = e_.physics().addCollisionListener(
                    cuerpo_[i], [this, i, j](const engine::CollisionEvent& ev) { control(i, j, ev); });

    // 19. The conductor's tap: a performance from the board, a stop while a recording plays.
    escenario_->director.addTapListener([this](const TapEvent&) {
        switch (tapDirector_) {
            case TapDirector::Aparicion: aparicionorquesta(); return true;
            case TapDirector::Stop: stopmusic(); return true;
            default: return false;
        }
    });
    fase_ = Fase::Tablero;
    tapDirector_ = TapDirector::Aparicion;
}

// ---------------------------------------------------------------- board

bool EscenaNivel::movercubo(int k, const TouchEvent& ev) {
    if (!cubosActivos_) return false;
    Node cubo = cubopieza_[k];
    switch (ev.phase) {
        case TouchPhase::Began:
            e_.timers().resume(tiempoescucha_);
            pararDeslizamiento(k);  // caught mid-slide: its home stays the slot it was heading to
            view_.insert(cubo);  // to the top of the drawing order
            cubo.setFocus();
            canalmusica_ = tocar(parteSound_[k]);
            isFocus_[k] = true;
            x0_[k] = ev.x - cubo.x();
            y0_[k] = ev.y - cubo.y();
            break;
        case TouchPhase::Moved:
            if (!isFocus_[k]) break;
            cubo.setAlpha(0.6f);
            cubo.setPosition(ev.x - x0_[k], ev.y - y0_[k]);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (isFocus_[k]) soltarCubo(k);
            break;
    }
    return true;
}

void EscenaNivel::soltarCubo(int k) {
    Node cubo = cubopieza_[k];
    int pareja = 0;
    for (int j = 1; j <= n_ && !pareja; ++j)
        if (j != k && cambio_[k][j]) pareja = j;
    if (pareja) {
        // Swap: the two parts exchange slots. The dropped cube lands at once
        // on the partner and slides on to the partner's slot (no distance when
        // the partner rests on it); the partner's running slide is stopped and
        // it slides to the dropped cube's slot.
        e_.timers().pause(tiempoescucha_);
        e_.audio().stop(canalmusica_);
        cubo.setAlpha(1);
        Node::clearFocus(e_);
        isFocus_[k] = false;
        std::swap(casilla_[k], casilla_[pareja]);
        pararDeslizamiento(pareja);
        Node otro = cubopieza_[pareja];
        cubo.setPosition(otro.x(), otro.y());
        deslizarACasilla(k, Deslizamiento::Intercambio);
        deslizarACasilla(pareja, Deslizamiento::Intercambio);
    } else {  // home: back to its own slot
        e_.audio().stop(canalmusica_);
        cubo.setAlpha(1);
        Node::clearFocus(e_);
        isFocus_[k] = false;
        deslizarACasilla(k, Deslizamiento::Vuelta);
        e_.timers().pause(tiempoescucha_);
    }
}

void EscenaNivel::control(int i, int j, const engine::CollisionEvent& ev) {
    if (ev.other != cuerpo_[j]) return;
    if (ev.phase == engine::CollisionEvent::Phase::Began) {
        cambio_[i][j] = true;
        return;
    }
    cambio_[i][j] = false;
    brillopieza_[i].setAlpha(0);
    brillopieza_[j].setAlpha(0);
    // The cubes come back only on a board in play: never behind the exit
    // panel, during a performance or on the results.
    if (tableroEnJuego()) {
        cubopieza_[i].setAlpha(1);
        cubopieza_[j].setAlpha(1);
    }
}

void EscenaNivel::brillos(int grupo) {
    for (const auto& [i, j] : forma_->gruposBrillo[grupo]) {
        if (!cambio_[i][j] && !cambio_[j][i]) continue;
        cubopieza_[i].setAlpha(0);
        cubopieza_[j].setAlpha(0);
        brillopieza_[i].setAlpha(1);
        brillopieza_[j].setAlpha(1);
        brillopieza_[i].setPosition(cubopieza_[i].x(), cubopieza_[i].y());
        brillopieza_[j].setPosition(cubopieza_[j].x(), cubopieza_[j].y());
        return;
    }
}

// ---------------------------------------------------------------- performance

void EscenaNivel::aparicionorquesta() {
    telon_.abrir();
    escenario_->mostrarOrquesta();
    tapDirector_ = TapDirector::Ninguno;
    fundirCubos(0, 400);
    cubosActivos_ = false;
    fase_ = Fase::Apertura;
    temporizador("playmusic", 1400, [this] { playmusic(); });
}

void EscenaNivel::playmusic() {
    if (tapDirector_ == TapDirector::Aparicion) tapDirector_ = TapDirector::Ninguno;
    std::vector<float> x;
    for (int k = 1; k <= n_; ++k) x.push_back(cubopieza_[k].x());
    const int k = tramoCorrecto(x);
    const bool entera = k >= n_ - 1;  // parts 1..N-1 in order leave part N last
    Id grabacion = k == 0 ? nosound_ : tramoSound_[entera ? n_ : k];
    fase_ = Fase::Actuacion;
    grabacionSonando_ = true;
    stopDirectorTimer_ = temporizador("listenerStopDirector", 1, [this] { listenerStopDirector(); });
    engine::PlayOptions o;
    o.onComplete = [this, entera](const engine::SoundCompletion&) { finGrabacion(entera); };
    canalmusica_ = e_.audio().play(grabacion, o);
    if (canalmusica_ == 0) {  // no free channel: the outcome follows on the next frame
        e_.timers().performWithDelay(1, [this, entera] { finGrabacion(entera); });
    }
    if (k > 0) escenario_->tocarOrquesta();
}

void EscenaNivel::listenerStopDirector() {
    // Armed only while the recording still plays: a clip that has already
    // ended must not leave a stop tap live through the boos.
    if (grabacionSonando_ && fase_ == Fase::Actuacion) tapDirector_ = TapDirector::Stop;
}

void EscenaNivel::stopmusic() { e_.audio().stopAll(); }

void EscenaNivel::finGrabacion(bool entera) {
    if (!grabacionSonando_ || fuera_) return;
    grabacionSonando_ = false;
    e_.timers().cancel(stopDirectorTimer_);
    if (tapDirector_ == TapDirector::Stop) tapDirector_ = TapDirector::Ninguno;
    if (entera)
        aplauso();
    else
        abucheo();
}

void EscenaNivel::aplauso() {
    if (saliendo_) return;
    fase_ = Fase::Aplauso;
    escenario_->saludo();
    canalpublico_ = tocar(aplausoSFX_);
    tapDirector_ = TapDirector::Ninguno;
    fundido(pergaminotitulo_, 1, 500);
    fundido(textotitulo_, 1, 500, 500);
    temporizador("finalnivel", 3000, [this] { finalnivel(); });
    escenario_->pausarOrquesta();
}

void EscenaNivel::abucheo() {
    if (saliendo_) return;
    canalpublico_ = tocar(abucheoSFX_);
    tapDirector_ = TapDirector::Ninguno;
    escenario_->pausarOrquesta();
    const int k = siguienteIntento();
    if (k == 0) {  // nothing left to spend: boos over a still stage
        fase_ = Fase::Perdido;
        return;
    }
    const int s = 4 - k;  // the slots are taken from the right
    escenario_->romperBatuta();
    intento_[k] = false;
    if (k <= 2) penalizacion_ += kPenalizacion;
    fase_ = k == 3 ? Fase::Perdido : Fase::Abucheo;
    fundido(batuta_[s], 0, 100, 1400);
    fundido(batutarota_[s], 1, 100, 1400);
    fundido(batutarotura_[s], 1, 100, 1400);
    temporizador("batutarota", 1400, [this] { tocar(sfx_batuta_); });  // sfxbatuta
    if (k == 3) temporizador("finyoufailed", 2000, [this] { finyoufailed(); });
    temporizador("directorvuelve", 2200, [this] { escenario_->directorVuelve(); });
    fundido(batutarotura_[s], 0, 500, k == 3 ? 2200 : 2300);
    if (k <= 2) temporizador("desaparicionorquesta", 2500, [this] { desaparicionorquesta(); });
}

void EscenaNivel::desaparicionorquesta() {
    telon_.cerrar();
    temporizador("reactivacion", 100, [this] { reactivacion(); });
}

void EscenaNivel::reactivacion() {
    fase_ = Fase::Tablero;
    cubosActivos_ = true;
    // Behind an open exit panel the board stays hidden; the cancel shows it.
    if (panelAbierto_) return;
    fundirCubos(1, 400);
    tapDirector_ = TapDirector::Aparicion;
}

void EscenaNivel::fintiempoagotado() {
    const int k = siguienteIntento();
    if (k == 0) return;
    intento_[k] = false;
    batuta_[4 - k].setAlpha(0);  // the slot the boos would take: intact batons = chances open
    if (k <= 2) penalizacion_ += kPenalizacion;
    if (k == 3) temporizador("finyoufailed", 2000, [this] { finyoufailed(); });
}

void EscenaNivel::finyoufailed() {
    if (finalnivelHecho_) return;  // a win came first: its results stand
    gameOver_ = true;
    if (fila_.tutorial) tocar(sfx_gameover_);
    fundido(panelgameover_, 1, 300);
    fundido(textogameover_, 1, 300);
    if (fila_.tutorial) fundido(textovolverintentar_, 1, 300);
    if (!panelAbierto_) mostrarIconosGameOver();
}

// The Game Over's icons: level 1 offers a retry (accept, right) or the main
// menu (cancel, left); the others only the main menu, from the centre.
void EscenaNivel::mostrarIconosGameOver() {
    if (fila_.tutorial) {
        panelsalidasi_.setX(W * 3 / 4 - 50);
        fundido(panelsalidasi_, 1, 300);
        fundido(panelsalidano_, 1, 300);
        accionAceptar_ = Accion::Reiniciar;
        accionCancelar_ = Accion::MenuPrincipal;
    } else {
        panelsalidasi_.setX(W / 2);
        fundido(panelsalidasi_, 1, 300);
        accionAceptar_ = Accion::MenuPrincipal;
        accionCancelar_ = Accion::Ninguna;
    }
}

// ---------------------------------------------------------------- results

void EscenaNivel::finalnivel() {
    if (finalnivelHecho_ || fuera_) return;  // once per entry
    finalnivelHecho_ = true;
    fase_ = Fase::Resultados;
    const int nivel = fila_.numeronivel;
    // 1. No contact changes anything any more.
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            if (i != j) e_.physics().removeCollisionListener(cuerpo_[i], controlId_[i][j]);
    // 2-4.
    fundido(pergaminotitulo_, 0, 500);
    fundido(textotitulo_, 0, 500);
    tapPausa_ = false;
    fundido(veloresultados_, 0.7f, 300);
    // A Game Over that the budget brought gives way to the results of the win.
    // The icons it borrowed stay while the exit panel holds them: its cancel
    // fades them out with the panel.
    if (gameOver_) {
        for (Node n : {panelgameover_, textogameover_, textovolverintentar_}) fundido(n, 0, 300);
        if (!panelAbierto_) {
            fundido(panelsalidasi_, 0, 300);
            fundido(panelsalidano_, 0, 300);
            accionAceptar_ = accionCancelar_ = Accion::Ninguna;
        }
    }
    // 5. Progress.
    reglaProgreso(nivel);
    // 6-7. The panel unrolls.
    fundido(marcoabajo_, 1, 100);
    fundido(marcoarriba_, 1, 100);
    {
        TweenOptions o;
        o.timeMs = 300;
        o.delayMs = 500;
        o.easing = Easing::OutQuad;
        TweenTarget arriba, abajo;
        arriba.y = 150;
        abajo.y = 490;
        e_.transitions().to(marcoarriba_, arriba, o);
        e_.transitions().to(marcoabajo_, abajo, o);
    }
    fundido(fondoresultados_, 1, 225, 675);
    // 8-9. Buttons (transparent, so untouchable, until their fade-in starts).
    fundido(botonmenu_, 1, 300, 6500, "botonmenuin");
    fundido(botonreinicio_, 1, 300, 6500, "botonreinicioin");
    fundido(botonsiguiente_, 1, 300, 6500, "botonsiguientein");
    fundido(botonpausa_, 0, 300, 0, "botoniramenuout");
    tapResultados_ = true;
    // 10. Points from the budget left.
    const double resto = e_.timers().cancel(tiempoescucha_);
    tiempoescucha_ = kNoId;
    const long long tiemporestante = resto < 0 ? 1 : static_cast<long long>(std::floor(resto + 0.5));
    const long long c10 = static_cast<long long>(fila_.presupuestoescucha) * 10;
    long long puntos = c10 > 0 ? cocienteRedondeado(fila_.puntosmaximos * tiemporestante, c10) : 0;
    puntos -= penalizacion_;
    if (puntos < 0) puntos = 1000;  // a result of exactly 0 stays 0
    puntostotalesnivel_ = static_cast<long>(puntos);
    // 11. Best points of the run.
    reglaPuntos(nivel, puntostotalesnivel_);
    // 12-13. Stars from the exact points; stored only when they improve.
    const long long m = fila_.puntosmaximos;
    estrellasganadas_ = puntos * 10 >= 9 * m ? 3 : puntos * 10 >= 7 * m ? 2 : puntos * 10 >= 5 * m ? 1 : 0;
    reglaEstrellas(nivel, estrellasganadas_, &score_estrellasnivel_, &score_estrellastotales_);
    // 14. Unlock notice.
    if (const MiembroPlantilla* musico = musicoDesbloqueado(estrellastotalesprevias_, score_estrellastotales_)) {
        temporizador("sfxdesbloqueomusico", 4500, [this] { tocar(sfx_desbloqueomusico_); });
        if (nivel == kNivelDobleAviso)
            for (int u : kUmbralesDobleAviso)
                if (estrellastotalesprevias_ < u && u <= score_estrellastotales_)
                    e_.timers().performWithDelay(4500, [this] { tocar(sfx_desbloqueomusico_); });
        textoaviso_.setText(avisoDesbloqueo(*musico, es_));
        fundido(pergaminoaviso_, 1, 500, 5500);
        fundido(textoaviso_, 1, 500, 5500);
        auto it = retratomusico_.find(musico->codigo);
        if (it != retratomusico_.end()) fundido(it->second, 1, 500, 4500);
    }
    // 15.
    temporizador("puntosyestrellas", 2000, [this] { puntosyestrellas(); });
}

void EscenaNivel::puntosyestrellas() {
    contador_ = 0;
    engine::TextOptions o;
    o.text = "0";
    o.fontSize = 70;
    o.hasColor = true;
    o.color = kNegro;
    o.hasPosition = true;
    o.left = W / 2;
    o.top = H / 2 - 180;
    textopuntos_ = e_.display().newText(view_, o);
    textopuntos_.setName("textopuntos");
    const long paso = fila_.pasocontador > 0 ? fila_.pasocontador : 1;
    const long long pasos = cocienteRedondeado(puntostotalesnivel_, paso);
    if (pasos > 0)
        temporizador("contadorpuntos", 0.1, [this] { contadorpuntos(); }, static_cast<int>(pasos));
    tocar(sfx_roll_);
    temporizador("aplausofinal", 1500, [this] { aplausofinal(); });
}

void EscenaNivel::contadorpuntos() {
    contador_ += fila_.pasocontador;
    // The text grows to the right from its left edge.
    textopuntos_.setText(std::to_string(contador_));
    textopuntos_.setX(W / 2 + textopuntos_.width() / 2);
    const long long m = fila_.puntosmaximos, c = contador_ * 10LL;
    if (c == 5 * m) {
        marcaEstrella(1);
        e_.physics().setGravity(0, 10);
    } else if (c == 7 * m) {
        marcaEstrella(2);
    } else if (c == 9 * m) {
        marcaEstrella(3);
    }
}

void EscenaNivel::marcaEstrella(int m) {
    tocar(sfx_star01_);
    marca_[m].setAlpha(1);
    const float fuerza[3][2] = {{2, -4}, {-3, -2}, {1, -1}};
    for (int i = 0; i < 3; ++i) {
        Node p = particula_[m][i];
        p.setAlpha(1);
        e_.physics().applyForce(cuerpoParticula_[m][i], fuerza[i][0], fuerza[i][1], p.x(), p.y());
    }
}

void EscenaNivel::aplausofinal() { tocar(sfx_aplauso_[std::clamp(estrellasganadas_, 0, 3)]); }

// ---------------------------------------------------------------- controls

void EscenaNivel::confirmarsalida() {
    click();
    tapPausa_ = false;
    panelAbierto_ = true;
    fundido(panelsalida_, 1, 100);
    fundido(panelsalidatexto_, 1, 100);
    e_.transitions().cancelAllOf(panelsalidasi_);
    e_.transitions().cancelAllOf(panelsalidano_);
    panelsalidasi_.setX(W * 3 / 4 - 50);
    fundido(panelsalidasi_, 1, 100);
    fundido(panelsalidano_, 1, 100);
    accionAceptar_ = Accion::MenuPrincipal;
    accionCancelar_ = Accion::SalirPanel;
    if (tapDirector_ == TapDirector::Aparicion) tapDirector_ = TapDirector::Ninguno;
    mostrarCubos(0);
}

void EscenaNivel::salirmenusalida() {
    botonpausa_.setScale(1, 1);
    pressPausa_ = true;
    panelsalidano_.setScale(1, 1);
    click();
    if (fase_ != Fase::Resultados) tapPausa_ = true;
    panelAbierto_ = false;
    fundido(panelsalida_, 0, 100);
    fundido(panelsalidatexto_, 0, 100);
    accionAceptar_ = accionCancelar_ = Accion::Ninguna;
    if (gameOver_ && fase_ != Fase::Resultados) {
        // Back to the Game Over as it stood when the panel opened.
        e_.transitions().cancelAllOf(panelsalidasi_);
        e_.transitions().cancelAllOf(panelsalidano_);
        if (!fila_.tutorial) fundido(panelsalidano_, 0, 100);
        mostrarIconosGameOver();
    } else {
        fundido(panelsalidasi_, 0, 100);
        fundido(panelsalidano_, 0, 100);
    }
    // The board comes back only if it is in play now.
    if (fase_ == Fase::Tablero) {
        tapDirector_ = TapDirector::Aparicion;
        mostrarCubos(1);
    }
}

void EscenaNivel::aceptar() {
    switch (accionAceptar_) {
        case Accion::MenuPrincipal: iramenuprincipal(); break;
        case Accion::Reiniciar: reiniciarnivel(); break;
        default: break;
    }
}

void EscenaNivel::cancelar() {
    switch (accionCancelar_) {
        case Accion::SalirPanel: salirmenusalida(); break;
        case Accion::MenuPrincipal: iramenuprincipal(); break;
        default: break;
    }
}

void EscenaNivel::salirDeNivel(const std::string& escena) {
    e_.audio().stopAll();
    click();
    saliendo_ = true;
    engine::SceneChange c;
    c.timeMs = 500;
    e_.scenes().gotoScene(escena, c);
}

void EscenaNivel::iramenuprincipal() { salirDeNivel("menu"); }
void EscenaNivel::iraseleccionnivel() { salirDeNivel("seleccionnivel"); }

void EscenaNivel::reiniciarnivel() {
    click();
    fundido(veloresultados_, 1, 250);
    fundido(cubiertanegra_, 1, 500);
    juego().score.iranivel = textoRuta(fila_.numeronivel);
    e_.scenes().gotoScene("cargandonivel");
}

void EscenaNivel::siguientenivel() {
    e_.audio().stopAll();
    click();
    juego().score.iranivel = textoRuta(fila_.nivelsiguiente);
    engine::SceneChange c;
    c.timeMs = 500;
    e_.scenes().gotoScene("cargandonivel", c);
}

void EscenaNivel::iniciartutorial() {
    fundidosTutorial_.push_back(fundido(cubiertanegra_, 0.1f, 50));
    fundidosTutorial_.push_back(fundido(tutorial_, 1, 800));
    for (int k = 0; k < 5; ++k) {
        fundidosTutorial_.push_back(fundido(cajatutorial_[k], 0.5f, 800, 100.0 * (k + 1)));
        fundidosTutorial_.push_back(fundido(textotutorial_[k], 1, 800, 100.0 * (k + 1)));
    }
    tutorialEscucha_ = true;
}

bool EscenaNivel::salirdeltutorial() {
    if (!tutorialEscucha_) return false;
    // A tap before the fade-ins have ended: the fade-outs take over.
    for (Id t : fundidosTutorial_) e_.transitions().cancel(t);
    fundidosTutorial_.clear();
    fundido(cubiertanegra_, 0, 600, 250);
    fundido(tutorial_, 0, 600, 250);
    for (int k = 0; k < 5; ++k) {
        fundido(cajatutorial_[k], 0, 400, 50.0 * (k + 1));
        fundido(textotutorial_[k], 0, 400, 50.0 * (k + 1));
    }
    tutorialEscucha_ = false;
    return true;
}

// ---------------------------------------------------------------- exit

void EscenaNivel::exit() {
    fuera_ = true;
    vaciarStash();
    e_.timers().cancel(tiempoescucha_);
    tiempoescucha_ = kNoId;
    auto& audio = e_.audio();
    std::vector<Id*> orden;
    for (int k = 1; k <= n_; ++k) orden.push_back(&parteSound_[k]);
    if (tramoSound_.count(n_)) orden.push_back(&tramoSound_[n_]);
    for (int k = n_ - 2; k >= 1; --k)
        if (tramoSound_.count(k)) orden.push_back(&tramoSound_[k]);
    for (Id* s : {&nosound_, &abucheoSFX_, &aplausoSFX_, &sfx_roll_, &sfx_star01_, &sfx_desbloqueomusico_,
                  &sfx_batuta_, &sfx_aplauso_[0], &sfx_aplauso_[1], &sfx_aplauso_[2], &sfx_aplauso_[3],
                  &sfx_gameover_})
        orden.push_back(s);
    for (Id* s : orden) {
        audio.release(*s);  // stops it first if it still plays
        *s = kNoId;
    }
    if (escenario_) escenario_->liberar();
    for (Id l : brillosIds_) e_.display().removeEnterFrameListener(l);
    brillosIds_.clear();
}

}  // namespace

std::unique_ptr<engine::Scene> crearEscenaNivel(engine::Engine& engine, const DefinicionNivel& fila) {
    return std::make_unique<EscenaNivel>(engine, fila);
}

}  // namespace tambolo
