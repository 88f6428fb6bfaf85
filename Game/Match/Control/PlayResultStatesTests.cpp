#include "Game/Match/Control/PlayResultStates.h"
#include <gtest/gtest.h>
#include <string>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace PlayResultTest
{
using ControlTesting::Note;

inline std::string Id(Game::MatchPlayer* player)
{
    return player != nullptr ? std::to_string(player->m_PlayerId) : "null";
}

inline std::string SideOf(Game::MatchTeam* team)
{
    return std::to_string(static_cast<PitchTesting::Team*>(team)->m_Side);
}

// Writes every recorder, log event and result code into the shared log,
// and the steps the least forms lack as well.
class Steps : public Game::PlayResultSteps
{
public:
    bool m_HasCode;
    float m_RunTime;
    bool m_Lands;
    ScriptingListOf<Game::SubstitutionRecord*>* m_AwayChanges;
    ScriptingListOf<Game::SubstitutionRecord*>* m_HomeChanges;
    Game::MatchTeam* m_Away;

    void RecordSingle(Game::MatchPlayer* p) override { Note("single(" + Id(p) + ")"); }
    void RecordDouble(Game::MatchPlayer* p) override { Note("double(" + Id(p) + ")"); }
    void RecordTriple(Game::MatchPlayer* p) override { Note("triple(" + Id(p) + ")"); }
    void RecordHomeRun(Game::MatchPlayer* p) override { Note("homeRun(" + Id(p) + ")"); }
    void RecordWalk(Game::MatchPlayer* p) override { Note("walk(" + Id(p) + ")"); }
    void RecordHitByPitch(Game::MatchPlayer* p) override { Note("hitByPitch(" + Id(p) + ")"); }
    void RecordSacrifice(Game::MatchPlayer* p) override { Note("sacrifice(" + Id(p) + ")"); }
    void RecordStrikeout(Game::MatchPlayer* p) override { Note("strikeout(" + Id(p) + ")"); }
    void RecordBattedOut(Game::MatchPlayer* p) override { Note("battedOut(" + Id(p) + ")"); }
    void RecordPlateAppearance(Game::MatchPlayer* p) override { Note("appearance(" + Id(p) + ")"); }
    void RecordPitcherOut(Game::MatchPlayer* p) override { Note("pitcherOut(" + Id(p) + ")"); }
    void RecordRun(Game::MatchPlayer* p) override { Note("run(" + Id(p) + ")"); }
    void RecordStealAttempt(Game::MatchPlayer* p, bool success) override { Note("steal(" + Id(p) + "," + (success ? "1" : "0") + ")"); }
    void AddPlayLogEvent(int32_t kind, Game::MatchPlayer* p, int32_t value) override
    {
        Note("log(" + std::to_string(kind) + "," + Id(p) + "," + std::to_string(value) + ")");
    }
    bool HasResultCode() override { return m_HasCode; }
    void SetResultCode(int32_t code) override { Note("code(" + std::to_string(code) + ")"); }
    void UpdateDecisions(Game::MatchController*) override { Note("decisions.update"); }
    void FinalizeDecisions() override { Note("decisions.finalize"); }
    void FillResult(Game::MatchResult* result, Game::MatchController*) override { Note(std::string("result.fill(") + (result != nullptr ? "1" : "0") + ")"); }
    void RunNewPlayHook(Game::MatchController*) override { Note("hook.newPlay"); }
    void RunMatchEndHook(Game::MatchController*) override { Note("hook.matchEnd"); }
    void WriteRecordDump(ScriptingStringPtr name) override { Note("dump(" + ScriptingStringToUtf8(name) + ")"); }
    void RecordPitchInSlot(Game::MatchTeam* team, int32_t slot, NuvexEngine::Vector2 point) override
    {
        Note("team" + SideOf(team) + ".pitch(" + std::to_string(slot) + "," + PitchTesting::Num(point.x) + "," + PitchTesting::Num(point.y) + ")");
    }
    int32_t SlotOfPitchKind(Game::MatchPlayer*, int32_t kind) override { return kind + 100; }
    void RecordBattedBall(Game::MatchController*) override { Note("battedBall"); }
    void RecomputeAbilities(Game::MatchPlayer* p) override { Note("abilities(" + Id(p) + ")"); }
    float CameraRunTime(Game::MatchController*) override { return m_RunTime; }
    void AimCameraAtTarget(Game::MatchController*) override { Note("camera.aim"); }
    bool BallLands(Game::MatchController*) override { return m_Lands; }
    void ClosePlay(Game::MatchController*) override { Note("decider.close"); }
    void ClearDeciderRunners(Game::MatchController*) override { Note("decider.clearRunners"); }
    void PlaceRunners(Game::MatchController*, int32_t code) override { Note("running.place(" + std::to_string(code) + ")"); }
    bool ReturnFielder(Game::MatchController*, int32_t position) override
    {
        // Positions 3 and 7 have no fielder.
        if (position == 3 || position == 7)
            return false;
        Note("return(" + std::to_string(position) + ")");
        return true;
    }
    float FieldAiTuning(int32_t index) override { return index == 52 ? 4.0f : 0.0f; }
    void ShowModel(Game::MatchPlayer* p, bool show) override { Note("model(" + Id(p) + "," + (show ? "1" : "0") + ")"); }
    void ResetDefenseForHalf(Game::MatchController*) override { Note("defense.halfReset"); }
    ScriptingListOf<Game::SubstitutionRecord*>* GetSubstitutions(Game::MatchTeam* team) override { return team == m_Away ? m_AwayChanges : m_HomeChanges; }
    void SetSubstitutedPosition(Game::MatchTeam* team, int32_t position) override { Note("team" + SideOf(team) + ".substituted(" + std::to_string(position) + ")"); }
    void ClearSubstitutions(Game::MatchTeam* team) override { Note("team" + SideOf(team) + ".clearSubs"); }
    void BeginSubstitutionBook(Game::MatchController*, bool side) override { Note(std::string("book.begin(") + (side ? "1" : "0") + ")"); }
};

// The play flow's own steps, as far as these states use them.
class Flow : public Game::PlayFlowSteps
{
public:
    void PlayMusic(Game::MatchController*, int32_t channel, bool, float, float) override { Note("music(" + std::to_string(channel) + ")"); }
    void StopMusic(Game::MatchController*, int32_t channel, float fade) override { Note("stopMusic(" + std::to_string(channel) + "," + PitchTesting::Num(fade) + ")"); }
    void ResetDefense(Game::MatchController*) override { Note("defense.reset"); }
    void BindFielders(Game::MatchController*) override { Note("fielders.bind"); }
    void RefreshAbilities(Game::MatchController*) override { Note("refreshAbilities"); }
    void HideTeamModels(Game::MatchTeam* team) override { Note("team" + SideOf(team) + ".hide"); }
};

class CycleSteps : public Game::PitchCycleSteps
{
public:
    void LinkRecords(Game::MatchPlayer* batter, Game::MatchPlayer* pitcher) override { Note("link(" + Id(batter) + "," + Id(pitcher) + ")"); }
    void ApplyModifiers(Game::MatchController*) override { Note("modifiers"); }
};

class Book : public Game::SubstitutionBook
{
public:
    void Clear() override { Note("book.clear"); }
};

class Stadium : public Game::StadiumPresenter
{
public:
    void ApplyInning(int32_t inning) override { Note("stadium(" + std::to_string(inning) + ")"); }
};

class Defense : public PitchTesting::Defense
{
public:
    void TakeHalfPositions() override { Note("defense.halfPositions"); }
};
}  // namespace PlayResultTest

