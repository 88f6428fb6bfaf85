#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/SessionOptionTables.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Data/testing/KeptTableValues.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::LobbyState;
using Game::MatchSessionState;
using Game::SessionSide;

// The session model over the sample data's tables (Data/Tables): four team
// slots, the modes and levels, the value ranges, the stadiums (7 not
// available) and the session teams 2101 and 2102 with full lineups.
class MatchSessionStateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Source = new Game::FolderTextAssetSource(NUVEX_DATA_DIR);
        Game::SetTextAssetSource(s_Source);
        Game::GameBootstrap::UnloadTables();
        ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    }
    static void TearDownTestSuite()
    {
        Game::GameBootstrap::UnloadTables();
        DataTableTesting::ClearKeptTableValues();
        Game::SetTextAssetSource(nullptr);
        delete s_Source;
        s_Source = nullptr;
    }
    void SetUp() override
    {
        // Kept in the singleton's slot, which the collector scans.
        MatchSessionState::s_Instance = ScriptNew<MatchSessionState>();
        m_State = MatchSessionState::s_Instance;
        m_State->Init();
    }
    void TearDown() override
    {
        MatchSessionState::s_Instance = nullptr;
        Game::SessionOptionTableA::get_Table()->Clear();
        Game::SessionOptionTableB::get_Table()->Clear();
    }
    Game::MatchRules* Rules() { return m_State->m_MatchInfo->m_Rules; }
    // Both sides' descriptions in the match's team list.
    void AddTeamInfos()
    {
        for (int32_t side = 0; side <= 1; ++side)
        {
            Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
            team->m_Side = side;
            team->m_OwnerKey = side + 1;
            m_State->m_MatchInfo->m_Teams->Add(team);
        }
    }
    static ScriptingArrayOf<int32_t>* Ints(std::vector<int32_t> values)
    {
        ScriptingArrayOf<int32_t>* array = ScriptNewArray<int32_t>(static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            (*array)[static_cast<int32_t>(i)] = values[i];
        return array;
    }
    std::vector<int32_t> Slots()
    {
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < m_State->m_Records->m_Slots->Length(); ++i)
            slots.push_back((*m_State->m_Records->m_Slots)[i]);
        return slots;
    }

    static inline Game::FolderTextAssetSource* s_Source = nullptr;
    MatchSessionState* m_State = nullptr;
};

TEST_F(MatchSessionStateTest, InitGivesTheFreshSessionAndAppliesThePendingRulesValue)
{
    EXPECT_EQ(LobbyState::kNone, m_State->m_LobbyState);
    EXPECT_EQ(1, m_State->m_OptionA);
    EXPECT_EQ(1, m_State->m_OptionB);
    EXPECT_EQ(2, m_State->GetRangeCode());
    EXPECT_EQ(Game::SessionConstantTable::Get(0), m_State->m_SlotCount);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), Slots()) << "the sample's four slots, all free";
    EXPECT_FALSE(m_State->m_UserReady);
    EXPECT_FALSE(m_State->m_OpponentReady);
    EXPECT_EQ(0, m_State->get_Phase());
    EXPECT_EQ(0, m_State->GetMatchCode());
    ASSERT_TRUE(m_State->HasMatchInfo());
    EXPECT_EQ(1, m_State->m_MatchInfo->m_Mode);
    EXPECT_TRUE(m_State->m_FirstSide->IsHome());
    EXPECT_TRUE(m_State->m_FirstSide->m_IsUser);
    EXPECT_TRUE(m_State->m_SecondSide->IsAway());
    EXPECT_FALSE(m_State->m_SecondSide->m_IsUser);
    ASSERT_EQ(3, m_State->GetGroups()->Length());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(0, (*m_State->GetGroups())[i]->m_Entries->m_Size) << i;
    EXPECT_EQ(0, m_State->GetRankings()->get_Count());
    EXPECT_NE(nullptr, m_State->m_Entry);
    EXPECT_NE(nullptr, m_State->m_RecordSummary);

    m_State->SetPendingRulesValue(7);
    m_State->Init();
    EXPECT_EQ(7, Rules()->m_FirstValue) << "Init applies the waiting value to the new rules";
    EXPECT_FALSE(m_State->m_HasPendingRulesValue);
}

