/*
 * Synthesises notes and drum hits sample by sample, with t as the seconds since the onset.
 * renderMelodic picks a voice by the instrument's kind, renders each note into its own buffer and
 * mixes the buffers into one chord. renderDrum does the same job for a single hit inside one loop.
 * Noise is drawn from the caller's Rng, passed by reference, so a change in the order or number of
 * draws changes what later sounds receive. Filters, oscillators and running phases are created per
 * note, so no note inherits another's state.
 */
#include "tools/assetgen/instruments.h"

#include <algorithm>

namespace assetgen {

namespace {

// Bass: two-operator FM with a sub sine, plucky at the start.
Mono bassNote(double hz, double len, double vel)
{
    Adsr env{0.004, 0.25, 0.55, 0.06};
    // The buffer outlasts the written length by the release, leaving room for the tail after len.
    Mono m(samplesFor(len + env.release));
    Svf lp;
    double pc = 0, pm = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // Modulation depth sets the brightness. It sinks towards 0.7 as the attack dies away, and
        // a harder note starts further above that.
        double index = 0.7 + 2.2 * vel * decayEnv(t, 0.12);
        pm += 2 * kPi * hz / kRate;
        pc += 2 * kPi * hz / kRate;
        // Carrier and modulator advance at the same rate, so the overtones fall on multiples of
        // hz. The added plain sine keeps the fundamental strong while the modulation moves energy
        // upwards.
        double v = std::sin(pc + index * std::sin(pm)) * 0.7 + std::sin(pc) * 0.5;
        m[i] = float(env.at(t, len) * lp.lowpass(v, 2200));
    }
    return m;
}

// Upright bass: a dark plucked string, damped at the note's end.
Mono uprightNote(double hz, double len, double vel, Rng& rng)
{
    // The extra 0.08 s is the stretch over which the damper below closes.
    Mono m = pluck(hz, len + 0.08, 0.25 + 0.2 * vel, 1.6, rng);
    Svf lp;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // Full level up to len, then a straight line to silence: 0.5 at len + 0.04 and 0 at len +
        // 0.08. Without it the string would stop with a click.
        double damp = t < len ? 1.0 : std::max(0.0, 1 - (t - len) / 0.08);
        double thump = std::sin(2 * kPi * hz * t) * decayEnv(t, 0.25) * 0.6;
        // The string is overwritten in place, which works because each sample is read once, just
        // before it is replaced.
        m[i] = float(damp * lp.lowpass(m[i] * 1.4 + thump, 1400));
    }
    return m;
}

// Electric piano: FM tine with a bright, fast-decaying bell on the attack.
Mono epianoNote(double hz, double len, double vel)
{
    double release = 0.18;
    // A 0.5 s note takes 0.68 s here, and the release fade below reaches 0 just as the buffer
    // ends.
    Mono m(samplesFor(len + release));
    double p = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        p += 2 * kPi * hz / kRate;
        // One phase serves as both carrier and modulator. Velocity raises the modulation depth, so
        // harder notes are brighter, not just louder.
        double body = std::sin(p + (0.4 + 1.6 * vel) * decayEnv(t, 0.35) * std::sin(p));
        double tine = std::sin(p * 14.0) * 0.18 * vel * decayEnv(t, 0.03);
        // The 2 ms ramp starts the note from zero and avoids a click. The decay runs from the
        // onset whatever the length, so long notes die away by themselves.
        double amp = std::min(1.0, t / 0.002) * decayEnv(t, 1.4);
        if (t > len) amp *= std::max(0.0, 1 - (t - len) / release);
        m[i] = float(amp * (body + tine));
    }
    return m;
}

// Pad: three detuned saws through a soft low-pass, slow to rise and fall.
Mono padNote(double hz, double len, double cutoff)
{
    Adsr env{0.35, 0.4, 0.8, 0.7};
    Mono m(samplesFor(len + env.release));
    SawOsc a, b, c;
    Svf lp;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The outer saws sit 0.4% to either side: at 440 Hz they run at 438.24 and 441.76, so each
        // beats slowly against the middle one.
        double v = a.next(hz * 0.996) + b.next(hz) + c.next(hz * 1.004);
        // Dividing by 3 holds the sum to the level of a single saw.
        m[i] = float(env.at(t, len) * lp.lowpass(v / 3, cutoff, 0.6));
    }
    return m;
}

