#include <gtest/gtest.h>
#include <string>
#include "Game/Data/AiRuleTables.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Model/ScoreTotals.h"

namespace SubstitutionsTest
{
using ControlTesting::Log;
using ControlTesting::Note;

// The controller's lineup editor reduced to booking the pairs the
// controller asks for (in, out), refusing ids that are not players and a
// player replacing himself: these tests follow the controller's flow, not
// the editor's slots, which read a whole fielded lineup.
class PairBook : public Game::SubstitutionBook
{
public:
    ScriptingListOf<ScriptingObject*>* m_Pairs;
    void Begin(bool battingSide) override
    {
        m_Pairs = ScriptListNew<ScriptingObject*>(2);
        m_BattingSide = battingSide;
        m_Open = true;
    }
    bool Add(int32_t inId, int32_t outId) override
    {
        if (!m_Open || inId <= 0 || outId <= 0 || inId == outId)
            return false;
        ScriptListAdd(m_Pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(outId, inId)));
        return true;
    }
    bool TakeList(ScriptingListOf<ScriptingObject*>*& list) override
    {
        list = m_Pairs;
        return m_Open && ScriptListCount(m_Pairs) > 0;
    }
    void Clear() override { m_Open = false; }
};

// A planner that proposes what the test scripted.
class Planner : public Game::SubstitutionPlanner
{
public:
    Game::MatchPlayer* m_ByRules;
    Game::MatchPlayer* m_Simple;
    Game::MatchPlayer* m_PinchHitter;
    Game::MatchPlayer* m_PinchRunner;
    Game::MatchPlayer* m_RunnerLeaving;
    Game::MatchPlayer* m_Defensive;
    Game::MatchPlayer* m_FielderLeaving;
    Game::MatchPlayer* PickReliefByRules() override { return m_ByRules; }
    Game::MatchPlayer* PickReliefSimple() override { return m_Simple; }
    Game::MatchPlayer* PickPinchHitter() override { return m_PinchHitter; }
    Game::MatchPlayer* PickPinchRunner(Game::MatchPlayer*& leaving) override
    {
        leaving = m_RunnerLeaving;
        return m_PinchRunner;
    }
    Game::MatchPlayer* PickDefensiveSub(Game::MatchPlayer*& leaving) override
    {
        leaving = m_FielderLeaving;
        return m_Defensive;
    }
};

// A team that logs its swaps and sorts; it refuses the outgoing id 99.
class Team : public PitchTesting::Team
{
public:
    bool Substitute(int32_t outgoing, int32_t incoming) override
    {
        Note("team" + std::to_string(m_Side) + ".sub(" + std::to_string(outgoing) + "," + std::to_string(incoming) + ")");
        return outgoing != 99;
    }
    void SortLogSecond() override { Note("team" + std::to_string(m_Side) + ".sortBatting"); }
    void SortLogFirst() override { Note("team" + std::to_string(m_Side) + ".sortFielding"); }
};

class Abilities : public PitchTesting::Abilities
{
public:
    int32_t m_Id;
    void Refresh() override { Note("abilities" + std::to_string(m_Id)); }
};

class Stats : public Game::PlayerMatchStats
{
public:
    int32_t m_Id;
    void Rebind() override { Note("stats" + std::to_string(m_Id)); }
};

// The spray chart's zone counters of a side and its last batted ball:
// "<z0><z1><z2> hand/zone/hit" ("-" without a ball).
std::string SprayText(Game::SprayChart* spray, int32_t side)
{
    Game::SpraySide* counts = spray->GetSide(side);
    std::string text;
    for (int32_t zone = 0; zone < 3; ++zone)
        text += std::to_string(counts->GetCounter(zone));
    const int32_t balls = ScriptListCount(counts->m_Entries);
    if (balls == 0)
        return text + " -";
    Game::SprayEntry* last = ScriptListGet(counts->m_Entries, balls - 1);
    return text + " " + std::to_string(last->m_Hand) + "/" + std::to_string(last->m_Zone) + "/" + (last->m_Hit ? "1" : "0");
}

