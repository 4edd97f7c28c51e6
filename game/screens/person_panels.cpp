/*
 * Fills the panels that describe one person: profile, health, statistics, contract, abilities and
 * details. SetUpPersonGlobals looks the gadgets up once into globals; the SetUpPanel functions
 * then place, clear and refill them, partly from the TPerson they are given and partly from the
 * database. Because of that second source, an edit must be saved before a panel is rebuilt, which
 * is the order the boot and hair colour handlers keep. Gadget references may be null and are
 * tested before use. Refilling a table or combo ends by dropping the pending GUI events, since the
 * dispatch rows at the end react to selections in some of these gadgets.
 */
#include "game/screens/person_panels.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/life/confidence.h"
#include "game/model/currency.h"
#include "game/model/news_item.h"
#include "game/ports.h"
#include "game/screens/club_history.h"
#include "game/screens/gadget_helpers.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/game_images.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/player_value.h"
#include "game/world/person_queries.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <algorithm>

vek_TPanel* pan_PersonProfile = nullptr;
vek_TLabel *lbl_Person_Name = nullptr, *lbl_Person_Class = nullptr, *lbl_Person_Age = nullptr;
vek_TLabel *lbl_Person_Detail0 = nullptr, *lbl_Person_Detail1 = nullptr, *lbl_Person_Detail2 = nullptr,
           *lbl_Person_Detail3 = nullptr;
vek_TProgressBar *prg_Person_Ego = nullptr, *prg_Person_Flamboyance = nullptr, *prg_Person_Intelligence = nullptr;
vek_TButton* btn_Person_ProfView = nullptr;
vek_TButton* btn_Person_ProfClub = nullptr;
vek_TTable* tbl_Person_Details = nullptr;
vek_TTable* tbl_Person_Stats = nullptr;
vek_TButton* btn_Person_SquadView = nullptr;
vek_TTable* tbl_Person_Abilities = nullptr;
vek_TTable* tbl_Person_Contract = nullptr;
vek_TPanel* pan_PersonHealth = nullptr;
vek_TProgressBar *prg_PersonHealth_Energy = nullptr, *prg_PersonHealth_FreeTime = nullptr,
                 *prg_PersonHealth_Confidence = nullptr, *prg_PersonHealth_Gambling = nullptr,
                 *prg_PersonHealth_Alcohol = nullptr, *prg_PersonHealth_Drugs = nullptr,
                 *prg_PersonHealth_Injury = nullptr;
vek_TPanel* pan_PersonAbilities = nullptr;
vek_TLabel *lbl_Skills = nullptr, *lbl_Physical = nullptr, *lbl_TacTec = nullptr, *lbl_Mental = nullptr;
vek_TButton* btn_Person_AbilityView = nullptr;
// Index i holds the bar of ability i + 1, because abilities are numbered from 1. The order is that
// of kAbilityBars.
vek_TProgressBar* prg_Person_Ability[20] = {};
vek_TComboBox *cmb_BootCol1 = nullptr, *cmb_BootCol2 = nullptr, *cmb_HairCol = nullptr;
vek_TButton *btn_Drugs_Buy = nullptr, *btn_Drugs_Rehab = nullptr, *btn_Alcohol_Buy = nullptr,
            *btn_NRG_Buy = nullptr;

// 0 shows the ability bars with their group labels, 1 the compact table. ToggleAbilityView flips
// it, ButtonAbilityView applies it.
int gAbilityView = 0;

