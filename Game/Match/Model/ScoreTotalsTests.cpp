#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/ScoreTotals.h"

namespace
{
using Game::MatchNew;
using Game::ScoreTotals;
using Game::SubstitutionRecord;

TEST(ScoreTotals, ClearCountsKeepsRuns)
{
    ScoreTotals* totals = MatchNew<ScoreTotals>(5, 7, 1, 3);
    totals->ClearCounts();
    EXPECT_EQ(5, totals->m_Runs);
    EXPECT_EQ(0, totals->m_Hits);
    EXPECT_EQ(0, totals->m_Errors);
    EXPECT_EQ(0, totals->m_WalksAndHitBatters);
}

TEST(ScoreTotals, ACopyIsIndependentOfItsSource)
{
    ScoreTotals* source = MatchNew<ScoreTotals>(1, 2, 3, 4);
    ScoreTotals* copy = MatchNew<ScoreTotals>(source);
    copy->IncreaseRuns(10);
    copy->IncreaseHits(1);
    copy->IncreaseErrors(2);
    copy->IncreaseWalksAndHitBatters(3);
    EXPECT_EQ(11, copy->m_Runs);
    EXPECT_EQ(3, copy->m_Hits);
    EXPECT_EQ(5, copy->m_Errors);
    EXPECT_EQ(7, copy->m_WalksAndHitBatters);
    EXPECT_EQ(1, source->m_Runs);
    EXPECT_EQ(4, source->m_WalksAndHitBatters);
    EXPECT_EQ(0, ScriptNew<ScoreTotals>()->m_Runs);
}

TEST(ScoreTotals, TheOrderingKeysPutThePitcherOrTheBatterFirst)
{
    struct Case
    {
        int32_t position, kind, pitcherKey, batterKey;
    };
    const Case cases[] = {
        {1, 2, -1, 1},   // the pitcher comes in, whatever the kind
        {1, 1, -1, 1},
        {5, 1, -1, 1},   // kind 1 comes first too
        {5, 2, 1, 1},    // a fielder with kind 2
        {10, 0, 1, -1},  // the batter
        {11, 1, -1, 1},
    };
    for (const Case& c : cases)
    {
        Game::MatchPlayer* in = ScriptNew<Game::MatchPlayer>();
        in->m_Position = c.position;
        SubstitutionRecord* record = MatchNew<SubstitutionRecord>(in, ScriptNew<Game::MatchPlayer>(), c.kind);
        EXPECT_EQ(c.pitcherKey, SubstitutionRecord::PitcherFirstKey(record)) << c.position << "/" << c.kind;
        EXPECT_EQ(c.batterKey, SubstitutionRecord::BatterFirstKey(record)) << c.position << "/" << c.kind;
    }
}

TEST(ScoreTotals, SubstitutionPairHoldsItsIds)
{
    Game::SubstitutionPair* pair = MatchNew<Game::SubstitutionPair>(12, 34);
    EXPECT_EQ(12, pair->get_PlayerOutId());
    EXPECT_EQ(34, pair->get_PlayerInId());
}
}  // namespace
