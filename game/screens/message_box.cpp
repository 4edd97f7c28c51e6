/*
 * Shows a message and waits for its answer: the key picks the mode, the button captions and the
 * text, and a modal loop then runs until a button or key settles the result. DoMessage drives it
 * all, first asking MessageModeOf and MessageTextKey, then dressing the gadgets, then handing
 * RunModalBox callbacks that share one local result. The gadget pointers come from
 * SetUpMessageBoxGlobals, which has to run first; their uses check for null, so a layout that
 * lacks a gadget loses only that part of the box.
 */
#include "game/screens/message_box.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/model/screen_message.h"
#include "game/model/text_placeholders.h"
#include "game/screens/modal_frame.h"
#include "game/shell/shared_media.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/input.h"

#include <array>
#include <string_view>

vek_TPanel* pan_MessageBoxFore = nullptr;
vek_TLabel* lbl_MessageBox_Description = nullptr;
vek_TButton* btn_MessageBox_Yes = nullptr;
vek_TButton* btn_MessageBox_No = nullptr;

// The lookups go by gadget name, so the layout must be loaded before this runs. It also fills
// pan_MessageBoxBack and clears bMessageBoxIsUp, both of which are defined in modal_frame.cpp.
void SetUpMessageBoxGlobals()
{
    AppLog("Include MessageBox");
    pan_MessageBoxBack = vek_GetGadgetAs<vek_TPanel>("pan_messageboxback");
    pan_MessageBoxFore = vek_GetGadgetAs<vek_TPanel>("pan_messageboxfore");
    lbl_MessageBox_Description = vek_GetGadgetAs<vek_TLabel>("pan_messageboxfore/lbl_Description");
    btn_MessageBox_Yes = vek_GetGadgetAs<vek_TButton>("pan_messageboxfore/btn_yes");
    btn_MessageBox_No = vek_GetGadgetAs<vek_TButton>("pan_messageboxfore/btn_no");
    bMessageBoxIsUp = 0;
}

namespace {

// lang-keys
constexpr std::array<std::string_view, 43> kQuestionKeys{
    "CMESSAGE_QUIT",
    "CMESSAGE_DELETE",
    "CMESSAGE_QUITMATCH",
    "CMESSAGE_CANCELCHANGES",
    "CMESSAGE_REPLAYMATCH",
    "CMESSAGE_OVERWRITEFILE",
    "CMESSAGE_SHOP_SELLCHECK",
    "CMESSAGE_SHOP_PURCHASECHECK",
    "CMESSAGE_TEAMCOUNT",
    "CMESSAGE_ENDRELATIONSHIPCHECK",
    "CMESSAGE_BUYSTABLE",
    "CMESSAGE_SELLHORSE",
    "CMESSAGE_BUYHORSE",
    "CMESSAGE_TREATHORSE",
    "CMESSAGE_DRUGS_BUY",
    "CMESSAGE_DRUGS_REHAB",
    "CMESSAGE_ALCOHOL_BUY",
    "CMESSAGE_NRG_BUY",
    "CMESSAGE_TRANSFERLISTED_COME_OFF",
    "CMESSAGE_TRANSFERLISTED_GO_ON",
    "CMESSAGE_LOANLISTED_COME_OFF",
    "CMESSAGE_LOANLISTED_GO_ON",
    "CMESSAGE_LOAN_CANCEL",
    "CMESSAGE_RENEWCONTRACT",
    "CMESSAGE_SKIP",
    "CMESSAGE_DELETENEWS_ALL",
    "CMESSAGE_DELETENEWS_PERSONAL",
    "CMESSAGE_DELETENEWS_TRANSFERS",
    "CMESSAGE_DELETENEWS_ABILITIES",
    "CMESSAGE_DELETENEWS_FIXTURES",
    "CMESSAGE_DELETENEWS_STABLE",
    "CMESSAGE_SELLSHIRT",
    "CMESSAGE_SIMALLCLUBS",
    "CMESSAGE_SUBMEOFF",
    "CMESSAGE_SKILLPOINTS",
    "CMESSAGE_INTERNATIONALCLASH",
    "CMESSAGE_ASKBOSSFORAREST",
    "CMESSAGE_VERSIONUPDATE",
    "CMESSAGE_PREMATCH_NOTSELECTED",
    "CMESSAGE_RESTOREBACKUP",
    "CMESSAGE_QUIT_QUICKMATCH",
    "CMESSAGE_QUIT_TRAINING",
    "CMESSAGE_QUIT_CHALLENGE",
};

void SetCaption(vek_TButton* button, const std::string& key)
{
    if (button) button->SetText(GetLocaleText(key));
}

} // namespace

bool IsQuestionKey(const std::string& key)
{
    // The whole key has to match. A new question must be added to kQuestionKeys, or it is shown as
    // a tip or a notice, without Yes and No.
    for (std::string_view q : kQuestionKeys)
        if (key == q) return true;
    return false;
}

