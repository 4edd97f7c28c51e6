// Names, texts and statistics of a person.
#include "game/model/person.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/ports.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/player_value.h"

namespace {

// A known name is used only when it holds a real name.
bool knownNameSet(const std::string& known)
{
    // A single space and the word None are stored forms of having no known name.
    return !known.empty() && known != " " && known != "None";
}

std::string firstLetter(const std::string& s)
{
    return TextLeft(s, 1);
}

// Starts and substitute entries are separate columns, and a game counts in one or the other.
int appearances(const char* table, int id)
{
    return GetDatabaseInt("started", table, id) + GetDatabaseInt("sub", table, id);
}

} // namespace

std::string TPerson::GetFullName() const
{
    if (knownNameSet(m_KnownName)) return m_KnownName;
    if (!m_FirstName.empty() && !m_LastName.empty()) return m_FirstName + " " + m_LastName;
    // At least one part is empty here, so joining gives the other without a stray space.
    return m_FirstName + m_LastName;
}

std::string TPerson::GetFirstName() const
{
    if (knownNameSet(m_KnownName)) return m_KnownName;
    if (!m_FirstName.empty()) return m_FirstName;
    // The first name is empty at this point, so the result is the last name.
    return m_FirstName + m_LastName;
}

// With both names set, Ann Lee becomes A.Lee; a lone name is given in full.
std::string TPerson::GetInitialDotLastName() const
{
    if (knownNameSet(m_KnownName)) return m_KnownName;
    if (!m_FirstName.empty() && !m_LastName.empty()) return firstLetter(m_FirstName) + "." + m_LastName;
    return m_FirstName + m_LastName;
}

// Takes any known name that is not empty, without the knownNameSet test, and prefers the last name
// to the first.
std::string TPerson::GetKnownName() const
{
    if (!m_KnownName.empty()) return m_KnownName;
    if (!m_LastName.empty()) return m_LastName;
    if (!m_FirstName.empty()) return m_FirstName;
    return m_FirstName + m_LastName;
}

// A known name gives one letter, Ann Lee gives "A L", and a lone name gives its first letter.
std::string TPerson::GetInitials() const
{
    if (knownNameSet(m_KnownName)) return firstLetter(m_KnownName);
    if (!m_FirstName.empty() && !m_LastName.empty()) return firstLetter(m_FirstName) + " " + firstLetter(m_LastName);
    return firstLetter(m_FirstName.empty() ? m_LastName : m_FirstName);
}

std::string TPerson::GetPosString() const
{
    return GetStringPositionOnly(m_Position, m_SecondPosition);
}

std::string TPerson::GetSideString() const
{
    return GetStringSideOnly(m_Side, 1);
}

std::string TPerson::GetStringTransferStatus() const
{
    switch (m_TransferListed) {
    case TransferStatus::Listed: return GetLocaleText("Listed");
    case TransferStatus::ListedForLoan: return GetLocaleText("Listed For Loan");
    case TransferStatus::OnLoan: return GetLocaleText("On Loan");
    case TransferStatus::Retiring: return GetLocaleText("Retiring");
    default: return GetLocaleText("Not Listed");
    }
}

std::string TPerson::GetStringPlayerValue() const
{
    // The rank loses its fraction before it is valued, so 63.9 counts as 63.
    return TCurrency::GetStringShort(OpCurrency, GetPlayerValue(static_cast<float>(static_cast<int>(m_GlobalRankF))));
}

// Reads the stored career row, not m_Form, so changes not yet written do not show. The dash is
// left out while the text is still empty, giving for example 7-6-8-5-7.
std::string TPerson::GetClubFormString() const
{
    std::string form;
    for (const char* column : {"form0", "form1", "form2", "form3", "form4"})
        form += (form.empty() ? "" : "-") + GetDatabaseString(column, "personstatscareer", m_Id);
    return form;
}

// The averagerating column holds a sum of ratings, not an average, so it is divided here by the
// games: 21 over 3 games gives 7. The sums of all three club tables are joined before dividing, so
// each game weighs the same. Without games the result is 0.
float TPerson::GetAverageRatingClub() const
{
    int games = 0, total = 0;
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"}) {
        games += appearances(table, m_Id);
        total += GetDatabaseInt("averagerating", table, m_Id);
    }
    AppLog(GetKnownName() + " appearances: " + IntToText(games));
    AppLog(GetKnownName() + " total rating: " + IntToText(total));
    return games > 0 ? static_cast<float>(total) / static_cast<float>(games) : 0.0f;
}

// The same sum and division over the international table alone.
float TPerson::GetAverageRatingInternational() const
{
    const int games = appearances("personstatsinternational", m_Id);
    const int total = GetDatabaseInt("averagerating", "personstatsinternational", m_Id);
    return games > 0 ? static_cast<float>(total) / static_cast<float>(games) : 0.0f;
}

std::string TPerson::GetAverageRatingClubString() const
{
    return GetFloatAsString(GetAverageRatingClub(), 1);
}

std::string TPerson::GetAverageRatingInternationalString() const
{
    return GetFloatAsString(GetAverageRatingInternational(), 1);
}

int TPerson::GetInternationalCaps() const
{
    return appearances("personstatsinternational", m_Id);
}

// Counts from the fields in memory, where GetInternationalCaps asks the database. The career index
// is left out of the range.
int TPerson::GetAppearancesTotal() const
{
    int total = 0;
    for (int i = StatsIndex::League; i <= StatsIndex::International; ++i) total += m_AppStarted[i] + m_AppOnAsSub[i];
    return total;
}

int TPerson::GetAge() const
{
    return GetAgeFromDOB(m_DateOfBirth);
}
