/*
 * Builds a home text and an away text separately, adds aggregate and marker to them, and joins
 * them last in the order awayFirst asks for. An unplayed fixture drops both texts and returns the
 * first-leg goals or the "versus" text.
 */
#include "game/worldcore/score_line.h"

#include "app/locale.h"
#include "app/text.h"

std::string GetStringScorelineOf(const TScoreLineInput& in, int awayFirst)
{
    const bool secondLeg = in.leg == 2;
    const int f1 = secondLeg ? in.firstLegAway : 0;
    const int f2 = secondLeg ? in.firstLegHome : 0;
    std::string h = IntToText(in.score1);
    std::string a = IntToText(in.score2);
    if (secondLeg) {
        // The aggregate goes on the outer side: a 2-1 with firstLegHome 1 and firstLegAway 3
        // becomes "(3) 2-1 (4)".
        h = "(" + IntToText(in.score1 + f2) + ") " + h;
        a = a + " (" + IntToText(in.score2 + f1) + ")";
    }

    std::string marker;
    bool hasMarker = true;
    bool homeWins = false;
    if (in.resultType == 2) {
        marker = GetLocaleText("sla_extratime");
        homeWins = in.score1 > in.score2;
    } else if (in.resultType == 3) {
        homeWins = in.pens1 > in.pens2;
        // The shoot-out's score, in the order of the match's score.
        if (in.pens1 != in.pens2) {
            const std::string pens = awayFirst ? IntToText(in.pens2) + "-" + IntToText(in.pens1)
                                               : IntToText(in.pens1) + "-" + IntToText(in.pens2);
            marker = TextReplace(GetLocaleText("sla_penaltiesscore"), "$score", pens);
        } else {
            marker = GetLocaleText("sla_penalties");
        }
    } else if (in.resultType == 4 && secondLeg) {
        // The home team scored its away goals in the first leg, so f2 is the doubled part on its
        // side. A 1-0 after f2 = 1 and f1 = 2 compares 3 with 2, and the home team wins.
        marker = GetLocaleText("sla_awaygoals");
        // Aggregate with away goals counted twice.
        homeWins = 2 * f2 + in.score1 > f1 + 2 * in.score2;
    } else {
        hasMarker = false;
    }
    if (hasMarker) {
        if (!awayFirst) {
            if (homeWins) h = marker + " " + h;
            else a = a + " " + marker;
        } else {
            if (homeWins) h = h + " " + marker;
            else a = marker + " " + a;
        }
    }

    if (in.result >= 1) return awayFirst ? a + "-" + h : h + "-" + a;
    if (secondLeg) return "(" + IntToText(f2) + ") - (" + IntToText(f1) + ")";
    return GetLocaleText("sla_versus");
}
