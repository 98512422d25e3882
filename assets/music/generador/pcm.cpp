#include "pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>

#include <fluidsynth.h>
#include <lame/lame.h>

namespace musica {

Pcm slice(const Pcm& in, std::size_t from, std::size_t to) {
    to = std::min(to, in.frames());
    from = std::min(from, to);
    Pcm out;
    out.l.assign(in.l.begin() + from, in.l.begin() + to);
    out.r.assign(in.r.begin() + from, in.r.begin() + to);
    return out;
}

void append(Pcm& a, const Pcm& b) {
    a.l.insert(a.l.end(), b.l.begin(), b.l.end());
    a.r.insert(a.r.end(), b.r.begin(), b.r.end());
}

void fadeIn(Pcm& p, std::size_t frames) {
    frames = std::min(frames, p.frames());
    for (std::size_t i = 0; i < frames; ++i) {
        float g = float(i) / float(frames);
        p.l[i] *= g;
        p.r[i] *= g;
    }
}

void fadeOut(Pcm& p, std::size_t frames) {
    frames = std::min(frames, p.frames());
    std::size_t n = p.frames();
    for (std::size_t i = 0; i < frames; ++i) {
        float g = float(i) / float(frames);
        p.l[n - 1 - i] *= g;
        p.r[n - 1 - i] *= g;
    }
}

float peak(const Pcm& p) {
    float m = 0.f;
    for (std::size_t i = 0; i < p.frames(); ++i) m = std::max({m, std::fabs(p.l[i]), std::fabs(p.r[i])});
    return m;
}

void gain(Pcm& p, float g) {
    for (auto& s : p.l) s *= g;
    for (auto& s : p.r) s *= g;
}

void normalise(Pcm& p, float target) {
    float m = peak(p);
    if (m > 1e-6f) gain(p, target / m);
}

std::size_t soundingEnd(const Pcm& p, float threshold) {
    std::size_t n = p.frames();
    while (n > 0 && std::fabs(p.l[n - 1]) < threshold && std::fabs(p.r[n - 1]) < threshold) --n;
    return n;
}

namespace {

using Ajustes = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)>;
using Sinte = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

Ajustes ajustes() {
    Ajustes settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Advance the MIDI player by rendered samples, not by the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    return settings;
}

Sinte sintetizador(fluid_settings_t* settings, const std::string& soundfont) {
    Sinte synth(new_fluid_synth(settings), delete_fluid_synth);
    if (!synth) throw std::runtime_error("cannot start the synthesizer");
    if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the soundfont " + soundfont);
    // A roomy hall: the orchestra should not sound like a dry keyboard.
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.55);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, 0.35);
    fluid_synth_set_reverb_group_width(synth.get(), -1, 0.9);
    fluid_synth_set_reverb_group_level(synth.get(), -1, 0.55);
    return synth;
}

// Appends `frames` rendered frames to `out`.
void escribe(fluid_synth_t* synth, Pcm& out, std::size_t frames) {
    const std::size_t block = 64;
    float l[block], r[block];
    while (frames > 0) {
        int n = int(std::min(frames, block));
        fluid_synth_write_float(synth, n, l, 0, 1, r, 0, 1);
        out.l.insert(out.l.end(), l, l + n);
        out.r.insert(out.r.end(), r, r + n);
        frames -= std::size_t(n);
    }
}

void envia(fluid_synth_t* synth, const EventoMidi& e) {
    int ch = e.canal();
    switch (e.tipo()) {
    case 0x80: fluid_synth_noteoff(synth, ch, e.d1); break;
    case 0x90:
        if (e.d2 == 0) fluid_synth_noteoff(synth, ch, e.d1);
        else fluid_synth_noteon(synth, ch, e.d1, e.d2);
        break;
    case 0xa0: fluid_synth_key_pressure(synth, ch, e.d1, e.d2); break;
    case 0xb0: fluid_synth_cc(synth, ch, e.d1, e.d2); break;
    case 0xc0: fluid_synth_program_change(synth, ch, e.d1); break;
    case 0xd0: fluid_synth_channel_pressure(synth, ch, e.d1); break;
    case 0xe0: fluid_synth_pitch_bend(synth, ch, e.d2 << 7 | e.d1); break;
    default: break;
    }
}

std::size_t frameDe(double segundos) { return std::size_t(std::llround(std::max(0.0, segundos) * kRate)); }

}  // namespace

Pcm renderMidi(const std::string& midiPath, const std::string& soundfont, double tailSeconds) {
    Ajustes settings = ajustes();
    Sinte synth = sintetizador(settings.get(), soundfont);
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth.get()),
                                                                      delete_fluid_player);
    if (fluid_player_add(player.get(), midiPath.c_str()) == FLUID_FAILED)
        throw std::runtime_error("cannot read the MIDI file " + midiPath);
    fluid_player_play(player.get());

    Pcm out;
    const std::size_t limit = std::size_t(kRate) * 600;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        escribe(synth.get(), out, 64);
        if (out.frames() > limit) throw std::runtime_error("MIDI file plays for over 10 minutes: " + midiPath);
    }
    escribe(synth.get(), out, std::size_t(tailSeconds * kRate));
    return out;
}

struct Sintetizador::Estado {
    Ajustes settings = ajustes();
    Sinte synth;
    explicit Estado(const std::string& soundfont) : synth(sintetizador(settings.get(), soundfont)) {}
};

Sintetizador::Sintetizador(const std::string& soundfont) : e_(new Estado(soundfont)) {}
Sintetizador::~Sintetizador() { delete e_; }

