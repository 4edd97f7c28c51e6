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
    // The game reads its fonts file once; here every input adds its fonts,
    // so they are let go again after the input, else the list (and the heap
    // that every leak check scans) grows by each input's fonts.
    const std::size_t fonts = vek_GUI::gFonts.size();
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
    vek_GUI::gFonts.erase(vek_GUI::gFonts.begin() + static_cast<long>(fonts), vek_GUI::gFonts.end());
    return 0;
}
