/*
 * Runs the wizard's first three screens, which cover name and birth, playing role, and looks and
 * build, and keeps the 3D player preview in step with them. For each screen a SetUp...Globals
 * function first finds the gadgets, and then a SetUpScreen function fills them and selects
 * defaults. The first screen also creates the new database and the preview, on which the later
 * steps depend. Height and weight pass through SliderHeightWeight, which updates the labels, the
 * model's scale and the three limit bars. Colours, kit and squad number are gathered into a
 * TNewPlayerDress and handed to the preview.
 */
#include "game/screens/new_player_details.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/volumes.h"
#include "app/sqliter.h"
#include "game/career/career_database.h"
#include "game/model/kit.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/shell/colours.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/number_adjust.h"
#include "game/worldcore/pitch_geometry.h"
#include "game/world/person_queries.h"
#include "game/world/training.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// Null until the matching SetUp...Globals function has run. Much of the code below accepts a null
// gadget and simply skips it.
vek_TLabel* lbl_NewPlayer_FName = nullptr;
vek_TLabel* lbl_NewPlayer_LName = nullptr;
vek_TLabel* lbl_NewPlayer_NName = nullptr;
vek_TLabel* lbl_NewPlayer_FirstNat = nullptr;
vek_TLabel* lbl_NewPlayer_DOB = nullptr;
vek_TLabel* lbl_NewPlayer_BirthPlace = nullptr;
vek_TTextField* txt_NewPlayer_FName = nullptr;
vek_TTextField* txt_NewPlayer_LName = nullptr;
vek_TTextField* txt_NewPlayer_NName = nullptr;
vek_TComboBox* cmb_NewPlayer_FirstNat = nullptr;
vek_TComboBox* cmb_NewPlayer_DOBDay = nullptr;
vek_TComboBox* cmb_NewPlayer_DOBMonth = nullptr;
vek_TTextField* txt_NewPlayer_BirthPlace = nullptr;
vek_TComboBox* cmb_NewPlayer_Age = nullptr;
vek_TLabel* lbl_NewPlayer_Foot = nullptr;
vek_TLabel* lbl_NewPlayer_Position = nullptr;
vek_TLabel* lbl_NewPlayer_Side = nullptr;
vek_TComboBox* cmb_NewPlayer_Foot = nullptr;
vek_TComboBox* cmb_NewPlayer_Position = nullptr;
vek_TComboBox* cmb_NewPlayer_Position2 = nullptr;
vek_TComboBox* cmb_NewPlayer_Side = nullptr;
vek_TComboBox* cmb_NewPlayer_SquadNo = nullptr;
vek_TLabel* lbl_NewPlayer_HairCol = nullptr;
vek_TLabel* lbl_NewPlayer_HairStyle = nullptr;
vek_TLabel* lbl_NewPlayer_SkinCol = nullptr;
vek_TLabel* lbl_NewPlayer_EyeCol = nullptr;
vek_TLabel* lbl_NewPlayer_WeightKg = nullptr;
vek_TLabel* lbl_NewPlayer_HeightCm = nullptr;
vek_TComboBox* cmb_NewPlayer_HairCol = nullptr;
vek_TComboBox* cmb_NewPlayer_HairStyle = nullptr;
vek_TComboBox* cmb_NewPlayer_SkinCol = nullptr;
vek_TComboBox* cmb_NewPlayer_EyeCol = nullptr;
vek_TSlider* sld_NewPlayer_Height = nullptr;
vek_TSlider* sld_NewPlayer_Weight = nullptr;
vek_TProgressBar* prg_MaxPace = nullptr;
vek_TProgressBar* prg_MaxAcceleration = nullptr;
vek_TProgressBar* prg_MaxStrength = nullptr;

// Holds the nation id for each row of the nationality box, in the same order. The club screen and
// the career creation use it to turn the chosen row into an id.
std::vector<std::string> firstnatlist;

namespace {

template <class T>
T* gadget(const std::string& path)
{
    return vek_GetGadgetAs<T>(path);
}

// This helper and selectItem ignore a missing box, so the screen set-ups can call them without
// testing each gadget.
void addItem(vek_TComboBox* box, const std::string& text)
{
    if (box) box->AddItem(text);
}

void selectItem(vek_TComboBox* box, int item)
{
    if (box) box->SelectItem(item);
}

// Events that the filling and selecting may have queued are dropped before the tip appears, so
// they are not later handled as choices by the user.
void showTip(const char* tag)
{
    DiscardGuiEvents();
    TMessageTip::DoTip(tag);
}

// The fallback stands in when the slider does not exist. Callers pass 50, the position the third
// screen gives both sliders.
int sliderValue(vek_TSlider* slider, int fallback) { return slider ? slider->GetValue() : fallback; }

} // namespace

