#include <gtest/gtest.h>
#include <string>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentExtra.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace TournamentInfoTestPredicates
{
// Accepts tournaments in state 2 (nulls refused).
class RunningOnly : public ScriptingObject
{
public:
    bool Test(ScriptingObject* item) { return item != nullptr && static_cast<Game::TournamentInfo*>(item)->get_State() == 2; }
};
}  // namespace TournamentInfoTestPredicates

NUVEX_SCRIPT_CLASS(TournamentInfoTestPredicates::RunningOnly, ScriptingObject, NUVEX_GAME_ASSEMBLY, "TournamentInfoTest", "RunningOnly");
NUVEX_SCRIPT_METHOD(TournamentInfoTestPredicates::RunningOnly, Test);

namespace
{
using Game::TournamentInfo;
using Game::TournamentInfoFields;
using Game::TournamentInfoList;
using Game::TournamentTables;
using Game::TournamentTitle;

constexpr int64_t kTournamentInfoTestSecond = 10000000;
int64_t g_TournamentInfoTestNow = 0;
int64_t TournamentInfoTestClock() { return g_TournamentInfoTestNow; }

// Schedule 7: 60 minutes, offsets 10 and 50; rule 8: values 5 and 6, 5
// rounds. Constant 4 (the start lead) is 2 minutes.
Game::TournamentScheduleRow* TournamentInfoTestSchedule(int32_t id)
{
    if (id != 7)
        return nullptr;
    auto* row = ScriptNew<Game::TournamentScheduleRow>();
    row->Id = 7;
    row->ValueA = 1;
    row->ValueB = 2;
    row->TotalMinutes = 60;
    row->FirstOffsetMinutes = 10;
    row->SecondOffsetMinutes = 50;
    return row;
}

Game::TournamentRuleRow* TournamentInfoTestRule(int32_t id)
{
    if (id != 8 && id != 9)
        return nullptr;
    auto* row = ScriptNew<Game::TournamentRuleRow>();
    row->Id = id;
    row->ValueA = 5;
    row->ValueB = 6;
    row->RoundCount = id == 8 ? 5 : 3;
    return row;
}

int32_t TournamentInfoTestConstant(int32_t index) { return index == 4 ? 2 : 0; }

TournamentInfo* g_TournamentInfoTestDemo = nullptr;
TournamentInfo* TournamentInfoTestDemo() { return g_TournamentInfoTestDemo; }

class TournamentInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_TournamentInfoTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&TournamentInfoTestClock);
        TournamentTables::s_Schedule = &TournamentInfoTestSchedule;
        TournamentTables::s_Rule = &TournamentInfoTestRule;
        TournamentTables::s_Constant = &TournamentInfoTestConstant;
        Game::TournamentRewardTable* rewards = Game::TournamentRewardTable::get_Instance();
        rewards->Clear();
        auto* reward = ScriptNew<Game::TournamentRewardRow>();
        reward->Id = 3;
        reward->ValueA = 40;
        reward->PerParticipant = 25;
        ScriptListAdd(rewards->Rows, reward);
    }
    void TearDown() override
    {
        ScriptingSetLocalClock(nullptr);
        TournamentTables::s_Schedule = nullptr;
        TournamentTables::s_Rule = nullptr;
        TournamentTables::s_Constant = nullptr;
        TournamentInfo::s_DemoInfo = nullptr;
        g_TournamentInfoTestDemo = nullptr;
        Game::TournamentRewardTable::get_Instance()->Clear();
    }
    static void Step(int64_t seconds) { g_TournamentInfoTestNow += seconds * kTournamentInfoTestSecond; }

    static TournamentInfoFields Fields(uint8_t state)
    {
        TournamentInfoFields f{};
        f.tournamentId = 501;
        f.kindValue = 2;
        f.state = state;
        f.name = ScriptingStringNew("Spring Cup");
        f.marked = 9;
        f.titleValue = 11;
        f.round = 2;
        f.participantCount = 16;
        f.entryTeamId = 77;
        f.entryLevel = 200;
        f.entryTeamName = ScriptingStringNew("Hawks");
        f.entryProfileIconId = 12;
        f.entryValue5 = 13;
        f.entryPoints = 5000000000LL;
        f.scheduleId = 7;
        f.ruleId = 8;
        f.rewardId = 3;
        f.titleValue2 = 18;
        f.endSeconds = 3600;
        return f;
    }
};