class Defense : public PitchTesting::Defense
{
public:
    void PlayReaction(int32_t position, int32_t kind, int32_t reaction, bool) override
    {
        Note("defense.reaction(" + std::to_string(position) + "," + std::to_string(kind) + "," + std::to_string(reaction) + ")");
    }
};

class Camera : public PitchTesting::Camera
{
public:
    void AimAtTarget() override { Note(std::string("camera.aim(") + (m_Target != nullptr ? "ball" : "none") + ")"); }
};

class HookFunctions : public ScriptingObject
{
public:
    static Game::ResultCode Substitution(int32_t side, ScriptingObject* list)
    {
        auto* pairs = static_cast<ScriptingListOf<ScriptingObject*>*>(list);
        auto* pair = static_cast<Game::SubstitutionPair*>(ScriptListGet(pairs, 0));
        Note("hook(" + std::to_string(side) + "," + std::to_string(pair->m_PlayerInId) + "," + std::to_string(pair->m_PlayerOutId) + ")");
        return Game::ResultCode::Ok();
    }
};

void SubstitutionsTestVibrate()
{
    Note("vibrate");
}

int32_t SubstitutionsTestClassify(int32_t home, int32_t away, int32_t runsThisHalf, bool side, int32_t inning)
{
    Note("classify(" + std::to_string(home) + "," + std::to_string(away) + "," + std::to_string(runsThisHalf) + "," + (side ? "1" : "0") + "," + std::to_string(inning) + ")");
    return 4;
}

bool SubstitutionsTestReaction(int32_t situation, int32_t, int32_t, bool, int32_t& kind, int32_t& reaction)
{
    kind = 3;
    reaction = situation * 10;
    return true;
}

int32_t SubstitutionsTestZone(NuvexEngine::Vector2 point)
{
    return static_cast<int32_t>(point.x);
}

class SubstitutionsFixture : public PitchTesting::PitchFixture
{
protected:
    Planner* m_Planner = nullptr;
    Team* m_AwayTeam = nullptr;
    Team* m_HomeTeam = nullptr;
    Game::SprayChart* m_Spray = nullptr;

    void SetUp() override
    {
        PitchFixture::SetUp();
        Game::MatchController* c = m_Controller;
        m_AwayTeam = NewTeam(0, m_Batter, m_Away->GetPitcher());
        m_HomeTeam = NewTeam(1, m_Home->GetCurrentBatter(), m_Pitcher);
        c->m_AwayTeam = m_AwayTeam;
        c->m_HomeTeam = m_HomeTeam;
        m_Planner = Game::MatchNew<Planner>(c);
        c->m_SubChooser = m_Planner;
        c->m_Substitutions = ScriptNew<PairBook>();
        auto* defense = Game::MatchNew<Defense>(c);
        c->m_Defense = defense;
        m_Defense = defense;
        auto* camera = Game::MatchNew<Camera>(c);
        c->m_CameraDirector = camera;
        m_Camera = camera;
        m_Spray = ScriptNew<Game::SprayChart>();
        c->m_Spray = m_Spray;
        c->m_Plays = ScriptNew<Game::PlayLog>();
        c->m_OnlinePlays = ScriptNew<Game::PlayLog>();
        Game::MatchOptions::s_Vibrate = &SubstitutionsTestVibrate;
        Log().clear();
    }
    void TearDown() override
    {
        Game::MatchOptions::s_Vibrate = nullptr;
        Game::StrikeoutReaction::s_Classify = nullptr;
        Game::StrikeoutReaction::s_PickReaction = nullptr;
        Game::MatchGeometry::s_ZoneIndex = nullptr;
        ScriptListClear(Game::SituationRuleTable::GetRows());
        PitchFixture::TearDown();
    }
    Team* NewTeam(int32_t side, Game::MatchPlayer* batter, Game::MatchPlayer* pitcher)
    {
        Team* team = Game::MatchNew<Team>(m_Controller);
        team->m_Side = side;
        ControlTesting::SetCurrentBatter(team, batter);
        ControlTesting::SetPitcher(team, pitcher);
        return team;
    }
    // Auto play for the fielding (home) and the batting (away) team.
    void Auto(bool fielding, bool batting)
    {
        m_State->m_AutoPlayAllowed = true;
        m_HomeTeam->m_AutoPlay = fielding ? 1 : 0;
        m_AwayTeam->m_AutoPlay = batting ? 1 : 0;
    }
    void InstallSubstitutionHook()
    {
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<HookFunctions>(), "Substitution");
        Game::ModeSideRecords::SubstitutionHook = static_cast<Game::ModeSubstitutionHook*>(
            ScriptingDelegateCreate(ScriptingClassOf<Game::ModeSubstitutionHook>(), nullptr, method));
        m_Controller->m_ModeRecords = Game::MatchNew<Game::ModeSideRecords>(m_Controller);
    }
};

