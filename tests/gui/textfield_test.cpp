// Text fields: entering input, editing keys and typed characters, the caret
// and horizontal scrolling, reporting the text, leaving by the mouse, the
// search icon and the length limit.
#include "gui_test_support.h"

namespace {

using namespace guitest;

class TextFieldTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        panel = vek_CreatePanel("pan_Text", 100, 100, 400, 200);
        field = vek_CreateTextField("txt_Name", "", 20, 20, 150, 20, 0, panel);
        button = vek_CreateButton("btn_Other", "Other", 20, 100, 100, 30, panel);
        ShowPanels({panel});
        Frame();
        vek_FlushEvents();
    }
    // Field coordinates are relative to the panel at (100, 100).
    static void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        Press();
        Frame();
        Release();
        Frame();
    }
    void ClickField() { ClickAt(130, 130); }
    static void Type(const std::string& text)
    {
        PostText(text);
        Frame();
    }
    static void Key(int key)
    {
        PostKeyDown(key);
        PostKeyUp(key);
        Frame();
    }

    vek_TPanel* panel = nullptr;
    vek_TTextField* field = nullptr;
    vek_TButton* button = nullptr;
};

TEST_F(TextFieldTest, CreationAndEmptyName)
{
    EXPECT_EQ(vek_CreateTextField("", "x", 0, 0, 10, 10), nullptr);
    vek_TTextField* f = vek_CreateTextField("txt", "Hello", 1, 2, 30, 20, 1, panel);
    EXPECT_EQ(f->GetText(), "Hello");
    EXPECT_EQ(f->gSearch, 1);
    EXPECT_EQ(f->gMode, vek_TTextField::IDLE_MODE);
    EXPECT_EQ(f->gCursor, 0);
    EXPECT_EQ(vek_GetGadget("pan_text/TXT"), f);
}

TEST_F(TextFieldTest, KeysTypedBeforeTheClickAreDroppedThenEditingWorks)
{
    PostText("zz");
    PostKeyDown(KEY_BACKSPACE);
    ClickField();
    EXPECT_EQ(field->gMode, vek_TTextField::INPUT_MODE);
    EXPECT_EQ(vek_GUI::gActiveGadget, field);
    Type("ab");
    Key(KEY_LEFT);
    Type("c");
    EXPECT_EQ(field->GetText(), "acb");
    EXPECT_EQ(field->gCursor, 2);
    // Typing raises nothing.
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetAction), 0);
}

TEST_F(TextFieldTest, EditingKeys)
{
    ClickField();
    Type("héllo");   // characters, not bytes
    EXPECT_EQ(field->gCursor, 5);
    struct Step {
        int key;
        const char* text;
        int cursor;
    } steps[] = {
        {KEY_HOME, "héllo", 0},      {KEY_BACKSPACE, "héllo", 0}, {KEY_DELETE, "éllo", 0},
        {KEY_RIGHT, "éllo", 1},      {KEY_END, "éllo", 4},        {KEY_DELETE, "éllo", 4},
        {KEY_BACKSPACE, "éll", 3},   {KEY_RIGHT, "éll", 3},       {KEY_LEFT, "éll", 2},
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(field->GetText(), s.text) << s.key;
        EXPECT_EQ(field->gCursor, s.cursor) << s.key;
    }
    EXPECT_EQ(field->gDiacritic, vek_TTextField::DIA_NONE);
    // Control characters from the queue are dropped.
    Type(std::string("x\ty\x01"));
    EXPECT_EQ(field->GetText(), "élxyl");
}

TEST_F(TextFieldTest, CharactersTheFontCannotDrawAreNotTaken)
{
    ClickField();
    // The smiley is in the field's font, the trophy in none of the game's.
    Type("a\U0001F600\U0001F3C6b");
    EXPECT_EQ(field->GetText(), "a\U0001F600b");
    EXPECT_EQ(field->gCursor, 3);
}