NUVEX_SCRIPT_CLASS(PlayResultTest::Steps, Game::PlayResultSteps, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "Steps");
NUVEX_SCRIPT_CLASS(PlayResultTest::Flow, Game::PlayFlowSteps, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "Flow");
NUVEX_SCRIPT_CLASS(PlayResultTest::CycleSteps, Game::PitchCycleSteps, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "CycleSteps");
NUVEX_SCRIPT_CLASS(PlayResultTest::Book, Game::SubstitutionBook, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "Book");
NUVEX_SCRIPT_CLASS(PlayResultTest::Stadium, Game::StadiumPresenter, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "Stadium");
NUVEX_SCRIPT_CLASS(PlayResultTest::Defense, PitchTesting::Defense, NUVEX_GAME_ASSEMBLY, "PlayResultTest", "Defense");

namespace
{
using ControlTesting::Log;
using Game::PlayResultStates;

int64_t PlayResultTestNow()
{
    // 2026-03-04 05:06:07 UTC; the name is formatted in local time, so the
    // test compares against the same formatting.
    return 1772600767;
}

class PlayResultFixture : public PitchTesting::PitchFixture
{
protected:
    PlayResultTest::Steps* m_Steps = nullptr;
    PlayResultTest::Flow* m_Flow = nullptr;
    PitchTesting::Player* m_Runners[4] = {};