// --- RunCpuSubstitutions ----------------------------------------------------------

TEST_F(SubstitutionsFixture, ARelieverIsAppliedLocallyAndState33FollowsAtTheNextFixedStep)
{
    Auto(true, false);
    m_Planner->m_ByRules = NewPlayer(7, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) team1.sub(1,7) team1.sortFielding ");
    EXPECT_EQ(m_Machine->m_Current, 17) << "not applied at once";
    EXPECT_EQ(m_Machine->m_Pending, 33);
}

TEST_F(SubstitutionsFixture, TheExtraFlagAsksTheSecondReliefRule)
{
    Auto(true, false);
    m_State->m_ExtraFlag = true;
    m_Planner->m_ByRules = NewPlayer(7, 0);
    m_Planner->m_Simple = NewPlayer(8, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) team1.sub(1,8) team1.sortFielding ");
}

TEST_F(SubstitutionsFixture, ARefusedPairOrListAnswersFalse)
{
    Auto(true, true);
    const int32_t pending = m_Machine->m_Pending;
    m_Planner->m_ByRules = m_Pitcher;   // the pitcher for himself: the book refuses
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions());
    m_Planner->m_ByRules = nullptr;
    m_Planner->m_PinchHitter = NewPlayer(-3, 0);   // not a player id
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(m_Machine->m_Pending, pending) << "no state requested";
    EXPECT_EQ(m_Machine->m_Current, 17);
}

TEST_F(SubstitutionsFixture, WithoutAPickOrAutoPlayNothingStarts)
{
    Auto(true, true);
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions()) << "nothing proposed";
    m_Planner->m_PinchRunner = NewPlayer(30, 0);
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions()) << "a pinch runner needs the runner he replaces";
    m_Planner->m_Defensive = NewPlayer(31, 0);
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions()) << "a defensive change needs the fielder he replaces";
    Auto(false, false);
    m_Planner->m_ByRules = NewPlayer(7, 0);
    m_Planner->m_PinchHitter = NewPlayer(8, 0);
    EXPECT_FALSE(m_Controller->RunCpuSubstitutions()) << "the user plays both teams";
    EXPECT_EQ(Log(), "");
}

TEST_F(SubstitutionsFixture, ADefensiveChangeComesOnlyWithoutAReliever)
{
    Auto(true, false);
    m_Planner->m_Defensive = NewPlayer(31, 0);
    m_Planner->m_FielderLeaving = NewPlayer(4, 4);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) team1.sub(4,31) team1.sortFielding ");
}

TEST_F(SubstitutionsFixture, BattingChangesGoToTheReporterWithModeRecordsAndState34)
{
    Auto(false, true);
    InstallSubstitutionHook();
    m_Planner->m_PinchHitter = NewPlayer(40, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) hook(0,40,50) m1.exit(17) v1.exit(17) m1.enter(34) v1.enter(34) ");
    EXPECT_EQ(m_Machine->m_Current, 34) << "applied at once";
    Game::ModeSideRecords::SubstitutionHook = nullptr;
}

TEST_F(SubstitutionsFixture, UnderRuleFlag3AReliefPitcherIsAppliedLocallyButAPinchRunnerIsReported)
{
    InstallSubstitutionHook();
    m_State->m_RuleFlag3 = true;
    Auto(true, false);
    m_Planner->m_ByRules = NewPlayer(7, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) team1.sub(1,7) team1.sortFielding ");
    EXPECT_EQ(m_Machine->m_Pending, 33);

    Log().clear();
    Auto(false, true);
    m_Planner->m_PinchRunner = NewPlayer(41, 0);
    m_Planner->m_RunnerLeaving = NewPlayer(61, 12);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "audio.cue(16) hook(0,41,61) m1.exit(17) v1.exit(17) m1.enter(34) v1.enter(34) ");
    EXPECT_EQ(m_Machine->m_Current, 34);
    Game::ModeSideRecords::SubstitutionHook = nullptr;
}