TEST_F(MatchSessionStateTest, ANegativeSlotCountGivesNoSlotsInsteadOfFailing)
{
    ScriptingListOf<int32_t>* constants = Game::SessionConstantTable::get_Instance()->m_Values;
    const int32_t kept = ScriptListGet(constants, 0);
    ScriptListSet(constants, 0, -3);
    m_State->Init();
    ScriptListSet(constants, 0, kept);
    EXPECT_EQ(0, m_State->m_SlotCount);
    EXPECT_EQ(0, m_State->m_Records->m_Slots->Length());
    EXPECT_FALSE(m_State->AddTeamToSlot(2101)) << "no slot to take it";
    EXPECT_EQ(0, m_State->GetSlot(0));
}

TEST_F(MatchSessionStateTest, ResetTouchesOnlyTheLobbyReadyFlagsPhaseAndMatchCode)
{
    m_State->m_LobbyState = 6;
    m_State->m_UserReady = true;
    m_State->m_OpponentReady = true;
    m_State->SetPhase(2);
    m_State->m_MatchCode = 2;
    m_State->m_OptionA = 5;
    m_State->SetSlot(0, 2101);
    Game::MatchInfo* info = m_State->m_MatchInfo;
    m_State->Reset();
    EXPECT_EQ(LobbyState::kNone, m_State->m_LobbyState);
    EXPECT_FALSE(m_State->m_UserReady || m_State->m_OpponentReady);
    EXPECT_EQ(0, m_State->get_Phase());
    EXPECT_EQ(0, m_State->m_MatchCode);
    EXPECT_EQ(5, m_State->m_OptionA);
    EXPECT_EQ(2101, m_State->GetSlot(0));
    EXPECT_EQ(info, m_State->m_MatchInfo);
}

TEST_F(MatchSessionStateTest, SetPhaseLogsTheOldAndTheNewPhase)
{
    GameLogTesting::Recorder log;
    m_State->SetPhase(1);
    m_State->SetPhase(2);
    ASSERT_EQ(2, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), log.Entries()[1].args);
    m_State->set_Phase(0);
    EXPECT_EQ(2u, log.Entries().size()) << "the plain writer does not log";
}

TEST_F(MatchSessionStateTest, ALevelAppliesItsValueRangeToTheRulesTheEntryAndTheRangeMinimum)
{
    // Mode 0's level 1: range column 0 -> code 3, the sample's 9 to 9.
    m_State->m_MatchInfo->m_Entry = ScriptNew<Game::MatchEntry>();
    m_State->SetSessionMode(0);
    EXPECT_EQ(0, m_State->GetSessionMode());
    EXPECT_EQ(1, m_State->m_LevelId);
    EXPECT_EQ(3, m_State->GetRangeCode());
    EXPECT_EQ(9, Rules()->m_StartInning);
    EXPECT_EQ(9, Rules()->m_InningCount);
    EXPECT_EQ(9, m_State->m_MatchInfo->m_Entry->m_RangeValue);
    EXPECT_EQ(9, m_State->m_RangeMin);
    // Level 5: a whole match, innings 1 to 12.
    m_State->SetLevel(5);
    EXPECT_EQ(1, Rules()->m_StartInning);
    EXPECT_EQ(12, Rules()->m_InningCount);
    EXPECT_EQ(1, m_State->m_RangeMin);
    // A level that is no row changes nothing.
    m_State->SetLevel(77);
    EXPECT_EQ(5, m_State->m_LevelId);
}

