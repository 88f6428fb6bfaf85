#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"

namespace
{
using Game::MatchPlayer;
using Game::PlayResultProcessor;
using SimulationTesting::Random;

// Chance draws: at most the percentage (50) holds.
constexpr float kYes = 10.0f;
constexpr float kNo = 90.0f;

class OutcomeModelTest : public SimulationTesting::Fixture
{
protected:
    // Puts away batters 2, 3 and 4 on first, second and third as the base
    // state asks (1 first, 2 second, 3 third, 4 first and second, 5 second
    // and third, 6 first and third, 7 loaded).
    void Load(int32_t state)
    {
        const bool first = state == 1 || state == 4 || state == 6 || state == 7;
        const bool second = state == 2 || state == 4 || state == 5 || state == 7;
        const bool third = state == 3 || state == 5 || state == 6 || state == 7;
        if (first)
            OnBase(2, 1);
        if (second)
            OnBase(3, 2);
        if (third)
            OnBase(4, 3);
    }
    // One at-bat with the given draws; the draws it made are checked
    // against the expected count.
    int32_t Play(const std::vector<float>& draws)
    {
        Random().floats.assign(draws.begin(), draws.end());
        Random().log.clear();
        m_Sim->PlayAtBat();
        EXPECT_TRUE(Random().floats.empty()) << "every scripted draw was taken";
        return m_Sim->m_ResultCode;
    }
    // A fresh match with the base state's runners.
    void Fresh(int32_t state, int32_t outs)
    {
        Game::MatchContext::EndMatch();
        ASSERT_TRUE(Game::SampleLeague::StartMatch(1, 2, 1, 1));
        m_Controller = Game::MatchContext::get_Controller();
        m_Sim = Game::MatchContext::get_Simulator();
        m_State = m_Controller->m_State;
        m_Sim->Begin();
        m_Sim->PrepareBatter();
        m_Sim->m_BatterStays = false;
        Load(state);
        m_State->m_Outs = outs;
    }
    int32_t FloatDraws()
    {
        int32_t count = 0;
        for (size_t at = Random().log.find('f'); at != std::string::npos; at = Random().log.find('f', at + 1))
            ++count;
        return count;
    }
};

TEST_F(OutcomeModelTest, TheProfilesTakeTheirRatingsAbilitiesAndFieldingMeans)
{
    MatchPlayer* batter = AwayBatter(1);
    MatchPlayer* pitcher = Home()->GetPitcher();
    for (int32_t i = 0; i < 21; ++i)
    {
        SimulationTesting::SetAbility(batter, i, 10.0f + i);
        SimulationTesting::SetAbility(pitcher, i, 10.0f + i);
    }
    const Game::BatterProfile b = Game::BatterProfile::Build(batter);
    const std::vector<float> batterValues(b.Values, b.Values + Game::BatterProfile::kCount);
    EXPECT_EQ((std::vector<float>{10.5f, 12.5f, 14.5f, 11.0f, 14.0f, 12.0f, 13.0f, 16.0f, 30.0f}), batterValues);
    const Game::PitcherProfile p = Game::PitcherProfile::Build(pitcher);
    const std::vector<float> pitcherValues(p.Values, p.Values + Game::PitcherProfile::kCount);
    EXPECT_EQ((std::vector<float>{22.5f, 24.5f, 28.5f, 22.0f, 23.0f}), pitcherValues);

    // Every home fielder's abilities equal ten times his key.
    for (int32_t key = 2; key <= 9; ++key)
    {
        MatchPlayer* fielder = nullptr;
        Home()->m_Positions->TryGetValue(key, fielder);
        for (int32_t i = 0; i < 21; ++i)
            SimulationTesting::SetAbility(fielder, i, 10.0f * key);
    }
    const Game::DefenseProfile d = Game::DefenseProfile::Build(Home());
    const std::vector<float> defenseValues(d.Values, d.Values + Game::DefenseProfile::kCount);
    EXPECT_EQ((std::vector<float>{80.0f, 50.0f, 80.0f, 50.0f, 50.0f, 40.0f}), defenseValues);
    EXPECT_EQ(1.0f, PlayResultProcessor::GetRating(nullptr, 3)) << "a missing player reads the low end of the scale";
}

TEST_F(OutcomeModelTest, CurveInterpolatesIsNeverNegativeAndAZeroChanceNeverDraws)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    table->Set(2, -20.0f);
    table->Set(3, 40.0f);
    EXPECT_EQ(0.0f, PlayResultProcessor::Curve(2, 3, -50.0f)) << "-20 is raised to 0";
    EXPECT_EQ(0.0f, PlayResultProcessor::Curve(2, 3, -80.0f));
    EXPECT_EQ(10.0f, PlayResultProcessor::Curve(2, 3, 0.0f));
    EXPECT_EQ(40.0f, PlayResultProcessor::Curve(2, 3, 90.0f)) << "the difference is clamped to its range";
    Random().log.clear();
    EXPECT_FALSE(Game::MatchRandom::Chance(0.0f));
    EXPECT_EQ("", Random().log) << "a chance of 0 draws nothing";
    Random().floats = {100.0f};
    EXPECT_TRUE(Game::MatchRandom::Chance(100.0f)) << "100 always holds";
}