    void SetUp() override
    {
        PitchFixture::SetUp();
        m_Steps = ScriptNew<PlayResultTest::Steps>();
        m_Steps->m_Away = m_Away;
        m_Flow = ScriptNew<PlayResultTest::Flow>();
        Game::PlayResultSteps::set_Current(m_Steps);
        Game::PlayFlowSteps::set_Current(m_Flow);
        Game::PitchCycleSteps::set_Current(ScriptNew<PlayResultTest::CycleSteps>());
        Game::PlayState::set_Controller(m_Controller);
        m_Controller->m_Substitutions = ScriptNew<PlayResultTest::Book>();
        m_Controller->m_Stadium = ScriptNew<PlayResultTest::Stadium>();
        PlayResultTest::Defense* defense = Game::MatchNew<PlayResultTest::Defense>(m_Controller);
        m_Defense = defense;
        m_Controller->m_Defense = defense;
        m_State->m_PickoffBase = PlayResultStates::kNoPickoff;
        // The batter-runner is the batter; runners 61 to 63 stand on first to third.
        m_Running->m_Movers[10] = m_Batter->m_Mover;
        for (int32_t base = 1; base <= 3; ++base)
            m_Runners[base] = NewPlayer(60 + base, 10 + base);
        Listen(Game::MatchActions::kCallEvent);
        Listen(Game::MatchActions::kPlayModeEvent);
        Log().clear();
    }
    void TearDown() override
    {
        Game::PlayResultSteps::set_Current(nullptr);
        Game::PlayFlowSteps::set_Current(nullptr);
        Game::PitchCycleSteps::set_Current(nullptr);
        Game::PlayState::set_Controller(nullptr);
        Game::MatchDumpClock::s_Now = nullptr;
        PitchFixture::TearDown();
    }
    // A runner entry of the play: the runner on `base` (0 the batter).
    Game::FieldMover* Entry(int32_t base, int32_t reached, bool out, bool playOut = false, bool scored = false)
    {
        Game::FieldMover* mover = base == 0 ? m_Batter->m_Mover : m_Runners[base]->m_Mover;
        mover->m_Base = reached;
        mover->m_Out = out;
        mover->m_Forced = playOut;
        mover->m_Scored = scored;
        m_Running->m_Movers[10 + base] = mover;
        return mover;
    }
    Game::SubstitutionRecord* Change(int32_t inId, int32_t position, int32_t hand, int32_t outId)
    {
        PitchTesting::Player* playerIn = NewPlayer(inId, position);
        playerIn->m_Hand = hand;
        return Game::MatchNew<Game::SubstitutionRecord>(playerIn, NewPlayer(outId, position), 0);
    }
    static ScriptingListOf<Game::SubstitutionRecord*>* Changes(std::initializer_list<Game::SubstitutionRecord*> records)
    {
        auto* list = ScriptListNew<Game::SubstitutionRecord*>(4);
        for (Game::SubstitutionRecord* record : records)
            ScriptListAdd(list, record);
        return list;
    }
};

// ---------------------------------------------------------------------------
// State 28
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, Enter28RestartsTheCountOnlyWhenTheAtBatIsOver)
{
    struct Case
    {
        int32_t code;
        int32_t countRule;
        int32_t balls;
        int32_t strikes;
    };
    // Codes 3 to 12 end the at-bat; 1, 2 and 13 (foul) keep the count.
    const Case cases[] = {
        { 1, 0, 2, 1 }, { 2, 0, 2, 1 }, { 13, 0, 2, 1 }, { 0, 0, 2, 1 },
        { 3, 0, 0, 0 }, { 4, 0, 0, 0 }, { 10, 0, 0, 0 }, { 12, 0, 0, 0 },
        { 5, 1, 3, 2 }, { 13, 1, 2, 1 },
    };
    Entry(0, 0, false);
    for (const Case& c : cases)
    {
        m_State->m_CountRule = c.countRule;
        m_State->m_Balls = 2;
        m_State->m_Strikes = 1;
        m_State->m_SituationCode = c.code;
        PlayResultStates::Enter28();
        EXPECT_EQ(m_State->m_Balls, c.balls) << "code " << c.code << " rule " << c.countRule;
        EXPECT_EQ(m_State->m_Strikes, c.strikes) << "code " << c.code << " rule " << c.countRule;
    }
}

TEST_F(PlayResultFixture, Enter28RecordsThePlayThenThePitchInItsOrder)
{
    Entry(0, 1, false);
    m_State->m_SituationCode = 10;
    m_State->m_PitchKind = 4;
    m_State->m_BallPlatePoint = NuvexEngine::Vector2(0.25f, 1.5f);
    PlayResultStates::Enter28();
    EXPECT_EQ(Log(), "single(50) log(0,50,0) code(1) code(0) modifiers team1.pitch(104,0.25,1.5) battedBall stage.reset ");
    ASSERT_EQ(m_State->m_PitchChart->m_Size, 1);
    EXPECT_EQ(ScriptListGet(m_State->m_PitchChart, 0)->m_X, 0.25f);
}

TEST_F(PlayResultFixture, ApplyPlayResultLeavesARecordedResultCodeAlone)
{
    Entry(0, 0, true, true);
    m_State->m_SituationCode = 5;
    m_Steps->m_HasCode = true;
    PlayResultStates::ApplyPlayResult();
    EXPECT_EQ(Log(), "strikeout(50) log(13,50,0) code(34) ");
}

