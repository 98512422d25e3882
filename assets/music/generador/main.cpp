// Sound pack generator: renders the ABC tunes through the General MIDI
// soundfont, cuts each level's piece into its parts at bar lines, and writes
// the parts, the recordings of the correct runs and the effect sounds as MP3.
//
//   tambolo_musicgen nivel NN TUNE.abc OUTDIR WORKDIR SOUNDFONT
//   tambolo_musicgen tema NAME TUNE.abc OUTDIR WORKDIR SOUNDFONT [bucle]
//   tambolo_musicgen efecto NAME OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "efectos.h"
#include "pcm.h"
#include "levels/definicion.h"
#include "levels/nombres.h"

namespace musica {
namespace {

constexpr int kKbps = 128;
constexpr float kPeak = 0.89f;  // about -1 dBFS: loud, with room for the encoder

// What the generator reads from a tune's header. Besides the standard fields
// it reads two comment lines of its own:
//   % cortes: 4 8 12 16    the bar (counted from the first full bar) at which each part ends
//   % anacrusa: 1/8        length of the pickup before the first full bar, in whole notes
//   % cola: 1.5            seconds the last part may ring after the last bar
struct Cabecera {
    double compas = 1.0;      // bar length in whole notes
    double pulso = 0.25;      // the note value the tempo counts, in whole notes
    double bpm = 120.0;
    double anacrusa = 0.0;    // whole notes
    double cola = 1.5;
    std::vector<int> cortes;
    double segundosCompas() const { return compas / pulso * 60.0 / bpm; }
    double inicioAnacrusa() const { return anacrusa / pulso * 60.0 / bpm; }
};

double fraccion(const std::string& s) {
    auto slash = s.find('/');
    if (slash == std::string::npos) return std::stod(s);
    return std::stod(s.substr(0, slash)) / std::stod(s.substr(slash + 1));
}

std::string recorta(std::string s) {
    auto a = s.find_first_not_of(" \t\r");
    auto b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

Cabecera leeCabecera(const std::string& abc) {
    std::ifstream in(abc);
    if (!in) throw std::runtime_error("cannot read the tune " + abc);
    Cabecera c;
    bool metro = false, tempo = false;
    std::string line;
    while (std::getline(in, line)) {
        line = recorta(line);
        if (!metro && line.rfind("M:", 0) == 0) {
            std::string m = recorta(line.substr(2));
            c.compas = m == "C" ? 1.0 : m == "C|" ? 1.0 : fraccion(m);
            metro = true;
        } else if (!tempo && line.rfind("Q:", 0) == 0) {
            std::string q = recorta(line.substr(2));
            auto eq = q.find('=');
            if (eq == std::string::npos) throw std::runtime_error(abc + ": tempo must read Q:1/4=120");
            c.pulso = fraccion(recorta(q.substr(0, eq)));
            c.bpm = std::stod(q.substr(eq + 1));
            tempo = true;
        } else if (line.rfind("% cortes:", 0) == 0) {
            std::istringstream ss(line.substr(9));
            for (int b; ss >> b;) c.cortes.push_back(b);
        } else if (line.rfind("% anacrusa:", 0) == 0) {
            c.anacrusa = fraccion(recorta(line.substr(11)));
        } else if (line.rfind("% cola:", 0) == 0) {
            c.cola = std::stod(line.substr(7));
        }
    }
    if (!metro || !tempo) throw std::runtime_error(abc + ": needs both M: and Q: in its header");
    for (std::size_t i = 1; i < c.cortes.size(); ++i)
        if (c.cortes[i] <= c.cortes[i - 1]) throw std::runtime_error(abc + ": cut bars must rise");
    return c;
}

// Runs abc2midi; any warning about bar lengths or any error fails the build,
// because the cut points are computed from the bars.
void abcAMidi(const std::string& abc, const std::string& midi, const std::string& log) {
    std::string cmd = "abc2midi '" + abc + "' -o '" + midi + "' > '" + log + "' 2>&1";
    int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    bool bad = rc != 0 || text.find("rror") != std::string::npos ||
               text.find("units instead of") != std::string::npos ||
               text.find("Warning") != std::string::npos;
    if (bad) throw std::runtime_error("abc2midi complained about " + abc + ":\n" + text);
    std::ifstream check(midi);
    if (!check) throw std::runtime_error("abc2midi wrote no MIDI file for " + abc);
}

// File names as the level scenes load them.
using tambolo::archivoParte;
using tambolo::archivoTramo;
using tambolo::dosDigitos;

// Seconds from the start of a MIDI file to its last event, by its tempo map.
double finMidi(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](std::size_t i) { return unsigned(d.at(i)) << 8 | d.at(i + 1); };
    auto u32 = [&](std::size_t i) { return u16(i) << 16 | u16(i + 2); };
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd") throw std::runtime_error("not a MIDI file: " + path);
    unsigned division = u16(12);
    if (division & 0x8000) throw std::runtime_error("SMPTE timing is not supported: " + path);
    std::vector<std::pair<unsigned long, double>> tempos;  // tick, microseconds per quarter
    unsigned long ultimo = 0;
    std::size_t at = 8 + u32(4);
    while (at + 8 <= d.size()) {
        std::size_t len = u32(at + 4), i = at + 8, end = i + len;
        bool pista = std::string(d.begin() + at, d.begin() + at + 4) == "MTrk";
        unsigned long tick = 0;
        unsigned char estado = 0;
        while (pista && i < end) {
            unsigned long delta = 0;
            do delta = delta << 7 | (d.at(i) & 0x7f); while (d.at(i++) & 0x80);
            tick += delta;
            unsigned char b = d.at(i);
            if (b == 0xff) {
                unsigned char tipo = d.at(i + 1);
                i += 2;
                unsigned long l = 0;
                do l = l << 7 | (d.at(i) & 0x7f); while (d.at(i++) & 0x80);
                if (tipo == 0x51) tempos.push_back({tick, double(d.at(i) << 16 | d.at(i + 1) << 8 | d.at(i + 2))});
                i += l;
            } else if (b == 0xf0 || b == 0xf7) {
                ++i;
                unsigned long l = 0;
                do l = l << 7 | (d.at(i) & 0x7f); while (d.at(i++) & 0x80);
                i += l;
            } else {
                if (b & 0x80) estado = d.at(i++);
                unsigned char tipo = estado & 0xf0;
                i += (tipo == 0xc0 || tipo == 0xd0) ? 1 : 2;
                if (tipo == 0x80 || tipo == 0x90) ultimo = std::max(ultimo, tick);
            }
        }
        at = end;
    }
    std::sort(tempos.begin(), tempos.end());
    double s = 0, us = 500000;
    unsigned long desde = 0;
    for (auto [t, v] : tempos) {
        if (t >= ultimo) break;
        s += double(t - desde) * us / division / 1e6;
        desde = t;
        us = v;
    }
    return s + double(ultimo - desde) * us / division / 1e6;
}

// Renders a tune; when its header gives its length in bars, the MIDI must
// end there, which catches a bar that is too short.
Pcm renderTune(const std::string& abc, const Cabecera& c, const std::string& work, const std::string& base,
               const std::string& sf2) {
    std::string midi = work + "/" + base + ".mid";
    abcAMidi(abc, midi, work + "/" + base + ".abc2midi.txt");
    Pcm p = renderMidi(midi, sf2, c.cola + 3.0);
    if (!c.cortes.empty()) {
        double esperado = c.inicioAnacrusa() + c.cortes.back() * c.segundosCompas();
        double real = finMidi(midi);
        if (std::fabs(real - esperado) > 0.06)
            throw std::runtime_error(abc + ": the music lasts " + std::to_string(real) + " s but its bars make " +
                                     std::to_string(esperado) + " s; a bar is too short or too long");
    }
    return p;
}

int nivel(int numero, const std::string& abc, const std::string& out, const std::string& work,
          const std::string& sf2) {
    const tambolo::DefinicionNivel* fila = tambolo::definicionnivel(numero);
    if (!fila) throw std::runtime_error("no level " + std::to_string(numero) + " in the level table");
    Cabecera c = leeCabecera(abc);
    const int n = fila->numeropartes;
    if (int(c.cortes.size()) != n)
        throw std::runtime_error(abc + ": level " + std::to_string(numero) + " has " + std::to_string(n) +
                                 " parts but the tune lists " + std::to_string(c.cortes.size()) + " cuts");
    Pcm todo = renderTune(abc, c, work, tambolo::nombreEscenaNivel(numero), sf2);
    normalise(todo, kPeak);

    // Cut points in frames: the end of each part's last bar.
    std::vector<std::size_t> corte(n + 1, 0);
    for (int k = 1; k < n; ++k)
        corte[k] = std::size_t(std::llround((c.inicioAnacrusa() + c.cortes[k - 1] * c.segundosCompas()) * kRate));
    std::size_t finMusica =
        std::size_t(std::llround((c.inicioAnacrusa() + c.cortes[n - 1] * c.segundosCompas()) * kRate));
    // The last part rings out, but no longer than the tune allows.
    std::size_t fin = std::min(soundingEnd(todo, 0.002f), finMusica + std::size_t(c.cola * kRate));
    corte[n] = std::max(fin, finMusica);
    if (corte[n] > todo.frames()) throw std::runtime_error(abc + ": the tune is shorter than its bars say");

    const std::size_t fundido = kRate * 4 / 1000;  // 4 ms against clicks at the cuts
    for (int k = 1; k <= n; ++k) {
        Pcm p = slice(todo, corte[k - 1], corte[k]);
        // The bars of a part, not counting the ringing of the last one.
        double s = double((k == n ? finMusica : corte[k]) - corte[k - 1]) / kRate;
        if (s < 2.0 || s > 8.0)
            throw std::runtime_error(abc + ": part " + std::to_string(k) + " lasts " + std::to_string(s) +
                                     " s; parts must last 2 to 8 s");
        fadeIn(p, fundido);
        fadeOut(p, k == n ? std::size_t(kRate) / 4 : fundido);
        writeMp3(p, out + "/" + archivoParte(numero, k), kKbps);
    }
    // The runs of parts 1..k are those parts joined, so the orchestra plays
    // exactly what the cubes play in order. They are taken from the render in
    // one piece, so the joins between parts carry no fades. A run of N-1
    // parts cannot happen (the last part is then in place too) and a run of
    // one is part 1's file.
    Pcm tramo;
    for (int k = 2; k <= n; ++k) {
        if (k > n - 2 && k != n) continue;
        tramo = slice(todo, 0, corte[k]);
        fadeIn(tramo, fundido);
        fadeOut(tramo, k == n ? std::size_t(kRate) / 4 : fundido);
        writeMp3(tramo, out + "/" + archivoTramo(numero, k), kKbps);
    }
    std::printf("nivel%s: %d parts, %.1f s\n", dosDigitos(numero).c_str(), n, tramo.seconds());
    return 0;
}

int tema(const std::string& nombre, const std::string& abc, const std::string& out, const std::string& work,
         const std::string& sf2, bool bucle) {
    Cabecera c = leeCabecera(abc);
    Pcm todo = renderTune(abc, c, work, nombre, sf2);
    normalise(todo, kPeak);
    Pcm p;
    if (bucle) {
        // A seamless loop: the loop body ends exactly at its last bar, and the
        // ringing that follows is mixed onto its start, as when it repeats.
        if (c.cortes.empty()) throw std::runtime_error(abc + ": a loop needs its length in bars (% cortes:)");
        std::size_t largo =
            std::size_t(std::llround((c.inicioAnacrusa() + c.cortes.back() * c.segundosCompas()) * kRate));
        if (largo > todo.frames()) throw std::runtime_error(abc + ": the loop is shorter than its bars say");
        p = slice(todo, 0, largo);
        for (std::size_t i = largo; i < todo.frames() && i - largo < largo; ++i) {
            p.l[i - largo] += todo.l[i];
            p.r[i - largo] += todo.r[i];
        }
        float m = peak(p);
        if (m > 0.98f) gain(p, 0.98f / m);
    } else {
        std::size_t fin = soundingEnd(todo, 0.001f);
        if (!c.cortes.empty()) {
            std::size_t finMusica =
                std::size_t(std::llround((c.inicioAnacrusa() + c.cortes.back() * c.segundosCompas()) * kRate));
            fin = std::max(finMusica, std::min(fin, finMusica + std::size_t(c.cola * kRate)));
        }
        p = slice(todo, 0, fin);
        fadeOut(p, std::min<std::size_t>(kRate / 5, p.frames() / 4));
    }
    writeMp3(p, out + "/" + nombre + ".mp3", kKbps);
    std::printf("%s: %.2f s\n", nombre.c_str(), p.seconds());
    return 0;
}

}  // namespace
}  // namespace musica

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 6 && a[0] == "nivel") return musica::nivel(std::stoi(a[1]), a[2], a[3], a[4], a[5]);
        if ((a.size() == 6 || a.size() == 7) && a[0] == "tema")
            return musica::tema(a[1], a[2], a[3], a[4], a[5], a.size() == 7 && a[6] == "bucle");
        if (a.size() == 3 && a[0] == "efecto") {
            musica::Pcm p = musica::sintetiza(a[1]);
            musica::writeMp3(p, a[2] + "/" + a[1] + ".mp3", musica::kKbps);
            std::printf("%s: %.2f s\n", a[1].c_str(), p.seconds());
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tambolo_musicgen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: tambolo_musicgen nivel NN TUNE.abc OUTDIR WORKDIR SOUNDFONT\n"
                 "       tambolo_musicgen tema NAME TUNE.abc OUTDIR WORKDIR SOUNDFONT [bucle]\n"
                 "       tambolo_musicgen efecto NAME OUTDIR\n");
    return 2;
}
