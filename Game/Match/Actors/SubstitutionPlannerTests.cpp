#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/AI/testing/DecisionTestSupport.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/SubstitutionPlanner.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MatchPlayer;
using Game::SubstitutionPlanner;

// Every rule below names situation 1, which holds for any lead and count.
constexpr int32_t kPlannerTestSituation = 1;

class SubstitutionPlannerTest : public DecisionTesting::DecisionFixture
{
protected:
    void SetUp() override
    {
        DecisionFixture::SetUp();
        UnloadRules();
        m_State->m_Scoreboard->m_AwayTotals = ScriptNew<Game::ScoreTotals>();
        m_State->m_Scoreboard->m_HomeTotals = ScriptNew<Game::ScoreTotals>();
        m_State->m_Scoreboard->m_Inning = 5;
        m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
        for (DecisionTesting::Team* team : {m_Home, m_Away})
        {
            team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, MatchPlayer*>>();
            team->m_BattingOrder = ScriptNewArray<MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
            team->m_PitchingStaff = ScriptNewArray<MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
        }
        // The home side fields: its pitcher is in the game, has thrown and
        // holds staff slot 0.
        m_Pitcher = NewPlayer(100, 1, false);
        m_Pitcher->m_PitchCount = 20;
        m_Pitcher->m_Record->m_PitcherOrder = 0;
        m_Home->m_PitcherFake = m_Pitcher;
        m_Home->m_Positions->Add(1, m_Pitcher);
        (*m_Home->m_PitchingStaff)[0] = m_Pitcher;
        // The away side bats: a position player who has been up once.
        m_Batter = NewPlayer(200, 7, false);
        m_Batter->m_Lineup->m_FieldPosition = 7;
        m_Batter->m_Stats->m_Batting->Add(static_cast<int32_t>(Game::BatterStat::PlateAppearances), 1);
        m_Away->m_BatterFake = m_Batter;
        (*m_Away->m_BattingOrder)[0] = m_Batter;
        m_Planner = Game::MatchNew<SubstitutionPlanner>(m_Controller);
        Game::PitchingDecisions::set_CurrentPitcherLine(nullptr);
        Game::SituationRule* any = ScriptNew<Game::SituationRule>();
        any->m_Id = kPlannerTestSituation;
        any->m_Value = any->m_Bases = any->m_Outs = any->m_Strikes = any->m_Balls = any->m_ScoreCode = -1;
        any->m_MinLead = -100;
        any->m_MaxLead = 100;
        ScriptListAdd(Game::SituationRuleTable::GetRows(), any);
    }
    void TearDown() override
    {
        UnloadRules();
        Game::PitchingDecisions::set_CurrentPitcherLine(nullptr);
        DecisionFixture::TearDown();
    }
    static void UnloadRules()
    {
        Game::ReliefRuleTable::get_Instance()->Unload();
        Game::PinchHitRuleTable::get_Instance()->Unload();
        Game::PinchRunRuleTable::get_Instance()->Unload();
        Game::DefenseSubRuleTable::get_Instance()->Unload();
        Game::SituationRuleTable::get_Instance()->Unload();
    }

