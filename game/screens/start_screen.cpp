/*
 * Runs the program's start screen: it looks up and builds the gadgets, opens one of the load,
 * replay and quick match panels at a time, and acts on the row selected there. The button
 * transparency doubles as state, since a start button at less than full alpha counts as disabled.
 * Saved careers and replays are read from their folders each time a table is refilled, and the
 * name in column 0 is what later leads back to the file. SetUpStartGameGlobals has to run before
 * the other functions have gadgets to work on; the gadget pointers are null until then.
 */
#include "game/screens/start_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_files.h"
#include "game/career/save_game.h"
#include "game/model/replay_data.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/screens/help_pages.h"
#include "game/screens/new_player_wizard.h"
#include "game/screens/quick_match.h"
#include "game/screens/web_links.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/fixtures_of_day.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
#include "platform/stream.h"

// Null until SetUpStartGameGlobals runs, and null afterwards for a gadget that could not be found
// or made, so users of these pointers check them first.
vek_TPanel* pan_Copyright = nullptr;
vek_TButton* btn_WebUpdate = nullptr;
vek_TButton* btn_WebGoals = nullptr;
vek_TButton* btn_WebForum = nullptr;
vek_TButton* btn_WebHome = nullptr;
vek_TLabel* lbl_Copyright = nullptr;
vek_TLabel* lbl_Version = nullptr;
vek_TPanel* pan_Exit = nullptr;
vek_TButton* btn_Exit = nullptr;
vek_TButton* btn_StartHelp = nullptr;
vek_TButton* btn_NewGame_New = nullptr;
vek_TButton* btn_NewGame_Load = nullptr;
vek_TButton* btn_NewGame_QuickMatch = nullptr;
vek_TButton* btn_NewGame_Replays = nullptr;
vek_TPanel* pan_LoadGame = nullptr;
vek_TButton* btn_LoadGame_Load = nullptr;
vek_TTable* tbl_LoadGame_Load = nullptr;
vek_TLabel* lbl_LoadGame_None = nullptr;
vek_TButton* btn_LoadGame_Del = nullptr;
vek_TPanel* pan_LoadReplay = nullptr;
vek_TButton* btn_LoadReplay_Load = nullptr;
vek_TTable* tbl_LoadReplay = nullptr;
vek_TButton* btn_LoadReplay_Del = nullptr;
vek_TButton* btn_LoadReplay_GOTM = nullptr;

