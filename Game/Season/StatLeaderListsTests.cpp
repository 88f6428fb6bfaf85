#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/StatLeaderLists.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::BatterStatLine;
using Game::PitcherStatLine;
using Game::StatLeaderLists;
using Game::TeamStatSheet;

TeamStatSheet* LeaderListsSheet()
{
    TeamStatSheet* sheet = ScriptNew<TeamStatSheet>();
    sheet->Construct(1, 1, false);
    return sheet;
}

// A batter with player id `id` and the given counters.
BatterStatLine* LeaderListsBatter(TeamStatSheet* sheet, int32_t id, std::vector<std::pair<int32_t, int32_t>> counters)
{
    BatterStatLine* line = sheet->AddBatter(id, id, 1);
    for (const auto& [index, value] : counters)
        line->SetStat(index, value);
    return line;
}

// A pitcher with player id `id`: games, outs and earned runs (ERA = 27 x
// earned runs / outs), walks and hits for the WHIP, and one more counter.
PitcherStatLine* LeaderListsPitcher(TeamStatSheet* sheet, int32_t id, std::vector<std::pair<int32_t, int32_t>> counters)
{
    PitcherStatLine* line = sheet->AddPitcher(id, id, 1);
    for (const auto& [index, value] : counters)
        line->SetStat(index, value);
    return line;
}

template<class Line>
std::vector<int32_t> LeaderListsIds(ScriptingListOf<Line*>* lines)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        ids.push_back(ScriptListGet(lines, i)->m_PlayerId);
    return ids;
}

TEST(StatLeaderListsTest, TheTopFiveOfACounterAreTheSheetsOwnLinesBestFirst)
{
    TeamStatSheet* sheet = LeaderListsSheet();
    // Home runs (counter 6) 0, 5, 7, 0, 9, 0, 4, 0, 7, 0 for ids 1 to 10.
    const int32_t homeRuns[] = {0, 5, 7, 0, 9, 0, 4, 0, 7, 0};
    for (int32_t i = 0; i < 10; ++i)
        LeaderListsBatter(sheet, i + 1, {{0, 1}, {6, homeRuns[i]}});
    ScriptingListOf<BatterStatLine*>* leaders = StatLeaderLists::GetBattingLeaders(sheet, 107);
    ASSERT_NE(nullptr, leaders);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < ScriptListCount(leaders); ++i)
        values.push_back(ScriptListGet(leaders, i)->GetStat(6));
    EXPECT_EQ((std::vector<int32_t>{9, 7, 7, 5, 4}), values);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(ScriptListGet(sheet->m_Batters, i), ScriptListGet(leaders, i)) << "the sheet's own line, in the sheet's new order";

    TeamStatSheet* few = LeaderListsSheet();
    LeaderListsBatter(few, 1, {{6, 0}});
    LeaderListsBatter(few, 2, {{6, 2}});
    LeaderListsBatter(few, 3, {{6, 0}});
    EXPECT_EQ((std::vector<int32_t>{2}), LeaderListsIds(StatLeaderLists::GetBattingLeaders(few, 107))) << "lines without a home run are left out";
}

TEST(StatLeaderListsTest, EachBattingCodeSortsByItsValueAndKeepsLinesThatPassItsTest)
{
    // Ids 1 to 3: id 2 best, id 3 second, id 1 has nothing of the value.
    struct Case
    {
        int32_t code;
        std::vector<std::pair<int32_t, int32_t>> counters[3];
    };
    const Case cases[] = {
        {108, {{}, {{7, 9}}, {{7, 2}}}},
        {109, {{}, {{8, 9}}, {{8, 2}}}},
        {115, {{}, {{13, 9}}, {{13, 2}}}},
        {117, {{{1, 4}}, {{1, 4}, {3, 3}}, {{1, 4}, {4, 1}}}},
        {118, {{{1, 4}}, {{1, 4}, {3, 3}}, {{1, 4}, {3, 1}}}},
        {120, {{{1, 4}}, {{1, 4}, {6, 1}}, {{1, 4}, {3, 1}}}},
        {121, {{{1, 4}}, {{1, 4}, {6, 1}}, {{1, 4}, {3, 1}}}},
    };
    for (const Case& c : cases)
    {
        TeamStatSheet* sheet = LeaderListsSheet();
        for (int32_t id = 1; id <= 3; ++id)
            LeaderListsBatter(sheet, id, c.counters[id - 1]);
        EXPECT_EQ((std::vector<int32_t>{2, 3}), LeaderListsIds(StatLeaderLists::GetBattingLeaders(sheet, c.code))) << c.code;
        EXPECT_EQ(1, ScriptListGet(sheet->m_Batters, 2)->m_PlayerId) << c.code << ": the line without the value sorts last";
    }
}

