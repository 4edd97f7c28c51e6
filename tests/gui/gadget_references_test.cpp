// Listed gadget references do not outlive a GUI reset: single references,
// arrays and lists of them are emptied, and an unlisted reference is left
// as it was.
#include "gui_test_support.h"

#include "gui/gadget_references.h"

#include <vector>

namespace {

vek_TPanel* refPanel = nullptr;
vek_TButton* refButton = nullptr;
vek_TButton* refButtons[3] = {};
std::vector<vek_TGadget*> refList;
vek_TButton* unlisted = nullptr;

const bool kListed = vek_ClearOnReset(refPanel, refButton, refButtons, refList);

class GadgetReferencesTest : public guitest::GuiTest {};

TEST_F(GadgetReferencesTest, AResetEmptiesEveryListedReference)
{
    ASSERT_TRUE(kListed);
    EXPECT_GE(vek_ListedGadgetReferences(), 6u);   // 1 + 1 + 3 + 1 (and the other units')
    refPanel = vek_CreatePanel("refs", 0, 0, 200, 100);
    ASSERT_NE(refPanel, nullptr);
    refButton = vek_CreateButton("ok", "OK", 10, 10, 60, 20, refPanel);
    for (vek_TButton*& b : refButtons) b = refButton;
    refList = {refPanel, refButton};
    unlisted = refButton;

    vek_GUI::Reset();
    EXPECT_EQ(refPanel, nullptr);
    EXPECT_EQ(refButton, nullptr);
    for (vek_TButton* b : refButtons) EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(refList.empty());
    EXPECT_NE(unlisted, nullptr);   // what is not listed is the unit's to clear
    unlisted = nullptr;

    // A second reset with nothing set is harmless.
    vek_GUI::Reset();
    EXPECT_EQ(refButton, nullptr);
}

} // namespace
