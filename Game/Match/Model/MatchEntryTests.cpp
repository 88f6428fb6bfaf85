#include <gtest/gtest.h>
#include <string>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/TeamStatSheet.h"

namespace MatchEntryTest
{
using ControlTesting::Log;
using ControlTesting::Note;

// inning in the low 16 bits, runs in the high 16 bits.
int32_t Packed(int32_t inning, int32_t runs)
{
    return static_cast<int32_t>((static_cast<uint32_t>(runs) << 16) | static_cast<uint32_t>(inning));
}

// A side as the reply parsers leave it: every list there (empty), the
// extra counters only when a test adds some.
Game::MatchEntrySide* Filled(Game::MatchEntrySide* side)
{
    if (side->m_Players == nullptr)
        side->m_Players = ScriptListNew<Game::MatchEntryPlayer*>(4);
    if (side->m_BatterCounters == nullptr)
        side->m_BatterCounters = ScriptListNew<Game::MatchEntryCounter*>(4);
    if (side->m_PitcherCounters == nullptr)
        side->m_PitcherCounters = ScriptListNew<Game::MatchEntryCounter*>(4);
    if (side->m_Substitutions == nullptr)
        side->m_Substitutions = ScriptListNew<ScriptingObject*>(2);
    if (side->m_KeyedRecords == nullptr)
        side->m_KeyedRecords = ScriptListNew<Game::MatchEntryKeyedRecord*>(2);
    return side;
}

Game::MatchEntry* NewEntry()
{
    auto* entry = ScriptNew<Game::MatchEntry>();
    Filled(entry->m_AwaySide);
    Filled(entry->m_HomeSide);
    return entry;
}

Game::MatchEntryPlayer* AddPlayer(Game::MatchEntrySide* side, int32_t id, int32_t slot, int32_t pitchCode, int32_t order, int32_t position)
{
    if (side->m_Players == nullptr)
        side->m_Players = ScriptListNew<Game::MatchEntryPlayer*>(4);
    auto* entry = ScriptNew<Game::MatchEntryPlayer>();
    entry->m_InstanceId = id + 1000;
    entry->m_PlayerId = id;
    entry->m_BattingSlot = slot;
    entry->m_PitchCode = pitchCode;
    entry->m_PitchingOrder = order;
    entry->m_PositionCode = position;
    entry->m_PitchValue = id * 2;
    ScriptListAdd(side->m_Players, entry);
    return entry;
}

void AddSubstitution(Game::MatchEntrySide* side, int32_t incoming, int32_t outgoing)
{
    if (side->m_Substitutions == nullptr)
        side->m_Substitutions = ScriptListNew<ScriptingObject*>(2);
    ScriptListAdd(side->m_Substitutions, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(outgoing, incoming)));
}

void AddCounter(ScriptingListOf<Game::MatchEntryCounter*>*& list, int32_t id, int32_t counter, int32_t value)
{
    if (list == nullptr)
        list = ScriptListNew<Game::MatchEntryCounter*>(4);
    ScriptListAdd(list, Game::MatchNew<Game::MatchEntryCounter>(id, counter, value));
}

// --- Stat sheets ----------------------------------------------------------------