TEST_F(MatchSessionStateTest, ALevelWithoutARangeRowStoresOnlyItsIdAndCode)
{
    Game::ValueRangeTable::get_Instance()->Unload();
    m_State->SetLevel(2);
    ASSERT_TRUE(Game::ValueRangeTable::get_Instance()->Load());
    EXPECT_EQ(2, m_State->m_LevelId);
    EXPECT_EQ(0, m_State->GetRangeCode()) << "range column 1 -> code 0";
    EXPECT_EQ(1, Rules()->m_StartInning) << "the rules keep their defaults";
    EXPECT_EQ(0, m_State->m_RangeMin);
}

TEST_F(MatchSessionStateTest, TheEntryLevelAppliesTheNextLevelUpToThree)
{
    struct Case
    {
        uint8_t entryLevel;
        int32_t levelId;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 4}, Case{4, 3}, Case{200, 3}})
    {
        m_State->m_LevelId = 3;
        m_State->m_Entry->SetEntry(c.entryLevel, 0);
        m_State->ApplyEntryLevel();
        EXPECT_EQ(c.levelId, m_State->m_LevelId) << int(c.entryLevel);
    }
}

TEST_F(MatchSessionStateTest, AnUnavailableStadiumGivesWayToTheFirstAvailableOne)
{
    m_State->SetStadium(3);
    EXPECT_EQ(3, m_State->GetStadiumId());
    EXPECT_EQ(3, m_State->m_StadiumId);
    m_State->SetStadium(7);
    EXPECT_EQ(1, m_State->GetStadiumId()) << "stadium 7 is not available";
    m_State->SetStadium(99);
    EXPECT_EQ(1, m_State->GetStadiumId()) << "no row: nothing changes";
}

TEST_F(MatchSessionStateTest, OptionsByKeyFallBackToTheFirstRowOfKeyZero)
{
    Game::SessionOptionRows* a = Game::SessionOptionTableA::get_Table();
    a->Add(Game::SessionOptionRow::New(1, 0, 10));
    a->Add(Game::SessionOptionRow::New(2, 5, 20));
    a->Add(Game::SessionOptionRow::New(3, 5, 30));
    m_State->SetOptionAByKey(5);
    EXPECT_EQ(2, m_State->m_OptionA) << "the earlier of two rows of the key";
    EXPECT_EQ(20, m_State->GetRulesValueA());
    m_State->SetOptionAByKey(9);
    EXPECT_EQ(1, m_State->m_OptionA);
    EXPECT_EQ(10, m_State->GetRulesValueA());

    Game::SessionOptionRows* b = Game::SessionOptionTableB::get_Table();
    b->Add(Game::SessionOptionRow::New(1, 0, 100));
    b->Add(Game::SessionOptionRow::New(4, 2, 400));
    m_State->SetOptionBByKey(4);
    EXPECT_EQ(4, m_State->m_OptionB) << "B's key is the row id";
    EXPECT_EQ(400, m_State->GetRulesValueB());
    m_State->SetOptionBByKey(2);
    EXPECT_EQ(1, m_State->m_OptionB) << "no row 2: the first row of second key 0";
    m_State->SetOptionB(8);
    EXPECT_EQ(1, m_State->m_OptionB) << "no row 8: unchanged";

    m_State->ApplyMatchSettings(5, 7, 3, 4);
    EXPECT_EQ(5, m_State->m_LevelId);
    EXPECT_EQ(1, m_State->GetStadiumId());
    EXPECT_EQ(30, m_State->GetRulesValueA());
    EXPECT_EQ(400, m_State->GetRulesValueB());
}

TEST_F(MatchSessionStateTest, ThePendingRulesValueIsAppliedOnce)
{
    m_State->SetPendingRulesValue(4);
    EXPECT_TRUE(m_State->m_HasPendingRulesValue);
    m_State->ApplyPendingRulesValue();
    EXPECT_EQ(4, Rules()->m_FirstValue);
    Rules()->m_FirstValue = 0;
    m_State->ApplyPendingRulesValue();
    EXPECT_EQ(0, Rules()->m_FirstValue);
}