TEST_F(TextFieldTest, EnterOrTabReportsTheTextOnce)
{
    for (int key : {KEY_ENTER, KEY_TAB}) {
        field->SetText("");
        field->SetCursor(0);
        ClickField();
        Type("Smith");
        vek_FlushEvents();
        PostKeyDown(key);
        PostKeyUp(key);
        PostText("!");   // typed in the same frame: still consumed
        Frame();
        auto events = DrainEvents();
        ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, field), 1) << key;
        for (const auto& e : events) {
            if (e.gSource != field) continue;
            EXPECT_EQ(e.gData, 0);
            EXPECT_EQ(std::any_cast<std::string>(e.gExtra), "Smith");
        }
        EXPECT_EQ(field->GetText(), "Smith!");
        EXPECT_EQ(field->gMode, vek_TTextField::IDLE_MODE);
        EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
        // Idle again: typing goes nowhere.
        Type("more");
        EXPECT_EQ(field->GetText(), "Smith!");
    }
}

TEST_F(TextFieldTest, AClickOutsideEndsEditingSilentlyAndDoesNotReachTheGadgetThere)
{
    ClickField();
    Type("Kept");
    vek_FlushEvents();
    ClickAt(150, 215);   // on the button
    auto events = DrainEvents();
    EXPECT_EQ(field->gMode, vek_TTextField::IDLE_MODE);
    EXPECT_EQ(field->GetText(), "Kept");
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction), 0);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect), 0);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
    // The next click reaches the button.
    ClickAt(150, 215);
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetSelect, button), 1);
}

TEST_F(TextFieldTest, LongTextScrollsToKeepTheCaretInside)
{
    ClickField();
    Type(std::string(40, 'W'));
    EXPECT_GT(field->gCX, 150);
    EXPECT_EQ(field->gCX + field->gTX, 150 - 5);
    Key(KEY_HOME);
    EXPECT_EQ(field->gCX, 0);
    EXPECT_EQ(field->gTX, 0);
}

TEST_F(TextFieldTest, AClickPlacesTheCaretAtTheNearestBoundary)
{
    field->SetText("abcdef");
    const int wa = TextWidth(field->gFont, "a"), wab = TextWidth(field->gFont, "ab");
    ASSERT_GE(wa, 4);
    ASSERT_GE(wab - wa, 4);
    // The text starts 3 pixels right of the field's left edge (panel 100 + field 20).
    const int left = 100 + 20 + 3;
    struct Case {
        int x;
        int cursor;
    } cases[] = {
        {left - 2, 0},        // before the text
        {left + 1, 0},        // early in "a"
        {left + wa - 1, 1},   // late in "a"
        {left + wa + 1, 1},   // early in "b"
        {left + 140, 6},      // beyond the text
    };
    for (const Case& c : cases) {
        ClickAt(c.x, 130);
        EXPECT_EQ(field->gCursor, c.cursor) << c.x;
    }
    // With the text scrolled left, a click still lands on the drawn text.
    field->SetText(std::string(40, 'n'));
    Key(KEY_END);
    ASSERT_LT(field->gTX, 0);
    const int drawnStart = left + field->gTX;
    const int wn = TextWidth(field->gFont, "n");
    ASSERT_GE(wn, 3);
    ClickAt(drawnStart + 30 * wn + 1, 130);
    EXPECT_EQ(field->gCursor, 30);
}

TEST_F(TextFieldTest, ACaretLeftBeyondTheEndIsClampedBeforeEditing)
{
    ClickField();
    Type("Hello");
    field->SetText("H");
    EXPECT_EQ(field->gCursor, 5);   // SetText does not move the caret
    Type("x");
    EXPECT_EQ(field->GetText(), "Hx");
    EXPECT_EQ(field->gCursor, 2);
}

TEST_F(TextFieldTest, TypedTextStopsAtTheMaximumLength)
{
    field->SetMaxLength(5);
    ClickField();
    Type("abcdefgh");
    EXPECT_EQ(field->GetText(), "abcde");
    Key(KEY_HOME);
    Type("z");
    EXPECT_EQ(field->GetText(), "abcde");
    // SetText is the caller's business.
    field->SetText("a longer text");
    EXPECT_EQ(field->GetText(), "a longer text");
    EXPECT_EQ(vek_CreateTextField("txt_New", "", 0, 0, 10, 10, 0, panel)->gMaxLength,
              vek_TTextField::DEFAULT_MAX_LENGTH);
}