namespace {

// Layout names of the ability bars in ability order (their letter case as
// the layouts were first written: the lookup ignores it).
constexpr const char* kAbilityBars[20] = {
    "prg_tackling",    "prg_Shooting",    "prg_Passing",      "prg_Dribbling", "prg_Heading",
    "prg_Crossing",    "prg_SetPiece",    "prg_Control",      "prg_Pace",      "prg_Acceleration",
    "prg_Strength",    "prg_Stamina",     "prg_Positioning",  "prg_Vision",    "prg_Flair",
    "prg_WeakFoot",    "prg_Potential",   "prg_Consistency",  "prg_Aggression", "prg_Determination"};

void SetLabel(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

void SetBar(vek_TProgressBar* bar, int value)
{
    if (bar) bar->SetValue(value);
}

void SetBarText(vek_TProgressBar* bar, const std::string& text)
{
    if (bar) bar->SetText(text);
}

void Place(vek_TGadget* g, int x, int y, int w, int h)
{
    if (!g) return;
    g->SetTopLeft(x, y);
    g->SetDimensions(w, h);
}

void PlaceAt(vek_TGadget* g, int x, int y)
{
    if (g) g->SetTopLeft(x, y);
}

// Position 1 is the goalkeeper. StatsHeadingKeys and AbilityCaptionKeys make the same test on the
// bare number, so the three must stay in step.
bool IsKeeper(const TPerson& p) { return p.m_Position == 1; }

std::string Percent(int value) { return std::to_string(value) + "%"; }

// A table emptied for new rows; the events of the emptying are dropped.
void ClearTable(vek_TTable* table)
{
    if (table) table->ClearItems();
    vek_FlushEvents();
}

// The first argument after the table is a locale key and gets translated; the value is shown as it
// is, so callers translate or format it themselves.
void AddRow(vek_TTable* table, const std::string& labelKey, const std::string& value)
{
    if (table) table->AddItem({GetLocaleText(labelKey), value});
}

// A club id of 0 or less means no club and gives an empty text without a lookup.
std::string ShortClubName(int club) { return club > 0 ? GetClubNameFromId(club, 1) : std::string(); }

// PlayerId is 0 when there is no user player, so the test for a positive id keeps a person with id
// 0 from passing as the user.
bool ViewingUser() { return ViewPerson && PlayerId > 0 && ViewPerson->m_Id == PlayerId; }

// Dims the combo and also takes its items away, so a person other than the user offers no colours
// to pick. SetUpPanel_PersonDetails puts brightness and items back for the user.
void DimCombo(vek_TComboBox* combo, float alpha)
{
    if (!combo) return;
    combo->SetAlpha(alpha);
    combo->ClearItems();
}

} // namespace

// lang-keys
std::vector<std::string> StatsHeadingKeys(int position)
{
    // Fourteen keys, one for each column of the statistics table. The blank row in
    // SetUpPanel_PersonStats has the same length, and index 3 (goals or conceded) is the column
    // whose minus sign is removed there, so moving a column means changing both places.
    std::vector<std::string> keys = {"Stats",        "tla_Appearances",   "tla_Substitutions", "tla_Goals",
                                     "tla_Hattricks", "tla_Tackles",      "tla_Passes",        "tla_Shots",
                                     "tla_Assists",  "tla_ManOfTheMatch", "tla_YellowCards",   "tla_RedCards",
                                     "Form",         "tla_Rating"};
    // Goalkeepers have the same columns in the same places; just the headings at 3, 4, 5 and 7
    // change their meaning.
    if (position == 1) {
        keys[3] = "tla_Conceded";
        keys[4] = "tla_CleanSheets";
        keys[5] = "tla_1v1";
        keys[7] = "tla_Saves";
    }
    return keys;
}

// lang-keys
std::vector<std::string> AbilityCaptionKeys(int position)
{
    // Captions for the first seven ability bars only. SetUpPanel_PersonAbilities reads indices 0
    // to 6 without checking the size, so both lists need at least seven entries.
    if (position == 1) return {"Bravery", "Handling", "Distribution", "Reflexes", "Agility", "Aerial", "Organisation"};
    return {"Tackling", "Shooting", "Passing", "Dribbling", "Heading", "Crossing", "Set Pieces"};
}

int ShownEyeColour(int code)
{
    // Three stored codes are shown under the name of another colour: a stored 12, for instance, is
    // displayed as colour 11. The stored value itself is not changed.
    switch (code) {
    case 14: return 2;
    case 12: return 11;
    case 16: return 7;
    default: return code;
    }
}

std::string ContractDateText(const TDateTime& date)
{
    // A year of 1900 or earlier counts as no date, so 1900 gives the dashes and 1901 a formatted
    // date. The birth date in the details table goes through here too.
    return date.Year > 1900 ? TDateTime::Get_String(date, "DD MMM YYYY") : std::string("-- --- ----");
}

void SetUpPersonGlobals()
{
    AppLog("Include Person");
    pan_PersonProfile = vek_GetPanel("personprofile");
    lbl_Person_Name = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_name");
    // A long name is cut at the panel's edge rather than run over the lines below.
    if (lbl_Person_Name) lbl_Person_Name->SetClip(1);
    lbl_Person_Class = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_class");
    lbl_Person_Age = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_age");
    lbl_Person_Detail0 = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_detail0");
    lbl_Person_Detail1 = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_detail1");
    lbl_Person_Detail2 = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_detail2");
    lbl_Person_Detail3 = vek_GetGadgetAs<vek_TLabel>("personprofile/lbl_detail3");
    prg_Person_Ego = vek_GetGadgetAs<vek_TProgressBar>("personprofile/prg_ego");
    prg_Person_Flamboyance = vek_GetGadgetAs<vek_TProgressBar>("personprofile/prg_flamboyance");
    prg_Person_Intelligence = vek_GetGadgetAs<vek_TProgressBar>("personprofile/prg_intelligence");
    // Cleared first, so that a layout without the profile panel leaves null here and not the
    // buttons of an earlier set-up.
    btn_Person_ProfView = nullptr;
    btn_Person_ProfClub = nullptr;
    if (pan_PersonProfile) {
        // This button and the club button below share the same spot at 213, 80. They must
        // therefore never be shown together: SetUpPanel_PersonProfile shows one and hides the
        // other.
        btn_Person_ProfView = vek_CreateImageButton("btn_PersonProfDetails", ButtonPictureFolder() + "Person.png", 213,
                                                    80, 32, 32, pan_PersonProfile);
        btn_Person_ProfClub = vek_CreateImageButton("btn_PersonProfClub", ButtonPictureFolder() + "Club.png", 213, 80,
                                                    32, 32, pan_PersonProfile);
        RegisterImageButton(btn_Person_ProfView);
        RegisterImageButton(btn_Person_ProfClub);
    }
    AddToolTip(&btn_Person_ProfView, "Player Profile");
    AddToolTip(&btn_Person_ProfClub, "Club Profile");
    SetToolTips();
    tbl_Person_Details = vek_GetGadgetAs<vek_TTable>("persondetails/tbl_playerdetails");
    tbl_Person_Stats = vek_GetGadgetAs<vek_TTable>("personstats/tbl_playerstats");
    // Right of the contract table (the statistics table fills its panel's
    // width): the person screen's squad in place of statistics and contract.
    vek_TPanel* contract = vek_GetPanel("personcontract");
    btn_Person_SquadView =
        contract ? vek_CreateImageButton("btn_PersonSquad", ButtonPictureFolder() + "ClubExpandSmall.png", 488, 6, 20,
                                         20, contract)
                 : nullptr;
    RegisterImageButton(btn_Person_SquadView);
    tbl_Person_Abilities = vek_GetGadgetAs<vek_TTable>("personabilities/tbl_playerabilities");
    tbl_Person_Contract = vek_GetGadgetAs<vek_TTable>("personcontract/tbl_contact");
    pan_PersonHealth = vek_GetPanel("personhealth");
    prg_PersonHealth_Energy = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_energy");
    prg_PersonHealth_FreeTime = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_freetime");
    prg_PersonHealth_Confidence = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_confidence");
    prg_PersonHealth_Gambling = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_gambling");
    prg_PersonHealth_Alcohol = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_alcohol");
    prg_PersonHealth_Drugs = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_drugs");
    prg_PersonHealth_Injury = vek_GetGadgetAs<vek_TProgressBar>("personhealth/prg_injury");
    pan_PersonAbilities = vek_GetPanel("personabilities");
    lbl_Skills = vek_GetGadgetAs<vek_TLabel>("personabilities/lbl_skills");
    lbl_Physical = vek_GetGadgetAs<vek_TLabel>("personabilities/lbl_physical");
    lbl_TacTec = vek_GetGadgetAs<vek_TLabel>("personabilities/lbl_tactec");
    lbl_Mental = vek_GetGadgetAs<vek_TLabel>("personabilities/lbl_mental");
    btn_Person_AbilityView = vek_GetGadgetAs<vek_TButton>("personabilities/btn_view");
    if (btn_Person_AbilityView) btn_Person_AbilityView->SetText("+");
    // The loop fills the array in ability order, so a name moved within kAbilityBars would show
    // its bar with the figure of a different ability.
    for (int i = 0; i < 20; ++i)
        prg_Person_Ability[i] = vek_GetGadgetAs<vek_TProgressBar>(std::string("personabilities/") + kAbilityBars[i]);
    // Nothing is painted at this point. The canvas calls DrawPlayerImg whenever it draws, and
    // SetUpPanel_PersonProfile loads the picture of the person to show.
    can_PlayerImage = pan_PersonProfile ? vek_CreateCanvas("can_PlayerImage", 9, 29, 62, 82, pan_PersonProfile) : nullptr;
    if (can_PlayerImage) {
        can_PlayerImage->SetBackground(1);
        can_PlayerImage->SetColour(128, 128, 128);
        can_PlayerImage->SetDraw([] { DrawPlayerImg(); });
        RegisterPictureCanvas(can_PlayerImage);
    }
    cmb_BootCol1 = vek_GetGadgetAs<vek_TComboBox>("persondetails/cmb_boots1");
    cmb_BootCol2 = vek_GetGadgetAs<vek_TComboBox>("persondetails/cmb_boots2");
    cmb_HairCol = vek_GetGadgetAs<vek_TComboBox>("persondetails/cmb_hair");
    // The start state matches the screens where the profile button shows; the person screen swaps
    // the two.
    SetGadgetShown(btn_Person_ProfClub, false);
    gAbilityView = 0;
}

// Without a person it returns before anything moves, so the panel keeps its place and texts. On a
// screen named in neither branch below, position and buttons also stay as they were and only the
// picture and texts are renewed.
int SetUpPanel_PersonProfile(const TPerson::Ptr& person)
{
    AppLog("SetUpPanel_PersonProfile");
    if (!person) return 0;
    const TPerson& p = *person;
    LoadMyGameImage(kGameImagePlayer, p.m_Id);
    const std::string screen = vek_ScreenName();
    // These screens have the panel at the upper left with a height of 230. The club and search
    // screens put it at the lower right with 220, which is why the two lower bars move up there,
    // from 157 and 190 to 155 and 186.
    if (screen == "homescreen" || screen == "trainingscreen" || screen == "personscreen") {
        Place(pan_PersonProfile, gOffSetX + 10, gOffSetY + 70, 255, 230);
        PlaceAt(prg_Person_Flamboyance, 10, 157);
        PlaceAt(prg_Person_Intelligence, 10, 190);
        // The person screen already is the full profile, so there the button to the club replaces
        // the button to the profile.
        const bool personScreen = screen == "personscreen";
        SetGadgetShown(btn_Person_ProfView, !personScreen);
        SetGadgetShown(btn_Person_ProfClub, personScreen);
        if (screen == "trainingscreen") SetGadgetShown(pan_PersonProfile, true);
    } else if (screen == "clubscreen" || screen == "searchscreen") {
        Place(pan_PersonProfile, gOffSetX + 535, gOffSetY + 310, 255, 220);
        PlaceAt(prg_Person_Flamboyance, 10, 155);
        PlaceAt(prg_Person_Intelligence, 10, 186);
        SetGadgetShown(btn_Person_ProfView, true);
        SetGadgetShown(btn_Person_ProfClub, false);
    }

    SetLabel(lbl_Person_Name, p.GetFullName());
    // Kept in a variable and written to the label only at the end, because classifications 0 and 1
    // still get their position appended in brackets. The class name itself is cut to 16
    // characters.
    std::string cls = GetLocaleText("Class") + ": " + TextLeft(GetStringClassification(p.m_Classification), 16);
    SetLabel(lbl_Person_Age, GetLocaleText("Age") + ": " + std::to_string(p.GetAge()));
    SetBar(prg_Person_Ego, p.m_Ego);
    SetBar(prg_Person_Flamboyance, p.m_Flamboyance);
    SetBar(prg_Person_Intelligence, p.m_Intelligence);
    // Classifications 0 and 1 use the four detail lines for foot, club, value and world status;
    // classification 2 uses the same lines for loyalty and the coaching figures.
    if (p.m_Classification == 0 || p.m_Classification == 1) {
        cls += " (" + GetStringPosition(p.m_Position, p.m_SecondPosition, p.m_Side) + ")";
        SetLabel(lbl_Person_Detail0, GetLocaleText("Foot") + ": " + GetStringFoot(p.m_Foot));
        // For classification 0 a running loan replaces the text built here: the line then names
        // the borrowing club followed by the word for loan, not the owning club.
        std::string club = GetLocaleText("Club") + ": " + ShortClubName(p.m_Club);
        if (p.m_Classification == 0 && p.m_OnLoanTo > 0)
            club = GetLocaleText("Club") + ": " + ShortClubName(p.m_OnLoanTo) + " (" + GetLocaleText("Loan") + ")";
        SetLabel(lbl_Person_Detail1, club);
        SetLabel(lbl_Person_Detail2, GetLocaleText("Value") + ": " + p.GetStringPlayerValue());
        SetLabel(lbl_Person_Detail3, GetLocaleText("World Status") + ": " +
                                         std::to_string(GetWorldRankingPercentage(p.m_GlobalRankF)) + "%");
        // Classification 0 shows the world status only while there is a user player, that is while
        // PlayerId is not 0.
        if (p.m_Classification == 0) SetGadgetShown(lbl_Person_Detail3, PlayerId != 0);
    } else if (p.m_Classification == 2) {
        SetLabel(lbl_Person_Detail0, GetLocaleText("Loyalty") + ": " + Percent(p.m_Loyalty));
        SetLabel(lbl_Person_Detail1, GetLocaleText("Tactical") + ": " + Percent(p.m_TacticalAbility));
        SetLabel(lbl_Person_Detail2, GetLocaleText("Motivational") + ": " + Percent(p.m_Motivation));
        SetLabel(lbl_Person_Detail3, GetLocaleText("Coaching") + ": " + Percent(GetCoachingRating(p.m_Id)));
    }
    SetLabel(lbl_Person_Class, cls);
    return 0;
}

// Places and shows the panel even without a person; in that case the bars keep their last figures.
// The order of the bars array decides which one gets which height below.
int SetUpPanel_PersonHealth(const TPerson::Ptr& person)
{
    AppLog("SetUpPanel_PersonHealth");
    SetGadgetShown(pan_PersonHealth, true);
    vek_TProgressBar* bars[] = {prg_PersonHealth_Energy,   prg_PersonHealth_FreeTime, prg_PersonHealth_Confidence,
                                prg_PersonHealth_Gambling, prg_PersonHealth_Alcohol,  prg_PersonHealth_Drugs,
                                prg_PersonHealth_Injury};
    if (vek_ScreenName() == "incidentscreen") {
        Place(pan_PersonHealth, gOffSetX + 540, gOffSetY + 310, 250, 220);
        // The incident screen's panel is ten pixels lower than elsewhere, so the bars stand closer
        // together: the last one is at 190, against 30 + 28 * 6 = 198 on other screens.
        const int ys[] = {26, 55, 82, 109, 136, 163, 190};
        for (int i = 0; i < 7; ++i) PlaceAt(bars[i], 10, ys[i]);
    } else {
        Place(pan_PersonHealth, gOffSetX + 275, gOffSetY + 70, 250, 230);
        for (int i = 0; i < 7; ++i) PlaceAt(bars[i], 10, 30 + 28 * i);
    }
    if (person) UpdateTrainingHealthPanel(person->m_Id);
    return 0;
}

// Reads everything from the "personhealth" row of the person and not from a TPerson, so a change
// in health must be in the database before this is called. It refreshes purchase buttons, bar
// texts, values and colours in one go.
int UpdateTrainingHealthPanel(int personId)
{
    // Drugs, alcohol and gambling lose their fraction here, before the limits below are tested,
    // while energy keeps it. Drugs at 90.7 become 90 and leave the buy button bright; energy at
    // 99.5 is above 99 and dims its button, although the bar says 99%.
    const int drugs = static_cast<int>(GetDatabaseFloat("drugs", "personhealth", personId));
    const int alcohol = static_cast<int>(GetDatabaseFloat("alcohol", "personhealth", personId));
    const float energy = GetDatabaseFloat("energy", "personhealth", personId);
    const float freeTime = GetDatabaseFloat("freetime", "personhealth", personId);
    const int gambling = static_cast<int>(GetDatabaseFloat("gambling", "personhealth", personId));
    const int injury = GetDatabaseInt("injurylength", "personhealth", personId);

    // The training screen's purchases; skipped until that screen makes them.
    for (vek_TButton* b : {btn_Drugs_Buy, btn_Drugs_Rehab, btn_Alcohol_Buy, btn_NRG_Buy})
        if (b) b->SetAlpha(1.0f);
    // This helper can only dim. The loop before it sets the buttons back to full opacity, and
    // without that a button once dimmed would stay so after the figures had changed.
    auto dim = [](vek_TButton* b, bool when) {
        if (b && when) b->SetAlpha(0.5f);
    };
    // Buying dims above 90, rehabilitation when the whole-number level is 0, since there is then
    // nothing to reduce.
    dim(btn_Drugs_Buy, drugs > 90);
    dim(btn_Drugs_Rehab, drugs < 1);
    dim(btn_Alcohol_Buy, alcohol > 99);
    // The last drink is stored as a Julian day in row 1 of "gamedata". Fewer than five days since
    // then keep the button dimmed: after a drink on day 1000 it is dim through day 1004 and free
    // again on 1005, provided energy is not above 99.
    const int lastDrink = GetDatabaseInt("lastnrg", "gamedata", 1);
    dim(btn_NRG_Buy, energy > 99 || TDateTime::Conv_Date2Julian(dateGame) - lastDrink < 5);

    SetBarText(prg_PersonHealth_Energy, GetLocaleText("Energy") + " " + Percent(static_cast<int>(energy)));
    SetBar(prg_PersonHealth_Energy, static_cast<int>(energy));
    SetBar(prg_PersonHealth_FreeTime, static_cast<int>(freeTime));
    // The user's own confidence takes a different route from everybody else's. The test for a
    // positive PlayerId keeps id 0 from counting as the user when there is none.
    if (personId == PlayerId && PlayerId > 0)
        UpdateConfidence(0);
    else
        UpdateConfidenceProgressBar(personId);
    SetBarText(prg_PersonHealth_Gambling, GetLocaleText("Gambling") + " " + Percent(gambling));
    SetBar(prg_PersonHealth_Gambling, gambling);
    SetBarText(prg_PersonHealth_Alcohol, GetLocaleText("Alcohol") + " " + Percent(alcohol));
    SetBar(prg_PersonHealth_Alcohol, alcohol);
    SetBarText(prg_PersonHealth_Drugs, GetLocaleText("Enhancers") + " " + Percent(drugs));
    SetBar(prg_PersonHealth_Drugs, drugs);
    SetBar(prg_PersonHealth_Injury, injury);
    SetBarText(prg_PersonHealth_Injury, GetInjuryString(injury));
    // Comes after the new values are set, because SetProgressColour is handed just the bar and no
    // figure.
    UpdateHealthProgressColours();
    Screens().UpdateProgressTitle(0);
    return 0;
}

int UpdateHealthProgressColours()
{
    // These three bars leave the choice of colour to SetProgressColour; the four that follow have
    // fixed colours of their own.
    for (vek_TProgressBar* bar : {prg_PersonHealth_Energy, prg_PersonHealth_FreeTime, prg_PersonHealth_Confidence})
        if (bar) SetProgressColour(bar);
    if (prg_PersonHealth_Gambling) prg_PersonHealth_Gambling->SetColour(155, 0, 215, 1);
    if (prg_PersonHealth_Alcohol) prg_PersonHealth_Alcohol->SetColour(250, 190, 10, 1);
    if (prg_PersonHealth_Drugs) prg_PersonHealth_Drugs->SetColour(124, 182, 200, 1);
    if (prg_PersonHealth_Injury) prg_PersonHealth_Injury->SetColour(255, 0, 0, 1);
    return 0;
}

// The person id plays no part: the values go to the one confidence bar whoever is on the panel. A
// caller must know that the panel shows the person it means.
void ShowConfidenceBar(int personId, int value, const std::string& text)
{
    (void)personId;
    SetBar(prg_PersonHealth_Confidence, value);
    SetBarText(prg_PersonHealth_Confidence, text);
    if (prg_PersonHealth_Confidence) SetProgressColour(prg_PersonHealth_Confidence);
}

// The table is emptied before the person is tested, so a null person leaves it blank and not with
// the rows of the previous one.
int SetUpPanel_PersonStats(const TPerson::Ptr& person)
{
    ClearTable(tbl_Person_Stats);
    if (!person || !tbl_Person_Stats) return 0;
    std::vector<std::string> headings;
    for (const std::string& key : StatsHeadingKeys(person->m_Position)) headings.push_back(GetLocaleText(key));
    tbl_Person_Stats->SetColumnTextAll(headings);
    // One row for each of five kinds of statistics, with the kind as the row's item number. A kind
    // without figures still gets its row, filled with 14 empty texts, so the rows keep their
    // places.
    for (int kind = 0; kind < 5; ++kind) {
        std::vector<std::string> row = GetPlayerStats(person->m_Id, kind);
        if (row.empty()) row.assign(14, "");
        // A keeper's goals are stored as minus the goals he conceded; his
        // heading says "conceded".
        if (IsKeeper(*person) && row.size() > 3 && row[3].size() > 1 && row[3][0] == '-') row[3].erase(0, 1);
        ImagePtr icon;
        // Bans and yellows are read for kinds 0 to 3. Kind 4 borrows entry 0 merely to keep the
        // index in range; the value goes unused, since neither branch below handles kind 4.
        const int ban = person->m_CurrentBan[kind < 4 ? kind : 0];
        const int yellows = person->m_CurrentYellows[kind < 4 ? kind : 0];
        // A ban always wins over yellow cards. For kind 0 the yellow mark appears at exactly four
        // cards, for kinds 2 and 3 from the first: three cards give no mark in row 0 but one in
        // row 2. Kinds 1 and 4 carry no mark.
        if (kind == 0) {
            if (ban > 0) icon = img_TableRed;
            else if (yellows == 4) icon = img_TableYel;
        } else if (kind == 2 || kind == 3) {
            if (ban > 0) icon = img_TableRed;
            else if (yellows > 0) icon = img_TableYel;
        }
        std::vector<ImagePtr> images;
        if (icon) images.push_back(icon);
        tbl_Person_Stats->AddItem(row, kind, {}, images);
    }
    // The club history is listed for the user's own player only, and before the columns are
    // fitted. The fitting names columns 0 and 12, the row name and the form, as the ones that may
    // shrink.
    if (person->m_Id == PlayerId && PlayerId > 0) ListClubHistory();
    // The figures and their headings whole; the row names (kinds, clubs)
    // and the form give way.
    FitTableToPanel(tbl_Person_Stats, {0, 12});
    return 0;
}

// Layout comes first and does not depend on the person, so the panel is placed and shown even when
// there is nobody to describe; the table is then left empty.
int SetUpPanel_PersonContract(const TPerson::Ptr& person)
{
    // On the contract screen the club profile stands where the person
    // screen has this panel: there it goes under the weekly budget.
    if (vek_TPanel* panel = vek_GetPanel("personcontract")) {
        const bool offers = vek_ScreenName() == "contractscreen";
        Place(panel, gOffSetX + (offers ? 535 : 275), gOffSetY + (offers ? 328 : 424), offers ? 255 : 515,
              offers ? 202 : 110);
        // The person screen hides it while it shows the squad; its squad
        // button has no room in the narrow panel, nor a squad beside it.
        SetGadgetShown(panel, true);
        SetGadgetShown(btn_Person_SquadView, !offers);
        // Captions and values side by side in either width.
        if (tbl_Person_Contract) {
            // The two widths have to fit the panel set above: 105 + 128 = 233 within 255 on the
            // contract screen, 150 + 320 = 470 within 515 elsewhere.
            tbl_Person_Contract->SetColumnWidthAll(offers ? std::vector<int>{105, 128} : std::vector<int>{150, 320});
            tbl_Person_Contract->SetDimensions(0, offers ? 190 : 98);
        }
    }
    ClearTable(tbl_Person_Contract);
    if (!person || !tbl_Person_Contract) return 0;
    const TPerson& p = *person;
    vek_TTable* t = tbl_Person_Contract;
    t->SetHeader(0);
    // Passes 0 for the form of the club name, where ShortClubName passes 1. The loan row below
    // uses the latter.
    AddRow(t, "Club", p.m_Club > 0 ? GetClubNameFromId(p.m_Club, 0) : std::string());
    AddRow(t, "Started", ContractDateText(p.m_ContractStart));
    AddRow(t, "Expires", ContractDateText(p.m_ContractExpires));
    AddRow(t, "Wage", TCurrency::GetString(OpCurrency, p.m_Wage));
    AddRow(t, "Transfer Status", p.GetStringTransferStatus());
    // Both loan rows appear only during a loan, so the rows after them have no fixed number and
    // should not be addressed by index.
    if (p.m_OnLoanTo > 0) {
        AddRow(t, "On Loan To", ShortClubName(p.m_OnLoanTo));
        TDateTime ends;
        // Despite its name m_LoanLength is read as a Julian day, the date on which the loan ends,
        // and not as a number of days.
        TDateTime::Conv_Julian2Date(p.m_LoanLength, ends);
        AddRow(t, "Loan Ends", TDateTime::Get_String(ends, "DD MMM YYYY"));
    }
    AddRow(t, "Goal Bonus", std::to_string(p.m_GoalBonus));
    AddRow(t, "Assist Bonus", std::to_string(p.m_AssistBonus));
    AddRow(t, "Clean Sheet", std::to_string(p.m_CleanSheetBonus));
    AddRow(t, "Joined Club", ContractDateText(p.m_JoinedClubDate));
    AddRow(t, "Joined As", GetStringJoinedAs(p.m_JoinedAs));
    t->Refresh();
    return 0;
}

// Applies gAbilityView without changing it. Table and bars take turns: whichever is hidden gives
// its place to the other, and the four group labels go with the bars.
int ButtonAbilityView()
{
    const bool table = gAbilityView == 1;
    SetGadgetShown(tbl_Person_Abilities, table);
    for (vek_TGadget* g : {static_cast<vek_TGadget*>(lbl_Skills), static_cast<vek_TGadget*>(lbl_Physical),
                           static_cast<vek_TGadget*>(lbl_TacTec), static_cast<vek_TGadget*>(lbl_Mental)})
        SetGadgetShown(g, !table);
    for (vek_TProgressBar* bar : prg_Person_Ability) SetGadgetShown(bar, !table);
    return 0;
}

int ToggleAbilityView()
{
    gAbilityView = gAbilityView == 0 ? 1 : 0;
    // Rebuilding the whole panel also switches the view, as SetUpPanel_PersonAbilities calls
    // ButtonAbilityView first. That happens before its null test, so the switch works even with no
    // person in view.
    SetUpPanel_PersonAbilities(ViewPerson);
    return 0;
}

// Fills both the bars and the compact table each time, whichever is visible, from one array of
// figures. The two views therefore agree.
int SetUpPanel_PersonAbilities(const TPerson::Ptr& person)
{
    ButtonAbilityView();
    SetGadgetShown(pan_PersonAbilities, true);
    TNewsItem::ListNewsItems(3);
    if (pan_PersonAbilities) {
        if (vek_ScreenName() == "matchscreen") {
            // Training's match screen: in the home squad's place, clear of
            // the set pieces and the challenge's briefing on the right.
            pan_PersonAbilities->SetTopLeft(gOffSetX + 10, gOffSetY + 62);
        } else {
            pan_PersonAbilities->SetTopLeft(gOffSetX + 10, gOffSetY + 310);
        }
    }
    if (!person) return 0;
    const TPerson& p = *person;
    // One slot more than there are abilities: index 0 stays unused so that the index equals the
    // ability number used by GetPersonAbilityData and by the cells below.
    int v[21] = {};
    for (int i = 1; i <= 20; ++i) v[i] = GetPersonAbilityData(p.m_Id, i);
    // The user's alcohol level lifts ability 15, flair, by half its amount, and the sum is cut to
    // a whole number: 60 with alcohol at 15 gives 67.5 and shows 67. It changes the local array
    // only; nothing is written back.
    if (p.m_Id == PlayerId && PlayerId > 0)
        v[15] = static_cast<int>(static_cast<float>(v[15]) + p.m_Alcohol / 2.0f);
    // Ability 17 is the potential; a negative figure is shown as 0.
    if (v[17] < 0) v[17] = 0;

    ClearTable(tbl_Person_Abilities);
    const std::vector<std::string> captions = AbilityCaptionKeys(p.m_Position);
    // Only the first seven bars are renamed, since only those abilities mean something different
    // for a goalkeeper. The other thirteen keep the caption they have.
    for (int i = 0; i < 7; ++i) SetBarText(prg_Person_Ability[i], GetLocaleText(captions[i]));
    // The compact table has room for the three-letter names only.
    const auto pair = [&](const std::string& key, int value) -> std::vector<std::string> {
        return {GetLocaleText("tla_" + key), std::to_string(value)};
    };
    const bool keeper = IsKeeper(p);
    // lang-keys "tla_"
    const struct {
        // Each cell holds the outfield key, the goalkeeper key and the ability number. The figures
        // run down the columns, so the first table row shows abilities 1, 5, 13, 9 and 17. The two
        // keys differ just for abilities 1 to 7, in the same order as AbilityCaptionKeys, and a
        // change to one list belongs in the other.
        const char* outfield;
        const char* keeper;
        int ability;
    } cells[4][5] = {
        {{"Tackling", "Bravery", 1}, {"Heading", "Agility", 5}, {"Positioning", "Positioning", 13},
         {"Pace", "Pace", 9}, {"Potential", "Potential", 17}},
        {{"Shooting", "Handling", 2}, {"Crossing", "Aerial", 6}, {"Vision", "Vision", 14},
         {"Acceleration", "Acceleration", 10}, {"Consistency", "Consistency", 18}},
        {{"Passing", "Distribution", 3}, {"SetPiece", "Organisation", 7}, {"Flair", "Flair", 15},
         {"Strength", "Strength", 11}, {"Aggression", "Aggression", 19}},
        {{"Dribbling", "Reflexes", 4}, {"Control", "Control", 8}, {"WeakFoot", "WeakFoot", 16},
         {"Stamina", "Stamina", 12}, {"Determination", "Determination", 20}},
    };
    if (tbl_Person_Abilities) {
        for (const auto& row : cells) {
            std::vector<std::string> texts;
            for (const auto& c : row) {
                // Every cell adds two texts, name and figure, so five cells make a table row of
                // ten columns.
                const auto cell = pair(keeper ? c.keeper : c.outfield, v[c.ability]);
                texts.insert(texts.end(), cell.begin(), cell.end());
            }
            tbl_Person_Abilities->AddItem(texts);
        }
        // A selection in this table is a dispatch row that toggles the view, so an event left over
        // from filling it would flip the panel back.
        vek_FlushEvents();
    }
    // Bar i takes figure i + 1, the shift between the array of bars and the ability numbers.
    for (int i = 0; i < 20; ++i) SetBar(prg_Person_Ability[i], v[i + 1]);
    return 0;
}

// Reads the person's row afresh from the database and uses the TPerson only for its id. Changes
// made to the object show up here only after UpdateDatabase.
int SetUpPanel_PersonDetails(const TPerson::Ptr& person)
{
    ClearTable(tbl_Person_Details);
    if (person && tbl_Person_Details) {
        const int id = person->m_Id;
        vek_TTable* t = tbl_Person_Details;
        t->SetHeader(0);
        // The values below are fetched by their place in this list, counted from 0. A column added
        // anywhere but at the end shifts all later numbers.
        TStatement st = db.Prepare(
            "SELECT firstname, lastname, knownname, club, squadno, nationality, secondnationality, placeofbirth, "
            "height, weight, haircol, skincol, eyecol, bootcol, hairstyle, favouriteclub, dislikedclub, desiredclub "
            "FROM person WHERE id = ?",
            id);
        if (st.Ok() && st.Next()) {
            AddRow(t, "First Name", st.Text(0));
            AddRow(t, "Last Name", st.Text(1));
            // Known name, second nationality, place of birth and the favourite and disliked clubs
            // get a row only when they are set. The desired club keeps its row and is blank
            // without one.
            if (!st.Text(2).empty()) AddRow(t, "Known Name", st.Text(2));
            AddRow(t, "Club", ShortClubName(st.Int(3)));
            AddRow(t, "Squad Number", std::to_string(st.Int(4)));
            AddRow(t, "Nationality", GetDatabaseString("nationality", "nation", st.Int(5)));
            if (st.Int(6) > 0) AddRow(t, "Second Nationality", GetDatabaseString("nationality", "nation", st.Int(6)));
            AddRow(t, "Date Of Birth", ContractDateText(GetPersonDate(id, PersonDate::Birth)));
            if (!st.Text(7).empty()) AddRow(t, "Place Of Birth", st.Text(7));
            AddRow(t, "Height", std::to_string(st.Int(8)) + " " + GetLocaleText("tla_centimeter"));
            AddRow(t, "Weight", std::to_string(st.Int(9)) + " " + GetLocaleText("tla_kilogram"));
            AddRow(t, "Hair Colour", GetStringHairColour(st.Int(10)));
            AddRow(t, "Skin Colour", GetStringSkinColour(st.Int(11)));
            AddRow(t, "Eye Colour", GetStringColour(ShownEyeColour(st.Int(12))));
            // Column 14 is "hairstyle", yet it holds the second boot colour: NewBootColour writes
            // it there, and so it is named as a colour next to "bootcol".
            AddRow(t, "Boot Colour", GetStringColour(st.Int(13)) + " / " + GetStringColour(st.Int(14)));
            if (st.Int(15) > 0) AddRow(t, "Favourite Club", ShortClubName(st.Int(15)));
            if (st.Int(16) > 0) AddRow(t, "Disliked Club", ShortClubName(st.Int(16)));
            AddRow(t, "Desired Club", ShortClubName(st.Int(17)));
        }
        // Adds one row for each shortlist entry that names this person. If the statement cannot be
        // prepared, Ok() ends the loop before the first step.
        for (TStatement sl = db.Prepare("SELECT clubid FROM shortlist WHERE playerid = ?", id); sl.Ok() && sl.Next();)
            AddRow(t, "Interested", ShortClubName(sl.Int(0)));
        // Each competition keeps its own ban in its own table, under the person's id, so the three
        // are looked up separately.
        const struct {
            const char* key;
            const char* table;
        } bans[] = {{"League", "personstatsleague"},
                    {"Continental", "personstatscontinent"},
                    {"International", "personstatsinternational"}};
        for (const auto& b : bans)
            if (t)
                t->AddItem({GetLocaleText(b.key) + " " + GetLocaleText("Ban"),
                            std::to_string(GetDatabaseInt("currentban", b.table, id))});
        // The captions whole; a long value ends in an ellipsis.
        FitTableToPanel(t, {1});
    }
    // All three are dimmed and emptied whoever is shown, which also prevents the colours from
    // being added twice when the user's panel is rebuilt.
    for (vek_TComboBox* c : {cmb_BootCol1, cmb_BootCol2, cmb_HairCol}) DimCombo(c, 0.5f);
    if (ViewingUser()) {
        for (vek_TComboBox* c : {cmb_BootCol1, cmb_BootCol2}) {
            if (!c) continue;
            c->SetAlpha(1.0f);
            // Codes go in from 0 upward without a gap, so an item's position equals its colour
            // code. NewBootColour relies on this when it stores SelectedItem as the colour; the
            // hair colours below follow the same rule with 0 to 6.
            for (int code = 0; code <= 17; ++code) c->AddItem(GetStringColour(code), code);
        }
        if (cmb_HairCol) {
            cmb_HairCol->SetAlpha(1.0f);
            for (int code = 0; code <= 6; ++code) cmb_HairCol->AddItem(GetStringHairColour(code), code);
        }
    }
    // Selections in these combos are dispatched to NewBootColour and NewHairColour. An event left
    // over from the refill would reach them as if the user had picked a colour.
    vek_FlushEvents();
    return 0;
}

// Takes 1 for the first boot colour; any other number means the second.
int NewBootColour(int n)
{
    // With an amount of 0 in row 1 of "sponsor" the choice is refused: the message comes up, and
    // rebuilding the panel refills the combos, so the refused pick does not remain.
    if (GetDatabaseInt("amount", "sponsor", 1) == 0) {
        Screens().DoMessage("CMESSAGE_BOOTCOLOUR", "", "", 0);
        SetUpPanel_PersonDetails(ViewPerson);
        return 0;
    }
    if (!ViewingUser()) return 0;
    vek_TComboBox* combo = n == 1 ? cmb_BootCol1 : cmb_BootCol2;
    // A negative item means nothing is selected, and must not be stored as a colour.
    if (!combo || combo->SelectedItem() < 0) return 0;
    if (n == 1)
        ViewPerson->m_BootCol = combo->SelectedItem();
    else
        ViewPerson->m_HairStyle = combo->SelectedItem();
    // Must come before the rebuild, which reads the colours from the database and would otherwise
    // show the old ones.
    ViewPerson->UpdateDatabase(1);
    SetUpPanel_PersonDetails(ViewPerson);
    return 0;
}

// Works like NewBootColour but depends on row 6 of "sponsor", and rebuilds the panel on every
// path, including when nobody could be changed.
int NewHairColour()
{
    if (GetDatabaseInt("amount", "sponsor", 6) == 0) {
        Screens().DoMessage("CMESSAGE_HAIRCOLOUR", "", "", 0);
    } else if (ViewingUser() && cmb_HairCol && cmb_HairCol->SelectedItem() >= 0) {
        ViewPerson->m_HairCol = cmb_HairCol->SelectedItem();
        ViewPerson->UpdateDatabase(1);
    }
    SetUpPanel_PersonDetails(ViewPerson);
    return 0;
}

// Ties selections to the handlers above. The ability table answers like its button, so a click on
// it leads back to the bars.
void AddPersonPanelDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Person_AbilityView, false, [](TFixture*) { ToggleAbilityView(); }),
        DispatchRow(kSelect, tbl_Person_Abilities, false, [](TFixture*) { ToggleAbilityView(); }),
        DispatchRow(kSelect, cmb_BootCol1, false, [](TFixture*) { NewBootColour(1); }),
        DispatchRow(kSelect, cmb_BootCol2, false, [](TFixture*) { NewBootColour(2); }),
        DispatchRow(kSelect, cmb_HairCol, false, [](TFixture*) { NewHairColour(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists for its initialiser alone, which registers the references before any screen
// is set up; its value is not read.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_PersonProfile, lbl_Person_Name, lbl_Person_Class, lbl_Person_Age, lbl_Person_Detail0, lbl_Person_Detail1,
                     lbl_Person_Detail2, lbl_Person_Detail3, prg_Person_Ego, prg_Person_Flamboyance, prg_Person_Intelligence,
                     btn_Person_ProfView, btn_Person_ProfClub, tbl_Person_Details, tbl_Person_Stats, tbl_Person_Abilities,
                     tbl_Person_Contract, btn_Person_SquadView, pan_PersonHealth, prg_PersonHealth_Energy, prg_PersonHealth_FreeTime,
                     prg_PersonHealth_Confidence, prg_PersonHealth_Gambling, prg_PersonHealth_Alcohol, prg_PersonHealth_Drugs,
                     prg_PersonHealth_Injury, pan_PersonAbilities, lbl_Skills, lbl_Physical, lbl_TacTec, lbl_Mental,
                     btn_Person_AbilityView, cmb_BootCol1, cmb_BootCol2, cmb_HairCol, btn_Drugs_Buy, btn_Drugs_Rehab,
                     btn_Alcohol_Buy, btn_NRG_Buy);
} // namespace