TEST_F(SubstitutionsFixture, OnlineKindsSetTheFlagsForEverythingButARelieverAndRelayTheList)
{
    SetKind(4);
    Auto(true, false);
    m_State->m_OnlineFlagA = true;
    m_State->m_OnlineFlagB = true;
    m_Planner->m_ByRules = NewPlayer(7, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "relay.10069(1,0,0) relay.10071(0) ");
    EXPECT_TRUE(m_State->m_OnlineFlagA) << "a reliever leaves the flags alone";
    EXPECT_TRUE(m_State->m_OnlineFlagB);

    Log().clear();
    Auto(false, true);
    m_AwayTeam->m_IsUser = false;
    m_Planner->m_PinchHitter = NewPlayer(40, 0);
    EXPECT_TRUE(m_Controller->RunCpuSubstitutions());
    EXPECT_EQ(Log(), "relay.10069(1,1,0) relay.10071(1) ");
    EXPECT_FALSE(m_State->m_OnlineFlagA) << "the away team is not the user's";
    EXPECT_TRUE(m_State->m_OnlineFlagB);
    EXPECT_EQ(m_Machine->m_Current, 17);
}

// --- ApplySubstitutions -------------------------------------------------------------

TEST_F(SubstitutionsFixture, APinchRunnerTakesTheBaseOnlyForTheBattingTeam)
{
    m_Defense->m_AtPosition[12] = NewPlayer(61, 12);
    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(2);
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(61, 41)));
    ScriptingListOf<int32_t>* runners = ScriptListNew<int32_t>(3);
    ScriptListAdd(runners, 0);
    ScriptListAdd(runners, 61);
    ScriptListAdd(runners, 0);
    m_Controller->ApplySubstitutions(0, pairs, runners);
    EXPECT_EQ(Log(), "team0.sub(61,41) running.remove(12) defense.place(12,41) team0.sortBatting ");

    Log().clear();
    m_Controller->ApplySubstitutions(1, pairs, runners);
    EXPECT_EQ(Log(), "team1.sub(61,41) team1.sortFielding ") << "the fielding team places nobody";

    Log().clear();
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(99, 42)));
    ScriptListSet(runners, 2, 99);
    m_Controller->ApplySubstitutions(0, pairs, nullptr);
    EXPECT_EQ(Log(), "team0.sub(61,41) team0.sub(99,42) team0.sortBatting ") << "without runner ids nobody is placed";
    Log().clear();
    ScriptListSet(pairs, 0, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(98, 43)));
    m_Controller->ApplySubstitutions(0, pairs, runners);
    EXPECT_EQ(Log(), "team0.sub(98,43) team0.sub(99,42) team0.sortBatting ") << "a refused pair places nobody";
}

TEST_F(SubstitutionsFixture, TheUsersListIsReportedInModesTwoToFourAndAppliedWithTheRunnersElse)
{
    InstallSubstitutionHook();
    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(1);
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(61, 41)));
    Game::MatchContext::s_Info->m_Mode = 3;
    m_Actions->ApplySubstitutions(pairs);
    EXPECT_EQ(Log(), "hook(1,41,61) ") << "the user is not the away team: side 1";

    Log().clear();
    m_State->m_RuleFlag3 = true;
    m_AwayTeam->m_IsUser = true;
    m_Defense->m_AtPosition[12] = NewPlayer(61, 12);
    m_Actions->ApplySubstitutions(pairs);
    EXPECT_EQ(0u, Log().find("team0.sub(61,41) running.remove(12) defense.place(12,41) team0.sortBatting ")) << Log();
    EXPECT_EQ(m_Machine->m_Current, 33);
    Game::ModeSideRecords::SubstitutionHook = nullptr;
}

