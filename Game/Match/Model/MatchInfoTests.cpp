#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace MatchInfoTest
{
// A result record that counts its clears.
class CountingResult : public Game::MatchResult
{
public:
    int32_t m_Clears;
    void Clear() override { ++m_Clears; }
};
}  // namespace MatchInfoTest

NUVEX_SCRIPT_CLASS(MatchInfoTest::CountingResult, Game::MatchResult, NUVEX_GAME_ASSEMBLY, "MatchInfoTest", "CountingResult");

namespace
{
using Game::MatchInfo;
using MatchInfoTest::CountingResult;

TEST(MatchInfo, KindFollowsTheMode)
{
    const int32_t modes[][2] = {{1, 1}, {2, 1}, {3, 1}, {8, 1}, {4, 4}, {5, 12}, {6, 12}, {0, 12}, {-1, 12}, {9, 12}};
    for (const auto& c : modes)
        EXPECT_EQ(c[1], Game::MatchNew<MatchInfo>(c[0])->m_KindValue) << "mode " << c[0];
    MatchInfo* info = Game::MatchNew<MatchInfo>(4, 31);
    info->SetModes(6, 2);
    EXPECT_EQ(4, info->m_KindValue) << "SetModes does not recompute the kind";
}

TEST(MatchInfo, SetEntryTakesTheKeysAndRefusesNull)
{
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    Game::MatchEntry* entry = ScriptNew<Game::MatchEntry>();
    entry->m_EntryKey = 81;
    entry->m_MatchType = 3;
    EXPECT_TRUE(info->SetEntry(entry));
    EXPECT_FALSE(info->SetEntry(nullptr));
    EXPECT_EQ(entry, info->m_Entry) << "null keeps the entry";
    EXPECT_EQ(81, info->m_EntryKey);
    EXPECT_TRUE(info->IsMatchType3());
}

TEST(MatchInfo, RuleValueThreeIsClampedToZeroToNine)
{
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    const int32_t cases[][2] = {{12, 9}, {-1, 0}, {0, 0}, {9, 9}, {4, 4}};
    for (const auto& c : cases)
    {
        info->SetRuleValue3Clamped(c[0]);
        EXPECT_EQ(c[1], info->m_Rules->m_RuleValue3) << c[0];
    }
}

TEST(MatchInfo, ForwardingReadersAndWriters)
{
    MatchInfo* info = MatchTesting::MakeInfo(2);
    EXPECT_EQ(100, info->get_Side0TeamId());
    EXPECT_EQ(101, info->get_Side1TeamId());
    EXPECT_EQ(nullptr, info->FindUserTeam());
    info->m_Teams->FindSide(1)->m_IsUser = true;
    EXPECT_EQ(info->m_Teams->FindSide(1), info->FindUserTeam());
    info->SetRuleValue2(6);
    EXPECT_EQ(6, info->get_RuleValue2());
    info->m_Rules->m_RuleFlag2 = true;
    EXPECT_TRUE(info->get_RuleFlag2());
    EXPECT_TRUE(info->get_RuleFlag1());
    EXPECT_EQ(info->m_Teams->FindSide(0), info->SetTeamStarterSlot(0, 4));
    EXPECT_EQ(4, info->m_Teams->FindSide(0)->m_StarterSlot);
    info->m_Teams->Clear();
    EXPECT_EQ(nullptr, info->SetTeamStarterSlot(1, 4));
    EXPECT_EQ(0, info->get_Side0TeamId());
}

TEST(MatchInfo, ResetAndClearEmptyExactlyWhatTheySay)
{
    MatchInfo* info = MatchTesting::MakeInfo(2);
    CountingResult* result = ScriptNew<CountingResult>();
    info->m_Result = result;
    Game::MatchRules* rules = info->m_Rules;
    Game::MatchTeamList* teams = info->m_Teams;
    rules->m_StadiumId = 9;
    info->AddRecentResult(true, ScriptNew<Game::RecentGameResult>());
    info->AddRecentResult(false, ScriptNew<Game::RecentGameResult>());
    info->AddRecentResult(false, ScriptNew<Game::RecentGameResult>());
    EXPECT_EQ(1, info->m_Side0Results->m_Size);
    EXPECT_EQ(2, info->m_Side1Results->m_Size);

    info->ClearResultAndTeams();
    EXPECT_EQ(1, result->m_Clears);
    EXPECT_EQ(0, teams->get_Count());
    EXPECT_EQ(9, rules->m_StadiumId) << "rules stay";
    EXPECT_EQ(2, info->m_Side1Results->m_Size) << "lists stay";

    info->m_Teams->Add(MatchTesting::MakeSide(0, 1));
    info->ResetForSetup();
    EXPECT_EQ(2, result->m_Clears);
    EXPECT_EQ(0, teams->get_Count());
    EXPECT_EQ(0, rules->m_StadiumId) << "rules reset";
    EXPECT_EQ(0, info->m_Side0Results->m_Size);
    EXPECT_EQ(0, info->m_Side1Results->m_Size);
    EXPECT_EQ(rules, info->m_Rules) << "the records are refilled, never replaced";
    EXPECT_EQ(teams, info->m_Teams);
}
}  // namespace
