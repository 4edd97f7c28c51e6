#pragma once
// Text fields: one line of editable text in a skinned box. A click enters
// input mode; the keyboard then edits the text at a blinking caret and the
// text scrolls sideways to keep the caret in view. Enter, Tab or a click on
// the search icon (search style) end the input and report the text with
// GadgetAction (11); a field inside a search panel hands it to the panel's
// search box instead.
#include "gui/gadget.h"
#include "gui/skin.h"
#include "platform/image.h"

#include <string>

class vek_TTextField : public vek_TGadget {
public:
    static constexpr int IDLE_MODE = 0;
    static constexpr int INPUT_MODE = 1;
    // Accents of dead keys: kept for callers that read gDiacritic; the field
    // composes none (the platform delivers accented characters ready-made).
    static constexpr int DIA_NONE = 0, DIA_GRAVE = 1, DIA_ACUTE = 2, DIA_CIRCUMFLEX = 3, DIA_UMLAUT = 4,
                         DIA_TILDE = 5;
    // Typed text beyond this many characters is dropped; the texts reach
    // names, file names and searches, so callers still check what they get.
    static constexpr int DEFAULT_MAX_LENGTH = 128;
    // Why typed text was dropped (TextRefused's data); each is reported when
    // it first happens in an input and again when the input ends.
    static constexpr int REFUSED_GLYPH = 1, REFUSED_LENGTH = 2;

    int gMillisecs = 0;        // the caret blink restarts here
    std::string gText;
    int gMode = IDLE_MODE;
    int gCursor = 0;           // characters before the caret
    int gCX = 0;               // pixel width of the text before the caret
    int gTX = 0;               // horizontal scroll of the text (0 or negative)
    int gDiacritic = DIA_NONE;
    int gSearch = 0;           // 1: search icon at the right end
    int gMaxLength = DEFAULT_MAX_LENGTH;
    int gRefused = 0;          // the REFUSED_* bits reported in this input

    static inline vek_NineSlice gImage;
    static inline ImagePtr gSearchImage;

    // The caret is not moved (an edit clamps it first); the text shows from
    // its start.
    void SetText(const std::string& text);
    const std::string& GetText() const { return gText; }
    void TextBackspace();
    void TextDelete();
    // Keeps the first max(from, 0) characters and those from min(to, length) on.
    void RemoveText(int from, int to);
    // Clamped to 0..length.
    void SetCursor(int position);
    // Places the caret at the character boundary nearest to x (the mouse x
    // relative to the parent's left edge).
    void SetMouseCursor(int x);
    // Ends input and reports the text.
    void Deactivate();
    // Characters typed beyond the limit are dropped (and reported with
    // TextRefused); below 1 means 1.
    void SetMaxLength(int length);
    static vek_TTextField* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int search, vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
    // The caret's pixel offset and the horizontal scroll.
    void Refresh() override;

private:
    // Raises TextRefused for the reason, once per input.
    void Refuse(int why);
    // The search icon's hot area (x, y: the parent's absolute top-left).
    bool MouseOnSearchIcon(int x, int y) const;
    bool MouseOnField(int x, int y) const;
    void InsertChar(char32_t c);
};

// nullptr for an empty name.
vek_TTextField* vek_CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    int search = 0, vek_TGadget* parent = nullptr);
