#include "pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

Pcm renderMidi(const std::string& midiPath, const std::string& soundfont, double tailSeconds) {
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                            delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Advance the MIDI player by rendered samples, not by the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                   delete_fluid_synth);
    if (!synth) throw std::runtime_error("cannot start the synthesizer");
    if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the soundfont " + soundfont);
    // A roomy hall: the orchestra should not sound like a dry keyboard.
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.55);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, 0.35);
    fluid_synth_set_reverb_group_width(synth.get(), -1, 0.9);
    fluid_synth_set_reverb_group_level(synth.get(), -1, 0.55);
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth.get()),
                                                                      delete_fluid_player);
    if (fluid_player_add(player.get(), midiPath.c_str()) == FLUID_FAILED)
        throw std::runtime_error("cannot read the MIDI file " + midiPath);
    fluid_player_play(player.get());

    const int block = 64;
    Pcm out;
    std::vector<float> l(block), r(block);
    auto renderBlock = [&] {
        fluid_synth_write_float(synth.get(), block, l.data(), 0, 1, r.data(), 0, 1);
        out.l.insert(out.l.end(), l.begin(), l.end());
        out.r.insert(out.r.end(), r.begin(), r.end());
    };
    const std::size_t limit = std::size_t(kRate) * 600;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        renderBlock();
        if (out.frames() > limit) throw std::runtime_error("MIDI file plays for over 10 minutes: " + midiPath);
    }
    std::size_t tail = std::size_t(tailSeconds * kRate);
    for (std::size_t done = 0; done < tail; done += block) renderBlock();
    return out;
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
