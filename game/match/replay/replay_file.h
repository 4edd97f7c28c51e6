#pragma once
// The replay file of the match (the bytes: game/model/replay_data.h): the
// header naming the match, then every recorded frame of the ball and the
// footballers, object by object in list order.
//
// A file is written to a temporary file beside it and renamed into place,
// so a failed write leaves no partial file; a file is read whole and
// checked before anything is built from it. Failures are reported to the
// caller, never a stop of the program.
#include "game/model/person.h"
#include "game/model/replay_data.h"

#include <ostream>
#include <string>
#include <vector>

class TMatchEngine;
struct TReplayFrame;

class TReplay : public TReplayHeaderData {
public:
    std::string name; // the file name
    // The file's objects, read and checked by LoadReplayFile.
    std::vector<TReplayObjectData> objects;
    // The persons LoadReplayFrames made for the footballers (their looks only).
    std::vector<TPerson::Ptr> persons;

    // Fills the header from the match being played (matchengine) and the
    // open career, then writes it.
    int WriteHeader(std::ostream& out);
    // Reads a header from the stream's remaining bytes (the list's reader).
    bool ReadHeader(const std::string& bytes, std::string& error);

    // The replay file's bytes of the match being played: its recorded
    // frames under a header.
    static std::string ReplayBytes();
    // Writes ReplayBytes to path (folder and name). False with a message
    // in error when it could not be written.
    static bool WriteReplayFile(const std::string& path, std::string& error);
    // Saves the match's recorded frames as the first free "Replay_NN.rep"
    // of the save folder's "Replays/" (made when missing) and returns that
    // name; empty, with a message in error, when it could not be written.
    static std::string CreateReplay(std::string& error);
    // The first free name in folder: "<Replay>_01.rep" .. "_09", then "_10"...
    static std::string FreeReplayName(const std::string& folder);
    // The stem of a replay's name: the language text "Replay" when it is
    // letters, digits, "-" and "_" only, else "Replay".
    static std::string ReplayStem();

    // Reads and checks the file path (header and frames) into a new
    // TReplay named by its file name; false with the reason in error, and
    // nothing kept, for a file that cannot be read or is damaged.
    static bool LoadReplayFile(const std::string& path, TReplay& out, std::string& error);
    // Builds the ball and the footballers of the file in the match and
    // gives each its frames, then rewinds them. Returns 0.
    int LoadReplayFrames();
};

// A frame and its record in the file.
TReplayFrameData ToFrameData(const TReplayFrame& f);
TReplayFrame FromFrameData(const TReplayFrameData& d);

// Writes bytes to path through a temporary file beside it renamed into
// place: a failed write leaves no file. False with a message in error.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);