// --- PresentStrikeout ----------------------------------------------------------------

TEST_F(SubstitutionsFixture, StrikeoutLinesFollowSideSwingHandAndOuts)
{
    struct Case
    {
        bool userBats;
        bool swung;
        int32_t batterHand;
        int32_t pitcherHand;
        int32_t outs;
        const char* line;
    };
    const Case cases[] = {
        {true, true, 1, 0, 1, "line(36,21)"},
        {true, true, 0, 0, 1, "line(37,21)"},
        {true, false, 256 + 1, 0, 1, "line(34,21)"},   // the hand is read as a byte
        {true, false, 256, 0, 1, "line(35,21)"},
        {false, false, 0, 1, 3, "line(38,21)"},
        {false, false, 0, 0, 3, "line(39,21)"},
        {false, true, 0, 1, 2, "line(40,21)"},
        {false, true, 0, 0, 0, "line(41,21)"},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_AwayTeam->m_IsUser = c.userBats;
        m_State->m_Swung = c.swung;
        m_Batter->m_Hand = c.batterHand;
        m_Pitcher->m_Hand = c.pitcherHand;
        m_State->m_Outs = c.outs;
        m_Controller->PresentStrikeout();
        EXPECT_EQ(Log(), std::string(c.line) + " vibrate ") << c.line;
    }
}

TEST_F(SubstitutionsFixture, TheCatcherReactsWithAChanceOnlyOnTheUsersBattingSide)
{
    m_Defense->m_AtPosition[2] = NewPlayer(3, 2);
    m_AwayTeam->m_IsUser = true;
    m_Controller->PresentStrikeout();
    EXPECT_EQ(Log(), "line(35,21) vibrate ") << "no reaction without the camera shot";

    Log().clear();
    m_Camera->m_ClipSet = ScriptNew<Game::CameraClipSet>();
    m_Camera->m_ClipSet->m_ShotFlagB = true;
    PitchTesting::Randoms().floats = {50.0f, 50.5f};
    m_Controller->PresentStrikeout();
    m_Batter->m_Hand = 1;
    m_Controller->PresentStrikeout();
    EXPECT_EQ(Log(), "line(35,21) animator.bool(5,1) rnd(0,100) animator.int(7,101) vibrate "
                     "line(34,21) animator.bool(5,1) rnd(0,100) animator.int(7,102) vibrate ");

    Log().clear();
    m_Running->m_Counts[1] = 1;
    m_Controller->PresentStrikeout();
    EXPECT_EQ(Log(), "line(34,21) animator.bool(5,1) vibrate ") << "an active runner: no integer parameter";

    Log().clear();
    m_AwayTeam->m_IsUser = false;
    m_State->m_Outs = 1;
    m_Controller->PresentStrikeout();
    EXPECT_EQ(Log(), "line(41,21) animator.bool(5,1) animator.int(7,102) vibrate ") << "no shot test and no draw";
}

TEST_F(SubstitutionsFixture, ThePitcherReactsOnlyWithTwoOutsOrFewer)
{
    Game::StrikeoutReaction::s_Classify = &SubstitutionsTestClassify;
    Game::StrikeoutReaction::s_PickReaction = &SubstitutionsTestReaction;
    m_AwayTeam->m_IsUser = true;
    m_Pitcher->m_Side = 1;
    m_State->m_Outs = 2;
    m_Controller->PresentStrikeout();
    EXPECT_NE(Log().find("classify(0,0,"), std::string::npos) << Log();
    EXPECT_NE(Log().find("defense.reaction(1,3,40) vibrate "), std::string::npos) << Log();

    Log().clear();
    m_State->AddRuns(2, 2);
    m_Controller->PresentStrikeout();
    EXPECT_NE(Log().find("classify(0,2,2,1,"), std::string::npos) << "the runs of this half, not the innings: " << Log();

    Log().clear();
    m_State->m_Outs = 3;
    m_Controller->PresentStrikeout();
    EXPECT_EQ(Log(), "line(35,21) vibrate ");
}

// --- Steals, camera and announcer calls ------------------------------------------------

