#pragma once
// What the command-line tools share: options read one at a time with their
// values and numbers (each fault a message naming the option), and the data
// folder beside the program.
#include <string>
#include <vector>

// A whole number, all of text (no sign or space around it but a leading "-").
bool ParseWholeNumber(const std::string& text, long long& out);

class TArgReader {
public:
    explicit TArgReader(const std::vector<std::string>& args) : args_(args) {}
    // Moves to the next argument; false after the last.
    bool Next() { return ++at_ < args_.size(); }
    const std::string& Arg() const { return args_[at_]; }
    // The option's value, the next argument; false with "<option> needs a
    // value" when there is none (or it is empty, where emptyIsMissing).
    bool Value(std::string& out, std::string& error, bool emptyIsMissing = false);
    // The value as a whole number from min to max; false with a message.
    bool Number(long long min, long long max, long long& out, std::string& error);

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = static_cast<std::size_t>(-1);
};

// The program's "Data/" folder: beside the running program, or in the
// current folder when the program's place cannot be read. Ends in "/".
std::string DataFolderBesideProgram();