namespace {

// A 16 x 16 image button of the bottom bar or the exit panel; none without
// the panel (a parentless button would float over every screen).
vek_TButton* SmallButton(const char* name, const char* file, int x, vek_TPanel* parent)
{
    // With no parent the caller's pointer becomes null, which the tooltip loop has to allow for.
    if (!parent) return nullptr;
    vek_TButton* button = vek_CreateImageButton(name, ButtonPictureFolder() + file, x, 7, 16, 16, parent);
    RegisterImageButton(button);
    return button;
}

// Built anew on each call, so it reflects the current pointers after a set-up or a GUI reset.
// Entries can be null and callers must check them.
std::vector<vek_TButton*> StartButtons()
{
    return {btn_NewGame_New, btn_NewGame_Load, btn_NewGame_QuickMatch, btn_NewGame_Replays};
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than the ending. For "a.rep" and ".rep" it compares 4 characters from position 1.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name in column 0 of a table's selected row; none without a selection.
std::optional<std::string> SelectedName(vek_TTable* table)
{
    // The row is checked against both ends, so an empty table gives no name even if row 0 was
    // selected in it. Load and delete rely on this as their only test for a usable selection.
    if (!table) return std::nullopt;
    const int row = table->SelectedItem();
    if (row < 0 || row >= table->CountItems()) return std::nullopt;
    return table->GetText(row, 0);
}

// A missing gadget counts as hidden.
bool Shown(const vek_TGadget* gadget) { return gadget && gadget->gHidden == 0; }

} // namespace

// Fetches the gadgets by their path in the loaded GUI and creates the image buttons in code. The
// parent panels are looked up before the buttons that go on them, because SmallButton makes
// nothing without its panel.
void SetUpStartGameGlobals()
{
    pan_Copyright = vek_GetGadgetAs<vek_TPanel>("copyrightpanel");
    // The web buttons are placed from the right edge in steps of 23: 16 for the picture and 7 for
    // the gap. In a panel 800 wide the first stands at 777 and ends at 793, the next ones at 754,
    // 731 and 708.
    const int width = pan_Copyright ? static_cast<int>(pan_Copyright->gW) : 0;
    // All four share one name: the dispatcher tells them apart by identity.
    btn_WebUpdate = SmallButton("btn_Update", "DownloadSmall.png", width - 23, pan_Copyright);
    btn_WebGoals = SmallButton("btn_Update", "GoalsSmall.png", width - 46, pan_Copyright);
    btn_WebForum = SmallButton("btn_Update", "ForumSmall.png", width - 69, pan_Copyright);
    btn_WebHome = SmallButton("btn_Update", "HomeSmall.png", width - 92, pan_Copyright);
    lbl_Copyright = vek_GetGadgetAs<vek_TLabel>("copyrightpanel/company");
    lbl_Version = vek_GetGadgetAs<vek_TLabel>("starttitlepanel/lbl_version");
    // The start screen has no title bar: its help button stands in the title.
    btn_StartHelp = nullptr;
    // The pointer was set to null just before, so without a title panel no button of an earlier
    // set-up is left in it.
    if (vek_TGadget* title = vek_GetGadget("starttitlepanel")) {
        btn_StartHelp = vek_CreateImageButton("btn_StartHelp", ButtonPictureFolder() + "Help.png", 620, 10, 32, 32, title);
        RegisterImageButton(btn_StartHelp);
    }
    pan_Exit = vek_GetGadgetAs<vek_TPanel>("startexitpanel");
    btn_Exit = SmallButton("btn_Exit", "QuitSmall.png", 7, pan_Exit);
    // The address of the pointer is registered, not its present value.
    RegisterHelpIcon("btn_Exit", &btn_Exit);
    btn_NewGame_New = vek_GetGadgetAs<vek_TButton>("startpanel/btn_newgame");
    btn_NewGame_Load = vek_GetGadgetAs<vek_TButton>("startpanel/btn_loadgame");
    btn_NewGame_QuickMatch = vek_GetGadgetAs<vek_TButton>("startpanel/btn_quickmatch");
    btn_NewGame_Replays = vek_GetGadgetAs<vek_TButton>("startpanel/btn_replays");
    pan_LoadGame = vek_GetGadgetAs<vek_TPanel>("loadgamepanel");
    btn_LoadGame_Load = vek_GetGadgetAs<vek_TButton>("loadgamepanel/btn_loadgame");
    tbl_LoadGame_Load = vek_GetGadgetAs<vek_TTable>("loadgamepanel/tbl_load");
    lbl_LoadGame_None = vek_GetGadgetAs<vek_TLabel>("loadgamepanel/lbl_nocareer");
    btn_LoadGame_Del = vek_GetGadgetAs<vek_TButton>("loadgamepanel/btn_delgame");
    pan_LoadReplay = vek_GetGadgetAs<vek_TPanel>("replayspanel");
    btn_LoadReplay_Load = vek_GetGadgetAs<vek_TButton>("replayspanel/btn_loadreplay");
    tbl_LoadReplay = vek_GetGadgetAs<vek_TTable>("replayspanel/tbl_replays");
    btn_LoadReplay_Del = vek_GetGadgetAs<vek_TButton>("replayspanel/btn_delreplay");
    btn_LoadReplay_GOTM = vek_GetGadgetAs<vek_TButton>("replayspanel/btn_gotm");
    // lang-keys
    const std::pair<vek_TButton*, const char*> tips[] = {{btn_WebUpdate, "TIP_WebUpdate"}, {btn_WebGoals, "TIP_WebGoals"},
                                                          {btn_WebForum, "TIP_WebForum"},   {btn_WebHome, "TIP_WebHome"},
                                                          {btn_Exit, "TIP_Exit"},           {btn_StartHelp, "Help"}};
    // The pairs hold copies of the pointers, so the array has to be built after the buttons are
    // made. Buttons that were not made are skipped.
    for (const auto& [button, key] : tips)
        if (button) button->gTip = GetLocaleText(key);
    if (FileExists(gAppLoc + "Settings/Engine.ini")) ReadWebAddresses(gAppLoc + "Settings/Engine.ini");
    SetUpQuickMatchGlobals();
}

// Brings the screen to its starting state whatever was open before; ButtonLoadReplay also uses it
// to return from a replay.
int SetUpScreen_StartGame()
{
    AppLog("SetUpScreen_StartGame");
    vek_SetScreen("startscreen", 1);
    if (lbl_Copyright) lbl_Copyright->SetText(GetLocaleText("Copyright"));
    if (lbl_Version) lbl_Version->SetText("v" + gVersion);
    SetToolTips();
    SetUpTitleBar();
    // Hiding the panels and restoring full alpha belong together. A button left at half alpha with
    // no panel open would ignore clicks, and there would be no open panel whose closing could
    // restore it.
    for (vek_TPanel* panel : {pan_LoadGame, pan_LoadReplay, pan_QuickMatch}) SetGadgetShown(panel, false);
    for (vek_TButton* button : StartButtons())
        if (button) button->SetAlpha(1.0f);
    Screens().ShowGlobeEntities(3);
    return 0;
}

bool StartButtonActive(const vek_TButton* button)
{
    // The exact comparison works because the start buttons are only ever set here to 1.0 or 0.5,
    // both of which a float holds exactly.
    return button && button->gAlpha == 1.0f;
}

// Opens a hidden panel or closes a shown one. The panel's own button keeps its full alpha, so it
// still answers the click that closes the panel, while the other three are dimmed and thereby
// locked. That is what keeps two panels from being open together.
void ToggleStartPanel(vek_TPanel* panel, vek_TButton* own)
{
    if (!panel) return;
    const bool open = !Shown(panel);
    SetGadgetShown(panel, open);
    for (vek_TButton* button : StartButtons())
        if (button && button != own) button->SetAlpha(open ? 0.5f : 1.0f);
}

int ButtonLoadGamePanel()
{
    if (!StartButtonActive(btn_NewGame_Load)) return 0;
    // The table is refilled on every toggle, so files added or removed since the last opening show
    // up; on closing the refill has no visible use.
    UpdateLoadTable();
    ToggleStartPanel(pan_LoadGame, btn_NewGame_Load);
    return 0;
}

int ButtonReplays()
{
    if (!StartButtonActive(btn_NewGame_Replays)) return 0;
    UpdateReplayTable();
    ToggleStartPanel(pan_LoadReplay, btn_NewGame_Replays);
    return 0;
}

// Closes through the panel's own button handler, so the other start buttons get their alpha back
// as well. The comma discards the handler's 0 and returns true. False tells the caller that no
// panel was open.
bool CloseStartPanel()
{
    if (Shown(pan_LoadGame)) return ButtonLoadGamePanel(), true;
    if (Shown(pan_LoadReplay)) return ButtonReplays(), true;
    if (Shown(pan_QuickMatch)) return ButtonQuickMatch(), true;
    return false;
}

int ButtonStartNewGame()
{
    // Does nothing while a panel is open, since the button is then dimmed.
    if (!StartButtonActive(btn_NewGame_New)) return 0;
    return ButtonNewGame();
}

// Returns one row per readable career: the file name without ".db" and the game date stored
// inside. The folder must end in a slash because the entry is appended directly. A file that
// cannot be read is logged and left out, and the listing goes on.
std::vector<TCareerListRow> ListCareers(const std::string& folder)
{
    std::vector<TCareerListRow> rows;
    for (const std::string& entry : LoadDir(folder)) {
        // The program's own quick-match file, in exactly this letter case.
        if (!EndsWith(entry, ".db") || entry == "QuickMatch.db") continue;
        const std::string path = folder + entry;
        // A directory whose name happens to end in ".db" is passed over.
        if (FileType(path) != FILETYPE_FILE) continue;
        // A connection of its own, immutable: the program's one connection
        // stays closed, no listed file can be changed by listing it and no
        // -wal or -shm file is left beside it.
        TSQLiter save;
        if (save.Open(path, 1, TSQLiter::OpenMode::Immutable) != SQLITE_OK) {
            AppLog("UpdateLoadTable: cannot open " + entry + ": " + save.LastError(), LOG_ERROR);
            continue;
        }
        // Two failures end up here: a database without the gamedata table fails at Prepare, one
        // without a row of id 1 fails at Next. The statement is declared after the connection and
        // is therefore destroyed before it, also on continue.
        TStatement st = save.Prepare("SELECT year, month, day FROM gamedata WHERE id = 1");
        if (!st.Ok() || !st.Next()) {
            AppLog("UpdateLoadTable: " + entry + " is not a career: " + save.LastError());
            continue;
        }
        const TDateTime date = TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2));
        // The last 3 characters are ".db", so "Rovers.db" is listed as "Rovers".
        rows.push_back({entry.substr(0, entry.size() - 3), TDateTime::Get_String(date, "DD MMM YYYY")});
    }
    return rows;
}

