/*
 * Lets the user pair two sides on the start screen and plays one match between them on a separate
 * database. Opening the panel opens or rebuilds that file, draws two clubs and fills the combos;
 * id lists run parallel to the combo items, so a selected row gives a database id. Play turns the
 * choice into a fixture, lends the player globals to the match, then closes the database and goes
 * back to the start screen. A fixture's team ids may be club or nation ids, and m_Level tells
 * which, also when the health rows are filled.
 */
#include "game/screens/quick_match.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/worldcore/person_store.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/career/temp_tables.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/nation.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/start_screen.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_tables.h"
#include "game/world/training.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <vector>

// These are null until SetUpQuickMatchGlobals has run and again after a GUI reset, so check them
// before use.
vek_TPanel* pan_QuickMatch = nullptr;
vek_TComboBox* cmb_QuickMatch_Nation1 = nullptr;
vek_TComboBox* cmb_QuickMatch_Club1 = nullptr;
vek_TComboBox* cmb_QuickMatch_Nation2 = nullptr;
vek_TComboBox* cmb_QuickMatch_Club2 = nullptr;
vek_TButton* btn_QuickMatch_Play = nullptr;
vek_TButton* btn_QuickMatch_IntClub1 = nullptr;
vek_TButton* btn_QuickMatch_IntClub2 = nullptr;

std::vector<std::string> qnationlist1, qnationlist2, qclublist1, qclublist2;
// Neither SetUpQuickMatchGlobals nor UpdateQuickMatchPanel resets these, so a side stays
// international when the panel is filled again.
int gQuickMatchInternational1 = 0;
int gQuickMatchInternational2 = 0;

