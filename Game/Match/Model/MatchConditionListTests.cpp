#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Match/Model/MatchConditionList.h"
#include "Game/Match/Model/testing/ConditionTestSupport.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptCollections.h"

NUVEX_SCRIPT_CLASS(ConditionTesting::ScriptedRule, Game::MatchConditionRule, NUVEX_GAME_ASSEMBLY, "ConditionTesting", "ScriptedRule");
NUVEX_SCRIPT_CLASS(ConditionTesting::RecordingListener, Game::MatchConditionListener, NUVEX_GAME_ASSEMBLY, "ConditionTesting", "RecordingListener");

namespace
{
using ConditionTesting::Condition;
using ConditionTesting::RuleOf;
using Game::MatchCondition;
using Game::MatchConditionList;

MatchConditionList* ConditionListOf(const std::vector<int32_t>& states)
{
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    for (size_t i = 0; i < states.size(); ++i)
        list->Add(Condition(static_cast<int32_t>(i + 1), states[i]));
    return list;
}

std::vector<int32_t> ConditionStates(MatchConditionList* list)
{
    std::vector<int32_t> states;
    for (int32_t i = 0; i < list->Count(); ++i)
        states.push_back(ScriptListGet(list->m_Items, i)->m_State);
    return states;
}

TEST(MatchConditionList, StartsEmptyAndNotDoneAndIgnoresANullCondition)
{
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    EXPECT_FALSE(list->HasAny());
    EXPECT_EQ(0, list->Count());
    EXPECT_EQ(0, list->m_Done);
    list->Add(nullptr);
    EXPECT_EQ(0, list->Count());
    list->MarkDone();
    EXPECT_EQ(1, list->m_Done);
}

TEST(MatchConditionList, FindByIdAnswersTheFirstConditionOfTheId)
{
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    MatchCondition* first = Condition(5, 1);
    list->Add(Condition(4, 1));
    list->Add(first);
    list->Add(Condition(5, 2));
    EXPECT_EQ(first, list->FindById(5));
    EXPECT_EQ(nullptr, list->FindById(6));
}

TEST(MatchConditionList, RemoveAllEmptiesAndRemoveOfAnUnknownIdAnswersFalse)
{
    MatchConditionList* list = ConditionListOf({1, 1, 1});
    EXPECT_FALSE(list->Remove(7));
    EXPECT_EQ(3, list->Count());
    EXPECT_TRUE(list->Remove(2));
    ASSERT_EQ(2, list->Count());
    EXPECT_EQ(3, ScriptListGet(list->m_Items, 1)->m_Id);
    EXPECT_TRUE(list->Remove(-1));
    EXPECT_FALSE(list->HasAny());
    EXPECT_TRUE(list->Remove(-1)) << "emptying an empty list still answers true";
}

TEST(MatchConditionList, AllClosedHoldsWhenEveryConditionIsClosedOrSucceeded)
{
    const struct
    {
        std::vector<int32_t> states;
        bool allClosed;
    } cases[] = {{{}, true}, {{2, 0, 2}, true}, {{2, 0, 1}, false}, {{3}, false}, {{0}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.allClosed, ConditionListOf(c.states)->AllClosed()) << c.states.size() << " conditions";
}

TEST(MatchConditionList, CountsAndListsTheSucceededConditions)
{
    MatchConditionList* list = ConditionListOf({2, 3, 2, 1});
    EXPECT_EQ(2, list->CountSucceeded());
    ScriptingListOf<MatchCondition*>* succeeded = list->ListSucceeded();
    ASSERT_EQ(2, succeeded->m_Size);
    EXPECT_EQ(1, ScriptListGet(succeeded, 0)->m_Id);
    EXPECT_EQ(3, ScriptListGet(succeeded, 1)->m_Id);
    EXPECT_NE(list->m_Items, succeeded) << "a new list";
}

TEST(MatchConditionList, EvaluateAllJudgesOnlyOpenConditionsAndKeepsTheStateOnFour)
{
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    for (int32_t state : {0, 2, 3})
        list->Add(Condition(state, state, 1));
    MatchCondition* succeeds = Condition(10, 1, 2);
    MatchCondition* stays = Condition(11, 1, MatchCondition::kUnchanged);
    MatchCondition* closes = Condition(12, 1, 0);
    list->Add(succeeds);
    list->Add(stays);
    list->Add(closes);
    list->EvaluateAll(nullptr, 37);
    EXPECT_EQ((std::vector<int32_t>{0, 2, 3, 2, 1, 0}), ConditionStates(list));
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(0, RuleOf(ScriptListGet(list->m_Items, i))->m_Judged) << "a closed, succeeded or given-up condition is not judged";
    EXPECT_EQ(1, RuleOf(stays)->m_Judged);
    EXPECT_EQ(37, RuleOf(succeeds)->m_LastValue);
}

TEST(MatchConditionList, NotifyReachesOnlyOpenConditionsWithADataObject)
{
    auto* withListener = ScriptNew<ConditionTesting::RecordingListener>();
    auto* closedListener = ScriptNew<ConditionTesting::RecordingListener>();
    MatchCondition* withData = Condition(1, 1);
    withData->m_Data = withListener;
    MatchCondition* without = Condition(2, 1);
    MatchCondition* closed = Condition(3, 2);
    closed->m_Data = closedListener;
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    list->Add(withData);
    list->Add(without);
    list->Add(closed);
    list->NotifyAll(6);
    EXPECT_EQ(1, withListener->m_Received);
    EXPECT_EQ(6, withListener->m_LastValue);
    EXPECT_EQ(0, closedListener->m_Received) << "a settled task's listener hears nothing";
    EXPECT_EQ(0, RuleOf(without)->m_Judged) << "a notification is not a step";
}

TEST(MatchConditionList, GiveUpAllTouchesOnlyOpenConditionsAndReopenAllOpensEvery)
{
    MatchConditionList* list = ConditionListOf({1, 2, 0, 1, 3});
    list->GiveUpAll();
    EXPECT_EQ((std::vector<int32_t>{3, 2, 0, 3, 3}), ConditionStates(list));
    list->ReopenAll();
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 1, 1}), ConditionStates(list));
}

