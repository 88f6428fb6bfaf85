#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/StreakRecord.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::StreakCounter;
using Game::StreakRecord;

const char kStreakIndexError[] = "IndexOutOfRangeException: Index was outside the bounds of the array.";

std::string StreakText(StreakCounter counter)
{
    return DataTableTesting::Utf8(counter.ToString());
}

TEST(StreakCounter, PacksCurrentInTheLowHalfAndTheOneValueConstructorSetsBoth)
{
    EXPECT_EQ(0x00090002u, StreakCounter(2, 9).m_Value);
    EXPECT_EQ(0x00070007u, StreakCounter(7).m_Value);
    EXPECT_EQ(0u, StreakCounter().m_Value);
    EXPECT_EQ("2/9", StreakText(StreakCounter(2, 9)));
}

TEST(StreakCounter, IncrementAndResetFollowTheRunsAndReportOnlyChanges)
{
    StreakCounter c;
    EXPECT_TRUE(c.Increment(1));
    EXPECT_TRUE(c.Increment(1));
    EXPECT_TRUE(c.Increment(5)) << "any n of 1 or more adds exactly one";
    EXPECT_EQ("3/3", StreakText(c));
    EXPECT_TRUE(c.ResetCurrent());
    EXPECT_EQ("0/3", StreakText(c));
    EXPECT_FALSE(c.ResetCurrent()) << "already 0";
    EXPECT_EQ("0/3", StreakText(c));
    EXPECT_TRUE(c.Increment(1));
    EXPECT_EQ("1/3", StreakText(c)) << "the best run stays above the new current";

    StreakCounter held(2, 5);
    EXPECT_FALSE(held.Increment(0));
    EXPECT_FALSE(held.Increment(-4));
    EXPECT_EQ("2/5", StreakText(held));
    StreakCounter zero(0, 4);
    EXPECT_FALSE(zero.ResetCurrent());
    EXPECT_EQ("0/4", StreakText(zero));

    StreakCounter full(65535, 65535);
    EXPECT_TRUE(full.Increment(1));
    EXPECT_EQ("0/65535", StreakText(full)) << "16-bit arithmetic wraps the current run";
}

TEST(StreakCounter, ComparisonsLookAtOneHalfEach)
{
    struct Case
    {
        StreakCounter a, b;
        int32_t byCurrent, byBest;
    };
    const Case cases[] = {
        {StreakCounter(9, 1), StreakCounter(0, 2), 1, -1},
        {StreakCounter(3, 3), StreakCounter(3, 3), 0, 0},
        {StreakCounter(0, 9), StreakCounter(1, 8), -1, 1},
        {StreakCounter(65535, 0), StreakCounter(1, 65535), 1, -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.byCurrent, StreakCounter::CompareByCurrent(c.a, c.b)) << StreakText(c.a) << " " << StreakText(c.b);
        EXPECT_EQ(c.byBest, StreakCounter::CompareByBest(c.a, c.b)) << StreakText(c.a) << " " << StreakText(c.b);
    }
}

TEST(StreakRecord, StartsWithTheKeysAndTenZeroCountersAndResets)
{
    StreakRecord* r = StreakRecord::Create(11, 22, 33);
    EXPECT_EQ(11, r->get_InstanceId());
    EXPECT_EQ(22, r->get_PlayerId());
    EXPECT_EQ(33, r->get_TeamKey());
    EXPECT_EQ(2, r->get_Kind());
    ASSERT_EQ(10, r->get_Counters()->Length());
    for (int32_t kind = 0; kind < 10; ++kind)
        EXPECT_EQ(0u, r->GetCounter(kind).m_Value);
    r->SetCounter(4, StreakCounter(2, 6));
    r->SetCounter(9, StreakCounter(1, 1));
    r->Reset();
    EXPECT_EQ(0u, r->GetCounter(4).m_Value);
    EXPECT_EQ(0u, r->GetCounter(9).m_Value);
    EXPECT_EQ(11, r->get_InstanceId()) << "reset keeps the keys";
}

TEST(StreakRecord, CheckedAccessorsIgnoreOtherKindsAndPlainOnesRaise)
{
    StreakRecord* r = StreakRecord::Create(1, 2, 3);
    r->SetCounter(0, StreakCounter(4, 5));
    EXPECT_EQ("4/5", StreakText(r->GetCounterChecked(0)));
    for (int32_t kind : {10, -1, 1000})
    {
        EXPECT_EQ(0u, r->GetCounterChecked(kind).m_Value) << kind;
        r->SetCounterChecked(kind, StreakCounter(7, 7));
        EXPECT_EQ(kStreakIndexError, ScriptApiTestSupport::RaisedBy([&] { r->GetCounter(kind); })) << kind;
        EXPECT_EQ(kStreakIndexError, ScriptApiTestSupport::RaisedBy([&] { r->SetCounter(kind, StreakCounter(1, 1)); })) << kind;
    }
    for (int32_t kind = 0; kind < 10; ++kind)
        EXPECT_EQ(kind == 0 ? "4/5" : "0/0", StreakText(r->GetCounter(kind))) << "nothing was written by a refused kind";
    r->SetCounterChecked(9, StreakCounter(3, 8));
    EXPECT_EQ("3/8", StreakText(r->GetCounter(9)));
}

TEST(StreakRecord, CopyToAndCloneCopyKeysAndCountersOrCollapseBestToCurrent)
{
    StreakRecord* match = StreakRecord::Create(100, 200, 7);
    match->SetCounter(3, StreakCounter(2, 9));
    match->SetCounter(8, StreakCounter(0, 4));

    StreakRecord* store = StreakRecord::Create(1, 1, 1);
    store->SetCounter(5, StreakCounter(6, 6));
    match->CopyTo(store, true);
    EXPECT_EQ(100, store->get_InstanceId());
    EXPECT_EQ(200, store->get_PlayerId());
    EXPECT_EQ(7, store->get_TeamKey());
    EXPECT_EQ("2/2", StreakText(store->GetCounter(3))) << "the target's best is set to the source's current";
    EXPECT_EQ("0/0", StreakText(store->GetCounter(8)));
    EXPECT_EQ("0/0", StreakText(store->GetCounter(5))) << "every kind is copied";

    match->CopyTo(store, false);
    EXPECT_EQ("2/9", StreakText(store->GetCounter(3)));
    EXPECT_EQ("0/4", StreakText(store->GetCounter(8)));

    StreakRecord* collapsed = match->Clone(true);
    StreakRecord* same = match->Clone(false);
    EXPECT_NE(match, collapsed);
    EXPECT_NE(match->get_Counters(), same->get_Counters()) << "the clone has its own counters";
    EXPECT_EQ(100, collapsed->get_InstanceId());
    EXPECT_EQ(7, collapsed->get_TeamKey());
    EXPECT_EQ("2/2", StreakText(collapsed->GetCounter(3)));
    EXPECT_EQ("2/9", StreakText(same->GetCounter(3)));
    same->SetCounter(3, StreakCounter(0, 0));
    EXPECT_EQ("2/9", StreakText(match->GetCounter(3)));
}
}  // namespace