// Reduces the replay's header to what the list needs. On failure it returns nothing and leaves the
// reason in error for the caller to log. The values are given by position, so their order must
// match the members of TReplayHeader.
std::optional<TReplayHeader> ReadReplayHeader(const std::string& path, std::string& error)
{
    TReplayHeaderData data;
    if (!LoadReplayHeader(path, data, error)) return std::nullopt;
    return TReplayHeader{data.pname, data.sixname1, data.sixname2, data.scr1, data.scr2};
}

std::vector<TReplayListRow> ListReplays(const std::string& folder)
{
    // A missing folder is made (the start-up makes it too), never fatal.
    if (FileType(folder) != FILETYPE_DIR) CreateDir(folder, true);
    std::vector<TReplayListRow> rows;
    for (const std::string& entry : LoadDir(folder)) {
        if (!EndsWith(entry, ".rep")) continue;
        std::string error;
        const auto header = ReadReplayHeader(folder + entry, error);
        if (!header) {
            AppLog("UpdateReplayTable: skipped " + entry + ": " + error, LOG_ERROR);
            continue;
        }
        // The last 4 characters are ".rep". A file "Final.rep" with scores 2 and 1 becomes the
        // name "Final", both teams joined by the locale's versus word, and "2-1".
        rows.push_back({entry.substr(0, entry.size() - 4),
                        header->team1 + " " + GetLocaleText("sla_versus") + " " + header->team2,
                        std::to_string(header->score1) + "-" + std::to_string(header->score2)});
    }
    return rows;
}

