/*
 * Sends fatal errors and notifications through two replaceable function pointers. Both setters
 * turn nullptr into the default handler, so the pointers can be called without a check.
 */
#include "app/notify.h"

#include <cstdio>
#include <cstdlib>

namespace {

void defaultFatal(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::exit(1);
}

void defaultNotify(const std::string& text, bool serious)
{
    std::fprintf(stderr, "%s%s\n", serious ? "Error: " : "", text.c_str());
}

FatalHandler gFatal = defaultFatal;
NotifyHandler gNotify = defaultNotify;

} // namespace

void FatalError(const std::string& message)
{
    // A handler may leave by throwing, as ThrowOnFatal does; the exit below keeps the noreturn
    // promise when it returns instead.
    gFatal(message);
    std::exit(1);
}

FatalHandler SetFatalHandler(FatalHandler handler)
{
    FatalHandler old = gFatal;
    gFatal = handler ? handler : defaultFatal;
    return old;
}

void Notify(const std::string& text, bool serious)
{
    gNotify(text, serious);
}

NotifyHandler SetNotifyHandler(NotifyHandler handler)
{
    NotifyHandler old = gNotify;
    gNotify = handler ? handler : defaultNotify;
    return old;
}

void ThrowOnFatal(const std::string& message)
{
    throw TFatalError(message);
}
