#pragma once
// The replay file: a header naming the match, then every recorded frame of
// the ball and the footballers, object by object in list order, each
// object's frames oldest first. Lines are ISO-8859-1 bytes ending in CR LF;
// numbers are 4-byte little-endian ints and IEEE floats.
//
// A file is written to a temporary file beside it and renamed into place,
// so a failed write leaves no partial file; the failure is reported to the
// caller, never a stop of the program.
#include <ostream>
#include <string>

class TReplay {
public:
    std::string name;                         // the file name
    std::string pname;                        // the title
    std::string sixname1, sixname2;           // six-letter names of the sides
    int scr1 = 0, scr2 = 0, id1 = 0, id2 = 0;
    int year = 0, month = 0, day = 0;
    int level = 0, matchtype = 0, mowtype = 0, weathertype = 0, raining = 0;
    int spare1 = 0, spare2 = 0, spare3 = 0, spare4 = 0;
    std::string spare5 = "-", spare6 = "-", spare7 = "-", spare8 = "-";

    // Fills the header from the match being played (matchengine) and the
    // open career, then writes it.
    int WriteHeader(std::ostream& out);

    // Writes the match's recorded frames under a header to path (folder
    // and name). False with a message in error when it could not be written.
    static bool WriteReplayFile(const std::string& path, std::string& error);
    // Saves the match's recorded frames as the first free "Replay_NN.rep"
    // of the save folder's "Replays/" (made when missing) and returns that
    // name; empty, with a message in error, when it could not be written.
    static std::string CreateReplay(std::string& error);
    // The first free name in folder: "<Replay>_01.rep" .. "_09", then "_10"...
    static std::string FreeReplayName(const std::string& folder);
};

// Writes bytes to path through a temporary file beside it renamed into
// place: a failed write leaves no file. False with a message in error.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

// The replay file's encodings.
void WriteReplayLine(std::ostream& out, const std::string& utf8);
void WriteReplayInt(std::ostream& out, int v);
void WriteReplayFloat(std::ostream& out, float v);
