#include <gtest/gtest.h>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchSetup.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::LineupPlayerEntry;
using Game::MatchInfo;
using Game::MatchSetup;
using Game::TeamInfo;
using Game::TeamLineup;

// Team 501 (club 5, look 7), team 502 (club 6, look 8), team 503 whose club
// has no row; look rows 7 (look values 71, 72) and 9 (91, 92); players
// 1001 to 1004.
class MatchSetupTest : public ::testing::Test
{
protected:
    PlayerRecordTesting::PlayerRecordTables m_Players;
    void SetUp() override
    {
        Clear();
        AddClub(5, 4005);
        AddClub(6, 4006);
        AddTeam(501, 5, 7);
        AddTeam(502, 6, 8);
        AddTeam(503, 99, 7);
        AddLook(7, 71, 72);
        AddLook(9, 91, 92);
        // Complete players: their records can make value groups.
        for (int32_t id = 1001; id <= 1004; ++id)
        {
            PlayerRecordTesting::PlayerRowDesc desc;
            desc.id = id;
            m_Players.AddCompletePlayer(desc);
        }
        m_Players.Load();
    }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        Game::TeamTable::get_Instance()->Unload();
        Game::ClubTable::get_Instance()->Unload();
        Game::PlayerTable::get_Instance()->Unload();
        Game::TeamLookTable::get_Instance()->Unload();
    }
    static void AddClub(int32_t id, int32_t nameTextId) { TeamRowsTesting::AddClub(id, nameTextId); }
    static void AddTeam(int32_t teamId, int32_t clubId, int32_t lookId) { TeamRowsTesting::AddTeam(teamId, clubId, lookId); }
    // A look row with the team's default look values A and B.
    static void AddLook(int32_t id, int32_t valueA, int32_t valueB) { TeamRowsTesting::AddLook(id, valueB, valueA); }
    static LineupPlayerEntry* Entry(int32_t playerId, int32_t pitcherSlot)
    {
        LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
        entry->m_InstanceId = playerId + 50000;
        entry->m_PlayerId = playerId;
        entry->m_PitcherSlot = pitcherSlot;
        return entry;
    }
    // A line-up whose player 1001 is the starter in slot 0 (unless the
    // starter slot is changed) and player 1002 pitches in slot 1.
    static void FillLineup(TeamLineup* lineup, int32_t teamId, int32_t ownerKey)
    {
        lineup->m_TeamId = teamId;
        lineup->m_OwnerKey = ownerKey;
        lineup->m_Entries = ScriptListNew<LineupPlayerEntry*>(2);
        ScriptListAdd(lineup->m_Entries, Entry(1001, 0));
        ScriptListAdd(lineup->m_Entries, Entry(1002, 1));
    }
    static MatchSetup* ValidSetup()
    {
        MatchSetup* setup = ScriptNew<MatchSetup>();
        FillLineup(setup->m_Side0Lineup, 501, 11);
        FillLineup(setup->m_Side1Lineup, 502, 12);
        return setup;
    }
    static Game::RecentGameResult* Result(int32_t a, int32_t b, int32_t sa, int32_t sb, int32_t outcome)
    {
        Game::RecentGameResult* result = ScriptNew<Game::RecentGameResult>();
        result->m_TeamIdA = a;
        result->m_TeamIdB = b;
        result->m_ScoreA = sa;
        result->m_ScoreB = sb;
        result->m_Outcome = outcome;
        return result;
    }
};

TEST_F(MatchSetupTest, NewSetupAppliedGivesRuleDefaultsAndBothSides)
{
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    info->m_Rules->m_SpareValue = 33;
    ASSERT_TRUE(ValidSetup()->ApplyTo(info));

    Game::MatchRules* rules = info->m_Rules;
    EXPECT_EQ(1, rules->m_StartInning);
    EXPECT_EQ(12, rules->m_InningCount);
    EXPECT_TRUE(rules->m_RuleFlag1);
    for (int32_t value : {rules->m_FirstValue, rules->m_SecondValue, rules->m_ThirdValue, rules->m_CountRule, rules->m_RuleValue2,
                          rules->m_RuleValue3, rules->m_StadiumId, rules->m_RuleValue4, rules->m_RuleValue5})
        EXPECT_EQ(0, value);
    EXPECT_EQ(0.0f, rules->m_RuleRate);
    EXPECT_FALSE(rules->m_RuleFlag2);
    EXPECT_FALSE(rules->m_RuleFlag3);
    EXPECT_EQ(33, rules->m_SpareValue) << "the spare value is neither reset nor set";
    ASSERT_EQ(2, info->m_Teams->get_Count());
    EXPECT_EQ(501, info->get_Side0TeamId());
    EXPECT_EQ(502, info->get_Side1TeamId());
}

