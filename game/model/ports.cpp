/*
 * Gives the game one place to reach its screens, world, match and day loop host, and defaults that
 * let it run with none of them installed. Callers go through the four accessors, which return
 * whatever the setters last installed or else the default object. The default screens answer at
 * once, pass work on to the message and news classes, or log that no screen is there. The default
 * world reports each call by name and returns an empty value.
 */
#include "game/ports.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/model/news_item.h"
#include "game/model/null_member.h"
#include "game/model/screen_message.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <string>
#include <vector>

// Nobody is asked, so the answer is 1 at once, whatever the message.
int TScreensPort::Message(const std::string&, const std::string&, const std::string&, int)
{
    return 1;
}

// For callers that do not need the answer, which is dropped.
void TScreensPort::DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    Message(key, file, item, amount);
}

// Settles the choice without the user and writes it straight to the database row of PlayerId.
void TScreensPort::SecondPosition()
{
    AppLog("SecondPosition: no screen to ask, the first other position is given");
    const int own = GetDatabaseInt("position", "person", PlayerId);
    // The second position must differ from the first: a first position of 3 gives 4, any other
    // gives 3.
    for (int code : {3, 4, 5, 6, 7})
        if (code != own) {
            UpdateDatabaseInt("person", "secondposition", code, PlayerId);
            return;
        }
}

void TScreensPort::ScreenMessage(const std::string& text, int seconds, int fontSize, int x, int y, int align,
                                 int shadow, int drift)
{
    TScreenMessage::Create(text, seconds, fontSize, x, y, align, shadow, drift);
}

void TScreensPort::AddNewsItem(const TNewsArgs& n)
{
    // A missing date is passed as nullptr. Otherwise the pointer leads into n, so it is good only
    // as long as n lives.
    TNewsItem::Create(n.type, n.key, n.personId, n.clubId, n.otherClubId, n.competitionId,
                      n.date ? &*n.date : nullptr, n.money, n.number, n.horseId, n.sound, n.value, n.text,
                      n.listFlag);
}

void TScreensPort::ReportProblem(const std::string& message)
{
    AppLog(message, LOG_ERROR);
}

// World access: every member is built, so the null version says so.
#define TVL_NULL_WORLD(name) NullMemberReached("TWorldPort::" #name)

// The macro turns the member's name into the logged text, so the name given must match the method.
// The returned value is only a filler: callers get an empty text, 0, false or no date, and should
// not take it for a real answer.
std::string TWorldPort::GetClubNameFromId(int, int) { TVL_NULL_WORLD(GetClubNameFromId); return {}; }
std::string TWorldPort::GetStringFixtureWinner(int, int, int, int) { TVL_NULL_WORLD(GetStringFixtureWinner); return {}; }
int TWorldPort::GetNextCompetitionId(int) { TVL_NULL_WORLD(GetNextCompetitionId); return 0; }
int TWorldPort::GetPrevCompetitionId(int) { TVL_NULL_WORLD(GetPrevCompetitionId); return 0; }
int TWorldPort::GetPrevLeagueContinuationCompetitionId(int) { TVL_NULL_WORLD(GetPrevLeagueContinuationCompetitionId); return 0; }
int TWorldPort::GetTopDivisionByNationId(int) { TVL_NULL_WORLD(GetTopDivisionByNationId); return 0; }
float TWorldPort::GetLatitude(int) { TVL_NULL_WORLD(GetLatitude); return 0.0f; }
float TWorldPort::GetLongitude(int) { TVL_NULL_WORLD(GetLongitude); return 0.0f; }
void TWorldPort::SelectCompetitionsAll(int) { TVL_NULL_WORLD(SelectCompetitionsAll); }
void TWorldPort::SelectFixtures(int, int, int, int, int, int, int) { TVL_NULL_WORLD(SelectFixtures); }
void TWorldPort::SelectLeagueTable(int, int, int) { TVL_NULL_WORLD(SelectLeagueTable); }
int TWorldPort::GetNoofTeamsInRound(int, int) { TVL_NULL_WORLD(GetNoofTeamsInRound); return 0; }
void TWorldPort::SelectPerson(int, int, int) { TVL_NULL_WORLD(SelectPerson); }
// nullopt is the empty value here, so a caller must test the result before using it.
std::optional<TDateTime> TWorldPort::GetClubsNextFixtureDate(int) { TVL_NULL_WORLD(GetClubsNextFixtureDate); return std::nullopt; }
std::string TWorldPort::GetRandomName(const std::string&, int) { TVL_NULL_WORLD(GetRandomName); return {}; }
std::string TWorldPort::GetPersonName(int, int) { TVL_NULL_WORLD(GetPersonName); return {}; }
int TWorldPort::ChooseSquadNumber(int, int) { TVL_NULL_WORLD(ChooseSquadNumber); return 0; }
void TWorldPort::RefreshSquadStatus(int) { TVL_NULL_WORLD(RefreshSquadStatus); }
bool TWorldPort::PersonExists(int) { TVL_NULL_WORLD(PersonExists); return false; }
std::string TWorldPort::FullName(int) { TVL_NULL_WORLD(FullName); return {}; }
std::string TWorldPort::FirstName(int) { TVL_NULL_WORLD(FirstName); return {}; }
std::string TWorldPort::KnownName(int) { TVL_NULL_WORLD(KnownName); return {}; }
int TWorldPort::Nationality(int) { TVL_NULL_WORLD(Nationality); return 0; }
std::string TWorldPort::RandomLastName(int) { TVL_NULL_WORLD(RandomLastName); return {}; }

