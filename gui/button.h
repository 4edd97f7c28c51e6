#pragma once
// Buttons: text buttons (skinned background, centred caption), image buttons
// (rectangular or round) and buttons that lead to another screen. A held
// button queues GadgetAction (11) every frame, its release GadgetSelect (12).
#include "gui/gadget.h"
#include "gui/skin.h"
#include "platform/image.h"

class vek_TLabel;
class vek_TScreen;

class vek_TButton : public vek_TGadget {
public:
    vek_TLabel* gLabel = nullptr;    // the caption (text buttons), a child
    int gImgX = 0, gImgY = 0;        // the picture, relative to the parent
    int gCircle = 0;                 // round: (gX, gY) is the centre
    int gRadius = 0;
    ImagePtr gButtonImage;
    int gBackground = 1;             // the skin (never for round buttons)
    vek_TScreen* gLink = nullptr;    // made current on release
    std::string gTip;                // tool tip

    static inline vek_NineSlice gImage;     // the skin pieces, shared
    static inline int gButtonTips = 1;      // tool tips for all buttons

    void SetText(const std::string& text);
    // null is ignored.
    void SetImage(const ImagePtr& image);
    // A file that cannot be read leaves the previous picture.
    void LoadImage(const std::string& file);
    void SetLink(vek_TScreen* screen) { gLink = screen; }
    // Links the screen of that name when there is one.
    void SetNameLink(const std::string& name);
    void SetBackground(int flag) { gBackground = flag; }
    static vek_TButton* Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                               vek_TGadget* parent);
    static vek_TButton* CreateImg(const std::string& name, const std::string& file, int x, int y, int w, int h,
                                  vek_TGadget* parent);
    static vek_TButton* CreateCircle(const std::string& name, const std::string& file, int x, int y, int radius,
                                     vek_TGadget* parent);
    static void RefreshSkin();

    void Render(float x, float y) override;
    void Update(int x, int y) override;
    void UpdateMouseOver(int x, int y) override;
    void UpdateMouseDown(int x, int y) override;
    void UpdateMouseRelease(int x, int y) override;
    // A round button gets its centre at (x + radius, y + radius).
    void SetTopLeft(int x, int y) override;
    void SetTextColour(int r, int g, int b, int index = 0, int column = 0) override;
    // The caption's font; the button's own (for its tool tip) stays.
    void SetFont(const std::string& name) override;
    // Centres the picture.
    void Refresh() override;

protected:
    bool MouseOnGadget(int x, int y) override;
};

// Where a tool tip of width tw goes for the mouse at (mx, my) on a GUI
// guiWidth wide: right of the pointer, or left of it near the right edge.
void vek_ToolTipPosition(int mx, int my, int tw, int guiWidth, int& tx, int& ty);

// nullptr for an empty name.
vek_TButton* vek_CreateButton(const std::string& name, const std::string& text, int x, int y, int w, int h,
                              vek_TGadget* parent = nullptr);
// w or h 0: the picture's size.
vek_TButton* vek_CreateImageButton(const std::string& name, const std::string& file, int x, int y, int w, int h,
                                   vek_TGadget* parent = nullptr);
// (x, y) is the centre.
vek_TButton* vek_CreateCircleButton(const std::string& name, const std::string& file, int x, int y, int radius,
                                    vek_TGadget* parent = nullptr);
