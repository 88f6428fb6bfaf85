#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::BatterStat;
using Game::BatterStatLine;
using Game::PitcherStat;
using Game::PitcherStatLine;
using ScriptApiTestSupport::RaisedBy;

const std::string kStatLinesIndexError = "IndexOutOfRangeException: Index was outside the bounds of the array.";

BatterStatLine* StatLinesBatter(std::initializer_list<std::pair<BatterStat, int32_t>> counters, int32_t teamId = 0)
{
    BatterStatLine* line = BatterStatLine::New(1, 2, teamId);
    for (const auto& [stat, value] : counters)
        line->SetStat(static_cast<int32_t>(stat), value);
    return line;
}

PitcherStatLine* StatLinesPitcher(std::initializer_list<std::pair<PitcherStat, int32_t>> counters, int32_t teamId = 0)
{
    PitcherStatLine* line = PitcherStatLine::New(1, 2, teamId);
    for (const auto& [stat, value] : counters)
        line->SetStat(static_cast<int32_t>(stat), value);
    return line;
}

int32_t StatLinesSign(int32_t v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TEST(StatLines, CounterEnumerationsHoldTheirIndexes)
{
    const std::pair<BatterStat, int32_t> batter[] = {{BatterStat::Games, 0}, {BatterStat::PlateAppearances, 1},
        {BatterStat::Sacrifices, 2}, {BatterStat::Singles, 3}, {BatterStat::Doubles, 4}, {BatterStat::Triples, 5},
        {BatterStat::HomeRuns, 6}, {BatterStat::RunsBattedIn, 7}, {BatterStat::Runs, 8}, {BatterStat::Strikeouts, 9},
        {BatterStat::Walks, 10}, {BatterStat::HitByPitch, 11}, {BatterStat::StealAttempts, 12}, {BatterStat::Steals, 13},
        {BatterStat::Errors, 14}};
    for (const auto& [stat, index] : batter)
        EXPECT_EQ(index, static_cast<int32_t>(stat));
    const std::pair<PitcherStat, int32_t> pitcher[] = {{PitcherStat::Games, 0}, {PitcherStat::Outs, 1}, {PitcherStat::Wins, 2},
        {PitcherStat::Losses, 3}, {PitcherStat::Saves, 4}, {PitcherStat::BattersFaced, 5}, {PitcherStat::SacrificesAllowed, 6},
        {PitcherStat::HitsAllowed, 7}, {PitcherStat::HomeRunsAllowed, 8}, {PitcherStat::EarnedRuns, 9},
        {PitcherStat::Strikeouts, 10}, {PitcherStat::Walks, 11}, {PitcherStat::HitBatters, 12},
        {PitcherStat::QualityStarts, 13}, {PitcherStat::CompleteGames, 14}, {PitcherStat::Shutouts, 15},
        {PitcherStat::Holds, 16}, {PitcherStat::Errors, 17}};
    for (const auto& [stat, index] : pitcher)
        EXPECT_EQ(index, static_cast<int32_t>(stat));
}

TEST(StatLines, ConstructionSetsKeysAndZeroes)
{
    BatterStatLine* batter = BatterStatLine::New(7, 8, 9);
    EXPECT_EQ(7, batter->get_InstanceId());
    EXPECT_EQ(8, batter->get_PlayerId());
    EXPECT_EQ(9, batter->get_TeamId());
    EXPECT_EQ(0, batter->get_Kind());
    ASSERT_EQ(18, batter->get_Counters()->Length());
    EXPECT_EQ(0, batter->get_Order());
    EXPECT_EQ(0, batter->get_Entry());
    EXPECT_FALSE(batter->HasEntered());
    batter->SetLineupEntry(3, 1);
    EXPECT_EQ(3, batter->get_Order());
    EXPECT_TRUE(batter->HasEntered());

    PitcherStatLine* pitcher = ScriptNew<PitcherStatLine>();
    EXPECT_EQ(0, pitcher->get_InstanceId());
    EXPECT_EQ(1, pitcher->get_Kind());
    ASSERT_EQ(18, pitcher->get_Counters()->Length());
    EXPECT_FALSE(pitcher->HasEntered());
    pitcher->SetOrder(1);
    EXPECT_TRUE(pitcher->HasEntered());
}

TEST(StatLines, SetFromServerStoresAboveZeroForBattersAndZeroUpForPitchers)
{
    BatterStatLine* batter = StatLinesBatter({{BatterStat::Runs, 4}});
    batter->SetFromServer(8, 0);
    EXPECT_EQ(4, batter->GetStat(8)) << "0 leaves the value";
    batter->SetFromServer(8, -2);
    EXPECT_EQ(4, batter->GetStat(8));
    batter->SetFromServer(16, 5);
    EXPECT_EQ(5, batter->GetStat(16)) << "server counters 15 to 17 are reachable";

    PitcherStatLine* pitcher = StatLinesPitcher({{PitcherStat::Wins, 4}});
    pitcher->SetFromServer(2, 0);
    EXPECT_EQ(0, pitcher->GetStat(2)) << "0 overwrites";
    pitcher->SetFromServer(2, 3);
    pitcher->SetFromServer(2, -1);
    EXPECT_EQ(3, pitcher->GetStat(2));
}

TEST(StatLines, SetFromServerIgnoresAnIndexOutsideTheCounters)
{
    BatterStatLine* batter = BatterStatLine::New(1, 2, 3);
    PitcherStatLine* pitcher = PitcherStatLine::New(1, 2, 3);
    for (int32_t index : {-1, 18, 1000, INT32_MIN})
    {
        EXPECT_EQ("nothing raised", RaisedBy([&] { batter->SetFromServer(index, 5); })) << index;
        EXPECT_EQ("nothing raised", RaisedBy([&] { pitcher->SetFromServer(index, 5); })) << index;
    }
    for (int32_t i = 0; i < 18; ++i)
    {
        EXPECT_EQ(0, batter->GetStat(i));
        EXPECT_EQ(0, pitcher->GetStat(i));
    }
}

TEST(StatLines, CheckedOperationsAreBoundedBy14And17)
{
    BatterStatLine* batter = BatterStatLine::New(1, 2, 3);
    batter->SetFromServer(15, 9);
    batter->SetStat(14, 1);
    batter->SetStat(15, 2);
    batter->SetStat(-1, 2);
    EXPECT_EQ(1, batter->GetStatChecked(14));
    EXPECT_EQ(9, batter->GetStat(15)) << "SetStat above 14 is ignored";
    EXPECT_EQ(0, batter->GetStatChecked(15));
    EXPECT_EQ(0, batter->GetStatChecked(-1));

    PitcherStatLine* pitcher = PitcherStatLine::New(1, 2, 3);
    pitcher->SetStat(17, 4);
    pitcher->SetStat(18, 5);
    EXPECT_EQ(4, pitcher->GetStatChecked(17));
    EXPECT_EQ(0, pitcher->GetStatChecked(18));
    EXPECT_EQ(0, pitcher->GetStatChecked(-1));
}

TEST(StatLines, GetStatAndAddRaiseOutsideTheCounters)
{
    BatterStatLine* batter = BatterStatLine::New(1, 2, 3);
    EXPECT_EQ(kStatLinesIndexError, RaisedBy([&] { batter->GetStat(18); }));
    EXPECT_EQ(kStatLinesIndexError, RaisedBy([&] { batter->GetStat(-1); }));
    EXPECT_EQ(kStatLinesIndexError, RaisedBy([&] { batter->Add(18, 1); }));
}

TEST(StatLines, AddIgnoresAmountsOfZeroOrLess)
{
    PitcherStatLine* pitcher = PitcherStatLine::New(1, 2, 3);
    pitcher->Add(1, 2);
    pitcher->Add(1, 0);
    pitcher->Add(1, -5);
    pitcher->Add(1, 1);
    EXPECT_EQ(3, pitcher->GetStat(1));
}

TEST(StatLines, BatterCopiesCarryCounters0To14)
{
    BatterStatLine* source = BatterStatLine::New(4, 5, 6);
    for (int32_t i = 0; i < 18; ++i)
        source->SetFromServer(i, i + 1);
    source->SetPositionCode(7);
    source->SetLineupEntry(2, 3);

    BatterStatLine* sum = BatterStatLine::New(1, 1, 1);
    sum->AddAll(source);
    sum->AddAll(source);
    for (int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(2 * (i + 1), sum->GetStat(i)) << i;
    for (int32_t i = 15; i < 18; ++i)
        EXPECT_EQ(0, sum->GetStat(i)) << i;

    BatterStatLine* clone = source->Clone();
    EXPECT_NE(source, clone);
    EXPECT_EQ(4, clone->get_InstanceId());
    EXPECT_EQ(5, clone->get_PlayerId());
    EXPECT_EQ(6, clone->get_TeamId());
    EXPECT_EQ(7, clone->get_PositionCode());
    EXPECT_EQ(2, clone->get_Order());
    EXPECT_EQ(3, clone->get_Entry());
    for (int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(i + 1, clone->GetStat(i)) << i;
    for (int32_t i = 15; i < 18; ++i)
        EXPECT_EQ(0, clone->GetStat(i)) << i;
    clone->Add(0, 1);
    EXPECT_EQ(1, source->GetStat(0)) << "the clone has its own counters";
}

TEST(StatLines, PitcherCopiesCarryAll18Counters)
{
    PitcherStatLine* source = PitcherStatLine::New(4, 5, 6);
    for (int32_t i = 0; i < 18; ++i)
        source->SetStat(i, i + 1);
    source->SetOrder(2);
    source->set_PitchCount(88);

    PitcherStatLine* sum = PitcherStatLine::New(1, 1, 1);
    sum->AddAll(source);
    for (int32_t i = 0; i < 18; ++i)
        EXPECT_EQ(i + 1, sum->GetStat(i)) << i;

    PitcherStatLine* clone = source->Clone();
    EXPECT_EQ(4, clone->get_InstanceId());
    EXPECT_EQ(2, clone->get_Order());
    EXPECT_EQ(88, clone->get_PitchCount());
    for (int32_t i = 0; i < 18; ++i)
        EXPECT_EQ(i + 1, clone->GetStat(i)) << i;
}

TEST(StatLines, ResetCountersClearsLineupOnlyForBatters)
{
    BatterStatLine* batter = StatLinesBatter({{BatterStat::Runs, 2}});
    batter->SetLineupEntry(4, 2);
    batter->ResetCounters();
    EXPECT_EQ(0, batter->GetStat(8));
    EXPECT_EQ(0, batter->get_Order());
    EXPECT_EQ(0, batter->get_Entry());

    PitcherStatLine* pitcher = StatLinesPitcher({{PitcherStat::Outs, 2}});
    pitcher->SetOrder(3);
    pitcher->set_PitchCount(40);
    pitcher->ResetCounters();
    EXPECT_EQ(0, pitcher->GetStat(1));
    EXPECT_EQ(3, pitcher->get_Order());
    EXPECT_EQ(40, pitcher->get_PitchCount());
}

TEST(StatLines, BatterDerivedStatistics)
{
    BatterStatLine* none = BatterStatLine::New(1, 2, 3);
    EXPECT_EQ(0, none->get_AtBats());
    EXPECT_EQ(0.0f, none->GetAverage());
    EXPECT_EQ(0.0f, none->GetOnBase());
    EXPECT_EQ(0.0f, none->GetSlugging());
    EXPECT_EQ(0.0f, none->GetOps());

    BatterStatLine* oneAtBat = StatLinesBatter({{BatterStat::PlateAppearances, 4}, {BatterStat::Walks, 1},
        {BatterStat::HitByPitch, 1}, {BatterStat::Sacrifices, 1}});
    EXPECT_EQ(1, oneAtBat->get_AtBats());
    BatterStatLine* walked = StatLinesBatter({{BatterStat::PlateAppearances, 4}, {BatterStat::Walks, 5}});
    EXPECT_EQ(0, walked->get_AtBats()) << "never negative";

    BatterStatLine* hitsNoAtBats = StatLinesBatter({{BatterStat::Singles, 2}});
    EXPECT_EQ(0.0f, hitsNoAtBats->GetAverage());

    // 10 plate appearances: 1 walk, 1 hit by pitch, 8 at-bats; hits: 1
    // single, 1 double, 1 triple, 1 home run.
    BatterStatLine* line = StatLinesBatter({{BatterStat::PlateAppearances, 10}, {BatterStat::Walks, 1},
        {BatterStat::HitByPitch, 1}, {BatterStat::Singles, 1}, {BatterStat::Doubles, 1}, {BatterStat::Triples, 1},
        {BatterStat::HomeRuns, 1}});
    EXPECT_EQ(8, line->get_AtBats());
    EXPECT_EQ(4, line->GetHits());
    EXPECT_EQ(2, line->get_WalksAndHbp());
    EXPECT_EQ(0.5f, line->GetAverage());
    EXPECT_EQ(0.6f, line->GetOnBase());
    EXPECT_EQ(10.0f / 8.0f, line->GetSlugging());
    EXPECT_EQ(0.6f + 1.25f, line->GetOps());

    BatterStatLine* wide = StatLinesBatter({{BatterStat::Walks, 65535}, {BatterStat::HitByPitch, 2}});
    EXPECT_EQ(1, wide->get_WalksAndHbp()) << "a 16-bit sum";
}

TEST(StatLines, PitcherDerivedStatistics)
{
    PitcherStatLine* none = PitcherStatLine::New(1, 2, 3);
    EXPECT_EQ(0.0f, none->GetEra());
    EXPECT_EQ(0.0f, none->GetWhip());
    EXPECT_EQ(0.0f, none->GetOpponentAverage());
    EXPECT_EQ(0.0f, none->GetWinningPercentage());
    EXPECT_EQ(0.0f, none->GetStrikeoutsPerNine());
    EXPECT_EQ(0.0f, none->GetWalksPerNine());
    EXPECT_EQ(0.0f, none->GetWalksPerStrikeout());
    EXPECT_EQ("0", ScriptingStringToUtf8(none->GetInningsText()));

    PitcherStatLine* shelled = StatLinesPitcher({{PitcherStat::Games, 1}, {PitcherStat::EarnedRuns, 1},
        {PitcherStat::Walks, 2}, {PitcherStat::HitsAllowed, 3}});
    EXPECT_EQ(99.99f, shelled->GetEra());
    EXPECT_EQ(0.0f, shelled->GetWhip()) << "no outs: 0 even with walks and hits";
    PitcherStatLine* noGames = StatLinesPitcher({{PitcherStat::EarnedRuns, 1}});
    EXPECT_EQ(0.0f, noGames->GetEra());

    PitcherStatLine* line = StatLinesPitcher({{PitcherStat::Games, 2}, {PitcherStat::Outs, 27}, {PitcherStat::EarnedRuns, 3},
        {PitcherStat::Walks, 3}, {PitcherStat::HitsAllowed, 6}, {PitcherStat::BattersFaced, 24}, {PitcherStat::Strikeouts, 9},
        {PitcherStat::HitBatters, 1}, {PitcherStat::Wins, 3}, {PitcherStat::Losses, 1}});
    EXPECT_EQ(9.0f, line->GetInnings());
    EXPECT_EQ(3.0f, line->GetEra());
    EXPECT_EQ(1.0f, line->GetWhip());
    EXPECT_EQ(0.25f, line->GetOpponentAverage());
    EXPECT_EQ(0.75f, line->GetWinningPercentage());
    EXPECT_EQ(9.0f, line->GetStrikeoutsPerNine());
    EXPECT_EQ(3.0f, line->GetWalksPerNine());
    EXPECT_EQ(3.0f / 9.0f, line->GetWalksPerStrikeout());
    EXPECT_EQ(4, line->GetWalksAndHbp());
    EXPECT_EQ("9", ScriptingStringToUtf8(line->GetInningsText()));

    PitcherStatLine* opener = StatLinesPitcher({{PitcherStat::Games, 1}, {PitcherStat::Outs, 1}, {PitcherStat::EarnedRuns, 10}});
    EXPECT_EQ(270.0f, opener->GetEra()) << "no cap";
    EXPECT_EQ("1/3", ScriptingStringToUtf8(opener->GetInningsText()));
}

// Each case: the comparison, two lines, the expected sign.
struct BatterCompareCase
{
    const char* what;
    int32_t (*compare)(BatterStatLine*, BatterStatLine*);
    BatterStatLine* a;
    BatterStatLine* b;
    int32_t sign;
};

TEST(StatLines, BatterComparisons)
{
    using S = BatterStat;
    auto counterDesc = [](S stat) {
        return std::make_pair(StatLinesBatter({{stat, 5}}), StatLinesBatter({{stat, 3}}));
    };
    std::vector<BatterCompareCase> cases;
    const std::pair<int32_t (*)(BatterStatLine*, BatterStatLine*), S> plain[] = {
        {&BatterStatLine::CompareGames, S::Games}, {&BatterStatLine::ComparePlateAppearances, S::PlateAppearances},
        {&BatterStatLine::CompareSacrifices, S::Sacrifices}, {&BatterStatLine::CompareSingles, S::Singles},
        {&BatterStatLine::CompareDoubles, S::Doubles}, {&BatterStatLine::CompareTriples, S::Triples},
        {&BatterStatLine::CompareStrikeouts, S::Strikeouts}, {&BatterStatLine::CompareStealAttempts, S::StealAttempts},
        {&BatterStatLine::CompareRunsBattedIn, S::RunsBattedIn}, {&BatterStatLine::CompareRuns, S::Runs},
        {&BatterStatLine::CompareWalks, S::Walks}, {&BatterStatLine::CompareHitByPitch, S::HitByPitch},
        {&BatterStatLine::CompareHomeRuns, S::HomeRuns}, {&BatterStatLine::CompareSteals, S::Steals}};
    for (const auto& [compare, stat] : plain)
    {
        auto [more, fewer] = counterDesc(stat);
        cases.push_back({"larger counter first", compare, more, fewer, -1});
        cases.push_back({"larger counter first (swapped)", compare, fewer, more, 1});
    }
    // Tie-breaks on at-bats: fewer at-bats first.
    const std::pair<int32_t (*)(BatterStatLine*, BatterStatLine*), S> byAtBats[] = {
        {&BatterStatLine::CompareRunsBattedIn, S::RunsBattedIn}, {&BatterStatLine::CompareRuns, S::Runs},
        {&BatterStatLine::CompareWalks, S::Walks}, {&BatterStatLine::CompareHitByPitch, S::HitByPitch}};
    for (const auto& [compare, stat] : byAtBats)
        cases.push_back({"equal counter: fewer at-bats first", compare, StatLinesBatter({{stat, 2}, {S::PlateAppearances, 10}}),
            StatLinesBatter({{stat, 2}, {S::PlateAppearances, 20}}), -1});
    // No tie-break.
    const std::pair<int32_t (*)(BatterStatLine*, BatterStatLine*), S> noTieBreak[] = {
        {&BatterStatLine::CompareGames, S::Games}, {&BatterStatLine::CompareStrikeouts, S::Strikeouts},
        {&BatterStatLine::CompareTriples, S::Triples}, {&BatterStatLine::CompareStealAttempts, S::StealAttempts}};
    for (const auto& [compare, stat] : noTieBreak)
        cases.push_back({"equal counter without tie-break", compare, StatLinesBatter({{stat, 2}, {S::PlateAppearances, 10}}),
            StatLinesBatter({{stat, 2}, {S::PlateAppearances, 20}}), 0});

    // Home runs: then slugging desc, then at-bats asc.
    cases.push_back({"home runs equal: higher slugging first", &BatterStatLine::CompareHomeRuns,
        StatLinesBatter({{S::HomeRuns, 1}, {S::PlateAppearances, 4}}), StatLinesBatter({{S::HomeRuns, 1}, {S::PlateAppearances, 8}}), -1});
    cases.push_back({"more home runs first, whatever the slugging", &BatterStatLine::CompareHomeRuns,
        StatLinesBatter({{S::HomeRuns, 1}, {S::PlateAppearances, 1}}),
        StatLinesBatter({{S::HomeRuns, 2}, {S::PlateAppearances, 8}}), 1});
    // Slugging 2.0 both: 4 bases over 2 at-bats, 8 bases over 4.
    cases.push_back({"home runs and slugging equal: fewer at-bats first", &BatterStatLine::CompareHomeRuns,
        StatLinesBatter({{S::HomeRuns, 1}, {S::PlateAppearances, 2}}),
        StatLinesBatter({{S::HomeRuns, 1}, {S::Doubles, 2}, {S::PlateAppearances, 4}}), -1});
    cases.push_back({"slugging desc", &BatterStatLine::CompareSlugging, StatLinesBatter({{S::Doubles, 1}, {S::PlateAppearances, 1}}),
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 1}}), -1});
    cases.push_back({"slugging equal: fewer at-bats first", &BatterStatLine::CompareSlugging,
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}), StatLinesBatter({{S::Singles, 2}, {S::PlateAppearances, 4}}), -1});
    cases.push_back({"steals equal: fewer attempts first", &BatterStatLine::CompareSteals,
        StatLinesBatter({{S::Steals, 2}, {S::StealAttempts, 5}}), StatLinesBatter({{S::Steals, 2}, {S::StealAttempts, 3}}), 1});
    cases.push_back({"at-bats desc", &BatterStatLine::CompareAtBats, StatLinesBatter({{S::PlateAppearances, 3}}),
        StatLinesBatter({{S::PlateAppearances, 2}}), -1});
    cases.push_back({"hits desc", &BatterStatLine::CompareHits, StatLinesBatter({{S::Singles, 1}, {S::Triples, 1}}),
        StatLinesBatter({{S::Doubles, 1}}), -1});
    cases.push_back({"hits equal: fewer at-bats first", &BatterStatLine::CompareHits,
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 9}}), StatLinesBatter({{S::Doubles, 1}, {S::PlateAppearances, 3}}), 1});
    cases.push_back({"average desc", &BatterStatLine::CompareAverage, StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}),
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 3}}), -1});
    cases.push_back({"average equal: fewer at-bats first", &BatterStatLine::CompareAverage,
        StatLinesBatter({{S::Singles, 2}, {S::PlateAppearances, 4}}), StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}), 1});
    cases.push_back({"on-base desc", &BatterStatLine::CompareOnBase, StatLinesBatter({{S::Walks, 1}, {S::PlateAppearances, 2}}),
        StatLinesBatter({{S::PlateAppearances, 2}}), -1});
    cases.push_back({"on-base equal: fewer at-bats first", &BatterStatLine::CompareOnBase,
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}), StatLinesBatter({{S::Walks, 1}, {S::PlateAppearances, 2}}), 1});
    cases.push_back({"ops desc", &BatterStatLine::CompareOps, StatLinesBatter({{S::HomeRuns, 1}, {S::PlateAppearances, 2}}),
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}), -1});
    cases.push_back({"ops equal: fewer at-bats first", &BatterStatLine::CompareOps,
        StatLinesBatter({{S::Singles, 1}, {S::PlateAppearances, 2}}), StatLinesBatter({{S::Singles, 2}, {S::PlateAppearances, 4}}), -1});
    cases.push_back({"team asc", &BatterStatLine::CompareTeam, StatLinesBatter({}, 2), StatLinesBatter({}, 5), -1});
    cases.push_back({"team equal", &BatterStatLine::CompareTeam, StatLinesBatter({{S::Runs, 1}}, 5), StatLinesBatter({}, 5), 0});

    BatterStatLine* slot2Entry1 = StatLinesBatter({});
    slot2Entry1->SetLineupEntry(2, 1);
    BatterStatLine* slot2Entry2 = StatLinesBatter({});
    slot2Entry2->SetLineupEntry(2, 2);
    BatterStatLine* slot1Entry3 = StatLinesBatter({});
    slot1Entry3->SetLineupEntry(1, 3);
    cases.push_back({"lineup: order asc", &BatterStatLine::CompareLineup, slot1Entry3, slot2Entry1, -1});
    cases.push_back({"lineup: entry asc", &BatterStatLine::CompareLineup, slot2Entry2, slot2Entry1, 1});

    for (const BatterCompareCase& c : cases)
        EXPECT_EQ(c.sign, StatLinesSign(c.compare(c.a, c.b))) << c.what;
}