TEST_F(MatchSessionStateTest, ASideTakesATeamWithItsPlayersAndWritesItsTeamInfo)
{
    AddTeamInfos();
    ASSERT_TRUE(m_State->SetFirstSideTeam(2101));
    SessionSide* first = m_State->m_FirstSide;
    EXPECT_EQ(2101, first->m_TeamId);
    EXPECT_EQ(1, first->m_Emblem) << "the team row's look";
    ASSERT_NE(nullptr, first->m_Players);
    EXPECT_EQ(10, first->m_Players->GetPlayers(Game::PlayerStore::kMainGroup)->m_Size) << "nine batters and a pitcher";
    EXPECT_EQ(2101, m_State->TeamInfoOfSide(1)->m_TeamId) << "the first side is home: side number 1";

    m_State->SetSideValue(first, 6);
    EXPECT_EQ(6, m_State->TeamInfoOfSide(1)->m_ExtraValue);
    EXPECT_EQ(6, first->m_SideValue);
    ASSERT_TRUE(m_State->SetFirstSideTeam(0));
    EXPECT_EQ(0, first->m_TeamId);
    EXPECT_EQ(0, first->m_Players->GetPlayers(Game::PlayerStore::kMainGroup)->m_Size) << "the players cleared";
    EXPECT_EQ(0, m_State->TeamInfoOfSide(1)->m_TeamId) << "the team info still takes 0";
    EXPECT_EQ(0, m_State->TeamInfoOfSide(1)->m_ExtraValue) << "mode 0 clears its side value";

    EXPECT_FALSE(m_State->SetSecondSideTeam(9999)) << "no team row";
    EXPECT_EQ(9999, m_State->TeamInfoOfSide(0)->m_TeamId) << "written before the row is looked up";
    EXPECT_EQ(0, m_State->m_SecondSide->m_TeamId);
    EXPECT_FALSE(m_State->SetSideTeam(2101, nullptr));
}

TEST_F(MatchSessionStateTest, SideIndexesDecideAwayAndHome)
{
    ASSERT_TRUE(m_State->SetFirstSideTeam(2101));
    ASSERT_TRUE(m_State->SetSecondSideTeam(2102));
    EXPECT_EQ(m_State->m_SecondSide, m_State->AwaySide());
    EXPECT_EQ(2102, m_State->AwayTeamId());
    EXPECT_EQ(2101, m_State->HomeTeamId());
    m_State->SetFirstSideIndex(0);
    EXPECT_EQ(0, m_State->FirstSideIndex());
    EXPECT_EQ(1, m_State->SecondSideIndex());
    EXPECT_EQ(m_State->m_FirstSide, m_State->AwaySide());
    EXPECT_EQ(m_State->m_SecondSide, m_State->HomeSide());
    EXPECT_EQ(m_State->m_SecondSide, m_State->SideByIndex(1));
    EXPECT_EQ(2101, m_State->TeamIdBySideIndex(0));
    EXPECT_EQ(m_State->m_FirstSide, m_State->SideOfTeam(2101));
    EXPECT_EQ(m_State->m_SecondSide, m_State->SideOfTeam(5)) << "any other team: the second side";
    ASSERT_TRUE(m_State->SetHomeTeam(2101));
    EXPECT_EQ(2101, m_State->SecondTeamId());
    m_State->SetFirstSideExtra(3);
    m_State->SetSecondSideExtra(4);
    EXPECT_EQ(3, m_State->FirstSideExtra());
    EXPECT_EQ(4, m_State->SecondSideExtra());
}

