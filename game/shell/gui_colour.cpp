/*
 * Upper-cases three colour texts, adjusts the ones that clash and hands the result to the GUI
 * toolkit.
 */
#include "game/shell/gui_colour.h"

#include "app/text.h"
#include "gui/skin.h"

int SetGuiColour(const std::string& panelIn, const std::string& gadgetIn, const std::string& textIn, float alpha,
                 const std::string& mouse)
{
    const std::string panel = TextUpper(panelIn);
    std::string gadget = TextUpper(gadgetIn);
    std::string text = TextUpper(textIn);
    if (text == panel) text = panel == "000000" ? "FFFFFF" : "000000";
    // Tests the text colour that the panel rule may just have changed, so the gadget rule has the
    // last word.
    if (text == gadget) {
        text = "000000";
        if (text == gadget) text = "FFFFFF";
    }
    if (gadget == "000000") gadget = "262626";
    vek_SetGuiColour(panel, gadget, text, alpha, mouse);
    return 0;
}