TEST_F(TournamentInfoTest, ANewRecordHasItsObjectsAndTheDefaultsOfNoRows)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    ASSERT_NE(nullptr, info->get_Entry());
    ASSERT_NE(nullptr, info->get_Extra());
    ASSERT_NE(nullptr, info->get_RoundDates());
    EXPECT_EQ(0, info->get_EndTimer()->get_ExpireTime().ticks);
    EXPECT_EQ(0, info->get_StartTimer()->get_ExpireTime().ticks);
    EXPECT_EQ(0, info->get_KindValue());
    EXPECT_EQ(nullptr, info->get_Name());
    EXPECT_EQ(0, info->get_TitleValue());
    EXPECT_EQ(-1, info->get_ScheduleValueA());
    EXPECT_EQ(-1, info->get_ScheduleValueB());
    EXPECT_EQ(-1, info->get_RuleValueA());
    EXPECT_EQ(-1, info->get_RuleValueB());
    EXPECT_EQ(10, info->get_RewardValueA());
    EXPECT_EQ(0, info->get_RewardPerParticipant());
    EXPECT_EQ(0, info->get_RoundCount());
    info->set_Round(1);
    EXPECT_EQ(1, info->get_TeamsInRound()) << "no rule row: 2 to the power 0";
    info->set_Round(3);
    EXPECT_EQ(0, info->get_TeamsInRound()) << "past the round count + 1";
}

TEST_F(TournamentInfoTest, SetTitleLooksUpItsThreeRowsAndLeavesNullForMisses)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    TournamentTitle* title = ScriptNew<TournamentTitle>();
    title->ScheduleId = 7;
    title->RuleId = 8;
    title->RewardId = 3;
    info->SetTitle(title);
    EXPECT_EQ(title, info->get_Title());
    EXPECT_EQ(1, info->get_ScheduleValueA());
    EXPECT_EQ(6, info->get_RuleValueB());
    EXPECT_EQ(40, info->get_RewardValueA());
    EXPECT_EQ(25, info->get_RewardPerParticipant());
    EXPECT_EQ(5, info->get_RoundCount());

    TournamentTitle* missing = ScriptNew<TournamentTitle>();
    missing->ScheduleId = 70;
    missing->RuleId = 80;
    missing->RewardId = 30;
    info->SetTitle(missing);
    EXPECT_EQ(nullptr, info->get_ScheduleRow());
    EXPECT_EQ(nullptr, info->get_RuleRow());
    EXPECT_EQ(nullptr, info->get_RewardRow()) << "a missing reward row is none, not a zero row";
    EXPECT_EQ(10, info->get_RewardValueA());

    info->SetTitle(title);
    info->SetTitle(nullptr);
    EXPECT_EQ(nullptr, info->get_Title());
    EXPECT_NE(nullptr, info->get_RuleRow()) << "a null title keeps the rows";
}