TEST_F(SubstitutionsFixture, StealStartFollowsTheFirstMatchingRule)
{
    m_Ball->m_Object = m_Ball;
    m_State->m_Steals->SetGo(1, true);
    m_Controller->PresentStealStart();
    m_AwayTeam->m_IsUser = true;
    m_Controller->PresentStealStart();
    m_State->m_Steals->SetGo(2, true);
    m_Controller->PresentStealStart();
    m_AwayTeam->m_IsUser = false;
    m_Controller->PresentStealStart();
    EXPECT_EQ(Log(), "line(33,21) line(32,21) line(30,21) line(31,21) ");

    Log().clear();
    m_State->m_Steals->SetGo(3, true);
    m_Controller->PresentStealStart();
    EXPECT_EQ(Log(), "camera.view(161,0) camera.mode(0) camera.aim(ball) camera.mode(0) ");
    EXPECT_EQ(nullptr, m_Camera->m_Target);

    Log().clear();
    m_Controller->FollowBall();
    EXPECT_EQ(Log(), "camera.view(160,0) camera.mode(0) camera.aim(ball) ");
    EXPECT_EQ(m_Ball, m_Camera->m_Target);
}

TEST_F(SubstitutionsFixture, AnnouncerCallsAndBasesOutsideZeroToThree)
{
    m_Controller->AnnounceFieldingLine();
    m_Controller->AnnounceFielderPosition(6);
    for (int32_t base : {-1, 0, 3, 4, 7})
        m_Controller->AnnounceBase(base);
    EXPECT_EQ(Log(), "line(69,21) line(70,6) line(62,21) line(62,21) line(65,21) line(62,21) line(62,21) ");
}

// --- RecordBattedBall -------------------------------------------------------------------

TEST_F(SubstitutionsFixture, BattedBallsCountByZoneAndEventType)
{
    Game::MatchGeometry::s_ZoneIndex = &SubstitutionsTestZone;
    m_State->PitchTarget = NuvexEngine::Vector2(6.0f, 0.0f);
    m_State->m_Contact = true;
    m_AwayTeam->m_IsUser = true;
    m_AwayTeam->m_IsUser = true;
    m_AwayTeam->m_AutoPlay = 0;
    m_Batter->m_Hand = 1;
    m_Pitcher->m_Hand = 2;   // the user bats: the fielding pitcher's hand counts
    auto* event = ScriptNew<Game::PlayLogEvent>();
    event->m_Player = 50;
    event->m_Half = 0;
    m_Controller->m_Plays->Add(event);
    struct Case
    {
        int32_t type;
        float launch;
        const char* spray;
    };
    const Case cases[] = {
        {13, -15.5f, "100 2/6/1"},
        {17, -15.0f, "110 2/6/1"},   // exactly -15 is zone 1
        {3, 14.9f, "120 2/6/0"},
        {18, 15.0f, "121 2/6/0"},    // exactly 15 is zone 2
        {6, 0.0f, "121 2/6/0"},      // types 6 and 7 are not counted
        {7, 0.0f, "121 2/6/0"},
    };
    for (const Case& c : cases)
    {
        event->m_Type = c.type;
        m_State->m_LaunchB = c.launch;
        m_Controller->RecordBattedBall();
        EXPECT_EQ(c.spray, SprayText(m_Spray, 0)) << "type " << c.type << " launch " << c.launch;
    }
    EXPECT_EQ("000 -", SprayText(m_Spray, 1));
    EXPECT_EQ(4, ScriptListCount(m_Spray->GetSide(0)->m_Entries));
}