TEST_F(PlayResultFixture, Exit28PreparesTheNextPlayInOrder)
{
    m_Machine->m_Pending = 17;
    m_Controller->m_Decisions = Game::MatchNew<Game::PitchingDecisions>(m_Controller);
    m_State->m_SituationCode = 10;
    Game::PlayResultStates::Exit28();
    EXPECT_EQ(Log(),
              "fielders.reset running.reset ball.reset fielders.alignment(0) stage.reset "
              "decisions.update hook.newPlay abilities(1) ");
    EXPECT_EQ(m_State->m_SituationCode, 0) << "the pitch values are reset";

    Log().clear();
    m_Machine->m_Pending = 28;
    m_Controller->m_Decisions = nullptr;
    Game::PlayResultStates::Exit28();
    EXPECT_EQ(Log(), "hook.newPlay abilities(1) ") << "no pitch reset and no decisions without them";
    Game::PitchingDecisions::set_Controller(nullptr);
}

// ---------------------------------------------------------------------------
// The end of a field play
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, IsFieldPlayOverAnswersBySituation)
{
    m_Defense->m_Settled = true;
    m_State->m_SituationCode = 12;
    bool pending = false;
    EXPECT_FALSE(PlayResultStates::IsFieldPlayOver(pending)) << "a home run is never settled on the field";
    m_State->m_SituationCode = 11;
    m_Steps->m_Lands = false;
    EXPECT_FALSE(PlayResultStates::IsFieldPlayOver(pending));
    m_Steps->m_Lands = true;
    EXPECT_TRUE(PlayResultStates::IsFieldPlayOver(pending));
    m_State->m_SituationCode = 10;
    EXPECT_TRUE(PlayResultStates::IsFieldPlayOver(pending));
    m_Defense->m_Settled = false;
    EXPECT_FALSE(PlayResultStates::IsFieldPlayOver(pending));
    EXPECT_EQ(Log(), "");
}

TEST_F(PlayResultFixture, IsFieldPlayOverTurnsTheCameraToTheBallAfterTwoSecondsOfARunnerPlay)
{
    m_State->m_Steals->SetGo(1, true);
    m_State->m_SituationCode = 2;
    bool pending = true;
    m_Steps->m_RunTime = 2.0f;
    PlayResultStates::IsFieldPlayOver(pending);
    EXPECT_TRUE(pending) << "exactly 2 seconds is not above 2";
    EXPECT_EQ(Log(), "");
    m_Steps->m_RunTime = 2.5f;
    m_Camera->m_SmoothLook = true;
    PlayResultStates::IsFieldPlayOver(pending);
    EXPECT_FALSE(pending);
    EXPECT_EQ(Log(), "camera.view(161,0) camera.mode(0) camera.aim ");
    EXPECT_EQ(m_Camera->m_Target, m_Ball);
    EXPECT_FALSE(m_Camera->m_SmoothLook);

    Log().clear();
    m_State->m_Steals->SetGo(1, false);
    pending = true;
    PlayResultStates::IsFieldPlayOver(pending);
    EXPECT_TRUE(pending) << "no steal order, no camera change";
}

// ---------------------------------------------------------------------------
// States 29 and 30
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, Enter29CallsByTheRunnersOnBaseAndReturnsTheFieldersThatExist)
{
    const int32_t runnersToCode[][2] = { { 0, 10 }, { 1, 11 }, { 2, 12 }, { 3, 13 } };
    for (const auto& row : runnersToCode)
    {
        Log().clear();
        m_Running->m_Counts[0] = row[0];
        PlayResultStates::Enter29();
        EXPECT_EQ(m_State->m_CallCode, row[1]) << row[0] << " runners";
        EXPECT_EQ(Log(),
                  "event:Call(2) audio.cue(8) audio.cue(41) decider.close fielders.alignment(4) "
                  "return(1) return(2) return(4) return(5) return(6) return(8) return(9) ");
        ASSERT_NE(PitchTesting::EventListener::s_Last, nullptr);
        EXPECT_EQ((*PitchTesting::EventListener::s_Last)[1], m_Batter) << "the call names the batter";
    }
    // The home side batting hears its own cue.
    m_Machine->m_Current = 17;
    m_State->m_Scoreboard->SetHalf(1);
    Log().clear();
    PlayResultStates::Enter29();
    EXPECT_NE(Log().find("audio.cue(28)"), std::string::npos);
}

TEST(PlayResultSteps, TheFieldAiTuningIsThePlayConstantTable)
{
    // Entry 52 lies inside both the 74-value PlayTuning and the 128-value
    // PlayConstTable: the field AI tuning is the latter.
    Game::PlayConstTable* table = Game::PlayConstTable::get_Instance();
    table->Set(52, 6.0f);
    Game::PlayResultSteps* defaults = ScriptNew<Game::PlayResultSteps>();
    EXPECT_EQ(6.0f, defaults->FieldAiTuning(52));
    EXPECT_EQ(0.0f, defaults->FieldAiTuning(128)) << "past the table";
    table->Set(52, 0.0f);
}