TEST_F(MatchSessionStateTest, SlotsHoldEachTeamOnceWithinTheirCount)
{
    m_State->SetSlot(4, 2101);
    m_State->SetSlot(-1, 2101);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), Slots()) << "indexes outside are ignored";
    EXPECT_EQ(0, m_State->GetSlot(9));
    EXPECT_FALSE(m_State->HasTeamInSlots(0)) << "free slots hold 0, yet 0 is no team";
    EXPECT_TRUE(m_State->AddTeamToSlot(2101));
    EXPECT_FALSE(m_State->AddTeamToSlot(2101)) << "already present";
    EXPECT_TRUE(m_State->AddTeamToSlot(2102));
    m_State->SetSlot(2, 2101);
    EXPECT_TRUE(m_State->AddTeamToSlot(2201));
    EXPECT_FALSE(m_State->AddTeamToSlot(2301)) << "full";
    EXPECT_EQ((std::vector<int32_t>{2101, 2102, 2101, 2201}), Slots());
    m_State->RemoveTeamFromSlot(2101);
    EXPECT_EQ((std::vector<int32_t>{0, 2102, 2101, 2201}), Slots()) << "only the first";
    EXPECT_FALSE(m_State->ApplySlotToFirstSide(0)) << "a free slot";
    EXPECT_FALSE(m_State->ApplySlotToFirstSide(8));
    EXPECT_TRUE(m_State->ApplySlotToFirstSide(1));
    EXPECT_EQ(2102, m_State->FirstTeamId());
    m_State->ClearSlots();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), Slots());
}

TEST_F(MatchSessionStateTest, GroupAndSheetIndexesOutsideTheThreeGroupsChangeNothingAndLog)
{
    GameLogTesting::Recorder log;
    Game::SessionMatchEntry* entry = ScriptNew<Game::SessionMatchEntry>();
    m_State->SetGroupInfo(1, 5, 4, 1);
    m_State->AddGroupEntry(1, entry);
    Game::SessionRecordGroup* group = (*m_State->GetGroups())[1];
    EXPECT_EQ(5, group->m_ValueA);
    EXPECT_EQ(1, group->m_ValueC);
    EXPECT_EQ(1, group->m_Entries->m_Size);
    EXPECT_EQ(0, log.Count(Game::GameLogKind::ErrorFormat));
    for (int32_t bad : {-1, 3, 250})
    {
        m_State->SetGroupInfo(bad, 9, 9, 9);
        m_State->AddGroupEntry(bad, entry);
        m_State->SetPitcherTotals(bad, Ints({9}));
        m_State->SetBatterTotals(bad, Ints({9}));
        m_State->SetStandingValue(bad, 0, 0, 9);
        m_State->FillStandingRow(bad, 0, 0, Ints({9}), nullptr);
        EXPECT_EQ(0.0f, m_State->GetStandingRate(bad, 0, 0));
        ScriptingArrayOf<int32_t>* values = Ints({1});
        m_State->ReadStandingRow(bad, 0, 0, values);
        EXPECT_EQ(nullptr, values);
        m_State->ReadStandingColumn(bad, 0, values);
        EXPECT_EQ(nullptr, values);
    }
    EXPECT_EQ(3 * 9, log.Count(Game::GameLogKind::ErrorFormat)) << "each refused call is reported";
    EXPECT_EQ(5, group->m_ValueA);
    EXPECT_EQ(1, group->m_Entries->m_Size);
    m_State->ClearGroupEntries();
    EXPECT_EQ(0, group->m_Entries->m_Size);
}

