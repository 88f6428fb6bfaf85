#pragma once
// The small records the match-start replies fill and the match reads: a
// pair of 16-bit halves in one 32-bit word (ShortPair), a pair of ints
// (IntPair, Game/Data/IntPair.h), a side's item list with its three values (SideItemList) and
// two sortable records with their static comparisons (OrderedEntry by key,
// ScoredEntry by score, higher first). They carry data; they decide
// nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/IntPair.h"

namespace Game
{
// First is the low half, Second the high half; each kept to 16 bits.
struct ShortPair
{
    uint16_t m_First = 0;
    uint16_t m_Second = 0;

    constexpr ShortPair() = default;
    constexpr ShortPair(int32_t first, int32_t second) : m_First(static_cast<uint16_t>(first)), m_Second(static_cast<uint16_t>(second)) {}

    int32_t get_First() const { return m_First; }
    int32_t get_Second() const { return m_Second; }
};

// Pairs of (item key, amount), then three values of the reply.
class SideItemList : public ScriptingObject
{
public:
    static constexpr int32_t kInitialCapacity = 12;

    ScriptingListOf<ShortPair>* m_Items;
    int32_t m_ValueA;
    int32_t m_ValueB;
    int32_t m_ValueC;

    void Construct();
    void Add(ShortPair pair);
    // The sum of the amounts (the Second halves); 0 for an empty list.
    int32_t SumAmounts();
};

// Read from a reply in the order Key, ValueB, ValueA.
class OrderedEntry : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_ValueA;
    int32_t m_ValueB;

    // 1, -1 or 0 as a's key is greater, smaller or equal: lower keys first.
    static int32_t Compare(OrderedEntry* a, OrderedEntry* b);
};

class ScoredEntry : public ScriptingObject
{
public:
    int64_t m_ValueA;
    int64_t m_ValueB;
    int64_t m_ValueC;
    double m_Score;

    // Higher scores first: 1 when a's score is smaller, -1 when greater, 0
    // when equal; -1 when either is missing.
    static int32_t Compare(ScoredEntry* a, ScoredEntry* b);
};
}  // namespace Game
