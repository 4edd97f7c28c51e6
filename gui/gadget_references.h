#pragma once
// Program-wide gadget references (the screens' globals) that a GUI reset
// empties. Each source unit lists its references once, beside their
// definitions:
//
//     const bool kClubReferences = vek_ClearOnReset(pan_ClubProfile, lbl_Club_ClubName);
//
// and vek_GUI::Reset, which frees every gadget, sets each listed reference
// to null (a list of gadgets is emptied), so none is left pointing at a
// freed gadget: what reads it afterwards finds no gadget (a dispatcher row
// never matches, a guarded update does nothing) until the unit's set-up
// looks the gadgets up again in the new layouts.
#include "gui/gadget.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

// Adds a clearer that Reset runs; count is the references it clears.
void vek_AddResetClearer(std::function<void()> clear, std::size_t count);
// Runs every clearer (Reset does); returns how many references it cleared.
std::size_t vek_ClearGadgetReferences();
// How many references are listed.
std::size_t vek_ListedGadgetReferences();

namespace vek_detail {
template <class T>
void ClearOne(T*& reference)
{
    static_assert(std::is_base_of_v<vek_TGadget, T>, "a gadget reference");
    vek_AddResetClearer([&reference] { reference = nullptr; }, 1);
}
template <class T, std::size_t N>
void ClearOne(T* (&references)[N])
{
    vek_AddResetClearer([&references] {
        for (T*& r : references) r = nullptr;
    }, N);
}
template <class T>
void ClearOne(std::vector<T*>& references)
{
    vek_AddResetClearer([&references] { references.clear(); }, 1);
}
} // namespace vek_detail

// Lists references (gadget pointers, arrays or lists of them) for Reset to
// clear. Returns true, to initialise a constant of the unit.
template <class... T>
bool vek_ClearOnReset(T&... references)
{
    (vek_detail::ClearOne(references), ...);
    return true;
}
