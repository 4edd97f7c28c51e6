// The match's sound recipes: the referee's whistle, ball sounds, the crowd's
// loops, roars, chants and cries, the footballers' calls, birds, training
// markers and the rain. Values come from params/match_sounds.txt.
#include "tools/assetgen/sounds.h"

#include <stdexcept>

namespace assetgen {

namespace {

double lengthOf(const Mono& m) { return double(m.size()) / kRate; }

// A pea whistle blast: a trilled tone with breath, from t0 for len seconds.
void addWhistle(Mono& m, double t0, double len, double hz, Rng& rng)
{
    Svf breath;
    double phase = 0;
    const size_t start = samplesFor(t0);
    for (size_t i = 0; i < samplesFor(len) && start + i < m.size(); ++i) {
        double t = double(i) / kRate;
        double f = hz + 0.06 * hz * std::sin(2 * kPi * 31 * t);
        phase += 2 * kPi * f / kRate;
        double env = std::min(1.0, t / 0.015) * std::min(1.0, (len - t) / 0.04);
        m[start + i] += float(env * (0.7 * std::sin(phase) + 0.12 * std::sin(2 * phase) +
                                     0.2 * breath.bandpass(rng.bipolar(), f, 2.5)));
    }
}

Mono whistle(const Record& r, Mono m, Rng& rng)
{
    // Blasts of the given lengths, each followed by a short gap.
    const int blasts = int(r.num("blasts", 1));
    const double blast = r.num("blast"), gap = r.num("gap", 0.18), last = r.num("last", blast);
    double t = 0.02;
    for (int b = 0; b < blasts; ++b) {
        const double len = b == blasts - 1 ? last : blast;
        addWhistle(m, t, len, r.num("pitch"), rng);
        t += len + gap;
    }
    return m;
}

// The crowd's voices shaped by an envelope and a low-pass (darker for boos
// and groans), over a roar of band-passed noise.
Mono voices(const Record& r, Mono m, Rng& rng)
{
    const double len = lengthOf(m);
    Mono v = crowd(m.size(), int(r.num("voices")), r.num("low"), r.num("high"), r.num("shouts", 0) != 0, rng);
    toRms(v, 0.6);
    Mono roar(m.size());
    Svf nf;
    for (size_t i = 0; i < roar.size(); ++i) roar[i] = float(nf.bandpass(rng.bipolar(), r.num("roarhz", 900), 0.6));
    toRms(roar, r.num("roar", 0.0));
    const double attack = r.num("attack"), release = r.num("release");
    const double cutoff = r.num("cutoff");
    Svf lp;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        double env = smoothstepD(0, attack, t) * (1 - smoothstepD(len - release, len, t));
        m[i] += float(env * lp.lowpass(v[i] + roar[i], cutoff));
    }
    for (int k = 0; k < int(r.num("claps", 0)); ++k)
        addNoiseBurst(m, rng.range(attack, std::max(attack, len - release)), rng.range(900, 1800), 1.2, 0.012,
                      rng.range(0.2, 0.4), rng);
    return m;
}

// The crowd's background murmur as a seamless loop.
Mono murmur(const Record& r, Mono m, Rng& rng)
{
    const size_t loop = m.size(), fade = samplesFor(1.0);
    Mono longer(loop + fade);
    Mono v = crowd(longer.size(), int(r.num("voices")), r.num("low"), r.num("high"), false, rng);
    Mono room(longer.size());
    PinkNoise pink(rng);
    Svf roomF;
    for (size_t i = 0; i < room.size(); ++i) room[i] = float(roomF.lowpass(pink.next(), r.num("cutoff", 900)));
    toRms(v, 0.25);
    toRms(room, r.num("room", 0.12));
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = v[i] + room[i];
    return loopSeamless(longer, loop, fade);
}

// A chant: the crowd sings on the beats of a pattern ("x" a sung beat,
// "c" a clap, "b" both, "." a rest), repeated to the length.
Mono chant(const Record& r, Mono m, Rng& rng)
{
    const std::string pattern = r.str("pattern", "x.x.xxx.");
    const double beat = 60.0 / r.num("tempo");
    Mono v = crowd(m.size(), int(r.num("voices")), r.num("low"), r.num("high"), true, rng);
    toRms(v, 0.6);
    const double len = lengthOf(m);
    Svf lp;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = double(i) / kRate;
        size_t step = size_t(t / beat);
        char c = pattern[step % pattern.size()];
        double inBeat = t / beat - double(step);
        double sung = (c == 'x' || c == 'b') ? std::sin(kPi * std::min(1.0, inBeat / 0.9)) : 0.0;
        double env = smoothstepD(0, 0.2, t) * (1 - smoothstepD(len - 0.4, len, t));
        m[i] += float(env * sung * lp.lowpass(v[i], 2600));
    }
    for (size_t step = 0; double(step) * beat < len - 0.1; ++step) {
        char c = pattern[step % pattern.size()];
        if (c != 'c' && c != 'b') continue;
        for (int hand = 0; hand < 6; ++hand)
            addNoiseBurst(m, double(step) * beat + rng.range(0, 0.03), rng.range(1000, 2000), 1.3, 0.015,
                          rng.range(0.25, 0.45), rng);
    }
    return m;
}

// A bird: chirps sweeping down from high to low, in a short phrase.
Mono bird(const Record& r, Mono m, Rng& rng)
{
    const int chirps = int(r.num("chirps"));
    const double hi = r.num("high"), lo = r.num("low"), each = r.num("each"), gap = r.num("gap");
    double t0 = 0.02;
    for (int c = 0; c < chirps; ++c) {
        const size_t start = samplesFor(t0);
        double phase = 0;
        const double top = hi * rng.range(0.93, 1.07);
        for (size_t i = 0; i < samplesFor(each) && start + i < m.size(); ++i) {
            double u = double(i) / kRate / each;
            double hz = top + (lo - top) * u + 0.05 * top * std::sin(2 * kPi * 40 * u * each);
            phase += 2 * kPi * hz / kRate;
            m[start + i] += float(std::sin(kPi * u) * std::sin(phase));
        }
        t0 += each + gap * rng.range(0.7, 1.3);
    }
    return m;
}