TEST_F(PlayResultFixture, Enter30CallsTheOutWithTheFieldingSidesEventExceptOnFlights)
{
    m_State->m_SituationCode = 10;
    PlayResultStates::Enter30();
    EXPECT_EQ(Log(), "audio.cue(26) director(35) ");
    Log().clear();
    m_Home->m_IsUser = true;
    PlayResultStates::Enter30();
    EXPECT_EQ(Log(), "audio.cue(26) director(36) ");
    for (int32_t code : { 11, 12 })
    {
        Log().clear();
        m_State->m_SituationCode = code;
        PlayResultStates::Enter30();
        EXPECT_EQ(Log(), "audio.cue(26) ") << code;
    }
}

// ---------------------------------------------------------------------------
// State 31
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, Enter31EndsTheHalf)
{
    m_State->AddPitchChartEntry(0.1f, 0.2f);
    PlayResultStates::Enter31();
    EXPECT_EQ(Log(), "music(11) line(46,21) director(2) decider.clearRunners ");
    EXPECT_EQ(m_State->m_PitchChart->m_Size, 0);
}

TEST_F(PlayResultFixture, Exit31ChangesSides)
{
    m_State->m_Outs = 3;
    m_State->m_Balls = 2;
    m_Away->m_HalfCounter = 4;
    PlayResultStates::Exit31();
    EXPECT_EQ(Log(),
              "stopMusic(11,1) stadium(0) defense.halfPositions ball.reset running.reset "
              "team1.hide team0.hide running.clear defense.reset fielders.bind running.place(21) ");
    EXPECT_EQ(m_State->m_Outs, 0);
    EXPECT_EQ(m_State->m_Balls, 0);
    EXPECT_EQ(m_State->get_HalfFlag(), 1) << "the bottom half follows";
    EXPECT_EQ(m_Away->m_HalfCounter, 0);
}

// ---------------------------------------------------------------------------
// States 33 and 34
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, Enter33StartsTheHalfWithoutChanges)
{
    PlayResultStates::Enter33();
    EXPECT_EQ(Log(),
              "music(14) ball.reset audio.stop model(50,0) team1.hide defense.halfReset fielders.bind "
              "fielders.reset running.reset ball.reset fielders.alignment(0) stage.reset link(50,1) ");
}

TEST_F(PlayResultFixture, Enter33AnnouncesTheFieldingChangesThenTheBattingChanges)
{
    m_Home->m_IsUser = true;
    m_Steps->m_HomeChanges = Changes({ Change(70, 1, 1, 1), Change(71, 1, 0, 70), Change(72, 2, 0, 9), Change(73, 6, 0, 8) });
    m_Steps->m_AwayChanges = Changes({ Change(80, 10, 1, 50), Change(81, 12, 0, 61), Change(82, 10, 0, 52) });
    m_Home->get_Alignment()->m_RequestedId = 5;
    m_Home->get_Alignment()->m_CurrentId = 5;
    m_Camera->m_ViewC = 0;
    PlayResultStates::Enter33();
    const std::string start =
        "music(14) ball.reset audio.stop model(50,0) team1.hide defense.halfReset fielders.bind "
        "fielders.reset running.reset ball.reset fielders.alignment(5) stage.reset link(50,1) ";
    EXPECT_EQ(Log(),
              start +
              "team1.substituted(1) line(47,21) director(6) team1.substituted(1) line(48,21) director(6) "
              "team1.substituted(2) line(49,21) team1.substituted(6) line(50,6) "
              "log(19,50,0) log(18,80,0) team0.substituted(10) line(51,21) director(5) fielders.alignment(0) "
              "log(19,61,0) log(18,81,0) team0.substituted(12) line(53,12) "
              "log(19,52,0) log(18,82,0) team0.substituted(10) line(52,21) director(5) fielders.alignment(0) ");
    EXPECT_EQ(m_Camera->m_ViewC, 22) << "a new pitcher of the user's side";
    EXPECT_EQ(m_Home->get_Alignment()->m_RequestedId, 0) << "a pinch hitter clears the fielding side's alignment";
    EXPECT_EQ(m_Home->get_Alignment()->m_CurrentId, 0);
}

TEST_F(PlayResultFixture, Enter33SkipsTheComputerFieldingChangesWhenTheBattingSideChanged)
{
    m_Steps->m_HomeChanges = Changes({ Change(70, 1, 1, 1) });
    m_Steps->m_AwayChanges = Changes({ Change(81, 12, 0, 61) });
    PlayResultStates::Enter33();
    EXPECT_EQ(Log().find("team1.substituted"), std::string::npos);
    EXPECT_NE(Log().find("line(53,12)"), std::string::npos);

    // Without batting changes the computer's fielding changes are announced,
    // and the camera keeps its view.
    Log().clear();
    m_Camera->m_ViewC = 0;
    m_Steps->m_AwayChanges = nullptr;
    PlayResultStates::Enter33();
    EXPECT_NE(Log().find("team1.substituted(1) line(47,21) director(6)"), std::string::npos);
    EXPECT_EQ(m_Camera->m_ViewC, 0);
}