// The nation ids are cleared together with the lookup, because the box they belong to is not
// filled again until SetUpScreen_NewPlayer1.
void SetUpNewPlayer1Globals()
{
    AppLog("Include NewPlayer1");
    lbl_NewPlayer_FName = gadget<vek_TLabel>("newplayerpanel1/lbl_fname");
    lbl_NewPlayer_LName = gadget<vek_TLabel>("newplayerpanel1/lbl_lname");
    lbl_NewPlayer_NName = gadget<vek_TLabel>("newplayerpanel1/lbl_nname");
    lbl_NewPlayer_FirstNat = gadget<vek_TLabel>("newplayerpanel1/lbl_firstnat");
    lbl_NewPlayer_DOB = gadget<vek_TLabel>("newplayerpanel1/lbl_dob");
    lbl_NewPlayer_BirthPlace = gadget<vek_TLabel>("newplayerpanel1/lbl_birthplace");
    txt_NewPlayer_FName = gadget<vek_TTextField>("newplayerpanel1/txt_fname");
    txt_NewPlayer_LName = gadget<vek_TTextField>("newplayerpanel1/txt_lname");
    txt_NewPlayer_NName = gadget<vek_TTextField>("newplayerpanel1/txt_nname");
    cmb_NewPlayer_FirstNat = gadget<vek_TComboBox>("newplayerpanel1/cmb_firstnat");
    cmb_NewPlayer_DOBDay = gadget<vek_TComboBox>("newplayerpanel1/cmb_dobday");
    cmb_NewPlayer_DOBMonth = gadget<vek_TComboBox>("newplayerpanel1/cmb_dobmonth");
    txt_NewPlayer_BirthPlace = gadget<vek_TTextField>("newplayerpanel1/txt_birthplace");
    cmb_NewPlayer_Age = gadget<vek_TComboBox>("newplayerpanel1/cmb_age");
    firstnatlist.clear();
}

void SetUpNewPlayer2Globals()
{
    AppLog("Include NewPlayer2");
    lbl_NewPlayer_Foot = gadget<vek_TLabel>("newplayerpanel2/lbl_foot");
    lbl_NewPlayer_Position = gadget<vek_TLabel>("newplayerpanel2/lbl_position");
    lbl_NewPlayer_Side = gadget<vek_TLabel>("newplayerpanel2/lbl_side");
    cmb_NewPlayer_Foot = gadget<vek_TComboBox>("newplayerpanel2/cmb_foot");
    cmb_NewPlayer_Position = gadget<vek_TComboBox>("newplayerpanel2/cmb_position");
    cmb_NewPlayer_Position2 = gadget<vek_TComboBox>("newplayerpanel2/cmb_position2");
    cmb_NewPlayer_Side = gadget<vek_TComboBox>("newplayerpanel2/cmb_side");
    cmb_NewPlayer_SquadNo = gadget<vek_TComboBox>("newplayerpanel2/cmb_squadno");
}

void SetUpNewPlayer3Globals()
{
    AppLog("Include NewPlayer3");
    lbl_NewPlayer_HairCol = gadget<vek_TLabel>("newplayerpanel3/lbl_haircol");
    lbl_NewPlayer_HairStyle = gadget<vek_TLabel>("newplayerpanel3/lbl_hairstyle");
    lbl_NewPlayer_SkinCol = gadget<vek_TLabel>("newplayerpanel3/lbl_skin");
    lbl_NewPlayer_EyeCol = gadget<vek_TLabel>("newplayerpanel3/lbl_eye");
    lbl_NewPlayer_WeightKg = gadget<vek_TLabel>("newplayerpanel3/lbl_weightkg");
    lbl_NewPlayer_HeightCm = gadget<vek_TLabel>("newplayerpanel3/lbl_heightcm");
    cmb_NewPlayer_HairCol = gadget<vek_TComboBox>("newplayerpanel3/cmb_haircol");
    cmb_NewPlayer_HairStyle = gadget<vek_TComboBox>("newplayerpanel3/cmb_hairstyle");
    cmb_NewPlayer_SkinCol = gadget<vek_TComboBox>("newplayerpanel3/cmb_skin");
    cmb_NewPlayer_EyeCol = gadget<vek_TComboBox>("newplayerpanel3/cmb_eye");
    sld_NewPlayer_Height = gadget<vek_TSlider>("newplayerpanel3/sld_height");
    sld_NewPlayer_Weight = gadget<vek_TSlider>("newplayerpanel3/sld_weight");
    prg_MaxPace = gadget<vek_TProgressBar>("newplayerpanel3/prg_maxpace");
    prg_MaxAcceleration = gadget<vek_TProgressBar>("newplayerpanel3/prg_maxaccel");
    prg_MaxStrength = gadget<vek_TProgressBar>("newplayerpanel3/prg_maxstrength");
    // The hair style is never offered: it stays at its first item.
    if (lbl_NewPlayer_HairStyle) lbl_NewPlayer_HairStyle->Hide();
    // The box is hidden but still filled and set to row 0 by SetUpScreen_NewPlayer3, so code that
    // reads the hair style gets a valid row.
    if (cmb_NewPlayer_HairStyle) cmb_NewPlayer_HairStyle->Hide();
    DiscardGuiEvents();
}