TEST(MatchEntry, ASubstitutionChainGivesTheLastIncomingPlayerTheNextSubOfTheSlot)
{
    auto* side = Filled(ScriptNew<Game::MatchEntrySide>());
    side->m_TeamKey = 77;
    AddPlayer(side, 2, 3, 0, 0, 6);    // B starts in slot 3
    AddPlayer(side, 1, 12, 0, 0, 13);  // A and C come from the bench
    AddPlayer(side, 3, 13, 0, 0, 13);
    AddPlayer(side, 9, 15, 5, 1, 1);   // the starting pitcher
    AddPlayer(side, 8, 15, 5, 0, 1);   // a reliever
    AddSubstitution(side, 1, 2);       // A for B
    AddSubstitution(side, 3, 1);       // C for A
    AddSubstitution(side, 8, 9);       // the reliever for the starter
    Game::TeamStatSheet* sheet = nullptr;
    ASSERT_TRUE(Game::MatchEntry::BuildStatSheet(sheet, side));
    ASSERT_EQ(3, ScriptListCount(sheet->m_Batters));
    const int32_t expected[3][3] = {{2, 1, 6}, {1, 2, 6}, {3, 3, 6}};   // id, sub, position
    for (int32_t i = 0; i < 3; ++i)
    {
        Game::BatterStatLine* line = ScriptListGet(sheet->m_Batters, i);
        EXPECT_EQ(expected[i][0], line->m_PlayerId);
        EXPECT_EQ(3, line->m_Order) << "every line in B's slot";
        EXPECT_EQ(expected[i][1], line->m_Entry);
        EXPECT_EQ(expected[i][2], line->m_PositionCode);
        EXPECT_EQ(77, line->m_TeamId);
    }
    ASSERT_EQ(2, ScriptListCount(sheet->m_Pitchers));
    EXPECT_EQ(9, ScriptListGet(sheet->m_Pitchers, 0)->m_PlayerId);
    EXPECT_EQ(10, ScriptListGet(sheet->m_Pitchers, 0)->m_PositionCode);
    EXPECT_EQ(8, ScriptListGet(sheet->m_Pitchers, 1)->m_PlayerId);
    EXPECT_EQ(2, ScriptListGet(sheet->m_Pitchers, 1)->m_Order);
    EXPECT_EQ(11, ScriptListGet(sheet->m_Pitchers, 1)->m_PositionCode);
    EXPECT_EQ(nullptr, sheet->m_Extras);
}

TEST(MatchEntry, CountersSkipUnknownPlayersAndIdsOutsideTheEighteenAndAMissingRelieverLosesHisFirst)
{
    auto* side = Filled(ScriptNew<Game::MatchEntrySide>());
    AddPlayer(side, 2, 0, 0, 0, 2);
    AddPlayer(side, 9, 15, 5, 1, 1);
    AddPlayer(side, 8, 15, 0, 4, 1);   // pitch code 4 or less: not a pitcher yet
    AddCounter(side->m_BatterCounters, 2, 0, 4);
    AddCounter(side->m_BatterCounters, 2, 18, 7);    // outside the counters: skipped
    AddCounter(side->m_BatterCounters, 2, -1, 7);
    AddCounter(side->m_BatterCounters, 2, 5, 0);     // batter values of 0 are not set
    AddCounter(side->m_BatterCounters, 55, 1, 1);    // unknown player
    AddCounter(side->m_PitcherCounters, 9, 3, 12);
    AddCounter(side->m_PitcherCounters, 8, 3, 5);    // adds 8 as order 1; lost
    AddCounter(side->m_PitcherCounters, 8, 4, 6);    // found now
    AddCounter(side->m_PitcherCounters, 56, 4, 6);   // no entry: nothing
    AddCounter(side->m_ExtraCounters, 2, 40, 3);
    AddCounter(side->m_ExtraCounters, 57, 40, 3);
    Game::TeamStatSheet* sheet = nullptr;
    ASSERT_TRUE(Game::MatchEntry::BuildStatSheet(sheet, side));
    Game::BatterStatLine* batter = sheet->FindBatter(2);
    ASSERT_NE(nullptr, batter);
    EXPECT_EQ(4, batter->GetStat(0));
    for (int32_t i = 1; i < Game::StatLineBase::kCounterCount; ++i)
        EXPECT_EQ(0, batter->GetStat(i)) << i;
    ASSERT_EQ(2, ScriptListCount(sheet->m_Pitchers));
    Game::PitcherStatLine* reliever = ScriptListGet(sheet->m_Pitchers, 1);
    EXPECT_EQ(8, reliever->m_PlayerId);
    EXPECT_EQ(1, reliever->m_Order);
    EXPECT_EQ(10, reliever->m_PositionCode);
    EXPECT_EQ(0, reliever->GetStat(3)) << "the first counter is lost";
    EXPECT_EQ(6, reliever->GetStat(4));
    EXPECT_EQ(12, sheet->FindPitcher(9)->GetStat(3));
    ASSERT_NE(nullptr, sheet->m_Extras);
    EXPECT_EQ(3, ScriptListCount(sheet->m_Extras)) << "every player entry";
    EXPECT_EQ(3, sheet->FindExtra(2)->Get(40));
}

TEST(MatchEntry, ASideWithoutPlayersBuildsNoSheet)
{
    auto* side = ScriptNew<Game::MatchEntrySide>();
    Game::TeamStatSheet* sheet = nullptr;
    EXPECT_FALSE(Game::MatchEntry::BuildStatSheet(sheet, side));
}