    // A player whose record plays `position` (1: a pitcher), available
    // (not yet in the match) or not, with float ability 1 of `speed`.
    static MatchPlayer* NewPlayer(int32_t id, int32_t position, bool available, float speed = 0.0f)
    {
        DecisionTesting::Abilities* abilities = nullptr;
        MatchPlayer* player = DecisionTesting::NewPlayer(abilities);
        abilities->m_Derived = ScriptNewArray<float>(Game::PlayerAbilities::kDerivedCount);
        (*abilities->m_Derived)[1] = speed;
        Game::PlayerRecord* record = ScriptNew<Game::PlayerRecord>();
        record->m_Row = ScriptNew<Game::PlayerRow>();
        record->m_Row->m_Id = id;
        record->m_Row->m_Position = position;
        player->m_Record = record;
        player->m_PlayerId = id;
        player->m_Lineup = ScriptNew<Game::LineupSlot>();
        player->m_Lineup->m_FieldPosition = position == 1 ? 13 : position;
        player->m_Lineup->m_PitcherRole = position == 1 ? 1 : 13;
        player->m_Stats = Game::MatchNew<Game::PlayerMatchStats>(id, id, 0, 0);
        player->m_Stats->m_LineupPending = available;
        return player;
    }
    // An available reliever in staff slot `slot` of the fielding side.
    MatchPlayer* AddReliever(int32_t slot, bool available = true)
    {
        MatchPlayer* player = NewPlayer(300 + slot, 1, available);
        player->m_Record->m_PitcherOrder = slot;
        (*m_Home->m_PitchingStaff)[slot] = player;
        return player;
    }
    // A bench player (batting-order element `index`) of a side.
    static MatchPlayer* AddBench(DecisionTesting::Team* team, int32_t index, bool available = true, float speed = 0.0f)
    {
        MatchPlayer* player = NewPlayer(400 + index + (team->m_IsUser ? 100 : 0), 8, available, speed);
        (*team->m_BattingOrder)[index] = player;
        return player;
    }
    static void AddPitchingStat(MatchPlayer* player, Game::PitcherStat stat, int32_t amount)
    {
        player->m_Stats->m_Pitching->Add(static_cast<int32_t>(stat), amount);
    }
    static void AddBattingStat(MatchPlayer* player, Game::BatterStat stat, int32_t amount)
    {
        player->m_Stats->m_Batting->Add(static_cast<int32_t>(stat), amount);
    }

    // A relief rule without conditions and with the candidates given.
    static Game::ReliefRule* AddReliefRule(std::initializer_list<int32_t> candidates)
    {
        Game::ReliefRule* rule = ScriptNew<Game::ReliefRule>();
        rule->m_PlayKind = rule->m_PitcherClass = rule->m_Inning = rule->m_Outs = rule->m_Strikes = rule->m_Balls = -1;
        rule->m_Bases = rule->m_ScoreCode = rule->m_MaxLead = -1;
        rule->m_MinTallyCounter7 = rule->m_MinTallyCounter8 = rule->m_MinTallyDerived = rule->m_MinTallyCounter9 = -1;
        rule->m_MinLineCounter9 = rule->m_MinLineCounter1 = -1;
        rule->m_MinCondition = 0.0f;
        rule->m_Candidates = ScriptNewArray<int32_t>(Game::ReliefRule::kCandidateCount);
        int32_t i = 0;
        for (int32_t k : candidates)
            (*rule->m_Candidates)[i++] = k;
        for (; i < Game::ReliefRule::kCandidateCount; ++i)
            (*rule->m_Candidates)[i] = 6;
        ScriptListAdd(Game::ReliefRuleTable::GetRows(), rule);
        return rule;
    }
    static Game::PinchHitRule* AddPinchHitRule(int32_t hitCondition, int32_t takeFirst = -1, bool checkPosition = false)
    {
        Game::PinchHitRule* rule = ScriptNew<Game::PinchHitRule>();
        rule->m_ForPositionPlayers = true;
        rule->m_HitCondition = hitCondition;
        rule->m_TakeFirst = takeFirst;
        rule->m_CheckPosition = checkPosition;
        rule->m_MinInning = 1;
        rule->m_SituationId = kPlannerTestSituation;
        ScriptListAdd(Game::PinchHitRuleTable::GetRows(), rule);
        return rule;
    }
    static Game::PinchRunRule* AddPinchRunRule(int32_t base, int32_t pickMode)
    {
        Game::PinchRunRule* rule = ScriptNew<Game::PinchRunRule>();
        rule->m_Base = base;
        rule->m_PickMode = pickMode;
        rule->m_CheckPosition = false;
        rule->m_MinInning = 1;
        rule->m_SituationId = kPlannerTestSituation;
        ScriptListAdd(Game::PinchRunRuleTable::GetRows(), rule);
        return rule;
    }
    static Game::DefenseSubRule* AddDefenseRule(int32_t position, int32_t takeFirst = -1)
    {
        Game::DefenseSubRule* rule = ScriptNew<Game::DefenseSubRule>();
        rule->m_Position = position;
        rule->m_TakeFirst = takeFirst;
        rule->m_CheckPosition = false;
        rule->m_MinInning = 1;
        rule->m_SituationId = kPlannerTestSituation;
        ScriptListAdd(Game::DefenseSubRuleTable::GetRows(), rule);
        return rule;
    }
    // A fielder of the home side at a position who has batted.
    MatchPlayer* AddFielder(int32_t position, int32_t plateAppearances = 1)
    {
        MatchPlayer* player = NewPlayer(500 + position, position, false);
        AddBattingStat(player, Game::BatterStat::PlateAppearances, plateAppearances);
        m_Home->m_Positions->Add(position, player);
        return player;
    }

