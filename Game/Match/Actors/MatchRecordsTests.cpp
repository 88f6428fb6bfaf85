#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptCollections.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchTestSupport.h"

namespace
{
using Game::LineScore;
using Game::MatchRules;
using Game::MatchTeamList;
using Game::TeamInfo;

// A roster record with a batting-order index, a pitcher slot and an overall
// rating (all four batter ability sums equal it).
Game::PlayerRecord* MatchRecordsRated(int32_t overall, int32_t order, int32_t slot)
{
    Game::PlayerRecord* player = ScriptNew<Game::PlayerRecord>();
    player->m_BattingOrder = order;
    player->m_PitcherOrder = slot;
    player->m_Abilities = Game::PlayerAbilitySet::New(0);
    Game::AbilitySet* group = Game::AbilitySet::Create();
    player->m_Abilities->m_Groups->Add(Game::PlayerAbilitySet::kBaseGroupKey, group);
    player->m_Abilities->Ensure(Game::PlayerAbilitySet::kBaseGroupKey, true);
    for (int32_t i = 0; i < 4; ++i)
        (*group->m_Groups)[i] = overall;
    return player;
}

TeamInfo* MatchRecordsTeamOf(std::initializer_list<Game::PlayerRecord*> players)
{
    TeamInfo* team = MatchTesting::MakeSide(0, 1);
    team->m_Roster = ScriptNewArray<Game::PlayerRecord*>(static_cast<int32_t>(players.size()));
    int32_t i = 0;
    for (Game::PlayerRecord* player : players)
        (*team->m_Roster)[i++] = player;
    return team;
}

TEST(MatchRecords, MatchRulesResetRestoresTheDefaultsAndKeepsSpareValue)
{
    MatchRules* rules = ScriptNew<MatchRules>();
    EXPECT_EQ(2, rules->m_ThirdValue) << "a new record holds the reset values";
    rules->m_FirstValue = 5;
    rules->m_ThirdValue = 9;
    rules->m_CountRule = 1;
    rules->m_RuleValue4 = 7;
    rules->m_RuleRate = 2.0f;
    rules->m_StartInning = 3;
    rules->m_SpareValue = 44;
    rules->m_RuleFlag1 = false;
    rules->m_RuleFlag3 = true;
    const int32_t savedDefault = Game::GameSettings::MaxInnings;
    Game::GameSettings::MaxInnings = 9;
    rules->Reset();
    Game::GameSettings::MaxInnings = savedDefault;
    EXPECT_EQ(0, rules->m_FirstValue);
    EXPECT_EQ(0, rules->m_SecondValue);
    EXPECT_EQ(2, rules->m_ThirdValue);
    EXPECT_EQ(0, rules->m_CountRule);
    EXPECT_EQ(0, rules->m_StadiumId);
    EXPECT_EQ(1, rules->m_RuleValue4);
    EXPECT_EQ(1, rules->m_RuleValue5);
    EXPECT_EQ(0.0f, rules->m_RuleRate);
    EXPECT_EQ(1, rules->m_StartInning);
    EXPECT_EQ(9, rules->m_InningCount) << "the global default innings";
    EXPECT_TRUE(rules->m_RuleFlag1);
    EXPECT_FALSE(rules->m_RuleFlag2);
    EXPECT_FALSE(rules->m_RuleFlag3);
    EXPECT_EQ(44, rules->m_SpareValue);
}

TEST(MatchRecords, LineScoreKeepsOneEntryPerInning)
{
    LineScore* line = ScriptNew<LineScore>();
    line->AddRuns(3, 2);
    line->AddRuns(3, 1);
    line->SetRuns(1, 4);
    line->SetRuns(1, 5);
    EXPECT_EQ(2, line->m_Entries->m_Size);
    EXPECT_EQ(3, line->GetRuns(3));
    EXPECT_EQ(5, line->GetRuns(1));
    EXPECT_EQ(0, line->GetRuns(2));
    EXPECT_EQ(8, line->Total());
    for (int32_t inning = 4; inning <= 20; ++inning)
        line->AddRuns(inning, 1);
    EXPECT_EQ(25, line->Total()) << "twelve is a capacity, not a limit";
    LineScore* copy = line->Copy();
    copy->AddRuns(1, 10);
    EXPECT_EQ(5, line->GetRuns(1));
    EXPECT_EQ(15, copy->GetRuns(1));
}

TEST(MatchRecords, LineScoreFindsEntriesAddsNewKeysAndCopiesWithItsOwnCapacity)
{
    LineScore* line = Game::MatchNew<LineScore>(0);
    EXPECT_EQ(1, ScriptListCapacity(line->m_Entries)) << "a capacity of 0 or less is 1";
    EXPECT_EQ(1, ScriptListCapacity(Game::MatchNew<LineScore>(-4)->m_Entries));
    EXPECT_EQ(nullptr, line->Find(1));
    line->AddRuns(2, -1);
    ASSERT_NE(nullptr, line->Find(2));
    EXPECT_EQ(-1, line->Find(2)->runs) << "a new key takes the delta, negative too";
    line->SetRuns(5, 3);
    line->AddRuns(2, 4);
    EXPECT_EQ(3, line->GetRuns(2));
    EXPECT_EQ(6, line->Total());
    LineScore* copy = line->Copy();
    EXPECT_EQ(2, ScriptListCapacity(copy->m_Entries)) << "a copy's capacity is its count";
    EXPECT_EQ(2, copy->Find(2)->inning);
    EXPECT_EQ(5, ScriptListGet(copy->m_Entries, 1).inning) << "in the same order";
    EXPECT_EQ(1, ScriptListCapacity(Game::MatchNew<LineScore>(3)->Copy()->m_Entries)) << "an empty copy still holds one";
}

TEST(MatchRecords, StealOrdersAnyOrderSeesTheRunnerOnThirdAlone)
{
    Game::StealOrders* orders = ScriptNew<Game::StealOrders>();
    for (int32_t base = 0; base < Game::StealOrders::kSlots; ++base)
    {
        EXPECT_FALSE(orders->GetGo(base));
        EXPECT_EQ(0.0f, orders->GetJump(base));
    }
    orders->SetGo(3, true);
    EXPECT_TRUE(orders->AnyRunnerGoing());
    orders->SetGo(3, false);
    orders->SetGo(0, true);
    orders->SetGo(4, true);
    EXPECT_FALSE(orders->AnyRunnerGoing()) << "only the runners on first to third";
    orders->SetJump(4, 2.0f);
    orders->Clear();
    EXPECT_FALSE(orders->GetGo(4));
    EXPECT_EQ(0.0f, orders->GetJump(4)) << "the reset reaches 0 and 4 too";
}

TEST(MatchRecords, StealOrdersClearAndTheRunnerTest)
{
    Game::StealOrders* orders = ScriptNew<Game::StealOrders>();
    EXPECT_FALSE(orders->AnyRunnerGoing());
    orders->SetGo(1, true);
    orders->SetJump(1, 0.5f);
    EXPECT_TRUE(orders->AnyRunnerGoing());
    orders->Clear();
    EXPECT_FALSE(orders->GetGo(1));
    EXPECT_EQ(0.0f, orders->GetJump(1));
}

TEST(MatchRecords, TeamListReplacesByOwnerKeyAndFindsSides)
{
    MatchTeamList* list = ScriptNew<MatchTeamList>();
    list->Add(nullptr);
    EXPECT_EQ(0, list->get_Count());
    TeamInfo* home = MatchTesting::MakeSide(1, 7);
    TeamInfo* away = MatchTesting::MakeSide(0, 8);
    list->Add(home);
    list->Add(away);
    EXPECT_EQ(away, list->GetAway());
    EXPECT_EQ(home, list->GetHome());
    EXPECT_EQ(101, list->GetSideTeamId(1));
    EXPECT_EQ(0, list->GetSideTeamId(2));
    EXPECT_EQ(nullptr, list->FindUser());

    TeamInfo* replacement = MatchTesting::MakeSide(1, 7);
    replacement->m_IsUser = true;
    list->Add(replacement);
    EXPECT_EQ(2, list->get_Count());
    EXPECT_EQ(replacement, list->GetHome());
    EXPECT_EQ(replacement, list->FindUser());
    list->Clear();
    EXPECT_EQ(nullptr, list->GetAway());
}

TEST(MatchRecords, TeamInfoFindsItsStarterByPitcherSlot)
{
    TeamInfo* team = MatchTesting::MakeSide(0, 1);
    EXPECT_FALSE(team->HasStarter()) << "no roster";
    team->m_Roster = ScriptNewArray<Game::PlayerRecord*>(3);
    Game::PlayerRecord* starter = ScriptNew<Game::PlayerRecord>();
    starter->m_PitcherOrder = 2;
    (*team->m_Roster)[2] = starter;
    team->m_StarterSlot = 2;
    EXPECT_EQ(starter, team->FindByPitcherSlot()) << "empty slots are skipped";
    team->m_StarterSlot = 4;
    EXPECT_FALSE(team->HasStarter());
}

TEST(MatchRecords, TeamInfoBuildsItsOrderAndStaffWithLaterRecordsWinning)
{
    Game::PlayerRecord* first = MatchRecordsRated(60, 0, 10);
    Game::PlayerRecord* second = MatchRecordsRated(60, 0, -1);
    Game::PlayerRecord* reserve = MatchRecordsRated(60, 14, 0);
    Game::PlayerRecord* outside = MatchRecordsRated(60, 15, 11);
    TeamInfo* team = MatchRecordsTeamOf({first, nullptr, second, reserve, outside});
    ScriptingArrayOf<Game::PlayerRecord*>* order = team->BuildBattingOrder();
    ScriptingArrayOf<Game::PlayerRecord*>* staff = team->BuildPitchingStaff();
    ASSERT_EQ(TeamInfo::BattingOrderSize, order->Length());
    ASSERT_EQ(15, order->Length());
    ASSERT_EQ(11, staff->Length());
    EXPECT_EQ(second, (*order)[0]) << "the later record of index 0 wins";
    EXPECT_EQ(reserve, (*order)[14]);
    EXPECT_EQ(first, (*staff)[10]);
    EXPECT_EQ(reserve, (*staff)[0]);
    for (int32_t i = 1; i < 14; ++i)
        EXPECT_EQ(nullptr, (*order)[i]) << i;

    EXPECT_EQ(first, team->FindByOrder(0)) << "finds take the first record";
    EXPECT_EQ(first, team->FindByPitcherSlot(10));
    EXPECT_EQ(nullptr, team->FindByOrder(3));
    EXPECT_EQ(nullptr, team->FindById(5)) << "records without a row have id 0";
    EXPECT_EQ(first, team->FindById(0));
    team->set_StartingPitcherSlot(0);
    EXPECT_EQ(reserve, team->GetStartingPitcher());
    reserve->m_InstanceId = 77;
    EXPECT_EQ(77, team->GetStartingPitcherInstanceId());
    team->set_StartingPitcherSlot(5);
    EXPECT_EQ(0, team->GetStartingPitcherInstanceId());
}

TEST(MatchRecords, TeamInfoOverallsFloorTheMeanAndAreZeroWithoutSlots)
{
    TeamInfo* empty = MatchRecordsTeamOf({MatchRecordsRated(80, -1, -1)});
    EXPECT_EQ(0, empty->AverageOverall(true));
    EXPECT_EQ(0, empty->AverageOverall(false));
    EXPECT_EQ(0, empty->TeamOverall());

    // Batters 70 and 73 average 71.5 -> 71; pitchers 70 and 71 average 70.5 -> 70.
    TeamInfo* team = MatchRecordsTeamOf({MatchRecordsRated(70, 0, -1), MatchRecordsRated(73, 1, -1),
        MatchRecordsRated(70, -1, 0), MatchRecordsRated(71, -1, 5)});
    EXPECT_EQ(71, team->AverageOverall(false));
    EXPECT_EQ(70, team->AverageOverall(true));
    EXPECT_EQ(70, team->TeamOverall()) << "(71 + 70) / 2 truncates";
}

TEST(MatchRecords, TeamInfoLooksFollowTheSide)
{
    TeamInfo* team = MatchTesting::MakeSide(0, 4);
    team->set_AwayLook(3);
    team->set_HomeLook(9);
    team->set_LookId(12);
    EXPECT_EQ(3, team->GetSideLook());
    team->m_Side = 1;
    EXPECT_EQ(9, team->GetSideLook());
    EXPECT_EQ(12, team->get_LookId());
    EXPECT_EQ(4, team->get_TeamKey());
    team->m_IsUser = true;
    EXPECT_TRUE(team->get_IsUserFlag());
}

TEST(MatchRecords, TeamListLooksUpByKeySideAndUser)
{
    MatchTeamList* list = ScriptNew<MatchTeamList>();
    TeamInfo* away = MatchTesting::MakeSide(0, 1);
    TeamInfo* home = MatchTesting::MakeSide(1, 2);
    home->m_IsUser = true;
    list->Add(away);
    list->Add(home);
    EXPECT_EQ(away, list->GetAwaySide());
    EXPECT_EQ(home, list->GetHomeSide());
    EXPECT_EQ(100, list->GetAwayTeamId());
    EXPECT_EQ(101, list->GetHomeTeamId());
    EXPECT_EQ(home, list->FindByKey(2));
    EXPECT_EQ(nullptr, list->FindByKey(3));
    EXPECT_EQ(home, list->FindUserTeam());
    EXPECT_EQ(away, list->FindCpuTeam());
    EXPECT_TRUE(list->IsUserTeam(101));
    EXPECT_FALSE(list->IsUserTeam(100));

    TeamInfo* again = MatchTesting::MakeSide(0, 1);
    list->Add(again);
    ASSERT_EQ(2, list->get_Count());
    EXPECT_EQ(again, ScriptListGet(list->m_Teams, 1)) << "the same key is removed and the new team appended";
    list->RemoveByKey(2);
    EXPECT_EQ(0, list->GetHomeTeamId()) << "a missing side has team id 0";
    EXPECT_FALSE(list->IsUserTeam(101)) << "no user team left";
    EXPECT_TRUE(list->Reset());
    EXPECT_EQ(0, list->get_Count());
}

TEST(MatchRecords, MatchInfoComputesItsKindFromTheMode)
{
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {2, 1}, {3, 1}, {8, 1}, {4, 4}, {0, 12}, {-2, 12}, {5, 12}, {6, 12},
        {7, 12}, {9, 12}};
    for (const auto& [mode, kind] : cases)
    {
        EXPECT_EQ(kind, Game::MatchInfo::ComputeKind(mode)) << mode;
        Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(mode);
        EXPECT_EQ(kind, info->m_KindValue) << mode;
        EXPECT_EQ(0, info->m_SubMode);
        ASSERT_NE(nullptr, info->m_Rules);
        ASSERT_NE(nullptr, info->m_Teams);
        ASSERT_NE(nullptr, info->m_Result);
        ASSERT_NE(nullptr, info->m_Modifiers);
        EXPECT_EQ(nullptr, info->m_Entry);
    }
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(2, 11);
    EXPECT_EQ(11, info->m_SubMode);
    info->SetModes(4, 30);
    EXPECT_EQ(1, info->m_KindValue) << "SetModes does not recompute the kind";
}
}  // namespace
