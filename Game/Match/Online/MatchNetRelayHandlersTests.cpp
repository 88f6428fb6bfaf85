// The handlers of received online match messages, driven through
// HandleMessage with payloads written byte by byte, on a small online match.
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Control/AtBatInfo.h"
#include "Game/Match/Fielding/FieldingCompanions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Online/OnlineMatchSettings.h"
#include "Game/Match/Online/testing/RelayTestSupport.h"
#include "Game/Net/PacketReader.h"

namespace
{
using RelayTesting::RelayBytes;
using RelayTesting::RelayEnteredStates;

int32_t& RelayHandlerWarnings()
{
    static int32_t count = 0;
    return count;
}

int32_t& RelayHandlerErrors()
{
    static int32_t count = 0;
    return count;
}

void RelayHandlerObserver(Game::GameLogKind kind, ScriptingStringPtr, ScriptingObjectArray*)
{
    if (kind == Game::GameLogKind::WarningFormat)
        ++RelayHandlerWarnings();
    if (kind == Game::GameLogKind::ErrorFormat)
        ++RelayHandlerErrors();
}

class MatchNetRelayReceive : public ::testing::Test
{
protected:
    RelayTesting::RelayMatch m;
    Game::PacketReader* m_Reader = nullptr;

    void SetUp() override
    {
        m = RelayTesting::MakeRelayMatch(4);
        RelayHandlerWarnings() = 0;
        RelayHandlerErrors() = 0;
        Game::SetGameLogObserver(&RelayHandlerObserver);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        RelayTesting::EndRelayMatch();
    }
    // Hands the payload to the relay as a received message; answers
    // whether the handler ran to its end (false: the reader's failure).
    bool Receive(int32_t opcode, const RelayBytes& payload)
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int32_t>(payload.bytes.size()));
        for (size_t i = 0; i < payload.bytes.size(); ++i)
            (*bytes)[static_cast<int32_t>(i)] = payload.bytes[i];
        m_Reader = ScriptNew<Game::PacketReader>();
        m_Reader->ConstructOverBytes(bytes);
        RelayEnteredStates().clear();
        try
        {
            EXPECT_TRUE(m.relay->HandleMessage(opcode, m_Reader));
        }
        catch (...)
        {
            return false;
        }
        return true;
    }
    std::vector<int32_t> SentOpcodes()
    {
        std::vector<int32_t> opcodes;
        for (const RelayTesting::RelaySent& sent : RelayTesting::TakeRelaySent())
            opcodes.push_back(sent.opcode);
        return opcodes;
    }
    RelayTesting::RelayPlayer* Player(Game::MatchTeam* team, int32_t index)
    {
        return static_cast<RelayTesting::RelayPlayer*>((*team->m_BattingOrder)[index]);
    }
};
}  // namespace

// --- Settling and refusals ------------------------------------------------------------

TEST_F(MatchNetRelayReceive, PlayMessagesSettleState27To26First)
{
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(1);
    m.fielders->AddBall(ball);
    struct Case
    {
        int32_t opcode;
        RelayBytes payload;
    };
    RelayBytes throwPayload;
    throwPayload.U8(1).U8(1).U8(2);
    for (int32_t i = 0; i < 9; ++i)
        throwPayload.F32(1.0f);
    throwPayload.Bool(false).Bool(false).Bool(false).Bool(false).U8(1).U8(2);
    const Case cases[] = {
        {10052, RelayBytes().U8(1).U8(1)},
        {10054, RelayBytes().U8(1).U8(2).F32(0.0f).F32(0.0f).F32(0.0f).U8(0)},
        {10056, throwPayload},
        {10058, RelayBytes().U8(1).U8(0).F32(0.0f).F32(1.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(0.0f).U8(0)},
        {10060, RelayBytes().U8(1).U8(0).Bool(false)},
        {10062, RelayBytes().U8(1).U8(0).Bool(false)},
        {10083, RelayBytes().U8(1).U8(0).U8(9).U8(0).F32(0.0f).F32(0.0f)},
    };
    for (const Case& c : cases)
    {
        m.SetPlayState(27);
        EXPECT_TRUE(Receive(c.opcode, c.payload)) << c.opcode;
        ASSERT_FALSE(RelayEnteredStates().empty()) << c.opcode;
        EXPECT_EQ(RelayEnteredStates().front(), 26) << c.opcode;
        EXPECT_EQ(RelayHandlerWarnings(), 0) << c.opcode;
    }
}

TEST_F(MatchNetRelayReceive, MessagesOutsideTheirStatesAreIgnoredWithAWarningAndLeftUnread)
{
    m.fielders->AddBall(Game::MatchNew<Game::FieldBall>(1));
    struct Case
    {
        int32_t opcode;
        int32_t state;
    };
    const Case cases[] = {{10056, 20}, {10058, 25}, {10060, 25}, {10062, 23}, {10083, 19}};
    for (const Case& c : cases)
    {
        m.SetPlayState(c.state);
        RelayHandlerWarnings() = 0;
        EXPECT_TRUE(Receive(c.opcode, RelayBytes().U8(1).U8(1).U8(1).U8(1))) << c.opcode;
        EXPECT_EQ(RelayHandlerWarnings(), 1) << c.opcode;
        EXPECT_EQ(m_Reader->get_Position(), 0) << c.opcode << " leaves its bytes unread";
        EXPECT_TRUE(RelayEnteredStates().empty()) << c.opcode;
    }
}

// --- 10026 control modes -----------------------------------------------------------------

TEST_F(MatchNetRelayReceive, ControlModesAwayInControlHomeZeroOnTheAwayUsersDeviceResendsThePendingStep)
{
    m.state->m_OnlineCounter = 9;
    m.SetPlayState(16);
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(5).I32(0).U8(0)));
    EXPECT_EQ(m.away->get_ControlMode(), 5);
    EXPECT_EQ(m.home->get_ControlMode(), 0);
    EXPECT_EQ(m.away->get_AutoPlay(), 0);
    EXPECT_EQ(m.home->get_AutoPlay(), 1);
    EXPECT_TRUE(m.state->m_AutoPlayAllowed) << "cleared by step 2, set again by step 3";
    EXPECT_EQ(SentOpcodes(), (std::vector<int32_t>{10027})) << "the pending step goes again";
}

TEST_F(MatchNetRelayReceive, ControlModesBothSixOnTheHomeUsersDeviceLeaveRelaySyncFalse)
{
    m.away->m_IsUser = false;
    m.home->m_IsUser = true;
    m.state->m_AutoPlayAllowed = true;
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(6).I32(0).U8(6)));
    EXPECT_FALSE(m.state->m_AutoPlayAllowed);
    EXPECT_EQ(m.away->get_AutoPlay(), 1);
    EXPECT_EQ(m.home->get_AutoPlay(), 1);
}