// Returns a row of the nationality box, not a nation id. With more than 65 nations it is the fixed
// row 65. Otherwise it is the row with the lowest positive id: "12", "4", "9" gives row 1. An
// empty list, or one without a positive id, gives -1.
int PreselectedNationalityItem(const std::vector<std::string>& nationIds)
{
    constexpr int kItem = 65;
    // Rows count from 0, so row 65 exists only when there are at least 66 entries.
    if (static_cast<int>(nationIds.size()) > kItem) return kItem;
    // A smaller world has no such item: its first nation (the lowest id)
    // rather than an empty choice.
    int best = -1;
    // Has no meaning until best is 0 or more, which is why the comparison below tests best first.
    long long bestId = 0;
    for (size_t i = 0; i < nationIds.size(); ++i) {
        // Text that is not a number reads as 0 and is passed over by the test for a positive id.
        const long long id = std::atoll(nationIds[i].c_str());
        if (id > 0 && (best < 0 || id < bestId)) {
            best = static_cast<int>(i);
            bestId = id;
        }
    }
    return best;
}

// Starts the wizard. The database comes first because the nations are loaded from it, and the
// preview is created before SliderHeightWeight scales it. Returns -1 when the database cannot be
// made, before the preview or the fields have been touched.
int SetUpScreen_NewPlayer1()
{
    SetUpTitleBar();
    if (CreateNewDatabase(0) != 0) return -1;
    CreateNewPlayerMesh();
    Screens().ShowGlobeEntities(2);
    // Explicit middle values, because the sliders they stand for are not set up until the third
    // screen.
    SliderHeightWeight(50, 50);

    TNation::list.Make();
    TNation::list.Clear();
    TNation::SelectNationsAll();
    // This key orders the rows of the nationality box. The club screens sort the same shared list
    // by another key, so its order must not be relied on after this screen.
    TNation::m_SortBy = 6;
    TNation::list.Sort(true);
    EmptyCombo(cmb_NewPlayer_FirstNat);
    firstnatlist.clear();
    // Text and id are added in the same step, which keeps row and id matched.
    for (const auto& nation : TNation::list) {
        addItem(cmb_NewPlayer_FirstNat, nation->m_Nationality);
        firstnatlist.push_back(std::to_string(nation->m_Id));
    }

    EmptyCombo(cmb_NewPlayer_DOBDay);
    // Row 0 is the 1st, so a row is the day less one. The age box below works the same way from
    // 15: row 0 is 15 and row 6 is 21.
    for (int day = 1; day <= 31; ++day) addItem(cmb_NewPlayer_DOBDay, std::to_string(day));
    EmptyCombo(cmb_NewPlayer_DOBMonth);
    // lang-keys
    static constexpr std::array<const char*, 12> months = {"January", "February", "March",     "April",
                                                           "May",     "June",     "July",      "August",
                                                           "September", "October", "November", "December"};
    for (const char* month : months) addItem(cmb_NewPlayer_DOBMonth, GetLocaleText(month));
    EmptyCombo(cmb_NewPlayer_Age);
    for (int age = 15; age <= 21; ++age) addItem(cmb_NewPlayer_Age, std::to_string(age));

    // A new career starts from empty fields, not the last career's entries.
    for (vek_TTextField* field : {txt_NewPlayer_FName, txt_NewPlayer_LName, txt_NewPlayer_NName, txt_NewPlayer_BirthPlace})
        if (field) field->SetText("");
    // Debug mode fills in random names, so the required fields need no typing.
    if (gDebugMode == 1) {
        if (txt_NewPlayer_FName) txt_NewPlayer_FName->SetText(GetRandomName("firstname", 61));
        if (txt_NewPlayer_LName) txt_NewPlayer_LName->SetText(GetRandomName("lastname", 61));
    }

    // An empty nation list gives -1 here, so no row is chosen.
    selectItem(cmb_NewPlayer_FirstNat, PreselectedNationalityItem(firstnatlist));
    selectItem(cmb_NewPlayer_DOBDay, Rand(1, 30)); // never the 1st
    // The draw is a month number, and taking one away makes it a row: 1 becomes row 0, January.
    selectItem(cmb_NewPlayer_DOBMonth, Rand(1, 12) - 1);
    selectItem(cmb_NewPlayer_Age, 0);

    // The known name and the birthplace may be left empty, and their labels say so.
    SetLabelText(lbl_NewPlayer_NName,
                 GetLocaleText("NP_KnownName") + " (" + GetLocaleText("Optional") + ")");
    SetLabelText(lbl_NewPlayer_BirthPlace,
                 GetLocaleText("Place Of Birth") + " (" + GetLocaleText("Optional") + ")");
    showTip("CMESSAGETIP_NEWPLAYER1");
    return 0;
}

