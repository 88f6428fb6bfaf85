#include <gtest/gtest.h>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/SmallDataTables.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionTracker.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
int64_t g_MissionBookTestNow = 0;
int64_t MissionBookTestClock()
{
    return g_MissionBookTestNow;
}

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
        ScriptingSetLocalClock(nullptr);
        Game::LevelStepTable::get_Instance()->Unload();
        Game::LevelStepTable::get_Instance()->set_NonPositiveCount(0);
        Game::LevelStepTable::get_Instance()->set_PositiveCount(0);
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

TEST_F(MissionBookTest, StageCountsTellTheStagesLeftAndThePartOfTheStage)
{
    struct Case
    {
        int32_t first, second, index;
        int32_t left, leftInPart;
        bool inFirstPart, hasNext;
    };
    const Case cases[] = {
        {5, 3, 6, 2, 2, false, true},
        {5, 3, 2, 6, 3, true, true},
        {5, 3, 8, 0, 0, false, false},
        {5, 3, 0, 8, 5, true, true},
        {-7, 3, 1, 1, 1, false, true},   // a negative count reads as -1
        {-7, -2, 0, -1, -1, false, false},
    };
    Game::LevelStepTable* table = Game::LevelStepTable::get_Instance();
    for (const Case& c : cases)
    {
        table->set_NonPositiveCount(c.first);
        table->set_PositiveCount(c.second);
        m_Book->SetStageIndex(c.index);
        const std::string at = std::to_string(c.first) + "+" + std::to_string(c.second) + " at " + std::to_string(c.index);
        EXPECT_EQ(c.left, m_Book->StagesLeft()) << at;
        EXPECT_EQ(c.leftInPart, m_Book->StagesLeftInPart()) << at;
        EXPECT_EQ(c.inFirstPart, m_Book->IsInFirstPart()) << at;
        EXPECT_EQ(c.hasNext, m_Book->HasNextStage()) << at;
    }
    Game::MissionBook* noStage = ScriptNew<Game::MissionBook>();
    EXPECT_EQ(-1, noStage->StagesLeft());
    EXPECT_EQ(-1, noStage->StagesLeftInPart());
    EXPECT_FALSE(noStage->IsInFirstPart());
    EXPECT_FALSE(noStage->HasNextStage());
    EXPECT_FALSE(noStage->IsStageOver());
    noStage->Refresh();  // nothing to advance
}

TEST_F(MissionBookTest, AdvanceStageTakesTheNextStagesReward)
{
    // Stages 1 and 2 pay in kind 0, stage 3 in kind 1, stage 4 in kind 2.
    m_Assets.Set("LevelStepTable", "1\t100\t0\n2\t250\t0\n3\t700\t1\n4\t900\t2\n");
    ASSERT_TRUE(Game::LevelStepTable::get_Instance()->Load());
    struct Case
    {
        int32_t index, kind, amount0, amount1;
    };
    // The stage number 4 is the last (no next stage): nothing changes.
    const Case cases[] = {{0, 0, 100, 0}, {1, 0, 250, 0}, {2, 1, 0, 700}, {3, 2, 0, 0}, {4, 7, 5, 6}};
    Game::MissionStage* stage = m_Book->get_Stage();
    for (const Case& c : cases)
    {
        stage->set_RewardKind(7);
        stage->set_RewardAmount0(5);
        stage->set_RewardAmount1(6);
        stage->set_RewardAmount2(9);
        m_Book->SetStageIndex(c.index);
        m_Book->AdvanceStage();
        EXPECT_EQ(c.kind, stage->get_RewardKind()) << c.index;
        EXPECT_EQ(c.amount0, stage->get_RewardAmount0()) << c.index;
        EXPECT_EQ(c.amount1, stage->get_RewardAmount1()) << c.index;
        EXPECT_EQ(9, stage->get_RewardAmount2()) << c.index << ": amount 2 is never touched";
    }
    // A next stage without a row clears the amounts and keeps the kind.
    Game::LevelStepTable::get_Instance()->set_PositiveCount(5);
    m_Book->SetStageIndex(4);
    m_Book->AdvanceStage();
    EXPECT_EQ(7, stage->get_RewardKind());
    EXPECT_EQ(0, stage->get_RewardAmount0());
    EXPECT_EQ(0, stage->get_RewardAmount1());
}

TEST_F(MissionBookTest, VisibleEntriesComeByStateInListOrderAndRefreshRederivesTheStates)
{
    // States 2, 1, 3, 1.
    Game::MissionBook::AddEntry(10, 1, 1, 5, 0);
    Game::MissionBook::AddEntry(11, 1, 5, 5, 0);
    Game::MissionBook::AddEntry(12, 2, 1, 5, 1);
    Game::MissionBook::AddEntry(13, 2, 6, 5, 0);
    const auto ids = [](ScriptingListOf<Game::MissionBookEntry*>* entries) {
        std::string out;
        for (int32_t i = 0; i < entries->m_Size; ++i)
            out += std::to_string(ScriptListGet(entries, i)->get_MissionId()) + " ";
        return out;
    };
    EXPECT_EQ("11 13 10 12 ", ids(m_Book->GetVisibleEntries()));
    EXPECT_EQ("10 11 12 13 ", ids(m_Book->get_Entries())) << "the book's own order stays";
    EXPECT_TRUE(m_Book->HasClaimable());
    EXPECT_EQ(10, m_Book->FindByRowId(1)->get_MissionId()) << "the first entry with the row";
    EXPECT_EQ(12, m_Book->FindByRowId(2)->get_MissionId());
    EXPECT_EQ(nullptr, m_Book->FindByRowId(3));

    // Progress set from outside shows in the states after a refresh.
    m_Book->FindById(10)->set_Progress(5);
    m_Book->FindById(11)->set_Claimed(1);
    m_Book->FindById(13)->set_Claimed(1);
    EXPECT_EQ(2, m_Book->FindById(10)->get_State());
    m_Book->Refresh();
    EXPECT_EQ("10 11 12 13 ", ids(m_Book->GetVisibleEntries())) << "states 1, 3, 3, 3";
    m_Book->FindById(10)->set_Claimed(1);
    EXPECT_FALSE(m_Book->HasClaimable());

    // Sets go to the entries only when there is one for each.
    auto* sets = ScriptNewArray<Game::MissionRewardSet*>(4);
    for (int32_t i = 0; i < 4; ++i)
        sets->Begin()[i] = ScriptNew<Game::MissionRewardSet>();
    m_Book->CopyRewards(3, sets);
    EXPECT_NE(sets->Begin()[0], m_Book->FindById(10)->get_Rewards());
    m_Book->CopyRewards(4, sets);
    EXPECT_EQ(sets->Begin()[0], m_Book->FindById(10)->get_Rewards());
    EXPECT_EQ(sets->Begin()[3], m_Book->FindById(13)->get_Rewards());
}

TEST_F(MissionBookTest, TheStageIsOverOnceItsTimerExpires)
{
    g_MissionBookTestNow = 638000000000000000LL;
    ScriptingSetLocalClock(&MissionBookTestClock);
    m_Book->Restart(10, 1);
    EXPECT_FALSE(m_Book->IsStageOver());
    g_MissionBookTestNow += 9 * 10000000LL;
    EXPECT_FALSE(m_Book->IsStageOver());
    g_MissionBookTestNow += 10000000LL;
    EXPECT_TRUE(m_Book->IsStageOver()) << "at the expiry time";
    m_Book->Restart(0, 1);
    EXPECT_TRUE(m_Book->IsStageOver());
}
}  // namespace
