#include "efectos.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace musica {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCrujido = 1.4;  // seconds into the boos when the baton snaps

// RBJ band-pass biquad (constant peak gain).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad banda(double hz, double q) {
        Biquad f;
        double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        f.b0 = alpha / a0;
        f.b1 = 0;
        f.b2 = -alpha / a0;
        f.a1 = -2 * std::cos(w) / a0;
        f.a2 = (1 - alpha) / a0;
        return f;
    }
    static Biquad pasabajos(double hz, double q) {
        Biquad f;
        double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        f.b0 = (1 - c) / 2 / a0;
        f.b1 = (1 - c) / a0;
        f.b2 = (1 - c) / 2 / a0;
        f.a1 = -2 * c / a0;
        f.a2 = (1 - alpha) / a0;
        return f;
    }
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A small hall: four combs and two all-pass stages per side (Schroeder).
void sala(Pcm& p, double mezcla, double largo) {
    auto lado = [&](std::vector<float>& s, int desfase) {
        const int combs[4] = {1557 + desfase, 1617 + desfase, 1491 + desfase, 1422 + desfase};
        const int pasos[2] = {225 + desfase / 4, 556 + desfase / 4};
        std::vector<float> seco = s, mojado(s.size(), 0.f);
        for (int c : combs) {
            std::vector<float> buf(c, 0.f);
            double fb = std::pow(0.001, double(c) / kRate / largo);
            double lp = 0;
            for (std::size_t i = 0, j = 0; i < s.size(); ++i, j = (j + 1) % c) {
                double y = buf[j];
                lp = y * 0.7 + lp * 0.3;
                buf[j] = float(seco[i] + lp * fb);
                mojado[i] += float(y * 0.25);
            }
        }
        for (int a : pasos) {
            std::vector<float> buf(a, 0.f);
            for (std::size_t i = 0, j = 0; i < s.size(); ++i, j = (j + 1) % a) {
                double b = buf[j], x = mojado[i];
                buf[j] = float(x + b * 0.5);
                mojado[i] = float(b - x * 0.5);
            }
        }
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(seco[i] * (1 - mezcla) + mojado[i] * mezcla);
    };
    lado(p.l, 0);
    lado(p.r, 23);
}

void mezcla(Pcm& p, std::size_t at, double muestra, double pan) {
    if (at >= p.frames()) return;
    p.l[at] += float(muestra * std::sqrt(1 - pan));
    p.r[at] += float(muestra * std::sqrt(pan));
}

// One hand clap: a few quick transients, then a short burst of band-limited
// noise, as air squeezed between two palms.
void palmada(Pcm& p, double t, double nivel, double pan, double tono, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1, 1);
    Biquad f = Biquad::banda(tono, 1.4), g = Biquad::banda(tono * 2.1, 2.0);
    double tau = 0.006 + 0.006 * (u(rng) + 1);
    std::size_t start = std::size_t(t * kRate), n = std::size_t(0.07 * kRate);
    double micro = 0.0012 + 0.001 * (u(rng) + 1);
    for (std::size_t i = 0; i < n; ++i) {
        double s = double(i) / kRate;
        double env = std::exp(-s / tau);
        if (s < micro * 3) env *= 0.6 + 0.4 * std::cos(2 * kPi * s / micro);
        double x = u(rng) * env;
        mezcla(p, start + i, nivel * (f(x) * 1.6 + g(x) * 0.6), pan);
    }
}

