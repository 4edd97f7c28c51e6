// A career of the small test world with the services the game and
// torvalo-sim install (InstallLogicServices), no fakes: wages, offers and
// contract news follow the real calendar, ranking and newspapers, and the
// shortlists move the progress display.
#include "support/career_db.h"

#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text_file.h"
#include "game/ports.h"
#include "game/career/composition_root.h"
#include "game/model/contract_offer.h"
#include "game/worldcore/player_value.h"
#include "game/world/transfer_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::CareerValue;
using testsupport::TestCareer;

// Keeps the percentages in call order and drops the text, so a test can look at the first, last
// and highest.
class RecordingHost : public TCareerDayLoopHost {
public:
    std::vector<int> progress;
    void SetProgressBar(int percent, const std::string&) override { progress.push_back(percent); }
};

class RealServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before the career is created, so creation already runs with these services and
        // reports to this host.
        InstallLogicServices(&host);
        LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
        ASSERT_TRUE(career.Create()); // 1 June 2008: the window is open
        ASSERT_GT(gTopGlobalRank, 0.0f);
    }
    // Installs the services again without the host, which is a member of the fixture and is
    // destroyed after this; a pointer to it must not stay behind.
    void TearDown() override { InstallLogicServices(); }
    // A statement that is not Ok gives an empty list, just like a query without rows, so callers
    // should check the size.
    std::vector<int> ids(const std::string& sql)
    {
        std::vector<int> out;
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next()) out.push_back(st.Int(0));
        return out;
    }
    RecordingHost host;
    TestCareer career;
};

TEST_F(RealServices, WagesFollowThePlayersValue)
{
    SeedRnd(3);
    const std::vector<int> players =
        ids("SELECT id FROM person WHERE classification = 0 AND club > 0 AND id <> " + std::to_string(PlayerId) +
            " ORDER BY globalrankF DESC");
    ASSERT_GE(players.size(), 40u);
    std::vector<int> wages;
    // A player without an offer adds no wage, which the size check below catches. The halves rely
    // on it too, as wages must stay in the players' rank order.
    for (int id : players)
        if (auto offer = TContractOffer::CreateContractOffer(id, 0, 0)) wages.push_back(offer->m_Wage);
    ASSERT_EQ(wages.size(), players.size());
    const auto atFloor = std::count(wages.begin(), wages.end(), 250);
    // At most a quarter may sit at 250: of 40 wages, ten pass (40 <= 40) and eleven fail (44 >
    // 40).
    EXPECT_LE(atFloor * 4, static_cast<long>(wages.size())) << atFloor << " of " << wages.size() << " at the floor";
    EXPECT_GE(std::set<int>(wages.begin(), wages.end()).size(), 20u);
    // The better half earns more than the weaker half.
    const std::size_t half = wages.size() / 2;
    long long best = 0, worst = 0;
    // Walks inward from both ends. With 41 wages half is 20: best sums indexes 0 to 19, worst 40
    // down to 21, and the middle one counts for neither.
    for (std::size_t i = 0; i < half; ++i) best += wages[i], worst += wages[wages.size() - 1 - i];
    EXPECT_GT(best, 2 * worst);
}

TEST_F(RealServices, TheWindowBringsOffersWithANewspaperInTheirNews)
{
    // Listed, so any club that can afford him may bid while the window is open.
    db.Execute("UPDATE personcontract SET transferlisted = 1 WHERE id = ?", PlayerId);
    int made = 0;
    // One seed may bring no offer, so up to twenty are tried, stopping at the first that does.
    for (int seed = 1; seed <= 20 && made == 0; ++seed) {
        SeedRnd(static_cast<std::uint64_t>(seed));
        made = TContractOffer::CheckForOffers();
    }
    ASSERT_EQ(made, 1);
    TContractOffer::SelectContracts(1, 1);
    ASSERT_FALSE(TContractOffer::list.Empty());
    auto offer = TContractOffer::list.Items().front();
    // Read before accepting, so the check doesn't depend on what AcceptOffer does to the offer.
    const int club = offer->m_ClubId;
    offer->AcceptOffer();
    ASSERT_EQ(PlayerClubId, club);

    std::vector<std::string> papers;
    ASSERT_TRUE(ReadTextLines(gAppLoc + "Media/Newspapers/NewspaperNames.txt", papers, TextEncoding::Utf8));
    TStatement st = db.Prepare("SELECT content FROM news WHERE content LIKE '%agrees a%contract%'");
    int news = 0;
    while (st.Ok() && st.Next()) {
        ++news;
        const std::string content = st.Text(0);
        const auto open = content.rfind('(');
        ASSERT_NE(open, std::string::npos) << content;
        // Takes the text after the last bracket without the final character. For "x (Ab)", open is
        // 2 and the size 6, so substr(3, 2) gives "Ab".
        const std::string paper = content.substr(open + 1, content.size() - open - 2);
        EXPECT_NE(std::find(papers.begin(), papers.end(), paper), papers.end()) << content;
    }
    // Also keeps the loop from passing when no news row matched.
    EXPECT_EQ(news, 2); // personal and transfer news
}

TEST_F(RealServices, ShortlistsMoveTheProgressBar)
{
    // Drops what career creation may have reported to the same host.
    host.progress.clear();
    SetUpShortLists();
    ASSERT_GE(host.progress.size(), 3u);
    EXPECT_EQ(host.progress.front(), 1);
    EXPECT_EQ(host.progress.back(), 0);
    // The bar ends at 0, so the peak has to be searched for rather than read from the last entry.
    const int top = *std::max_element(host.progress.begin(), host.progress.end());
    EXPECT_GE(top, 90);
}

} // namespace
