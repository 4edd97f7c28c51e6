/*
 * Turns parameter records into finished sound effects, built by adding sine partials, FM bells and
 * filtered noise into sample buffers. buildSounds loads the records, synthesiseEffect picks a
 * recipe by the record's second word, and the recipe layers its sounds into a silent buffer of the
 * requested length. The result is faded unless it loops, scaled to its peak level and written as
 * Ogg. Amplitudes inside a recipe are therefore relative: they set the balance between layers, not
 * the final loudness. Random values come from one generator per effect, so adding or removing a
 * draw changes the sound of what is rendered after it.
 */
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/race_art.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/ogg_writer.h"

namespace assetgen {

// A decaying sine partial starting at t0 (seconds).
void addTone(Mono& m, double t0, double hz, double tau, double amp, double attack)
{
    size_t start = samplesFor(t0);
    // The inner min stops the unsigned subtraction from wrapping when the tone starts past the
    // end: with 1000 samples and a start of 1200 it gives 1000 - 1000 = 0, so nothing is written.
    // Tones running over the end are cut there, and long ones stop after eight tau.
    size_t n = std::min(m.size() - std::min(m.size(), start), samplesFor(tau * 8));
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t / attack) * decayEnv(t, tau);
        m[start + i] += float(amp * env * std::sin(2 * kPi * hz * t));
    }
}

// A burst of band-passed noise with an exponential decay.
void addNoiseBurst(Mono& m, double t0, double hz, double q, double tau, double amp, Rng& rng,
                   double attack)
{
    size_t start = samplesFor(t0);
    size_t n = std::min(m.size() - std::min(m.size(), start), samplesFor(tau * 8));
    Svf f;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t / attack) * decayEnv(t, tau);
        // One random value is drawn per sample written, so a burst cut short by the buffer's end
        // draws fewer. Changing an effect's length can thus alter the random layers that follow.
        m[start + i] += float(amp * env * f.bandpass(rng.bipolar(), hz, q));
    }
}

// A struck bell or chime: two-operator FM with a decaying brightness.
void addBell(Mono& m, double t0, double hz, double tau, double amp, double ratio, double index)
{
    size_t start = samplesFor(t0);
    size_t n = std::min(m.size() - std::min(m.size(), start), samplesFor(tau * 7));
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // The modulation depth decays about three times as fast as the loudness, so the strike is
        // rich in overtones and the ring thins towards a plain sine.
        double idx = index * decayEnv(t, tau * 0.35);
        double env = std::min(1.0, t / 0.002) * decayEnv(t, tau);
        double mod = idx * std::sin(2 * kPi * hz * ratio * t);
        double v = std::sin(2 * kPi * hz * t + mod) + 0.25 * std::sin(2 * kPi * hz * 2.76 * t) * decayEnv(t, tau * 0.3);
        m[start + i] += float(amp * env * v);
    }
}

// A small metallic clink (a coin or chip): inharmonic partials, quick decay.
void addClink(Mono& m, double t0, double hz, double amp, Rng& rng)
{
    // Higher partials get shorter decays, as in struck metal. For hz = 4000 they lie at 4000, 6372
    // and 8540 Hz, with the noise tick centred on 5600 Hz.
    addTone(m, t0, hz, 0.035, amp * 0.6);
    addTone(m, t0, hz * 1.593, 0.022, amp * 0.4);
    addTone(m, t0, hz * 2.135, 0.015, amp * 0.3);
    addNoiseBurst(m, t0, hz * 1.4, 2.0, 0.003, amp * 0.8, rng);
}

// A wooden knock (ball on wood, a ratchet tooth).
void addKnock(Mono& m, double t0, double hz, double amp, Rng& rng)
{
    addTone(m, t0, hz, 0.012, amp * 0.7);
    addTone(m, t0, hz * 2.3, 0.007, amp * 0.35);
    addNoiseBurst(m, t0, hz * 3, 1.2, 0.004, amp * 0.9, rng);
}