// A crowd clapping for `segundos`; `gente` people, each at a rate of their
// own; `animo` (0..1) lifts the density and adds whistles when high.
Pcm aplausos(double segundos, int gente, double animo, unsigned semilla) {
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0, 1);
    Pcm p;
    p.resize(std::size_t((segundos + 0.6) * kRate));
    for (int k = 0; k < gente; ++k) {
        double ritmo = 3.2 + 2.8 * u(rng) * (0.6 + 0.4 * animo);
        double empieza = 0.02 + 0.35 * u(rng) * u(rng);
        double acaba = segundos - 1.2 * u(rng) * (1.2 - animo);
        double nivel = 0.35 + 0.65 * u(rng), pan = 0.1 + 0.8 * u(rng), tono = 700 + 1900 * u(rng);
        for (double t = empieza; t < acaba;) {
            // People tire towards the end: softer and slower.
            double resto = std::clamp((acaba - t) / 0.8, 0.0, 1.0);
            palmada(p, t, nivel * (0.4 + 0.6 * resto), pan, tono * (0.95 + 0.1 * u(rng)), rng);
            t += (1.0 / ritmo) * (0.85 + 0.3 * u(rng)) * (1.0 + 0.4 * (1 - resto));
        }
    }
    // Whistles of the keenest listeners.
    int silbidos = animo > 0.8 ? 3 : animo > 0.5 ? 1 : 0;
    for (int w = 0; w < silbidos; ++w) {
        double t0 = 0.2 + (segundos - 1.4) * u(rng), largo = 0.6 + 0.4 * u(rng), f0 = 2000 + 900 * u(rng);
        double pan = 0.2 + 0.6 * u(rng), fase = 0;
        for (std::size_t i = 0; i < std::size_t(largo * kRate); ++i) {
            double s = double(i) / kRate, x = s / largo;
            double f = f0 * (1 + 0.25 * std::sin(kPi * x)) * (1 + 0.01 * std::sin(2 * kPi * 6 * s));
            fase += 2 * kPi * f / kRate;
            double env = std::sin(kPi * std::min(1.0, x * 1.3)) * 0.12;
            mezcla(p, std::size_t(t0 * kRate) + i, std::sin(fase) * std::max(0.0, env), pan);
        }
    }
    sala(p, 0.3, 0.9);
    normalise(p, 0.8f);
    p.resize(soundingEnd(p, 0.0005f));
    fadeOut(p, kRate / 10);
    return p;
}

// Boos: a crowd of voices on a rounded "oo", each sliding down in pitch,
// some booing twice with a breath between.
Pcm abucheos(double segundos, int voces, unsigned semilla) {
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<double> u(0, 1), ruido(-1, 1);
    Pcm p;
    p.resize(std::size_t((segundos + 0.5) * kRate));
    auto abucheo = [&](double empieza, double acaba, double f0, double pan, double nivel) {
        double vib = 4 + 2 * u(rng), fase = 0, caida = 0.1 + 0.2 * u(rng), deriva = 0;
        // Vowel "oo": formants near 300, 800 and 2300 Hz, each voice a little apart.
        double escala = (f0 > 150 ? 1.12 : 0.95) * (0.94 + 0.12 * u(rng));
        Biquad f1 = Biquad::banda(320 * escala, 4), f2 = Biquad::banda(800 * escala, 5),
               f3 = Biquad::banda(2400 * escala, 7), suave = Biquad::pasabajos(2200, 0.7),
               aliento = Biquad::banda(700 * escala, 1.5);
        std::size_t a = std::size_t(empieza * kRate), b = std::size_t(acaba * kRate);
        for (std::size_t i = a; i < b; ++i) {
            double s = double(i - a) / kRate, x = double(i - a) / double(b - a);
            deriva = deriva * 0.9995 + ruido(rng) * 0.0005;
            double f = f0 * (1 - caida * x * x) * (1 + 0.02 * std::sin(2 * kPi * vib * s) + deriva);
            fase += f / kRate;
            fase -= std::floor(fase);
            double fuente = (2 * fase - 1) + 0.25 * ruido(rng);  // buzz plus breath
            double env = std::min(1.0, s / 0.15) * std::min(1.0, (1 - x) * 5) * (0.7 + 0.3 * std::sin(kPi * x));
            double y = f1(fuente) * 1.0 + f2(fuente) * 0.5 + f3(fuente) * 0.08 + aliento(ruido(rng)) * 0.08;
            mezcla(p, i, suave(y) * env * nivel, pan);
        }
    };
    for (int v = 0; v < voces; ++v) {
        double f0 = u(rng) < 0.7 ? 85 + 60 * u(rng) : 170 + 70 * u(rng);
        double empieza = 0.02 + 0.3 * u(rng), acaba = segundos - 0.45 * u(rng);
        double pan = 0.1 + 0.8 * u(rng), nivel = 0.5 + 0.5 * u(rng);
        if (u(rng) < 0.4) {
            double corte = empieza + (acaba - empieza) * (0.4 + 0.2 * u(rng));
            abucheo(empieza, corte, f0, pan, nivel);
            abucheo(corte + 0.12, acaba, f0 * 1.05, pan, nivel * 0.9);
        } else {
            abucheo(empieza, acaba, f0, pan, nivel);
        }
    }
    sala(p, 0.3, 0.9);
    // The crowd catches its breath as the baton snaps (the level plays the
    // crack kCrujido seconds into the boos), so the crack is heard.
    for (std::size_t i = 0; i < p.frames(); ++i) {
        double t = double(i) / kRate - kCrujido;
        double hueco = std::clamp(std::min(t + 0.05, 0.25 - t) / 0.05, 0.0, 1.0);
        float g = float(1.0 - 0.8 * hueco);
        p.l[i] *= g;
        p.r[i] *= g;
    }
    normalise(p, 0.8f);
    p.resize(soundingEnd(p, 0.0005f));
    fadeOut(p, kRate / 10);
    return p;
}