TEST_F(MatchSetupTest, EveryRuleValueLandsInItsOwnField)
{
    MatchSetup* setup = ValidSetup();
    setup->m_FirstValue = 1;
    setup->m_SecondValue = 2;
    setup->m_CountRule = 3;
    setup->m_ThirdValue = 4;
    setup->m_StartInning = 5;
    setup->m_InningCount = 6;
    setup->m_RuleValue2 = 7;
    setup->m_RuleValue3 = 8;
    setup->m_StadiumId = 9;
    setup->m_RuleValue4 = 10;
    setup->m_RuleValue5 = 11;
    setup->m_RuleRate = 1.5f;
    setup->m_RuleFlag1 = false;
    setup->m_RuleFlag2 = true;
    setup->m_RuleFlag3 = true;
    setup->m_SpareFlag = true;
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    ASSERT_TRUE(setup->ApplyTo(info));

    Game::MatchRules* rules = info->m_Rules;
    EXPECT_EQ(3, rules->m_CountRule) << "declared in the opposite order in the two records";
    EXPECT_EQ(4, rules->m_ThirdValue);
    EXPECT_EQ(1, rules->m_FirstValue);
    EXPECT_EQ(2, rules->m_SecondValue);
    EXPECT_EQ(5, rules->m_StartInning);
    EXPECT_EQ(6, rules->m_InningCount);
    EXPECT_EQ(7, rules->m_RuleValue2);
    EXPECT_EQ(8, rules->m_RuleValue3);
    EXPECT_EQ(9, rules->m_StadiumId);
    EXPECT_EQ(10, rules->m_RuleValue4);
    EXPECT_EQ(11, rules->m_RuleValue5);
    EXPECT_EQ(1.5f, rules->m_RuleRate);
    EXPECT_FALSE(rules->m_RuleFlag1);
    EXPECT_TRUE(rules->m_RuleFlag2);
    EXPECT_TRUE(rules->m_RuleFlag3);
    EXPECT_FALSE(info->m_SpareFlag) << "the setup's spare flag goes nowhere";
}

TEST_F(MatchSetupTest, AddTeamAppliesItsFallbacks)
{
    struct Case
    {
        const char* what;
        int32_t cardSkill, variantA, variantB;
        int32_t wantCardSkill, wantA, wantB;
    };
    const Case cases[] = {
        {"0 takes the team row's card skill and its defaults", 0, 0, 0, 7, 71, 72},
        {"an own card-skill row gives its defaults", 9, 0, -3, 9, 91, 92},
        {"positive variant ids are kept", 9, 5, 6, 9, 5, 6},
        {"an unknown card skill falls back to the team row's row for the defaults", 40, 0, 0, 40, 71, 72},
    };
    for (const Case& c : cases)
    {
        MatchInfo* info = Game::MatchNew<MatchInfo>(1);
        TeamLineup* lineup = ScriptNew<TeamLineup>();
        FillLineup(lineup, 501, 3);
        lineup->m_CardSkillId = c.cardSkill;
        lineup->m_VariantIdA = c.variantA;
        lineup->m_VariantIdB = c.variantB;
        ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 1)) << c.what;
        TeamInfo* team = info->m_Teams->FindSide(1);
        EXPECT_EQ(c.wantCardSkill, team->m_CardSkillId) << c.what;
        EXPECT_EQ(c.wantA, team->m_VariantIdA) << c.what;
        EXPECT_EQ(c.wantB, team->m_VariantIdB) << c.what;
    }

    // No look row at all: the variant ids become 0, the team is kept.
    Game::TeamLookTable::get_Instance()->Unload();
    MatchInfo* info = Game::MatchNew<MatchInfo>(1);
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    FillLineup(lineup, 501, 3);
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 0));
    EXPECT_EQ(0, info->m_Teams->FindSide(0)->m_VariantIdA);
    EXPECT_EQ(0, info->m_Teams->FindSide(0)->m_VariantIdB);
}

