#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MissionTables.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionStore.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Missions/MissionTrackerStores.h"

namespace
{
using Game::MissionEntry;
using Game::MissionState;
using Game::MissionStore;
using Game::MissionTracker;

// Groups 3, 1 and 2 in that table order (2 has no missions); group 4's
// missions have no group row. Group 1's steps are listed out of order:
// step 2 (target 10), step 1 (target 5), step 3 (target 20). Group 3 has a
// single step of target 1.
class MissionTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        m_Assets.Set("MissionGroupTable", "3\t0\t993\t0\t0\n1\t0\t991\t0\t0\n2\t0\t992\t0\t0\n");
        m_Assets.Set("MissionTable",
                     "12\t1\t2\t8012\t0\t0\t0\t10\t502\t9001\n"
                     "11\t1\t1\t8011\t0\t0\t0\t5\t501\t9001\n"
                     "13\t1\t3\t8013\t0\t0\t0\t20\t503\t9001\n"
                     "31\t3\t1\t8031\t0\t0\t0\t1\t504\t9101\n"
                     "41\t4\t1\t8041\t0\t0\t0\t1\t505\t9101\n");
        m_Assets.Set("RewardTable", "501\t9001\t100\t0\t0\n");
        ASSERT_TRUE(Game::MissionGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::MissionTable::get_Instance()->Load());
        ASSERT_TRUE(Game::RewardTable::get_Instance()->Load());
        Tracker()->Init();
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        Tracker()->Reset();
        Game::MissionGroupTable::get_Instance()->Unload();
        Game::MissionGroupTable::s_Count = 0;
        Game::MissionTable::get_Instance()->Unload();
        Game::RewardTable::get_Instance()->Unload();
    }
    static MissionTracker* Tracker() { return MissionTracker::get_Instance(); }
    static MissionStore* Store() { return Tracker()->get_Missions(); }
    // "<step>:<state>/<progress><d when done>" of a group's entries in stored order.
    static std::vector<std::string> Entries(int32_t group)
    {
        std::vector<std::string> shown;
        ScriptingListOf<MissionEntry*>* entries = Store()->GetEntries(group);
        for (int32_t i = 0; entries != nullptr && i < entries->m_Size; ++i)
        {
            MissionEntry* e = ScriptListGet(entries, i);
            shown.push_back(std::to_string(e->get_Step()) + ":" + std::to_string(static_cast<int32_t>(e->m_State)) + "/" +
                            std::to_string(e->m_Progress) + (e->m_Done ? "d" : ""));
        }
        return shown;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(MissionTrackerTest, BuildTracksTheGroupsOfTheGroupTableWithTheirStepsInOrder)
{
    EXPECT_EQ((std::vector<std::string>{"1:0/0", "2:0/0", "3:0/0"}), Entries(1)) << "sorted by step, all not started";
    EXPECT_EQ((std::vector<std::string>{"1:0/0"}), Entries(3));
    EXPECT_EQ(nullptr, Store()->GetEntries(2)) << "a group row without missions creates no list";
    EXPECT_EQ(nullptr, Store()->GetEntries(4)) << "missions without a group row are never tracked";
    ScriptingListOf<MissionEntry*>* entries = Store()->GetEntries(1);
    EXPECT_EQ(Game::MissionTable::FindMission(1, 11), ScriptListGet(entries, 0)->get_Row()) << "the table's row, shared";
    EXPECT_NE(entries, Store()->GetEntries(1)) << "a new list each time";
    EXPECT_EQ(Game::RewardTable::GetRow(501), ScriptListGet(entries, 0)->GetReward());
    EXPECT_EQ(entries->m_Size, Store()->GetCurrentStep(1)) << "nothing started: the entry count";
    EXPECT_EQ(nullptr, Store()->GetCurrentEntry(1));
    EXPECT_EQ(0, Store()->GetCurrentStep(4)) << "a group the store does not hold";
    EXPECT_EQ(nullptr, Store()->GetCurrentEntry(4));
}

TEST_F(MissionTrackerTest, AnUpdateOfAStepCompletesEveryLowerStepOfItsGroup)
{
    Tracker()->UpdateMission(1, 13, 7, false);
    EXPECT_EQ((std::vector<std::string>{"1:3/5d", "2:3/10d", "3:1/7"}), Entries(1))
        << "step 3 in progress, steps 1 and 2 rewarded and done at their targets";
    EXPECT_EQ(3, Store()->GetCurrentStep(1));
    EXPECT_EQ(13, Tracker()->GetCurrentEntry(1)->get_MissionId());
    EXPECT_EQ((std::vector<std::string>{"1:0/0"}), Entries(3)) << "other groups are untouched";
}

TEST_F(MissionTrackerTest, UpdatesCapTheProgressAtTheTargetAndLeaveHigherStepsAlone)
{
    const struct
    {
        int32_t mission;
        int32_t count;
        bool rewarded;
        std::vector<std::string> expected;
        const char* what;
    } cases[] = {
        {12, 3, false, {"1:3/5d", "2:1/3", "3:0/0"}, "below the target: in progress"},
        {12, 10, false, {"1:3/5d", "2:2/10", "3:0/0"}, "at the target: achieved"},
        {12, 25, false, {"1:3/5d", "2:2/10", "3:0/0"}, "above the target: capped"},
        {12, 25, true, {"1:3/5d", "2:3/10", "3:0/0"}, "the rewarded byte: rewarded"},
        {11, 1, false, {"1:1/1", "2:0/0", "3:0/0"}, "the first step completes nothing"},
        {99, 4, true, {"1:0/0", "2:0/0", "3:0/0"}, "an id the group does not hold changes nothing"},
        {31, 1, false, {"1:0/0", "2:0/0", "3:0/0"}, "another group's mission changes nothing here"},
    };
    for (const auto& c : cases)
    {
        Tracker()->Reset();
        Tracker()->Init();
        Tracker()->UpdateMission(1, c.mission, c.count, c.rewarded);
        EXPECT_EQ(c.expected, Entries(1)) << c.what;
    }
}

TEST_F(MissionTrackerTest, StatesFollowTheServerInAnyDirection)
{
    Tracker()->UpdateMission(1, 12, 10, false);
    EXPECT_TRUE(Tracker()->HasAchieved(1, 12));
    EXPECT_FALSE(Tracker()->HasAchieved(1, 11)) << "completed is rewarded, not achieved";
    EXPECT_FALSE(Tracker()->HasAchieved(3, 12)) << "the mission of another group";
    EXPECT_FALSE(Tracker()->HasAchieved(4, 41)) << "a group the store does not hold";
    Tracker()->UpdateMission(1, 12, 4, false);
    EXPECT_EQ((std::vector<std::string>{"1:3/5d", "2:1/4", "3:0/0"}), Entries(1)) << "back in progress";
    EXPECT_FALSE(Tracker()->HasAchieved(1, 12));
    Tracker()->UpdateMission(1, 12, 10, true);
    EXPECT_FALSE(Tracker()->HasAchieved(1, 12)) << "rewarded";
    EXPECT_EQ(12, Tracker()->GetCurrentEntry(1)->get_MissionId());
}

TEST_F(MissionTrackerTest, AllDoneOnlyWithoutEntriesAndFirstOpenInGroupTableOrder)
{
    int32_t group = -1;
    ScriptingListOf<MissionEntry*>* open = MissionTracker::FirstOpen(group);
    EXPECT_EQ(3, group) << "the first group of the table, although nothing in it started";
    EXPECT_EQ(Store()->FindList(3), open) << "the stored list itself";
    EXPECT_FALSE(MissionTracker::AllDone());
    // Even a finished chain keeps its last step undone.
    Tracker()->UpdateMission(3, 31, 1, true);
    Tracker()->UpdateMission(1, 13, 20, true);
    EXPECT_FALSE(MissionTracker::AllDone());
    EXPECT_EQ(Store()->FindList(3), MissionTracker::FirstOpen(group));
    EXPECT_EQ(3, group);
    // Mark group 3's only entry done by hand: the next group opens.
    ScriptListGet(Store()->FindList(3), 0)->set_Done(true);
    EXPECT_EQ(Store()->FindList(1), MissionTracker::FirstOpen(group));
    EXPECT_EQ(1, group);
    ScriptListGet(Store()->FindList(1), 2)->set_Done(true);
    EXPECT_EQ(nullptr, MissionTracker::FirstOpen(group));
    EXPECT_EQ(0, group);
    EXPECT_TRUE(MissionTracker::AllDone());

    Store()->Clear();
    EXPECT_TRUE(MissionTracker::AllDone()) << "no entries";
}

TEST_F(MissionTrackerTest, InitCreatesOnlyMissingStoresAndResetDropsThemAll)
{
    Game::MissionStore* kept = Store();
    Tracker()->UpdateMission(1, 12, 3, false);
    Game::MissionBook* track = Tracker()->get_TrackStore();
    ASSERT_NE(nullptr, track);
    EXPECT_NE(nullptr, track->m_Entries);
    EXPECT_NE(nullptr, track->m_Stage);
    ASSERT_NE(nullptr, Tracker()->get_RecordStore());
    EXPECT_NE(nullptr, Tracker()->get_RecordStore()->m_Records);
    ASSERT_NE(nullptr, Tracker()->get_ExtraStore());
    EXPECT_TRUE(Tracker()->get_ExtraStore()->m_Initialized);

    Tracker()->set_TrackStore(nullptr);
    Tracker()->Init();
    EXPECT_EQ(kept, Store()) << "a store already there stays";
    EXPECT_EQ((std::vector<std::string>{"1:3/5d", "2:1/3", "3:0/0"}), Entries(1)) << "and keeps its entries";
    EXPECT_NE(nullptr, Tracker()->get_TrackStore()) << "the missing one is made";
    EXPECT_NE(track, Tracker()->get_TrackStore());

    Game::RecordStore* records = Tracker()->get_RecordStore();
    Tracker()->Reset();
    EXPECT_EQ(nullptr, Tracker()->get_TrackStore());
    EXPECT_EQ(nullptr, Tracker()->get_Missions());
    EXPECT_EQ(nullptr, Tracker()->get_RecordStore());
    EXPECT_EQ(nullptr, Tracker()->get_ExtraStore());
    EXPECT_EQ(0, kept->m_Groups->get_Count()) << "the mission store was cleared";
    EXPECT_EQ(0, records->m_Records->m_Size);

    // Without a mission store every operation answers empty.
    Tracker()->UpdateMission(1, 12, 3, false);
    EXPECT_FALSE(Tracker()->HasAchieved(1, 12));
    EXPECT_EQ(nullptr, Tracker()->GetCurrentEntry(1));
    int32_t group = -1;
    EXPECT_EQ(nullptr, MissionTracker::FirstOpen(group));
    EXPECT_EQ(0, group);
    EXPECT_TRUE(MissionTracker::AllDone());

    Tracker()->Init();
    EXPECT_EQ((std::vector<std::string>{"1:0/0", "2:0/0", "3:0/0"}), Entries(1)) << "built again from the tables";
}

TEST_F(MissionTrackerTest, BuildReplacesAGroupsListAndSkipsMissingRows)
{
    Tracker()->UpdateMission(1, 12, 3, false);
    Store()->Build();
    EXPECT_EQ((std::vector<std::string>{"1:0/0", "2:0/0", "3:0/0"}), Entries(1)) << "a new list under the same key";
    int32_t group = 0;
    MissionTracker::FirstOpen(group);
    EXPECT_EQ(3, group) << "the group keeps its place in the order";
}

TEST(MissionEntry, ApplyTakesOnlyItsOwnMissionAndCompleteFinishesIt)
{
    Game::MissionRow* row = ScriptNew<Game::MissionRow>();
    row->m_Id = 7;
    row->m_Step = 2;
    row->m_Target = 4;
    row->m_RewardId = 999;
    MissionEntry* entry = MissionEntry::New(row, MissionState::NotStarted);
    EXPECT_FALSE(entry->Apply(8, 3, false));
    EXPECT_EQ(MissionState::NotStarted, entry->get_State());
    EXPECT_TRUE(entry->Apply(7, 3, false));
    EXPECT_EQ(MissionState::InProgress, entry->get_State());
    EXPECT_EQ(3, entry->get_Progress());
    EXPECT_TRUE(entry->Apply(7, 9, false));
    EXPECT_EQ(MissionState::Achieved, entry->get_State());
    EXPECT_EQ(4, entry->get_Progress());
    EXPECT_FALSE(entry->get_Done()) << "Apply never marks done";
    EXPECT_EQ(nullptr, entry->GetReward()) << "no such reward row";
    entry->Complete();
    EXPECT_TRUE(entry->get_Done());
    EXPECT_EQ(MissionState::Rewarded, entry->get_State());

    MissionEntry* bare = MissionEntry::New(nullptr, MissionState::InProgress);
    EXPECT_FALSE(bare->get_HasRow());
    EXPECT_EQ(0, bare->get_MissionId() + bare->get_Step() + bare->get_Target());
    EXPECT_FALSE(bare->IsMission(0));
    EXPECT_FALSE(bare->Apply(0, 1, false));
    EXPECT_EQ(nullptr, bare->GetReward());
    bare->Complete();
    EXPECT_EQ(0, bare->get_Progress());
    EXPECT_TRUE(MissionStore::IsStarted(MissionState::Rewarded));
    EXPECT_FALSE(MissionStore::IsStarted(MissionState::NotStarted));
    EXPECT_FALSE(MissionStore::IsStarted(static_cast<MissionState>(4)));
}
}  // namespace