namespace {
TScreensPort gNullScreens;
TWorldPort gNullWorld;
TMatchPort gNullMatch;
TDayLoopHost gHeadlessHost;
// The pointers start at the defaults and the setters never store null, which lets the accessors
// dereference without a test.
TScreensPort* gScreens = &gNullScreens;
TWorldPort* gWorld = &gNullWorld;
TMatchPort* gMatch = &gNullMatch;
TDayLoopHost* gHost = &gHeadlessHost;
} // namespace

TScreensPort& Screens() { return *gScreens; }
TWorldPort& World() { return *gWorld; }
TMatchPort& Match() { return *gMatch; }
TDayLoopHost& DayLoopHost() { return *gHost; }
// The port is borrowed, not owned: it must outlive its use here, and its owner should pass nullptr
// before destroying it, which brings the default back. A reference taken earlier from Screens()
// still leads to the old port. The other three setters work the same way.
void SetScreens(TScreensPort* screens) { gScreens = screens ? screens : &gNullScreens; }
void SetWorld(TWorldPort* world) { gWorld = world ? world : &gNullWorld; }
void SetMatch(TMatchPort* match) { gMatch = match ? match : &gNullMatch; }
void SetDayLoopHost(TDayLoopHost* host) { gHost = host ? host : &gHeadlessHost; }

namespace {
// A screen that is not built yet: said once per name, so a long headless run
// does not repeat it every week.
void noScreenYet(const char* name)
{
    // Kept for the whole run and shared by all callers, so it grows by one entry per distinct name
    // and no more.
    static std::vector<std::string> said;
    // The search compares the text, not the pointer, so equal names from different places count as
    // one.
    if (std::find(said.begin(), said.end(), name) != said.end()) return;
    said.emplace_back(name);
    AppLog(std::string("TScreensPort::") + name + ": no screen installed");
}
} // namespace

// These do nothing but log on the first call, so game code may call them as often as it likes
// without a screen.
void TScreensPort::UpdateRelationProgressBars() { noScreenYet("UpdateRelationProgressBars"); }
void TScreensPort::CheckGirlfriendSpendSlider() { noScreenYet("CheckGirlfriendSpendSlider"); }
void TScreensPort::SetUpPanel_Lifestyle() { noScreenYet("SetUpPanel_Lifestyle"); }
void TScreensPort::ShowConfidence(int, int, const std::string&) { noScreenYet("ShowConfidence"); }
