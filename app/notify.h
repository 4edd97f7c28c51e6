#pragma once
// Fatal errors and system notifications. Both go through handlers that can be
// replaced: the platform layer shows real message boxes, tests catch fatal
// errors as exceptions instead of letting the process end.
#include <stdexcept>
#include <string>

using FatalHandler = void (*)(const std::string& message);
using NotifyHandler = void (*)(const std::string& text, bool serious);

// Ends the program with message. The default handler writes the message to
// standard error and exits with code 1. When a handler returns, the process
// ends anyway.
[[noreturn]] void FatalError(const std::string& message);
// Installs a handler (nullptr restores the default) and returns the old one.
FatalHandler SetFatalHandler(FatalHandler handler);

// A notification for the user; the default handler writes to standard error.
void Notify(const std::string& text, bool serious = false);
NotifyHandler SetNotifyHandler(NotifyHandler handler);

// Thrown by ThrowOnFatal, the handler that tests install.
class TFatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
void ThrowOnFatal(const std::string& message);

// Installs ThrowOnFatal for the lifetime of the object.
class ScopedFatalThrows {
public:
    ScopedFatalThrows() : old_(SetFatalHandler(ThrowOnFatal)) {}
    ~ScopedFatalThrows() { SetFatalHandler(old_); }
    ScopedFatalThrows(const ScopedFatalThrows&) = delete;
    ScopedFatalThrows& operator=(const ScopedFatalThrows&) = delete;
private:
    FatalHandler old_;
};