// --- End test -------------------------------------------------------------------

TEST(MatchEntry, IsOverFromTheNinthInningByHalfScoreAndOuts)
{
    struct Case
    {
        int32_t inning;
        int32_t half;
        int32_t outs;
        int32_t away;
        int32_t home;
        bool over;
    };
    const Case cases[] = {
        {9, 0, 3, 1, 2, true},
        {9, 0, 3, 2, 1, false},
        {9, 0, 2, 1, 2, false},
        {9, 1, 1, 1, 2, true},
        {9, 1, 3, 2, 2, false},
        {9, 1, 3, 3, 2, true},
        {10, 1, 0, 3, 2, false},
        {8, 1, 3, 0, 5, false},
    };
    for (const Case& c : cases)
    {
        auto* entry = ScriptNew<Game::MatchEntry>();
        entry->m_Inning = c.inning;
        entry->m_Half = c.half;
        entry->m_Outs = c.outs;
        ScriptListAdd(entry->m_AwaySide->m_PackedLineScore, Packed(1, c.away));
        ScriptListAdd(entry->m_HomeSide->m_PackedLineScore, Packed(2, c.home));
        ScriptListAdd(entry->m_HomeSide->m_PackedLineScore, 5);   // no runs
        EXPECT_EQ(c.over, entry->IsOver()) << c.inning << "/" << c.half << " outs " << c.outs << " " << c.away << "-" << c.home;
    }
}

// --- Result -------------------------------------------------------------------------

TEST(MatchEntry, FillResultDecodesTheLineScoresAndTakesTotalsFromTheSheets)
{
    auto* info = ScriptNew<Game::MatchInfo>();
    auto* entry = NewEntry();
    EXPECT_FALSE(entry->FillResult(info)) << "no result record";

    info->m_Result = ScriptNew<Game::MatchResult>();
    info->m_Result->m_WinningPitcher = 99;
    entry->m_Inning = 9;
    entry->m_Half = 1;
    entry->m_WinningPitcher = 9;
    entry->m_LosingPitcher = 19;
    Game::MatchEntrySide* away = entry->m_AwaySide;
    ScriptListAdd(away->m_PackedLineScore, Packed(2, 3));
    ScriptListAdd(away->m_PackedLineScore, 4);             // inning 4 without runs
    ScriptListAdd(away->m_PackedLineScore, Packed(7, 1));
    away->m_TotalsHits = 8;
    away->m_TotalsErrors = 1;
    away->m_TotalsWalksAndHitBatters = 2;
    Game::MatchEntrySide* home = entry->m_HomeSide;
    ScriptListAdd(home->m_PackedLineScore, Packed(9, 2));
    home->m_TotalsHits = 5;
    EXPECT_FALSE(entry->FillResult(info)) << "no play log: false, the rest filled";
    Game::MatchResult* result = info->m_Result;
    ASSERT_NE(nullptr, result->m_Scoreboard);
    EXPECT_EQ(3, result->m_Scoreboard->m_AwayLine->GetRuns(2));
    EXPECT_EQ(0, result->m_Scoreboard->m_AwayLine->GetRuns(4));
    EXPECT_EQ(1, result->m_Scoreboard->m_AwayLine->GetRuns(7));
    EXPECT_EQ(4, result->AwayRuns());
    EXPECT_EQ(2, result->HomeRuns());
    EXPECT_EQ(8, result->m_Scoreboard->m_AwayTotals->m_Hits) << "no lines: the entry's totals";
    EXPECT_EQ(2, result->m_Scoreboard->m_AwayTotals->m_WalksAndHitBatters);
    EXPECT_EQ(1, result->m_Scoreboard->m_AwayTotals->m_Errors);
    EXPECT_EQ(5, result->m_Scoreboard->m_HomeTotals->m_Hits);
    EXPECT_EQ(9, result->m_Scoreboard->m_Inning);
    EXPECT_EQ(1, result->m_Scoreboard->m_Half);
    EXPECT_EQ(9, result->m_WinningPitcher);
    EXPECT_EQ(19, result->m_LosingPitcher);
    ASSERT_NE(nullptr, result->m_AwaySheet);
    EXPECT_EQ(0, ScriptListCount(result->m_AwaySheet->m_Batters)) << "a sheet without lines leaves the entry's totals";

    // With sheets the totals come from their lines.
    AddPlayer(away, 2, 0, 0, 0, 2);
    AddPlayer(away, 9, 15, 5, 1, 1);
    AddCounter(away->m_BatterCounters, 2, static_cast<int32_t>(Game::BatterStat::Singles), 3);
    AddCounter(away->m_BatterCounters, 2, static_cast<int32_t>(Game::BatterStat::Walks), 2);
    AddCounter(away->m_BatterCounters, 2, 14, 1);
    AddCounter(away->m_PitcherCounters, 9, 17, 2);
    AddPlayer(home, 5, 0, 0, 0, 2);   // batters but no pitcher: no totals from the sheet
    entry->m_Plays = ScriptNew<Game::PlayLog>();
    EXPECT_TRUE(entry->FillResult(info));
    ASSERT_NE(nullptr, result->m_AwaySheet);
    ASSERT_NE(nullptr, result->m_HomeSheet);
    EXPECT_EQ(3, result->m_Scoreboard->m_AwayTotals->m_Hits);
    EXPECT_EQ(2, result->m_Scoreboard->m_AwayTotals->m_WalksAndHitBatters);
    EXPECT_EQ(3, result->m_Scoreboard->m_AwayTotals->m_Errors) << "batting counter 14 plus pitching counter 17";
    EXPECT_EQ(5, result->m_Scoreboard->m_HomeTotals->m_Hits);
    EXPECT_EQ(entry->m_Plays, result->m_PlayLog);
}