TEST_F(TextFieldTest, SearchStyleSubmitsOnTheIconAndNarrowsTheTextArea)
{
    vek_TTextField* search = vek_CreateTextField("txt_Search", "", 200, 20, 150, 20, 1, panel);
    Frame();
    // Typing into the text part.
    ClickAt(320, 130);
    ASSERT_EQ(search->gMode, vek_TTextField::INPUT_MODE);
    Type("Rovers");
    vek_FlushEvents();
    // The icon: 12 x 17 from 17 pixels left of the right edge (x 433..445).
    ClickAt(440, 128);
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, search), 1);
    EXPECT_EQ(search->gMode, vek_TTextField::IDLE_MODE);
    EXPECT_EQ(search->GetText(), "Rovers");

    // Drawing: the clip of the text is 20 pixels narrower than the field.
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    Frame();
    vek_TraceDrawing(nullptr);
    bool sawText = false;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Text && c.text == "Rovers") {
            sawText = true;
            EXPECT_EQ(c.vw, 130);
            EXPECT_EQ(c.vx, 302);
        }
    EXPECT_TRUE(sawText);
}

TEST_F(TextFieldTest, CaretIsDrawnOnlyWhileEditing)
{
    field->SetText("ab");
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    Frame();
    int lines = 0;
    for (const auto& c : calls) lines += c.kind == vek_DrawCall::Line;
    EXPECT_EQ(lines, 0);
    ClickField();
    Key(KEY_END);   // an edit restarts the blink: the caret shows now
    calls.clear();
    Frame();
    vek_TraceDrawing(nullptr);
    const float caretX = static_cast<float>(120 + TextWidth(field->gFont, "ab") + 2);
    bool caret = false;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Line && c.x == caretX && c.w == caretX && c.y == 122) caret = true;
    EXPECT_TRUE(caret);
}

} // namespace

// Typed text the field drops is reported once per input and reason as it
// happens (a character the font cannot draw, text beyond the length limit)
// and again as the input ends; a new input reports again. After Enter the
// text shows from its start.
TEST_F(TextFieldTest, DroppedTextIsReportedOncePerInputAndTheTextShowsFromItsStartAfterward)
{
    auto refused = [this](const std::vector<vek_TEvent>& events, int why) {
        int n = 0;
        for (const vek_TEvent& e : events) n += e.gID == vek_EventTextRefused && e.gSource == field && e.gData == why;
        return n;
    };
    field->SetMaxLength(40);
    ClickField();
    vek_FlushEvents();
    Type("a\u65e5b\u65e5");
    EXPECT_EQ(field->GetText(), "ab");
    auto events = DrainEvents();
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_GLYPH), 1);
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_LENGTH), 0);
    Type(std::string(60, 'n'));
    EXPECT_EQ(field->GetText(), "ab" + std::string(38, 'n'));
    Type("\u65e5nn");
    events = DrainEvents();
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_LENGTH), 1);
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_GLYPH), 0);
    ASSERT_LT(field->gTX, 0); // scrolled to the caret at the end
    Key(KEY_ENTER);
    EXPECT_EQ(field->gMode, vek_TTextField::IDLE_MODE);
    events = DrainEvents();
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_LENGTH), 1);
    EXPECT_EQ(refused(events, vek_TTextField::REFUSED_GLYPH), 1);
    EXPECT_EQ(field->gTX, 0);
    // A new input reports again; a text set from outside shows from its start.
    ClickField();
    vek_FlushEvents();
    Type("m");
    EXPECT_EQ(refused(DrainEvents(), vek_TTextField::REFUSED_LENGTH), 1);
    Key(KEY_END);
    field->SetText("short");
    EXPECT_EQ(field->gTX, 0);
}
