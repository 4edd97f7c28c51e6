#pragma once
// The modal boxes headless: the game's skin, layouts and texts on the null
// backend, the message box's gadgets looked up, and a user who acts between
// the frames of a box's loop (keys, selects, the window's close request).
#include "app/globals.h"
#include "app/locale.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace modaltest {

// The game's layouts and texts on the null backend at 800 x 600 (or the
// size given), with the message box's globals made.
inline void LoadModalLayouts(int width = 800, int height = 600)
{
    SetNullBackend(true);
    Graphics(width, height);
    screenW = width;
    screenH = height;
    vek_GUI::Reset();
    vek_ResetEvents();
    guitest::RegisterTestFonts();
    static bool language = false;
    if (!language) {
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        language = true;
    }
    vek_Initialise_XML();
    ASSERT_TRUE(vek_LoadSkin(testsupport::dataDir() + "Skin"));
    vek_ParseGUI();
    SetUpMessageBoxGlobals();
}

// Acts as the user between the frames of a modal loop: step(frame) runs
// after each frame's system poll, counting from 0. A box still open after
// 50 frames is closed through the window's close request (the test fails).
class ScriptedUser {
public:
    explicit ScriptedUser(std::function<void(int frame)> step) : step_(std::move(step))
    {
        saved_ = ModalFramePass();
        ModalFramePass() = [this] {
            saved_();
            if (frame_ == 50) {
                ADD_FAILURE() << "the box is still open after 50 frames";
                SetAppTerminate(true);
                timedOut_ = true;
            }
            step_(frame_++);
        };
    }
    ~ScriptedUser()
    {
        ModalFramePass() = saved_;
        if (timedOut_) SetAppTerminate(false);
    }
    int frames() const { return frame_; }

private:
    std::function<void(int)> step_;
    std::function<void()> saved_;
    int frame_ = 0;
    bool timedOut_ = false;
};

inline void PressKey(int key)
{
    PostKeyDown(key);
    PostKeyUp(key);
}

inline void Select(vek_TGadget* gadget) { vek_CreateEvent(vek_EventGadgetSelect, gadget); }

inline std::string Caption(const vek_TButton* b) { return b && b->gLabel ? b->gLabel->GetText() : ""; }

inline bool PopUpOpen(const std::string& name)
{
    for (vek_TPanel* p : vek_GUI::gPopUps)
        if (p->gName == name) return true;
    return false;
}

} // namespace modaltest
