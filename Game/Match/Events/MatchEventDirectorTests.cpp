#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/GameConfig.h"
#include "Game/Data/MatchEventTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace MatchEventDirectorTesting
{
// The voice channel as the director sees it: the clips handed to it, a
// playing switch, and a raise on demand.
class Audio : public Game::MatchAudio
{
public:
    std::vector<std::string>* played;
    bool playing;
    bool raise;

    void PlayFreeByName(ScriptingStringPtr name) override
    {
        if (raise)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "voice failed");
        played->push_back(ScriptingStringToUtf8(name));
    }
    bool IsFreePlaying() override { return playing; }
};

// The situation and the draw set by the test.
class Director : public Game::MatchEventDirector
{
public:
    Game::MatchEventFacts* facts;
    int32_t* lastCount;
    int32_t next;

    Game::MatchEventFacts GatherFacts() override
    {
        Game::MatchEventFacts f = *facts;
        f.triggerValue = m_TriggerValue;
        return f;
    }
    int32_t DrawCandidate(int32_t count) override
    {
        *lastCount = count;
        return next < count ? next : 0;
    }
};
}  // namespace MatchEventDirectorTesting

NUVEX_SCRIPT_CLASS(MatchEventDirectorTesting::Audio, Game::MatchAudio, NUVEX_GAME_ASSEMBLY, "MatchEventDirectorTesting", "Audio");
NUVEX_SCRIPT_CLASS(MatchEventDirectorTesting::Director, Game::MatchEventDirector, NUVEX_GAME_ASSEMBLY, "MatchEventDirectorTesting", "Director");

namespace
{
using MatchEventDirectorTesting::Audio;
using MatchEventDirectorTesting::Director;

class MatchEventDirectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::GameConfig::ResetForTests();
        Game::MatchEventTable::get_Instance()->Clear();
        Game::ReactionTable::get_Instance()->Clear();
        m_Assets.Set("MatchEventTable", "8\tBall\t2\t0\t100\t0\t101\t\t\t\t\t\t\n"
                                        "8\tBallAgain\t9\t102\t\t\t\t\t\t\t\t\t\n"
                                        "9\tStrike\t2\t102\t\t\t\t\t\t\t\t\t\n"
                                        "1\tPlayBall\t1\t500001\t500002\t100\t\t\t\t\t\t\t\n"
                                        "5\tHigh\t5\t101\t\t\t\t\t\t\t\t\t\n"
                                        "6\tHighFails\t6\t103\t\t\t\t\t\t\t\t\t\n"
                                        "4\tIntro\t3\t104\t\t\t\t\t\t\t\t\t\n");
        m_Assets.Set("ReactionTable", "100\tball_a\tl\t0\t0\n"
                                      "101\tball_b\tl\t5\t0\n"
                                      "102\tstrike\tl\t0\t0\n"
                                      "500001\topen_a\tl\t0\t0\n"
                                      "500002\topen_b\tl\t0\t0\n"
                                      "103\tnever\tl\t19\t0\n"
                                      "104\tgeneric\tl\t10\t0\n"
                                      "104\tplayer\tl\t10\t1\n"
                                      "104\tnamed\tl\t7\t77\n");
        ASSERT_TRUE(Game::MatchEventTable::get_Instance()->Load());
        ASSERT_TRUE(Game::ReactionTable::get_Instance()->Load());
        m_Controller = ScriptNew<Game::MatchController>();
        m_Audio = ScriptNew<Audio>();
        m_Audio->played = &m_Played;
        m_Controller->m_Audio = m_Audio;
        m_Director = Game::MatchNew<Director>(m_Controller);
        m_Director->facts = &m_Facts;
        m_Director->lastCount = &m_LastCount;
    }
    void TearDown() override
    {
        Game::MatchEventTable::get_Instance()->Clear();
        Game::ReactionTable::get_Instance()->Clear();
        Game::GameConfig::ResetForTests();
    }
    std::vector<std::string> Queue() const
    {
        std::vector<std::string> queue;
        for (int32_t i = 0; i < m_Director->m_Queue->m_Size; ++i)
            queue.push_back(ScriptingStringToUtf8(m_Director->m_Queue->m_Items->Begin()[i]));
        return queue;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    Game::MatchController* m_Controller = nullptr;
    Audio* m_Audio = nullptr;
    Director* m_Director = nullptr;
    Game::MatchEventFacts m_Facts;
    std::vector<std::string> m_Played;
    int32_t m_LastCount = -1;
};

