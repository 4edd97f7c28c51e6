#include "game/season/day_loop.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/text.h"
#include "game/life/horse.h"
#include "game/life/life_services.h"
#include "game/life/weekly_finances.h"
#include "game/model/contract_offer.h"
#include "game/model/message_tip.h"
#include "game/model/news_item.h"
#include "game/model/sponsor.h"
#include "game/season/day_loop_host.h"
#include "game/season/international_squads.h"
#include "game/season/match_day.h"
#include "game/season/player_awards.h"
#include "game/season/season_end.h"
#include "game/season/season_match_day.h"
#include "game/season/season_start.h"
#include "game/season/text_match.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/person_store.h"
#include "game/world/daily_health.h"
#include "game/world/loans_contracts.h"
#include "game/world/manager_vacancies.h"
#include "game/world/person_selections.h"
#include "game/world/training.h"
#include "game/world/transfer_list.h"
#include "game/world/transfer_negotiations.h"

int bFixturesToday = 0;
int gFixtureSwitch = 1;
TPerson::Ptr ViewPerson;
TClub::Ptr ViewClub;
std::unique_ptr<TMatchReport> gMatchReport;

namespace {

// Two seasons with nothing to stop for means the world has no fixtures left:
// hand control back instead of stepping dates for ever.
constexpr int kMaxDaysPerPlay = 2 * 366;

int julian(const TDateTime& d)
{
    return TDateTime::Conv_Date2Julian(d);
}

void personalNews(const std::string& key, int sound)
{
    TNewsItem::Create(1, key, 0, 0, 0, 0, nullptr, 0, 0, 0, sound, 0.0f, "", 1);
}

// One simulated day (its daily update and its matches) commits as one
// transaction, and the saved game date commits with it: after a crash the
// career resumes at the first day not committed, and no day's writes are
// applied twice. Inside a caller's transaction the day only joins it.
class TDayTransaction {
public:
    explicit TDayTransaction(TDayLoopHost& host) : host_(host) {}
    ~TDayTransaction() { Commit(); }
    TDayTransaction(const TDayTransaction&) = delete;
    TDayTransaction& operator=(const TDayTransaction&) = delete;

    // The day's commit point: the date saved and the day committed. The
    // write-ahead journal reaches the career file by SQLite's own checkpoint
    // once it has grown: pages the days keep rewriting (the date, the log,
    // the tables) are copied once, not once a day with two syncs.
    void Commit()
    {
        if (!batch_.Active()) return;
        // The day's changes of the person store: one log row (or a fold)
        // in the day's transaction.
        PersonStore().DayDone();
        PersonStore().Flush();
        host_.SaveGame();
        batch_.Release();
    }

private:
    TDayLoopHost& host_;
    TDbBatch batch_;
    TPersonStore::TLogScope log_;
};

// A day left with fixtures unplayed (the loop stopped on the incident
// screen before playing the day) is played before the date moves on, in the
// right order for cups and tables, instead of being caught up or marked
// played later.
void playDayLeftBehind(TDayLoopHost& host)
{
    if (!FixturesToday(dateGame, 0, 1)) return;
    TDayTransaction day(host);
    AppLog("Playing the fixtures left on " + dateGame.mGet_String("DD-MMM-YYYY"));
    PlayMatches(dateGame);
}

} // namespace

int SetProgressBar(int percent, const std::string& text)
{
    DayLoopHost().SetProgressBar(percent, text);
    return 0;
}

int PlayMySound(int kind)
{
    DayLoopHost().PlayMySound(kind);
    return 0;
}

int CheckViewObjects()
{
    if (PlayerId > 0) ViewPerson = SelectPerson(PlayerId, 0, 0);
    if (PlayerClubId > 0) ViewClub = SelectClub(PlayerClubId, 0, 0);
    DayLoopHost().UpdateNationComboList();
    return 0;
}

int CheckNewspaperButton()
{
    AppLog("CheckNewspaperButton");
    TDayLoopHost& host = DayLoopHost();
    host.HideNewspaperButton();
    gMatchReport = TMatchReport::LoadMatchReport();
    if (!gMatchReport) return 0;
    const int today = julian(dateGame);
    if (gMatchReport->m_DateJulian > today - 3 && gMatchReport->m_DateJulian < today) {
        host.ShowNewspaperButton();
        return 1;
    }
    return 0;
}

int CheckTransferWindow()
{
    struct Date {
        int month, day;
        const char* key;
        bool opens;
    };
    static const Date kDates[] = {
        {6, 1, "CNEWS_TRANSFERWINDOWOPEN", true},      {1, 1, "CNEWS_TRANSFERWINDOWOPEN", true},
        {8, 24, "CNEWS_TRANSFERWINDOWCLOSING7", false}, {1, 24, "CNEWS_TRANSFERWINDOWCLOSING7", false},
        {8, 30, "CNEWS_TRANSFERWINDOWCLOSING1", false}, {1, 30, "CNEWS_TRANSFERWINDOWCLOSING1", false},
        {9, 1, "CNEWS_TRANSFERWINDOWCLOSED", false},    {2, 1, "CNEWS_TRANSFERWINDOWCLOSED", false},
    };
    int result = 0;
    for (const Date& d : kDates) {
        if (dateGame.Month != d.month || dateGame.Day != d.day) continue;
        TNewsItem::Create(2, d.key, 0, 0, 0, 0, nullptr, 0, 0, 0, 3, 0.0f, "", 1);
        if (d.opens) SetUpShortLists();
        result = 1;
    }
    if (TransferWindowOpen()) UpdateTransferNegotiations();
    return result;
}