TEST_F(TournamentInfoTest, ApplyReadStoresTheNineteenItemsAndStartsTheTimers)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    info->ApplyRead(Fields(1));
    EXPECT_EQ(501, info->get_TournamentId());
    EXPECT_EQ(2, info->get_KindValue());
    EXPECT_EQ(1, info->get_State());
    EXPECT_EQ("Spring Cup", ScriptingStringToUtf8(info->get_Name()));
    EXPECT_TRUE(info->get_Marked());
    EXPECT_EQ(11, info->get_TitleValue());
    EXPECT_EQ(18, info->get_Title()->TitleValue2);
    EXPECT_EQ(7, info->get_Title()->ScheduleId);
    EXPECT_EQ(8, info->get_Title()->RuleId);
    EXPECT_EQ(3, info->get_Title()->RewardId);
    EXPECT_EQ(2, info->get_Round());
    EXPECT_EQ(16, info->get_ParticipantCount());
    EXPECT_EQ(16, info->get_TeamsInRound());
    Game::TournamentEntry* entry = info->get_Entry();
    EXPECT_EQ(77, entry->get_TeamId());
    EXPECT_EQ(200, entry->get_Level());
    EXPECT_EQ("Hawks", ScriptingStringToUtf8(entry->get_TeamName()));
    EXPECT_EQ(12, entry->get_ProfileIconId());
    EXPECT_EQ(13, entry->get_Value5());
    EXPECT_EQ(5000000000LL, entry->get_Points());
    EXPECT_TRUE(info->IsEntryTeam(77));
    EXPECT_EQ(3600, info->get_EndRemainingSeconds());
    EXPECT_EQ(3600 - 2 * 60, info->get_StartRemainingSeconds()) << "state 1: the end less constant 4 minutes";

    // State 2 leaves the start timer as it was.
    Step(100);
    TournamentInfoFields running = Fields(2);
    running.endSeconds = 50;
    info->ApplyRead(running);
    EXPECT_EQ(50, info->get_EndRemainingSeconds());
    EXPECT_EQ(3600 - 120 - 100, info->get_StartRemainingSeconds());
}

TEST_F(TournamentInfoTest, ResetKeepsRoundSpareValueTimersAndExtra)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    info->ApplyRead(Fields(1));
    info->set_SpareValue(44);
    info->set_DetailsLoaded(true);
    info->get_RoundDates()->Set(1, 1234);
    Game::TournamentExtra* extra = info->get_Extra();
    Game::TournamentEntry* entry = info->get_Entry();
    info->Reset();
    EXPECT_EQ(nullptr, info->get_Title());
    EXPECT_EQ(0, info->get_TournamentId());
    EXPECT_EQ(-1, info->get_KindValue());
    EXPECT_EQ(0, info->get_State());
    EXPECT_EQ(0, info->get_ParticipantCount());
    EXPECT_FALSE(info->get_Marked());
    EXPECT_FALSE(info->get_DetailsLoaded());
    EXPECT_EQ(nullptr, info->get_ScheduleRow());
    EXPECT_EQ(nullptr, info->get_RuleRow());
    EXPECT_EQ(nullptr, info->get_RewardRow());
    EXPECT_EQ(0, info->get_RoundDates()->get_Count());
    EXPECT_EQ(entry, info->get_Entry());
    EXPECT_EQ(0, entry->get_TeamId());
    EXPECT_EQ(2, info->get_Round());
    EXPECT_EQ(44, info->get_SpareValue());
    EXPECT_EQ(extra, info->get_Extra());
    EXPECT_EQ(3600, info->get_EndRemainingSeconds());
}

TEST_F(TournamentInfoTest, SetRuleZeroChangesNothing)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    EXPECT_TRUE(info->SetRule(9));
    EXPECT_EQ(3, info->get_RoundCount());
    EXPECT_FALSE(info->SetRule(0));
    EXPECT_EQ(3, info->get_RoundCount());
    EXPECT_TRUE(info->SetRule(99));
    EXPECT_EQ(nullptr, info->get_RuleRow());
}

TEST_F(TournamentInfoTest, ThePhaseFollowsTheEndTimerThroughTheScheduleOffsets)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    // No schedule row: 0 while time is left, 2 once passed.
    info->StartEndTimer(30);
    EXPECT_EQ(0, info->ComputePhase());
    info->StartEndTimer(0);
    EXPECT_EQ(0, info->ComputePhase());
    Step(1);
    EXPECT_EQ(2, info->ComputePhase());

    // 60 minutes with offsets 10 and 50: a = 3000 s, b = 600 s.
    info->set_ScheduleRow(TournamentInfoTestSchedule(7));
    struct Case
    {
        int32_t remaining;
        int32_t phase;
    };
    for (const Case& c : {Case{3600, 0}, Case{3000, 0}, Case{2999, 1}, Case{600, 1}, Case{599, 2}, Case{-5, 2}})
    {
        info->StartEndTimer(c.remaining);
        EXPECT_EQ(c.phase, info->ComputePhase()) << c.remaining;
    }
}

