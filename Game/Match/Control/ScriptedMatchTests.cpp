#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/ScriptedMatchSupport.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/testing/AppearanceTestAssets.h"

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
    // The match set-up's appearance catalog finds no engine assets here.
    ActorTesting::ScopedNoAppearanceAssets m_NoAppearanceAssets;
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

    // The result: the home starter wins, the away starter loses, no save.
    Game::MatchResult* result = Game::MatchContext::get_Info()->m_Result;
    ASSERT_TRUE(result->HasScoreboard());
    EXPECT_EQ(result->m_WinningPitcher, 110);
    EXPECT_EQ(result->m_LosingPitcher, 10);
    EXPECT_EQ(result->m_SavingPitcher, 0);
    EXPECT_EQ(result->HomeDecisionPitcher(), 110);
    EXPECT_EQ(result->AwayDecisionPitcher(), 10);
    EXPECT_EQ(result->m_Scoreboard->HomeRuns(), 5);
    EXPECT_EQ(result->m_Scoreboard->m_AwayLine->GetRuns(4), 2);

    struct PitcherRow
    {
        Game::PitchingStaff* staff;
        int32_t outs, strikeouts, battersFaced, hits, homeRuns, walks, hitBatters, earnedRuns, wins, losses;
    };
    const PitcherRow rows[] = {
        { result->m_HomeStaff, 27, 25, 33, 4, 1, 1, 1, 4, 1, 0 },
        { result->m_AwayStaff, 24, 20, 30, 7, 3, 0, 0, 5, 0, 1 },
    };
    for (const PitcherRow& row : rows)
    {
        ASSERT_NE(row.staff, nullptr);
        EXPECT_EQ(row.staff->Count(), 1);
        Game::PlayerMatchStats* pitcher = row.staff->ByOrder(1);
        ASSERT_NE(pitcher, nullptr);
        using Game::PitcherStat;
        const int32_t id = pitcher->m_PlayerId;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::Outs), row.outs) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::Strikeouts), row.strikeouts) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::BattersFaced), row.battersFaced) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::HitsAllowed), row.hits) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::HomeRunsAllowed), row.homeRuns) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::Walks), row.walks) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::HitBatters), row.hitBatters) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::EarnedRuns), row.earnedRuns) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::Wins), row.wins) << id;
        EXPECT_EQ(pitcher->GetPitching(PitcherStat::Losses), row.losses) << id;
    }

    // The play log: every plate appearance, by kind, with its runs.
    Game::PlayLog* log = result->m_PlayLog;
    ASSERT_NE(log, nullptr);
    auto values = [&](int32_t kind, int32_t half) {
        std::string text;
        ScriptingListOf<Game::PlayLogEvent*>* events = log->ListByType(kind, half);
        for (int32_t i = 0; i < events->m_Size; ++i)
        {
            Game::PlayLogEvent* event = ScriptListGet(events, i);
            text += std::to_string(event->m_Inning) + ":" + std::to_string(event->m_Player) + "=" + std::to_string(event->m_Value) + " ";
        }
        return text;
    };
    EXPECT_EQ(values(3, 0), "3:9=1 ") << "home runs of the top halves";
    EXPECT_EQ(values(3, 1), "1:102=2 6:102=1 6:103=1 ") << "home runs of the bottom halves";
    EXPECT_EQ(values(6, 0), "2:7=1 ") << "the sacrifice fly";
    EXPECT_EQ(values(7, 1), "5:107=0 ") << "the sacrifice bunt";
    EXPECT_EQ(values(16, 1), "3:101=0 ") << "the double play";
    EXPECT_EQ(values(4, 0), "2:4=0 ") << "the walk";
    EXPECT_EQ(values(5, 0), "4:4=0 ") << "the hit batter";
    EXPECT_EQ(log->ListByType(13, 0)->m_Size, 25);
    EXPECT_EQ(log->ListByType(13, 1)->m_Size, 20);
    EXPECT_EQ(log->m_LastSequence, log->get_Count()) << "numbered 1, 2, 3 ... in the order of adding";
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

    // The tenth starts with the batting index at 2 (the third batter up):
    // the two batters before him, 1 and 2, stand on second and first; the
    // double of batter 3 brings home batter 1.
    Game::MatchResult* result = Game::MatchContext::get_Info()->m_Result;
    ScriptingListOf<Game::PlayLogEvent*>* doubles = result->m_PlayLog->ListByType(1, 0);
    ASSERT_EQ(doubles->m_Size, 1);
    EXPECT_EQ(ScriptListGet(doubles, 0)->m_Inning, 10);
    EXPECT_EQ(ScriptListGet(doubles, 0)->m_Player, 3);
    EXPECT_EQ(ScriptListGet(doubles, 0)->m_Value, 1);
    EXPECT_EQ(result->m_AwayStaff->Find(1)->GetBatting(Game::BatterStat::Runs), 1);
    EXPECT_EQ(result->m_WinningPitcher, 10);
    EXPECT_EQ(result->m_LosingPitcher, 110);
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
    Game::MatchResult* result = Game::MatchContext::get_Info()->m_Result;
    EXPECT_EQ(result->m_WinningPitcher, 0) << "a tie decides nobody";
    EXPECT_EQ(result->m_LosingPitcher, 0);
    EXPECT_EQ(result->m_HomeStaff->ByOrder(1)->GetPitching(Game::PitcherStat::Outs), 36);
}
}  // namespace
