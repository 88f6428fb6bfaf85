#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/MarketListing.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
using namespace Game;

int64_t MarketListingTestClock()
{
    return 7000LL * 10000000LL;
}

class MarketListingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved = ScriptingSetLocalClock(&MarketListingTestClock);
        Singleton<UserInfo>::s_Instance = nullptr;
        UserInfo::get_Instance()->set_MyTeamId(700);
    }
    void TearDown() override
    {
        Singleton<UserInfo>::s_Instance = nullptr;
        ScriptingSetLocalClock(m_Saved);
    }
    static MarketListing* Listing(int32_t first, int32_t second, int32_t owner, int32_t leader, int64_t amount)
    {
        MarketListing* listing = ScriptNew<MarketListing>();
        listing->SetTimers(first, second);
        listing->m_OwnerTeamId = owner;
        listing->m_LeaderTeamId = leader;
        listing->m_Amount = amount;
        return listing;
    }
    ScriptingLocalClock m_Saved = nullptr;
};

TEST_F(MarketListingTest, ANewListingHasRunOutAndKnowsNothing)
{
    MarketListing* listing = ScriptNew<MarketListing>();
    EXPECT_EQ(-1, listing->m_Kind);
    EXPECT_FALSE(listing->HasPlayer());
    EXPECT_TRUE(listing->m_FirstTimer->IsExpired());
    EXPECT_TRUE(listing->m_SecondTimer->IsExpired());
    EXPECT_EQ(2, listing->GetState()) << "another's listing the user does not lead";
}

TEST_F(MarketListingTest, TheStateFollowsTheTimersThenWhoseItIsAndTheBid)
{
    struct Case
    {
        const char* name;
        int32_t first, second, owner, leader;
        int64_t amount;
        int32_t state;
    };
    const Case cases[] = {
        {"first timer runs, second run out", 60, 0, 800, 0, 0, 1},
        {"only the second runs", 0, 60, 800, 0, 0, 0},
        {"mine with a bid", 0, 0, 700, 0, 10, 3},
        {"mine without a bid", 0, 0, 700, 5, 0, 2},
        {"another's that the user leads", 0, 0, 800, 700, 0, 3},
        {"another's led by someone else", 0, 0, 800, 5, 10, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.state, Listing(c.first, c.second, c.owner, c.leader, c.amount)->GetState()) << c.name;
}

TEST_F(MarketListingTest, SortOrderIsHigherStateFirstThenFewerSecondSeconds)
{
    MarketListing* running = Listing(60, 30, 700, 0, 0);   // 1
    MarketListing* bidded = Listing(0, 0, 700, 0, 10);     // 3
    MarketListing* sooner = Listing(0, 20, 700, 0, 0);     // 0, 20 s
    MarketListing* later = Listing(0, 40, 700, 0, 0);      // 0, 40 s
    EXPECT_LT(MarketListing::CompareForSort(bidded, running), 0);
    EXPECT_GT(MarketListing::CompareForSort(sooner, running), 0);
    EXPECT_LT(MarketListing::CompareForSort(sooner, later), 0);
    EXPECT_EQ(0, MarketListing::CompareForSort(later, Listing(0, 40, 800, 0, 0))) << "equal state and seconds";
}
}  // namespace
