#pragma once
// "Save as" of a running career: the career is saved and copied while it
// stays open, and it continues in the copy only once the copy is whole.
#include <string>

enum class TSaveAsResult {
    Refused,  // the name cleans to nothing, is the career's own or a reserved one
    Declined, // another career has the name and the user kept it
    Saved,    // the career continues under the new name
    Failed,   // the copy could not be made; the career plays on in its file
};

// 1 when no file is at the path or the user agrees to replace it
// ("CMESSAGE_OVERWRITEFILE" with the save's name as $file).
int CheckFileOverwrite(const std::string& path);

// Whether a typed name may name the copy: cleaned (CheckFileName), not
// empty, not the open career's and not one of the program's own names.
bool SaveAsNameUsable(const std::string& typed);

// The typed save name cleaned (CheckFileName). A name the cleaning changed
// is said: "CMESSAGE_SAVENAMECHANGED" with what it became as $file, or
// "CMESSAGE_SAVENAMEEMPTY" when nothing of it was left; with sayEmpty an
// empty field is said too.
std::string CleanTypedSaveName(const std::string& typed, bool sayEmpty);

// For a cleaned name that is one of the program's own ("QuickMatch",
// "NewSaveFile"): tells the user so ("CMESSAGE_RESERVEDSAVENAME" with the
// name as $file) and returns true. Other names: false, nothing shown.
bool TellReservedSaveName(const std::string& name);

// Saves the open career and copies it to "Save/" + name + ".db" (a career
// replaced there goes with its backup), then continues in the copy and
// shows "CMESSAGE_GAMESAVED"; a failed copy shows "CMESSAGE_SAVEASFAILED".
TSaveAsResult SaveCareerAs(const std::string& typed);