TEST_F(MatchNetRelayReceive, ControlModesFourZeroAndOtherModesFollowTheirPasses)
{
    // Mode 4 of the user's side in state 0: the other side is not the
    // user's, so no relay play, but the play starts (state 2).
    m.SetPlayState(0);
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(4).I32(0).U8(5)));
    EXPECT_FALSE(m.state->m_AutoPlayAllowed);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{2}));

    // Home mode 4 on the away user's device: relay play.
    m.SetPlayState(16);
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(5).I32(0).U8(4)));
    EXPECT_TRUE(m.state->m_AutoPlayAllowed);

    // Away 0 with home 3 (neither in control nor 1/2) on a device that
    // plays neither: this device reports mode 5.
    m.away->m_IsUser = false;
    RelayTesting::TakeRelaySent();
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(0).I32(0).U8(3)));
    const std::vector<RelayTesting::RelaySent> sent = RelayTesting::TakeRelaySent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].opcode, 10025);
    EXPECT_EQ(sent[0].payload, RelayBytes().U8(5).bytes);

    // Any other mode hands relay play to this device when the other team is
    // the user's.
    m.away->m_IsUser = true;
    EXPECT_TRUE(Receive(10026, RelayBytes().I32(0).U8(5).I32(0).U8(9)));
    EXPECT_TRUE(m.state->m_AutoPlayAllowed);
}

// --- 10028 sync step ----------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, SyncStepsAreStoredAndActedOnUnlessTheOwnStepIs28)
{
    m.state->m_OnlineCounter = 28;
    EXPECT_TRUE(Receive(10028, RelayBytes().U8(3)));
    EXPECT_EQ(m.state->m_OnlineCounter, 28);
    EXPECT_TRUE(SentOpcodes().empty());

    m.state->m_OnlineCounter = 5;
    EXPECT_TRUE(Receive(10028, RelayBytes().U8(3)));
    EXPECT_EQ(m.state->m_OnlineCounter, 3);
    EXPECT_EQ(SentOpcodes(), (std::vector<int32_t>{10027}));

    struct Case
    {
        int32_t step;
        std::vector<int32_t> states;
    };
    const Case cases[] = {{6, {3}}, {10, {17}}, {14, {28}}, {26, {35}}, {7, {}}};
    for (const Case& c : cases)
    {
        m.state->m_OnlineCounter = 5;
        m.SetPlayState(1);
        EXPECT_TRUE(Receive(10028, RelayBytes().U8(c.step)));
        EXPECT_EQ(m.state->m_OnlineCounter, c.step);
        EXPECT_EQ(RelayEnteredStates(), c.states) << c.step;
    }
}

// --- 10030 resume snapshot -----------------------------------------------------------------

TEST_F(MatchNetRelayReceive, ResumeSnapshotRestoresTheWholeSituationAndSkipsUnknownPlayers)
{
    m.home->m_TimeoutsLeft = 3;
    RelayBytes p;
    p.U8(1);                                  // this device plays automatic sides: 10025 with 6
    p.U8(2);                                  // step 2
    p.I32(40).I32(55).U8(4).U8(12);           // pitch counts, batting indexes (12 becomes 0)
    p.U8(1).U8(3);                            // half 1, inning 3
    p.U8(2).U8(1).U8(3);                      // outs, strikes, balls
    p.I16(3);
    p.U8(1).U8(0).I16(2).U8(2).U8(1).I16(4).U8(99).U8(0).I16(7);  // the last inning is out of range
    p.U8(2).I32(100).U8(1).U8(20).I32(999).U8(1).U8(30);           // away pitchers: one unknown
    p.U8(1).I32(103).U8(3).U8(2);                                 // away batters
    p.U8(0);                                                      // home pitchers
    p.U8(1).I32(204).U8(6).U8(1);                                 // home batters
    p.U8(0);                                                      // home swaps
    p.U8(1).I32(0).I32(9999).I32(101);                            // away swaps: unknown id
    for (int32_t i = 0; i < 6; ++i)
        p.I32(-1);
    p.I32(100).I32(200).I32(0);
    p.I32(2).I32(1);
    ASSERT_TRUE(Receive(10030, p));

    const std::vector<RelayTesting::RelaySent> sent = RelayTesting::TakeRelaySent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].opcode, 10025);
    EXPECT_EQ(sent[0].payload, RelayBytes().U8(6).bytes);
    EXPECT_EQ(sent[1].opcode, 10027);
    EXPECT_EQ(sent[1].payload, RelayBytes().U8(2).bytes);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{1}));
    EXPECT_EQ(m.away->get_BatterIndex(), 4);
    EXPECT_EQ(m.home->get_BatterIndex(), 0) << "an index of 9 or more becomes 0";
    EXPECT_EQ(Player(m.away, 0)->m_PitchesAdded, 40);
    EXPECT_EQ(Player(m.home, 0)->m_PitchesAdded, 55);
    EXPECT_EQ(m.state->get_Inning(), 3);
    EXPECT_EQ(m.state->get_HalfFlag(), 1);
    EXPECT_EQ(m.state->m_Outs, 2);
    EXPECT_EQ(m.state->m_Strikes, 1);
    EXPECT_EQ(m.state->m_Balls, 3);
    Game::Scoreboard* board = m.state->m_Scoreboard;
    EXPECT_EQ(board->GetInningRuns(1, true), 2);
    EXPECT_EQ(board->GetInningRuns(2, false), 4);
    EXPECT_EQ(m.state->get_AwayScore(), 2);
    EXPECT_EQ(m.state->get_HomeScore(), 4);
    EXPECT_EQ(Player(m.away, 0)->m_Stats->m_Pitching->GetStat(1), 20);
    EXPECT_EQ(Player(m.away, 3)->m_Stats->m_Batting->GetStat(3), 2);
    EXPECT_EQ(Player(m.home, 4)->m_Stats->m_Batting->GetStat(6), 1);
    EXPECT_EQ(m.away->get_TimeoutsLeft(), 2);
    EXPECT_EQ(m.home->get_TimeoutsLeft(), 1);
}

TEST_F(MatchNetRelayReceive, ResumeSnapshotIgnoresPitchCountsThatAreNoCount)
{
    RelayBytes p;
    p.U8(0).U8(9).I32(-5).I32(std::numeric_limits<int32_t>::max()).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0);
    for (int32_t i = 0; i < 6; ++i)
        p.U8(0);
    for (int32_t i = 0; i < 9; ++i)
        p.I32(0);
    p.I32(0).I32(0);
    ASSERT_TRUE(Receive(10030, p));
    EXPECT_EQ(Player(m.away, 0)->m_PitchesAdded, 0);
    EXPECT_EQ(Player(m.home, 0)->m_PitchesAdded, 0);
    EXPECT_EQ(RelayHandlerWarnings(), 2);
}

