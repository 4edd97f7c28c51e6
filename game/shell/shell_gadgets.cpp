/*
 * Fills the shared gadget pointers that the shell and the career screens work with. Panels, labels
 * and bars are looked up by path in the loaded layouts, while the image buttons are created here
 * inside those panels. The panels therefore have to be found first: without its panel a button
 * stays null, and the helpers that show or hide gadgets accept that. At the end of the file the
 * pointers are registered to be cleared when the GUI is reset.
 */
#include "game/shell/shell_gadgets.h"

#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/shell/colours.h"
#include "gui/gadget_references.h"

// Null until MakeDrawGlobals has run, and null again after a GUI reset.
vek_TPanel* pan_GlobeStadiumProfile = nullptr;
vek_TLabel* lbl_GlobeStadium_StadName = nullptr;
vek_TLabel* lbl_GlobeStadium_Capacity = nullptr;
vek_TLabel* lbl_GlobeStadium_Nation = nullptr;
vek_TLabel* lbl_GlobeStadium_ClubName = nullptr;
vek_TButton* btn_GlobeStadium_Home = nullptr;
// 16 is only the starting value. MakeDrawGlobals replaces it with 1000 / cUpdatesPerSec in whole
// milliseconds: 60 updates give 16, 10 give 100 and 1000 give 1.
int update_time = 16;
long long tik = 0;
int dt = 0;
long long execution_time = 0;

// These stay null until MakeWindowHomeGlobals has run.
vek_TPanel* pan_Nav = nullptr;
vek_TPanel* pan_Title = nullptr;
vek_TLabel* lbl_Title = nullptr;
vek_TProgressBar* prg_Title = nullptr;
vek_TButton* btn_Play = nullptr;
vek_TButton* btn_Cancel = nullptr;
vek_TButton* btn_Contract = nullptr;
vek_TButton* btn_Newspaper = nullptr;
vek_TButton* btn_Mail = nullptr;
vek_TButton* btn_Home = nullptr;
vek_TButton* btn_Person = nullptr;
vek_TButton* btn_Club = nullptr;
vek_TButton* btn_Tournaments = nullptr;
vek_TButton* btn_Training = nullptr;
vek_TButton* btn_Relations = nullptr;
vek_TButton* btn_Finances = nullptr;
vek_TButton* btn_Casino = nullptr;
vek_TButton* btn_Stable = nullptr;
vek_TButton* btn_Awards = nullptr;
vek_TPanel* pan_LoadingPanel = nullptr;
vek_TProgressBar* prg_NavPanel_Progress = nullptr;
vek_TButton* btn_TVL4 = nullptr;
vek_TButton* btn_Search = nullptr;
vek_TButton* btn_Options = nullptr;
vek_TButton* btn_Help = nullptr;
vek_TButton* btn_Quit = nullptr;

namespace {

// The gadget type comes from the pointer passed in, so changing a global's declared type also
// changes the type asked for here.
template <class T>
void Find(T*& ref, const char* path)
{
    ref = vek_GetGadgetAs<T>(path);
}

// An image button in a panel; without the panel the button is not made (a
// parentless button would float over every screen).
vek_TButton* ImageButton(const char* name, const char* file, int x, int y, int w, int h, vek_TGadget* parent)
{
    if (!parent) return nullptr;
    vek_TButton* button = vek_CreateImageButton(name, ButtonPictureFolder() + file, x, y, w, h, parent);
    // A colour scheme tints gadgets; image buttons go back to white after it.
    RegisterImageButton(button);
    return button;
}

// Accepts null because ImageButton returns null when its panel is missing.
void Hide(vek_TGadget* gadget)
{
    if (gadget) gadget->Hide();
}

} // namespace

std::string ButtonPictureFolder()
{
    // Joined without adding a separator, so gAppLoc has to end with one.
    return gAppLoc + "Skin/Graphics/Buttons/";
}

void SetGadgetShown(vek_TGadget* gadget, bool shown)
{
    if (!gadget) return;
    if (shown)
        gadget->Show();
    else
        gadget->Hide();
}

void MakeDrawGlobals()
{
    // Comes first because the home button and the picture canvas below are made inside this panel.
    Find(pan_GlobeStadiumProfile, "globestadium");
    Find(lbl_GlobeStadium_StadName, "globestadium/lbl_stadiumname");
    Find(lbl_GlobeStadium_Capacity, "globestadium/lbl_capacity");
    Find(lbl_GlobeStadium_Nation, "globestadium/lbl_clubnat");
    Find(lbl_GlobeStadium_ClubName, "globestadium/lbl_clubname");
    btn_GlobeStadium_Home = ImageButton("btn_GlobeStadium_Home", "Home.png", 213, 25, 32, 32, pan_GlobeStadiumProfile);
    // Created hidden; it has to be shown explicitly when it is wanted.
    Hide(btn_GlobeStadium_Home);
    // Without the panel the canvas is set to null rather than created with no parent.
    can_GlobeStadiumImage = pan_GlobeStadiumProfile
                                ? vek_CreateCanvas("can_GlobeStadiumImage1", 9, 98, 237, 172, pan_GlobeStadiumProfile)
                                : nullptr;
    if (can_GlobeStadiumImage) {
        can_GlobeStadiumImage->SetBackground(1);
        can_GlobeStadiumImage->SetColour(255, 255, 255, 0, 0);
        // Drawing is left to DrawGlobeStadiumImg, called through this callback; the lambda
        // captures nothing, so it holds no pointer that could go stale.
        can_GlobeStadiumImage->SetDraw([] { DrawGlobeStadiumImg(); });
        RegisterPictureCanvas(can_GlobeStadiumImage);
    }
    // cUpdatesPerSec is clamped to 10..1000 when read; guard a zero all the same.
    update_time = cUpdatesPerSec > 0 ? 1000 / cUpdatesPerSec : 16;
}