// Lead and brass: saw with a filter that opens on the attack and a late vibrato.
Mono brassNote(double hz, double len, double vel, double bright, double attack)
{
    Adsr env{attack, 0.15, 0.75, 0.09};
    Mono m(samplesFor(len + env.release));
    SawOsc saw, saw2;
    Svf lp;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The vibrato is absent until 0.15 s and complete from 0.45 s, so short notes stay steady.
        // At its full depth it moves the pitch by 0.5% either way.
        double vib = 1 + 0.005 * smoothstepD(0.15, 0.45, t) * std::sin(2 * kPi * 5.5 * t);
        double e = env.at(t, len);
        // The filter follows both the pitch and the envelope. With bright = 6, vel = 1 and e = 1
        // the cutoff is 10.8 times hz, closing to 1.2 times hz as e reaches 0.
        double cutoff = hz * (1.2 + bright * (0.6 + vel) * e);
        double v = saw.next(hz * vib) * 0.7 + saw2.next(hz * vib * 1.003) * 0.3;
        m[i] = float(e * lp.lowpass(v, cutoff, 0.8));
    }
    return m;
}

// Flute: near-sine tone with breath noise at its pitch and a gentle vibrato.
Mono fluteNote(double hz, double len, double vel, Rng& rng)
{
    Adsr env{0.07, 0.1, 0.85, 0.14};
    Mono m(samplesFor(len + env.release));
    Svf breath, chiff;
    double p = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double vib = 1 + 0.006 * smoothstepD(0.2, 0.6, t) * std::sin(2 * kPi * 5.0 * t);
        // The vibrato changes the phase step, not the finished phase, so the pitch bends without
        // jumps in the wave.
        p += 2 * kPi * hz * vib / kRate;
        double tone = std::sin(p) + 0.16 * std::sin(2 * p) + 0.05 * std::sin(3 * p);
        double air = breath.bandpass(rng.bipolar(), hz * 2, 4) * 0.35;
        // A short noise burst for the tongued start. It is added outside the envelope below, so
        // the slow attack does not swallow it.
        double attack = chiff.bandpass(rng.bipolar(), hz * 3, 2) * decayEnv(t, 0.03) * 0.5 * vel;
        m[i] = float(env.at(t, len) * (tone + air) + attack);
    }
    return m;
}

// Vibraphone: soft FM bell with the motor's tremolo.
Mono vibesNote(double hz, double len, double vel)
{
    // Short notes still ring: a length of 0.3 gives 0.6 + 0.8 = 1.4 s, a length of 1 gives 1.8 s.
    double ring = std::max(len, 0.6) + 0.8;
    Mono m(samplesFor(ring));
    double p = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        p += 2 * kPi * hz / kRate;
        double idx = 0.8 * vel * decayEnv(t, 0.08);
        double v = std::sin(p + idx * std::sin(4 * p)) + 0.12 * std::sin(p * 3.98) * decayEnv(t, 0.2);
        // The level swings between 0.75 and 1.25 once the tremolo has faded in, which happens from
        // 0.05 to 0.3 s so that the strike stays even.
        double trem = 1 - 0.25 * std::sin(2 * kPi * 5.5 * t) * smoothstepD(0.05, 0.3, t);
        double amp = std::min(1.0, t / 0.001) * decayEnv(t, 1.2) * trem;
        // The fade begins 0.3 s after the written end and reaches 0 at len + 0.8. For notes under
        // 0.6 s that is before the buffer ends, and the rest is silent.
        if (t > len + 0.3) amp *= std::max(0.0, 1 - (t - len - 0.3) / 0.5);
        m[i] = float(amp * v);
    }
    return m;
}

Mono guitarNote(double hz, double len, double vel, double ring, Rng& rng)
{
    // ring sets a minimum sounding time, letting short notes overlap the next ones; a longer
    // written length wins.
    double total = std::max(len, ring);
    Mono m = pluck(hz, total + 0.05, 0.35 + 0.4 * vel, 2.5, rng);
    Svf body;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double fade = t < total ? 1.0 : std::max(0.0, 1 - (t - total) / 0.05);
        // Adding back a band around 220 Hz imitates the resonance of a guitar's body.
        double v = m[i] + 0.4 * body.bandpass(m[i], 220, 1.5);
        m[i] = float(fade * v);
    }
    return m;
}