TEST_F(MatchEventDirectorTest, AnAcceptedEventQueuesOneClipPerReactionAndPlaysTheFirst)
{
    EXPECT_EQ(0, m_Director->m_Priority);
    m_Director->Trigger(8, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"ball_a"}), m_Played) << "slots holding 0 are skipped; the first row of event 8 is used";
    EXPECT_EQ((std::vector<std::string>{"ball_b"}), Queue());
    EXPECT_EQ(2, m_Director->m_Priority);
}

TEST_F(MatchEventDirectorTest, PriorityDecidesWhetherAnEventReplacesTheQueue)
{
    m_Director->Trigger(5, 0, 0);  // priority 5: ball_b played, nothing left
    EXPECT_EQ((std::vector<std::string>{"ball_b"}), m_Played);
    m_Audio->playing = true;
    m_Director->Trigger(8, 0, 0);
    EXPECT_EQ(1u, m_Played.size()) << "a lower priority is ignored while the last clip plays";
    m_Director->Update();
    EXPECT_EQ(5, m_Director->m_Priority) << "the priority holds while the voice channel plays";
    m_Director->Trigger(99, 0, 0);
    EXPECT_EQ(1u, m_Played.size()) << "an event without a row changes nothing";
    m_Director->Trigger(6, 0, 0);
    EXPECT_EQ(5, m_Director->m_Priority) << "a higher event whose reactions all fail changes nothing";
    m_Audio->playing = false;
    m_Director->Update();
    EXPECT_EQ(0, m_Director->m_Priority) << "the queue is empty and the channel silent";
    m_Director->Trigger(8, 0, 0);
    EXPECT_EQ(2, m_Director->m_Priority);
    m_Director->Trigger(9, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"ball_b", "ball_a", "strike"}), m_Played) << "an equal priority replaces the queue";
    EXPECT_TRUE(Queue().empty());
}

TEST_F(MatchEventDirectorTest, UpdatePlaysTheNextClipOnlyWhenTheVoiceChannelIsSilent)
{
    m_Audio->playing = true;
    m_Director->Trigger(8, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"ball_a"}), m_Played) << "the first clip is handed over at once";
    m_Director->Update();
    EXPECT_EQ(1u, m_Played.size());
    m_Audio->playing = false;
    m_Director->Update();
    EXPECT_EQ((std::vector<std::string>{"ball_a", "ball_b"}), m_Played);
    EXPECT_EQ(2, m_Director->m_Priority) << "dropped only once Update finds the queue empty";
    m_Director->Update();
    EXPECT_EQ(0, m_Director->m_Priority);
}

TEST_F(MatchEventDirectorTest, ARaiseFromTheVoiceChannelLeavesTheClipAtTheHead)
{
    m_Audio->raise = true;
    m_Director->Trigger(8, 0, 0);
    EXPECT_TRUE(m_Played.empty());
    EXPECT_EQ((std::vector<std::string>{"ball_a", "ball_b"}), Queue());
    m_Audio->raise = false;
    m_Director->Update();
    EXPECT_EQ((std::vector<std::string>{"ball_a"}), m_Played);
    EXPECT_EQ((std::vector<std::string>{"ball_b"}), Queue());
    m_Director->Clear();
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(0, m_Director->m_Priority);
}

TEST_F(MatchEventDirectorTest, BuildVariant1SkipsTheOpeningReactionsOnlyForRulesVariant210002)
{
    struct Case
    {
        int32_t buildVariant;
        int32_t rulesVariant;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 210002, {"ball_a"}},
        {1, 200001, {"open_a", "open_b", "ball_a"}},
        {2, 210002, {"open_a", "open_b", "ball_a"}},
    };
    for (const Case& c : cases)
    {
        Game::GameConfig::SetVariant(c.buildVariant);
        m_Facts.variantId = c.rulesVariant;
        m_Director->Clear();
        m_Audio->raise = true;  // keep everything queued
        m_Director->Trigger(1, 0, 0);
        m_Audio->raise = false;
        EXPECT_EQ(c.expected, Queue()) << c.buildVariant << " " << c.rulesVariant;
    }
}

