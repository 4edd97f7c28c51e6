// What a new footballer has earned after the creation and the first days:
// no second position (the wizard offers none; he learns one by training),
// so no achievement for one, whatever position the generator drew for him.
#include "support/career_db.h"

#include "app/sqliter.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CareerValue;
using testsupport::DefaultNewCareer;
using testsupport::TestCareer;

TEST(CareerFirstDays, NoSecondPositionAndNoAchievementForOneAtAnyPosition)
{
    for (int position : {0, 2, 5}) {
        TestCareer career;
        TNewCareer c = DefaultNewCareer();
        c.positionIndex = position;
        ASSERT_TRUE(career.CreateAndStart(c)) << position;
        const std::string id = std::to_string(PlayerId);
        EXPECT_EQ(CareerValue("SELECT secondposition FROM person WHERE id = " + id), 0) << position;
        // Achievement 48: "Learn a second position".
        EXPECT_EQ(CareerValue("SELECT awarded FROM achievements WHERE id = 48"), 0) << position;
    }
}

} // namespace
