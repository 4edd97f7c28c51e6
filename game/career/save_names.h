#pragma once
// Names typed for careers and tactic files.
#include <string>

// The text without the characters that a file name must not hold (space
// ! " £ $ % ^ & * ( ) { } [ ] : ; @ ' # | \ , . < > ? / €), control
// characters (C0, DEL, C1), invisible and bidirectional format characters,
// the byte-order mark and look-alikes of "/" and "\", then cut to its first
// 16 characters. A name that comes out empty is refused (CheckSaveName).
std::string CheckFileName(const std::string& text);

enum class TSaveNameCheck {
    Ok,
    Empty,     // nothing left after the filter
    Reserved,  // a name of the program's own files ("NewSaveFile", "QuickMatch", any case)
    Exists,    // a career of that name is in the save folder
};

// Whether a filtered name may name a new career.
TSaveNameCheck CheckSaveName(const std::string& name);
// True for the program's own names, in any letter case.
bool IsReservedSaveName(const std::string& name);
