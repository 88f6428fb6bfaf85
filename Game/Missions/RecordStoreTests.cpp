#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Missions/MissionGroup.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Missions/RecordStore.h"
#include "Game/Missions/TableMission.h"
#include "Game/UI/GameUi.h"

namespace
{
using Game::ProgressState;
using Game::RecordStore;
using Game::TableMission;

// Groups 1 (order 2) and 2 (order 1); group 1's sub-groups 11 (order 5)
// and 12 (order 1, no missions); group 2's sub-group 21.
// Chain 100 (sub-group 11): steps 1, 3, 2 in file order (targets 5, 20, 10).
// Chain 200 (sub-group 11): one step, target 1, a reward set without items.
// Chain 300 (sub-group 21): steps 1 and 2 (targets 2, 4).
class RecordStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        m_Assets.Set("BoardGroupTable", "1\t0\t10\t2\t0\n2\t0\t20\t1\t0\n11\t0\t11\t5\t1\n12\t0\t12\t1\t1\n21\t0\t21\t0\t2\n");
        m_Assets.Set("BoardMissionTable",
                     "1\t11\t100\t1\t501\t601\t0\t0\t5\t1\t9001\n"
                     "3\t11\t100\t3\t503\t603\t0\t0\t20\t1\t9001\n"
                     "2\t11\t100\t2\t502\t602\t0\t0\t10\t1\t9001\n"
                     "4\t11\t200\t1\t504\t604\t0\t0\t1\t2\t9002\n"
                     "5\t21\t300\t1\t505\t605\t0\t0\t2\t1\t9003\n"
                     "6\t21\t300\t2\t506\t606\t0\t0\t4\t1\t9003\n");
        m_Assets.Set("MissionRewardTable", "1\t7001\t100\t7002\t5\n2\t7003\t0\t0\t0\n");
        ASSERT_TRUE(Game::BoardGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::BoardMissionTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionRewardTable::get_Instance()->Load());
        Game::DefaultGameUi().Calls().clear();
        m_Book = ScriptNew<RecordStore>();
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        Game::BoardGroupTable::get_Instance()->Unload();
        Game::BoardMissionTable::get_Instance()->Unload();
        Game::MissionRewardTable::get_Instance()->Unload();
    }
    // "<chain>/<step>:<state>/<current>" of a mission.
    static std::string Shown(TableMission* m)
    {
        if (m == nullptr)
            return "null";
        return std::to_string(m->m_Row->m_ChainId) + "/" + std::to_string(m->m_Step) + ":" + std::to_string(static_cast<int32_t>(m->GetState())) +
               "/" + std::to_string(m->m_Current);
    }
    static std::vector<std::string> Shown(ScriptingListOf<TableMission*>* list)
    {
        std::vector<std::string> shown;
        for (int32_t i = 0; list != nullptr && i < list->m_Size; ++i)
            shown.push_back(Shown(ScriptListGet(list, i)));
        return shown;
    }
    static Game::MissionStateRecord* Progress(int32_t chain, int32_t step, int32_t progress)
    {
        auto* record = ScriptNew<Game::MissionStateRecord>();
        record->m_ChainId = chain;
        record->m_Step = step;
        record->m_Progress = progress;
        return record;
    }
    static Game::MissionClaimReply* Reply(std::vector<std::pair<int32_t, int32_t>> claims, std::vector<std::pair<int32_t, int64_t>> grants)
    {
        auto* reply = ScriptNew<Game::MissionClaimReply>();
        reply->m_Claims = ScriptListNew<Game::MissionClaimResult*>(0);
        reply->m_Grants = ScriptListNew<Game::MissionClaimGrant*>(0);
        for (auto [chain, step] : claims)
        {
            auto* claim = ScriptNew<Game::MissionClaimResult>();
            claim->m_ChainId = chain;
            claim->m_Step = step;
            ScriptListAdd(reply->m_Claims, claim);
        }
        ScriptListAdd(reply->m_Claims, static_cast<Game::MissionClaimResult*>(nullptr));
        for (auto [item, amount] : grants)
        {
            auto* grant = ScriptNew<Game::MissionClaimGrant>();
            grant->m_ItemId = item;
            grant->m_Amount = amount;
            ScriptListAdd(reply->m_Grants, grant);
        }
        return reply;
    }
    TableMission* Listed(int32_t chain) { return m_Book->FindMission(chain, 1); }

    DataTableTesting::ScopedTableAssets m_Assets;
    RecordStore* m_Book = nullptr;
};

