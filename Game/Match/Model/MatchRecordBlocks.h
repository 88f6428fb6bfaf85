#pragma once
// The small records of the blocks a kept match travels in (match start,
// resume, result and progress messages): pairings, triples, item states and
// player tallies. Each only carries its values; the match code gives them
// their meaning. Triples sort by first, then second, then third value.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchPairing : public ScriptingObject
{
public:
    int32_t m_FirstId;
    int32_t m_SecondId;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;
    double m_Value4;
};

class MatchTriple : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Second;
    int32_t m_Third;

    using ScriptingObject::Construct;
    void Construct(int32_t first, int32_t second, int32_t third);
    // -1, 0 or 1 by first, then second, then third value.
    static int32_t Compare(MatchTriple* a, MatchTriple* b);
};

class MatchItemState : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value1;
    int32_t m_Value2;

    using ScriptingObject::Construct;
    void Construct(int32_t id, int32_t value1, int32_t value2);
};

// A player's two 16-bit tallies under a value.
class PlayerTally : public ScriptingObject
{
public:
    int32_t m_PlayerId;
    int32_t m_Value;
    uint16_t m_TallyA;
    uint16_t m_TallyB;

    using ScriptingObject::Construct;
    void Construct(int32_t playerId, int32_t value, uint16_t tallyA, uint16_t tallyB);
};
}  // namespace Game