TEST_F(MatchSessionStateTest, SeasonLinesAndTotalsTakeAtMostEighteenCounters)
{
    std::vector<int32_t> twenty;
    for (int32_t i = 1; i <= 20; ++i)
        twenty.push_back(i);
    m_State->AddSeasonPitcher(501, Ints(twenty));
    m_State->AddSeasonBatter(502, Ints({3, 4}));
    ASSERT_EQ(1, m_State->m_Records->m_SeasonPitchers->m_Size);
    Game::PitcherStatLine* pitcher = ScriptListGet(m_State->m_Records->m_SeasonPitchers, 0);
    EXPECT_EQ(501, pitcher->m_PlayerId);
    EXPECT_EQ(18, pitcher->GetStat(17));
    Game::BatterStatLine* batter = ScriptListGet(m_State->m_Records->m_SeasonBatters, 0);
    EXPECT_EQ(4, batter->GetStat(1));
    EXPECT_EQ(0, batter->GetStat(2));

    m_State->SetPitcherTotals(2, Ints(twenty));
    m_State->SetBatterTotals(0, Ints({7}));
    m_State->SetStandingValue(1, 2, 3, 11);
    m_State->FillStandingRow(1, 4, 0, Ints({1, 2}), nullptr);
    ScriptingArrayOf<int32_t>* column = nullptr;
    m_State->ReadStandingColumn(1, 3, column);
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(11, (*column)[2]);
    EXPECT_EQ(18, (*m_State->GetPitcherTotals())[2]->GetStat(17));
    EXPECT_EQ(7, (*m_State->GetBatterTotals())[0]->GetStat(0));
    m_State->ResetTotals();
    EXPECT_EQ(0, (*m_State->GetPitcherTotals())[2]->GetStat(17));
    EXPECT_EQ(0, (*m_State->GetBatterTotals())[0]->GetStat(0));
    EXPECT_EQ(0, (*m_State->GetStandings())[1]->GetValue(2, 3));
    m_State->ClearSeasonLines();
    EXPECT_EQ(0, m_State->m_Records->m_SeasonPitchers->m_Size);
    EXPECT_EQ(0, m_State->m_Records->m_SeasonBatters->m_Size);
}

TEST_F(MatchSessionStateTest, ChoiceListsAreBuiltOnceAndRecordsFoundByListPosition)
{
    Game::SessionChoiceSource::AddRow(8, 80);
    Game::ChoiceList* a = m_State->GetChoicesA();
    ScriptListClear(Game::SessionChoiceSource::get_Rows());
    EXPECT_EQ(a, m_State->GetChoicesA()) << "held from the first use on";
    ASSERT_EQ(1, a->get_Count());
    EXPECT_EQ(80, a->GetAt(0)->m_Value);
    Game::ChoiceList* b = m_State->GetChoicesB();
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < b->get_Count(); ++i)
        keys.push_back(b->GetAt(i)->m_Key);
    EXPECT_EQ((std::vector<int32_t>{2301, 2401, 2201, 2101, 2102}), keys) << "the session teams by sort key";

    Game::TeamRecordList* ranked = Game::MatchNew<Game::TeamRecordList>(2);
    for (int32_t position : {4, 2})
    {
        Game::TeamRecord* record = ScriptNew<Game::TeamRecord>();
        record->m_ListIndex = position;
        record->m_TeamId = 2100 + position;
        ranked->Add(record);
    }
    EXPECT_EQ(nullptr, m_State->FindRecord(true, 2)) << "no lists yet";
    m_State->SetTeamRecordLists(nullptr, ranked);
    EXPECT_EQ(2102, m_State->FindRecord(true, 2)->m_TeamId);
    EXPECT_EQ(nullptr, m_State->FindRecord(true, 3));
    EXPECT_EQ(nullptr, m_State->FindRecord(false, 2));
}