TEST_F(PlayResultFixture, Exit33ClearsBothSidesSubstitutions)
{
    PlayResultStates::Exit33();
    EXPECT_EQ(Log(), "stopMusic(14,0) team0.clearSubs team0.substituted(0) team1.clearSubs team1.substituted(0) ");
}

TEST_F(PlayResultFixture, Enter34OpensTheSubstitutionBookForTheBattingSide)
{
    PlayResultStates::Enter34();
    EXPECT_EQ(Log(), "book.clear book.begin(0) refreshAbilities ");
    Log().clear();
    m_Away->m_IsUser = true;
    PlayResultStates::Enter34();
    EXPECT_EQ(Log(), "book.clear book.begin(1) refreshAbilities ");
}

// ---------------------------------------------------------------------------
// States 35 and 36
// ---------------------------------------------------------------------------

TEST_F(PlayResultFixture, Enter35EndsTheMatchWithMusicByTheUsersRuns)
{
    Game::MatchDumpClock::s_Now = &PlayResultTestNow;
    const std::string name = ScriptingStringToUtf8(Game::MatchDumpClock::DumpName());
    EXPECT_EQ(name.rfind("match_record_2026030", 0), 0u) << name;
    struct Case
    {
        bool userHome;
        bool userAway;
        int32_t away;
        int32_t home;
        int32_t music;
    };
    const Case cases[] = {
        { true, false, 2, 3, 12 }, { true, false, 3, 2, 13 }, { true, false, 3, 3, 13 },
        { false, true, 3, 2, 12 }, { false, true, 2, 3, 13 }, { false, true, 4, 4, 13 },
        // Two computer sides: the away side's runs are compared.
        { false, false, 3, 2, 12 },
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_Home->m_IsUser = c.userHome;
        m_Away->m_IsUser = c.userAway;
        Game::Scoreboard* board = m_State->m_Scoreboard;
        board->SetInningRuns(1, 0, c.away);
        board->SetInningRuns(1, 1, c.home);
        board->m_AwayTotals->m_Runs = c.away;
        board->m_HomeTotals->m_Runs = c.home;
        PlayResultStates::Enter35();
        EXPECT_EQ(Log(),
                  "decisions.finalize result.fill(1) hook.matchEnd dump(" + name + ") music(" + std::to_string(c.music) + ") line(58,21) director(3) ")
            << c.away << "-" << c.home;
    }
}

TEST_F(PlayResultFixture, Enter36ReportsThePlayModeWithTheHandlersKind)
{
    Game::MatchContext::s_Info->m_Mode = 2;
    Game::MatchContext::s_Info->m_SubMode = 7;
    PlayResultStates::Enter36(4);
    EXPECT_EQ(Log(), "event:PlayMode(3) ");
    auto* arguments = PitchTesting::EventListener::s_Last;
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[0])), 2);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[1])), 7);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox((*arguments)[2])), 4);
}

// ---------------------------------------------------------------------------
// The recording of a play's result
// ---------------------------------------------------------------------------

struct BatterCase
{
    const char* name;
    bool out;
    bool playOut;
    int32_t reached;
    bool scored;
    int32_t code;
    bool bunt;
    bool forcedOut;
    bool advanced;
    int32_t outs;
    int32_t runs;
    const char* expected;
};

