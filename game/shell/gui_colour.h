#pragma once
// The game's colour scheme, applied to the whole GUI.
#include <string>

// Colours are RRGGBB texts. A text colour equal to the panel colour becomes
// black (white on a black panel); one equal to the gadget colour becomes
// black, or white when that is the gadget colour too; a black gadget colour
// is passed as 262626. Returns 0.
int SetGuiColour(const std::string& panel, const std::string& gadget, const std::string& text, float alpha,
                 const std::string& mouse);