// The click of a button: a short wooden tock.
Pcm clic() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ruido(-1, 1);
    Pcm p;
    p.resize(std::size_t(0.09 * kRate));
    Biquad f = Biquad::banda(3200, 2);
    for (std::size_t i = 0; i < p.frames(); ++i) {
        double s = double(i) / kRate;
        double y = std::sin(2 * kPi * 1750 * s) * std::exp(-s / 0.012) * 0.7 +
                   std::sin(2 * kPi * 880 * s) * std::exp(-s / 0.02) * 0.4 + f(ruido(rng)) * std::exp(-s / 0.002);
        mezcla(p, i, y, 0.5);
    }
    normalise(p, 0.7f);
    fadeOut(p, kRate / 100);
    return p;
}

// A baton snapping: a sharp crack, the wood ringing briefly, a splinter,
// and the broken end dropping on the stage.
Pcm batuta() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ruido(-1, 1);
    Pcm p;
    p.resize(std::size_t(0.6 * kRate));
    auto chasquido = [&](double t0, double nivel, double tau, double pan) {
        Biquad a = Biquad::banda(2400, 6), b = Biquad::banda(3900, 8), c = Biquad::banda(1150, 5);
        for (std::size_t i = 0; i < std::size_t(0.15 * kRate); ++i) {
            double s = double(i) / kRate;
            double x = ruido(rng) * std::exp(-s / 0.0015);
            double y = x * 0.8 + (a(x) * 3 + b(x) * 2 + c(x) * 3) * std::exp(-s / tau);
            mezcla(p, std::size_t(t0 * kRate) + i, y * nivel, pan);
        }
    };
    chasquido(0.0, 1.0, 0.03, 0.5);
    chasquido(0.035, 0.6, 0.02, 0.45);
    chasquido(0.28, 0.25, 0.015, 0.65);
    chasquido(0.36, 0.12, 0.012, 0.7);
    sala(p, 0.15, 0.5);
    // Driven into a soft saturation: the snap keeps its peak and gains body,
    // so it carries over an audience.
    normalise(p, 1.0f);
    const double empuje = 5.0;
    for (std::size_t i = 0; i < p.frames(); ++i) {
        p.l[i] = float(std::tanh(empuje * p.l[i]) / std::tanh(empuje));
        p.r[i] = float(std::tanh(empuje * p.r[i]) / std::tanh(empuje));
    }
    normalise(p, 0.7f);  // the encoder overshoots a square edge
    p.resize(soundingEnd(p, 0.0005f));
    fadeOut(p, kRate / 50);
    return p;
}

Pcm silencio(double segundos) {
    Pcm p;
    p.resize(std::size_t(segundos * kRate));
    return p;
}

}  // namespace

const std::vector<std::string>& efectosSintetizados() {
    static const std::vector<std::string> nombres = {"aplauso",       "sfx_aplauso00", "sfx_aplauso01",
                                                     "sfx_aplauso02", "sfx_aplauso03", "abucheo",
                                                     "sfx_button",    "sfx_batuta",    "nosound"};
    return nombres;
}

Pcm sintetiza(const std::string& nombre) {
    // The win's applause runs into the results 3 s later; the results' own
    // applause grows with the stars earned (none: a few polite hands).
    if (nombre == "aplauso") return aplausos(3.2, 60, 0.9, 101);
    if (nombre == "sfx_aplauso00") return aplausos(1.6, 4, 0.0, 200);
    if (nombre == "sfx_aplauso01") return aplausos(2.2, 14, 0.3, 201);
    if (nombre == "sfx_aplauso02") return aplausos(2.8, 32, 0.6, 202);
    if (nombre == "sfx_aplauso03") return aplausos(3.6, 70, 1.0, 203);
    // The boos end before the curtain closes, 2.5 s after they start.
    if (nombre == "abucheo") return abucheos(2.2, 18, 300);
    if (nombre == "sfx_button") return clic();
    if (nombre == "sfx_batuta") return batuta();
    // Silence for a performance with no part in place; longer than a frame.
    if (nombre == "nosound") return silencio(0.5);
    throw std::invalid_argument("no effect named " + nombre);
}

}  // namespace musica
