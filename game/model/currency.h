#pragma once
// Display currencies. Every amount of the game is held in one base unit (the
// pound); a currency shows it converted by its exchange rate. The list comes
// from the data file "Media/Spend/Currencies.ini" (ISO-8859-1), one currency a
// line: code,description,rate,symbol (the symbol is the rest of the line).
#include "game/model/class_list.h"
#include "game/worldcore/number_text.h"

#include <string>

class TCurrency {
public:
    std::string m_sName;         // code, e.g. "EUR"
    std::string m_sSymbol;
    float m_fExchangeRate = 1.0f; // display units per unit of base money
    std::string m_sDescription;

    // The currencies read by SetUpCurrencies, sorted by code.
    static inline TClassList<TCurrency> list;

    // The base money itself, shown when a code is unknown and "EUR" is
    // missing too (no data file): "GBP", rate 1, symbol "£".
    static const TCurrency& Base();
    static constexpr const char* kDataFile = "Media/Spend/Currencies.ini";

    // Reads gAppLoc + kDataFile (or path when given). A missing file or a
    // broken line is logged; the list then holds what could be read.
    // Returns the number of currencies.
    static int SetUpCurrencies(const std::string& path = "");
    // Parses one line of the data file (already decoded to UTF-8); false
    // for a comment, an empty line or a line with fewer than three commas.
    static bool ParseLine(const std::string& line, TCurrency& out);
    // The first currency with that code, else "EUR" when listed, else null.
    static TCurrency* GetCurrency(const std::string& code);
    // GetCurrency, or the base money when that gives null (logged).
    static const TCurrency& GetCurrencyOrBase(const std::string& code);

    double DoConversion(long long amount) const;
    // Symbol + the whole part of the converted amount with "," between groups
    // of three digits: "£1,234,567".
    static std::string GetString(const std::string& code, long long amount);
    // Short form: up to 999 in full; from 1,000 in thousands with the text
    // "sla_Thousand"; above 999,999 in millions with one digit after the
    // point when it is not 0 and the text "sla_Million" ("£1.2m").
    static std::string GetStringShort(const std::string& code, long long amount);
    // "Description (symbol)", the description alone without a symbol, "" for
    // a code that is not listed.
    static std::string GetDescription(const std::string& code);

    // 1 when this code sorts after the other's, else -1.
    int Compare(const TCurrency& other) const;
};

// The user's display currency (a code of the list); "GBP" until a career's
// options are loaded.
extern std::string OpCurrency;
