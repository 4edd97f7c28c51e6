#pragma once
// The kit screen headless: the layouts the modal tests load, its start-up
// globals and its dispatcher rows alone.
#include "game/screens/kit_screen.h"
#include "game/shell/dispatcher.h"
#include "modal_test_support.h"

#include <gtest/gtest.h>

namespace kittest {

inline void LoadKitScreen()
{
    ASSERT_NO_FATAL_FAILURE(modaltest::LoadModalLayouts());
    SetUpKitSelectGlobals();
    ClearDispatchTable();
    AddKitDispatchRows();
}

} // namespace kittest