struct DrawCase
{
    std::vector<float> draws;
    int32_t code;
    const char* what;
};

TEST_F(OutcomeModelTest, TheDrawsDecideInTheirOrderWithTheBasesEmpty)
{
    // Out 60, strikeout 30, fly 40 of the rest; walk 10 then 5; of hits:
    // home run 10, double 20, triple 5.
    const DrawCase cases[] = {
        {{10, 10}, 3, "out, then a strikeout draw under 30"},
        {{10, 50, kNo, kNo, kNo, kNo}, 21, "out, 50 - 30 under 40: a fly out; its four runner chances are drawn with the bases empty too"},
        {{10, 80}, 15, "out, 80 - 30 not under 40: a ground out"},
        {{65}, 1, "5 past the out range: ball four"},
        {{72}, 1, "12 past: the second free-base chance"},
        {{80, 5}, 35, "a hit: home run"},
        {{80, 20}, 7, "10 past the home runs: double"},
        {{80, 33}, 11, "3 past the doubles: triple"},
        {{80, 50}, 4, "single"},
    };
    for (const DrawCase& test : cases)
    {
        Random().floats.assign(test.draws.begin(), test.draws.end());
        Random().log.clear();
        m_Sim->PlayAtBat();
        EXPECT_EQ(test.code, m_Sim->m_ResultCode) << test.what;
        EXPECT_EQ(static_cast<int32_t>(test.draws.size()), FloatDraws()) << test.what;
        m_State->m_Outs = 0;
        m_Controller->m_Running->ClearRunners();
    }
}

TEST_F(OutcomeModelTest, AWalkMovesOnlyForcedRunners)
{
    Load(6);
    EXPECT_EQ(1, Play({65}));
    EXPECT_EQ("101 102 104", Bases()) << "first to second; third stays";
    m_Controller->m_Running->ClearRunners();
    Load(7);
    EXPECT_EQ(2, Play({65}));
    EXPECT_EQ("101 102 103", Bases());
    EXPECT_EQ(1, m_State->get_AwayScore());
}

TEST_F(OutcomeModelTest, HomeRunsAndTriplesClearTheBases)
{
    Load(7);
    EXPECT_EQ(38, Play({80, 5}));
    EXPECT_EQ("0 0 0", Bases());
    EXPECT_EQ(4, m_State->get_AwayScore());
    Load(5);
    EXPECT_EQ(13, Play({80, 33}));
    EXPECT_EQ("0 0 101", Bases()) << "the batter on third";
    EXPECT_EQ(6, m_State->get_AwayScore());
}