// Fills the role boxes in a fixed order that other code relies on, since NewCareerFromWizard
// passes on row numbers and not the texts.
int SetUpScreen_NewPlayer2()
{
    SetUpTitleBar();
    EmptyCombo(cmb_NewPlayer_Foot);
    for (int foot : {0, 1}) addItem(cmb_NewPlayer_Foot, GetStringFoot(foot));
    EmptyCombo(cmb_NewPlayer_Position);
    // Code 2 is left out, so row and position code differ: row 0 is code 1, row 1 is code 3 and
    // row 5 is code 7. Code that needs the position must map the row and not use it as the code.
    for (int position : {1, 3, 4, 5, 6, 7}) addItem(cmb_NewPlayer_Position, GetStringPositionName(position));
    EmptyCombo(cmb_NewPlayer_Side);
    for (int side : {0, 1, 2}) addItem(cmb_NewPlayer_Side, GetStringSideOnly(side, 0));
    EmptyCombo(cmb_NewPlayer_SquadNo);
    for (int number = 1; number <= 30; ++number) addItem(cmb_NewPlayer_SquadNo, std::to_string(number));
    EmptyCombo(cmb_NewPlayer_Position2);
    selectItem(cmb_NewPlayer_Foot, 1);
    // Row 5 is the last position in the box, code 7.
    selectItem(cmb_NewPlayer_Position, 5);
    selectItem(cmb_NewPlayer_Side, 2);
    // Row 9 is squad number 10.
    selectItem(cmb_NewPlayer_SquadNo, 9);
    // The second position box is left empty and hidden, so it offers no choice.
    if (cmb_NewPlayer_Position2) cmb_NewPlayer_Position2->Hide();
    showTip("CMESSAGETIP_NEWPLAYER2");
    return 0;
}

// Fills the looks boxes and sets both sliders to the middle before the labels, the model and the
// bars are worked out from them.
int SetUpScreen_NewPlayer3()
{
    SetUpTitleBar();
    EmptyCombo(cmb_NewPlayer_HairCol);
    // Rows 0 to 6 are the colour codes themselves. NewPlayerDressFor adds one to get the number in
    // the picture's file name.
    for (int code = 0; code <= 6; ++code) addItem(cmb_NewPlayer_HairCol, GetStringHairColour(code));
    EmptyCombo(cmb_NewPlayer_HairStyle);
    for (int code = 0; code <= 6; ++code) addItem(cmb_NewPlayer_HairStyle, GetStringHairStyle(code));
    EmptyCombo(cmb_NewPlayer_SkinCol);
    for (int code = 0; code <= 4; ++code) addItem(cmb_NewPlayer_SkinCol, GetStringSkinColour(code));
    EmptyCombo(cmb_NewPlayer_EyeCol);
    // These codes only pick the names shown. The preview's colours come from
    // NewPlayerEyeColourCode, whose cases follow this same row order, so a change here needs the
    // same change there.
    for (int code : {2, 11, 7}) addItem(cmb_NewPlayer_EyeCol, GetStringColour(code));
    // The scale begins at 1, which leaves 0 free as the sign for "read the slider" in
    // SliderHeightWeight.
    SetUpSlider(sld_NewPlayer_Height, 1, 100, 50, 1);
    SetUpSlider(sld_NewPlayer_Weight, 1, 100, 50, 1);
    for (vek_TComboBox* box : {cmb_NewPlayer_HairCol, cmb_NewPlayer_HairStyle, cmb_NewPlayer_SkinCol,
                               cmb_NewPlayer_EyeCol})
        selectItem(box, 0);
    // Both zeros mean that the slider positions are used, so this has to come after the sliders
    // are set up.
    SliderHeightWeight(0, 0);
    showTip("CMESSAGETIP_NEWPLAYER3");
    return 0;
}