TEST_F(PlayResultFixture, ApplyResultCodeRecordsTheBattersOutcome)
{
    const BatterCase cases[] = {
        { "strikeout", true, false, 0, false, 5, false, false, false, 0, 0, "strikeout(50) log(13,50,0) code(34) " },
        { "foul bunt on two strikes", true, false, 0, false, 7, true, false, true, 0, 0, "strikeout(50) log(13,50,0) code(34) " },
        { "sacrifice bunt", true, true, 0, false, 10, true, false, true, 0, 0, "sacrifice(50) log(7,50,0) code(19) " },
        { "sacrifice fly", true, true, 0, false, 6, false, false, true, 0, 1, "sacrifice(50) log(6,50,1) code(20) " },
        { "caught ball, no run", true, true, 0, false, 6, false, false, true, 0, 0, "battedOut(50) log(15,50,0) code(16) " },
        { "bunt into a forced out", true, true, 0, false, 10, true, true, true, 1, 0, "battedOut(50) log(16,50,0) code(21) " },
        { "batted out, a runner out too", true, true, 0, false, 10, false, false, false, 1, 0, "battedOut(50) log(16,50,0) code(21) " },
        { "batted out, a run scores", true, true, 0, false, 10, false, false, false, 0, 1, "battedOut(50) log(14,50,1) code(12) " },
        { "triple play", true, true, 0, false, 10, false, true, false, 2, 0, "battedOut(50) log(17,50,0) code(22) " },
        { "out stretching a double", true, false, 2, false, 10, false, false, false, 0, 0,
          "double(50) log(1,50,0) code(2) pitcherOut(1) log(11,50,0) code(42) " },
        { "out stretching a triple", true, false, 3, false, 10, false, false, false, 0, 1,
          "triple(50) log(2,50,1) code(3) pitcherOut(1) log(11,50,1) code(42) " },
        { "out after reaching first", true, false, 1, false, 10, false, false, false, 0, 0,
          "single(50) log(0,50,0) code(1) pitcherOut(1) log(11,50,0) code(42) " },
        { "out before any base", true, false, 0, false, 10, false, false, false, 0, 0, "pitcherOut(1) log(11,50,0) code(42) " },
        { "single", false, false, 1, false, 10, false, false, false, 0, 0, "single(50) log(0,50,0) code(1) " },
        { "bunt single", false, false, 1, false, 10, true, false, false, 0, 0, "single(50) log(0,50,0) code(8) " },
        { "double", false, false, 2, false, 10, false, false, false, 0, 1, "double(50) log(1,50,1) code(2) " },
        { "bunt double", false, false, 2, false, 10, true, false, false, 0, 0, "double(50) log(1,50,0) code(9) " },
        { "triple", false, false, 3, false, 10, false, false, false, 0, 0, "triple(50) log(2,50,0) code(3) " },
        { "bunt triple", false, false, 3, false, 10, true, false, false, 0, 0, "triple(50) log(2,50,0) code(10) " },
        { "inside-the-park home run, two aboard", false, false, 4, true, 10, false, false, false, 0, 2,
          "homeRun(50) log(3,50,3) code(6) run(50) " },
        { "flight outcome without a base counts as a double", false, false, 0, false, 11, false, false, false, 0, 0,
          "double(50) log(1,50,0) code(2) " },
        { "no base reached records nothing", false, false, 0, false, 10, false, false, false, 0, 0, "" },
        { "home run over the fence, three runs", false, false, 0, true, 12, false, false, false, 0, 3,
          "homeRun(50) log(3,50,3) code(6) run(50) " },
        { "fielder's choice", false, false, 1, false, 10, false, true, false, 1, 0, "appearance(50) log(14,50,0) code(12) " },
        { "walk", false, false, 0, false, 4, false, false, false, 0, 0, "walk(50) log(4,50,0) code(35) " },
        { "walk with the bases loaded", false, false, 0, false, 4, false, true, false, 0, 1,
          "appearance(50) log(14,50,1) code(12) walk(50) log(4,50,1) code(35) " },
        { "hit by pitch", false, false, 0, false, 3, false, false, false, 0, 0, "hitByPitch(50) log(5,50,0) code(36) " },
        // The batter's entry stands on first after a free base: still no hit.
        { "walk, the batter's entry at first", false, false, 1, false, 4, false, false, false, 0, 0, "walk(50) log(4,50,0) code(35) " },
        { "walk forcing a run home, the batter's entry at first", false, false, 1, false, 4, false, false, false, 0, 1,
          "walk(50) log(4,50,1) code(35) " },
        { "hit by pitch, the batter's entry at first", false, false, 1, false, 3, false, false, false, 0, 0,
          "hitByPitch(50) log(5,50,0) code(36) " },
    };
    for (const BatterCase& c : cases)
    {
        Log().clear();
        Entry(0, c.reached, c.out, c.playOut, c.scored);
        m_State->m_SituationCode = c.code;
        m_State->m_BuntStance = c.bunt;
        PlayResultStates::ApplyResultCode(c.forcedOut, c.advanced, c.outs, c.runs);
        EXPECT_EQ(Log(), c.expected) << c.name;
    }
}

struct RunnerCase
{
    const char* name;
    int32_t base;
    int32_t reached;
    bool out;
    bool playOut;
    bool scored;
    bool go;
    bool contact;
    int32_t code;
    int32_t pickoff;
    int32_t stateOuts;
    bool forcedOut;
    bool advanced;
    int32_t outs;
    const char* expected;
};