int DoDailyUpdate()
{
    if (gOnlyCheckFixtures == 1) return 0;
    CheckManagerVacancies();
    SetProgressBar(10, "Please Wait");
    DoGamblersAndDrinkers();
    SetProgressBar(30, "Please Wait");
    DoTrainingHuman();
    const float injuredFor = PlayerId > 0 ? GetDatabaseFloat("injurylength", "personhealth", PlayerId) : 0.0f;
    {
        TDbBatch batch = TDbBatch::Join();
        UpdateHealthAll();
        SetProgressBar(50, "Please Wait");
        DoTrainingAll();
        SetProgressBar(70, "Please Wait");
    }
    if (injuredFor > 0 && GetDatabaseFloat("injurylength", "personhealth", PlayerId) < 1)
        personalNews("CNEWS_INJURYRECOVERY", 4);
    UpdateLoans();

    int result = THorse::DoDailyUpdate();
    switch (TDateTime::WeekDay(dateGame)) {
    case 5:
        if (PlayerId > 0) DoWeeklyFinances();
        result = 1;
        break;
    case 1:
        if (PlayerId > 0) DoWeeklyFreeTime();
        result = 1;
        break;
    default: break;
    }
    if (PlayerId > 0 && dateGame.Month == GetDatabaseInt("dobmonth", "person", PlayerId) &&
        dateGame.Day == GetDatabaseInt("dobday", "person", PlayerId)) {
        personalNews("CNEWS_HAPPYBIRTHDAY", 3);
        result = 1;
    }
    if (dateGame.Month == 12 && dateGame.Day == 25) {
        personalNews("CNEWS_MERRYCHRISTMAS", 3);
        result = 1;
    }
    if (CheckTransferWindow() == 1) result = 1;
    SetProgressBar(90, "Please Wait");
    UpdateContracts();
    if (TContractOffer::CheckForOffers() == 1) result = 1;
    TSponsor::CheckSponsorExpiry();
    TContractOffer::UpdateDelay();
    TContractOffer::CheckContractButton();
    if (CheckNewspaperButton() == 1) result = 1;
    CheckInternationalSquadSelection();
    if (CheckPlayerAwards() != 0) result = 1;
    SetProgressBar(99, "Please Wait");
    return result;
}

int PlayTime(int quiet)
{
    TDayLoopHost& host = DayLoopHost();
    if (quiet == 0) host.SaveGame();
    if (bFixturesToday == 0) playDayLeftBehind(host);
    int played = 0, stop = 0;
    for (int days = 0;; ++days) {
        if (days >= kMaxDaysPerPlay) {
            AppLog("PlayTime: no fixture or incident in " + IntToText(days) + " days, stopping");
            break;
        }
        TDayTransaction day(host);
        if (bFixturesToday != 0) {
            // The day was stopped before its matches: play it now, from the
            // fixtures screen only.
            AppLog("Fixtures Today");
            if (host.CurrentScreen() != "fixturescreen") {
                host.ButtonFixtures();
                day.Commit();
                return 0;
            }
        } else {
            SetProgressBar(1, "Please Wait");
            dateGame = TDateTime::Add("D", 1, dateGame);
            host.UpdatePanelDate();
            CheckSeasonStart(0);
            if (DoDailyUpdate() != 0) stop = 1;
            bFixturesToday = FixturesToday(dateGame, 0, gFixtureSwitch);
            AppLog("bFixturesToday:" + IntToText(bFixturesToday));
            if (bFixturesToday != 0) {
                if (quiet == 0)
                    host.ButtonFixtures();
                else
                    host.ButtonHome();
                day.Commit();
                return 0;
            }
            if (quiet == 0 && gOnlyCheckFixtures == 0 && host.CheckForIncident() != 0) {
                host.ShowIncidentScreen();
                day.Commit();
                return 0;
            }
        }
        host.DoDisplay();
        if (FixturesToday(dateGame, 0, 1)) {
            played = PlayMatches(dateGame);
            // Nobody watched this day's matches: no reason to stop.
            if (bFixturesToday == 0) played = 0;
        }
        bFixturesToday = 0;
        day.Commit();
        if (played == 1 || stop == 1 || host.StopAfterDay()) break;
    }
    DoFixtureFaultCheck();
    if (played != 0)
        host.ButtonFixtures();
    else
        host.ButtonHome();
    if (host.NewspaperButtonShown()) TMessageTip::DoTip("CMESSAGETIP_NEWSPAPER");
    return 0;
}

void TDayLoopMatchDay::MatchLoop(TFixture& fixture)
{
    ::CalculateResult(fixture, dateGame, -1);
}

void TDayLoopMatchDay::CalculateResult(TFixture& fixture, const TDateTime& date)
{
    ::CalculateResult(fixture, date, -1);
}

void InstallDayLoop(TDayLoopHost* host, TDayLoopMatchDay* matchDay)
{
    static TDayLoopMatchDay textMatchDay;
    InstallSeasonMatchDay();
    SetMatchDaySeams(matchDay ? matchDay : &textMatchDay);
    SetDayLoopHost(host);
}