TEST_F(RecordStoreTest, BeforeInitCollectIsNullAndTheCountsAreMinusOne)
{
    EXPECT_EQ(nullptr, m_Book->Collect(RecordStore::get_IsClaimable()));
    EXPECT_EQ(0, m_Book->ListAll()->m_Size);
    int32_t total = 0, claimable = 0, rewarded = 0;
    m_Book->GetCounts(total, claimable, rewarded);
    EXPECT_EQ((std::vector<int32_t>{-1, -1, -1}), (std::vector<int32_t>{total, claimable, rewarded}));
    EXPECT_EQ(RecordStore::get_IsClaimable(), RecordStore::get_IsClaimable()) << "made once";
    EXPECT_EQ(RecordStore::get_IsRewarded(), RecordStore::get_IsRewarded());
}

TEST_F(RecordStoreTest, InitBuildsTheTreeInOrderAndListsEveryStep)
{
    m_Book->Init();
    ASSERT_EQ(2, m_Book->m_Groups->m_Size);
    Game::MissionGroup* first = ScriptListGet(m_Book->m_Groups, 0);
    Game::MissionGroup* second = ScriptListGet(m_Book->m_Groups, 1);
    ASSERT_EQ(1, first->m_SubGroups->m_Size) << "group 2 comes first by its order";
    ASSERT_EQ(2, second->m_SubGroups->m_Size);
    EXPECT_EQ(0, ScriptListGet(second->m_SubGroups, 0)->m_Missions->m_Size) << "sub-group 12 (order 1) first";
    EXPECT_EQ((std::vector<std::string>{"100/1:2/0", "200/1:2/0"}), Shown(ScriptListGet(second->m_SubGroups, 1)->m_Missions));
    // Every step, each chain's later steps (file order) before the mission that lists them.
    EXPECT_EQ((std::vector<std::string>{"300/2:2/0", "300/1:2/0", "100/3:2/0", "100/2:2/0", "100/1:2/0", "200/1:2/0"}),
              Shown(m_Book->get_Missions()));
    EXPECT_EQ((std::vector<std::string>{"300/1:2/0", "100/1:2/0", "200/1:2/0"}), Shown(m_Book->ListAll()));

    TableMission* listed = Listed(100);
    EXPECT_EQ(nullptr, listed->m_Parent);
    EXPECT_EQ((std::vector<std::string>{"100/3:2/0", "100/2:2/0"}), Shown(listed->m_Steps));
    EXPECT_EQ(listed, ScriptListGet(listed->m_Steps, 0)->m_Parent);
    EXPECT_EQ(nullptr, ScriptListGet(listed->m_Steps, 0)->m_Steps) << "steps carry no steps";
    EXPECT_EQ(5, listed->m_Target);
    EXPECT_EQ(501, listed->m_TitleTextId);
    EXPECT_EQ(601, listed->m_DescriptionTextId);
    EXPECT_EQ(9001, listed->get_Param()) << "the shortcut id";
    ASSERT_EQ(2, listed->m_Items->m_Size);
    EXPECT_EQ(7002, ScriptListGet(listed->m_Items, 1)->m_ItemId);
    EXPECT_EQ(5, ScriptListGet(listed->m_Items, 1)->m_Amount);
    EXPECT_EQ(0, Listed(200)->m_Items->m_Size);
    EXPECT_EQ(0, listed->PreviousStep());
    EXPECT_EQ(-1, ScriptNew<TableMission>()->PreviousStep()) << "without a row";

    // Clear empties the groups and keeps the missions; Init starts again.
    m_Book->Clear();
    EXPECT_EQ(0, m_Book->m_Groups->m_Size);
    EXPECT_EQ(6, m_Book->get_Missions()->m_Size);
    ASSERT_NE(nullptr, m_Book->Collect(RecordStore::get_IsClaimable()));
    EXPECT_EQ(0, m_Book->Collect(RecordStore::get_IsClaimable())->m_Size) << "an empty tree collects nothing";
    m_Book->Init();
    EXPECT_EQ(6, m_Book->get_Missions()->m_Size);
}

