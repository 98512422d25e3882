#include "levels/actuacion.h"

#include "levels/cronologias.h"

namespace tambolo {

void Actuacion::construirEscenario(long totalEstrellas) {
    escenario_ = std::make_unique<Escenario>(c_.e);
    escenario_->construirFondoYOrquesta(c_.view, totalEstrellas, c_.n);
}

void Actuacion::construirFrente() {
    telon_.construir(c_.e, c_.view, Telon::Colocacion::Escenario);
    telon_.mostrarCerrado();
    escenario_->construirFrenteYDirector(c_.view);
    pergaminotitulo_ = c_.imagen("pergamino_arriba.png", "pergaminotitulo", kW / 2, 70, 0);
    textotitulo_ = c_.texto(c_.es ? c_.fila.titulo.es : c_.fila.titulo.en, c_.fila.tamanotitulo, true,
                            "textotitulo", kW / 2, 75, 0);
}

void Actuacion::armar() {
    escenario_->director.addTapListener([this](const engine::TapEvent&) {
        switch (tapDirector()) {
            case TapDirector::Aparicion: aparicionorquesta(); return true;
            case TapDirector::Stop: c_.e.audio().stopAll(); return true;  // stopmusic
            default: return false;
        }
    });
}

Actuacion::TapDirector Actuacion::tapDirector() const {
    if (c_.fase.es(Fase::Tablero) && !enlaces_.panelAbierto()) return TapDirector::Aparicion;
    if (c_.fase.es(Fase::Actuacion) && stopArmado_) return TapDirector::Stop;
    return TapDirector::Ninguno;
}

void Actuacion::liberar() {
    if (escenario_) escenario_->liberar();
}

void Actuacion::ocultarTitulo() {
    c_.fundido(pergaminotitulo_, 0, 500);
    c_.fundido(textotitulo_, 0, 500);
}

void Actuacion::aparicionorquesta() {
    telon_.abrir();
    escenario_->mostrarOrquesta();
    c_.fase.pasar(Suceso::TapDirector);
    tablero_.fundir(0, kFundidoCubosApertura);
    const auto& grabacion = en(kApertura, PasoApertura::Grabacion);
    c_.temporizador(grabacion.nota, grabacion.ms, [this] { playmusic(); });
}

void Actuacion::playmusic() {
    const int k = tramoCorrecto(tablero_.posiciones());
    const bool entera = k >= c_.n - 1;  // parts 1..N-1 in order leave part N last
    const engine::Id grabacion = k == 0 ? s_.nosound : s_.tramo.at(entera ? c_.n : k);
    c_.fase.pasar(Suceso::Grabacion);
    grabacionSonando_ = true;
    stopDirectorTimer_ = c_.temporizador("listenerStopDirector", 1, [this] { listenerStopDirector(); });
    engine::PlayOptions o;
    o.onComplete = [this, entera](const engine::SoundCompletion&) { finGrabacion(entera); };
    c_.canalmusica = c_.e.audio().play(grabacion, o);
    if (c_.canalmusica == 0) {  // no free channel: the outcome follows on the next frame
        c_.e.timers().performWithDelay(1, [this, entera] { finGrabacion(entera); });
    }
    if (k > 0) escenario_->tocarOrquesta();
}

void Actuacion::listenerStopDirector() {
    // Armed only while the recording still plays: a clip that has already
    // ended must not leave a stop tap live through the boos.
    if (grabacionSonando_ && c_.fase.es(Fase::Actuacion)) stopArmado_ = true;
}

void Actuacion::finGrabacion(bool entera) {
    if (!grabacionSonando_) return;
    grabacionSonando_ = false;
    c_.e.timers().cancel(stopDirectorTimer_);
    stopArmado_ = false;
    if (entera)
        aplauso();
    else
        abucheo();
}

void Actuacion::aplauso() {
    if (enlaces_.saliendo()) return;
    c_.fase.pasar(Suceso::PiezaEntera);
    escenario_->saludo();
    canalpublico_ = c_.tocar(s_.aplauso);
    c_.fundido(pergaminotitulo_, 1, 500);
    c_.fundido(textotitulo_, 1, 500, 500);
    const auto& resultados = en(kAplauso, PasoAplauso::Resultados);
    c_.temporizador(resultados.nota, resultados.ms, [this] { enlaces_.resultados(); });
    escenario_->pausarOrquesta();
}

void Actuacion::abucheo() {
    if (enlaces_.saliendo()) return;
    canalpublico_ = c_.tocar(s_.abucheo);
    escenario_->pausarOrquesta();
    const int k = intentos_.siguiente();
    if (k == 0) {  // nothing left to spend: boos over a still stage
        c_.fase.pasar(Suceso::UltimoAbucheo);
        return;
    }
    const bool ultimo = k == 3;
    escenario_->romperBatuta();
    intentos_.romper(k, ultimo ? kRetiradaPiezasUltimo : kRetiradaPiezas);
    c_.fase.pasar(ultimo ? Suceso::UltimoAbucheo : Suceso::Abucheo);
    for (const auto& m : kAbucheo) {
        if ((m.cuando == Cuando::SoloUltimo && !ultimo) || (m.cuando == Cuando::NoUltimo && ultimo)) continue;
        switch (m.paso) {
            case PasoAbucheo::SonidoBatuta: c_.temporizador(m.nota, m.ms, [this] { c_.tocar(s_.batuta); }); break;
            case PasoAbucheo::GameOver: c_.temporizador(m.nota, m.ms, [this] { enlaces_.gameOver(); }); break;
            case PasoAbucheo::DirectorVuelve:
                c_.temporizador(m.nota, m.ms, [this] { escenario_->directorVuelve(); });
                break;
            case PasoAbucheo::Desaparicion: c_.temporizador(m.nota, m.ms, [this] { desaparicionorquesta(); }); break;
        }
    }
}

void Actuacion::desaparicionorquesta() {
    telon_.cerrar();
    c_.temporizador("reactivacion", kReactivacion, [this] { reactivacion(); });
}

void Actuacion::reactivacion() {
    c_.fase.pasar(Suceso::Reactivacion);
    // Behind an open exit panel the board stays hidden; the cancel shows it.
    if (enlaces_.panelAbierto()) return;
    tablero_.fundir(1, 400);
}

void Actuacion::fintiempoagotado() {
    if (intentos_.agotar() == 3)
        c_.temporizador("finyoufailed", kGameOverTrasAgotar, [this] { enlaces_.gameOver(); });
}

}  // namespace tambolo