namespace {

// Reads a comma-separated list of numbers. A missing key reads as an empty string, so it ends in
// the same "is empty" error as a blank value. A trailing comma adds no item: "60,64," yields two
// numbers.
std::vector<double> numberList(const Record& r, const std::string& key)
{
    std::vector<double> out;
    std::stringstream ss(r.str(key, ""));
    std::string item;
    while (std::getline(ss, item, ',')) {
        double v = 0;
        if (!parseNumber(item, v))
            throw std::runtime_error(r.where() + ": \"" + key + "\" holds a non-number: " + item);
        out.push_back(v);
    }
    if (out.empty()) throw std::runtime_error(r.where() + ": \"" + key + "\" is empty");
    return out;
}

// Recipes take the buffer by value, add to their own copy and return it. Here the tick is a
// partial at the record's pitch, one an octave below, a fixed low thump with a slower attack, and
// a very short noise burst.
Mono click(const Record& r, Mono m, Rng& rng)
{
    double pitch = r.num("pitch");
    addTone(m, 0.0, pitch, 0.006, 0.8);
    addTone(m, 0.0, pitch * 0.5, 0.010, 0.35);
    addTone(m, 0.0, 170, 0.012, 0.4, 0.002);
    addNoiseBurst(m, 0.0, 5000, 1.0, 0.0015, 0.6, rng);
    return m;
}

Mono pop(const Record& r, Mono m, Rng& rng)
{
    // A bubble pop: a sine gliding up quickly, then a short airy lift.
    double f0 = r.num("pitch");
    // The phase is summed step by step because the frequency changes from sample to sample. With
    // f0 = 400 the pitch starts at 400 Hz, passes about 754 Hz after 30 ms and levels off towards
    // 960 Hz.
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double hz = f0 * (1.0 + 1.4 * (1 - std::exp(-t / 0.03)));
        phase += 2 * kPi * hz / kRate;
        double env = std::min(1.0, t / 0.003) * decayEnv(t, 0.045);
        m[i] += float(env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // A half-sine swell that peaks at 0.11 s and is over at 0.22 s. The min holds the sine at
        // its zero from then on; without it the swell would come back in longer buffers.
        double env = std::sin(kPi * std::min(1.0, t / 0.22)) * 0.08;
        m[i] += float(env * f.bandpass(rng.bipolar(), 800 + 2200 * t / 0.22, 1.5));
    }
    return m;
}

Mono paper(const Record&, Mono m, Rng& rng)
{
    double len = double(m.size()) / kRate;
    // The page's swish: wide noise under a bell-shaped swell.
    Svf f, g;
    for (size_t i = 0; i < m.size(); ++i) {
        // Here t is the fraction of the whole length, not seconds, so the swish stretches with the
        // record's length and swells to its peak at 35% of it.
        double t = double(i) / kRate / len;
        double env = std::exp(-std::pow((t - 0.35) / 0.18, 2.0));
        double hz = 900 + 2500 * t;
        m[i] += float(0.35 * env * f.bandpass(rng.bipolar(), hz, 0.7) + 0.05 * env * g.highpass(rng.bipolar(), 4000));
    }
    // Crinkles scattered through the swish.
    for (int k = 0; k < 40; ++k) {
        // Adding two random draws makes the crinkles cluster around 35% of the length, where the
        // swish is loudest, instead of spreading evenly. The clamp keeps them off the very start
        // and out of the last fifth.
        double t = len * std::clamp(0.35 + 0.17 * (rng.bipolar() + rng.bipolar()), 0.02, 0.8);
        addNoiseBurst(m, t, rng.range(1800, 5000), 1.5, rng.range(0.002, 0.008), rng.range(0.2, 0.6), rng);
    }
    // The paper settling.
    addNoiseBurst(m, len * 0.72, 700, 0.8, 0.03, 0.5, rng, 0.004);
    fadeEnds(m, 0.005, 0.05);
    return m;
}

// Plays the listed notes one after another, note i starting at i * spacing seconds; a spacing of
// 0.12 puts three notes at 0, 0.12 and 0.24 s. Notes overlap as they ring, and one that starts
// past the end of the buffer is silently dropped. The closing fade covers bells still sounding at
// the cut.
Mono chime(const Record& r, Mono m, Rng&)
{
    std::vector<double> notes = numberList(r, "notes");
    double spacing = r.num("spacing");
    for (size_t i = 0; i < notes.size(); ++i) {
        double hz = midiToHz(notes[i]);
        addBell(m, spacing * double(i), hz, 0.38, 0.5, 1.0, 1.2);         // soft electric-piano tine
        addBell(m, spacing * double(i), hz * 2, 0.22, 0.18, 3.5, 1.5);   // glassy sparkle
    }
    fadeEnds(m, 0.0, 0.08);
    return m;
}

} // namespace