int UpdateLoadTable()
{
    if (!tbl_LoadGame_Load) return 0;
    tbl_LoadGame_Load->ClearItems();
    vek_FlushEvents();
    for (const auto& row : ListCareers(gSaveLoc + "Save/")) tbl_LoadGame_Load->AddItem({row.name, row.date});
    // Preselects the first row, so load and delete work without a click on the table first.
    tbl_LoadGame_Load->SelectItem(0);
    vek_FlushEvents();
    // An empty list says how a career is made.
    if (lbl_LoadGame_None) {
        if (tbl_LoadGame_Load->CountItems() == 0) lbl_LoadGame_None->Show();
        else lbl_LoadGame_None->Hide();
    }
    return 0;
}

int UpdateReplayTable()
{
    if (!tbl_LoadReplay) return 0;
    tbl_LoadReplay->ClearItems();
    vek_FlushEvents();
    for (const auto& row : ListReplays(gSaveLoc + "Replays/"))
        tbl_LoadReplay->AddItem({row.name, row.teams, row.score});
    tbl_LoadReplay->SelectItem(0);
    vek_FlushEvents();
    return 0;
}

// Passes the career on through the global dbGame, as LoadGame takes no argument. A result of 0
// means failure here, and the screen then stays as it is.
int ButtonLoadGame()
{
    const auto name = SelectedName(tbl_LoadGame_Load);
    if (!name) return 0;
    TScreenMessage::Clear();
    dbGame = *name;
    if (LoadGame() == 0) {
        AppLog("ButtonLoadGame: " + *name + " was not loaded");
        return 0;
    }
    UpdatePanel_Date();
    // Worked out after the load because it depends on dateGame. Any value other than 0 leads to
    // the fixtures first, otherwise the home screen opens.
    bFixturesToday = FixturesToday(dateGame, 99, gFixtureSwitch);
    if (bFixturesToday != 0)
        ShowScreen("fixturescreen", "");
    else
        ShowScreen("homescreen", "");
    return 0;
}

// Takes the name without extension, as the load table shows it. The backup is optional and is
// deleted only if it exists.
void DeleteCareerFiles(const std::string& name)
{
    AppLog("DeleteCareer: " + name);
    // The write-ahead log and its index belong to the career too.
    DeleteDatabaseFiles(CareerFilePath(name));
    const std::string backup = CareerBackupPath(name);
    if (FileExists(backup)) DeleteFile(backup);
}