// From slider units: the caps his daily training holds him to, from the
// centimetres and kilograms the sliders give.
int NewPlayerMaxPace(int height, int weight)
{
    // The order changes here: this function takes height first, GetMaxPace takes weight first. All
    // of them are numbers, so a swapped pair would still compile and give a wrong limit. The two
    // functions below do the same.
    return GetMaxPace(ConvertSliderToWeight(weight), ConvertSliderToHeight(height));
}
int NewPlayerMaxAcceleration(int height, int weight)
{
    return GetMaxAcceleration(ConvertSliderToWeight(weight), ConvertSliderToHeight(height));
}
int NewPlayerMaxStrength(int height, int weight)
{
    return GetMaxStrength(ConvertSliderToWeight(weight), ConvertSliderToHeight(height));
}

// Shows the highest pace, acceleration and strength the chosen build allows. It reads the sliders
// itself, so values passed to SliderHeightWeight do not reach the bars unless the sliders hold
// them too.
int UpdateMaxPaceAccelStrength()
{
    const int height = sliderValue(sld_NewPlayer_Height, 50);
    const int weight = sliderValue(sld_NewPlayer_Weight, 50);
    if (prg_MaxPace) prg_MaxPace->SetValue(NewPlayerMaxPace(height, weight));
    if (prg_MaxAcceleration) prg_MaxAcceleration->SetValue(NewPlayerMaxAcceleration(height, weight));
    if (prg_MaxStrength) prg_MaxStrength->SetValue(NewPlayerMaxStrength(height, weight));
    return 0;
}

// Takes slider positions, not centimetres or kilograms. A 0 for either one means that its slider
// is read, or 50 if there is no slider.
int SliderHeightWeight(float height, float weight)
{
    if (height == 0) height = static_cast<float>(sliderValue(sld_NewPlayer_Height, 50));
    if (weight == 0) weight = static_cast<float>(sliderValue(sld_NewPlayer_Weight, 50));
    // They start at 0 so that, if there is no model to measure, the test before the scaling fails
    // and the model is left alone.
    float depth = 0, width = 0, modelHeight = 0;
    NewPlayerPreview().ModelSize(depth, width, modelHeight);

    // The fraction is dropped before the conversion, so 50.9 counts as position 50.
    const int cm = ConvertSliderToHeight(static_cast<int>(height));
    const int kg = ConvertSliderToWeight(static_cast<int>(weight));
    SetLabelText(lbl_NewPlayer_WeightKg, GetLocaleText("Weight") + ": " + std::to_string(kg) + " " +
                                             GetLocaleText("tla_kilogram"));
    SetLabelText(lbl_NewPlayer_HeightCm, GetLocaleText("Height") + ": " + std::to_string(cm) + " " +
                                             GetLocaleText("tla_centimeter"));

    // Brings both figures to a small range: 180 cm becomes 1.8 and 75 kg becomes 7.5.
    float heightFactor = static_cast<float>(cm) / 100.0f;
    float weightFactor = static_cast<float>(kg) / 10.0f;
    // Limits the model to 160 to 200 cm and 60 to 100 kg. The labels above were written from the
    // real figures, so a height of 205 cm would be shown as 205 while the model is drawn at 200.
    ValidateMinMaxFloat(heightFactor, 1.6f, 2.0f);
    ValidateMinMaxFloat(weightFactor, 6.0f, 10.0f);
    // These are target sizes. Each is divided by the model's present size on an axis to give a
    // factor, so a target of 30 on a size of 60 scales by 0.5. Weight sets the first and third
    // axes and height the second.
    const float heightUnits = MtoY(heightFactor) * 20.0f;
    const float weightUnits = MtoY(weightFactor) * 20.0f;
    // Without a model there is nothing to scale.
    if (width > 0 && depth > 0 && modelHeight > 0)
        NewPlayerPreview().Scale(weightUnits / width, heightUnits / depth, weightUnits / modelHeight);
    // Done last and without regard to the model, so the bars are right even when there is no
    // preview.
    UpdateMaxPaceAccelStrength();
    return 0;
}