// A crowd: many formant-filtered voices with a shared swell. `shouts` makes
// them cheer (rising pitch, open vowels) rather than murmur.
Mono crowd(size_t n, int voices, double f0lo, double f0hi, bool shouts, Rng& rng)
{
    Mono out(n);
    for (int v = 0; v < voices; ++v) {
        double f0 = rng.range(f0lo, f0hi);
        double vowelF1 = rng.range(shouts ? 650 : 350, shouts ? 900 : 700);
        double vowelF2 = rng.range(shouts ? 1100 : 900, shouts ? 1500 : 2000);
        double syllable = rng.range(2.5, 5.5);
        double phaseSyl = rng.uniform();
        double drift = rng.range(0.2, 0.9);
        SawOsc saw;
        Svf f1, f2, lp;
        double gain = rng.range(0.4, 1.0);
        for (size_t i = 0; i < n; ++i) {
            double t = double(i) / kRate;
            // A slow sway of 6% either way. The voice index v shifts its phase, so the voices do
            // not drift together.
            double pitch = f0 * (1 + 0.06 * std::sin(2 * kPi * drift * t + v));
            if (shouts) pitch *= 1 + 0.25 * std::min(1.0, t / 0.5);
            // Murmuring voices open and close at their own syllable rate, because the negative
            // half of the sine is clamped to silence. A slower swell at 0.31, 0.62 or 0.93 Hz,
            // chosen by v % 3, makes voices come and go. Cheering voices stay open throughout.
            double gate = shouts ? 1.0
                                 : std::max(0.0, std::sin(2 * kPi * (syllable * t + phaseSyl))) *
                                       (0.5 + 0.5 * std::sin(2 * kPi * 0.31 * t * (1 + v % 3) + v));
            double src = saw.next(pitch) * 0.6 + rng.bipolar() * 0.25;
            double y = f1.bandpass(src, vowelF1, 5) + 0.6 * f2.bandpass(src, vowelF2, 6);
            // Voices are summed without dividing by their number, so the level grows with the
            // crowd. The recipes here bring the result to a known level with toRms before mixing
            // it.
            out[i] += float(gain * gate * lp.lowpass(y, shouts ? 3000 : 2200));
        }
    }
    return out;
}

namespace {

double rmsOf(const Mono& m)
{
    double sum = 0;
    for (float v : m) sum += double(v) * v;
    return m.empty() ? 0.0 : std::sqrt(sum / double(m.size()));
}

} // namespace

// Scales a signal to a given RMS level.
void toRms(Mono& m, double level)
{
    double r = rmsOf(m);
    // A silent or empty buffer has an RMS of 0 and is left as it is, which avoids dividing by
    // zero.
    if (r > 0) for (float& v : m) v = float(v * level / r);
}

// Loops crossfade the tail (rendered beyond the loop length) into the start.
Mono loopSeamless(const Mono& long_, size_t loopLen, size_t fade)
{
    // long_ must hold at least loopLen samples, and fade must not exceed loopLen, since out is
    // written at index i.
    Mono out(long_.begin(), long_.begin() + loopLen);
    for (size_t i = 0; i < fade && loopLen + i < long_.size(); ++i) {
        // At i = 0 the weights are 0 and 1, so the loop opens with long_[loopLen], the sample that
        // naturally follows the loop's last one, and the seam is continuous. Halfway both weights
        // are about 0.707; their squares always add to 1, which keeps the loudness of noise-like
        // sound steady.
        double w = std::sin(0.5 * kPi * double(i) / fade);
        double tail = std::cos(0.5 * kPi * double(i) / fade);
        out[i] = float(out[i] * w + long_[loopLen + i] * tail);
    }
    return out;
}