TEST_F(PlayResultFixture, ReadPlayResultWalksTheRunners)
{
    const RunnerCase cases[] = {
        { "runner holds", 1, 1, false, false, false, false, true, 10, 5, 0, false, false, 0, "" },
        { "runner advances", 1, 2, false, false, false, false, true, 10, 5, 0, false, true, 0, "" },
        { "runner scores", 3, 4, false, false, true, false, true, 10, 5, 0, false, true, 0, "run(63) " },
        { "forced out on the play", 1, 1, true, true, false, false, true, 10, 5, 1, true, false, 1, "pitcherOut(1) " },
        { "thrown out advancing after contact", 2, 2, true, false, false, false, true, 10, 5, 1, false, false, 1,
          "pitcherOut(1) log(11,62,0) code(42) " },
        { "thrown out beyond his base", 1, 2, true, false, false, false, true, 10, 5, 1, false, true, 1,
          "pitcherOut(1) log(11,61,0) code(42) " },
        { "steal of second", 1, 2, false, false, false, true, false, 2, 5, 0, false, true, 0, "steal(61,1) log(9,61,0) code(38) " },
        { "steal of third", 2, 3, false, false, false, true, false, 1, 5, 0, false, true, 0, "steal(62,1) log(9,62,0) code(39) " },
        { "steal of home", 3, 4, false, false, true, true, false, 2, 5, 0, false, true, 0, "run(63) steal(63,1) log(9,63,0) code(40) " },
        { "caught stealing", 1, 1, true, false, false, true, false, 2, 5, 1, false, false, 1,
          "pitcherOut(1) steal(61,0) log(10,61,0) code(41) " },
        { "no attempt recorded when the third out ends the play first", 1, 1, false, false, false, true, false, 5, 5, 3, false, false, 0, "" },
        { "no steal on a hit batter", 1, 2, false, false, false, true, false, 3, 5, 0, false, true, 0, "" },
        { "no steal for a runner forced on a walk", 1, 2, false, true, false, true, false, 4, 5, 0, false, true, 0, "" },
        { "no steal after contact", 1, 2, false, false, false, true, true, 10, 5, 0, false, true, 0, "" },
        { "picked off first", 1, 1, true, false, false, false, false, 0, 1, 1, false, false, 1, "pitcherOut(1) log(12,61,0) code(18) " },
        { "picked off second", 2, 2, true, false, false, false, false, 0, 2, 1, false, false, 1, "pitcherOut(1) log(12,62,0) code(18) " },
        { "picked off third", 3, 3, true, false, false, false, false, 0, 3, 1, false, false, 1, "pitcherOut(1) log(12,63,0) code(18) " },
        { "a throw to second does not mark the runner of first", 1, 1, true, false, false, false, false, 0, 2, 1, false, false, 1, "pitcherOut(1) " },
    };
    for (const RunnerCase& c : cases)
    {
        Log().clear();
        for (int32_t position = 11; position <= 13; ++position)
            m_Running->m_Movers[position] = nullptr;
        m_State->m_Steals->Clear();
        Entry(c.base, c.reached, c.out, c.playOut, c.scored);
        m_State->m_Steals->SetGo(c.base, c.go);
        m_State->m_Contact = c.contact;
        m_State->m_SituationCode = c.code;
        m_State->m_PickoffBase = c.pickoff;
        m_State->m_Outs = c.stateOuts;
        m_Running->m_Counts[3] = c.scored ? 1 : 0;
        bool forcedOut = true;
        bool advanced = true;
        int32_t outs = -1;
        int32_t runs = -1;
        PlayResultStates::ReadPlayResult(forcedOut, advanced, outs, runs);
        EXPECT_EQ(Log(), c.expected) << c.name;
        EXPECT_EQ(forcedOut, c.forcedOut) << c.name;
        EXPECT_EQ(advanced, c.advanced) << c.name;
        EXPECT_EQ(outs, c.outs) << c.name;
        EXPECT_EQ(runs, c.scored ? 1 : 0) << c.name;
    }
}

TEST_F(PlayResultFixture, ReadPlayResultCountsEveryRunnerOfADoublePlay)
{
    Entry(1, 1, true, true);
    Entry(2, 3, false);
    Entry(3, 4, false, false, true);
    m_Running->m_Counts[3] = 1;
    m_State->m_Contact = true;
    m_State->m_SituationCode = 10;
    bool forcedOut = false;
    bool advanced = false;
    int32_t outs = 0;
    int32_t runs = 0;
    PlayResultStates::ReadPlayResult(forcedOut, advanced, outs, runs);
    EXPECT_EQ(Log(), "pitcherOut(1) run(63) ");
    EXPECT_TRUE(forcedOut);
    EXPECT_TRUE(advanced);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(runs, 1);
}
}  // namespace

namespace
{
TEST_F(PlayResultFixture, DefaultStepsReadAndClearTheTeamsSubstitutionLog)
{
    Game::PlayResultSteps::set_Current(nullptr);
    Game::PlayResultSteps* steps = Game::PlayResultSteps::get_Current();
    m_Home->m_SubstitutionLog = Changes({ Change(70, 1, 1, 1) });
    EXPECT_EQ(steps->GetSubstitutions(m_Home), m_Home->m_SubstitutionLog);
    steps->ClearSubstitutions(m_Home);
    EXPECT_EQ(m_Home->m_SubstitutionLog->m_Size, 0);
    m_Away->m_SubstitutionLog = nullptr;
    steps->ClearSubstitutions(m_Away);
    EXPECT_EQ(steps->GetSubstitutions(m_Away), nullptr) << "a side never set up has no log";
}
}  // namespace