TEST(StatLeaderListsTest, CodesWithoutAComparisonGiveAnEmptyListAndLeaveTheSheetAsItWas)
{
    TeamStatSheet* sheet = LeaderListsSheet();
    for (int32_t id : {3, 1, 2})
        LeaderListsBatter(sheet, id, {{6, id}, {7, id}});
    for (int32_t id : {3, 1, 2})
        LeaderListsPitcher(sheet, id, {{0, 1}, {1, 9}, {2, id}, {9, id}});
    for (int32_t code : {116, 119, 101, 122, 0, 999})
    {
        ScriptingListOf<BatterStatLine*>* leaders = StatLeaderLists::GetBattingLeaders(sheet, code);
        ASSERT_NE(nullptr, leaders) << code;
        EXPECT_EQ(0, ScriptListCount(leaders)) << code;
        EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), LeaderListsIds(sheet->m_Batters)) << code;
        EXPECT_EQ(nullptr, StatLeaderLists::BattingComparison(code)) << code;
    }
    for (int32_t code : {204, 220, 201, 229, 107})
    {
        ScriptingListOf<PitcherStatLine*>* leaders = StatLeaderLists::GetPitchingLeaders(sheet, code);
        ASSERT_NE(nullptr, leaders) << code;
        EXPECT_EQ(0, ScriptListCount(leaders)) << code;
        EXPECT_EQ((std::vector<int32_t>{3, 1, 2}), LeaderListsIds(sheet->m_Pitchers)) << code;
    }
}

TEST(StatLeaderListsTest, NoSheetOrAnEmptyListGivesNull)
{
    EXPECT_EQ(nullptr, StatLeaderLists::GetBattingLeaders(static_cast<TeamStatSheet*>(nullptr), 107));
    EXPECT_EQ(nullptr, StatLeaderLists::GetPitchingLeaders(static_cast<TeamStatSheet*>(nullptr), 219));
    TeamStatSheet* empty = LeaderListsSheet();
    EXPECT_EQ(nullptr, StatLeaderLists::GetBattingLeaders(empty, 107));
    EXPECT_EQ(nullptr, StatLeaderLists::GetBattingLeaders(empty, 116)) << "null comes before the code's empty list";
    EXPECT_EQ(nullptr, StatLeaderLists::GetPitchingLeaders(empty, 219));

    Game::LeagueGroupData* group = ScriptNew<Game::LeagueGroupData>();
    EXPECT_EQ(nullptr, StatLeaderLists::GetBattingLeaders(group, 107)) << "before the first season reply";
    TeamStatSheet* sheet = LeaderListsSheet();
    LeaderListsBatter(sheet, 4, {{6, 1}});
    group->m_Stats = sheet;
    EXPECT_EQ((std::vector<int32_t>{4}), LeaderListsIds(StatLeaderLists::GetBattingLeaders(group, 107)));
}