// --- Restore ------------------------------------------------------------------------

class EntryTeam : public PitchTesting::Team
{
public:
    bool Substitute(int32_t outgoing, int32_t incoming) override
    {
        Note("team" + std::to_string(m_Side) + ".sub(" + std::to_string(outgoing) + "," + std::to_string(incoming) + ")");
        return true;
    }
};

class EntryDefense : public PitchTesting::Defense
{
public:
    int32_t m_Resets;
    void ResetPositions() override { Note("defense.resetPositions"); }
    void ResetPlayer(Game::MatchPlayer*) override { ++m_Resets; }
    void TakeFieldingPositions() override { Note("defense.fielding"); }
    void TakeBasePositions() override { Note("defense.bases"); }
    void TakeHalfPositions() override { Note("defense.half"); }
};

class EntryFielders : public PitchTesting::Fielders
{
public:
    void Reset() override { Note("fielders.resetAll"); }
};

class EntryStadium : public Game::StadiumPresenter
{
public:
    void ApplyInning(int32_t inning) override { Note("stadium(" + std::to_string(inning) + ")"); }
};

class EntrySteps : public Game::PitchCycleSteps
{
public:
    void ApplyModifiers(Game::MatchController*) override { Note("modifiers"); }
};

class EntryStats : public Game::PlayerMatchStats
{
public:
    void ApplyKeyed(ScriptingObject* record) override { Note("keyed(" + std::to_string(static_cast<Game::MatchEntryKeyedRecord*>(record)->m_Key) + ")"); }
    void SetExtra(int32_t key, int32_t value) override { Note("extra(" + std::to_string(key) + "," + std::to_string(value) + ")"); }
};

class EntryFixture : public PitchTesting::PitchFixture
{
protected:
    EntryTeam* m_AwayTeam = nullptr;
    EntryTeam* m_HomeTeam = nullptr;
    EntryDefense* m_EntryDefense = nullptr;
    Game::PitchingDecisions* m_Decisions = nullptr;
    Game::MatchEntry* m_Entry = nullptr;

    // Batters base+1 to base+9 in slots 0 to 8; pitchers base+11 (position
    // 1) and base+12 in the staff.
    EntryTeam* MakeTeam(int32_t side, int32_t base)
    {
        EntryTeam* team = Game::MatchNew<EntryTeam>(m_Controller);
        team->m_Side = side;
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
        for (int32_t slot = 0; slot < 9; ++slot)
        {
            Game::MatchPlayer* player = NewPlayer(base + 1 + slot, 2 + slot % 8);
            auto* stats = ScriptNew<EntryStats>();
            player->m_Stats = stats;
            (*team->m_BattingOrder)[slot] = player;
        }
        (*team->m_PitchingStaff)[0] = NewPlayer(base + 11, 1);
        (*team->m_PitchingStaff)[1] = NewPlayer(base + 12, 0);
        ControlTesting::SetPitcher(team, (*team->m_PitchingStaff)[0]);
        return team;
    }