    SubstitutionPlanner* m_Planner;
};

TEST_F(SubstitutionPlannerTest, APitcherWhoHasNotThrownIsNeverRelieved)
{
    AddReliefRule({1});
    AddReliever(5);
    AddPitchingStat(m_Pitcher, Game::PitcherStat::Outs, 9);
    m_State->m_Scoreboard->m_Inning = 9;
    m_Pitcher->m_PitchCount = 0;
    EXPECT_EQ(nullptr, m_Planner->PickReliefByRules());
    EXPECT_EQ(nullptr, m_Planner->PickReliefSimple());
    m_Pitcher->m_PitchCount = 1;
    EXPECT_NE(nullptr, m_Planner->PickReliefByRules());
    EXPECT_NE(nullptr, m_Planner->PickReliefSimple());
}

TEST_F(SubstitutionPlannerTest, ANonPitcherOnTheMoundIsRelievedOnlyByTheFixedRule)
{
    m_Pitcher->m_Record->m_Row->m_Position = 7;
    m_Pitcher->m_PitchCount = 0;
    AddPitchingStat(m_Pitcher, Game::PitcherStat::Outs, 3);
    AddReliefRule({1});
    MatchPlayer* reliever = AddReliever(5);
    EXPECT_EQ(nullptr, m_Planner->PickReliefByRules());
    EXPECT_EQ(reliever, m_Planner->PickReliefSimple());
}

TEST_F(SubstitutionPlannerTest, TheFixedRuleWaitsForThreeOutsAndPrefersTheCloserInTheNinth)
{
    MatchPlayer* first = AddReliever(3);
    MatchPlayer* closer = AddReliever(10);
    AddReliever(1, false);
    AddPitchingStat(m_Pitcher, Game::PitcherStat::Outs, 2);
    m_State->m_Scoreboard->m_Inning = 9;
    EXPECT_EQ(nullptr, m_Planner->PickReliefSimple()) << "two outs";
    AddPitchingStat(m_Pitcher, Game::PitcherStat::Outs, 1);
    EXPECT_EQ(closer, m_Planner->PickReliefSimple()) << "ninth inning";
    m_State->m_Scoreboard->m_Inning = 10;
    EXPECT_EQ(first, m_Planner->PickReliefSimple()) << "tenth: the closer is one of many";
    closer->m_Stats->m_LineupPending = false;
    first->m_Stats->m_LineupPending = false;
    EXPECT_EQ(nullptr, m_Planner->PickReliefSimple());
}

TEST_F(SubstitutionPlannerTest, ReliefCandidateKIsStaffElementKPlusFourAndMustBeAvailable)
{
    AddReliefRule({2, 3});
    AddReliever(6, false);
    MatchPlayer* second = AddReliever(7);
    EXPECT_EQ(second, m_Planner->PickReliefByRules());
    second->m_Stats->m_LineupPending = false;
    EXPECT_EQ(nullptr, m_Planner->PickReliefByRules()) << "candidate 6 (slot 10) is empty";
    MatchPlayer* next = AddReliever(5);
    AddReliefRule({1});
    EXPECT_EQ(next, m_Planner->PickReliefByRules()) << "the next row";
}