// --- 10033, 10034: next batter, situation and the new half ----------------------------------

TEST_F(MatchNetRelayReceive, NextBatterStartsANewHalfWhenTheHalfDiffersAndGoesToState16)
{
    m.state->m_Outs = 3;
    m.SetPlayState(31);
    RelayBytes p;
    p.U8(5).I16(4).I16(3).I16(2).I16(1).I16(0).I32(0).I32(0).I32(0).U8(2).U8(1);
    ASSERT_TRUE(Receive(10033, p));
    EXPECT_EQ(m.state->get_HalfFlag(), 1) << "the new half";
    EXPECT_EQ(m.state->m_Outs, 0);
    EXPECT_EQ(m.state->get_Inning(), 2);
    EXPECT_EQ(m.home->get_BatterIndex(), 5) << "the home team bats in the bottom half";
    Game::BatterStatLine* line = Player(m.home, 5)->m_Stats->m_Batting;
    EXPECT_EQ(line->GetStat(1), 4);
    EXPECT_EQ(line->GetStat(3), 3);
    EXPECT_EQ(line->GetStat(6), 0);
    EXPECT_FALSE(m.controller->GetAtBatInfo()->m_ShowExtra);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{32, 16}));

    // Same half: no new half; s5 shows the extra line.
    m.state->m_Outs = 1;
    ASSERT_TRUE(Receive(10033, RelayBytes().U8(6).I16(0).I16(0).I16(0).I16(0).I16(9).I32(0).I32(0).I32(0).U8(2).U8(1)));
    EXPECT_EQ(m.state->m_Outs, 1);
    EXPECT_TRUE(m.controller->GetAtBatInfo()->m_ShowExtra);

    m.state->m_Outs = 2;
    ASSERT_TRUE(Receive(10034, RelayBytes().I32(0).I32(0).I32(0).U8(3).U8(0)));
    EXPECT_EQ(m.state->get_HalfFlag(), 0);
    EXPECT_EQ(m.state->m_Outs, 0);
    EXPECT_EQ(m.state->get_Inning(), 3);
    EXPECT_TRUE(RelayEnteredStates().empty()) << "no state change";
}

// --- 10036 count and pitcher ---------------------------------------------------------------

TEST_F(MatchNetRelayReceive, CountAndPitcherSetsTheCountFatigueAndSixPitchingStatistics)
{
    ASSERT_TRUE(Receive(10036, RelayBytes().U8(1).U8(2).U8(3).I16(300).U8(10).U8(11).U8(12).U8(13).U8(14).U8(15)));
    EXPECT_EQ(m.state->m_Outs, 1);
    EXPECT_EQ(m.state->m_Strikes, 2);
    EXPECT_EQ(m.state->m_Balls, 3);
    RelayTesting::RelayPlayer* pitcher = Player(m.home, 0);
    EXPECT_EQ(pitcher->get_Fatigue(), 300);
    EXPECT_EQ(static_cast<RelayTesting::RelayAbilities*>(pitcher->m_Abilities)->m_Refreshes, 1);
    const int32_t indexes[6] = {1, 9, 7, 8, 11, 12};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(pitcher->m_Stats->m_Pitching->GetStat(indexes[i]), 10 + i) << indexes[i];
}

// --- 10041 the pitch ------------------------------------------------------------------------

namespace
{
RelayBytes RelayPitch(int32_t type, float ratio, int32_t outcome, bool intentional)
{
    RelayBytes p;
    p.I32(type).F32(140.0f).F32(0.5f).F32(ratio).F32(2.5f).F32(0.25f).F32(1.5f);
    p.F32(0.1f).F32(0.2f).F32(0.3f).Bool(true).Bool(false).Bool(true);
    p.U8(3).U8(1).U8(outcome).Bool(intentional);
    return p;
}
}  // namespace

TEST_F(MatchNetRelayReceive, PitchStoresItsValuesAndGoesOnByItsOutcome)
{
    ASSERT_TRUE(Receive(10041, RelayPitch(7, 0.75f, 7, false)));
    EXPECT_EQ(m.state->m_PitchKind, 7);
    EXPECT_FLOAT_EQ(m.state->m_PitchSpeed, 140.0f);
    EXPECT_FLOAT_EQ(m.state->m_PitchSpeedRoll, 0.5f);
    EXPECT_FLOAT_EQ(m.state->m_PitchPower, 0.75f);
    EXPECT_FLOAT_EQ(m.state->m_PitchQuality, 2.5f);
    EXPECT_EQ(m.state->PitchTarget, NuvexEngine::Vector2(0.25f, 1.5f));
    EXPECT_FLOAT_EQ(m.state->m_Steals->GetJump(2), 0.2f);
    EXPECT_TRUE(m.state->m_Steals->GetGo(1));
    EXPECT_FALSE(m.state->m_Steals->GetGo(2));
    EXPECT_EQ(m.state->m_PitchAim, 3);
    EXPECT_EQ(m.state->m_PitchIntent, 1);
    EXPECT_EQ(m.state->m_PitchSlot, 1) << "kind 7 is the pitcher's slot 1";
    EXPECT_EQ(m.state->m_PitchAimInput, NuvexEngine::Vector2(0.25f, 1.5f)) << "shown to the player";
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{20}));

    struct Case
    {
        float ratio;
        float stored;
    };
    const Case ratios[] = {{1.5f, 0.0f}, {-0.1f, 0.0f}, {std::nanf(""), 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const Case& c : ratios)
    {
        ASSERT_TRUE(Receive(10041, RelayPitch(5, c.ratio, 9, false)));
        EXPECT_EQ(m.state->m_PitchPower, c.stored) << c.ratio;
    }

    ASSERT_TRUE(Receive(10041, RelayPitch(3, 0.5f, 2, true)));
    EXPECT_EQ(m.state->m_PitchSlot, 8) << "a kind not in the repertoire";
    EXPECT_EQ(m.state->m_SituationCode, 4) << "the intentional ball";
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{25}));
    ASSERT_TRUE(Receive(10041, RelayPitch(3, 0.5f, 0, false)));
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{25}));

    // A fielding team played automatically in relay play and not by the user
    // keeps the shown target.
    m.state->m_PitchAimInput = NuvexEngine::Vector2(9.0f, 9.0f);
    m.home->m_AutoPlay = 1;
    m.state->m_AutoPlayAllowed = true;
    ASSERT_TRUE(Receive(10041, RelayPitch(5, 0.5f, 9, false)));
    EXPECT_EQ(m.state->m_PitchAimInput, NuvexEngine::Vector2(9.0f, 9.0f));
}

