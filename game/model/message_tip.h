#pragma once
// One-time help texts. The career table `messagetips` remembers, per tip tag
// (a language key), whether the user has acknowledged it; the message box
// shows a tip with the buttons Ok (never show it again) and Tips Off (never
// show any tip again, in this career and the careers made after it, until
// TipsOn).
#include <string>
#include <vector>

class TMessageTip {
public:
    // The 35 tags in row order (ids 1..35).
    static const std::vector<std::string>& Tags();
    // (Re)creates the table with every tag unseen, or every tag seen when the
    // user chose Tips Off before.
    static void SetUpMessageTipDatabase();
    // Shows the tip unless it was seen or a quick match is running; Ok marks
    // it seen, Tips Off marks all seen. Returns 0.
    static int DoTip(const std::string& tag);
    static void TipsOff();
    // Every tip unseen again, also for careers made later.
    static void TipsOn();
    // Whether the user's Tips Off holds for new careers (save folder's
    // "Settings/Tips.ini").
    static bool TipsRememberedOff();
};
