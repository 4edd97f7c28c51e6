#pragma once
// Career placeholders in language texts ("$playername", "$clubname", ...,
// and a money amount between two "£" signs) and the readers of random lines:
// newspaper report templates and newspaper names.
#include <string>
#include <vector>

// Fills the career placeholders of text in place; upper != 0 then turns the
// whole text to capitals. Nothing happens while no career is open. Callers
// that keep a template pass a copy: the text is changed.
int ReplaceTextModifiers(std::string& text, int upper);
// The same on a copy.
std::string WithTextModifiers(std::string text, int upper = 0);

// An amount of money in the user's currency.
std::string UserMoneyText(long long amount);

// Every placeholder ReplaceTextModifiers fills, in the order it fills them.
const std::vector<std::string>& CareerPlaceholders();

// A random teammate's name of the person at the club.
std::string GetRandomTeammateName(int personId, int clubId);

// One random line of a report template of the chosen language's
// "Newspaper/" folder, from the block that section (and then subsection)
// selects; dots != 0 appends "... ". A missing file or an empty block
// gives "".
std::string GetRandomLine(const std::string& file, int dots, const std::string& section = "",
                          const std::string& subsection = "");
// The lines of a template that the section and subsection select: after
// the first line equal to section, then after the next line equal to
// subsection, up to a line beginning with "/"; empty lines and lines
// beginning with "'" are left out.
std::vector<std::string> SelectTemplateLines(const std::vector<std::string>& lines,
                                             const std::string& section, const std::string& subsection);
// The template folder of a language: gAppLoc + "Languages/" + code + "/Newspaper/".
std::string NewspaperTemplateFolder(const std::string& language);

// A random newspaper name for the nation ("News" when no list can be read).
std::string GetRandomNewspaper(int nationId);
