#pragma once
// Combo boxes: a one-line box showing the chosen item of a list, which drops
// down (or up, near the bottom of the screen) as a pop-up when the box is
// clicked. The list is a one-column table inside the menu; the box keeps no
// items of its own. The menu is an extra of the GUI: drawn above the screen,
// and while it is open the screen gets no mouse input. A press outside the
// open list closes it without choosing and does not reach the screen.
//
// Events: choosing an item raises GadgetSelect (12) from the box with the
// item's data, y = its index and extra = its object; opening raises
// GadgetOpen (13) with extra = the menu (a vek_TComboMenu*).
#include "gui/drop_down_box.h"
#include "gui/skin.h"
#include "platform/image.h"

#include <any>
#include <string>

class vek_TComboMenu;
class vek_TTable;

class vek_TComboBox : public vek_TDropDownBox {
public:
    std::string gDefText;            // shown while nothing is selected
    std::string gText;               // shown in the box
    ImagePtr gIcon;                  // the selected item's icon
    int gIconWidth = 0;              // 0: no icons
    int gIconY = 0;
    vek_TComboMenu* gMenu = nullptr; // owned by the GUI (an extra)

    static inline vek_NineSlice gImage;
    static inline ImagePtr gArrowImage;

    // Index -2 means the selected item; other indexes outside the items are
    // ignored by setters and give "", 0 or none.
    void SetIconWidth(int width);     // negative: ignored
    void SetBoxText(const std::string& text) { gText = text; }
    // Shows the selection and raises GadgetSelect from the box.
    void UpdateCombo();
    void AddItem(const std::string& text, int data = 0, std::any extra = {}, const ImagePtr& icon = nullptr);
    void RemoveItem(int index);
    // Shows the default text and raises GadgetSelect (data 0, y -1).
    void ClearItems();
    int CountItems() const;
    // A valid index selects and raises GadgetSelect; others change nothing.
    void SelectItem(int index);
    // No item chosen: the default text shows; raises GadgetSelect.
    void Deselect();
    // The first item with that data; nothing when none has it.
    void SelectData(int data);
    int SelectedItem() const;
    std::string SelectedText() const;
    int SelectedData() const;
    std::string GetText(int index) const;
    int GetData(int index) const;
    std::any GetExtra(int index) const;
    ImagePtr GetIcon(int index) const;
    int GetIconY(int index) const;
    void SetText(int index, const std::string& text);
    void SetExtra(int index, std::any extra);
    void SetData(int index, int data);
    void SetIcon(int index, const ImagePtr& icon);
    // x, y: screen pixels of the list's top-left.
    void Open(int x, int y) override;
    void Close();
    static vek_TComboBox* Create(const std::string& name, const std::string& defText, int x, int y, int w, int h,
                                 int menuW, int menuH, int itemH, vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;

protected:
    float PopUpHeight() const override;

public:
    // Opens the list below the box, or above it when it would pass the
    // bottom of the screen.

private:
    // -2 becomes the selected index; -1 when the index names no item.
    int ItemIndex(int index) const;
};

class vek_TComboMenu : public vek_TGadget {
public:
    vek_TTable* gTable = nullptr;     // the list, a child
    int gMaxH = 0;
    vek_TComboBox* gCombo = nullptr;

    static inline vek_NineSlice gImage;

    // Closes the list when one of its rows was clicked.
    void ProcessEvents();
    void SetIconWidth(int width);
    void AddItem(const std::string& text, int data, std::any extra, const ImagePtr& icon);
    void RemoveItem(int index);
    void ClearItems();
    int CountItems() const;
    // Raises GadgetSelect from the menu.
    void SelectItem(int index);
    int SelectedItem() const;
    std::string SelectedText() const;
    int SelectedData() const;
    std::string GetText(int index) const;
    int GetData(int index) const;
    std::any GetExtra(int index) const;
    void SetText(int index, const std::string& text);
    void SetExtra(int index, std::any extra);
    void SetData(int index, int data);
    void SetIcon(int index, const ImagePtr& icon);
    void Activate(int x, int y);
    void Deactivate();
    static vek_TComboMenu* Create(const std::string& name, int x, int y, int w, int h, int itemH,
                                  vek_TComboBox* box);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    // A press the list does not take closes it.
    void UpdateMouseDown(int x, int y) override;
    // The height from the number of items, at most gMaxH.
    void Refresh() override;

private:
    // Typing while the list is open scrolls it to the first item whose text
    // begins with what was typed (letter case ignored).
    void TypeAhead();
    std::string typed_;
    int typedAt_ = 0;
};

// nullptr for an empty name. Menu width 0: the box's; menu height 0: 200;
// item height 0: 20.
vek_TComboBox* vek_CreateComboBox(const std::string& name, const std::string& defText, int x, int y, int w, int h,
                                  int menuW = 0, int menuH = 0, int itemH = 0, vek_TGadget* parent = nullptr);