TEST_F(SubstitutionPlannerTest, ACandidateOutsideTheStaffIsSkippedWithALogLine)
{
    AddReliefRule({7, -5, 1});
    MatchPlayer* reliever = AddReliever(5);
    GameLogTesting::Recorder log;
    EXPECT_EQ(reliever, m_Planner->PickReliefByRules());
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ(Game::GameLogKind::WarningFormat, log.Entries()[0].kind);
    EXPECT_EQ("7", log.Entries()[0].args.at(0));
    EXPECT_EQ("-5", log.Entries()[1].args.at(0));
}

TEST_F(SubstitutionPlannerTest, ThePitcherClassFollowsTheStaffSlot)
{
    struct Case
    {
        int32_t slot;
        int32_t column;
        bool applies;
    };
    const Case cases[] = {{0, 10, true}, {4, 10, true},  {4, 11, false}, {5, 11, true}, {9, 11, true}, {9, 12, false},
                          {10, 12, true}, {10, 10, false}, {-1, 10, true}, {0, 13, false}, {3, -1, true}};
    Game::ReliefRule* rule = AddReliefRule({1});
    MatchPlayer* reliever = AddReliever(5);
    for (const Case& c : cases)
    {
        m_Pitcher->m_Record->m_PitcherOrder = c.slot;
        rule->m_PitcherClass = c.column;
        EXPECT_EQ(c.applies ? reliever : nullptr, m_Planner->PickReliefByRules()) << c.slot << " " << c.column;
    }
}

TEST_F(SubstitutionPlannerTest, TheReliefBasesCodeHasItsOwnNumbering)
{
    Game::ReliefRule* rule = AddReliefRule({1});
    MatchPlayer* reliever = AddReliever(5);
    MatchPlayer* runner = NewPlayer(900, 8, false);
    // Runners on first, second, third; the codes that hold.
    struct Case
    {
        bool r1, r2, r3;
        std::vector<int32_t> codes;
    };
    const Case cases[] = {{false, false, false, {0, 8, -1}}, {true, false, false, {1}}, {false, true, false, {2}},
                          {false, false, true, {3}},         {true, true, true, {4}},   {true, true, false, {5}},
                          {true, false, true, {6}},          {false, true, true, {7}}};
    for (const Case& c : cases)
    {
        m_Defense->m_Players[11] = c.r1 ? runner : nullptr;
        m_Defense->m_Players[12] = c.r2 ? runner : nullptr;
        m_Defense->m_Players[13] = c.r3 ? runner : nullptr;
        for (int32_t code = 0; code <= 7; ++code)
        {
            rule->m_Bases = code;
            const bool holds = std::find(c.codes.begin(), c.codes.end(), code) != c.codes.end();
            EXPECT_EQ(holds ? reliever : nullptr, m_Planner->PickReliefByRules()) << c.r1 << c.r2 << c.r3 << " code " << code;
        }
    }
}