    void SetUp() override
    {
        PitchFixture::SetUp();
        Game::MatchController* c = m_Controller;
        m_AwayTeam = MakeTeam(0, 100);
        m_HomeTeam = MakeTeam(1, 200);
        c->m_AwayTeam = m_AwayTeam;
        c->m_HomeTeam = m_HomeTeam;
        m_EntryDefense = Game::MatchNew<EntryDefense>(c);
        c->m_Defense = m_EntryDefense;
        m_Defense = m_EntryDefense;
        c->m_Fielders = ScriptNew<EntryFielders>();
        c->m_Stadium = ScriptNew<EntryStadium>();
        c->m_Plays = ScriptNew<Game::PlayLog>();
        c->m_Spray = ScriptNew<Game::SprayChart>();
        m_Decisions = Game::MatchNew<Game::PitchingDecisions>(c);
        c->m_Decisions = m_Decisions;
        m_Decisions->Init();
        Game::PitchCycleSteps::s_Current = ScriptNew<EntrySteps>();
        m_Entry = NewEntry();
        Log().clear();
    }
    void TearDown() override
    {
        Game::PitchCycleSteps::s_Current = nullptr;
        Game::PitchingDecisions::s_Controller = nullptr;
        PitchFixture::TearDown();
    }
    Game::PlayerMatchStats* Record(int32_t side, int32_t id) { return Game::PitchingDecisions::FindRecord(id, side); }
    size_t At(const char* text) { return Log().find(text); }
};

TEST_F(EntryFixture, ApplyToRestoresInItsOrderAndGoesOnAtTheNextFixedStep)
{
    AddSubstitution(m_Entry->m_AwaySide, 112, 111);
    AddSubstitution(m_Entry->m_HomeSide, 212, 211);
    m_Entry->m_AwaySide->m_PitcherValue = 33;
    m_Entry->m_AwaySide->m_BatterIndex = 4;
    m_Entry->m_HomeSide->m_BatterIndex = 12;   // outside the line-up: 0
    auto* keyed = ScriptNew<Game::MatchEntryKeyedRecord>();
    keyed->m_Key = 103;
    ScriptListAdd(m_Entry->m_AwaySide->m_KeyedRecords, keyed);
    AddCounter(m_Entry->m_AwaySide->m_ExtraCounters, 104, 7, 8);
    m_Entry->m_Inning = 4;
    m_Entry->m_Half = 0;
    m_Entry->m_Outs = 1;
    m_Entry->m_Balls = 2;
    m_Entry->m_Strikes = 1;
    m_Entry->m_RunnerOnSecond = Game::MatchEntryRunner{105, 212};
    m_Entry->m_RunnerOnThird = Game::MatchEntryRunner{0, 211};   // empty base
    m_Machine->m_Pending = m_Machine->m_Current;

    EXPECT_TRUE(m_Entry->ApplyTo(m_Controller, false));
    const std::string log = Log();
    EXPECT_EQ(0u, At("team0.sub(111,112) team1.sub(211,212) keyed(103) extra(7,8) ")) << log;
    const size_t order[] = {At("keyed(103)"), At("extra(7,8)"), At("stadium(3)"), At("defense.half"), At("running.clear"),
        At("defense.resetPositions"), At("defense.fielding"), At("defense.bases"), At("fielders.resetAll"),
        At("defense.place(12,105)"), At("modifiers")};
    for (size_t i = 1; i < std::size(order); ++i)
    {
        ASSERT_NE(std::string::npos, order[i]) << i << ": " << log;
        EXPECT_LT(order[i - 1], order[i]) << i << ": " << log;
    }
    EXPECT_EQ(std::string::npos, At("defense.place(13")) << "an empty base";
    EXPECT_EQ(22, m_EntryDefense->m_Resets) << "both teams' players";
    EXPECT_EQ(33, m_AwayTeam->GetPitcher()->m_Fatigue);
    EXPECT_EQ(33, m_AwayTeam->GetPitcher()->m_FatigueLoad);
    EXPECT_EQ(4, m_AwayTeam->m_BatterIndex);
    EXPECT_EQ(0, m_HomeTeam->m_BatterIndex);
    EXPECT_EQ(4, m_State->get_Inning());
    EXPECT_EQ(1, m_State->m_Outs);
    EXPECT_EQ(2, m_State->m_Balls);
    EXPECT_EQ(1, m_State->m_Strikes);
    EXPECT_EQ(Record(1, 212), Record(0, 105)->m_Faced) << "the runner linked to his pitcher";
    EXPECT_EQ(17, m_Machine->m_Current) << "applied at the next fixed step";
    EXPECT_EQ(3, m_Machine->m_Pending);
}

