// The match's statistics: the counters of both sides and the lines of the
// event table.
#include "game/match/core/match_stats.h"

#include "app/locale.h"
#include "game/match/core/match_engine.h"
#include "game/model/club.h"

namespace {
TMatchScreen gNullScreen;
// Never null, so MatchScreen can dereference it without a check.
TMatchScreen* gScreen = &gNullScreen;

// The counter pair a code raises, or nullptrs.
std::pair<int*, int*> counters(TMatchEngine& m, int code)
{
    switch (code) {
    case 1: return {&m.possession1, &m.possession2};
    case 2: return {&m.shots1, &m.shots2};
    case 3: return {&m.saves1, &m.saves2};
    case 4: return {&m.freekicks1, &m.freekicks2};
    case 5: return {&m.offsides1, &m.offsides2};
    case 6: return {&m.corners1, &m.corners2};
    case 7: return {&m.goalkicks1, &m.goalkicks2};
    case 8: return {&m.throwins1, &m.throwins2};
    case 9: return {&m.penalties1, &m.penalties2};
    case 10:
    // A second yellow raises the yellow counter too; the red one moves only with code 11.
    case 21: return {&m.yellowcards1, &m.yellowcards2};
    case 11: return {&m.redcards1, &m.redcards2};
    case 13: return {&m.injuries1, &m.injuries2};
    case 14: return {&m.passes1, &m.passes2};
    default: return {nullptr, nullptr};
    }
}

// The text key of a code for the side; empty: no line.
std::string textKey(int code, int team)
{
    // Codes 9, 12, 13 and 20 give no line unless team is 1 or 2; the other codes ignore team here.
    const bool side = team == 1 || team == 2;
    switch (code) {
    case 9: return side ? (team == 1 ? "CSTAT_PENALTIES1" : "CSTAT_PENALTIES2") : "";
    case 10: return "CSTAT_YELLOWCARDS";
    case 11: return "CSTAT_REDCARDS";
    case 12: return side ? (team == 1 ? "CSTAT_SUBON1" : "CSTAT_SUBON2") : "";
    case 13: return side ? "CSTAT_INJURIES" : "";
    case 15: return "CSTAT_GOAL1";
    case 16: return "CSTAT_GOALSCORER";
    // AddStat appends this to the newest line, so the goal's line must be the last one added
    // before it.
    case 17: return "CSTAT_GOALASSISTER";
    case 18: return "CSTAT_OWNGOAL";
    case 19: return "CSTAT_SUBOFF";
    case 20: return side ? (team == 1 ? "CSTAT_SHOOTOUTRESULT1" : "CSTAT_SHOOTOUTRESULT2") : "";
    case 21: return "CSTAT_SECONDYELLOW";
    case 22: return "CSTAT_GOAL2";
    case 23: return "CSTAT_PENSCORE";
    case 24: return "CSTAT_PENMISS";
    default: return "";
    }
}
} // namespace

TMatchScreen& MatchScreen() { return *gScreen; }
void SetMatchScreen(TMatchScreen* screen) { gScreen = screen ? screen : &gNullScreen; }

TClockHooks& ClockHooks()
{
    static TClockHooks hooks;
    return hooks;
}

std::string ReplaceMarksOnce(const std::string& text,
                             const std::initializer_list<std::pair<std::string_view, std::string_view>>& marks)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [mark, value] : marks) {
            // An empty mark would match everywhere without moving i and loop for ever. The first
            // match in list order wins, so a mark that begins another one must stand after it.
            if (!mark.empty() && text.compare(i, mark.size(), mark) == 0) {
                out += value;
                i += mark.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

void TMatchEngine::AddInfoLine(const std::string& time, const std::string& text) { matchInfo.push_back({time, text}); }

// Raises the counter, then the score or the scorer lists, and adds the table line last. A code may
// do only part of this: 14 counts a pass and writes nothing, 19 writes a line and counts nothing.
void TMatchEngine::AddStat(int code, int team, const std::string& name, int minute)
{
    // A given minute overwrites the match clock itself and stays after the call; a negative one
    // leaves the clock alone. So 45 gives "45:00", while a running clock at minute 7, second 5
    // gives "7:05".
    if (minute >= 0) {
        matchmin = minute;
        matchsec = 0;
    }
    const std::string timeText = std::to_string(matchmin) + (matchsec < 10 ? ":0" : ":") + std::to_string(matchsec);

    if (auto [c1, c2] = counters(*this, code); c1) {
        if (team == 1) ++*c1;
        if (team == 2) ++*c2;
    }
    switch (code) {
    case 4: ++injurytime; break;
    case 13: injurytime += 5; break;
    // The code itself names the scoring side, so team is not read. The goal is counted as a shot
    // here, and a code 2 for the same goal would count it twice.
    case 15:
        ++shots1;
        ++matchscore1;
        break;
    case 22:
        ++shots2;
        ++matchscore2;
        break;
    case 16: {
        const std::string line = name + " " + std::to_string(matchmin);
        if (team == 1) lScorer1.push_back(line);
        if (team == 2) lScorer2.push_back(line);
        break;
    }
    case 18: {
        // Listed with the other side's scorers, who gain the goal; the score itself moves only
        // through codes 15 and 22.
        const std::string line = name + " (" + GetLocaleText("tla_OwnGoal") + ") " + std::to_string(matchmin);
        if (team == 1) lScorer2.push_back(line);
        if (team == 2) lScorer1.push_back(line);
        break;
    }
    default: break;
    }

    const std::string key = textKey(code, team);
    // The counters and scores have changed by now, so a code without text still counts.
    if (key.empty()) return;
    std::string text = GetLocaleText(key);
    // The shoot-out score must be up to date before the call: 4 and 3 end the line with " 4-3.".
    if (code == 20) text += " " + std::to_string(penscore1) + "-" + std::to_string(penscore2) + ".";
    const std::string club1 = Club1 ? Club1->m_Name : "", club2 = Club2 ? Club2->m_Name : "";
    if (name.empty())
        text = ReplaceMarksOnce(text, {{"$club1", club1}, {"$club2", club2}});
    else
        text = ReplaceMarksOnce(text, {{"$player1", name}, {"$club1", club1}, {"$club2", club2}});

    // An assist joins the goal's line; with no line yet it has its own.
    if (code == 17 && !matchInfo.empty())
        matchInfo.back().text += " " + text;
    else
        AddInfoLine(timeText, text);
}