TEST_F(OutcomeModelTest, DoublesAndSinglesSendTheTrailingRunnerByTheExtraBaseCheck)
{
    struct Case
    {
        int32_t state;
        std::vector<float> draws;
        int32_t code;
        const char* bases;
        int32_t runs;
        int32_t outs;
    };
    // The batter is slot 1 (101); runners 102 on first, 103 on second, 104 on third.
    const Case cases[] = {
        {1, {80, 20, kNo}, 7, "0 101 102", 0, 0},            // no attempt: first to third
        {1, {80, 20, kYes, kYes}, 8, "0 101 0", 1, 0},       // attempt, safe: scores
        {1, {80, 20, kYes, kNo}, 7, "0 101 0", 0, 1},        // attempt, out
        {5, {80, 20}, 9, "0 101 0", 2, 0},                   // second and third score, no draw
        {4, {80, 50, kNo}, 4, "101 102 103", 0, 0},          // second holds at third, first to second
        {4, {80, 50, kYes, kYes}, 5, "101 102 0", 1, 0},     // second scores, first to second
        {4, {80, 50, kYes, kNo}, 4, "101 102 0", 0, 1},      // second out at home
        {1, {80, 50, kYes, kYes}, 4, "101 0 102", 0, 0},     // first alone takes third
        {1, {80, 50, kYes, kNo}, 4, "101 0 0", 0, 1},        // and is out doing it
        {3, {80, 50}, 5, "101 0 0", 1, 0},                   // third scores on a single
    };
    for (const Case& test : cases)
    {
        Fresh(test.state, 0);
        EXPECT_EQ(test.code, Play(test.draws)) << test.state << " " << test.code;
        EXPECT_EQ(test.bases, Bases()) << test.state << " " << test.code;
        EXPECT_EQ(test.runs, m_State->get_AwayScore()) << test.state << " " << test.code;
        EXPECT_EQ(test.outs, m_State->m_Outs) << test.state << " " << test.code;
    }
}

struct RunnerCase
{
    int32_t state;
    int32_t outs;
    std::vector<float> draws;
    int32_t code;
    const char* bases;
    int32_t runs;
    int32_t outsAfter;
};

void OutcomeCheck(OutcomeModelTest& test, const RunnerCase& row, const std::string& bases, int32_t runs, int32_t outs, int32_t code)
{
    const std::string what = "state " + std::to_string(row.state) + ", " + std::to_string(row.outs) + " out(s), code " + std::to_string(row.code);
    EXPECT_EQ(row.code, code) << what;
    EXPECT_EQ(row.bases, bases) << what;
    EXPECT_EQ(row.runs, runs) << what;
    EXPECT_EQ(row.outsAfter, outs) << what;
    (void)test;
}

TEST_F(OutcomeModelTest, AFlyOutMovesRunnersByTheBaseStateTable)
{
    // r 10 (out), m 50 (a fly); then the doubled-off checks of first and
    // third, then the tag-ups of second and third (a second draw only when
    // the first holds). Runners: 102 on first, 103 on second, 104 on third.
    const float y = kYes;
    const float n = kNo;
    const RunnerCase cases[] = {
        {0, 0, {10, 50, n, n, n, n}, 21, "0 0 0", 0, 1},
        {1, 0, {10, 50, y, n, n, n}, 22, "0 0 0", 0, 2},
        {1, 0, {10, 50, n, n, n, n}, 21, "0 102 0", 0, 1},
        {2, 0, {10, 50, n, n, y, y, n}, 21, "0 0 103", 0, 1},
        {2, 1, {10, 50, n, n, y, n, n}, 21, "0 103 0", 0, 2},
        {3, 0, {10, 50, n, n, n, y, y}, 24, "0 0 0", 1, 1},
        {3, 0, {10, 50, n, n, n, y, n}, 21, "0 0 104", 0, 1},
        {4, 0, {10, 50, y, n, n, n}, 22, "0 0 103", 0, 2},
        {4, 0, {10, 50, n, n, n, n}, 21, "0 102 103", 0, 1},
        {5, 0, {10, 50, n, n, n, y, y}, 24, "0 0 103", 1, 1},
        {5, 0, {10, 50, n, n, y, y, n}, 21, "0 103 104", 0, 1},
        {6, 0, {10, 50, n, n, n, n}, 24, "0 102 0", 1, 1},
        {6, 1, {10, 50, y, n, n, n}, 22, "0 0 104", 0, 3},
        {6, 0, {10, 50, y, n, n, n}, 26, "0 0 0", 1, 2},
        {7, 0, {10, 50, n, y, n, n}, 22, "0 102 103", 0, 2},
        {7, 1, {10, 50, y, n, n, n}, 22, "0 0 103", 0, 3},  // the double play ends the half: code 22 scores nothing
        {7, 0, {10, 50, y, n, n, n}, 26, "0 0 103", 1, 2},
        {7, 0, {10, 50, n, n, n, n}, 24, "0 102 103", 1, 1},
    };
    for (const RunnerCase& row : cases)
    {
        Fresh(row.state, row.outs);
        const int32_t code = Play(row.draws);
        OutcomeCheck(*this, row, Bases(), m_State->get_AwayScore(), m_State->m_Outs, code);
    }
}