TEST_F(SubstitutionsFixture, BattedBallsNeedContactAUserControlledSideAndALoggedEvent)
{
    m_State->m_Contact = true;
    m_HomeTeam->m_IsUser = true;   // the user fields: side 1, the batter's hand
    m_HomeTeam->m_IsUser = true;
    m_HomeTeam->m_AutoPlay = 0;
    m_Pitcher->m_Hand = 0;
    m_Batter->m_Hand = 1;
    m_Controller->RecordBattedBall();
    EXPECT_EQ("000 -", SprayText(m_Spray, 1)) << "no event of the batter";

    auto* event = ScriptNew<Game::PlayLogEvent>();
    event->m_Player = 50;
    event->m_Type = 3;
    m_Controller->m_OnlinePlays->Add(event);
    m_Controller->RecordBattedBall();
    EXPECT_EQ("000 -", SprayText(m_Spray, 1)) << "offline kinds read the match's log";
    SetKind(5);
    m_Controller->RecordBattedBall();
    EXPECT_EQ("010 1/0/0", SprayText(m_Spray, 1)) << "online kinds read the online log";

    m_HomeTeam->m_IsUser = false;
    m_Controller->RecordBattedBall();
    m_HomeTeam->m_IsUser = true;
    m_HomeTeam->m_AutoPlay = 0;
    m_State->m_Contact = false;
    m_Controller->RecordBattedBall();
    EXPECT_EQ("010 1/0/0", SprayText(m_Spray, 1));
}

// --- CheckSituation ---------------------------------------------------------------------

TEST_F(SubstitutionsFixture, SituationRowsMatchWithMinusOneAsAnyAndAnInclusiveScoreRange)
{
    auto addRow = [](int32_t id, int32_t value, int32_t bases, int32_t outs, int32_t strikes, int32_t balls, int32_t minLead, int32_t maxLead) {
        auto* row = ScriptNew<Game::SituationRule>();
        row->m_Id = id;
        row->m_Value = value;
        row->m_Bases = bases;
        row->m_Outs = outs;
        row->m_Strikes = strikes;
        row->m_Balls = balls;
        row->m_MinLead = minLead;
        row->m_MaxLead = maxLead;
        ScriptListAdd(Game::SituationRuleTable::GetRows(), row);
    };
    addRow(1, -1, -1, -1, -1, -1, -2, 3);
    addRow(2, 5, 0, 2, 1, 3, 0, 0);
    m_State->m_Outs = 2;
    m_State->m_Strikes = 1;
    m_State->m_Balls = 3;
    struct Case
    {
        int32_t id;
        int32_t value;
        int32_t score;
        bool expected;
    };
    const Case cases[] = {
        {1, 9, -2, true}, {1, 0, 3, true}, {1, 0, 4, false}, {1, 0, -3, false},
        {2, 5, 0, true}, {2, 4, 0, false}, {2, 5, 1, false}, {3, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, m_Controller->CheckSituation(c.id, c.value, c.score)) << c.id << "/" << c.value << "/" << c.score;
    m_State->m_Outs = 1;
    EXPECT_FALSE(m_Controller->CheckSituation(2, 5, 0)) << "outs differ";
    EXPECT_TRUE(m_Controller->CheckSituation(1, 5, 0)) << "any count";
}

// --- Refresh walks -------------------------------------------------------------------------

TEST_F(SubstitutionsFixture, RefreshAndRebindWalkBattingOrderThenOthersOfBattingThenFieldingTeam)
{
    auto add = [](ScriptingArrayOf<Game::MatchPlayer*>* slots, int32_t slot, int32_t id, bool stats) {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        auto* abilities = ScriptNew<Abilities>();
        abilities->m_Id = id;
        player->m_Abilities = abilities;
        if (stats)
        {
            auto* record = ScriptNew<Stats>();
            record->m_Id = id;
            player->m_Stats = record;
        }
        (*slots)[slot] = player;
    };
    for (Team* team : {m_AwayTeam, m_HomeTeam})
    {
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        team->m_PitchingStaff = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kPitchingStaffSize);
    }
    add(m_AwayTeam->m_BattingOrder, 0, 1, true);
    add(m_AwayTeam->m_BattingOrder, 2, 2, false);   // slot 1 empty; no stat record
    add(m_AwayTeam->m_PitchingStaff, 4, 3, true);
    add(m_HomeTeam->m_BattingOrder, 14, 4, true);
    add(m_HomeTeam->m_PitchingStaff, 0, 5, true);
    m_Controller->RefreshAbilities();
    EXPECT_EQ(Log(), "abilities1 abilities2 abilities3 abilities4 abilities5 ");
    Log().clear();
    m_Controller->RebindStatLines();
    EXPECT_EQ(Log(), "stats1 stats3 stats4 stats5 ");

    Log().clear();
    m_State->SetHalf(1);   // the home team bats: it comes first
    m_Controller->RefreshAbilities();
    EXPECT_EQ(Log(), "abilities4 abilities5 abilities1 abilities2 abilities3 ");
}