// The replies and messages of the protocol, as their handlers call the model.
TEST_F(MatchSessionStateTest, TheMessageTableAsCalls)
{
    AddTeamInfos();
    // 7200: the date, slots cleared, schedules cleared, the listed teams.
    m_State->AddGroupEntry(0, ScriptNew<Game::SessionMatchEntry>());
    m_State->SetSlot(3, 2201);
    m_State->OnSlotsReply(45000.5, Ints({2101, 2102}));
    EXPECT_EQ(45000.5, m_State->m_ScheduleTime);
    EXPECT_EQ((std::vector<int32_t>{2101, 2102, 0, 0}), Slots());
    EXPECT_EQ(0, (*m_State->GetGroups())[0]->m_Entries->m_Size);
    // 7202: the records and their leaders.
    ScriptingListOf<Game::TeamRecord*>* records = ScriptListNew<Game::TeamRecord*>(0);
    Game::TeamRecord* record = ScriptNew<Game::TeamRecord>();
    record->m_TeamId = 2101;
    record->m_Wins = 3;
    record->m_ResultB = 1;
    ScriptListAdd(records, record);
    m_State->OnTeamRecordsReply(records);
    EXPECT_EQ(2101, m_State->m_RecordSummary->get_MostGamesTeam());
    EXPECT_EQ(75.0f, m_State->m_RecordSummary->get_BestRate());
    // 7204, 7206: a team into and out of the slots.
    EXPECT_TRUE(m_State->AddTeamToSlot(2201));
    m_State->RemoveTeamFromSlot(2101);
    EXPECT_EQ((std::vector<int32_t>{0, 2102, 2201, 0}), Slots());
    // 7210: the lobby opens; 7214: the entry request's values.
    m_State->m_LobbyState = LobbyState::kOpen;
    m_State->m_Entry->m_TeamId = 2102;
    m_State->m_Entry->SetEntry(2, 30);
    m_State->ApplyEntryLevel();
    EXPECT_EQ(3, m_State->m_LevelId);
    // 7223: one group's values, schedule and totals.
    Game::SessionMatchEntry* entry = ScriptNew<Game::SessionMatchEntry>();
    entry->SetTeams(1, 2101, 2102);
    EXPECT_TRUE(entry->m_Swapped);
    EXPECT_EQ(2102, entry->m_FirstTeamId);
    EXPECT_EQ(9999, entry->m_Year);
    m_State->SetGroupInfo(2, 1, 2, 3);
    m_State->AddGroupEntry(2, entry);
    m_State->SetBatterTotals(2, Ints({0, 12}));
    EXPECT_EQ(12, (*m_State->GetBatterTotals())[2]->GetStat(1));
    // 7225: season lines; 7230: the two record lists.
    m_State->AddSeasonBatter(30101, Ints({1, 4}));
    EXPECT_EQ(1, m_State->m_Records->m_SeasonBatters->m_Size);
    m_State->SetTeamRecordLists(Game::MatchNew<Game::TeamRecordList>(0), Game::MatchNew<Game::TeamRecordList>(0));
    EXPECT_NE(nullptr, m_State->m_Records->m_TeamRecords);
    // 10006: the match start.
    Game::SessionOptionTableA::get_Table()->Add(Game::SessionOptionRow::New(1, 0, 10));
    Game::SessionOptionTableB::get_Table()->Add(Game::SessionOptionRow::New(2, 0, 20));
    m_State->SetFirstSideIndex(0);
    m_State->m_MatchCode = 7;
    m_State->SetStadium(2);
    m_State->SetOptionAByKey(3);
    m_State->SetOptionBByKey(3);
    m_State->SetLevel(5);
    m_State->SetAwayTeam(2101);
    m_State->SetHomeTeam(2102);
    EXPECT_EQ(2101, m_State->TeamInfoOfSide(0)->m_TeamId);
    EXPECT_EQ(2102, m_State->TeamInfoOfSide(1)->m_TeamId);
    EXPECT_EQ(2, m_State->GetStadiumId());
    EXPECT_EQ(10, m_State->GetRulesValueA());
    EXPECT_EQ(20, m_State->GetRulesValueB());
    // 10012: the sending side's emblem and value.
    m_State->m_SecondSide->m_Emblem = 4;
    m_State->SetSideValue(m_State->m_SecondSide, 2);
    EXPECT_EQ(2, m_State->TeamInfoOfSide(1)->m_ExtraValue);
    // 10015: sides from (away, home).
    m_State->OnSideIndexesMessage(2102, 2101);
    EXPECT_EQ(2102, m_State->AwayTeamId());
    EXPECT_EQ(1, m_State->FirstSideIndex());
    // 10018: both ready; mode 1 uses 6, the others 11.
    for (const auto& c : {std::pair<int32_t, int32_t>{1, LobbyState::kBothReadyModeOne}, {2, LobbyState::kBothReady}, {0, LobbyState::kBothReady}})
    {
        m_State->m_Records->m_SessionMode = c.first;
        m_State->m_UserReady = false;
        m_State->m_OpponentReady = false;
        m_State->m_LobbyState = LobbyState::kOpen;
        m_State->OnReadyMessage(true);
        EXPECT_EQ(LobbyState::kOpen, m_State->m_LobbyState) << "one side only";
        m_State->OnReadyMessage(false);
        EXPECT_EQ(c.second, m_State->m_LobbyState) << c.first;
    }
    // 10024: closed by the other side; mode 1 back to 3, the others 8.
    for (const auto& c : {std::pair<int32_t, int32_t>{1, LobbyState::kOpen}, {2, LobbyState::kClosed}})
    {
        m_State->m_Records->m_SessionMode = c.first;
        m_State->SetFirstSideIndex(0);
        ASSERT_TRUE(m_State->SetSecondSideTeam(2102));
        m_State->OnSessionClosedMessage();
        EXPECT_EQ(1, m_State->FirstSideIndex());
        EXPECT_EQ(0, m_State->SecondTeamId());
        EXPECT_FALSE(m_State->m_UserReady || m_State->m_OpponentReady);
        EXPECT_EQ(c.second, m_State->m_LobbyState) << c.first;
    }
    // 10028: the match code.
    m_State->m_MatchCode = 2;
    EXPECT_EQ(2, m_State->GetMatchCode());
}