namespace {

std::string QuickMatchPath() { return CareerFilePath("QuickMatch"); }

// The dbinfo creation date of a database file, read on a read-only
// connection of its own; 0 when it cannot be read.
int CreationDate(const std::string& path)
{
    TSQLiter file;
    if (file.Open(path, 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK) return 0;
    TStatement st = file.Prepare("SELECT creationdate FROM dbinfo WHERE id = 1");
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// Holds references to the globals, not copies: changing a list or flag through it changes the
// global, and a gadget pointer is seen as it is now.
struct TSide {
    vek_TComboBox*& nation;
    vek_TComboBox*& club;
    vek_TButton*& intClub;
    std::vector<std::string>& nations;
    std::vector<std::string>& clubs;
    int& international;
};

TSide Side(int n)
{
    if (n == 1)
        return {cmb_QuickMatch_Nation1, cmb_QuickMatch_Club1, btn_QuickMatch_IntClub1, qnationlist1, qclublist1,
                gQuickMatchInternational1};
    return {cmb_QuickMatch_Nation2, cmb_QuickMatch_Club2, btn_QuickMatch_IntClub2, qnationlist2, qclublist2,
            gQuickMatchInternational2};
}

// Lists the clubs of the nation selected on side n, sorted by name, and selects clubId if it is
// among them.
int UpdateClubCombo(int n, int clubId)
{
    TSide side = Side(n);
    const int nationId = GetSelectedIdFromList(side.nations, SelectedItemOf(side.nation));
    EmptyCombo(side.club);
    side.clubs.clear();
    // The shared TClub::list serves as sorting space here. Its former contents are lost, and the
    // clubs put in carry only an id and a name.
    TClub::list.Make();
    TClub::list.Clear();
    TStatement st = db.Prepare("SELECT id, name FROM club WHERE nation = ?", nationId);
    while (st.Ok() && st.Next()) {
        auto club = std::make_shared<TClub>();
        club->m_Id = st.Int(0);
        club->m_Name = st.Text(1);
        TClub::list.Append(club);
    }
    TClub::m_SortBy = SortKey::Name;
    TClub::list.Sort(true);
    int chosen = -1;
    for (const auto& club : TClub::list) {
        // Taken before the push, the size is the row this club is about to get.
        if (club->m_Id == clubId) chosen = static_cast<int>(side.clubs.size());
        if (side.club) side.club->AddItem(club->m_Name);
        side.clubs.push_back(std::to_string(club->m_Id));
    }
    vek_FlushEvents();
    // A nation chosen by the user (club 0) leaves the club unchosen.
    if (clubId != 0 && chosen >= 0) SelectComboItem(side.club, chosen);
    return 0;
}

// Reads tempclub, so a quick-match database must be open. A club that is not found gives nation 0.
int NationOfClub(int clubId)
{
    TStatement st = db.Prepare("SELECT nation FROM tempclub WHERE id = ?", clubId);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// The club selection is left alone and its combo only dimmed, so flipping twice brings back the
// same choice.
void FlipInternational(int n)
{
    int& flag = Side(n).international;
    flag = flag == 0 ? 1 : 0;
    UpdateQuickMatchIntClubButtons();
}

} // namespace

void SetUpQuickMatchGlobals()
{
    pan_QuickMatch = vek_GetGadgetAs<vek_TPanel>("quickmatchpanel");
    cmb_QuickMatch_Nation1 = vek_GetGadgetAs<vek_TComboBox>("quickmatchpanel/cmb_nation1");
    cmb_QuickMatch_Club1 = vek_GetGadgetAs<vek_TComboBox>("quickmatchpanel/cmb_club1");
    cmb_QuickMatch_Nation2 = vek_GetGadgetAs<vek_TComboBox>("quickmatchpanel/cmb_nation2");
    cmb_QuickMatch_Club2 = vek_GetGadgetAs<vek_TComboBox>("quickmatchpanel/cmb_club2");
    btn_QuickMatch_Play = vek_GetGadgetAs<vek_TButton>("quickmatchpanel/btn_quickmatchplay");
    btn_QuickMatch_IntClub1 = vek_GetGadgetAs<vek_TButton>("quickmatchpanel/btn_intclub1");
    btn_QuickMatch_IntClub2 = vek_GetGadgetAs<vek_TButton>("quickmatchpanel/btn_intclub2");
    // The id lists must match the combos' items, so they start empty and are filled together with
    // them in UpdateQuickMatchPanel.
    qnationlist1.clear();
    qnationlist2.clear();
    qclublist1.clear();
    qclublist2.clear();
}

int ButtonQuickMatch()
{
    if (!StartButtonActive(btn_NewGame_QuickMatch) || !pan_QuickMatch) return 0;
    // Read before the toggle: a panel hidden now is the one about to open.
    const bool open = pan_QuickMatch->gHidden != 0;
    ToggleStartPanel(pan_QuickMatch, btn_NewGame_QuickMatch);
    if (open) {
        UpdateQuickMatchPanel();
    } else {
        // Closing the panel gives up the quick-match file and points dbGame at the world again,
        // the same end state as after a match.
        db.Close();
        dbGame = "TVL4.db";
    }
    return 0;
}

int SetUpNewQuickMatchDB()
{
    // Comes first because the steps below write into the database it leaves open.
    if (CreateNewDatabase(1) != 0) return -1;
    CreateOptionTables();
    UpdateDatabaseInt("matchoptions", "autoselect", 1, 1);
    CreatePersonTables();
    UpdateGlobalRank(1);
    return 0;
}

int OpenQuickMatchDatabase(bool compareDates)
{
    const std::string path = QuickMatchPath();
    // Each test below can only turn reuse off, and whatever fails ends in the rebuild at the
    // bottom. The caller sees -1 only when that rebuild fails too.
    bool reuse = FileExists(path);
    if (reuse && compareDates) {
        const int world = CreationDate(gAppLoc + "Database/TVL4.db");
        const int quick = CreationDate(path);
        AppLog("TVL4.db creationdate:" + std::to_string(world));
        AppLog("QuickMatch.db creationdate:" + std::to_string(quick));
        // An equal date is good enough. The test for 0 matters when neither date can be read: 0 >=
        // 0 alone would keep an unreadable copy.
        reuse = quick != 0 && quick >= world;
    }
    if (reuse) {
        const std::string problem = CheckDatabaseFileIntegrity(path, true);
        if (!problem.empty()) {
            AppLog("QuickMatch.db is damaged, rebuilding it: " + problem, LOG_ERROR);
            reuse = false;
        }
    }
    if (reuse) {
        AppLog("Open DB:" + path);
        if (OpenMyDatabase(path) == SQLITE_OK && SetUpPragmas() == SQLITE_OK) {
            dbGame = "QuickMatch";
            // Needed on reuse as well, since the club draw and NationOfClub read tempclub.
            CreateTempTables();
            return 0;
        }
        AppLog("QuickMatch.db cannot be opened, rebuilding it: " + db.LastError(), LOG_ERROR);
        db.Close();
    }
    return SetUpNewQuickMatchDB();
}

int UpdateQuickMatchPanel()
{
    TScreenMessage::Clear();
    for (vek_TComboBox* combo : {cmb_QuickMatch_Nation1, cmb_QuickMatch_Club1, cmb_QuickMatch_Nation2,
                                 cmb_QuickMatch_Club2})
        EmptyCombo(combo);
    for (auto* list : {&qnationlist1, &qnationlist2, &qclublist1, &qclublist2}) list->clear();
    // The combos and id lists are already empty here, so a failure leaves no rows or ids from an
    // earlier database.
    if (OpenQuickMatchDatabase(true) != 0) return 0;
    // Read afresh from this database: a list left by a career may be a
    // filtered one.
    TNation::SelectNationsAll();

    // One draw in eight takes any club, the others only clubs with a strength above 75. The fixed
    // order by id makes a drawn index mean the same club each time. Both stay 0 when no club
    // qualifies.
    int club1 = 0, club2 = 0;
    {
        // Two different clubs drawn by the game's generator: SQL's RANDOM()
        // follows no seed, so the same seed would pair differently.
        const char* sql = Rand(1, 8) == 1 ? "SELECT id FROM tempclub ORDER BY id"
                                          : "SELECT id FROM tempclub WHERE strength > 75 ORDER BY id";
        std::vector<int> ids;
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
        const int n = static_cast<int>(ids.size());
        if (n > 0) {
            const int first = Rand(0, n - 1);
            club1 = ids[static_cast<size_t>(first)];
            if (n > 1) {
                // Draws from one slot fewer and steps over the first club, so no redraw is needed:
                // with 5 clubs and first = 2, the draws 0, 1, 2, 3 become 0, 1, 3, 4.
                int second = Rand(0, n - 2);
                if (second >= first) ++second;
                club2 = ids[static_cast<size_t>(second)];
            }
        }
    }
    AppLog("ClubId1=" + std::to_string(club1));
    AppLog("ClubId2=" + std::to_string(club2));
    const int nation1 = NationOfClub(club1), nation2 = NationOfClub(club2);
    if (TNation::list.Empty()) return 0;
    AppLog("Nation List Exists");
    TNation::m_SortBy = 1;
    TNation::list.Sort(true);

    // Row 0 stays selected when a drawn club's nation is not listed.
    int index1 = 0, index2 = 0;
    for (const auto& nation : TNation::list) {
        // Nations without clubs are left out, so a combo row is not an index into TNation::list;
        // the rows are counted by the id lists instead.
        if (ClubsInThisNationCheck(nation->m_Id, 0) == 0) continue;
        if (nation->m_Id == nation1) index1 = static_cast<int>(qnationlist1.size());
        if (nation->m_Id == nation2) index2 = static_cast<int>(qnationlist2.size());
        for (auto* list : {&qnationlist1, &qnationlist2}) list->push_back(std::to_string(nation->m_Id));
        for (vek_TComboBox* combo : {cmb_QuickMatch_Nation1, cmb_QuickMatch_Nation2})
            if (combo) combo->AddItem(nation->m_Name);
    }
    vek_FlushEvents();
    // The nations must be selected before the club combos are filled, because UpdateClubCombo
    // takes the nation from the selected row.
    SelectComboItem(cmb_QuickMatch_Nation1, index1);
    SelectComboItem(cmb_QuickMatch_Nation2, index2);
    UpdateQuickMatchClub1Cmb(club1);
    UpdateQuickMatchClub2Cmb(club2);
    UpdateQuickMatchIntClubButtons();
    return 0;
}

int UpdateQuickMatchClub1Cmb(int clubId) { return UpdateClubCombo(1, clubId); }
int UpdateQuickMatchClub2Cmb(int clubId) { return UpdateClubCombo(2, clubId); }

int UpdateQuickMatchIntClubButtons()
{
    for (int n : {1, 2}) {
        TSide side = Side(n);
        const bool international = side.international == 1;
        if (side.intClub) side.intClub->SetText(GetLocaleText(international ? "International" : "Club"));
        if (side.club) side.club->SetAlpha(international ? 0.5f : 1.0f);
    }
    return 0;
}

int QuickMatchChoiceComplete()
{
    for (int n : {1, 2}) {
        TSide side = Side(n);
        // An international side passes without a club. A club side fails after its nation has been
        // changed, until a club is picked again.
        if (side.international == 0 && SelectedItemOf(side.club) < 0) return 0;
    }
    return 1;
}

TFixture QuickMatchFixture()
{
    TFixture f;
    const auto team = [](int n) {
        TSide side = Side(n);
        return side.international == 1 ? GetSelectedIdFromList(side.nations, SelectedItemOf(side.nation))
                                       : GetSelectedIdFromList(side.clubs, SelectedItemOf(side.club));
    };
    f.m_HomeTeam = team(1);
    f.m_AwayTeam = team(2);
    f.m_MatchType = 3;
    const bool nat1 = gQuickMatchInternational1 == 1, nat2 = gQuickMatchInternational2 == 1;
    // For example, a nation at home against a club gives 2. SetUpHealthTableForQuickMatch uses the
    // same number as its row in kSides, so the two must change together.
    f.m_Level = !nat1 && !nat2 ? 0 : nat1 && nat2 ? 1 : nat1 ? 2 : 3;
    return f;
}

int ButtonQuickMatchPlay()
{
    if (QuickMatchChoiceComplete() == 0) return 0;
    // Comparing rows is enough, as both nation combos hold the same rows and the club rows follow
    // from the nation. An equal pair draws a new one instead of playing.
    if (SelectedItemOf(cmb_QuickMatch_Nation1) == SelectedItemOf(cmb_QuickMatch_Nation2) &&
        SelectedItemOf(cmb_QuickMatch_Club1) == SelectedItemOf(cmb_QuickMatch_Club2)) {
        UpdateQuickMatchPanel();
        return 0;
    }
    if (!db.IsOpen()) return 0;
    TScreenMessage::Clear();
    SetProgressBar(100, "Please Wait");
    dateGame.Set_DateCurrent();
    UpdatePanel_Date();
    TFixture fixture = QuickMatchFixture();
    Screens().UpdateGlobalJoyDevice();
    // The match plays the user as the manager of the home side; what the
    // start screen had is put back afterwards.
    const int clubBefore = PlayerClubId, classBefore = PlayerClass;
    // At levels 1 and 2 this is a nation id, not a club id.
    PlayerClubId = fixture.m_HomeTeam;
    PlayerClass = 2;
    AppLog("QuickMatch: " + std::to_string(fixture.m_HomeTeam) + " v " + std::to_string(fixture.m_AwayTeam) +
           " level " + std::to_string(fixture.m_Level));
    MatchDaySeams().PlayQuickMatch(fixture);
    PlayerClubId = clubBefore;
    PlayerClass = classBefore;
    // Cleared before the database closes, so that the start screen does not go on with a person or
    // club viewed during the match.
    ViewPerson = nullptr;
    ViewClub = nullptr;
    db.Close();
    dbGame = "TVL4.db";
    SetUpScreen_StartGame();
    return 0;
}

int SetUpHealthTableForQuickMatch(const TFixture& fixture)
{
    AppLog("SetUpHealthTableForQuickMatch");
    // Which column names each side: club or nationality, by level.
    static const char* const kSides[4][2] = {
        {"club", "club"}, {"nationality", "nationality"}, {"nationality", "club"}, {"club", "nationality"}};
    // The level is used as an index into kSides, so it is checked first.
    if (fixture.m_Level < 0 || fixture.m_Level > 3) return 0;
    const auto& cols = kSides[fixture.m_Level];
    // The ids are collected first, and the block ends the reading statement before the transaction
    // begins.
    std::vector<int> ids;
    {
        // Only the column names are joined into the text; the ids are bound. At level 2 with home
        // 7 and away 12 this finds everyone with nationality 7 or club 12, and a person who fits
        // both comes up once.
        TStatement st = db.Prepare(std::string("SELECT id FROM person WHERE ") + cols[0] + " = ? OR " + cols[1] +
                                       " = ?",
                                   fixture.m_HomeTeam, fixture.m_AwayTeam);
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    // One transaction for both squads spares SQLite a commit for each row.
    db.Query("BEGIN;");
    {
        // A person who already has a row keeps it; the values drawn below go to the store in
        // either case. The block ends the statement before the COMMIT.
        TStatement insert =
            db.Prepare("INSERT OR IGNORE INTO personhealth VALUES(?, 100, 100, 100, 0, 0, 0, 0, 0)");
        // The health numbers live in the person store.
        TPersonStore& store = PersonStore();
        const TPersonStore::TLogScope log;
        for (int id : ids) {
            // SQLite takes new bindings only on a reset statement, so this comes before BindAll on
            // each pass.
            insert.Reset(true);
            insert.BindAll(id);
            insert.Next();
            // Two draws per person, energy first: changing their order or adding one changes what
            // a given seed produces.
            const double energy = Rnd(85.0, 100.0);
            const int confidence = Rand(65, 100);
            store.Set(id, TPersonStore::Energy, energy);
            store.Set(id, TPersonStore::Confidence, confidence);
            store.Set(id, TPersonStore::InjuryType, 0);
            store.Set(id, TPersonStore::InjuryLength, 0);
        }
    }
    db.Query("COMMIT;");
    return 0;
}

void AddQuickMatchDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // A newly selected nation passes club 0, which refills the club combo without choosing one.
    // The club combos need no row, as their selection is read when Play is pressed.
    AddDispatchRows({
        DispatchRow(kSelect, cmb_QuickMatch_Nation1, false, [](TFixture*) { UpdateQuickMatchClub1Cmb(0); }),
        DispatchRow(kSelect, cmb_QuickMatch_Nation2, false, [](TFixture*) { UpdateQuickMatchClub2Cmb(0); }),
        DispatchRow(kSelect, btn_QuickMatch_IntClub1, false, [](TFixture*) { FlipInternational(1); }),
        DispatchRow(kSelect, btn_QuickMatch_IntClub2, false, [](TFixture*) { FlipInternational(2); }),
        DispatchRow(kSelect, btn_QuickMatch_Play, true, [](TFixture*) { ButtonQuickMatchPlay(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The initialiser does the work, registering the pointers at program start; the constant itself is
// not read, hence maybe_unused. A new gadget pointer must be added here too. The id lists are not
// covered: SetUpQuickMatchGlobals clears them.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_QuickMatch, cmb_QuickMatch_Nation1, cmb_QuickMatch_Club1, cmb_QuickMatch_Nation2, cmb_QuickMatch_Club2,
                     btn_QuickMatch_Play, btn_QuickMatch_IntClub1, btn_QuickMatch_IntClub2);
} // namespace
