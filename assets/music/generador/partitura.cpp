#include "partitura.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace musica {
namespace {

// abc2midi spreads the notes of a chord over a few milliseconds; notes that
// start this close together are struck together.
constexpr double kMismoGolpe = 0.03;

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

}  // namespace

double Cabecera::finParte(int k) const {
    if (k <= 0) return 0.0;
    if (k > int(cortes.size())) throw std::out_of_range("no part " + std::to_string(k));
    return inicioAnacrusa() + cortes[k - 1] * segundosCompas();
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

Midi leeMidi(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the MIDI file " + path);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto at = [&](std::size_t i) -> unsigned {
        if (i >= d.size()) throw std::runtime_error("truncated MIDI file: " + path);
        return d[i];
    };
    auto u16 = [&](std::size_t i) { return at(i) << 8 | at(i + 1); };
    auto u32 = [&](std::size_t i) { return u16(i) << 16 | u16(i + 2); };
    auto vlq = [&](std::size_t& i) {
        unsigned long v = 0;
        do v = v << 7 | (at(i) & 0x7f); while (at(i++) & 0x80);
        return v;
    };
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd") throw std::runtime_error("not a MIDI file: " + path);
    unsigned division = u16(12);
    if (division & 0x8000) throw std::runtime_error("SMPTE timing is not supported: " + path);

    struct Crudo {
        unsigned long tick;
        int orden;
        EventoMidi e;
    };
    std::vector<Crudo> crudos;
    std::vector<std::pair<unsigned long, double>> tempos;  // tick, microseconds per quarter
    std::size_t pos = 8 + u32(4);
    int orden = 0;
    while (pos + 8 <= d.size()) {
        std::size_t len = u32(pos + 4), i = pos + 8, end = i + len;
        bool pista = std::string(d.begin() + pos, d.begin() + pos + 4) == "MTrk";
        unsigned long tick = 0;
        unsigned char estado = 0;
        while (pista && i < end) {
            tick += vlq(i);
            unsigned char b = at(i);
            if (b == 0xff) {
                unsigned char tipo = at(i + 1);
                i += 2;
                unsigned long l = vlq(i);
                if (tipo == 0x51) tempos.push_back({tick, double(at(i) << 16 | at(i + 1) << 8 | at(i + 2))});
                i += l;
            } else if (b == 0xf0 || b == 0xf7) {
                ++i;
                i += vlq(i);
            } else {
                if (b & 0x80) estado = at(i++);
                EventoMidi e;
                e.estado = estado;
                int tipo = estado & 0xf0;
                e.d1 = std::uint8_t(at(i));
                if (tipo != 0xc0 && tipo != 0xd0) e.d2 = std::uint8_t(at(i + 1));
                i += (tipo == 0xc0 || tipo == 0xd0) ? 1 : 2;
                crudos.push_back({tick, orden++, e});
            }
        }
        pos = end;
    }
    std::sort(tempos.begin(), tempos.end());
    auto segundos = [&](unsigned long tick) {
        double s = 0, us = 500000;
        unsigned long desde = 0;
        for (auto [t, v] : tempos) {
            if (t >= tick) break;
            s += double(t - desde) * us / division / 1e6;
            desde = t;
            us = v;
        }
        return s + double(tick - desde) * us / division / 1e6;
    };
    // Note-offs before note-ons at the same tick, so a repeated note is
    // released before it sounds again; otherwise the files' own order.
    auto esApagado = [](const EventoMidi& e) { return e.tipo() == 0x80 || (e.tipo() == 0x90 && e.d2 == 0); };
    std::stable_sort(crudos.begin(), crudos.end(), [&](const Crudo& a, const Crudo& b) {
        if (a.tick != b.tick) return a.tick < b.tick;
        bool oa = esApagado(a.e), ob = esApagado(b.e);
        if (oa != ob) return oa;
        return a.orden < b.orden;
    });

    Midi m;
    std::vector<std::vector<int>> sonando(16 * 128);  // indices into m.notas
    for (const auto& c : crudos) {
        EventoMidi e = c.e;
        e.t = segundos(c.tick);
        m.eventos.push_back(e);
        int clave = e.canal() * 128 + (e.d1 & 0x7f);
        if (e.tipo() == 0x90 && e.d2 > 0) {
            sonando[clave].push_back(int(m.notas.size()));
            m.notas.push_back({e.t, e.t, e.d1 & 0x7f, e.canal(), e.d2});
            m.fin = std::max(m.fin, e.t);
        } else if (esApagado(e)) {
            if (!sonando[clave].empty()) {
                m.notas[sonando[clave].front()].fin = e.t;
                sonando[clave].erase(sonando[clave].begin());
            }
            m.fin = std::max(m.fin, e.t);
        }
    }
    std::sort(m.notas.begin(), m.notas.end(), [](const Nota& a, const Nota& b) {
        return a.inicio != b.inicio ? a.inicio < b.inicio : a.tono < b.tono;
    });
    return m;
}

