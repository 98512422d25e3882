#include "levels/resultados.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/cronologias.h"
#include "levels/nombres.h"
#include "orchestra/orquesta.h"
#include "shell/juego.h"

namespace tambolo {
namespace {

// The last level starts the unlock sound a second time for these thresholds.
constexpr int kNivelDobleAviso = 40;
constexpr int kUmbralesDobleAviso[] = {93, 101, 110, 120};

// Rounds a non-negative quotient a / b to the nearest whole number, halves up.
long long cocienteRedondeado(long long a, long long b) { return (2 * a + b) / (2 * b); }

}  // namespace

long Resultados::cargarProgreso() {
    const int nivel = c_.fila.numeronivel;
    std::string estrellasnivel_st = c_.juego.loadFile(nombreEstrellasNivel(nivel));
    std::string estrellastotales_st = c_.juego.loadFile(kEstrellasTotales);
    c_.juego.estrellasnivel_st[nivel] = estrellasnivel_st;
    c_.juego.estrellastotales_st = estrellastotales_st;
    score_estrellasnivel_ = aNumero(estrellasnivel_st, 0, 3);
    score_estrellastotales_ = aNumero(estrellastotales_st, 0, 3 * kNiveles);
    estrellastotalesprevias_ = score_estrellastotales_;
    estrellasganadas_ = 0;
    return score_estrellastotales_;
}

void Resultados::construirVelo() {
    veloresultados_ = c_.e.display().newRect(c_.view, 0, 0, kW, kH);
    veloresultados_.setName("veloresultados");
    veloresultados_.setFillColor(kNegro);
    veloresultados_.setAlpha(0);
}

void Resultados::construir() {
    fondoresultados_ = c_.imagen("fondo_popup.png", "fondoresultados", kW / 2, kH / 2 - 50, 0);
    marcoabajo_ = c_.imagen("marco_abajo.png", "marcoabajo", kW / 2, kH / 2 - 65, 0);
    marcoarriba_ = c_.imagen("marco_arriba.png", "marcoarriba", kW / 2, kH / 2 - 50, 0);
    const float esquina[4][2] = {{0, 0}, {kW / 2 - 325, kH / 2 - 105}, {kW / 2 - 205, kH / 2 - 115},
                                 {kW / 2 - 85, kH / 2 - 100}};
    for (int m = 1; m <= 3; ++m) {
        marca_[m] = c_.e.display().newImage(c_.view, "nota.png", esquina[m][0], esquina[m][1]);
        marca_[m].setName("marcaestrella" + std::to_string(m));
        marca_[m].setAlpha(0);
    }
    for (int m = 1; m <= 3; ++m)
        for (int i = 0; i < 3; ++i) {
            engine::Node p = c_.imagen("estrella_particula.png",
                                       "particula" + std::to_string(m) + "_" + std::to_string(i + 1),
                                       marca_[m].x(), marca_[m].y(), 0);
            particula_[m][i] = p;
            cuerpoParticula_[m][i] = c_.e.physics().addDynamicBody(p);
        }
    // Portraits in unlock order (the violinist's first in the longer scenes).
    std::vector<const MiembroPlantilla*> orden;
    for (const auto& m : plantillaorquesta())
        if (m.umbral > 0 || c_.forma->retratoViolin) orden.push_back(&m);
    std::stable_sort(orden.begin(), orden.end(),
                     [](const MiembroPlantilla* a, const MiembroPlantilla* b) { return a->umbral < b->umbral; });
    for (const MiembroPlantilla* m : orden)
        retratomusico_[m->codigo] =
            c_.imagen("musico_" + m->codigo + ".png", "retratomusico_" + m->codigo, kW / 2 + 225, kH / 2 + 40, 0);
    pergaminoaviso_ = c_.imagen("pergamino_abajo.png", "pergaminoaviso", kW / 2, kH / 2 + 210, 0);
    textoaviso_ = c_.texto("", 40, true, "textoaviso", kW / 2, kH / 2 + 200, 0);
    botonmenu_ = c_.imagen("samplebotonmenu.png", "botonmenu", kW / 2 - 100, 725, 0);
    botonreinicio_ = c_.imagen("samplebotonreinicio.png", "botonreinicio", kW / 2, 725, 0);
    botonsiguiente_ = c_.imagen("samplebotonsiguiente.png", "botonsiguiente", kW / 2 + 100, 725, 0);
}

void Resultados::armar() {
    const std::pair<engine::Node, std::function<void()>*> botones[] = {
        {botonmenu_, &enlaces_.seleccion}, {botonreinicio_, &enlaces_.reiniciar}, {botonsiguiente_, &enlaces_.siguiente}};
    for (const auto& [boton, accion] : botones) {
        engine::Node b = boton;
        b.addTouchListener([b](const engine::TouchEvent&) mutable {  // press_boton
            b.setScale(0.9f, 0.9f);
            return true;
        });
        auto* fn = accion;
        b.addTapListener([this, fn](const engine::TapEvent&) {
            if (!tapResultados_) return false;
            (*fn)();
            return true;
        });
    }
}

void Resultados::velar() { c_.fundido(veloresultados_, 0.7f, 300); }

void Resultados::oscurecer() { c_.fundido(veloresultados_, 1, 250); }

void Resultados::desplegar() {
    c_.juego.reglaProgreso(c_.fila.numeronivel);
    // The panel unrolls.
    const auto& marcos = en(PiezaResultados::Marcos);
    c_.fundido(marcoabajo_, 1, marcos.ms, marcos.desde);
    c_.fundido(marcoarriba_, 1, marcos.ms, marcos.desde);
    {
        const auto& despliegue = en(PiezaResultados::Despliegue);
        engine::TweenOptions o;
        o.timeMs = despliegue.ms;
        o.delayMs = despliegue.desde;
        o.easing = engine::Easing::OutQuad;
        engine::TweenTarget arriba, abajo;
        arriba.y = 150;
        abajo.y = 490;
        c_.e.transitions().to(marcoarriba_, arriba, o);
        c_.e.transitions().to(marcoabajo_, abajo, o);
    }
    const auto& fondo = en(PiezaResultados::Fondo);
    c_.fundido(fondoresultados_, 1, fondo.ms, fondo.desde);
    // Buttons (transparent, so untouchable, until their fade-in starts).
    const auto& botones = en(PiezaResultados::Botones);
    c_.fundido(botonmenu_, 1, botones.ms, botones.desde, "botonmenuin");
    c_.fundido(botonreinicio_, 1, botones.ms, botones.desde, "botonreinicioin");
    c_.fundido(botonsiguiente_, 1, botones.ms, botones.desde, "botonsiguientein");
}

void Resultados::puntuar(double resto, long penalizacion) {
    const int nivel = c_.fila.numeronivel;
    const DefinicionNivel& fila = c_.fila;
    tapResultados_ = true;
    const long long tiemporestante = resto < 0 ? 1 : static_cast<long long>(std::floor(resto + 0.5));
    const long long c10 = static_cast<long long>(fila.presupuestoescucha) * 10;
    long long puntos = c10 > 0 ? cocienteRedondeado(fila.puntosmaximos * tiemporestante, c10) : 0;
    puntos -= penalizacion;
    if (puntos < 0) puntos = 1000;  // a result of exactly 0 stays 0
    puntostotalesnivel_ = static_cast<long>(puntos);
    // Best points of the run.
    c_.juego.reglaPuntos(nivel, puntostotalesnivel_);
    // Stars from the exact points; stored only when they improve.
    const long long m = fila.puntosmaximos;
    estrellasganadas_ = puntos * 10 >= 9 * m ? 3 : puntos * 10 >= 7 * m ? 2 : puntos * 10 >= 5 * m ? 1 : 0;
    c_.juego.reglaEstrellas(nivel, estrellasganadas_, &score_estrellasnivel_, &score_estrellastotales_);
    // The unlock notice.
    if (const MiembroPlantilla* musico = musicoDesbloqueado(estrellastotalesprevias_, score_estrellastotales_)) {
        const auto& sonido = en(kResultados, PasoResultados::SonidoDesbloqueo);
        c_.temporizador(sonido.nota, sonido.ms, [this] { c_.tocar(s_.desbloqueomusico); });
        if (nivel == kNivelDobleAviso)
            for (int u : kUmbralesDobleAviso)
                if (estrellastotalesprevias_ < u && u <= score_estrellastotales_)
                    c_.e.timers().performWithDelay(sonido.ms, [this] { c_.tocar(s_.desbloqueomusico); });
        textoaviso_.setText(avisoDesbloqueo(*musico, c_.es));
        const auto& aviso = en(PiezaResultados::Aviso);
        c_.fundido(pergaminoaviso_, 1, aviso.ms, aviso.desde);
        c_.fundido(textoaviso_, 1, aviso.ms, aviso.desde);
        const auto& retrato = en(PiezaResultados::Retrato);
        auto it = retratomusico_.find(musico->codigo);
        if (it != retratomusico_.end()) c_.fundido(it->second, 1, retrato.ms, retrato.desde);
    }
    const auto& contador = en(kResultados, PasoResultados::Contador);
    c_.temporizador(contador.nota, contador.ms, [this] { puntosyestrellas(); });
}

void Resultados::puntosyestrellas() {
    contador_ = 0;
    engine::TextOptions o;
    o.text = "0";
    o.fontSize = 70;
    o.hasColor = true;
    o.color = kNegro;
    o.hasPosition = true;
    o.left = kW / 2;
    o.top = kH / 2 - 180;
    textopuntos_ = c_.e.display().newText(c_.view, o);
    textopuntos_.setName("textopuntos");
    const long paso = c_.fila.pasocontador > 0 ? c_.fila.pasocontador : 1;
    const long long pasos = cocienteRedondeado(puntostotalesnivel_, paso);
    if (pasos > 0)
        c_.temporizador("contadorpuntos", kPasoContador, [this] { contadorpuntos(); }, static_cast<int>(pasos));
    c_.tocar(s_.roll);
    c_.temporizador("aplausofinal", kAplausoFinal,
                    [this] { c_.tocar(s_.aplausoFinal[std::clamp(estrellasganadas_, 0, 3)]); });
}

void Resultados::contadorpuntos() {
    contador_ += c_.fila.pasocontador;
    // The text grows to the right from its left edge.
    textopuntos_.setText(std::to_string(contador_));
    textopuntos_.setX(kW / 2 + textopuntos_.width() / 2);
    const long long m = c_.fila.puntosmaximos, c = contador_ * 10LL;
    if (c == 5 * m) {
        marcaEstrella(1);
        c_.e.physics().setGravity(0, 10);
    } else if (c == 7 * m) {
        marcaEstrella(2);
    } else if (c == 9 * m) {
        marcaEstrella(3);
    }
}

void Resultados::marcaEstrella(int m) {
    c_.tocar(s_.star01);
    marca_[m].setAlpha(1);
    const float fuerza[3][2] = {{2, -4}, {-3, -2}, {1, -1}};
    for (int i = 0; i < 3; ++i) {
        engine::Node p = particula_[m][i];
        p.setAlpha(1);
        c_.e.physics().applyForce(cuerpoParticula_[m][i], fuerza[i][0], fuerza[i][1], p.x(), p.y());
    }
}

}  // namespace tambolo