TEST_F(MatchEventDirectorTest, PickReactionDrawsAmongTheHoldingRows)
{
    EXPECT_EQ(nullptr, m_Director->PickReaction(555)) << "no rows";
    EXPECT_EQ(nullptr, m_Director->PickReaction(103)) << "no row holds";
    m_LastCount = -1;
    EXPECT_EQ("ball_a", ScriptingStringToUtf8(m_Director->PickReaction(100)));
    EXPECT_EQ(1, m_LastCount) << "one candidate: Range (0, 1)";
    // Kind 10: no flagged runner holds parameter 0; a trigger value of 1
    // adds the parameter-1 row by value; the kind-7 row needs value 77.
    m_Director->m_TriggerValue = 1;
    m_Director->next = 1;
    EXPECT_EQ("player", ScriptingStringToUtf8(m_Director->PickReaction(104)));
    EXPECT_EQ(2, m_LastCount);
    m_Facts.flaggedRunners = 1;
    m_Director->next = 2;
    EXPECT_EQ("player", ScriptingStringToUtf8(m_Director->PickReaction(104)));
    EXPECT_EQ(2, m_LastCount) << "the parameter-1 row stands twice: runner and value";
    m_Director->Trigger(4, 77, 0);
    EXPECT_EQ(77, m_Director->m_TriggerValue) << "the event's value is what the conditions read";
    EXPECT_EQ(2, m_LastCount) << "player (runner) and named (value)";
}

TEST_F(MatchEventDirectorTest, TheFactoryDirectorIsTheRealOne)
{
    Game::MatchEventDirector* director = Game::MatchNew<Game::MatchEventDirector>(m_Controller);
    EXPECT_EQ(0, director->m_Priority);
    EXPECT_EQ(0, director->m_PresentationType);
    EXPECT_FALSE(director->m_SituationFlag);
    ASSERT_NE(nullptr, director->m_Queue);
    PitchTesting::InstallRandom();  // the engine's draw: with nothing scripted, its lower bound
    director->Trigger(9, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"strike"}), m_Played);
}
TEST_F(MatchEventDirectorTest, TheRealDirectorReadsTheSituationFromTheMatch)
{
    Game::MatchInfo* info = MatchTesting::MakeInfo(1);
    info->m_Teams->GetAway()->m_IsUser = true;
    Game::MatchInfo* savedInfo = Game::MatchContext::s_Info;
    Game::MatchContext::s_Info = info;
    Game::MatchState* state = ScriptNew<Game::MatchState>();
    state->Setup(info->m_Rules);
    state->m_Scoreboard->m_Inning = 10;
    state->m_Scoreboard->m_Half = 0;
    state->m_Outs = 2;
    state->m_Balls = 3;
    state->m_Strikes = 1;
    state->m_SituationCode = 5;
    state->m_LaunchA = 12.0f;
    state->m_LaunchB = -30.0f;
    state->m_LaunchC = 320.0f;
    m_Controller->m_State = state;
    Game::MatchEventDirector* director = Game::MatchNew<Game::MatchEventDirector>(m_Controller);
    director->m_TriggerValue = 7;
    const Game::MatchEventFacts f = director->GatherFacts();
    Game::MatchContext::s_Info = savedInfo;
    EXPECT_TRUE(f.awayIsUser);
    EXPECT_TRUE(f.userBatting) << "the away side bats in the top half";
    EXPECT_EQ(10, f.inning);
    EXPECT_EQ(0, f.half);
    EXPECT_EQ(2, f.outs);
    EXPECT_EQ(3, f.balls);
    EXPECT_EQ(1, f.strikes);
    EXPECT_EQ(5, f.situationCode);
    EXPECT_FLOAT_EQ(12.0f, f.launchAngle);
    EXPECT_FLOAT_EQ(-30.0f, f.hitAngle);
    EXPECT_FLOAT_EQ(320.0f, f.hitSpeed);
    EXPECT_EQ(7, f.triggerValue);
    EXPECT_EQ(4, f.stepValue) << "not stored yet: its reset value";
    EXPECT_EQ(5, f.playType);
}
}  // namespace