// --- ResendOnlineStep ----------------------------------------------------------------------

TEST_F(SubstitutionsFixture, ResendOnlineStepFollowsItsTable)
{
    struct Case
    {
        int32_t state;
        int32_t counter;
        const char* log;
        int32_t stateAfter;
    };
    const Case cases[] = {
        {1, 18, "", 1},
        {2, 0, "relay.step(18) ", 2},
        {8, 7, "relay.step(7) ", 8},
        {8, 6, "", 8},
        {16, 9, "relay.step(9) ", 16},
        {16, 7, "", 16},
        {23, 18, "relay.step(18) ", 23},
        {27, 17, "", 27},
        {29, 18, "relay.step(18) ", 29},
        {28, 15, "relay.step(15) ", 28},
        {30, 20, "relay.step(20) ", 30},
        {30, 2, "", 30},
        {32, 0, "relay.step(24) ", 32},
        {33, 22, "relay.step(22) ", 33},
        {33, 21, "", 33},
        {40, 18, "", 40},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_Machine->m_Current = c.state;
        m_Machine->m_Pending = c.state;
        m_State->m_OnlineCounter = c.counter;
        EXPECT_EQ(c.state, m_Controller->ResendOnlineStep());
        EXPECT_EQ(Log(), c.log) << "state " << c.state;
        EXPECT_EQ(c.stateAfter, m_Machine->m_Current);
    }
}

TEST_F(SubstitutionsFixture, ResendOnlineStepStartsPlayPitchesAndReopensTheMenu)
{
    m_Machine->m_Current = 0;
    m_Machine->m_Pending = 0;
    m_AwayTeam->m_Ready = true;
    m_HomeTeam->m_Ready = true;
    EXPECT_EQ(0, m_Controller->ResendOnlineStep());
    EXPECT_EQ(m_Machine->m_Current, 2) << "both ready: no step is sent";
    EXPECT_EQ(Log().find("relay.step"), std::string::npos) << Log();

    Log().clear();
    m_Machine->m_Current = 0;
    m_HomeTeam->m_Ready = false;
    m_Controller->ResendOnlineStep();
    EXPECT_EQ(m_Machine->m_Current, 2);
    EXPECT_EQ(0u, Log().find("relay.step(18) ")) << Log();
    EXPECT_EQ(18, m_State->m_OnlineCounter) << "the step is kept";

    Log().clear();
    m_Machine->m_Current = 19;
    m_Controller->ResendOnlineStep();
    EXPECT_NE(Log().find("relay.10039 relay.10038 "), std::string::npos) << Log();

    Log().clear();
    m_Machine->m_Current = 21;
    m_State->m_BattedBallReady = false;
    m_Controller->ResendOnlineStep();
    EXPECT_TRUE(m_State->m_BattedBallReady);

    Log().clear();
    m_Machine->m_Current = 34;
    m_AwayTeam->m_IsUser = true;
    m_State->m_OnlineFlagA = true;
    m_Controller->ResendOnlineStep();
    m_State->m_OnlineFlagA = false;
    m_Controller->ResendOnlineStep();
    EXPECT_EQ(Log(), "relay.10069(0,1,0) ");
}
}  // namespace SubstitutionsTest

NUVEX_SCRIPT_CLASS(SubstitutionsTest::HookFunctions, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "HookFunctions");
NUVEX_SCRIPT_METHOD(SubstitutionsTest::HookFunctions, Substitution);
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Planner, Game::SubstitutionPlanner, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Planner");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::PairBook, Game::SubstitutionBook, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "PairBook");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Team, PitchTesting::Team, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Team");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Abilities, PitchTesting::Abilities, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Abilities");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Stats, Game::PlayerMatchStats, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Stats");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Defense, PitchTesting::Defense, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Defense");
NUVEX_SCRIPT_CLASS(SubstitutionsTest::Camera, PitchTesting::Camera, NUVEX_GAME_ASSEMBLY, "SubstitutionsTest", "Camera");