TEST_F(MatchSetupTest, AddTeamCopiesTheLineupAndNamesAnUnnamedTeamAfterItsClub)
{
    MatchInfo* info = Game::MatchNew<MatchInfo>(1);
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    FillLineup(lineup, 501, 3);
    lineup->m_IsUser = true;
    lineup->m_LineupValue = 44;
    lineup->m_ExtraValue = 55;
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 0));
    TeamInfo* team = info->m_Teams->FindSide(0);
    EXPECT_TRUE(team->m_IsUser);
    EXPECT_EQ(3, team->m_OwnerKey);
    EXPECT_EQ(44, team->m_LineupValue);
    EXPECT_EQ(55, team->m_ExtraValue);
    EXPECT_EQ(5, team->m_ClubId);
    EXPECT_EQ(ScriptingStringToUtf8(Game::LocalizedText::Get(4005)), ScriptingStringToUtf8(team->m_Name));
    ASSERT_EQ(2, team->m_Roster->Length());
    EXPECT_EQ(1001, (*team->m_Roster)[0]->get_Id());
    EXPECT_EQ(51001, (*team->m_Roster)[0]->m_InstanceId);

    lineup->m_TeamName = ScriptingStringNew("Own name");
    lineup->m_OwnerKey = 4;
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 1));
    EXPECT_EQ("Own name", ScriptingStringToUtf8(info->m_Teams->FindSide(1)->m_Name));
}

TEST_F(MatchSetupTest, AddTeamRefusesMissingRowsAndAMissingStarter)
{
    struct Case
    {
        const char* what;
        int32_t teamId;
        int32_t starterSlot;
    };
    const Case cases[] = {
        {"no team row", 777, 0},
        {"no club row", 503, 0},
        {"no roster player in the starter slot", 501, 4},
    };
    for (const Case& c : cases)
    {
        MatchInfo* info = Game::MatchNew<MatchInfo>(1);
        TeamLineup* lineup = ScriptNew<TeamLineup>();
        FillLineup(lineup, c.teamId, 3);
        lineup->m_StarterSlot = c.starterSlot;
        EXPECT_FALSE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 0)) << c.what;
        EXPECT_EQ(0, info->m_Teams->get_Count()) << c.what;
    }
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    FillLineup(lineup, 501, 3);
    EXPECT_FALSE(ScriptNew<MatchSetup>()->AddTeam(nullptr, lineup, 0));
}

TEST_F(MatchSetupTest, OnlyTheStarterIsValidated)
{
    // Duplicate players, no positions, no batting order: still valid.
    MatchInfo* info = Game::MatchNew<MatchInfo>(1);
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    FillLineup(lineup, 501, 3);
    ScriptListAdd(lineup->m_Entries, Entry(1001, 0));
    ScriptListAdd(lineup->m_Entries, Entry(9999, 2));  // no player row: an empty roster slot
    lineup->m_StarterSlot = 1;
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 0));
    ScriptingArrayOf<Game::PlayerRecord*>* roster = info->m_Teams->FindSide(0)->m_Roster;
    ASSERT_EQ(4, roster->Length());
    EXPECT_EQ(nullptr, (*roster)[3]) << "a player without a row leaves its slot empty";

    // The only starter candidate has no row: refused although the slot was named.
    TeamLineup* missing = ScriptNew<TeamLineup>();
    FillLineup(missing, 501, 4);
    missing->m_StarterSlot = 2;
    ScriptListAdd(missing->m_Entries, Entry(9999, 2));
    EXPECT_FALSE(ScriptNew<MatchSetup>()->AddTeam(info, missing, 1));
}

TEST_F(MatchSetupTest, SideOneIsTriedWhenSideZeroFails)
{
    MatchSetup* setup = ValidSetup();
    setup->m_Side0Lineup->m_StarterSlot = 6;
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    info->m_Teams->Add(MatchTesting::MakeSide(0, 77));
    EXPECT_FALSE(setup->ApplyTo(info));
    ASSERT_EQ(1, info->m_Teams->get_Count()) << "the old teams were reset";
    EXPECT_EQ(nullptr, info->m_Teams->FindSide(0));
    EXPECT_EQ(502, info->get_Side1TeamId());
}

TEST_F(MatchSetupTest, ASecondTeamOfTheSameOwnerReplacesTheFirst)
{
    MatchSetup* setup = ValidSetup();
    setup->m_Side1Lineup->m_OwnerKey = setup->m_Side0Lineup->m_OwnerKey;
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    EXPECT_TRUE(setup->ApplyTo(info));
    ASSERT_EQ(1, info->m_Teams->get_Count());
    EXPECT_EQ(1, ScriptListGet(info->m_Teams->m_Teams, 0)->m_Side);
}

