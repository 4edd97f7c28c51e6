/*
 * Runs DoDatabaseChecks on a newly created test career and compares whole tables, read as text,
 * before and after. The first test writes its own corrections list into the career's data folder,
 * mixing usable lines with unusable ones, and reads the corrected cells back. The second leaves
 * the folder's list as it is and expects the same text again.
 */
#include "support/career_db.h"

#include "app/sqliter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::CareerValue;
using testsupport::TestCareer;

// Ordered by id because SQLite promises no row order without it, and two dumps of equal tables
// must compare equal.
std::string dump(const std::string& table)
{
    return testsupport::CareerRows("SELECT * FROM " + table + " ORDER BY id");
}

TEST(DatabaseChecks, CorrectionsComeFromTheDataFolderAndRepeatHarmlessly)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    const std::string before = dump("competition") + dump("promotionplaces") + dump("club");
    // Has to be written before the call below. The second correction ends in CRLF, yet its 5 must
    // still arrive.
    testsupport::writeFile(career.DataFolder() + "Database/Corrections.txt",
                           "# comment\n"
                           "competition duration 7 id=13\n"
                           "competition break 5 id=13\r\n"
                           "promotionplaces place 103 parentid=11 promotiontoid=12\n"
                           "person club 0 id=1\n"                         // not a table that is corrected
                           "competition nosuchcolumn 1 id=13\n"
                           "competition duration 1;DROP TABLE club id=13\n"
                           "competition duration 7\n"                     // no key: refused
                           "competition name 7 id=13 x\n");
    DoDatabaseChecks();
    const std::string once = dump("competition") + dump("promotionplaces") + dump("club");
    // Without this, a run that corrected nothing would pass the repeat comparison at the end.
    EXPECT_NE(once, before);
    EXPECT_EQ(CareerValue("SELECT duration FROM competition WHERE id = 13"), 7);
    EXPECT_EQ(CareerValue("SELECT break FROM competition WHERE id = 13"), 5);
    EXPECT_EQ(CareerValue("SELECT place FROM promotionplaces WHERE parentid = 11 AND promotiontoid = 12"), 103);
    EXPECT_EQ(CareerValue("SELECT club FROM person WHERE id = 1"), 1);
    // Shows that the DROP TABLE inside a value was not run as SQL.
    EXPECT_GT(CareerValue("SELECT count(*) FROM club"), 0);
    DoDatabaseChecks();
    EXPECT_EQ(dump("competition") + dump("promotionplaces") + dump("club"), once);
}

TEST(DatabaseChecks, TheShippedListChangesNothingInOurWorld)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    const std::string before = dump("competition") + dump("promotionplaces");
    DoDatabaseChecks();
    EXPECT_EQ(dump("competition") + dump("promotionplaces"), before);
}

} // namespace
