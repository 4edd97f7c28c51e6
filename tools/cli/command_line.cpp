/*
 * Reads options with their values and range-checked numbers, and finds the data folder. Next must
 * have returned true before Arg, Value or Number is called.
 */
#include "tools/cli/command_line.h"

#include <charconv>
#include <filesystem>

bool ParseWholeNumber(const std::string& text, long long& out)
{
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that doesn't fit, so "12x" parses as 12 and only the
    // ptr == end test rejects it.
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool TArgReader::Value(std::string& out, std::string& error, bool emptyIsMissing)
{
    if (at_ + 1 >= args_.size() || (emptyIsMissing && args_[at_ + 1].empty())) {
        error = Arg() + " needs a value";
        return false;
    }
    out = args_[++at_];
    return true;
}

bool TArgReader::Number(long long min, long long max, long long& out, std::string& error)
{
    // Value moves on to the next argument, so the option's name is copied first for the message.
    const std::string option = Arg();
    std::string text;
    if (!Value(text, error)) return false;
    if (!ParseWholeNumber(text, out) || out < min || out > max) {
        error = option + ": not a number from " + std::to_string(min) + " to " + std::to_string(max) + ": " + text;
        return false;
    }
    return true;
}

std::string DataFolderBesideProgram()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()).string() + "/Data/";
}