// --- 10044 swing, 10046 batted ball --------------------------------------------------------

TEST_F(MatchNetRelayReceive, SwingIsIgnoredOnceTheHitResultIsApplied)
{
    ASSERT_TRUE(Receive(10044, RelayBytes().Bool(true).U8(4)));
    EXPECT_TRUE(m.state->m_BuntStance);
    EXPECT_TRUE(m.state->m_BuntSwing);
    EXPECT_EQ(m.state->m_BuntKind, 4);
    ASSERT_TRUE(Receive(10044, RelayBytes().Bool(false).U8(0)));
    EXPECT_FALSE(m.state->m_BuntStance);
    m.state->m_Swung = true;
    ASSERT_TRUE(Receive(10044, RelayBytes().Bool(true).U8(5)));
    EXPECT_FALSE(m.state->m_BuntStance);
    EXPECT_EQ(RelayHandlerWarnings(), 1);
    EXPECT_EQ(m_Reader->get_Position(), 0);
}

namespace
{
RelayBytes RelayBattedBall(int32_t action, int32_t situation, bool hold, int32_t planFlag)
{
    RelayBytes p;
    p.F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).F32(30.0f).F32(6.0f).F32(0.1f).F32(0.2f);
    p.U8(action).U8(5).Bool(true).F32(7.0f).F32(8.0f).U8(situation).Bool(hold);
    p.U8(planFlag);
    return p;
}
}  // namespace

TEST_F(MatchNetRelayReceive, BattedBallIsLiveByTheBatterActionAndReadsThePlanOnlyAfterAFlagOfOne)
{
    struct Case
    {
        int32_t action;
        int32_t situation;
        bool hold;
        bool live;
    };
    const Case cases[] = {
        {0, 10, false, true}, {3, 10, false, true}, {6, 10, false, true}, {4, 10, false, false}, {4, 10, true, true},
        {5, 10, true, true},  {100, 10, false, true}, {101, 10, false, true}, {100, 3, false, false}, {7, 10, true, false},
    };
    for (const Case& c : cases)
    {
        m.state->m_BuntStance = false;
        m.state->m_FullSwing = false;
        ASSERT_TRUE(Receive(10046, RelayBattedBall(c.action, c.situation, c.hold, 0).U8(1).U8(2)));
        EXPECT_EQ(m.state->m_Contact, c.live) << c.action << "/" << c.situation << "/" << c.hold;
        EXPECT_EQ(m.state->m_HitByPitch, c.situation == 3);
        EXPECT_TRUE(m.state->m_Swung);
        EXPECT_TRUE(m.state->m_FullSwing) << "no stance: the pitch was taken";
        EXPECT_EQ(m_Reader->get_Position(), m_Reader->get_Length() - 2) << "nothing after a plan flag other than 1 is read";
        EXPECT_FALSE(m.plan->get_IsSet());
    }
    EXPECT_EQ(m.state->m_BatContactPoint, NuvexEngine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(m.state->m_LaunchB, 30.0f);
    EXPECT_EQ(m.state->m_SwingPoint, NuvexEngine::Vector2(0.1f, 0.2f));
    EXPECT_EQ(m.state->m_HitDetail, 5);
    EXPECT_FLOAT_EQ(m.state->m_LaunchE, 8.0f);

    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(4);
    m.fielders->AddBall(ball);
    RelayBytes planned = RelayBattedBall(0, 10, false, 1);
    planned.U8(2).U8(4).U8(1).U8(2).U8(3).U8(4).Bool(true).Bool(false);
    for (int32_t i = 0; i < 8; ++i)
        planned.F32(0.5f * static_cast<float>(i));
    planned.I32(-77);
    ASSERT_TRUE(Receive(10046, planned));
    EXPECT_TRUE(m.plan->get_IsSet());
    EXPECT_EQ(m.plan->m_ActiveCode, 2);
    EXPECT_EQ(m.plan->m_BallId, 4);
    EXPECT_EQ(m.plan->m_Code3, 3);
    EXPECT_TRUE(m.plan->m_Flag1);
    EXPECT_FLOAT_EQ(m.plan->m_Values[7], 3.5f);
    EXPECT_EQ(m.plan->m_FielderKey, -77);
    EXPECT_EQ(m.fielders->get_Companions()->m_Tracker->m_Ball, ball);
}

// The received batted ball is what base running and the screens read: a
// live play starts the batter's run, a foul or a dead play does not, and
// the context's shortcuts report the message's values.
TEST_F(MatchNetRelayReceive, BattedBallReachesBaseRunningAndTheContextShortcuts)
{
    struct Case
    {
        int32_t action;
        bool hold;
        bool runs;
    };
    const Case cases[] = {{0, false, true}, {100, false, true}, {4, true, false}, {7, false, false}};
    const ScriptingStringPtr runStart = ScriptingStringNew(Game::BaseRunningLogic::kRunStartName);
    for (const Case& c : cases)
    {
        Game::DelayedCallScheduler::Reset();
        Game::DelayedCallScheduler::Init(m.fielders);
        m.state->m_BuntStance = false;
        ASSERT_TRUE(Receive(10046, RelayBattedBall(c.action, 10, c.hold, 0)));
        EXPECT_EQ(c.runs, Game::DelayedCallScheduler::IsPending(runStart)) << c.action << "/" << c.hold;
        EXPECT_EQ(c.action, Game::MatchContext::GetBatterAction());
        EXPECT_EQ(c.action != 7, Game::MatchContext::GetBallInPlay()) << c.action;
        EXPECT_TRUE(Game::MatchContext::GetHitResultApplied());
        EXPECT_FALSE(Game::MatchContext::GetSwingStarted());
    }
}

TEST_F(MatchNetRelayReceive, APeersCatchPlanWithAValueThatIsNotANumberOrWithoutItsFielderIsRefused)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Game::FielderMotion* centre = RelayTesting::PlaceRelayFielder(m, 8);
    RelayTesting::AddRelayCatchMotion(3100, 0.25f, 0.5f);
    struct Case
    {
        const char* name;
        int32_t position;
        int32_t badValue;
        float bad;
        bool applied;
    };
    const Case cases[] = {
        {"sound", 8, -1, 0.0f, true},         {"catch x not a number", 8, 0, kNaN, false}, {"catch time infinite", 8, 3, kInf, false},
        {"spare time -inf", 8, 7, -kInf, false}, {"no fielder there", 7, -1, 0.0f, false},  {"position 0", 0, -1, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        m.plan->Reset();
        m.fielders->set_PlayCode(0);
        centre->m_Task = 0;
        float values[8] = {3.0f, 70.0f, 120.0f, 2.5f, 10.0f, 60.0f, 5.0f, 0.5f};
        if (c.badValue >= 0)
            values[c.badValue] = c.bad;
        RelayBytes planned = RelayBattedBall(0, 10, false, 1);
        planned.U8(9).U8(4).U8(c.position).U8(1).U8(2).U8(1).Bool(true).Bool(false);
        for (float value : values)
            planned.F32(value);
        planned.I32(3100);
        ASSERT_TRUE(Receive(10046, planned)) << c.name;
        EXPECT_TRUE(m.plan->get_IsSet()) << c.name << ": the exchanged form is kept as it came";
        EXPECT_EQ(m.plan->get_Active(), c.applied) << c.name;
        EXPECT_EQ(m.plan->get_Choice() != nullptr, c.applied) << c.name;
        EXPECT_EQ(m.fielders->get_PlayCode(), c.applied ? 9 : 0) << c.name;
        EXPECT_EQ(centre->m_Task, c.applied ? 3 : 0) << c.name;
        if (c.applied)
        {
            EXPECT_EQ(m.plan->get_Choice()->m_Fielder, centre);
            EXPECT_EQ(m.plan->get_Choice()->m_CatchPoint, NuvexEngine::Vector3(3.0f, 0.0f, 70.0f));
            EXPECT_FLOAT_EQ(m.plan->get_CatchTime(), 2.5f);
        }
    }
    // A motion id without a row: the first row and kind 1, as ApplyRemote
    // falls back.
    Game::CatchMotionRow* first = RelayTesting::AddRelayCatchMotion(1, 0.0f, 0.0f);
    RelayBytes unknown = RelayBattedBall(0, 10, false, 1);
    unknown.U8(9).U8(4).U8(8).U8(1).U8(2).U8(4).Bool(false).Bool(false);
    for (int32_t i = 0; i < 8; ++i)
        unknown.F32(1.0f);
    unknown.I32(777);
    ASSERT_TRUE(Receive(10046, unknown));
    ASSERT_NE(m.plan->get_Choice(), nullptr);
    EXPECT_EQ(m.plan->get_Choice()->m_Motion, first);
    EXPECT_EQ(m.plan->get_Choice()->m_MotionKind, 1);
    EXPECT_EQ(m.plan->get_Choice()->m_BallClass, 5) << "on the ground";
    Game::CatchMotionTable::get_Instance()->Clear();
}

// --- 10048, 10050 ------------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, BatterInputGoesTo23And24WhenItsFlagIsSet)
{
    ASSERT_TRUE(Receive(10048, RelayBytes()));
    EXPECT_TRUE(m.state->m_BattedBallReady);
    m.state->m_BattedBallReady = false;
    ASSERT_TRUE(Receive(10050, RelayBytes().U8(2).Bool(false).F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).F32(5.0f)));
    EXPECT_EQ(m.state->m_SituationCode, 2);
    EXPECT_EQ(m.state->m_ThrowTarget, NuvexEngine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(m.state->m_ThrowValueB, 3.0f);
    EXPECT_FLOAT_EQ(m.state->m_ThrowValueA, 4.0f);
    EXPECT_FLOAT_EQ(m.state->m_ThrowValueC, 5.0f);
    EXPECT_TRUE(m.state->m_BattedBallReady);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{23}));
    ASSERT_TRUE(Receive(10050, RelayBytes().U8(2).Bool(true).F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).F32(5.0f)));
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{23, 24}));
}