TEST_F(MatchSessionStateTest, ReadyFlagsTakeTheSentValueAndACutRecordsReplyKeepsTheLeaders)
{
    m_State->m_LobbyState = LobbyState::kOpen;
    m_State->OnReadyMessage(true, true);
    m_State->OnReadyMessage(false, true);
    EXPECT_EQ(LobbyState::kBothReady, m_State->m_LobbyState);
    m_State->OnReadyMessage(false, false);
    EXPECT_FALSE(m_State->m_OpponentReady) << "a notice of not ready clears the flag";
    EXPECT_TRUE(m_State->m_UserReady);

    ScriptingListOf<Game::TeamRecord*>* records = ScriptListNew<Game::TeamRecord*>(0);
    Game::TeamRecord* record = ScriptNew<Game::TeamRecord>();
    record->m_TeamId = 2101;
    record->m_Wins = 3;
    ScriptListAdd(records, record);
    m_State->OnTeamRecordsReply(records, false);
    EXPECT_EQ(1, m_State->m_RecordSummary->m_Records->get_Count()) << "the records before the cut are kept";
    EXPECT_EQ(0, m_State->m_RecordSummary->get_MostGamesTeam()) << "the leaders are not computed";
    m_State->OnTeamRecordsReply(records);
    EXPECT_EQ(2101, m_State->m_RecordSummary->get_MostGamesTeam());

    // The invitation record: a received challenge keeps the target sent.
    m_State->m_Entry->m_TeamId = 4711;
    m_State->SetInvitation(3, 88);
    EXPECT_EQ(4711, m_State->m_Entry->m_TeamId);
    EXPECT_EQ(3, m_State->m_Entry->m_Level);
    EXPECT_EQ(88, m_State->m_Entry->m_Value);
}

TEST_F(MatchSessionStateTest, TheBootstrapKeepsTheCurrentRecordThePitchingDecisionsRead)
{
    ASSERT_NE(nullptr, m_State->m_Current);
    m_State->m_Current->m_FlagValue = 1;
    m_State->Init();
    EXPECT_EQ(1, m_State->m_Current->m_FlagValue) << "Init leaves the match's record alone";
}
}  // namespace