TEST_F(OutcomeModelTest, AGroundOutAdvancesOrThrowsOutTheLeadRunnerOnly)
{
    // r 10, m 80: a ground out; then the attempt and the success chances.
    const float y = kYes;
    const float n = kNo;
    const RunnerCase cases[] = {
        {3, 0, {10, 80, y, y}, 19, "0 0 0", 1, 1},
        {3, 0, {10, 80, y, n}, 18, "0 0 0", 0, 2},
        {3, 0, {10, 80, n}, 15, "0 0 104", 0, 1},
        {5, 0, {10, 80, y, y}, 19, "0 103 0", 1, 1},
        {2, 0, {10, 80, y, y}, 17, "0 0 103", 0, 1},
        {2, 0, {10, 80, y, n}, 16, "0 0 0", 0, 2},
        {4, 1, {10, 80, n}, 15, "102 103 0", 0, 2},
        {1, 0, {10, 80}, 15, "102 0 0", 0, 1},
    };
    for (const RunnerCase& row : cases)
    {
        Fresh(row.state, row.outs);
        const int32_t code = Play(row.draws);
        OutcomeCheck(*this, row, Bases(), m_State->get_AwayScore(), m_State->m_Outs, code);
    }
}

TEST_F(OutcomeModelTest, WithTwoOutsNobodyMovesOnAnOut)
{
    const RunnerCase cases[] = {
        {7, 2, {10, 50}, 21, "102 103 104", 0, 3},
        {7, 2, {10, 80}, 15, "102 103 104", 0, 3},
    };
    for (const RunnerCase& row : cases)
    {
        Fresh(row.state, row.outs);
        const int32_t code = Play(row.draws);
        OutcomeCheck(*this, row, Bases(), m_State->get_AwayScore(), m_State->m_Outs, code);
    }
}

TEST_F(OutcomeModelTest, AtMostOneStealThirdBeforeSecondBeforeFirst)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    auto steals = [&](float home, float third, float second) {
        for (int32_t i = 36; i <= 39; ++i)
            table->Set(i, second);
        for (int32_t i = 40; i <= 43; ++i)
            table->Set(i, third);
        for (int32_t i = 44; i <= 47; ++i)
            table->Set(i, home);
    };
    steals(50, 50, 50);
    const float y = kYes;
    const float n = kNo;
    const RunnerCase cases[] = {
        // Second and third: only the runner on third may go.
        {5, 0, {y, y}, 33, "0 103 0", 1, 0},
        {5, 0, {y, n}, 34, "0 103 0", 0, 1},
        // Loaded, third stays: the runner on second blocks first; then the at-bat (a strikeout).
        {7, 0, {n, 10, 10}, 3, "102 103 104", 0, 1},
        // First and third, third stays: first may go.
        {6, 0, {n, y, y}, 29, "0 102 104", 0, 0},
        {4, 0, {y, n}, 32, "102 0 0", 0, 1},
        {1, 0, {y, y}, 29, "0 102 0", 0, 0},
        {1, 0, {n, 10, 10}, 3, "102 0 0", 0, 1},
    };
    for (const RunnerCase& row : cases)
    {
        Fresh(row.state, row.outs);
        const int32_t code = Play(row.draws);
        OutcomeCheck(*this, row, Bases(), m_State->get_AwayScore(), m_State->m_Outs, code);
    }
}
}  // namespace
