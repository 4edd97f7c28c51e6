#pragma once
// The note scripts the music loops are written in.
//
// One statement per line; a word starting with "#" starts a comment.
//   title <words>            name stored in the Ogg comments
//   tempo <beats per minute>
//   steps <steps per beat>   the grid every length is counted in
//   beats <beats per bar>
//   bars <bars in the loop>
//   swing <0..0.5>           odd steps come this fraction of a step late
//   seed <n>                 humanising and noise
//   humanise time=<s> velocity=<0..1>
//   reverb wet=<0..1> room=<0..1> damp=<0..1>
//   inst <name> <kind> [gain=] [pan=-1..1] [rev=reverb send] [shift=semitones]
//        [legato=fraction of the written length sounded, 0.95]
//        [cutoff= (pad)] [bright= (lead, brass)] [ring=seconds (guitar, strum)]
//        [strum=seconds between a chord's strings] [tune=pitch factor (drums)]
//   kinds: bass upright epiano pad lead brass flute vibes guitar strum organ;
//   drums: kick snare clap hat openhat ride shaker brush conga bongo clave
//          cowbell rim castanet
//   play <name> <bar>[-<bar>] <tokens...>
// A play line lays its tokens out from the start of the first bar; with a
// second bar the sequence repeats until the end of that bar. Tokens of a
// melodic instrument: a note (C4, F#3, Bb2), a chord (A3+C4+E4) or a rest
// (r), each optionally followed by :<steps> (the length; otherwise that of
// the previous token, 1 at first) and @<velocity 0..1>. Tokens of a drum are
// patterns, one step per character: x hit, o soft hit, . nothing.
// A lone "|" is a bar line for the reader and is skipped.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Instrument {
    std::string name, kind;
    bool drum = false;
    std::map<std::string, double> values;   // gain, pan, shift, rev and the kind's own
    double value(const std::string& key, double fallback) const
    {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
};

struct NoteEvent {
    int instrument = 0;
    double step = 0;         // start, in steps from the loop's start
    double length = 1;       // in steps
    std::vector<int> notes;  // MIDI numbers; empty for a drum hit
    double velocity = 1;
};

struct Score {
    std::string title;
    double tempo = 120;
    int stepsPerBeat = 4, beatsPerBar = 4, bars = 8;
    double swing = 0;
    unsigned seed = 1;
    double humaniseTime = 0, humaniseVelocity = 0;
    double reverbWet = 0.2, reverbRoom = 0.6, reverbDamp = 0.4;
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> events;

    int stepsPerBar() const { return stepsPerBeat * beatsPerBar; }
    double secondsPerStep() const { return 60.0 / tempo / stepsPerBeat; }
    double loopSeconds() const { return secondsPerStep() * stepsPerBar() * bars; }
};

// Drum kinds the renderer knows; any other kind is melodic.
bool isDrumKind(const std::string& kind);
bool isMelodicKind(const std::string& kind);

// Note name (C4 = 60, with # and b) to MIDI; false when it is not one.
bool parseNoteName(const std::string& text, int& midi);

// Parses a script. Throws std::runtime_error "<source>:<line>: <reason>" for
// anything it does not understand (unknown statement, instrument or kind,
// bad note or number, events outside the loop).
Score parseScore(const std::string& text, const std::string& source);
Score loadScore(const std::string& path);

} // namespace assetgen
