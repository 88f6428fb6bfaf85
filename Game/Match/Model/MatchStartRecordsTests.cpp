#include <gtest/gtest.h>
#include "Game/Match/Model/MatchStartRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::OrderedEntry;
using Game::ScoredEntry;

TEST(ShortPair, KeepsEachHalfTo16Bits)
{
    const Game::ShortPair pair(0x12345, -1);
    EXPECT_EQ(0x2345, pair.get_First());
    EXPECT_EQ(0xFFFF, pair.get_Second());
    EXPECT_EQ(4u, sizeof(Game::ShortPair)) << "one 32-bit word, First the low half";
}

TEST(IntPair, TextShowsBothNumbers)
{
    EXPECT_EQ("(7, -2)", ScriptingStringToUtf8(Game::IntPair(7, -2).ToText()));
}

TEST(SideItemList, SumAmountsAddsTheSecondHalves)
{
    Game::SideItemList* list = ScriptNew<Game::SideItemList>();
    EXPECT_EQ(0, list->SumAmounts());
    list->Add(Game::ShortPair(7, 2));
    list->Add(Game::ShortPair(9, 3));
    EXPECT_EQ(5, list->SumAmounts());
}

OrderedEntry* MatchStartOrdered(int32_t key)
{
    OrderedEntry* entry = ScriptNew<OrderedEntry>();
    entry->m_Key = key;
    return entry;
}

ScoredEntry* MatchStartScored(double score)
{
    ScoredEntry* entry = ScriptNew<ScoredEntry>();
    entry->m_Score = score;
    return entry;
}

TEST(MatchStartRecords, OrderedEntriesSortLowerKeyFirstAndScoredEntriesHigherScoreFirst)
{
    EXPECT_EQ(-1, OrderedEntry::Compare(MatchStartOrdered(1), MatchStartOrdered(2)));
    EXPECT_EQ(1, OrderedEntry::Compare(MatchStartOrdered(5), MatchStartOrdered(2)));
    EXPECT_EQ(0, OrderedEntry::Compare(MatchStartOrdered(2), MatchStartOrdered(2)));
    EXPECT_EQ(-1, ScoredEntry::Compare(MatchStartScored(9.5), MatchStartScored(1.0)));
    EXPECT_EQ(1, ScoredEntry::Compare(MatchStartScored(1.0), MatchStartScored(9.5)));
    EXPECT_EQ(0, ScoredEntry::Compare(MatchStartScored(2.0), MatchStartScored(2.0)));
    EXPECT_EQ(-1, ScoredEntry::Compare(nullptr, MatchStartScored(2.0))) << "a missing argument";
    EXPECT_EQ(-1, ScoredEntry::Compare(MatchStartScored(2.0), nullptr));

    ScriptingListOf<ScoredEntry*>* list = ScriptListNew<ScoredEntry*>(3);
    for (double score : {1.0, 7.0, 3.0})
        ScriptListAdd(list, MatchStartScored(score));
    ScriptListSort(list, &ScoredEntry::Compare);
    EXPECT_EQ(7.0, ScriptListGet(list, 0)->m_Score);
    EXPECT_EQ(1.0, ScriptListGet(list, 2)->m_Score);
}
}  // namespace