TEST_F(RecordStoreTest, MissionsJoinTheBookBeingBuiltNotTheOneTheTrackerHolds)
{
    Game::MissionTracker* tracker = Game::MissionTracker::get_Instance();
    RecordStore* held = ScriptNew<RecordStore>();
    held->set_Missions(ScriptListNew<TableMission*>(0));
    RecordStore* kept = tracker->get_RecordStore();
    tracker->set_RecordStore(held);
    m_Book->Init();
    tracker->set_RecordStore(kept);
    EXPECT_EQ(0, held->get_Missions()->m_Size);
    EXPECT_EQ(6, m_Book->get_Missions()->m_Size);
    EXPECT_EQ(0, TableMission::New(nullptr, nullptr, m_Book)->m_Step) << "an empty mission joins nothing";
    EXPECT_EQ(6, m_Book->get_Missions()->m_Size);
}

TEST_F(RecordStoreTest, SetRowRestartsTheStepAndSortStepsOrdersByStep)
{
    m_Book->Init();
    TableMission* listed = Listed(100);
    listed->SetCurrent(9);
    listed->Close();
    Game::BoardMissionRow* second = ScriptListGet(Game::BoardMissionTable::GetRows(), 2);
    listed->SetRow(nullptr);
    EXPECT_EQ("100/1:4/9", Shown(listed)) << "null is ignored";
    listed->SetRow(second);
    EXPECT_EQ("100/2:2/0", Shown(listed)) << "progress again from 0, not rewarded";
    EXPECT_EQ(10, listed->m_Target);
    EXPECT_EQ(502, listed->m_TitleTextId);
    EXPECT_TRUE(listed->MatchesStep(100, 2));
    EXPECT_FALSE(listed->MatchesStep(100, 1));
    EXPECT_EQ(nullptr, listed->m_Parent);
    ScriptingListOf<TableMission*>* before = listed->m_Steps;
    ScriptingListOf<TableMission*>* sorted = listed->SortSteps();
    EXPECT_NE(before, sorted);
    EXPECT_EQ(sorted, listed->m_Steps);
    EXPECT_EQ((std::vector<std::string>{"100/2:2/0", "100/3:2/0"}), Shown(sorted));
    EXPECT_TRUE(listed->IsReached(10));
    EXPECT_FALSE(listed->IsReached(9));
}

TEST_F(RecordStoreTest, ApplyProgressMovesTheNextStepIntoTheListedMission)
{
    m_Book->Init();
    EXPECT_EQ("100/3:2/0", Shown(m_Book->FindCurrent(100, 9, true))) << "clamped to the last step";
    EXPECT_EQ(nullptr, m_Book->FindCurrent(100, 9, false));
    auto* records = ScriptListNew<Game::MissionStateRecord*>(0);
    ScriptListAdd(records, Progress(200, 0, 1));    // first level: the progress only
    ScriptListAdd(records, Progress(100, 1, 7));    // step 1 claimed: step 2 is listed
    ScriptListAdd(records, Progress(300, 2, 4));    // the chain is complete
    ScriptListAdd(records, Progress(999, 0, 4));    // no such chain
    ScriptListAdd(records, static_cast<Game::MissionStateRecord*>(nullptr));
    m_Book->ApplyProgress(records);
    EXPECT_EQ("200/1:1/1", Shown(Listed(200)));
    TableMission* chain100 = m_Book->FindMission(100, 2);
    EXPECT_EQ(nullptr, chain100->m_Parent);
    EXPECT_EQ("100/2:2/7", Shown(chain100));
    EXPECT_EQ((std::vector<std::string>{"100/1:4/0", "100/3:2/0"}), Shown(chain100->m_Steps)) << "sorted; the lower step rewarded";
    TableMission* chain300 = m_Book->FindMission(300, 2);
    EXPECT_EQ(nullptr, chain300->m_Parent);
    EXPECT_EQ("300/2:4/4", Shown(chain300)) << "the last step: rewarded";
    EXPECT_EQ((std::vector<std::string>{"300/1:4/0"}), Shown(chain300->m_Steps));
    EXPECT_EQ((std::vector<std::string>{"300/2:4/4", "100/2:2/7", "200/1:1/1"}), Shown(m_Book->ListAll()));
    int32_t total = 0, claimable = 0, rewarded = 0;
    m_Book->GetCounts(total, claimable, rewarded);
    EXPECT_EQ((std::vector<int32_t>{6, 1, 3}), (std::vector<int32_t>{total, claimable, rewarded}));
    EXPECT_EQ((std::vector<std::string>{"200/1:1/1"}), Shown(m_Book->Collect(RecordStore::get_IsClaimable())));
    EXPECT_EQ((std::vector<std::string>{"300/2:4/4"}), Shown(m_Book->Collect(RecordStore::get_IsRewarded())));
    Game::MissionGroup* group1 = ScriptListGet(m_Book->m_Groups, 1);
    ScriptingListOf<int32_t>* withClaimable = group1->SubGroupsWithState(1);
    ASSERT_EQ(1, withClaimable->m_Size);
    EXPECT_EQ(1, ScriptListGet(withClaimable, 0)) << "sub-group 11, the second of its group";
    EXPECT_EQ(0, group1->SubGroupsWithState(4)->m_Size);
    m_Book->ApplyProgress(nullptr);
}