TEST_F(MatchSetupTest, FillLineupFromTeamThenAddTeamReproducesTheTeam)
{
    MatchInfo* info = Game::MatchNew<MatchInfo>(1);
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    FillLineup(lineup, 501, 3);
    lineup->m_IsUser = true;
    lineup->m_LineupValue = 8;
    lineup->m_ExtraValue = 9;
    LineupPlayerEntry* first = ScriptListGet(lineup->m_Entries, 0);
    first->m_Stamina = 70;
    first->m_Condition = 3;
    first->m_FormCode = 4;
    first->m_BatterPosition = 2;
    first->m_BattingOrder = 5;
    first->m_PitcherPosition = 1;
    first->SetGroupValue(3, 0, 12);
    first->SetGroupValue(3, 20, 200);
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(info, lineup, 0));
    TeamInfo* original = info->m_Teams->FindSide(0);

    TeamLineup* copy = ScriptNew<TeamLineup>();
    ASSERT_TRUE(MatchSetup::FillLineupFromTeam(original, copy));
    MatchInfo* again = Game::MatchNew<MatchInfo>(1);
    ASSERT_TRUE(ScriptNew<MatchSetup>()->AddTeam(again, copy, 0));
    TeamInfo* rebuilt = again->m_Teams->FindSide(0);

    EXPECT_EQ(original->m_IsUser, rebuilt->m_IsUser);
    EXPECT_EQ(original->m_OwnerKey, rebuilt->m_OwnerKey);
    EXPECT_EQ(original->m_LineupValue, rebuilt->m_LineupValue);
    EXPECT_EQ(ScriptingStringToUtf8(original->m_Name), ScriptingStringToUtf8(rebuilt->m_Name));
    EXPECT_EQ(original->m_Side, rebuilt->m_Side);
    EXPECT_EQ(original->m_TeamId, rebuilt->m_TeamId);
    EXPECT_EQ(original->m_ClubId, rebuilt->m_ClubId);
    EXPECT_EQ(original->m_StarterSlot, rebuilt->m_StarterSlot);
    EXPECT_EQ(original->m_CardSkillId, rebuilt->m_CardSkillId);
    EXPECT_EQ(original->m_VariantIdA, rebuilt->m_VariantIdA);
    EXPECT_EQ(original->m_VariantIdB, rebuilt->m_VariantIdB);
    EXPECT_EQ(original->m_ExtraValue, rebuilt->m_ExtraValue);
    ASSERT_EQ(original->m_Roster->Length(), rebuilt->m_Roster->Length());
    for (int32_t i = 0; i < original->m_Roster->Length(); ++i)
    {
        Game::PlayerRecord* a = (*original->m_Roster)[i];
        Game::PlayerRecord* b = (*rebuilt->m_Roster)[i];
        EXPECT_EQ(a->get_Id(), b->get_Id());
        EXPECT_EQ(a->m_InstanceId, b->m_InstanceId);
        EXPECT_EQ(a->m_Stamina, b->m_Stamina);
        EXPECT_EQ(a->m_Condition, b->m_Condition);
        EXPECT_EQ(a->get_FormCode(), b->get_FormCode());
        EXPECT_EQ(a->m_BatterPosition, b->m_BatterPosition);
        EXPECT_EQ(a->m_BattingOrder, b->m_BattingOrder);
        EXPECT_EQ(a->m_PitcherPosition, b->m_PitcherPosition);
        EXPECT_EQ(a->m_PitcherOrder, b->m_PitcherOrder);
    }
    Game::AbilitySet* group = (*rebuilt->m_Roster)[0]->GetGroup(3);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(12, group->Get(0));
    EXPECT_EQ(200, group->Get(20));

    TeamInfo* unknown = ScriptNew<TeamInfo>();
    unknown->m_TeamId = 777;
    TeamLineup* untouched = ScriptNew<TeamLineup>();
    untouched->m_OwnerKey = 5;
    EXPECT_FALSE(MatchSetup::FillLineupFromTeam(unknown, untouched));
    EXPECT_EQ(5, untouched->m_OwnerKey);
    EXPECT_EQ(nullptr, untouched->m_Entries);
}

TEST_F(MatchSetupTest, CreateRecordTurnsByteSizedOrdersIntoNone)
{
    LineupPlayerEntry* entry = Entry(1003, 255);
    entry->m_BattingOrder = 300;
    Game::PlayerRecord* record = entry->CreateRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(-1, record->m_PitcherOrder);
    EXPECT_EQ(-1, record->m_BattingOrder);
    entry->m_BattingOrder = 254;
    EXPECT_EQ(254, entry->CreateRecord()->m_BattingOrder);
    EXPECT_EQ(nullptr, Entry(4242, 0)->CreateRecord());
}

