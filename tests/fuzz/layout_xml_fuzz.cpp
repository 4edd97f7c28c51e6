// The GUI's XML layouts (panels, screens, fonts) on the null platform: any
// bytes give gadgets or are skipped, and what was made can be drawn.
#include "fuzz_support.h"
#include "gui/toolkit.h"
#include "platform/platform.h"

#include "../gui/gui_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The skin, fonts and gadget types outlive a reset: made once.
    static const bool ready = [] {
        SetNullBackend(true);
        Graphics(800, 600);
        vek_GUI::Reset();
        guitest::RegisterTestFonts();
        if (!vek_LoadSkin(guitest::TestSkin())) return false;
        vek_Initialise_XML();
        return true;
    }();
    if (!ready) __builtin_trap();
    const std::string path = fuzzsupport::WriteInput("layout.xml", data, size);
    vek_ParseFontsFile(path);
    vek_ParsePanelFile(path);
    vek_ParseScreenFile(path);
    vek_Link::CreateAll();
    if (!vek_GUI::gScreens.empty()) {
        vek_SetScreen(vek_GUI::gScreens.front().get(), 0);
        vek_Refresh();
    }
    for (vek_TPanel* p : vek_GUI::gPanels) p->Show();
    vek_Refresh();
    vek_GUI::Reset();
    return 0;
}
