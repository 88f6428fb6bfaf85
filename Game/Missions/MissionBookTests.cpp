#include <gtest/gtest.h>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionTracker.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
// Stage mission rows 1 and 2; reward sets of missions 1 (two lines) and 2
// (one line).
class MissionBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
        m_Assets.Set("EightColumnTable", "1\t11\t21\t0\t0\t0\t0\t101\n2\t12\t22\t0\t0\t0\t0\t5\n");
        m_Assets.Set("MissionRewardTable", "1\t901\t5\t902\t6\n2\t903\t7\t0\t0\n");
        ASSERT_TRUE(Game::EightColumnTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionRewardTable::get_Instance()->Load());
        m_Book = ScriptNew<Game::MissionBook>();
        m_Book->Init();
        Game::MissionTracker::get_Instance()->set_TrackStore(m_Book);
    }
    void TearDown() override
    {
        Game::EightColumnTable::get_Instance()->Unload();
        Game::MissionRewardTable::get_Instance()->Unload();
        Game::Singleton<Game::MissionTracker>::s_Instance = nullptr;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    Game::MissionBook* m_Book = nullptr;
};

TEST_F(MissionBookTest, AnEntryClampsItsProgressAndDerivesStateAndPercent)
{
    struct Case
    {
        int32_t progress, target, claimed;
        int32_t storedProgress, state, percent;
        bool claimable;
    };
    const Case cases[] = {
        {12, 10, 0, 10, 1, 100, true},  // above the target: held at it
        {3, 10, 0, 3, 2, 30, false},
        {1, 3, 0, 1, 2, 33, false},     // truncated
        {0, 0, 0, 0, 1, -1, true},      // no target: no percentage
        {2, 10, 1, 2, 3, 20, false},    // claimed below the target
        {10, 10, 2, 10, 3, 100, true},  // claimed 2: state 3, yet claimable
        {-4, 10, 0, -4, 2, -40, false},
    };
    for (const Case& c : cases)
    {
        Game::MissionBookEntry* e = Game::MissionBookEntry::New(2, 1, c.progress, c.target, c.claimed);
        EXPECT_EQ(c.storedProgress, e->get_Progress()) << c.progress << "/" << c.target;
        EXPECT_EQ(c.state, e->get_State()) << c.progress << "/" << c.target << " claimed " << c.claimed;
        EXPECT_EQ(c.percent, e->Percent()) << c.progress << "/" << c.target;
        EXPECT_EQ(c.claimable, e->IsClaimable()) << c.progress << "/" << c.target << " claimed " << c.claimed;
    }
    // Progress above the target (set later) has no percentage either.
    Game::MissionBookEntry* e = Game::MissionBookEntry::New(2, 1, 5, 10, 0);
    e->m_Progress = 11;
    EXPECT_EQ(-1, e->Percent());
}

TEST_F(MissionBookTest, RewardsAreACopyOfTheMissionsSetWithoutZeroAmounts)
{
    struct Case
    {
        int32_t missionId, rowId, lines;
    };
    // Mission 1 has two lines, 2 one, 3 no set; without a row nothing is
    // looked up.
    const Case cases[] = {{1, 1, 2}, {2, 2, 1}, {3, 1, -1}, {1, 99, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.lines, Game::MissionBookEntry::New(c.missionId, c.rowId, 0, 1, 0)->RewardCount()) << c.missionId << " row " << c.rowId;

    Game::MissionRewardSet* set = Game::MissionRewardTable::Get(1);
    ScriptListGet(set->m_Items, 0)->m_Amount = 0;
    Game::MissionBookEntry* e = Game::MissionBookEntry::New(1, 1, 0, 1, 0);
    ASSERT_EQ(1, e->RewardCount());
    EXPECT_EQ(902, ScriptListGet(e->get_Rewards()->m_Items, 0)->m_ItemId);
    EXPECT_EQ(2, set->m_Items->m_Size) << "the table's own set stays whole";
    EXPECT_EQ(101, e->get_Row()->m_Col7);
}

TEST_F(MissionBookTest, TheBookRestartsFindsAndListsItsClaimableMissions)
{
    Game::MissionBook::AddEntry(1, 1, 5, 5, 0);
    Game::MissionBook::AddEntry(2, 2, 1, 5, 0);
    Game::MissionBook::AddEntry(3, 99, 5, 5, 0);
    Game::MissionBook::AddEntry(4, 1, 5, 5, 1);
    Game::MissionBook::AddEntry(5, 2, 9, 5, 0);
    ASSERT_EQ(5, m_Book->get_Entries()->m_Size);
    ScriptingListOf<int32_t>* ids = m_Book->GetClaimableIds();
    ASSERT_EQ(2, ids->m_Size) << "complete, with a row, not claimed";
    EXPECT_EQ(1, ScriptListGet(ids, 0));
    EXPECT_EQ(5, ScriptListGet(ids, 1));
    EXPECT_EQ(2, m_Book->FindById(2)->get_MissionId());
    EXPECT_EQ(nullptr, m_Book->FindById(6));

    m_Book->Restart(30, 4);
    EXPECT_EQ(0, m_Book->get_Entries()->m_Size);
    EXPECT_EQ(4, m_Book->get_Stage()->get_Index());

    // A cleared book holds nothing, finds nothing and takes no entry.
    m_Book->Clear();
    Game::MissionBook::AddEntry(1, 1, 5, 5, 0);
    EXPECT_EQ(nullptr, m_Book->get_Entries());
    EXPECT_EQ(nullptr, m_Book->FindById(1));
    EXPECT_EQ(0, m_Book->GetClaimableIds()->m_Size);
    Game::MissionStage* stage = m_Book->get_Stage();
    m_Book->Init();
    EXPECT_EQ(stage, m_Book->get_Stage()) << "Init keeps the stage";
    EXPECT_EQ(0, m_Book->get_Entries()->m_Size);

    Game::MissionBook* fresh = ScriptNew<Game::MissionBook>();
    fresh->Restart(5, 1);
    ASSERT_NE(nullptr, fresh->get_Stage()) << "a book never initialised gets a stage";
    EXPECT_EQ(1, fresh->get_Stage()->get_Index());
}
}  // namespace