TEST_F(MatchSetupTest, BuildLineupEntriesStoresGroupThreeAsBytesKeepsEarlierEntriesAndSkipsEmptySlots)
{
    Game::PlayerRecord* player = Game::PlayerRecord::Create(7, 1004);
    player->m_Stamina = 61;
    player->m_PitcherOrder = 2;
    player->get_ValueTable()->Ensure(3, false);
    Game::AbilitySet* group = player->GetGroup(3);
    ASSERT_NE(nullptr, group);
    for (int32_t i = 0; i < 21; ++i)
        group->Set(i, 250 + i);  // 256 and more wrap as bytes
    Game::PlayerRecord* noGroup = Game::PlayerRecord::Create(8, 1003);
    ScriptingArrayOf<Game::PlayerRecord*>* players = ScriptNewArray<Game::PlayerRecord*>(3);
    (*players)[0] = player;
    (*players)[2] = noGroup;

    ScriptingListOf<LineupPlayerEntry*>* entries = nullptr;
    MatchSetup::BuildLineupEntries(players, entries);
    ASSERT_NE(nullptr, entries) << "a null list is created";
    MatchSetup::BuildLineupEntries(players, entries);
    ASSERT_EQ(4, entries->m_Size) << "two players per call, the empty slot skipped, earlier entries kept";

    LineupPlayerEntry* entry = ScriptListGet(entries, 0);
    EXPECT_EQ(7, entry->m_InstanceId);
    EXPECT_EQ(1004, entry->m_PlayerId);
    EXPECT_EQ(61, entry->m_Stamina);
    EXPECT_EQ(2, entry->m_PitcherSlot);
    EXPECT_EQ(13, entry->m_BatterPosition);
    ScriptingArrayOf<int32_t>* bytes = entry->GetGroup(3);
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(250, (*bytes)[0]);
    EXPECT_EQ(0, (*bytes)[6]) << "256 kept as one byte";
    EXPECT_EQ(14, (*bytes)[20]);
    EXPECT_EQ(nullptr, ScriptListGet(entries, 1)->GetGroup(3));
}

TEST_F(MatchSetupTest, CopyRecentResultsSortsTheCallersListAndCopiesEachEntry)
{
    MatchSetup* setup = ValidSetup();
    ScriptingListOf<Game::RecentGameResult*>* list = setup->m_Side0Results;
    ScriptListAdd(list, Result(2, 1, 0, 0, 0));
    ScriptListAdd(list, Result(1, 3, 2, 1, 1));
    ScriptListAdd(list, Result(1, 3, 2, 0, 2));
    ScriptListAdd(list, Result(1, 2, 9, 9, 0));
    ScriptListAdd(list, Result(1, 3, 2, 1, 0));
    ScriptListAdd(setup->m_Side1Results, Result(4, 4, 4, 4, 1));
    MatchInfo* info = Game::MatchNew<MatchInfo>(2);
    ScriptListAdd(info->m_Side0Results, Result(9, 9, 9, 9, 9));
    ASSERT_TRUE(setup->ApplyTo(info));

    const int32_t order[][5] = {{1, 2, 9, 9, 0}, {1, 3, 2, 0, 2}, {1, 3, 2, 1, 0}, {1, 3, 2, 1, 1}, {2, 1, 0, 0, 0}};
    ASSERT_EQ(5, list->m_Size);
    ASSERT_EQ(5, info->m_Side0Results->m_Size) << "the earlier results were reset";
    for (int32_t i = 0; i < 5; ++i)
    {
        Game::RecentGameResult* sorted = ScriptListGet(list, i);
        Game::RecentGameResult* copied = ScriptListGet(info->m_Side0Results, i);
        EXPECT_NE(sorted, copied) << "a copy";
        const int32_t got[] = {copied->m_TeamIdA, copied->m_TeamIdB, copied->m_ScoreA, copied->m_ScoreB, copied->m_Outcome};
        const int32_t mine[] = {sorted->m_TeamIdA, sorted->m_TeamIdB, sorted->m_ScoreA, sorted->m_ScoreB, sorted->m_Outcome};
        for (int32_t v = 0; v < 5; ++v)
        {
            EXPECT_EQ(order[i][v], got[v]) << i;
            EXPECT_EQ(order[i][v], mine[v]) << i;
        }
    }
    ASSERT_EQ(1, info->m_Side1Results->m_Size);
    EXPECT_EQ(4, ScriptListGet(info->m_Side1Results, 0)->m_TeamIdA);

    MatchSetup::CopyRecentResults(nullptr, list, true);
    MatchSetup::CopyRecentResults(info, nullptr, true);
    EXPECT_EQ(5, info->m_Side0Results->m_Size);
}
}  // namespace