TEST_F(EntryFixture, QuickRestoresSkipTheStageAndTheBattedBallTable)
{
    m_Entry->m_SideTable = ScriptNew<Game::SprayChart>();
    m_Entry->m_SideTable->Record(0, 1, 2, 1, true, 0);
    Game::SprayChart* before = m_Controller->m_Spray;
    m_Entry->ApplyTo(m_Controller, true);
    EXPECT_EQ(std::string::npos, At("stadium")) << Log();
    EXPECT_EQ(std::string::npos, At("running.clear"));
    EXPECT_EQ(std::string::npos, At("defense.resetPositions"));
    EXPECT_NE(std::string::npos, At("modifiers"));
    EXPECT_EQ(before, m_Controller->m_Spray);

    m_Entry->ApplyTo(m_Controller, false);
    ASSERT_NE(before, m_Controller->m_Spray);
    EXPECT_NE(m_Entry->m_SideTable, m_Controller->m_Spray) << "a copy: the entry stays as it was";
    EXPECT_EQ(1, m_Controller->m_Spray->GetSide(0)->GetCounter(Game::SpraySide::kHits));

    Game::SprayChart* restored = m_Controller->m_Spray;
    m_Entry->m_MatchType = 3;
    m_Entry->ApplyTo(m_Controller, false);
    EXPECT_EQ(restored, m_Controller->m_Spray) << "match type 3 keeps no table";
}

TEST_F(EntryFixture, LineScoresCountRulePlaysAndCounters)
{
    ScriptListAdd(m_Entry->m_AwaySide->m_PackedLineScore, Packed(1, 2));
    ScriptListAdd(m_Entry->m_AwaySide->m_PackedLineScore, 3);   // inning 3, no runs: skipped
    ScriptListAdd(m_Entry->m_HomeSide->m_PackedLineScore, Packed(2, 1));
    m_Entry->m_Inning = 3;
    m_Entry->m_Half = 2;   // ignored
    m_Entry->m_Balls = 1;
    m_State->m_CountRule = 1;
    AddCounter(m_Entry->m_AwaySide->m_BatterCounters, 101, 0, 4);
    AddCounter(m_Entry->m_AwaySide->m_BatterCounters, 101, 18, 9);    // outside the 18: skipped
    AddCounter(m_Entry->m_AwaySide->m_BatterCounters, 150, 0, 9);     // unknown: skipped
    AddCounter(m_Entry->m_HomeSide->m_PitcherCounters, 211, 2, 0);
    AddCounter(m_Entry->m_HomeSide->m_PitcherCounters, 211, 3, 7);
    AddCounter(m_Entry->m_HomeSide->m_PitcherCounters, 201, 3, 7);    // a batter, not a pitcher
    AddCounter(m_Entry->m_HomeSide->m_PitcherCounters, 211, 99, 7);
    m_Entry->m_Plays = ScriptNew<Game::PlayLog>();
    for (int32_t type : {3, 4})
    {
        auto* event = ScriptNew<Game::PlayLogEvent>();
        event->m_Type = type;
        m_Entry->m_Plays->Add(event);
    }
    m_Controller->m_ModeRecords = Game::MatchNew<Game::ModeSideRecords>(m_Controller);
    m_Entry->ApplyTo(m_Controller, true);

    Game::Scoreboard* board = m_State->m_Scoreboard;
    EXPECT_EQ(2, board->m_AwayLine->GetRuns(1));
    EXPECT_EQ(1, board->m_HomeLine->GetRuns(2));
    EXPECT_EQ(3, m_State->get_Inning());
    EXPECT_EQ(0, m_State->get_HalfFlag()) << "a half of 2 is ignored";
    EXPECT_EQ(3, m_State->m_Balls) << "count rule 1";
    EXPECT_EQ(2, m_State->m_Strikes);
    EXPECT_EQ(4, Record(0, 101)->m_Batting->GetStat(0));
    for (int32_t i = 1; i < Game::StatLineBase::kCounterCount; ++i)
        EXPECT_EQ(0, Record(0, 101)->m_Batting->GetStat(i));
    EXPECT_EQ(7, Record(1, 211)->m_Pitching->GetStat(3));
    EXPECT_EQ(0, Record(1, 201)->m_Pitching->GetStat(3));
    EXPECT_EQ(2, m_Controller->m_Plays->get_Count());
    EXPECT_EQ(0, m_Controller->m_ModeRecords->CountNewPlays()) << "the restored plays count as reported";
}