Mono organNote(double hz, double len)
{
    Adsr env{0.01, 0.05, 1.0, 0.08};
    Mono m(samplesFor(len + env.release));
    double p = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        p += 2 * kPi * hz / kRate;
        // Four steady harmonics. Their weights add up to 2.15, so the halving below keeps the
        // tone's peak near 1.
        double v = std::sin(p) + 0.6 * std::sin(2 * p) + 0.35 * std::sin(3 * p) + 0.2 * std::sin(4 * p);
        m[i] = float(env.at(t, len) * v * 0.5);
    }
    return m;
}

} // namespace

Mono renderMelodic(const Instrument& inst, const std::vector<int>& notes, double seconds, double vel, Rng& rng)
{
    // Stays empty when there are no notes, and the loop with its division by the note count is
    // then not entered.
    Mono out;
    // Seconds between the starts of neighbouring chord notes: 14 ms by default for a strum,
    // otherwise all notes start together.
    double strum = inst.value("strum", inst.kind == "strum" ? 0.014 : 0.0);
    for (size_t k = 0; k < notes.size(); ++k) {
        // The instrument's shift is added here, on top of the numbers passed in.
        double hz = midiToHz(notes[k] + inst.value("shift", 0));
        Mono n;
        const std::string& kind = inst.kind;
        // Kinds not named in this chain fall through to the organ. The pad and the organ are not
        // given vel, so they sound the same at every velocity.
        if (kind == "bass") n = bassNote(hz, seconds, vel);
        else if (kind == "upright") n = uprightNote(hz, seconds, vel, rng);
        else if (kind == "epiano") n = epianoNote(hz, seconds, vel);
        else if (kind == "pad") n = padNote(hz, seconds, inst.value("cutoff", 1800));
        else if (kind == "lead") n = brassNote(hz, seconds, vel, inst.value("bright", 6), 0.01);
        else if (kind == "brass") n = brassNote(hz, seconds, vel, inst.value("bright", 4), 0.035);
        else if (kind == "flute") n = fluteNote(hz, seconds, vel, rng);
        else if (kind == "vibes") n = vibesNote(hz, seconds, vel);
        else if (kind == "guitar" || kind == "strum") n = guitarNote(hz, seconds, vel, inst.value("ring", 0), rng);
        else n = organNote(hz, seconds);
        // Notes are delayed in list order: with 14 ms the third one starts at 28 ms.
        size_t offset = samplesFor(strum * double(k));
        // Room must be made before mixing. A later note may still end before an earlier one, so
        // the buffer only ever grows.
        if (out.size() < offset + n.size()) out.resize(offset + n.size());
        // Scaling by the square root keeps chords about as loud as single notes: four notes are
        // mixed at 0.5 each.
        mixInto(out, n, offset, 1.0 / std::sqrt(double(notes.size())));
    }
    return out;
}