TEST_F(RecordStoreTest, ApplyClaimsMovesToTheNextStepKeepingTheProgressAndShowsTheItems)
{
    m_Book->Init();
    Listed(100)->SetCurrent(6);
    m_Book->ApplyClaims(Reply({{100, 1}, {200, 1}, {999, 1}}, {{7001, 100}, {7002, 0}, {7003, 3}}));
    TableMission* chain100 = m_Book->FindMission(100, 2);
    EXPECT_EQ(nullptr, chain100->m_Parent);
    EXPECT_EQ("100/2:2/6", Shown(chain100)) << "the count is kept";
    EXPECT_EQ((std::vector<std::string>{"100/3:2/0", "100/1:4/0"}), Shown(chain100->m_Steps)) << "the claimed step rewarded";
    EXPECT_EQ("200/1:4/0", Shown(Listed(200))) << "a last step is rewarded";
    ASSERT_EQ(1u, Game::DefaultGameUi().Calls().size());
    EXPECT_EQ(0u, Game::DefaultGameUi().Calls()[0].rfind("ShowItems 7001x100,7003x3 ", 0)) << Game::DefaultGameUi().Calls()[0];

    Game::DefaultGameUi().Calls().clear();
    m_Book->ApplyClaims(Reply({}, {{7001, 0}}));
    ASSERT_EQ(1u, Game::DefaultGameUi().Calls().size());
    EXPECT_EQ(0u, Game::DefaultGameUi().Calls()[0].rfind("ShowMessage 0 ", 0)) << Game::DefaultGameUi().Calls()[0];
    Game::DefaultGameUi().Calls().clear();
    m_Book->ApplyClaims(nullptr);
    EXPECT_TRUE(Game::DefaultGameUi().Calls().empty());
}

TEST_F(RecordStoreTest, AClaimWhoseNextStepIsMissingIsRewardedLoggedAndTheOthersGoOn)
{
    m_Book->Init();
    // The tables gained a step the book was not built with.
    auto* extra = ScriptNew<Game::BoardMissionRow>();
    extra->m_SubGroupId = 11;
    extra->m_ChainId = 200;
    extra->m_Step = 2;
    ScriptListAdd(Game::BoardMissionTable::GetRows(), extra);
    GameLogTesting::Recorder log;
    m_Book->ApplyClaims(Reply({{200, 1}, {100, 1}}, {}));
    EXPECT_EQ("200/1:4/0", Shown(Listed(200)));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    TableMission* chain100 = m_Book->FindMission(100, 2);
    EXPECT_EQ(nullptr, chain100->m_Parent) << "the claim after it applied";
    EXPECT_EQ("100/2:2/0", Shown(chain100));
}
}  // namespace
