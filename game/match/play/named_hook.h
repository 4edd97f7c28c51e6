#pragma once
// A call into a part of the match that is built elsewhere: the installed
// function when there is one, else the neutral answer (a value-initialised
// result: nothing, 0, false, no entity) with the hook's name logged once
// through NullMemberReached.
#include "game/model/null_member.h"

#include <functional>
#include <type_traits>
#include <utility>

template <class Sig>
class TNamedHook;

template <class R, class... A>
class TNamedHook<R(A...)> {
public:
    explicit TNamedHook(const char* name) : name_(name) {}
    TNamedHook(const TNamedHook&) = default;
    TNamedHook& operator=(const TNamedHook&) = default;

    // Another hook is copied, never wrapped (a wrapped empty hook would
    // count as installed).
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TNamedHook> &&
                 std::is_constructible_v<std::function<R(A...)>, F>)
    TNamedHook& operator=(F&& f)
    {
        fn_ = std::forward<F>(f);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const char* Name() const { return name_; }

    R operator()(A... args) const
    {
        if (fn_) return fn_(std::forward<A>(args)...);
        Unset();
        if constexpr (!std::is_void_v<R>) return R{};
    }
    // Logs the name once (callers with a neutral answer of their own).
    void Unset() const
    {
        if (reported_) return;
        reported_ = true;
        NullMemberReached(name_);
    }

private:
    const char* name_;
    std::function<R(A...)> fn_;
    mutable bool reported_ = false;
};
