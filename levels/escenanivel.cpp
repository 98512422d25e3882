// The level scene. One scene plays every level: the row gives the level's
// values and its part count N, formatablero.h gives what N changes. The scene
// builds its parts afresh at every visit and wires them together: the board
// (tablero.h), the chances (intentos.h), the performance (actuacion.h), the
// results (resultados.h) and the overlays (superposiciones.h), over the sounds
// (sonidos.h) and the shared context (contexto.h). The handlers keep the
// game's own names (`movercubo`, `control`, `brillos`, `aparicionorquesta`,
// `playmusic`, `aplauso`, `abucheo`, `finalnivel`, ...).
#include "levels/escenanivel.h"

#include <memory>
#include <string>

#include "levels/actuacion.h"
#include "levels/contexto.h"
#include "levels/formatablero.h"
#include "levels/intentos.h"
#include "levels/nombres.h"
#include "levels/resultados.h"
#include "levels/sonidos.h"
#include "levels/superposiciones.h"
#include "levels/tablero.h"
#include "shell/juego.h"

namespace tambolo {
namespace {

class EscenaNivel : public engine::Scene {
public:
    EscenaNivel(engine::Engine& e, Juego& j, const DefinicionNivel& fila)
        : e_(e), j_(j), fila_(fila), forma_(formaTablero(fila.numeropartes)), n_(fila.numeropartes) {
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

    void create(engine::Node view) override;
    void exit() override;

private:
    // One visit's parts, built afresh at every create: nothing of an earlier
    // visit carries over, also when the module stayed loaded.
    struct Visita {
        Visita(EscenaNivel& s, engine::Node view);
        ContextoNivel c;
        SonidosNivel sonidos;
        Intentos intentos;
        Tablero tablero;
        Actuacion actuacion;
        Resultados resultados;
        Superposiciones superposiciones;
        bool saliendo = false;  // the player chose the main menu or the level select
    };

    bool tableroEnJuego() const { return v_->c.fase.es(Fase::Tablero) && !v_->superposiciones.panelAbierto(); }
    void finalnivel();
    void finyoufailed();
    void salirDeNivel(const std::string& escena);
    void reiniciarnivel();
    void siguientenivel();

    engine::Engine& e_;
    Juego& j_;
    const DefinicionNivel& fila_;
    const FormaTablero* forma_;
    int n_;
    bool es_ = false;
    std::unique_ptr<Visita> v_;
};

EscenaNivel::Visita::Visita(EscenaNivel& s, engine::Node view)
    : c(s.e_, s.j_, s.fila_, s.forma_, s.n_, s.es_, view),
      intentos(c),
      tablero(c, sonidos,
              {[this] { intentos.reanudarEscucha(); }, [this] { intentos.pausarEscucha(); },
               [&s] { return s.tableroEnJuego(); }}),
      actuacion(c, sonidos, tablero, intentos,
                {[this] { return superposiciones.panelAbierto(); }, [this] { return saliendo; },
                 [&s] { s.finyoufailed(); }, [&s] { s.finalnivel(); }}),
      resultados(c, sonidos,
                 {[&s] { s.salirDeNivel("seleccionnivel"); }, [&s] { s.reiniciarnivel(); },
                  [&s] { s.siguientenivel(); }}),
      superposiciones(c, sonidos,
                      {[this] {
                           tablero.mostrar(0);
                       },
                       [this] {
                           // The board comes back only if it is in play now.
                           if (c.fase.es(Fase::Tablero)) tablero.mostrar(1);
                       },
                       [&s] { s.salirDeNivel("menu"); }, [&s] { s.reiniciarnivel(); }}) {}

void EscenaNivel::create(engine::Node view) {
    v_.reset();  // whatever the last visit left was released when it was left
    v_ = std::make_unique<Visita>(*this, view);
    if (!forma_) return;
    Visita& v = *v_;

    // 1-2. Fresh handle tables.
    j_.timerStash.clear();
    j_.transitionStash.clear();

    // 3. Effect sounds.
    v.sonidos.cargarEfectos(v.c);
    // 5. Progress as stored when the scene is built.
    const long total = v.resultados.cargarProgreso();
    // 4, 6. Backdrop, floor lights and the musicians the total brings.
    v.actuacion.construirEscenario(total);
    // 7. Dimmer, curtains, stage front, conductor, title.
    v.resultados.construirVelo();
    v.actuacion.construirFrente();
    // 8-10.
    v.tablero.construir();
    v.resultados.construir();
    v.intentos.construir();
    v.superposiciones.construirPaneles();
    // 11. The level's own sounds.
    v.sonidos.cargarPropios(v.c);
    // 12. Cover and level 1's tutorial.
    v.superposiciones.construirCubierta();

    // 13-19. Handlers, budget, touches, contacts, the conductor's tap.
    v.resultados.armar();
    v.superposiciones.armar();
    v.intentos.armarPresupuesto([this] { v_->actuacion.fintiempoagotado(); });
    v.tablero.armar();
    v.actuacion.armar();
}

void EscenaNivel::finyoufailed() {
    if (v_->c.fase.es(Fase::Resultados)) return;  // a win came first: its results stand
    v_->superposiciones.gameOver();
}

void EscenaNivel::finalnivel() {
    Visita& v = *v_;
    if (!v.c.fase.pasar(Suceso::Resultados)) return;  // once per visit
    v.tablero.quitarContactos();
    v.actuacion.ocultarTitulo();
    v.resultados.velar();
    v.superposiciones.retirarParaResultados();
    v.resultados.desplegar();
    v.superposiciones.retirarPausa();
    v.resultados.puntuar(v.intentos.detenerEscucha(), v.intentos.penalizacion());
}

void EscenaNivel::salirDeNivel(const std::string& escena) {
    e_.audio().stopAll();
    v_->c.tocar(v_->sonidos.button);
    v_->saliendo = true;
    engine::SceneChange c;
    c.timeMs = 500;
    e_.scenes().gotoScene(escena, c);
}

void EscenaNivel::reiniciarnivel() {
    v_->c.tocar(v_->sonidos.button);
    v_->resultados.oscurecer();
    v_->superposiciones.cubrir();
    j_.score.iranivel = textoRuta(fila_.numeronivel);
    e_.scenes().gotoScene("cargandonivel");
}

void EscenaNivel::siguientenivel() {
    e_.audio().stopAll();
    v_->c.tocar(v_->sonidos.button);
    j_.score.iranivel = textoRuta(fila_.nivelsiguiente);
    engine::SceneChange c;
    c.timeMs = 500;
    e_.scenes().gotoScene("cargandonivel", c);
}

// The exit step: what the level itself lets go of, in its own order. Whatever
// else the visit made (its view, bodies, listeners, a recording's pending
// completion) the engine releases with the scene.
void EscenaNivel::exit() {
    if (!v_) return;
    Visita& v = *v_;
    j_.vaciarStash();
    v.intentos.detenerEscucha();
    v.sonidos.liberar(v.c);
    v.actuacion.liberar();
    v.tablero.liberar();
}

}  // namespace

std::unique_ptr<engine::Scene> crearEscenaNivel(engine::Engine& engine, Juego& juego, const DefinicionNivel& fila) {
    return std::make_unique<EscenaNivel>(engine, juego, fila);
}

}  // namespace tambolo
