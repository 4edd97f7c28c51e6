#pragma once
// One-time help texts. The career table `messagetips` remembers, per tip tag
// (a language key), whether the user has acknowledged it; the message box
// shows a tip with the buttons Ok (never show it again) and Tips Off (never
// show any tip again in this career).
#include <string>
#include <vector>

class TMessageTip {
public:
    // The 35 tags in row order (ids 1..35).
    static const std::vector<std::string>& Tags();
    // (Re)creates the table with every tag unseen.
    static void SetUpMessageTipDatabase();
    // Shows the tip unless it was seen or a quick match is running; Ok marks
    // it seen, Tips Off marks all seen. Returns 0.
    static int DoTip(const std::string& tag);
    static void TipsOff();
    static void TipsOn();
};