// --- 10052, 10054 runners ------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, RunnerPlacedMapsKindsToBasesAndMovesTheActor)
{
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 12, 300, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    const int32_t bases[8] = {0, 1, 2, 3, 4, 1, 2, 3};
    for (int32_t kind = 1; kind <= 7; ++kind)
    {
        ASSERT_TRUE(Receive(10052, RelayBytes().U8(2).U8(kind).U8(0)));
        EXPECT_EQ(runner->m_Mover->get_ReachedBase(), bases[kind]) << kind;
    }
    runner->m_Mover->set_ReachedBase(2);
    for (int32_t kind : {0, 8, 9, 255})
    {
        ASSERT_TRUE(Receive(10052, RelayBytes().U8(2).U8(kind)));
        EXPECT_EQ(runner->m_Mover->get_ReachedBase(), 2) << kind << " changes nothing";
    }
    ASSERT_TRUE(Receive(10052, RelayBytes().U8(3).U8(1))) << "no runner on third: nothing";
}

TEST_F(MatchNetRelayReceive, RunnerMovedMapsCodesToBases)
{
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 11, 300, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    const int32_t bases[8] = {0, 0, 2, 3, 4, 1, 2, 3};
    for (int32_t code = 2; code <= 7; ++code)
    {
        ASSERT_TRUE(Receive(10054, RelayBytes().U8(1).U8(code).F32(1.0f).F32(0.0f).F32(2.0f).U8(1)));
        // The base running's move: a runner on his way forward keeps his
        // target and takes the base as his assigned one.
        EXPECT_EQ(runner->m_Mover->get_AssignedBase(), bases[code]) << code;
    }
    runner->m_Mover->set_AssignedBase(3);
    for (int32_t code : {0, 1, 8})
    {
        ASSERT_TRUE(Receive(10054, RelayBytes().U8(1).U8(code).F32(1.0f).F32(0.0f).F32(2.0f).U8(1)));
        EXPECT_EQ(runner->m_Mover->get_AssignedBase(), 3) << code;
    }
}

// --- 10056 throw, 10058 catch ------------------------------------------------------------------

namespace
{
RelayBytes RelayThrow(int32_t ballId)
{
    RelayBytes p;
    p.U8(ballId).U8(ballId).U8(2).F32(1.0f).F32(2.0f).F32(3.0f);
    p.F32(4.0f).F32(0.6f).F32(1.5f).F32(0.8f).F32(0.9f).F32(1.1f);
    p.Bool(true).Bool(false).Bool(true).Bool(true).U8(6).U8(4);
    return p;
}
}  // namespace

