/*
 * Connects the day loop with the windowed match: each kind of match becomes one call of
 * WindowMatchLoop with different settings, and replays go to PlayReplayFile. InstallMatch puts
 * audio, view, looks, sounds, weather and challenges in place before the match day and the
 * dispatch rows. FillKitScreenMatch copies names and shirt colours into the shared gKitMatch.
 */
#include "game/match/window/kit_match_loop.h"
#include "game/match/window/match_options.h"
#include "game/match/view/match_looks.h"
#include "game/match/view/match_sounds.h"
#include "game/match/view/match_window_view.h"
#include "game/match/view/weather_view.h"
#include "game/match/window/replay_window.h"
#include "game/match/window/window_match.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/teams/teams.h"
#include "game/match/training/challenges.h"

#include "app/applog.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/kit.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/screens/kit_screen.h"
#include "game/season/match_day.h"

void FillKitScreenMatch(const TFixture& fixture, const TMatchEngine& engine)
{
    TKitScreenMatch& m = gKitMatch;
    m.homeTeam = fixture.m_HomeTeam;
    m.awayTeam = fixture.m_AwayTeam;
    m.matchType = fixture.m_MatchType;
    m.teamMode = 0;
    // Kind 0 is used for the full name and kind 1 for the short one; side and fixture level decide
    // whether the id is looked up as a nation or a club.
    auto name = [&fixture](int side, int kind) {
        const int id = side == 1 ? fixture.m_HomeTeam : fixture.m_AwayTeam;
        return teams::IsNationSide(side, fixture.m_Level) ? TNation::GetNationNameFromId(id, kind)
                                                          : World().GetClubNameFromId(id, kind);
    };
    m.name1 = name(1, 0);
    m.name2 = name(2, 0);
    m.shortName1 = name(1, 1);
    m.shortName2 = name(2, 1);
    // An empty short name means that it would only repeat the full one.
    if (m.shortName1 == m.name1) m.shortName1.clear();
    if (m.shortName2 == m.name2) m.shortName2.clear();
    // gKitMatch outlives a match, so without this reset a side with no club would keep the colours
    // of the fixture before.
    m.shirtCol1.fill(0);
    m.shirtCol2.fill(0);
    for (int k = 0; k < 3; ++k) {
        if (engine.Club1) m.shirtCol1[size_t(k)] = engine.Club1->m_Kit[size_t(k)].m_ShirtCol1;
        if (engine.Club2) m.shirtCol2[size_t(k)] = engine.Club2->m_Kit[size_t(k)].m_ShirtCol1;
    }
}

void TWindowMatchDay::MatchLoop(TFixture& fixture)
{
    WindowMatchLoop(fixture, 0, 0, 0);
}

void TWindowMatchDay::PlayQuickMatch(TFixture& fixture)
{
    WindowMatchLoop(fixture, 1, 1, 0);
}

int TWindowMatchDay::PlayReplay(const std::string& file)
{
    return PlayReplayFile(file);
}

int TWindowMatchDay::PlayTrainingMatch(TFixture& fixture, int challengeType)
{
    // Only match type 8 passes its challenge on; other types send 0 whatever the caller gave.
    WindowMatchLoop(fixture, 0, 1, fixture.m_MatchType == 8 ? challengeType : 0);
    return 1;
}

void InstallWindowMatchDay()
{
    // Static because its address is handed out and must stay valid after this function returns.
    static TWindowMatchDay matchDay;
    SetMatchDaySeams(&matchDay);
    InstallWindowMatch();
}

void InstallMatch()
{
    static TPlatformMatchAudio audio;
    SetMatchAudio(&audio);
    InstallMatchWindowView();
    InstallMatchLooks();
    InstallMatchSounds();
    InstallMatchWeather();
    training::InstallChallenges();
    InstallWindowMatchDay();
    AddMatchDispatchRows();
    AddMatchOptionsDispatchRows();
    AddReplayDispatchRows();
}