TMessageMode MessageModeOf(const std::string& key)
{
    if (IsQuestionKey(key)) return TMessageMode::Question;
    // There is no underscore after CMESSAGE here: "CMESSAGETIP_X" is a tip, "CMESSAGE_TIP" a
    // notice. For a key shorter than 11 characters compare uses what there is, which does not
    // match.
    if (key.compare(0, 11, "CMESSAGETIP") == 0) return TMessageMode::Tip;
    return TMessageMode::Notice;
}

std::string MessageTextKey(const std::string& key)
{
    if (key != "CMESSAGE_MAKEBABIES") return key;
    // Each call draws again, so DoMessage calls this once and keeps the key it got.
    return Rand(1, 2) == 1 ? "CMESSAGE_MAKEBABIES_BOY" : "CMESSAGE_MAKEBABIES_GIRL";
}

std::string FillMessageText(const std::string& text, const std::string& file, const std::string& item, int amount)
{
    // The template's own words get the career placeholders; the arguments
    // go in as they stand, so nothing they hold is expanded again.
    std::string out, literal;
    // Moves the pending template words to the output. It must run before an argument is appended,
    // or the words ahead of the placeholder would land behind it. For "Sell $item for $amount?"
    // the pieces "Sell ", " for " and "?" pass through ReplaceTextModifiers, the item and the
    // money text do not.
    auto flush = [&] {
        if (literal.empty()) return;
        ReplaceTextModifiers(literal, 0);
        out += literal;
        literal.clear();
    };
    for (size_t i = 0; i < text.size();) {
        // A '$' that starts none of the three names falls through to the literal text. Matching is
        // by prefix, so "$files" gives the file followed by "s".
        if (text[i] == '$') {
            if (text.compare(i, 5, "$file") == 0) {
                flush();
                out += file;
                i += 5;
                continue;
            }
            if (text.compare(i, 5, "$item") == 0) {
                flush();
                out += item;
                i += 5;
                continue;
            }
            if (text.compare(i, 7, "$amount") == 0) {
                flush();
                out += UserMoneyText(amount);
                i += 7;
                continue;
            }
        }
        literal += text[i++];
    }
    flush();
    return out;
}

int DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    // Drops earlier key presses, so that an Enter or Escape struck before the box opened does not
    // answer it.
    FlushKeys();
    TScreenMessage::Clear();
    const TMessageMode mode = MessageModeOf(key);
    if (key == "CMESSAGE_SHOP_PURCHASED" || key == "CMESSAGE_SHOP_SOLD")
        if (snd_Cash && chn_Casino) PlaySound(snd_Cash, chn_Casino);
    const std::string textKey = MessageTextKey(key);

    // Puts the button back at the left, since an earlier notice may have left it centred.
    if (btn_MessageBox_Yes) btn_MessageBox_Yes->PositionGadget(10, static_cast<int>(btn_MessageBox_Yes->gY));
    switch (mode) {
    case TMessageMode::Question:
        SetCaption(btn_MessageBox_Yes, "Yes");
        SetCaption(btn_MessageBox_No, "No");
        break;
    case TMessageMode::Tip:
        SetCaption(btn_MessageBox_Yes, "Ok");
        SetCaption(btn_MessageBox_No, "Tips Off");
        break;
    case TMessageMode::Notice:
        SetCaption(btn_MessageBox_Yes, "Ok");
        // Centres within the box: a box 400 wide and a button 100 wide give x = 200 - 50 = 150.
        if (btn_MessageBox_Yes && pan_MessageBoxFore)
            btn_MessageBox_Yes->PositionGadget(
                static_cast<int>(pan_MessageBoxFore->gW / 2 - btn_MessageBox_Yes->gW / 2),
                static_cast<int>(btn_MessageBox_Yes->gY));
        break;
    }
    if (btn_MessageBox_Yes) btn_MessageBox_Yes->Show();
    if (btn_MessageBox_No) {
        if (mode == TMessageMode::Notice) btn_MessageBox_No->Hide();
        else btn_MessageBox_No->Show();
    }
    if (lbl_MessageBox_Description)
        lbl_MessageBox_Description->SetText(FillMessageText(GetLocaleText(textKey), file, item, amount));

    int result = -1;
    TModalBox box;
    box.fore = pan_MessageBoxFore;
    // RunModalBox calls this before it reads the GUI events, so a key beats a click made in the
    // same pass. Escape is tested last and therefore overrides Enter.
    box.afterFrame = [&] {
        if (KeyHit(KEY_ENTER)) result = 1;
        if (KeyHit(KEY_ESCAPE)) result = 0;
    };
    box.onSelect = [&](vek_TGadget* source) {
        if (result != -1) return; // the first answer holds
        // The source is tested for null first, because a missing button is null too and would
        // compare equal to it.
        if (source && source == btn_MessageBox_Yes) result = 1;
        else if (source && source == btn_MessageBox_No) result = 0;
    };
    box.decided = [&] { return result != -1; };
    if (!RunModalBox(box)) return 0;
    return result == 1 ? 1 : 0;
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The bool exists only so that its initialiser registers the pointers during start-up.
// pan_MessageBoxBack is registered in modal_frame.cpp.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_MessageBoxFore, lbl_MessageBox_Description, btn_MessageBox_Yes, btn_MessageBox_No);
} // namespace