TEST_F(MatchNetRelayReceive, ThrowCancelsPendingWaitsSetsUpTheThrowAndSchedulesItsArrival)
{
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(3);
    m.fielders->AddBall(ball);
    m.fielders->m_PlayClock = 2.0f;
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew(Game::FielderGroup::kCatchWaitKey), nullptr, 5.0f);
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew(Game::FielderGroup::kThrowWaitKey), nullptr, 5.0f);
    ASSERT_TRUE(Receive(10056, RelayThrow(3)));
    EXPECT_FALSE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::FielderGroup::kCatchWaitKey)));
    EXPECT_FALSE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::FielderGroup::kThrowWaitKey)));
    EXPECT_EQ(m.fielders->m_CurrentBallId, 3);
    Game::FieldingCompanions* companions = m.fielders->get_Companions();
    EXPECT_EQ(companions->m_Tracker->m_Ball, ball);
    Game::ThrowRecord* thrown = m.fielders->m_ThrowPlanner->get_CurrentThrow();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->m_Base, 2);
    EXPECT_EQ(thrown->m_Target, NuvexEngine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(thrown->m_FielderKey, 6);
    EXPECT_EQ(companions->m_View->m_Followed, thrown);
    EXPECT_TRUE(companions->m_Receiver->m_ContextFlag);
    EXPECT_EQ(companions->m_Receiver->m_ReceiverKey, 4);
    EXPECT_FLOAT_EQ(companions->m_Receiver->m_ArrivalTime, 5.5f);
    EXPECT_FLOAT_EQ(m.fielders->m_ArrivalTime, 5.5f);
    ASSERT_TRUE(Game::DelayedCallScheduler::IsPending(ScriptingStringNew(Game::FielderGroup::kThrowArrivalKey)));
    Game::DelayedCall* arrival = ScriptListGet(Game::DelayedCallScheduler::s_Calls, Game::DelayedCallScheduler::get_Count() - 1);
    EXPECT_FLOAT_EQ(arrival->m_FireTime, 5.5f) << "due at the arrival time on the play clock";
}

TEST_F(MatchNetRelayReceive, ThrowAndCatchOfABallTheGroupDoesNotHaveAreIgnoredBeforeAnythingIsSetUp)
{
    ASSERT_TRUE(Receive(10056, RelayThrow(9)));
    EXPECT_EQ(RelayHandlerWarnings(), 1);
    EXPECT_EQ(m.fielders->m_CurrentBallId, 0);
    // The group makes its throw planner with its parts; no throw is set up.
    EXPECT_TRUE(m.fielders->m_ThrowPlanner == nullptr || m.fielders->m_ThrowPlanner->get_CurrentThrow() == nullptr);
    EXPECT_EQ(Game::DelayedCallScheduler::get_Count(), 0);
    ASSERT_TRUE(Receive(10058, RelayBytes().U8(9).U8(1).F32(0.0f).F32(1.0f).F32(0.0f).F32(0.0f).F32(0.0f).F32(0.0f).U8(0)));
    EXPECT_EQ(RelayHandlerWarnings(), 2);
    EXPECT_EQ(m.fielders->m_CurrentBallId, 0);
    EXPECT_EQ(Game::DelayedCallScheduler::get_Count(), 0);
}

TEST_F(MatchNetRelayReceive, CatchSetsUpTheHandlerWithoutHeightsAndSchedulesItsArrival)
{
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(2);
    m.fielders->AddBall(ball);
    m.fielders->m_PlayClock = 1.0f;
    ASSERT_TRUE(Receive(10058, RelayBytes().U8(2).U8(3).F32(0.5f).F32(2.25f).F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).U8(7)));
    Game::CatchRecord* caught = m.fielders->get_Companions()->m_CatchHandler->get_Current();
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->m_Mode, 3);
    EXPECT_EQ(caught->m_Code, 7);
    EXPECT_EQ(caught->m_From, NuvexEngine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(caught->m_To, NuvexEngine::Vector3(3.0f, 0.0f, 4.0f));
    Game::DelayedCall* arrival = ScriptListGet(Game::DelayedCallScheduler::s_Calls, 0);
    EXPECT_FLOAT_EQ(arrival->m_FireTime, 2.25f);
}

// --- 10060, 10062 runner orders -----------------------------------------------------------------

TEST_F(MatchNetRelayReceive, RunnerOrdersApplyToPositionsUpTo13Only)
{
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 13, 300, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Receive(10060, RelayBytes().U8(4).U8(0).Bool(true)));
    EXPECT_FALSE(runner->m_Mover->get_IsOut()) << "position byte 4 is no runner";
    m.SetPlayState(25);
    ASSERT_TRUE(Receive(10062, RelayBytes().U8(3).U8(0).Bool(true)));
    EXPECT_TRUE(runner->m_Mover->get_IsOut());
}

// --- 10068 defence setting -----------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, DefenseSettingIsTheFieldingTeamsRequestedAlignment)
{
    ASSERT_TRUE(Receive(10068, RelayBytes().I32(0)));
    EXPECT_EQ(m.home->get_Alignment()->m_RequestedId, 0);
}

// --- 10070 time-outs --------------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, TimeoutCountsNeverRiseAndADifferingCountLowersByAtLeastOne)
{
    struct Case
    {
        int32_t left;
        int32_t received;
        int32_t stored;
    };
    const Case cases[] = {{3, 3, 3}, {3, 5, 2}, {3, 1, 1}, {3, -4, 0}, {0, 2, 0}, {1, 0, 0}};
    for (const Case& c : cases)
    {
        m.away->m_TimeoutsLeft = c.left;
        m.home->m_TimeoutsLeft = c.left;
        ASSERT_TRUE(Receive(10070, RelayBytes().U8(0).U8(0).I32(c.received).I32(c.received)));
        EXPECT_EQ(m.away->get_TimeoutsLeft(), c.stored) << c.left << " / " << c.received;
        EXPECT_EQ(m.home->get_TimeoutsLeft(), c.stored) << c.left << " / " << c.received;
        EXPECT_TRUE(RelayEnteredStates().empty());
    }
}

TEST_F(MatchNetRelayReceive, TimeoutRequestsStartTheTimeOutOnceWithItsSettingAndSound)
{
    const float settings[3] = {20.0f, 0.0f, 45.0f};
    Game::OnlineMatchSettings::SetValues(settings, 3);
    m.away->m_TimeoutsLeft = 2;
    m.home->m_TimeoutsLeft = 2;
    ASSERT_TRUE(Receive(10070, RelayBytes().U8(0).U8(1).I32(2).I32(2)));
    EXPECT_FALSE(m.state->m_OnlineFlagA) << "the away team is the user's: the home request is the opponent's";
    EXPECT_TRUE(m.state->m_OnlineFlagB);
    EXPECT_FLOAT_EQ(m.state->m_PauseTimeLeft, 45.0f);
    EXPECT_EQ(RelayTesting::RelayAudio::Cues(), (std::vector<int32_t>{16}));
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{34}));
    m.SetPlayState(34);
    ASSERT_TRUE(Receive(10070, RelayBytes().U8(1).U8(0).I32(2).I32(2)));
    EXPECT_TRUE(m.state->m_OnlineFlagA);
    EXPECT_TRUE(RelayEnteredStates().empty()) << "already in the time-out";
    Game::OnlineMatchSettings::SetValues(nullptr, 0);
}