struct PitcherCompareCase
{
    const char* what;
    int32_t (*compare)(PitcherStatLine*, PitcherStatLine*);
    PitcherStatLine* a;
    PitcherStatLine* b;
    int32_t sign;
};

TEST(StatLines, PitcherComparisons)
{
    using S = PitcherStat;
    std::vector<PitcherCompareCase> cases;
    const std::pair<int32_t (*)(PitcherStatLine*, PitcherStatLine*), S> noTieBreak[] = {
        {&PitcherStatLine::CompareGames, S::Games}, {&PitcherStatLine::CompareLosses, S::Losses},
        {&PitcherStatLine::CompareBattersFaced, S::BattersFaced}, {&PitcherStatLine::CompareSacrificesAllowed, S::SacrificesAllowed},
        {&PitcherStatLine::CompareHitsAllowed, S::HitsAllowed}, {&PitcherStatLine::CompareHomeRunsAllowed, S::HomeRunsAllowed},
        {&PitcherStatLine::CompareEarnedRuns, S::EarnedRuns}, {&PitcherStatLine::CompareWalks, S::Walks},
        {&PitcherStatLine::CompareHitBatters, S::HitBatters}};
    for (const auto& [compare, stat] : noTieBreak)
    {
        cases.push_back({"larger counter first", compare, StatLinesPitcher({{stat, 4}}), StatLinesPitcher({{stat, 2}}), -1});
        cases.push_back({"equal counter, no tie-break", compare, StatLinesPitcher({{stat, 2}, {S::Outs, 9}}),
            StatLinesPitcher({{stat, 2}, {S::Outs, 3}}), 0});
    }
    cases.push_back({"outs desc", &PitcherStatLine::CompareOuts, StatLinesPitcher({{S::Outs, 4}}), StatLinesPitcher({{S::Outs, 6}}), 1});
    const std::pair<int32_t (*)(PitcherStatLine*, PitcherStatLine*), S> byOuts[] = {
        {&PitcherStatLine::CompareWins, S::Wins}, {&PitcherStatLine::CompareHolds, S::Holds}, {&PitcherStatLine::CompareSaves, S::Saves},
        {&PitcherStatLine::CompareStrikeouts, S::Strikeouts}, {&PitcherStatLine::CompareQualityStarts, S::QualityStarts},
        {&PitcherStatLine::CompareCompleteGames, S::CompleteGames}, {&PitcherStatLine::CompareShutouts, S::Shutouts}};
    for (const auto& [compare, stat] : byOuts)
    {
        cases.push_back({"larger counter first", compare, StatLinesPitcher({{stat, 1}, {S::Outs, 3}}),
            StatLinesPitcher({{stat, 4}, {S::Outs, 90}}), 1});
        cases.push_back({"equal counter: more outs first", compare, StatLinesPitcher({{stat, 2}, {S::Outs, 9}}),
            StatLinesPitcher({{stat, 2}, {S::Outs, 3}}), -1});
    }
    cases.push_back({"walks and hit batters desc", &PitcherStatLine::CompareWalksAndHbp,
        StatLinesPitcher({{S::Walks, 1}, {S::HitBatters, 1}}), StatLinesPitcher({{S::Walks, 3}}), 1});
    cases.push_back({"walks and hit batters as 16 bits", &PitcherStatLine::CompareWalksAndHbp,
        StatLinesPitcher({{S::Walks, 65536}}), StatLinesPitcher({{S::Walks, 1}}), 1});
    cases.push_back({"walks and hit batters equal, no tie-break", &PitcherStatLine::CompareWalksAndHbp,
        StatLinesPitcher({{S::Walks, 2}, {S::Outs, 3}}), StatLinesPitcher({{S::HitBatters, 2}}), 0});
    cases.push_back({"era asc", &PitcherStatLine::CompareEra, StatLinesPitcher({{S::EarnedRuns, 1}, {S::Outs, 27}}),
        StatLinesPitcher({{S::EarnedRuns, 2}, {S::Outs, 27}}), -1});
    cases.push_back({"era equal: more outs first", &PitcherStatLine::CompareEra, StatLinesPitcher({{S::EarnedRuns, 1}, {S::Outs, 27}}),
        StatLinesPitcher({{S::EarnedRuns, 2}, {S::Outs, 54}}), 1});
    cases.push_back({"opponent average asc", &PitcherStatLine::CompareOpponentAverage,
        StatLinesPitcher({{S::HitsAllowed, 3}, {S::BattersFaced, 10}}), StatLinesPitcher({{S::HitsAllowed, 2}, {S::BattersFaced, 10}}), 1});
    cases.push_back({"opponent average equal: more outs first", &PitcherStatLine::CompareOpponentAverage,
        StatLinesPitcher({{S::Outs, 3}}), StatLinesPitcher({{S::Outs, 6}}), 1});
    cases.push_back({"whip asc", &PitcherStatLine::CompareWhip, StatLinesPitcher({{S::Walks, 1}, {S::Outs, 3}}),
        StatLinesPitcher({{S::Walks, 2}, {S::Outs, 3}}), -1});
    cases.push_back({"whip equal: more outs first", &PitcherStatLine::CompareWhip, StatLinesPitcher({{S::Walks, 1}, {S::Outs, 3}}),
        StatLinesPitcher({{S::Walks, 2}, {S::Outs, 6}}), 1});
    cases.push_back({"team asc", &PitcherStatLine::CompareTeam, StatLinesPitcher({}, 9), StatLinesPitcher({}, 4), 1});

    PitcherStatLine* starter = StatLinesPitcher({{S::Outs, 3}});
    starter->SetOrder(1);
    PitcherStatLine* reliever = StatLinesPitcher({{S::Outs, 30}});
    reliever->SetOrder(2);
    cases.push_back({"order asc", &PitcherStatLine::CompareOrder, starter, reliever, -1});
    cases.push_back({"order equal", &PitcherStatLine::CompareOrder, starter, starter->Clone(), 0});

    for (const PitcherCompareCase& c : cases)
        EXPECT_EQ(c.sign, StatLinesSign(c.compare(c.a, c.b))) << c.what;
}
}  // namespace