TEST_F(EntryFixture, TheResumedState)
{
    struct Case
    {
        int32_t outs;
        bool resumeAtBat;
        bool gameOver;
        int32_t state;
    };
    const Case cases[] = {{1, false, false, 3}, {1, true, false, 16}, {3, true, false, 31}, {3, false, true, 35}};
    for (const Case& c : cases)
    {
        auto* entry = NewEntry();
        entry->m_Outs = c.outs;
        entry->m_ResumeAtBat = c.resumeAtBat;
        entry->m_Inning = 9;
        entry->m_Half = 1;
        if (c.gameOver)
            ScriptListAdd(entry->m_HomeSide->m_PackedLineScore, Packed(9, 1));
        m_State->m_Scoreboard->Init(1, 12);
        m_Machine->m_Pending = m_Machine->m_Current;
        entry->ApplyTo(m_Controller, true);
        EXPECT_EQ(c.state, m_Machine->m_Pending) << c.outs << " outs";
        EXPECT_EQ(17, m_Machine->m_Current);
    }
}

TEST_F(EntryFixture, ACompletedEntryRestoresOnlyLineupsAndKeyedRecordsAndStillTheModifiers)
{
    m_Entry->m_Completed = true;
    AddSubstitution(m_Entry->m_HomeSide, 212, 211);
    auto* keyed = ScriptNew<Game::MatchEntryKeyedRecord>();
    keyed->m_Key = 205;
    ScriptListAdd(m_Entry->m_HomeSide->m_KeyedRecords, keyed);
    AddCounter(m_Entry->m_AwaySide->m_BatterCounters, 101, 0, 4);
    m_Entry->m_Outs = 2;
    m_Machine->m_Pending = m_Machine->m_Current;
    EXPECT_TRUE(m_Entry->ApplyTo(m_Controller, false));
    EXPECT_EQ("team1.sub(211,212) keyed(205) modifiers ", Log());
    EXPECT_EQ(1, Record(0, 101)->m_Batting->GetStat(0)) << "the lineup's one game, not the entry's counter 4";
    EXPECT_EQ(0, m_State->m_Outs);
    EXPECT_EQ(m_Machine->m_Current, m_Machine->m_Pending) << "no play state requested";
}
TEST_F(EntryFixture, BeginningPlayRestoresTheInfosEntry)
{
    m_Entry->m_Completed = true;
    Game::MatchContext::BeginPlay(nullptr);
    EXPECT_EQ(std::string::npos, At("modifiers")) << "no entry: nothing restored";
    Game::MatchContext::s_Info->m_Entry = m_Entry;
    Log().clear();
    Game::MatchContext::BeginPlay(nullptr);
    EXPECT_NE(std::string::npos, At("modifiers")) << Log();
    Game::MatchContext::s_Info->m_Entry = nullptr;
}
}  // namespace MatchEntryTest

NUVEX_SCRIPT_CLASS(MatchEntryTest::EntryTeam, PitchTesting::Team, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntryTeam");
NUVEX_SCRIPT_CLASS(MatchEntryTest::EntryDefense, PitchTesting::Defense, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntryDefense");
NUVEX_SCRIPT_CLASS(MatchEntryTest::EntryFielders, PitchTesting::Fielders, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntryFielders");
NUVEX_SCRIPT_CLASS(MatchEntryTest::EntryStadium, Game::StadiumPresenter, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntryStadium");
NUVEX_SCRIPT_CLASS(MatchEntryTest::EntrySteps, Game::PitchCycleSteps, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntrySteps");
NUVEX_SCRIPT_CLASS(MatchEntryTest::EntryStats, Game::PlayerMatchStats, NUVEX_GAME_ASSEMBLY, "MatchEntryTest", "EntryStats");
