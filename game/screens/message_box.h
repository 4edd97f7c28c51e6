#pragma once
// The program's one modal message box. A message is named by a language key;
// the key alone decides whether the box asks (Yes / No), shows a tip
// (Ok / Tips Off) or only informs (one centred Ok). The box takes over the
// frame loop until the user answers.
#include <string>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;

// Gadget references, looked up once by SetUpMessageBoxGlobals (null when the
// layout lacks the gadget). The dimming layer is in modal_frame.h.
extern vek_TPanel* pan_MessageBoxFore;
extern vek_TLabel* lbl_MessageBox_Description;
extern vek_TButton* btn_MessageBox_Yes;
extern vek_TButton* btn_MessageBox_No;

// The global set-up of the message box.
void SetUpMessageBoxGlobals();

enum class TMessageMode { Question, Tip, Notice };

// True for the keys that ask a yes/no question (exact, letter case counts).
bool IsQuestionKey(const std::string& key);
TMessageMode MessageModeOf(const std::string& key);
// The key whose text is shown: "CMESSAGE_MAKEBABIES" becomes its _BOY or
// _GIRL variant (Rand of 1..2), every other key stays.
std::string MessageTextKey(const std::string& key);
// The career placeholders, then "$file", "$item" and "$amount" (money in
// the user's currency), all in one pass over the text: an argument that
// holds a placeholder is put in as it stands.
std::string FillMessageText(const std::string& text, const std::string& file, const std::string& item,
                            int amount);

// Shows the box; 1 for Yes, Ok or Enter, 0 for No, Tips Off or Escape
// (Escape wins over Enter in one frame). Closing the window answers 0 and
// leaves the quit request set.
int DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount);