TEST(StatLeaderListsTest, PitchingCodesRankByTheirValuesAndEraKeepsTheFirstFiveWhateverTheirValue)
{
    TeamStatSheet* sheet = LeaderListsSheet();
    // ERA (27 x earned runs / 27 outs = earned runs): ids 1 to 7 with
    // earned runs 4, 0, 6, 1, 0, 3, 2.
    const int32_t earnedRuns[] = {4, 0, 6, 1, 0, 3, 2};
    for (int32_t i = 0; i < 7; ++i)
        LeaderListsPitcher(sheet, i + 1, {{0, 1}, {1, 27}, {9, earnedRuns[i]}});
    ScriptingListOf<PitcherStatLine*>* era = StatLeaderLists::GetPitchingLeaders(sheet, 219);
    ASSERT_EQ(5, ScriptListCount(era));
    std::vector<float> values;
    for (int32_t i = 0; i < 5; ++i)
        values.push_back(ScriptListGet(era, i)->GetEra());
    EXPECT_EQ((std::vector<float>{0, 0, 1, 2, 3}), values) << "smallest first, zeros kept";

    // Counters, best first, at least 1.
    struct Case
    {
        int32_t code, counter;
    };
    for (const Case& c : {Case{203, 2}, Case{205, 4}, Case{211, 10}, Case{222, 16}})
    {
        TeamStatSheet* counters = LeaderListsSheet();
        LeaderListsPitcher(counters, 1, {{c.counter, 0}});
        LeaderListsPitcher(counters, 2, {{c.counter, 1}});
        LeaderListsPitcher(counters, 3, {{c.counter, 8}});
        EXPECT_EQ((std::vector<int32_t>{3, 2}), LeaderListsIds(StatLeaderLists::GetPitchingLeaders(counters, c.code))) << c.code;
    }
}

TEST(StatLeaderListsTest, OnlyTheFirstFivePositionsAreTestedSoLaterQualifiersStayOut)
{
    // WHIP smallest first: three pitchers without innings (WHIP 0) lead the
    // sorted list but fail "above 0"; of the four with a WHIP only the two
    // in positions 3 and 4 make the list.
    TeamStatSheet* sheet = LeaderListsSheet();
    for (int32_t id = 1; id <= 3; ++id)
        LeaderListsPitcher(sheet, id, {{0, 1}});
    for (int32_t id = 4; id <= 7; ++id)
        LeaderListsPitcher(sheet, id, {{0, 1}, {1, 3}, {7, id}});
    ScriptingListOf<PitcherStatLine*>* whip = StatLeaderLists::GetPitchingLeaders(sheet, 221);
    EXPECT_EQ((std::vector<int32_t>{4, 5}), LeaderListsIds(whip));
    EXPECT_EQ(7, ScriptListCount(sheet->m_Pitchers));
}

TEST(StatLeaderListsTest, EachCodeHasOneComparisonMadeOnceAndValuesThatAreNotNumbersSortLast)
{
    for (int32_t code : StatLeaderLists::kBattingTabs)
    {
        ASSERT_NE(nullptr, StatLeaderLists::BattingComparison(code)) << code;
        EXPECT_EQ(StatLeaderLists::BattingComparison(code), StatLeaderLists::BattingComparison(code)) << code;
    }
    for (int32_t code : StatLeaderLists::kPitchingTabs)
    {
        ASSERT_NE(nullptr, StatLeaderLists::PitchingComparison(code)) << code;
        EXPECT_EQ(StatLeaderLists::PitchingComparison(code), StatLeaderLists::PitchingComparison(code)) << code;
    }
    EXPECT_NE(StatLeaderLists::BattingComparison(107), StatLeaderLists::BattingComparison(108));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float a, b;
        int32_t inner, expected;
    };
    for (const Case& c : {Case{nan, 1.0f, -1, 1}, Case{1.0f, nan, 1, -1}, Case{nan, nan, 1, 0}, Case{nan, inf, -1, 1}, Case{inf, 1.0f, 7, 7},
                          Case{2.0f, 1.0f, -3, -3}})
        EXPECT_EQ(c.expected, StatLeaderLists::NanLast(c.a, c.b, c.inner)) << c.a << " " << c.b;

    // Unbounded slugging (hits without an at-bat) sorts as the best value.
    TeamStatSheet* sheet = LeaderListsSheet();
    LeaderListsBatter(sheet, 1, {{1, 4}, {3, 1}});
    LeaderListsBatter(sheet, 2, {{1, 1}, {10, 1}, {3, 1}});
    LeaderListsBatter(sheet, 3, {{1, 4}, {4, 2}});
    EXPECT_EQ(2, LeaderListsIds(StatLeaderLists::GetBattingLeaders(sheet, 120)).front());
}
}  // namespace
