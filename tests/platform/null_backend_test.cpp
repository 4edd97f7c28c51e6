// Unit tests run without a window, audio device or dialogs.
#include "platform/system.h"

namespace {
const bool g_null = [] {
    SetNullBackend(true);
    return true;
}();
} // namespace