namespace {

Mono cheer(const Record&, Mono m, Rng& rng)
{
    double len = double(m.size()) / kRate;
    // A referee's pea whistle: a trilled tone with breath.
    Svf breath;
    double phase = 0;
    for (size_t i = 0; i < samplesFor(0.45) && i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The trill swings the whistle between 2770 and 3130 Hz, 28 times a second.
        double hz = 2950 + 180 * std::sin(2 * kPi * 28 * t);
        phase += 2 * kPi * hz / kRate;
        double env = std::min(1.0, t / 0.02) * std::min(1.0, (0.45 - t) / 0.05);
        m[i] += float(env * (0.32 * std::sin(phase) + 0.08 * breath.bandpass(rng.bipolar(), hz, 3)));
    }
    // The crowd rising into a cheer: voices over a roar, with hand claps.
    Mono voices = crowd(m.size(), 28, 160, 420, true, rng);
    Mono roar(m.size());
    Svf noiseF;
    for (size_t i = 0; i < m.size(); ++i) roar[i] = float(noiseF.bandpass(rng.bipolar(), 1100, 0.6));
    // Voices and roar are rendered apart so that each can be set to its own level before they are
    // mixed. Otherwise their balance would shift with the number of voices or the filter settings.
    toRms(voices, 0.7);
    toRms(roar, 0.3);
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        // The crowd starts to rise at 0.25 s, under the whistle that ends at 0.45 s, is full by
        // 0.9 s and dies away over the last 1.3 s.
        double env = smoothstepD(0.25, 0.9, t) * (1 - smoothstepD(len - 1.3, len, t));
        m[i] += float(env * (voices[i] + roar[i]));
    }
    for (int k = 0; k < 90; ++k) {
        double t = rng.range(0.6, len - 0.6);
        addNoiseBurst(m, t, rng.range(900, 1800), 1.2, 0.012, rng.range(0.4, 0.8), rng);
    }
    return m;
}

// Uses the incoming buffer for its size alone. The scene is rendered one second longer than the
// loop, and loopSeamless blends that extra second into the start, including any clinks that fall
// in it.
Mono ambience(const Record&, Mono m, Rng& rng)
{
    size_t loop = m.size();
    size_t fade = samplesFor(1.0);
    Mono longer(loop + fade);
    Mono voices = crowd(longer.size(), 16, 95, 230, false, rng);
    Mono room(longer.size());
    PinkNoise pink(rng);
    Svf roomF;
    for (size_t i = 0; i < room.size(); ++i) room[i] = float(roomF.lowpass(pink.next(), 700));
    toRms(voices, 0.25);
    toRms(room, 0.06);
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = voices[i] + room[i];
    // Chips and glasses now and then.
    double len = double(longer.size()) / kRate;
    for (int k = 0; k < 14; ++k) {
        double t = rng.range(0.1, len - 0.3);
        int clinks = 1 + rng.below(3);
        for (int c = 0; c < clinks; ++c)
            addClink(longer, t + c * rng.range(0.04, 0.09), rng.range(3200, 5200), rng.range(0.25, 0.5), rng);
    }
    return loopSeamless(longer, loop, fade);
}

Mono sweep(const Record&, Mono m, Rng& rng)
{
    double len = double(m.size()) / kRate;
    Svf f, g;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate / len;
        // The min also protects the power: past 85% of the length the sine would turn negative,
        // and a negative base raised to 1.5 is not a number.
        double env = std::pow(std::sin(kPi * std::min(1.0, t / 0.85)), 1.5);
        double hz = 700 + 2600 * t;
        m[i] += float(env * (0.5 * f.bandpass(rng.bipolar(), hz, 1.1) + 0.2 * g.lowpass(rng.bipolar(), 500)));
    }
    for (int k = 0; k < 4; ++k)
        addClink(m, len * 0.62 + k * 0.028, rng.range(2600, 3600), 0.12, rng);
    return m;
}