TEST_F(SubstitutionPlannerTest, ReliefConditionsReadTheMatchTheTallyAndThePitchersLine)
{
    Game::ReliefRule* rule = AddReliefRule({1});
    MatchPlayer* reliever = AddReliever(5);
    m_State->m_Outs = 2;
    m_State->m_Balls = 3;
    m_State->m_Strikes = 1;
    m_State->m_Scoreboard->m_HomeTotals->m_Runs = 2;  // the fielding home side leads by 2
    Game::PitcherStatLine* tally = Game::PitchingDecisions::get_CurrentPitcherLine();
    tally->Add(static_cast<int32_t>(Game::PitcherStat::HitsAllowed), 4);
    tally->Add(static_cast<int32_t>(Game::PitcherStat::HomeRunsAllowed), 1);
    tally->Add(static_cast<int32_t>(Game::PitcherStat::Walks), 2);
    tally->Add(static_cast<int32_t>(Game::PitcherStat::HitBatters), 1);
    tally->Add(static_cast<int32_t>(Game::PitcherStat::EarnedRuns), 2);
    AddPitchingStat(m_Pitcher, Game::PitcherStat::Outs, 12);
    AddPitchingStat(m_Pitcher, Game::PitcherStat::EarnedRuns, 3);
    m_Pitcher->m_Record->m_Condition = 5;

    struct Case
    {
        const char* name;
        int32_t Game::ReliefRule::*column;
        int32_t holds;
        int32_t fails;
    };
    const Case cases[] = {
        {"inning", &Game::ReliefRule::m_Inning, 5, 6},
        {"outs", &Game::ReliefRule::m_Outs, 2, 1},
        {"strikes", &Game::ReliefRule::m_Strikes, 1, 2},
        {"balls", &Game::ReliefRule::m_Balls, 3, 0},
        {"score code", &Game::ReliefRule::m_ScoreCode, 1, 2},
        {"max lead", &Game::ReliefRule::m_MaxLead, 2, 1},
        {"tally hits", &Game::ReliefRule::m_MinTallyCounter7, 4, 5},
        {"tally home runs", &Game::ReliefRule::m_MinTallyCounter8, 1, 2},
        {"tally walks and hit batters", &Game::ReliefRule::m_MinTallyDerived, 3, 4},
        {"tally runs", &Game::ReliefRule::m_MinTallyCounter9, 2, 3},
        {"line earned runs", &Game::ReliefRule::m_MinLineCounter9, 3, 4},
        {"line outs", &Game::ReliefRule::m_MinLineCounter1, 12, 13},
        {"play kind", &Game::ReliefRule::m_PlayKind, 1, 2},
    };
    for (const Case& c : cases)
    {
        rule->*c.column = c.holds;
        EXPECT_EQ(reliever, m_Planner->PickReliefByRules()) << c.name;
        rule->*c.column = c.fails;
        EXPECT_EQ(nullptr, m_Planner->PickReliefByRules()) << c.name;
        rule->*c.column = -1;
    }
    rule->m_MinCondition = 5.0f;
    EXPECT_EQ(reliever, m_Planner->PickReliefByRules());
    rule->m_MinCondition = 5.5f;
    EXPECT_EQ(nullptr, m_Planner->PickReliefByRules());
    rule->m_MinCondition = 0.0f;

    // Online play: kind 2 applies, kind 1 does not.
    ControlTesting::RecordingMode* online = ScriptNew<ControlTesting::RecordingMode>();
    online->m_Kind = 4;
    m_Controller->m_ModeSlot->m_Mode = online;
    rule->m_PlayKind = 2;
    EXPECT_EQ(reliever, m_Planner->PickReliefByRules());
    rule->m_PlayKind = 1;
    EXPECT_EQ(nullptr, m_Planner->PickReliefByRules());
}

TEST_F(SubstitutionPlannerTest, PinchHitRowsByHitCondition)
{
    MatchPlayer* hitter = AddBench(m_Away, 9);
    struct Case
    {
        int32_t condition;
        int32_t plateAppearances;
        int32_t walks;
        int32_t singles;
        bool sends;
    };
    // At-bats are plate appearances less walks (and sacrifices, hit batters).
    const Case cases[] = {{-1, 1, 0, 1, true}, {1, 3, 0, 0, true},  {1, 4, 1, 0, true},  {1, 4, 0, 0, false}, {1, 3, 0, 1, false},
                          {2, 4, 0, 0, true},  {2, 3, 0, 0, false}, {2, 5, 0, 0, false}, {3, 5, 0, 0, true},  {3, 7, 0, 0, true},
                          {3, 4, 0, 0, false}, {3, 6, 0, 1, false}, {0, 2, 0, 2, true}};
    Game::PinchHitRule* rule = AddPinchHitRule(-1);
    for (const Case& c : cases)
    {
        rule->m_HitCondition = c.condition;
        m_Batter->m_Stats->m_Batting->ResetCounters();
        AddBattingStat(m_Batter, Game::BatterStat::PlateAppearances, c.plateAppearances);
        AddBattingStat(m_Batter, Game::BatterStat::Walks, c.walks);
        AddBattingStat(m_Batter, Game::BatterStat::Singles, c.singles);
        EXPECT_EQ(c.sends ? hitter : nullptr, m_Planner->PickPinchHitter())
            << "condition " << c.condition << " appearances " << c.plateAppearances << " hits " << c.singles;
    }
}

