#pragma once
// The search picker: a box showing the chosen item (or "[None]") that opens
// a pop-up with a "None" button, a search field and a results table. When
// the user ends typing in the search field the box calls its owner's search
// function with the text; the function fills the results (ClearItems,
// AddItem). A click on a result chooses it, "None" chooses nothing.
//
// Events the game reads: GadgetSelect (12) from the box whenever the choice
// is set (data: the chosen data, extra: the shown text); GadgetClose (14)
// from the box when a choice was made or Close was called; GadgetOpen (13)
// from the box (extra: the panel, a vek_TSearchPanel*) when it opens.
#include "gui/drop_down_box.h"
#include "gui/skin.h"
#include "platform/image.h"

#include <functional>
#include <string>

class vek_TButton;
class vek_TSearchPanel;
class vek_TTable;
class vek_TTextField;

class vek_TSearchBox : public vek_TDropDownBox {
public:
    using SearchFunction = std::function<int(vek_TSearchBox*, const std::string&)>;

    std::string gText;       // the chosen item's text or "[None]"
    int gData = 0;           // the chosen item's data
    ImagePtr gIcon;
    int gIconY = 0;
    int gIconWidth = 0;      // 0: no icon area
    int gNull = 0;           // the data that stands for no choice
    SearchFunction fSearch;
    vek_TSearchPanel* gSearchPanel = nullptr;   // owned by the GUI (an extra)

    static inline vek_NineSlice gImage;
    static inline ImagePtr gSearchImage;

    // Negative: ignored.
    void SetIconWidth(int width);
    void SetText(const std::string& text) { gText = text; }
    const std::string& GetText() const { return gText; }
    void SetData(int data) { gData = data; }
    int GetData() const { return gData; }
    // An icon wider than the icon area or taller than the box less 2 is not shown.
    void SetIcon(const ImagePtr& icon);
    void ClearItems();
    void AddItem(const std::string& text, int data = 0, const ImagePtr& icon = nullptr);
    // An empty text chooses nothing: "[None]", gNull, no icon. Raises
    // GadgetSelect from the box.
    void SetAll(const std::string& text, int data, const ImagePtr& icon);
    void SetSearch(SearchFunction search) { fSearch = std::move(search); }
    // Calls the search function (nothing without one).
    void Search(const std::string& text);
    // x, y: screen pixels of the pop-up's top-left.
    void Open(int x, int y) override;
    void Close();
    static vek_TSearchBox* Create(const std::string& name, int x, int y, int w, int h, int panelW, int panelH,
                                  int itemH, int nullData, vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;

protected:
    float PopUpHeight() const override;

public:
    // Opens the pop-up below the box, or above it near the bottom.
};

class vek_TSearchPanel : public vek_TGadget {
public:
    vek_TSearchBox* gSearchBox = nullptr;
    vek_TTextField* gSearch = nullptr;
    vek_TTable* gResults = nullptr;
    vek_TButton* gNull = nullptr;   // "None"

    static inline vek_NineSlice gImage;

    // A result or "None" chosen: closes the pop-up and sets the box.
    void ProcessEvents();
    void Activate(int x, int y);
    void Deactivate();
    void SelectItem(const std::string& text, int data, const ImagePtr& icon);
    static vek_TSearchPanel* Create(const std::string& name, int w, int h, int itemH, vek_TSearchBox* box);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    // A press none of the children takes closes the pop-up.
    void UpdateMouseDown(int x, int y) override;
};

// nullptr for an empty name. Panel width 0: the box's; height 0: 200.
vek_TSearchBox* vek_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int panelW = 0,
                                    int panelH = 0, int itemH = 20, int nullData = 0, vek_TGadget* parent = nullptr);
vek_TSearchPanel* vek_CreateSearchPanel(const std::string& name, int w, int h, int itemH, vek_TSearchBox* box);