Mono rattle(const Record& r, Mono m, Rng& rng)
{
    size_t loop = m.size();
    size_t fade = samplesFor(0.3);
    Mono longer(loop + fade);
    double len = double(loop) / kRate;
    int clicks = int(r.num("clicks"));
    // A whole number of clicks fits the loop, so the rhythm carries on across the seam: 20 clicks
    // in 2 s are 0.1 s apart.
    double period = len / clicks;
    // The ball's roll: rumble pulsing with each fret it runs over.
    Svf rumble;
    for (size_t i = 0; i < longer.size(); ++i) {
        double t = double(i) / kRate;
        double pulse = 0.6 + 0.4 * std::cos(2 * kPi * t / period);
        longer[i] += float(0.35 * pulse * rumble.bandpass(rng.bipolar(), 380, 0.9));
    }
    // Knocks continue through the extra tail. They fall on the same grid as those at the loop's
    // start, so the crossfade blends matching beats, apart from the jitter of up to 6 ms.
    for (int k = 0; k * period < double(longer.size()) / kRate; ++k)
        addKnock(longer, k * period + rng.range(0, 0.006), rng.range(1700, 2100), rng.range(0.22, 0.32), rng);
    return loopSeamless(longer, loop, fade);
}

Mono hit(const Record&, Mono m, Rng& rng)
{
    addTone(m, 0.0, 2250, 0.03, 0.5);
    addTone(m, 0.0, 3720, 0.02, 0.3);
    addNoiseBurst(m, 0.0, 2200, 1.0, 0.004, 0.7, rng);
    addKnock(m, 0.075, 1900, 0.35, rng);
    addKnock(m, 0.125, 2000, 0.2, rng);
    addKnock(m, 0.16, 2050, 0.1, rng);
    return m;
}

Mono bounce(const Record&, Mono m, Rng& rng)
{
    // A bouncing ball: each bounce lower and sooner, then a short settle.
    double t = 0, gap = 0.17, amp = 0.7;
    // Given enough room this makes nine bounces, as the gap shrinks from 0.17 s to about 0.0123 s,
    // and the settle begins near 0.58 s. In a short buffer the bounces stop once 0.1 s or less is
    // left.
    while (gap > 0.012 && t < double(m.size()) / kRate - 0.1) {
        addKnock(m, t, rng.range(1300, 1600), amp, rng);
        addTone(m, t, 620, 0.02, amp * 0.25);
        t += gap;
        gap *= 0.72;
        amp *= 0.78;
    }
    addNoiseBurst(m, t, 1800, 0.8, 0.06, 0.12, rng, 0.01);
    return m;
}

Mono ratchet(const Record&, Mono m, Rng& rng)
{
    // The lever's pawl over its teeth, faster as the arm falls, then the stop.
    double t = 0.02, gap = 0.055;
    for (int k = 0; k < 12; ++k) {
        addKnock(m, t, rng.range(1900, 2300), 0.35 + 0.02 * k, rng);
        t += gap;
        gap *= 0.9;
    }
    // The twelve shrinking gaps add up to about 0.39 s, so the stop lands near 0.44 s. A record
    // shorter than that loses the thud, the noise and the clink, as they all start there.
    double stop = t + 0.03;
    for (size_t i = samplesFor(stop); i < m.size(); ++i) {
        double u = double(i) / kRate - stop;
        double hz = 130 * std::exp(-u / 0.12) + 70;
        m[i] += float(0.9 * decayEnv(u, 0.06) * std::sin(2 * kPi * hz * u));
    }
    addNoiseBurst(m, stop, 600, 0.7, 0.03, 0.8, rng);
    addClink(m, stop, 2400, 0.25, rng);
    return m;
}

Mono clunk(const Record&, Mono m, Rng& rng)
{
    for (size_t i = 0; i < m.size(); ++i) {
        double u = double(i) / kRate;
        // The thud's hz value drops quickly from 150 towards 90, which gives the blow its weight.
        double hz = 90 + 60 * std::exp(-u / 0.03);
        m[i] += float(0.9 * std::min(1.0, u / 0.002) * decayEnv(u, 0.045) * std::sin(2 * kPi * hz * u));
    }
    addNoiseBurst(m, 0.0, 750, 0.8, 0.025, 0.9, rng);
    addClink(m, 0.004, 2600, 0.3, rng);
    return m;
}