namespace {

constexpr double kEps = 1e-4;

// A pitched note (not percussion, channel 10) that starts in [desde, hasta).
bool empiezaEn(const Nota& n, double desde, double hasta) {
    return n.canal != 9 && n.inicio >= desde - kEps && n.inicio < hasta - kEps;
}

}  // namespace

std::vector<Golpe> melodia(const Midi& m, double desde, double hasta) {
    const double eps = kEps, acorde = kMismoGolpe;
    std::vector<Golpe> out;
    for (const Nota& n : m.notas) {
        if (!empiezaEn(n, desde, hasta)) continue;
        bool cubierta = false;
        for (const Nota& o : m.notas) {
            if (o.inicio > n.inicio + acorde) break;
            if (o.canal == 9 || &o == &n) continue;
            bool suena = o.fin > n.inicio + eps;
            if (suena && (o.tono > n.tono || (o.tono == n.tono && o.inicio < n.inicio - eps))) {
                cubierta = true;
                break;
            }
        }
        if (cubierta) continue;
        if (!out.empty() && n.inicio - out.back().inicio < acorde) {
            out.back().tonos[0] = std::max(out.back().tonos[0], n.tono);
        } else {
            out.push_back({n.inicio, {n.tono}});
        }
    }
    return out;
}

std::vector<Golpe> textura(const Midi& m, double desde, double hasta) {
    std::vector<Golpe> out;
    for (const Nota& n : m.notas) {
        if (!empiezaEn(n, desde, hasta)) continue;
        if (out.empty() || n.inicio - out.back().inicio >= kMismoGolpe) out.push_back({n.inicio, {}});
        out.back().tonos.push_back(n.tono);
    }
    for (Golpe& g : out) {
        std::sort(g.tonos.begin(), g.tonos.end());
        g.tonos.erase(std::unique(g.tonos.begin(), g.tonos.end()), g.tonos.end());
    }
    return out;
}

double parecido(const std::vector<Golpe>& a, double finA, const std::vector<Golpe>& b, double finB,
                std::size_t tramo) {
    if (a.empty() || b.empty()) return 0.0;
    auto duraciones = [](const std::vector<Golpe>& v, double fin) {
        std::vector<double> d(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) d[i] = (i + 1 < v.size() ? v[i + 1].inicio : fin) - v[i].inicio;
        return d;
    };
    const std::vector<double> da = duraciones(a, finA), db = duraciones(b, finB);
    auto mismoTiempo = [&](std::size_t i, std::size_t j) {
        double x = da[i], y = db[j];
        if ((i + 1 == a.size() && x <= y + 1e-3) || (j + 1 == b.size() && y <= x + 1e-3)) return true;
        return std::fabs(x - y) <= 0.1 * std::min(x, y) + 1e-3;
    };
    auto mismosTonos = [&](std::size_t i, std::size_t j, int t) {
        const auto &x = a[i].tonos, &y = b[j].tonos;
        if (x.size() != y.size()) return false;
        for (std::size_t k = 0; k < x.size(); ++k)
            if (x[k] + t != y[k]) return false;
        return true;
    };
    // Longest common subsequence made of runs of at least `tramo`
    // onsets: dp[i][j] over the first i onsets of a and j of b; racha[i][j]
    // the length of the matching run that ends at a[i-1], b[j-1].
    const std::size_t na = a.size(), nb = b.size();
    // A span shorter than a run is compared whole; one note alone is no tune.
    tramo = std::max<std::size_t>(2, std::min(tramo, std::min(na, nb)));
    std::vector<std::size_t> dp((na + 1) * (nb + 1)), racha((na + 1) * (nb + 1));
    auto at = [nb](std::size_t i, std::size_t j) { return i * (nb + 1) + j; };
    std::size_t mejor = 0;
    for (int t = -48; t <= 48; ++t) {
        for (std::size_t i = 1; i <= na; ++i)
            for (std::size_t j = 1; j <= nb; ++j) {
                bool igual = mismosTonos(i - 1, j - 1, t) && mismoTiempo(i - 1, j - 1);
                std::size_t r = igual ? racha[at(i - 1, j - 1)] + 1 : 0;
                racha[at(i, j)] = r;
                std::size_t v = std::max(dp[at(i - 1, j)], dp[at(i, j - 1)]);
                for (std::size_t l = tramo; l <= r; ++l) v = std::max(v, dp[at(i - l, j - l)] + l);
                dp[at(i, j)] = v;
            }
        mejor = std::max(mejor, dp[at(na, nb)]);
    }
    return double(mejor) / double(std::min(na, nb));
}

}  // namespace musica