TEST_F(SubstitutionPlannerTest, PinchHitterRowsCheckTheBatterKindTheInningAndTheBench)
{
    Game::PinchHitRule* rule = AddPinchHitRule(-1);
    MatchPlayer* hitter = AddBench(m_Away, 11);
    AddBench(m_Away, 9, false);
    EXPECT_EQ(hitter, m_Planner->PickPinchHitter()) << "the first available bench player";

    m_Batter->m_Stats->m_Batting->ResetCounters();
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter()) << "not yet up";
    AddBattingStat(m_Batter, Game::BatterStat::PlateAppearances, 1);

    rule->m_ForPositionPlayers = false;
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter()) << "a row for pitchers";
    rule->m_ForPositionPlayers = true;
    rule->m_MinInning = 6;
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter()) << "too early";
    rule->m_MinInning = 5;
    rule->m_SituationId = 99;
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter()) << "no such situation";
    rule->m_SituationId = kPlannerTestSituation;
    rule->m_TakeFirst = 0;
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter()) << "a row that takes nobody leaves the batter";
    rule->m_TakeFirst = -1;

    // The position check against the lowest rating of the scale (20).
    rule->m_CheckPosition = true;
    (*hitter->m_Record->m_PositionValues)[7] = 19;
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter());
    (*hitter->m_Record->m_PositionValues)[7] = 20;
    EXPECT_EQ(hitter, m_Planner->PickPinchHitter());
}

TEST_F(SubstitutionPlannerTest, NoRunnerNoPinchRunner)
{
    AddPinchRunRule(1, -1);
    AddBench(m_Away, 9);
    MatchPlayer* leaving = m_Batter;
    EXPECT_EQ(nullptr, m_Planner->PickPinchRunner(leaving));
    EXPECT_EQ(nullptr, leaving);
}

TEST_F(SubstitutionPlannerTest, PinchRunnerPicks)
{
    MatchPlayer* runner = NewPlayer(600, 8, false, 5.0f);
    m_Defense->m_Players[12] = runner;
    MatchPlayer* slow = AddBench(m_Away, 9, true, 6.0f);
    MatchPlayer* fastA = AddBench(m_Away, 10, true, 3.0f);
    MatchPlayer* fastB = AddBench(m_Away, 11, true, 3.0f);
    AddBench(m_Away, 12, true, 4.0f);
    Game::PinchRunRule* rule = AddPinchRunRule(2, 1);
    MatchPlayer* leaving = nullptr;
    EXPECT_EQ(fastB, m_Planner->PickPinchRunner(leaving)) << "lowest value, ties to the later";
    EXPECT_EQ(runner, leaving);
    (void)fastA;

    rule->m_PickMode = -1;
    EXPECT_EQ(slow, m_Planner->PickPinchRunner(leaving)) << "the first acceptable";
    EXPECT_EQ(runner, leaving);

    rule->m_PickMode = 0;
    EXPECT_EQ(nullptr, m_Planner->PickPinchRunner(leaving)) << "another pick never brings anyone in";
    EXPECT_EQ(nullptr, leaving);

    rule->m_PickMode = 1;
    rule->m_Base = 1;
    EXPECT_EQ(nullptr, m_Planner->PickPinchRunner(leaving)) << "nobody on first";
}