// --- 10072 substitution results ----------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, SubstitutionResultsByTheirCode)
{
    // 2: nothing.
    m.state->m_Paused = true;
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(2).Bool(false)));
    EXPECT_TRUE(m.state->m_Paused);
    EXPECT_TRUE(SentOpcodes().empty());

    // 1 with the user's side in control (mode 5) and no pending changes:
    // the flags clear and the step 22 goes out for the user's team.
    m.away->m_ControlMode = 5;
    m.state->m_OnlineFlagA = true;
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(1).Bool(false)));
    EXPECT_FALSE(m.state->m_Paused);
    EXPECT_FALSE(m.state->m_OnlineFlagA);
    EXPECT_EQ(SentOpcodes(), (std::vector<int32_t>{10027}));
    EXPECT_EQ(m.state->m_OnlineCounter, 22);

    // 1 with pending changes: state 33, deferred.
    ScriptListAdd(m.home->get_PendingChanges(), ScriptNew<ScriptingObject>());
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(1).Bool(false)));
    EXPECT_EQ(m.machine->m_Pending, 33);
    EXPECT_TRUE(RelayEnteredStates().empty());

    // 1 with the user's device not in control: the field is set up again
    // and the pending changes dropped.
    m.away->m_ControlMode = 0;
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(1).Bool(false)));
    EXPECT_EQ(m.home->get_PendingChanges()->m_Size, 0);

    // Any other result for the user's team: 10069 (request false, the side).
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(7).Bool(false)));
    const std::vector<RelayTesting::RelaySent> sent = RelayTesting::TakeRelaySent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].opcode, 10069);
    EXPECT_EQ(sent[0].payload, RelayBytes().Bool(false).Bool(false).U8(0).bytes);
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(7).Bool(true)));
    EXPECT_TRUE(SentOpcodes().empty()) << "the home team is not this device's";
}

// --- 10073, 10074 scores -------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, HalfInningEndAddsOnlyDifferingRunsAndAlwaysSetsTheIndexAndTotals)
{
    ASSERT_TRUE(Receive(10073, RelayBytes().U8(4).U8(1).U8(0).I16(5).I16(1).I16(2).I16(6).I16(0).I16(3).U8(0).U8(0)));
    EXPECT_EQ(m.state->get_AwayScore(), 0);
    EXPECT_EQ(m.state->get_HomeScore(), 0);
    EXPECT_EQ(m.away->get_BatterIndex(), 4);
    Game::Scoreboard* board = m.state->m_Scoreboard;
    EXPECT_EQ(board->m_AwayTotals->m_Hits, 5);
    EXPECT_EQ(board->m_AwayTotals->m_Errors, 1);
    EXPECT_EQ(board->m_AwayTotals->m_WalksAndHitBatters, 2);
    EXPECT_EQ(board->m_HomeTotals->m_Hits, 6);
    EXPECT_EQ(board->m_HomeTotals->m_WalksAndHitBatters, 3);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{31}));

    ASSERT_TRUE(Receive(10073, RelayBytes().U8(2).U8(0).U8(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).U8(3).U8(1)));
    EXPECT_EQ(m.state->get_AwayScore(), 3);
    EXPECT_EQ(m.state->get_HomeScore(), 1);
    EXPECT_EQ(m.home->get_BatterIndex(), 2);
}

TEST_F(MatchNetRelayReceive, ScoreAddsTheBattingSidesDifferenceCreditsTheBatterAndReportsADisagreement)
{
    ASSERT_TRUE(Receive(10074, RelayBytes().U8(2).U8(0)));
    EXPECT_EQ(m.state->get_AwayScore(), 2);
    EXPECT_EQ(Player(m.away, 0)->m_Stats->m_Batting->GetStat(7), 2) << "runs batted in";
    EXPECT_EQ(RelayHandlerErrors(), 0);
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{30}));
    ASSERT_TRUE(Receive(10074, RelayBytes().U8(2).U8(5)));
    EXPECT_EQ(m.state->get_HomeScore(), 0) << "the home side does not bat in the top half";
    EXPECT_EQ(RelayHandlerErrors(), 1);
}

// --- 10077, 10080, 10081 -----------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, PlayLogEntriesAreAddedThroughTheLogAndSorted)
{
    RelayBytes p;
    p.U8(3);
    p.I32(5).I32(100).U8(1).U8(0).U8(9).U8(1).U8(1).U8(2).U8(3).U8(4);
    p.I32(2).I32(101).U8(1).U8(1).U8(9).U8(1).U8(0).U8(0).U8(0).U8(0);
    p.I32(0).I32(102).U8(2).U8(0).U8(9).U8(1).U8(0).U8(0).U8(0).U8(0);
    ASSERT_TRUE(Receive(10080, p));
    Game::PlayLog* log = m.controller->m_Plays;
    ASSERT_EQ(log->get_Count(), 3);
    EXPECT_EQ(log->GetAt(0)->m_Sequence, 2);
    EXPECT_EQ(log->GetAt(1)->m_Sequence, 5);
    EXPECT_EQ(log->GetAt(2)->m_Sequence, 6) << "an unnumbered entry takes the log's next number";
    EXPECT_EQ(log->GetAt(1)->m_Player, 100);
    EXPECT_EQ(log->GetAt(1)->m_Value, 4);
}

TEST_F(MatchNetRelayReceive, LineupSkipsUnknownPlayersAndSendsStep22WhenNothingIsPending)
{
    RelayBytes p;
    p.U8(1).U8(2);
    p.I32(9999).U8(13).U8(0).U8(4).U8(2);
    p.I32(104).U8(13).U8(0).U8(4).U8(7);
    p.U8(0);
    ASSERT_TRUE(Receive(10081, p));
    Game::MatchPlayer* moved = Player(m.away, 7);
    EXPECT_EQ(moved->get_PlayerId(), 104) << "batting order 7 now";
    EXPECT_EQ(moved->m_Record->m_BattingOrder, 7);
    EXPECT_EQ(moved->m_Lineup->m_OrderIndex, 7);
    EXPECT_EQ(SentOpcodes(), (std::vector<int32_t>{10027}));

    // A pitcher order byte of 255 is none.
    ASSERT_TRUE(Receive(10081, RelayBytes().U8(1).U8(1).I32(100).U8(1).U8(255).U8(1).U8(0).U8(0)));
    EXPECT_EQ(Player(m.away, 0)->m_Record->m_PitcherOrder, -1);
    EXPECT_EQ(Player(m.away, 0)->m_Lineup->m_PitcherSlot, -1);
    RelayTesting::TakeRelaySent();

    ScriptListAdd(m.away->get_PendingChanges(), ScriptNew<ScriptingObject>());
    ASSERT_TRUE(Receive(10081, RelayBytes().U8(1).U8(0).U8(0)));
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{33}));
}