int ButtonDeleteGame()
{
    // The name is copied before the question is asked, so what gets deleted is the career the
    // question named. Any answer but 1 keeps it, and so does a table that has no selection left
    // afterwards.
    const auto name = SelectedName(tbl_LoadGame_Load);
    if (!name) return 0;
    if (Screens().Message("CMESSAGE_DELETE", *name, "", 0) != 1) return 0;
    if (!SelectedName(tbl_LoadGame_Load)) return 0;
    DeleteCareerFiles(*name);
    UpdateLoadTable();
    return 0;
}

int ButtonDeleteReplay()
{
    const auto name = SelectedName(tbl_LoadReplay);
    if (!name) return 0;
    if (Screens().Message("CMESSAGE_DELETE", *name, "", 0) != 1) return 0;
    if (!SelectedName(tbl_LoadReplay)) return 0;
    // The table holds the name without its extension, so folder and ".rep" are put back on here.
    DeleteFile(gSaveLoc + "Replays/" + *name + ".rep");
    UpdateReplayTable();
    return 0;
}

int ButtonLoadReplay()
{
    TScreenMessage::Clear();
    const auto name = SelectedName(tbl_LoadReplay);
    if (!name) return 0;
    // Unlike LoadGame, a result other than 0 is the failure here. Nothing but the screen message
    // has been touched by then, so the start screen simply stays.
    if (OpenQuickMatchDatabase(false) != 0) return 0;
    SetProgressBar(100, "Please Wait");
    const int result = MatchDaySeams().PlayReplay(*name + ".rep");
    // Done before the result is examined, so a quit during the replay also leaves the database
    // closed and no person or club in view.
    db.Close();
    dbGame = "TVL4.db";
    ViewPerson = nullptr;
    ViewClub = nullptr;
    // A quit asked for during the replay ends the program through the main
    // loop's normal shutdown.
    if (result == 2) {
        running = 0;
        return 0;
    }
    // Rebuilds the start screen with its panels closed, so the replay list has to be opened again
    // for another replay.
    SetUpScreen_StartGame();
    return 0;
}

int ButtonExitGame()
{
    // Only lowers the flag; nothing is shut down in this call.
    running = 0;
    return 0;
}

// Ties each button's select event to its handler. The handlers need neither the fixture nor a
// return value, so small lambdas adapt them to the row's signature.
void AddStartScreenDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_NewGame_New, true, [](TFixture*) { ButtonStartNewGame(); }),
        DispatchRow(kSelect, btn_NewGame_Load, false, [](TFixture*) { ButtonLoadGamePanel(); }),
        DispatchRow(kSelect, btn_NewGame_QuickMatch, false, [](TFixture*) { ButtonQuickMatch(); }),
        DispatchRow(kSelect, btn_NewGame_Replays, false, [](TFixture*) { ButtonReplays(); }),
        DispatchRow(kSelect, btn_Exit, true, [](TFixture*) { ButtonExitGame(); }),
        DispatchRow(kSelect, btn_StartHelp, true, [](TFixture*) { ButtonHelp(); }),
        DispatchRow(kSelect, btn_LoadGame_Load, true, [](TFixture*) { ButtonLoadGame(); }),
        DispatchRow(kSelect, btn_LoadGame_Del, true, [](TFixture*) { ButtonDeleteGame(); }),
        DispatchRow(kSelect, btn_LoadReplay_Load, true, [](TFixture*) { ButtonLoadReplay(); }),
        DispatchRow(kSelect, btn_LoadReplay_Del, true, [](TFixture*) { ButtonDeleteReplay(); }),
    });
    AddQuickMatchDispatchRows();
    AddWebLinkDispatchRows();
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant is never read; it exists so that its initialiser registers the pointers during
// static initialisation. A new gadget pointer of this unit has to be added to the list, or it
// would still point at a destroyed gadget after a GUI reset and pass the null checks.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Copyright, btn_WebUpdate, btn_WebGoals, btn_WebForum, btn_WebHome, lbl_Copyright, lbl_Version, pan_Exit,
                     btn_Exit, btn_StartHelp, btn_NewGame_New, btn_NewGame_Load, btn_NewGame_QuickMatch, btn_NewGame_Replays, pan_LoadGame,
                     btn_LoadGame_Load, tbl_LoadGame_Load, lbl_LoadGame_None, btn_LoadGame_Del, pan_LoadReplay, btn_LoadReplay_Load, tbl_LoadReplay,
                     btn_LoadReplay_Del, btn_LoadReplay_GOTM);
} // namespace
