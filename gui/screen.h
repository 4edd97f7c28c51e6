#pragma once
// Screens: a named, ordered list of top-level panels. One screen is shown at
// a time (vek_SetScreen); a panel may belong to several screens.
#include <string>
#include <vector>

class vek_TPanel;

class vek_TScreen {
public:
    std::string gName;
    std::string gFamily;
    std::vector<vek_TPanel*> gPanels;   // later panels drawn on top; not owned

    // Draws the panels first to last.
    void Render();
    // Updates the panels last to first.
    void Update();
    void AddPanel(vek_TPanel* panel);
    vek_TPanel* GetPanel(const std::string& name) const;
    const std::string& GetName() const { return gName; }
    const std::string& GetFamily() const { return gFamily; }
    // A new screen, registered with (and owned by) the GUI.
    static vek_TScreen* Create(const std::string& name, const std::string& family);
};

// nullptr for an empty name.
vek_TScreen* vek_CreateScreen(const std::string& name, const std::string& family = "");
