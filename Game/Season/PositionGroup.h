#pragma once
// PositionGroup: the candidates of one position key, best first once
// sorted. Keys: 0 designated hitter, 2 to 9 the fielding positions, 1 every
// pitcher, 10 starters, 11 relievers, 12 closers.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class RankedCandidate;

class PositionGroup : public ScriptingObject
{
public:
    static constexpr int32_t kCapacity = 16;

    NUVEX_MATCH_PROPERTY(int32_t, Key)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<RankedCandidate*>*, Candidates)

    using ScriptingObject::Construct;
    // An empty list.
    void Construct(int32_t key);
    void Add(RankedCandidate* candidate);
    // With RankedCandidate::Compare.
    void Sort();
    // Null when empty.
    RankedCandidate* First();
    // The first candidate, unless teamId is above 0 and a candidate tied
    // with it at the top score belongs to that club: then the first such
    // one. Null when empty. Meant for a sorted group.
    RankedCandidate* Best(int32_t teamId);
};
}  // namespace Game