// Turns a row of the eye colour box into the code GetColour takes. These are not the codes used
// for the names in the box. A row outside 0 to 2, such as -1 for no choice, gives -1, and the
// caller then sets no colour.
int NewPlayerEyeColourCode(int eyeItem)
{
    switch (eyeItem) {
    case 0: return 14;
    case 1: return 12;
    case 2: return 16;
    default: return -1;
    }
}

// Collects what the preview needs for one look. A value out of range is not an error: its field
// keeps the default from TNewPlayerDress.
TNewPlayerDress NewPlayerDressFor(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber)
{
    // A negative club id means no club yet and uses a default kit, so no club is looked up.
    const TKit kit = clubId < 0 ? TKit{} : TKit::CreateById(clubId, 0);
    // Takes the same pair of numbers as KitPath below, so the path names the kit made here. It has
    // to run before the preview loads that picture.
    kit.CreateKit(1, 0);
    TNewPlayerDress dress;
    dress.kitPath = TKit::KitPath(1, 0);
    // No choice (-1) is treated as the first row. Row -1 and row 0 both give Skin1.png, and row 4
    // gives Skin5.png. Hair follows the same rule, up to Hair7.png for row 6.
    if (skin >= -1 && skin <= 4) dress.skinPath = gAppLoc + "Media/Player/Skin" + std::to_string(std::max(skin, 0) + 1) + ".png";
    if (hairColour >= -1 && hairColour <= 6)
        dress.hairPath = gAppLoc + "Media/Player/Hair" + std::to_string(std::max(hairColour, 0) + 1) + ".png";
    const int code = NewPlayerEyeColourCode(eye);
    if (code >= 0) GetColour(code, dress.eyeR, dress.eyeG, dress.eyeB);
    dress.hairStyle = hairStyle;
    dress.squadNumber = squadNumber;
    return dress;
}

// Replaces the whole look at once, so a caller that changes one thing must pass the current values
// of all the others.
int UpdateNewPlayerColours(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber)
{
    NewPlayerPreview().Dress(NewPlayerDressFor(skin, hairColour, hairStyle, eye, clubId, squadNumber));
    return 0;
}

// The model is created before it is dressed. It starts with the first row of each look, no club
// and squad number 1, as none of that has been chosen yet.
int CreateNewPlayerMesh()
{
    NewPlayerPreview().Create();
    UpdateNewPlayerColours(0, 0, 0, 0, -1, 1);
    return 0;
}

// Frees the model made by CreateNewPlayerMesh. FinishNewPlayerWizard calls it before the career is
// created.
int DeleteNewPlayerMesh()
{
    NewPlayerPreview().Free();
    return 0;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Evaluated once at program start for its effect, and its value is not read. It covers all the
// gadget variables of this file, and a new one must be added or it would outlive the gadget it
// points to.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(lbl_NewPlayer_FName, lbl_NewPlayer_LName, lbl_NewPlayer_NName, lbl_NewPlayer_FirstNat, lbl_NewPlayer_DOB,
                     lbl_NewPlayer_BirthPlace, txt_NewPlayer_FName, txt_NewPlayer_LName, txt_NewPlayer_NName, cmb_NewPlayer_FirstNat,
                     cmb_NewPlayer_DOBDay, cmb_NewPlayer_DOBMonth, txt_NewPlayer_BirthPlace, cmb_NewPlayer_Age, lbl_NewPlayer_Foot,
                     lbl_NewPlayer_Position, lbl_NewPlayer_Side, cmb_NewPlayer_Foot, cmb_NewPlayer_Position, cmb_NewPlayer_Position2,
                     cmb_NewPlayer_Side, cmb_NewPlayer_SquadNo, lbl_NewPlayer_HairCol, lbl_NewPlayer_HairStyle,
                     lbl_NewPlayer_SkinCol, lbl_NewPlayer_EyeCol, lbl_NewPlayer_WeightKg, lbl_NewPlayer_HeightCm,
                     cmb_NewPlayer_HairCol, cmb_NewPlayer_HairStyle, cmb_NewPlayer_SkinCol, cmb_NewPlayer_EyeCol,
                     sld_NewPlayer_Height, sld_NewPlayer_Weight, prg_MaxPace, prg_MaxAcceleration, prg_MaxStrength);
} // namespace