void MakeWindowHomeGlobals()
{
    // Both panels are looked up before any button, since they are the parents passed to
    // ImageButton below.
    Find(pan_Nav, "navpanel");
    Find(pan_Title, "titlepanel");
    Find(lbl_Title, "titlepanel/lbl_title");
    Find(prg_Title, "titlepanel/prg_title");
    btn_Play = ImageButton("btn_Play", "Play.png", 596, 10, 64, 32, pan_Nav);
    // The buttons to the left follow the play button's real position, with 596 standing in when it
    // was not made. From 596, Cancel and Contract land at 554 and News at 512.
    const int playX = btn_Play ? static_cast<int>(btn_Play->gX) : 596;
    btn_Cancel = ImageButton("btn_Cancel", "Cancel.png", playX - 42, 10, 32, 32, pan_Nav);
    Hide(btn_Cancel);
    // Takes the same place as btn_Cancel. Both start hidden, and showing them together would put
    // one on top of the other.
    btn_Contract = ImageButton("btn_Contract", "Contract.png", playX - 42, 10, 32, 32, pan_Nav);
    Hide(btn_Contract);
    // The gadget is named btn_News, unlike the variable, so a lookup by path has to use
    // "navpanel/btn_News".
    btn_Newspaper = ImageButton("btn_News", "News.png", playX - 84, 10, 32, 32, pan_Nav);
    Hide(btn_Newspaper);
    // Shares its position with btn_Home below and starts hidden, which leaves that place to Home.
    btn_Mail = ImageButton("btn_Mail", "Mail.png", 10, 10, 32, 32, pan_Nav);
    Hide(btn_Mail);
    btn_Home = ImageButton("btn_Home", "Home.png", 10, 10, 32, 32, pan_Nav);
    // The row advances by 42: a 32 wide button and a gap of 10. From Home at 10 the tenth button,
    // Awards, comes to 10 + 9 * 42 = 388 and ends at 420, clear of News at 512.
    btn_Person = ImageButton("btn_Person", "Person.png", 52, 10, 32, 32, pan_Nav);
    btn_Club = ImageButton("btn_Club", "Club.png", 94, 10, 32, 32, pan_Nav);
    btn_Tournaments = ImageButton("btn_Tournaments", "Table.png", 136, 10, 32, 32, pan_Nav);
    btn_Training = ImageButton("btn_Training", "Training.png", 178, 10, 32, 32, pan_Nav);
    btn_Relations = ImageButton("btn_Relations", "Relations.png", 220, 10, 32, 32, pan_Nav);
    btn_Finances = ImageButton("btn_Finances", "Finances.png", 262, 10, 32, 32, pan_Nav);
    btn_Casino = ImageButton("btn_Casino", "Casino.png", 304, 10, 32, 32, pan_Nav);
    btn_Stable = ImageButton("btn_Stable", "Stable.png", 346, 10, 32, 32, pan_Nav);
    btn_Awards = ImageButton("btn_Awards", "Awards.png", 388, 10, 32, 32, pan_Nav);
    // The loading bar comes from its own layout, so it does not depend on the two panels above.
    Find(pan_LoadingPanel, "loadingpanel");
    Find(prg_NavPanel_Progress, "loadingpanel/prg_progress");
    btn_TVL4 = ImageButton("btn_TVL4", "LogoTVL4.png", 10, 9, 109, 32, pan_Title);
    // The right-hand group of the title bar uses the same step of 42, from 612 to 738; a button
    // added between them means moving its neighbours.
    btn_Search = ImageButton("btn_Search", "Search.png", 612, 10, 32, 32, pan_Title);
    btn_Options = ImageButton("btn_Options", "Options.png", 654, 10, 32, 32, pan_Title);
    btn_Help = ImageButton("btn_Help", "Help.png", 696, 10, 32, 32, pan_Title);
    btn_Quit = ImageButton("btn_Quit", "Quit.png", 738, 10, 32, 32, pan_Title);
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The value is never read; it exists so that its initialiser registers the pointers during program
// start. A gadget pointer added to this file belongs in this list too, or it would still point at
// the old gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_GlobeStadiumProfile, lbl_GlobeStadium_StadName, lbl_GlobeStadium_Capacity, lbl_GlobeStadium_Nation,
                     lbl_GlobeStadium_ClubName, btn_GlobeStadium_Home, pan_Nav, pan_Title, lbl_Title, prg_Title, btn_Play,
                     btn_Cancel, btn_Contract, btn_Newspaper, btn_Mail, btn_Home, btn_Person, btn_Club, btn_Tournaments,
                     btn_Training, btn_Relations, btn_Finances, btn_Casino, btn_Stable, btn_Awards, pan_LoadingPanel,
                     prg_NavPanel_Progress, btn_TVL4, btn_Search, btn_Options, btn_Help, btn_Quit);
} // namespace
