#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/ScriptedMatchSupport.h"
#include "Game/Match/Model/ScoreTotals.h"

NUVEX_SCRIPTED_MATCH_CLASSES();

namespace
{
// The runs of a side by inning, "-" for an inning it did not bat.
std::string ScriptedMatchLine(Game::Scoreboard* board, bool away, int32_t innings)
{
    std::string line;
    for (int32_t inning = 1; inning <= innings; ++inning)
    {
        const bool batted = away || inning < board->m_Inning || board->m_Half == 1;
        line += batted ? std::to_string((away ? board->m_AwayLine : board->m_HomeLine)->GetRuns(inning)) : "-";
        line += " ";
    }
    return line;
}

class ScriptedMatchFixture : public ::testing::Test
{
protected:
    Game::MatchController* m_Controller = nullptr;

    void SetUp() override
    {
        ControlTesting::InstallClock();
        ControlTesting::Clock().deltaTime = 0.5f;
        ScriptedMatch::CurrentTrace() = ScriptedMatch::Trace();
        ScriptedMatch::CurrentTrace().on = true;
    }
    void TearDown() override
    {
        ScriptedMatch::CurrentTrace() = ScriptedMatch::Trace();
        ScriptedMatch::EndMatch();
    }
    Game::Scoreboard* Board() { return m_Controller->m_State->m_Scoreboard; }
};

TEST_F(ScriptedMatchFixture, NineInningsReachTheMatchEndWithTheScriptsLineScore)
{
    ScriptedMatch::Script script;
    script.Set(1, 1, "1 R K K K");
    script.Set(2, 0, "W 2 K S F");
    script.Set(3, 0, "R K K K");
    script.Set(3, 1, "1 D K");
    script.Set(4, 0, "H 1 3 K K K");
    script.Set(4, 1, "G K K");
    script.Set(5, 1, "2 B 1 K K");
    script.Set(6, 1, "R R K K K");
    m_Controller = ScriptedMatch::StartMatch(script, 12, false);
    ASSERT_NE(m_Controller, nullptr);
    EXPECT_GT(ScriptedMatch::PlayToEnd(m_Controller, 5000), 0) << ScriptedMatch::CurrentTrace().states;

    Game::Scoreboard* board = Board();
    EXPECT_EQ(ScriptedMatchLine(board, true, 9), "0 1 1 2 0 0 0 0 0 ");
    EXPECT_EQ(ScriptedMatchLine(board, false, 9), "2 0 0 0 1 2 0 0 - ") << "the home side leads after the top of the ninth";
    EXPECT_EQ(board->AwayRuns(), 4);
    EXPECT_EQ(board->HomeRuns(), 5);
    EXPECT_EQ(board->m_Inning, 9);
    EXPECT_EQ(board->m_Half, 0);

    const std::string& states = ScriptedMatch::CurrentTrace().states;
    EXPECT_EQ(states.rfind("3 4 5 6 8 9 10 16 17 ", 0), 0u) << "mode 1 passes over state 7: " << states;
    EXPECT_EQ(states.substr(states.size() - 12), "30 28 35 36 ") << "the third out of the ninth ends the match";
    // Sixteen half innings end (31) and begin again (33 -> 17); the last
    // half ends the match instead.
    size_t halfEnds = 0;
    for (size_t at = states.find(" 31 "); at != std::string::npos; at = states.find(" 31 ", at + 1))
        ++halfEnds;
    EXPECT_EQ(halfEnds, 16u);
    EXPECT_NE(states.find("31 32 33 17 "), std::string::npos);
    EXPECT_NE(states.find("17 29 28 "), std::string::npos) << "a scoring play makes the scoring call";
}

TEST_F(ScriptedMatchFixture, ATiedMatchGoesToExtraInningsWithTiebreakRunners)
{
    ScriptedMatch::Script script;
    script.Set(10, 0, "2 K K K");
    m_Controller = ScriptedMatch::StartMatch(script, 12, true);
    ASSERT_NE(m_Controller, nullptr);
    EXPECT_GT(ScriptedMatch::PlayToEnd(m_Controller, 5000), 0);

    Game::Scoreboard* board = Board();
    EXPECT_EQ(board->m_Inning, 10);
    EXPECT_EQ(board->m_Half, 1) << "the home side bats in the tenth and loses";
    EXPECT_EQ(board->AwayRuns(), 1) << "the double brings home the runner placed on second";
    EXPECT_EQ(board->HomeRuns(), 0);
    EXPECT_EQ(board->m_AwayLine->GetRuns(10), 1);
    EXPECT_TRUE(m_Controller->m_State->m_RuleFlag2);
}

TEST_F(ScriptedMatchFixture, ATieWithoutTiebreakRunnersPlaysOnToTheLastInningAndEndsTied)
{
    ScriptedMatch::Script script;
    script.Set(10, 0, "2 K K K");
    m_Controller = ScriptedMatch::StartMatch(script, 12, false);
    ASSERT_NE(m_Controller, nullptr);
    EXPECT_GT(ScriptedMatch::PlayToEnd(m_Controller, 8000), 0);

    Game::Scoreboard* board = Board();
    EXPECT_EQ(board->m_Inning, 12);
    EXPECT_EQ(board->m_Half, 1);
    EXPECT_EQ(board->AwayRuns(), 0) << "nobody on base: the double alone scores nothing";
    EXPECT_EQ(board->HomeRuns(), 0);
    EXPECT_FALSE(m_Controller->m_State->m_RuleFlag2);
}
}  // namespace
