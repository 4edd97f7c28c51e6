/*
 * Turns amounts held in base money into text in a display currency. SetUpCurrencies fills the
 * shared list from the data file, one ParseLine call for each currency line, and has to run before
 * a code can be found. The formatting methods look the code up with a fallback, multiply by its
 * rate, cut the fraction off and put the symbol in front, so an unknown code still gives an
 * amount.
 */
#include "game/model/currency.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"

#include <cmath>
#include <set>

std::string OpCurrency = "GBP";

const TCurrency& TCurrency::Base()
{
    // Built on the first call and kept for the rest of the run, so the reference stays valid when
    // the list is cleared.
    static const TCurrency base = [] {
        TCurrency c;
        c.m_sName = "GBP";
        c.m_sSymbol = "\xC2\xA3"; // pound sign
        c.m_fExchangeRate = 1.0f;
        c.m_sDescription = "British Pound";
        return c;
    }();
    return base;
}

// Finds all three commas before it writes to out, so a false result leaves out unchanged. "USD,US
// Dollar,1.25,$" gives the code USD, the rate 1.25 and the symbol $; further commas would stay in
// the symbol.
bool TCurrency::ParseLine(const std::string& line, TCurrency& out)
{
    if (line.empty() || line[0] == ';') return false;
    const std::size_t c1 = line.find(',');
    if (c1 == std::string::npos) return false;
    const std::size_t c2 = line.find(',', c1 + 1);
    if (c2 == std::string::npos) return false;
    const std::size_t c3 = line.find(',', c2 + 1);
    if (c3 == std::string::npos) return false;
    out.m_sName = line.substr(0, c1);
    out.m_sDescription = line.substr(c1 + 1, c2 - c1 - 1);
    out.m_fExchangeRate = TextToFloat(line.substr(c2 + 1, c3 - c2 - 1));
    out.m_sSymbol = line.substr(c3 + 1);
    // ISO-8859-1 has no euro sign, so the file cannot hold it and it is set here.
    if (out.m_sName == "EUR") out.m_sSymbol = "\xE2\x82\xAC"; // euro sign
    return true;
}

int TCurrency::SetUpCurrencies(const std::string& path)
{
    AppLog("SetUpCurrencies");
    list.Make();
    // Emptied before the file is read, so after a failed read the list is empty and lookups end at
    // Base.
    list.Clear();
    const std::string file = path.empty() ? gAppLoc + kDataFile : path;
    std::vector<std::string> lines;
    if (!ReadTextLines(file, lines, TextEncoding::Latin1)) {
        AppLog("Could not open file: " + file + " (amounts are shown in the base money)", LOG_ERROR);
        return 0;
    }
    for (const std::string& line : lines) {
        // ParseLine would also answer false for these; skipping them first keeps comments and
        // blank lines out of the error log.
        if (line.empty() || line[0] == ';') continue;
        auto c = std::make_shared<TCurrency>();
        if (!ParseLine(line, *c)) {
            AppLog("Currency line skipped: " + line, LOG_ERROR);
            continue;
        }
        list.Append(std::move(c));
    }
    list.Sort(true);
    return static_cast<int>(list.Count());
}

// The match is exact, letter case included. The pointer belongs to the list, so it must not be
// kept across SetUpCurrencies.
TCurrency* TCurrency::GetCurrency(const std::string& code)
{
    for (const auto& c : list)
        if (c->m_sName == code) return c.get();
    // Logged once per code: money is formatted every frame.
    static std::set<std::string> logged;
    if (logged.insert(code).second) AppLog("Currency not found: " + code, LOG_ERROR);
    // The whole euro entry stands in, so the amount is converted at the euro rate as well as shown
    // with its symbol.
    for (const auto& c : list)
        if (c->m_sName == "EUR") return c.get();
    return nullptr;
}

const TCurrency& TCurrency::GetCurrencyOrBase(const std::string& code)
{
    if (const TCurrency* c = GetCurrency(code)) return *c;
    return Base();
}

double TCurrency::DoConversion(long long amount) const
{
    // A float holds whole numbers exactly only up to 16,777,216, so the product is taken in
    // double.
    return static_cast<double>(amount) * static_cast<double>(m_fExchangeRate);
}

namespace {

// Converting a double outside the range of long long is undefined, so large values stop at 9.0e18,
// just inside the limit of about 9.22e18. Infinity and NaN give 0.
long long wholePart(double v)
{
    if (!std::isfinite(v)) return 0;
    if (v >= 9.0e18) return 9000000000000000000LL;
    if (v <= -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(v); // toward zero
}

} // namespace

std::string TCurrency::GetString(const std::string& code, long long amount)
{
    const TCurrency& c = GetCurrencyOrBase(code);
    return c.m_sSymbol + GetStringNumberWithCommas(IntToText(wholePart(c.DoConversion(amount))));
}

std::string TCurrency::GetStringShort(const std::string& code, long long amount)
{
    const TCurrency& c = GetCurrencyOrBase(code);
    const long long a = wholePart(c.DoConversion(amount));
    if (a <= 999) return c.m_sSymbol + IntToText(a);
    if (a > 999999) {
        std::string s = c.m_sSymbol + IntToText(a / 1000000);
        // The first digit of the rest, cut and not rounded: 1,234,567 leaves 234,567 and gives 2,
        // so "1.2"; 1,050,000 gives 0 and shows as "1".
        const long long d = (a % 1000000) / 100000;
        if (d != 0) s += "." + IntToText(d);
        return s + GetLocaleText("sla_Million");
    }
    return c.m_sSymbol + IntToText(a / 1000) + GetLocaleText("sla_Thousand");
}

// Unlike GetCurrency, this does not fall back to the euro.
std::string TCurrency::GetDescription(const std::string& code)
{
    for (const auto& c : list) {
        if (c->m_sName != code) continue;
        if (c->m_sSymbol.empty()) return c->m_sDescription;
        return c->m_sDescription + " (" + c->m_sSymbol + ")";
    }
    return "";
}

int TCurrency::Compare(const TCurrency& other) const
{
    return m_sName > other.m_sName ? 1 : -1;
}