// --- 10083 ball handled ---------------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, BallHandledByKind)
{
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(5);
    m.fielders->AddBall(ball);
    Game::BallHandler* handler = m.fielders->get_Companions()->m_BallHandler;
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(5).U8(2).U8(3).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_FALSE(handler->m_Done) << "kind 3 needs an active handler";
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(5).U8(2).U8(1).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_TRUE(handler->m_Active);
    EXPECT_EQ(handler->m_Position, 6);
    EXPECT_EQ(handler->m_Ball, ball);
    m.fielders->m_PlayClock = 4.0f;
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(5).U8(2).U8(3).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_TRUE(handler->m_Done);
    EXPECT_EQ(ball->m_State, 16);
    EXPECT_FLOAT_EQ(ball->m_Time, 4.0f);
    EXPECT_EQ(ball->m_LastEvent, Game::FieldBall::kBallDeadEvent);
    EXPECT_EQ(m.fielders->get_Companions()->m_View->m_Released, ball);
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(8).U8(2).U8(1).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_TRUE(handler->m_Done) << "an unknown ball changes nothing";
}

// --- 10084, 10086 -------------------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, MatchEndStoresTheCodeAndHandsKind4ToKind5)
{
    ASSERT_TRUE(Receive(10084, RelayBytes().U8(1).I32(0)));
    EXPECT_EQ(m.controller->m_Actions->m_EndCode, 1);
    EXPECT_EQ(m.controller->m_ModeSlot->m_RequestedKind, 0) << "only code 2 ends the match";
    ASSERT_TRUE(Receive(10084, RelayBytes().U8(2).I32(0)));
    EXPECT_EQ(m.controller->m_ModeSlot->m_RequestedKind, 5);
}

TEST_F(MatchNetRelayReceive, FielderTargetIsSetWithoutItsHeight)
{
    ASSERT_TRUE(Receive(10086, RelayBytes().U8(3).U8(2).F32(1.5f).F32(20.0f).F32(4.0f).F32(5.0f)));
    Game::FielderTargets* targets = m.fielders->get_Companions()->m_Targets;
    EXPECT_EQ(targets->m_BallId, 3);
    EXPECT_EQ(targets->m_Kind, 2);
    EXPECT_EQ(targets->m_Point, NuvexEngine::Vector3(4.0f, 0.0f, 5.0f));
}

// --- Short packets ---------------------------------------------------------------------------------------

TEST_F(MatchNetRelayReceive, AShortPacketStopsAtTheReadersFailureKeepsWhatWasAppliedAndTheNextIsHandled)
{
    m.state->m_OnlineCounter = 5;
    // The resume snapshot cut after its count: the step and the count stay.
    RelayBytes cut;
    cut.U8(0).U8(9).I32(0).I32(0).U8(3).U8(3).U8(0).U8(1).U8(2).U8(1).U8(1);
    EXPECT_FALSE(Receive(10030, cut));
    EXPECT_EQ(m.state->m_OnlineCounter, 9);
    EXPECT_EQ(m.state->m_Outs, 2);
    EXPECT_EQ(m.away->get_BatterIndex(), 3);
    EXPECT_FALSE(Receive(10041, RelayBytes().I32(5).F32(1.0f)));
    EXPECT_EQ(m.state->m_PitchKind, 5);
    EXPECT_TRUE(Receive(10028, RelayBytes().U8(6)));
    EXPECT_EQ(RelayEnteredStates(), (std::vector<int32_t>{3}));
}

TEST_F(MatchNetRelayReceive, SubstitutionResultZeroAppliesTheChangesToTheMeantTeamAndReportsBack)
{
    m.state->m_OnlineFlagA = true;
    ASSERT_TRUE(Receive(10072, RelayBytes().U8(0).Bool(false).U8(1).I32(101).I32(102)));
    EXPECT_EQ(Player(m.away, 1)->m_Position, 3) << "101 and 102 changed places";
    EXPECT_EQ(Player(m.away, 2)->m_Position, 2);
    EXPECT_FALSE(m.state->m_OnlineFlagA) << "the user's time-out ends";
    const std::vector<RelayTesting::RelaySent> sent = RelayTesting::TakeRelaySent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].opcode, 10069);
    EXPECT_EQ(sent[0].payload, RelayBytes().Bool(false).Bool(false).U8(0).bytes);
}

TEST_F(MatchNetRelayReceive, BallHandledKindTwoFollowsTheHandledBallAndOtherKindsDoNothing)
{
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(5);
    m.fielders->AddBall(ball);
    Game::BallHandler* handler = m.fielders->get_Companions()->m_BallHandler;
    handler->Pickup(ball, 1, 4, 0.0f, 0.0f);
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(5).U8(2).U8(7).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_FALSE(handler->m_Done) << "kind 7 does nothing";
    ASSERT_TRUE(Receive(10083, RelayBytes().U8(5).U8(2).U8(2).U8(6).F32(1.0f).F32(2.0f)));
    EXPECT_TRUE(handler->m_Done);
    EXPECT_EQ(ball->m_State, 16);
    EXPECT_EQ(m.fielders->get_Companions()->m_View->m_FollowKind, 4);
    EXPECT_EQ(m.fielders->get_Companions()->m_View->m_Followed, ball);
}

TEST_F(MatchNetRelayReceive, MatchEndByHandlerKind)
{
    m.SetKind(1);
    m.SetPlayState(20);
    ASSERT_TRUE(Receive(10084, RelayBytes().U8(2).I32(0)));
    EXPECT_EQ(m.controller->m_ModeSlot->m_RequestedKind, 2) << "kind 1 hands over to kind 2";
    m.controller->m_ModeSlot->m_RequestedKind = 0;
    m.SetKind(3);
    ASSERT_TRUE(Receive(10084, RelayBytes().U8(2).I32(0)));
    EXPECT_EQ(m.controller->m_ModeSlot->m_RequestedKind, 0) << "kind 3: nothing";
    EXPECT_EQ(m.controller->m_Actions->m_EndCode, 2);
}

TEST_F(MatchNetRelayReceive, ResumeSnapshotSkipsPlayersWithoutStatistics)
{
    Player(m.away, 3)->m_Stats = nullptr;
    RelayBytes p;
    p.U8(0).U8(9).I32(0).I32(0).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0);
    p.U8(0).U8(2).I32(103).U8(3).U8(2).I32(104).U8(3).U8(5).U8(0).U8(0).U8(0).U8(0);
    for (int32_t i = 0; i < 9; ++i)
        p.I32(0);
    p.I32(0).I32(0);
    ASSERT_TRUE(Receive(10030, p));
    EXPECT_EQ(Player(m.away, 4)->m_Stats->m_Batting->GetStat(3), 5) << "the next record still applies";
}