Mono registerSound(const Record&, Mono m, Rng& rng)
{
    // The drawer's clack, the bell, then coins.
    addNoiseBurst(m, 0.0, 900, 0.8, 0.02, 0.8, rng);
    addKnock(m, 0.0, 700, 0.6, rng);
    // Two bells struck together, a major third apart, just after the drawer's clack.
    addBell(m, 0.06, 2093.0, 0.45, 0.5, 1.41, 1.6);
    addBell(m, 0.06, 2637.0, 0.40, 0.35, 1.41, 1.6);
    for (int k = 0; k < 12; ++k)
        addClink(m, rng.range(0.18, 0.7), rng.range(4200, 6800), rng.range(0.05, 0.12), rng);
    fadeEnds(m, 0.0, 0.1);
    return m;
}

} // namespace

// The seed defaults to 1 and each record gets a fresh generator, so editing one record leaves the
// random draws of the others alone. Effects that do not loop fade out over 20 ms, or a quarter of
// their length if that is shorter: 10 ms for a 0.04 s sound.
Mono synthesiseEffect(const Record& r)
{
    if (r.words.size() < 2) throw std::runtime_error(r.where() + ": expected a file name and a recipe");
    const std::string& recipe = r.words[1];
    Rng rng(uint64_t(r.num("seed", 1)));
    double length = r.num("length");
    if (length <= 0 || length > 30) throw std::runtime_error(r.where() + ": length must be 0 to 30 seconds");
    Mono m(samplesFor(length));
    Mono out;
    // The recipe named "crowd" runs ambience; the function crowd is the voice generator it shares
    // with cheer. Names not listed here go to the race recipes if isRaceRecipe accepts them,
    // otherwise to the match recipes, which reject unknown ones.
    if (recipe == "click") out = click(r, m, rng);
    else if (recipe == "pop") out = pop(r, m, rng);
    else if (recipe == "paper") out = paper(r, m, rng);
    else if (recipe == "chime") out = chime(r, m, rng);
    else if (recipe == "cheer") out = cheer(r, m, rng);
    else if (recipe == "crowd") out = ambience(r, m, rng);
    else if (recipe == "sweep") out = sweep(r, m, rng);
    else if (recipe == "rattle") out = rattle(r, m, rng);
    else if (recipe == "hit") out = hit(r, m, rng);
    else if (recipe == "bounce") out = bounce(r, m, rng);
    else if (recipe == "ratchet") out = ratchet(r, m, rng);
    else if (recipe == "clunk") out = clunk(r, m, rng);
    else if (recipe == "register") out = registerSound(r, m, rng);
    else if (isRaceRecipe(recipe)) out = synthesiseRaceEffect(recipe, r, m, rng);
    else out = synthesiseMatchEffect(recipe, r, m, rng);
    // Effects that do not loop must end in silence, not on a cut.
    if (r.num("loop", 0) == 0) fadeEnds(out, 0.0, std::min(0.02, length / 4));
    // Scaling comes after the fade, so the peak of the samples actually written matches the
    // record's gain.
    normalise(out, r.num("gain"));
    return out;
}

void buildSounds(const std::string& paramsPath, const std::string& outDir)
{
    std::vector<Record> records = loadRecords(paramsPath);
    double quality = 0.45;
    std::filesystem::create_directories(outDir);
    for (const Record& r : records) {
        if (r.words.empty()) continue;
        if (r.words[0] == "settings") {
            // Applies to the records after this one, so settings belong at the top of the file.
            // Without a quality value the current one stays.
            quality = r.num("quality", quality);
            continue;
        }
        // An error in a record propagates out of the loop: files already written stay, and later
        // records are not built.
        Mono m = synthesiseEffect(r);
        writeOgg((std::filesystem::path(outDir) / r.words[0]).string(), m, quality, r.words[0]);
    }
}

} // namespace assetgen