Pcm Sintetizador::tramo(const Midi& m, double desde, double hasta, double soltar, double cola) {
    fluid_synth_t* synth = e_->synth.get();
    // Silence whatever the last span left ringing, reverb included.
    fluid_synth_system_reset(synth);
    Pcm basura;
    escribe(synth, basura, std::size_t(kRate) * 4);

    const double eps = 1e-4, suelta = desde + soltar;
    // The channels as the tune has set them by the start of the span.
    for (const EventoMidi& e : m.eventos) {
        if (e.t >= desde - eps) break;
        if (e.tipo() != 0x80 && e.tipo() != 0x90) envia(synth, e);
    }
    struct Accion {
        std::size_t frame;
        int orden;  // note-offs first, then settings, then note-ons
        EventoMidi e;
    };
    std::vector<Accion> acciones;
    for (const EventoMidi& e : m.eventos)
        if (e.t >= desde - eps && e.t < hasta - eps && e.tipo() != 0x80 && e.tipo() != 0x90)
            acciones.push_back({frameDe(e.t - desde), 1, e});
    for (const Nota& n : m.notas) {
        if (n.inicio >= hasta - eps || n.fin <= desde + eps) continue;
        double on = std::max(n.inicio, desde), off = std::min(n.fin, suelta);
        if (off <= on + eps) continue;
        EventoMidi e;
        e.estado = std::uint8_t(0x90 | n.canal);
        e.d1 = std::uint8_t(n.tono);
        e.d2 = std::uint8_t(std::max(1, n.velocidad));
        acciones.push_back({frameDe(on - desde), 2, e});
        e.estado = std::uint8_t(0x80 | n.canal);
        e.d2 = 0;
        acciones.push_back({frameDe(off - desde), 0, e});
    }
    std::stable_sort(acciones.begin(), acciones.end(), [](const Accion& a, const Accion& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.orden < b.orden;
    });
    Pcm out;
    for (const Accion& a : acciones) {
        if (a.frame > out.frames()) escribe(synth, out, a.frame - out.frames());
        envia(synth, a.e);
    }
    std::size_t total = frameDe(hasta) - frameDe(desde) + frameDe(cola);
    if (total > out.frames()) escribe(synth, out, total - out.frames());
    out.resize(total);
    return out;
}

double rms(const Pcm& p) {
    if (p.frames() == 0) return 0.0;
    double s = 0;
    for (std::size_t i = 0; i < p.frames(); ++i) s += double(p.l[i]) * p.l[i] + double(p.r[i]) * p.r[i];
    return std::sqrt(s / double(2 * p.frames()));
}

void limita(Pcm& p, float techo) {
    const std::size_t n = p.frames(), w = std::size_t(kRate) * 3 / 1000;
    if (n == 0) return;
    std::vector<float> g(n);
    for (std::size_t i = 0; i < n; ++i) {
        float a = std::max(std::fabs(p.l[i]), std::fabs(p.r[i]));
        g[i] = a > techo ? techo / a : 1.f;
    }
    // The least gain needed over the next w frames (a sliding minimum)...
    std::vector<float> t(n);
    std::deque<std::size_t> q;
    for (std::size_t i = n; i-- > 0;) {
        while (!q.empty() && g[q.back()] >= g[i]) q.pop_back();
        q.push_back(i);
        while (q.front() > i + w) q.pop_front();
        t[i] = g[q.front()];
    }
    // ...averaged over the last w frames: at every peak the gain is at or
    // under what the peak needs, and it eases down over w frames.
    double suma = 0, ganancia = 1;
    const double recupera = 1.0 / (0.08 * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        suma += t[i];
        if (i >= w) suma -= t[i - w];
        double media = i >= w ? suma / double(w) : (suma + double(w - 1 - i)) / double(w);
        ganancia = std::min(media, ganancia + recupera);
        p.l[i] = float(p.l[i] * ganancia);
        p.r[i] = float(p.r[i] * ganancia);
    }
}

void writeMp3(const Pcm& p, const std::string& path, int kbps) {
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("cannot start the MP3 encoder for " + path);
    lame_set_in_samplerate(lame.get(), kRate);
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 5);
    lame_set_bWriteVbrTag(lame.get(), 1);  // the Info tag carries delay and padding
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("bad MP3 encoder settings for " + path);

    // lame_mp3_tags_fid reads the file back, so it is opened for update.
    // Written beside the final name and renamed at the end, so an interrupted
    // build never leaves a truncated file under a name the game loads.
    const std::string temp = path + ".part";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temp.c_str(), "w+b"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + temp);
    std::vector<unsigned char> buf(std::size_t(1.25 * 4096 + 7200));
    const std::size_t chunk = 4096;
    for (std::size_t at = 0; at < p.frames(); at += chunk) {
        int n = int(std::min(chunk, p.frames() - at));
        int got = lame_encode_buffer_ieee_float(lame.get(), p.l.data() + at, p.r.data() + at, n, buf.data(),
                                                int(buf.size()));
        if (got < 0) throw std::runtime_error("MP3 encoding failed for " + path);
        if (got > 0 && std::fwrite(buf.data(), 1, std::size_t(got), file.get()) != std::size_t(got))
            throw std::runtime_error("cannot write " + path);
    }
    int got = lame_encode_flush(lame.get(), buf.data(), int(buf.size()));
    if (got < 0) throw std::runtime_error("MP3 encoding failed for " + path);
    if (got > 0 && std::fwrite(buf.data(), 1, std::size_t(got), file.get()) != std::size_t(got))
        throw std::runtime_error("cannot write " + path);
    lame_mp3_tags_fid(lame.get(), file.get());
    if (std::fclose(file.release()) != 0) throw std::runtime_error("cannot write " + temp);
    if (std::rename(temp.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + temp + " to " + path);
}

}  // namespace musica