TEST(MatchConditionList, MissionListsByRecordKindIgnorePlainConditionsAndMissionsWithoutRecord)
{
    MatchConditionList* list = ScriptNew<MatchConditionList>();
    list->Add(Condition(1, 1));
    auto mission = [](int32_t id, int32_t kind) {
        Game::MatchMission* item = ScriptNew<Game::MatchMission>();
        item->Construct(id, 0);
        if (kind != 0)
        {
            item->m_Mission = ScriptNew<Game::MatchMissionRecord>();
            item->m_Mission->m_Kind = kind;
        }
        return item;
    };
    list->Add(mission(2, 0));
    list->Add(mission(3, 1));
    list->Add(mission(4, 2));
    list->Add(mission(5, 1));
    ScriptingListOf<MatchCondition*>* first = list->ListMissionsOfKind(false);
    ASSERT_EQ(2, first->m_Size);
    EXPECT_EQ(3, ScriptListGet(first, 0)->m_Id);
    EXPECT_EQ(5, ScriptListGet(first, 1)->m_Id);
    ScriptingListOf<MatchCondition*>* second = list->ListMissionsOfKind(true);
    ASSERT_EQ(1, second->m_Size);
    EXPECT_EQ(4, ScriptListGet(second, 0)->m_Id);
}

TEST(MatchCondition, AMissionWithoutARowStartsFailedAndGiveUpLeavesSettledStatesAlone)
{
    MatchCondition* condition = MatchCondition::New(77, 12);
    EXPECT_FALSE(condition->HasRow()) << "no table row for 77";
    EXPECT_EQ(MatchCondition::kGivenUp, condition->m_State) << "a mission without its row fails at once";
    EXPECT_EQ(-1, condition->GetValue()) << "without a row the progress is -1";
    condition->Evaluate(5);
    EXPECT_EQ(MatchCondition::kGivenUp, condition->m_State);
    condition->SetState(MatchCondition::kSucceeded);
    condition->GiveUp();
    EXPECT_EQ(MatchCondition::kSucceeded, condition->m_State);
}
// The mission result screen reports the succeeded missions' ids in list
// order (9000) and nothing when none succeeded; a report still queued holds
// back no second one.
TEST(MatchConditionList, ReportsTheSucceededIdsOnlyWhenOneSucceeded)
{
    // The session singleton ready to queue (no connection).
    Game::NetSession* session = Game::NetSession::get_Instance();
    session->m_Connections = ScriptNewArray<Game::NetConnection*>(Game::NetSession::kSlotCount);
    session->m_HeldQueue = ScriptListNew<Game::SendItem*>(0);
    session->m_ImmediateQueue = ScriptListNew<Game::SendItem*>(0);
    ScriptingMemoryStream* buffer = ScriptNew<ScriptingMemoryStream>();
    buffer->ConstructWithCapacity(Game::NetSession::kBufferSize);
    session->m_SendBuffer = buffer;
    auto reports = [session] {
        std::vector<std::vector<uint8_t>> sent;
        while (Game::SendItem* item = session->TakeHeld())
        {
            EXPECT_EQ(9000, item->m_Opcode);
            sent.emplace_back(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length());
        }
        return sent;
    };
    EXPECT_FALSE(ScriptNew<MatchConditionList>()->ReportSucceeded()) << "no missions";
    EXPECT_FALSE(ConditionListOf({1, 0, 3})->ReportSucceeded()) << "none succeeded";
    EXPECT_TRUE(reports().empty());

    MatchConditionList* list = ConditionListOf({2, 1, 2, 2});
    ScriptListGet(list->m_Items, 3)->m_Id = 0x0A0B0C0D;
    EXPECT_TRUE(list->ReportSucceeded());
    EXPECT_TRUE(list->ReportSucceeded());
    const std::vector<uint8_t> expected = {3, 1, 0, 0, 0, 3, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A};
    EXPECT_EQ((std::vector<std::vector<uint8_t>>{expected, expected}), reports());
    session->m_Connections = nullptr;
    session->m_HeldQueue = nullptr;
    session->m_ImmediateQueue = nullptr;
    session->m_SendBuffer = nullptr;
}
}  // namespace