TEST_F(TournamentInfoTest, MatchesDemoStateComparesWithTheDemonstrationsTournament)
{
    TournamentInfo* info = ScriptNew<TournamentInfo>();
    info->set_State(3);
    EXPECT_FALSE(info->MatchesDemoState(true, false, 2)) << "another state";
    EXPECT_FALSE(info->MatchesDemoState(true, false, 3)) << "no demo: a inverted";
    EXPECT_TRUE(info->MatchesDemoState(false, false, 3));
    EXPECT_FALSE(info->MatchesDemoState(false, true, 3));
    TournamentInfo::s_DemoInfo = &TournamentInfoTestDemo;
    g_TournamentInfoTestDemo = ScriptNew<TournamentInfo>();
    EXPECT_TRUE(info->MatchesDemoState(true, false, 3));
    EXPECT_FALSE(info->MatchesDemoState(false, false, 3));
    EXPECT_FALSE(info->MatchesDemoState(true, true, 3));
    g_TournamentInfoTestDemo = info;
    EXPECT_TRUE(info->MatchesDemoState(false, true, 3));
    EXPECT_FALSE(info->MatchesDemoState(true, false, 3));
}

TEST_F(TournamentInfoTest, TheListAnswersNullOutsideItsRangeAndChangesNothing)
{
    TournamentInfoList* list = TournamentInfoList::Create(0);
    TournamentInfo* first = ScriptNew<TournamentInfo>();
    first->set_TournamentId(5);
    TournamentInfo* second = ScriptNew<TournamentInfo>();
    second->set_TournamentId(6);
    list->Add(first);
    list->Add(nullptr);
    list->Add(second);
    ASSERT_EQ(3, list->get_Count()) << "null is kept";
    EXPECT_EQ(nullptr, list->GetAt(-1));
    EXPECT_EQ(nullptr, list->GetAt(3));
    EXPECT_EQ(first, list->Get(0));
    EXPECT_EQ(second, list->FindById(6));
    EXPECT_EQ(nullptr, list->FindById(7));
    EXPECT_EQ(nullptr, list->RemoveAt(-1));
    EXPECT_EQ(nullptr, list->RemoveAt(3));
    EXPECT_EQ(3, list->get_Count());
    EXPECT_EQ(first, list->RemoveAt(0));
    EXPECT_EQ(2, list->get_Count());
    list->Clear();
    EXPECT_EQ(0, list->get_Count());
}
TEST_F(TournamentInfoTest, FindAndFindAllFollowThePredicateInListOrder)
{
    using Predicate = Game::ItemPredicateOf<TournamentInfo*>;
    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<TournamentInfoTestPredicates::RunningOnly>(), "Test", 1);
    auto* running = static_cast<Predicate*>(ScriptingDelegateCreate(ScriptingClassOf<Predicate>(), ScriptNew<TournamentInfoTestPredicates::RunningOnly>(), method));
    TournamentInfoList* list = TournamentInfoList::Create(4);
    const int32_t states[] = {1, 2, 4, 2};
    for (int32_t state : states)
    {
        TournamentInfo* info = ScriptNew<TournamentInfo>();
        info->set_State(state);
        list->Add(info);
    }
    list->Add(nullptr);
    EXPECT_EQ(list->GetAt(1), list->Find(running));
    ScriptingListOf<TournamentInfo*>* found = list->FindAll(running);
    ASSERT_EQ(2, found->m_Size);
    EXPECT_EQ(list->GetAt(1), found->m_Items->Begin()[0]);
    EXPECT_EQ(list->GetAt(3), found->m_Items->Begin()[1]);
    list->RemoveAt(1);
    list->RemoveAt(2);
    EXPECT_EQ(nullptr, list->Find(running));
    EXPECT_EQ(0, list->FindAll(running)->m_Size);
}
}  // namespace