// A dull thump: a falling low tone and a noise burst (kick, bounce, oof).
Mono thump(const Record& r, Mono m, Rng& rng)
{
    const double hz = r.num("pitch"), tau = r.num("decay");
    for (size_t i = 0; i < m.size(); ++i) {
        double u = double(i) / kRate;
        double f = hz * (0.7 + 0.6 * std::exp(-u / 0.02));
        m[i] += float(std::min(1.0, u / 0.002) * decayEnv(u, tau) * std::sin(2 * kPi * f * u));
    }
    addNoiseBurst(m, 0.0, r.num("noisehz"), 0.9, r.num("noisedecay", 0.01), r.num("noise"), rng);
    if (r.num("voice", 0) != 0) {
        // A short grunt on top.
        Mono v = crowd(m.size(), 1, hz * 1.2, hz * 1.4, true, rng);
        toRms(v, r.num("voice"));
        for (size_t i = 0; i < m.size(); ++i) m[i] += float(v[i] * decayEnv(double(i) / kRate, tau * 1.5));
    }
    return m;
}

// The ball on the post: a ringing metal clang.
Mono clang(const Record& r, Mono m, Rng& rng)
{
    const double hz = r.num("pitch");
    addBell(m, 0.0, hz, r.num("decay"), 0.6, 2.76, 1.5);
    addBell(m, 0.0, hz * 1.51, r.num("decay") * 0.7, 0.35, 3.1, 1.0);
    addTone(m, 0.0, hz * 0.5, 0.05, 0.5);
    addNoiseBurst(m, 0.0, 2500, 1.0, 0.006, 0.8, rng);
    return m;
}

// A slide on grass: a swish of noise rising and falling.
Mono swish(const Record& r, Mono m, Rng& rng)
{
    const double len = lengthOf(m);
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        double u = double(i) / kRate / len;
        double env = std::sin(kPi * u) * (0.7 + 0.3 * std::sin(2 * kPi * 23 * u));
        m[i] += float(env * f.bandpass(rng.bipolar(), r.num("low") + (r.num("high") - r.num("low")) * u, 0.8));
    }
    return m;
}

// Training's small sounds: a tick, a ding, a knock, a crack and a beep.
Mono marker(const Record& r, Mono m, Rng& rng)
{
    const std::string kind = r.str("kind", "tick");
    const double hz = r.num("pitch");
    if (kind == "tick") {
        addTone(m, 0.0, hz, 0.008, 0.8);
        addNoiseBurst(m, 0.0, hz * 2, 1.5, 0.002, 0.5, rng);
    } else if (kind == "ding") {
        addBell(m, 0.0, hz, 0.35, 0.6, 1.0, 1.0);
        addBell(m, 0.08, hz * 1.5, 0.35, 0.5, 1.0, 1.0);
    } else if (kind == "knock") {
        addKnock(m, 0.0, hz, 0.8, rng);
    } else if (kind == "crack") {
        addKnock(m, 0.0, hz, 0.7, rng);
        for (int k = 0; k < 6; ++k) addNoiseBurst(m, 0.01 + 0.012 * k, rng.range(1500, 4000), 1.4, 0.01, 0.5, rng);
    } else if (kind == "beep") {
        addTone(m, 0.0, hz, 0.12, 0.6, 0.005);
        addTone(m, 0.0, hz * 2, 0.06, 0.2, 0.005);
    } else {
        throw std::runtime_error(r.where() + ": unknown marker kind \"" + kind + "\"");
    }
    return m;
}

// Rain as a seamless loop: a hiss with many small drops.
Mono rain(const Record& r, Mono m, Rng& rng)
{
    const size_t loop = m.size(), fade = samplesFor(0.8);
    Mono longer(loop + fade);
    PinkNoise pink(rng);
    Svf hp, lp;
    for (size_t i = 0; i < longer.size(); ++i)
        longer[i] = float(0.5 * lp.lowpass(hp.highpass(pink.next(), 400), 6000));
    const int drops = int(r.num("drops") * lengthOf(longer));
    for (int k = 0; k < drops; ++k)
        addNoiseBurst(longer, rng.range(0, lengthOf(longer) - 0.05), rng.range(2000, 7000), 2.0, 0.004,
                      rng.range(0.05, 0.3), rng);
    return loopSeamless(longer, loop, fade);
}

} // namespace

Mono synthesiseMatchEffect(const std::string& recipe, const Record& r, Mono m, Rng& rng)
{
    if (recipe == "whistle") return whistle(r, std::move(m), rng);
    if (recipe == "voices") return voices(r, std::move(m), rng);
    if (recipe == "murmur") return murmur(r, std::move(m), rng);
    if (recipe == "chant") return chant(r, std::move(m), rng);
    if (recipe == "bird") return bird(r, std::move(m), rng);
    if (recipe == "thump") return thump(r, std::move(m), rng);
    if (recipe == "clang") return clang(r, std::move(m), rng);
    if (recipe == "swish") return swish(r, std::move(m), rng);
    if (recipe == "marker") return marker(r, std::move(m), rng);
    if (recipe == "rain") return rain(r, std::move(m), rng);
    throw std::runtime_error(r.where() + ": unknown recipe \"" + recipe + "\"");
}

} // namespace assetgen
