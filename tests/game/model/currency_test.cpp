/*
 * Checks how the currency file is read and how amounts become text. The fixture loads the shipped
 * file into the static TCurrency::list before each test, and the lookups and texts work from that
 * list; single lines go through ParseLine without touching it. An amount is converted by its
 * currency's rate, cut to whole units, then written in full or short form.
 */
#include "app/locale.h"
#include "game/model/currency.h"
#include "career_fixture.h"

#include <gtest/gtest.h>

namespace {

const std::string kPound = "\xC2\xA3";
const std::string kEuro = "\xE2\x82\xAC";

class CurrencyTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        ASSERT_GE(TCurrency::SetUpCurrencies(), 3);
    }
    void TearDown() override
    {
        // The list is static and would otherwise carry into the next test.
        TCurrency::list.Clear();
        CareerTest::TearDown();
    }
};

} // namespace

TEST_F(CurrencyTest, ShippedFileHasTheMainCurrenciesSortedByCode)
{
    for (const char* code : {"GBP", "EUR", "USD"}) {
        const TCurrency* c = TCurrency::GetCurrency(code);
        ASSERT_NE(c, nullptr) << code;
        EXPECT_EQ(c->m_sName, code);
        EXPECT_FALSE(c->m_sSymbol.empty()) << code;
    }
    EXPECT_EQ(TCurrency::GetCurrency("GBP")->m_sSymbol, kPound); // ISO-8859-1 byte decoded
    EXPECT_EQ(TCurrency::GetCurrency("GBP")->m_fExchangeRate, 1.0f);
    EXPECT_EQ(TCurrency::GetCurrency("EUR")->m_sSymbol, kEuro);
    for (std::size_t i = 1; i < TCurrency::list.Count(); ++i)
        EXPECT_LT(TCurrency::list[i - 1]->m_sName, TCurrency::list[i]->m_sName);
    // An unknown code falls back to the euro.
    EXPECT_EQ(TCurrency::GetCurrency("XXX")->m_sName, "EUR");
    // The two lookups differ on an unknown code: GetCurrency gives the euro, GetDescription an
    // empty text.
    EXPECT_EQ(TCurrency::GetDescription("GBP"), "British Pound (" + kPound + ")");
    EXPECT_EQ(TCurrency::GetDescription("XXX"), "");
}

TEST_F(CurrencyTest, LongAndShortMoneyTexts)
{
    const std::string m = GetLocaleText("sla_Million");
    const std::string k = GetLocaleText("sla_Thousand");
    ASSERT_NE(m.substr(0, 1), "@");
    // The short form cuts and doesn't round: 1,234,567 gives 1.2 million, 45,678 gives 45
    // thousand, and 1,000,000 drops its zero decimal. The negative amount isn't shortened and
    // loses its comma.
    struct Case {
        long long amount;
        std::string full, shortText;
    } cases[] = {
        {1234567, kPound + "1,234,567", kPound + "1.2" + m},
        {1000000, kPound + "1,000,000", kPound + "1" + m},
        {45678, kPound + "45,678", kPound + "45" + k},
        {1000, kPound + "1,000", kPound + "1" + k},
        {999, kPound + "999", kPound + "999"},
        {0, kPound + "0", kPound + "0"},
        {-2500, kPound + "-2,500", kPound + "-2500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCurrency::GetString("GBP", c.amount), c.full) << c.amount;
        EXPECT_EQ(TCurrency::GetStringShort("GBP", c.amount), c.shortText) << c.amount;
    }
}

TEST_F(CurrencyTest, ConvertedAmountsAreTruncated)
{
    TCurrency half;
    ASSERT_TRUE(TCurrency::ParseLine("XYZ,Test money,0.5,", half));
    EXPECT_EQ(half.m_sSymbol, "");
    EXPECT_DOUBLE_EQ(half.DoConversion(5), 2.5);
    TCurrency::list.Append(std::make_shared<TCurrency>(half));
    // 5 times 0.5 is 2.5, cut to 2; -5 goes to -2, towards zero. The empty symbol leaves no
    // prefix.
    EXPECT_EQ(TCurrency::GetString("XYZ", 5), "2");
    EXPECT_EQ(TCurrency::GetString("XYZ", -5), "-2");
    EXPECT_EQ(TCurrency::GetDescription("XYZ"), "Test money");

    TCurrency eur;
    ASSERT_TRUE(TCurrency::ParseLine("EUR,Euro,1.25,E", eur));
    EXPECT_EQ(eur.m_sSymbol, kEuro);
    EXPECT_FALSE(TCurrency::ParseLine("; comment,a,b,c", eur));
    // A line needs three commas, even when the symbol after the last one is empty.
    EXPECT_FALSE(TCurrency::ParseLine("ABC,two commas only,1", eur));
}

TEST_F(CurrencyTest, MissingFileFallsBackToTheBaseMoney)
{
    testsupport::TempDir dir;
    EXPECT_EQ(TCurrency::SetUpCurrencies(dir.str() + "Currencies.ini"), 0);
    EXPECT_TRUE(TCurrency::list.Empty());
    // With the list empty there is no euro to fall back on, so callers must expect null here. The
    // texts still work, using pounds at face value even for USD.
    EXPECT_EQ(TCurrency::GetCurrency("GBP"), nullptr);
    EXPECT_EQ(TCurrency::GetString("GBP", 1234), kPound + "1,234");
    EXPECT_EQ(TCurrency::GetStringShort("USD", 1234567), kPound + "1.2" + GetLocaleText("sla_Million"));
}

TEST(NumberWithCommas, GroupsOfThree)
{
    EXPECT_EQ(GetStringNumberWithCommas(""), "");
    EXPECT_EQ(GetStringNumberWithCommas("12"), "12");
    EXPECT_EQ(GetStringNumberWithCommas("123"), "123");
    EXPECT_EQ(GetStringNumberWithCommas("1234"), "1,234");
    EXPECT_EQ(GetStringNumberWithCommas("123456"), "123,456");
    // The sign isn't counted as a digit, so no comma follows it.
    EXPECT_EQ(GetStringNumberWithCommas("-123456"), "-123,456");
}