TEST_F(SubstitutionPlannerTest, APinchRunRowWithoutABaseWorksOnThePreviousRowsRunner)
{
    MatchPlayer* runner = NewPlayer(600, 8, false, 5.0f);
    m_Defense->m_Players[13] = runner;
    MatchPlayer* first = AddBench(m_Away, 9, true, 6.0f);
    AddPinchRunRule(3, 0);
    AddPinchRunRule(0, -1);
    MatchPlayer* leaving = nullptr;
    EXPECT_EQ(first, m_Planner->PickPinchRunner(leaving));
    EXPECT_EQ(runner, leaving);

    Game::PinchRunRuleTable::get_Instance()->Unload();
    AddPinchRunRule(0, -1);
    EXPECT_EQ(nullptr, m_Planner->PickPinchRunner(leaving)) << "no previous row";
}

TEST_F(SubstitutionPlannerTest, DefensiveReplacementByPosition)
{
    MatchPlayer* catcher = AddFielder(2);
    MatchPlayer* sub = AddBench(m_Home, 10);
    AddDefenseRule(2);
    MatchPlayer* leaving = nullptr;
    // The home side fields in the top half.
    EXPECT_EQ(sub, m_Planner->PickDefensiveSub(leaving));
    EXPECT_EQ(catcher, leaving);
}

TEST_F(SubstitutionPlannerTest, DefensiveRowsOutsideTwoToNineAreIgnored)
{
    AddBench(m_Home, 10);
    AddFielder(2);
    m_Home->m_Positions->Add(10, AddFielder(3));
    for (int32_t position : {1, 10, 0, -1})
    {
        Game::DefenseSubRuleTable::get_Instance()->Unload();
        AddDefenseRule(position);
        MatchPlayer* leaving = m_Batter;
        EXPECT_EQ(nullptr, m_Planner->PickDefensiveSub(leaving)) << position;
        EXPECT_EQ(nullptr, leaving) << position;
    }
}

TEST_F(SubstitutionPlannerTest, NoDefensiveReplacementLeavesNobodyLeaving)
{
    AddFielder(2);
    AddFielder(3, 0);
    AddBench(m_Home, 10, false);
    AddDefenseRule(3);
    AddDefenseRule(2);
    AddDefenseRule(2, 0);
    MatchPlayer* leaving = m_Batter;
    EXPECT_EQ(nullptr, m_Planner->PickDefensiveSub(leaving));
    EXPECT_EQ(nullptr, leaving) << "the last examined row's fielder stays";
}

TEST_F(SubstitutionPlannerTest, QuickMatchPlayersWithoutEntryOrLineupSlotAreNoError)
{
    // A quick match's players carry a bare record: no match entry, no
    // lineup slot.
    for (MatchPlayer* player : {m_Pitcher, m_Batter})
    {
        player->m_Stats = nullptr;
        player->m_Lineup = nullptr;
    }
    m_Defense->m_Players[11] = m_Batter;
    AddReliefRule({1})->m_MinLineCounter1 = 0;
    AddPinchHitRule(-1, -1, true);
    AddPinchRunRule(1, 1)->m_CheckPosition = true;
    AddDefenseRule(7);
    m_Home->m_Positions->Add(7, m_Batter);
    AddReliever(5);
    AddBench(m_Away, 9);
    AddBench(m_Home, 9);
    MatchPlayer* leaving = nullptr;
    EXPECT_EQ((*m_Home->m_PitchingStaff)[5], m_Planner->PickReliefByRules()) << "no outs counted: at least 0";
    EXPECT_EQ(nullptr, m_Planner->PickReliefSimple());
    EXPECT_EQ(nullptr, m_Planner->PickPinchHitter());
    EXPECT_EQ(nullptr, m_Planner->PickPinchRunner(leaving)) << "no slot: no position to fit";
    EXPECT_EQ(nullptr, m_Planner->PickDefensiveSub(leaving));
    EXPECT_EQ(nullptr, leaving);
}
}  // namespace