Mono renderDrum(const Instrument& inst, double vel, Rng& rng)
{
    const std::string& k = inst.kind;
    double tune = inst.value("tune", 1.0);
    // Ride and open hat decay slowly and get 1.2 s; the other kinds fit in 0.5 s.
    Mono m(samplesFor(k == "ride" || k == "openhat" ? 1.2 : 0.5));
    // Declared outside the loop because the filters carry their state from one sample to the next.
    Svf f1, f2;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double v = 0;
        if (k == "kick") {
            // Pitch falls from about 160 Hz to 48 Hz; this is its integral.
            double phase = 2 * kPi * (48 * tune * t + 110 * tune * 0.035 * (1 - std::exp(-t / 0.035)));
            v = std::sin(phase) * decayEnv(t, 0.22) + f1.bandpass(rng.bipolar(), 3000, 1) * decayEnv(t, 0.003) * 0.5;
        } else if (k == "snare") {
            v = std::sin(2 * kPi * 190 * tune * t) * decayEnv(t, 0.06) * 0.6 +
                f1.bandpass(rng.bipolar(), 3500, 0.6) * decayEnv(t, 0.11) * 0.9;
        } else if (k == "clap") {
            double env = 0;
            // Three bursts 11 ms apart, then a longer tail from 30 ms, suggest several hands. The
            // tests on t keep each burst silent before its start.
            for (double d : {0.0, 0.011, 0.022}) env += t >= d ? decayEnv(t - d, 0.007) : 0;
            env += t >= 0.03 ? decayEnv(t - 0.03, 0.09) * 0.8 : 0;
            v = f1.bandpass(rng.bipolar(), 1250 * tune, 1.4) * env * 1.6;
        } else if (k == "hat" || k == "openhat") {
            // The two hats share one sound and differ only in how long it rings.
            double tau = k == "hat" ? 0.03 : 0.22;
            v = f1.highpass(rng.bipolar(), 7500 * tune, 0.8) * decayEnv(t, tau) * 0.8;
        } else if (k == "ride") {
            double metal = std::sin(2 * kPi * 3150 * tune * t + 2.2 * std::sin(2 * kPi * 4710 * tune * t));
            v = (0.35 * metal + 0.4 * f1.highpass(rng.bipolar(), 6000, 0.7)) * decayEnv(t, 0.45) +
                0.4 * f2.bandpass(rng.bipolar(), 5000, 1.5) * decayEnv(t, 0.01);
        } else if (k == "shaker") {
            // Rises over 12 ms before decaying; the max holds the decay at its starting point
            // during the rise. The brush uses the same form with slower times.
            double env = std::min(1.0, t / 0.012) * decayEnv(std::max(0.0, t - 0.012), 0.035);
            v = f1.bandpass(rng.bipolar(), 6500 * tune, 1.2) * env;
        } else if (k == "brush") {
            double env = std::min(1.0, t / 0.02) * decayEnv(std::max(0.0, t - 0.02), 0.1);
            v = f1.bandpass(rng.bipolar(), 2800 * tune, 0.6) * env;
        } else if (k == "conga" || k == "bongo") {
            double base = (k == "conga" ? 200.0 : 380.0) * tune;
            // The skin starts 12% sharp and settles within a few hundredths of a second: a conga
            // at tune 1 begins at 224 Hz and drops to 200.
            double hz = base * (1 + 0.12 * std::exp(-t / 0.02));
            double tau = k == "conga" ? 0.16 : 0.09;
            v = std::sin(2 * kPi * hz * t) * decayEnv(t, tau) + 0.25 * std::sin(2 * kPi * hz * 1.6 * t) * decayEnv(t, tau * 0.4) +
                f1.bandpass(rng.bipolar(), 2500, 1) * decayEnv(t, 0.004) * 0.5;
        } else if (k == "clave") {
            v = std::sin(2 * kPi * 2450 * tune * t) * decayEnv(t, 0.045);
        } else if (k == "cowbell") {
            auto sq = [](double x) { return std::sin(x) > 0 ? 1.0 : -1.0; };
            // Two square waves at unrelated pitches give the clank, and the band-pass below picks
            // out the range around 2600 Hz.
            double raw = sq(2 * kPi * 545 * tune * t) + sq(2 * kPi * 815 * tune * t);
            v = f1.bandpass(raw, 2600 * tune, 2.5) * (decayEnv(t, 0.02) * 0.5 + decayEnv(t, 0.14) * 0.5);
        } else if (k == "rim") {
            v = std::sin(2 * kPi * 1700 * tune * t) * decayEnv(t, 0.012) + f1.bandpass(rng.bipolar(), 3500, 2) * decayEnv(t, 0.006);
        } else {   // castanet: two quick wooden clicks
            // Also the fallback for kinds not named above. The second click starts 18 ms after the
            // first and is added on top of it.
            for (double d : {0.0, 0.018})
                if (t >= d) v += std::sin(2 * kPi * 2900 * tune * (t - d)) * decayEnv(t - d, 0.008);
            v += f1.bandpass(rng.bipolar(), 4000, 2) * decayEnv(t, 0.01) * 0.6;
        }
        // For drums the velocity scales only the loudness, not the tone.
        m[i] = float(v * vel);
    }
    return m;
}

} // namespace assetgen
