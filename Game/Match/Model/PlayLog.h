#pragma once
// PlayLog: the ordered record of a match's notable play events (who did
// what, in which inning and half, with which value). Events without a
// number are numbered 1, 2, 3 ... in the order they are added; numbered
// events keep theirs. Queries by inning, player or event type answer new
// lists sorted by sequence.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayLogEvent : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Sequence)
    NUVEX_MATCH_PROPERTY(int32_t, Inning)
    NUVEX_MATCH_PROPERTY(int32_t, Half)
    NUVEX_MATCH_PROPERTY(int32_t, Player)
    NUVEX_MATCH_PROPERTY(int32_t, Type)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerValueA)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerValueB)
    NUVEX_MATCH_PROPERTY(int32_t, FixedValue)
    NUVEX_MATCH_PROPERTY(int32_t, Value)

    PlayLogEvent* Clone();
    // The nine values on one line, in declared order.
    ScriptingStringPtr ToString();
};

class PlayLog : public ScriptingObject
{
public:
    static constexpr int32_t kMinimumCapacity = 16;

    ScriptingListOf<PlayLogEvent*>* m_Events;
    int32_t m_LastSequence;

    // An empty log with room for the larger of 16 and the capacity asked.
    void Construct() { Construct(kMinimumCapacity); }
    void Construct(int32_t capacity);

    int32_t get_Count();
    // Null for an index below 0 or not below Count.
    PlayLogEvent* GetAt(int32_t index);
    // A null event is ignored; an unnumbered one (0 or less) takes the next
    // number, a numbered one keeps its own and may raise the last sequence.
    void Add(PlayLogEvent* event);
    virtual void Clear();
    void Reset();
    // A new log holding a clone of every event, each keeping its number.
    PlayLog* Copy();
    void SortBySequence();

    PlayLogEvent* FindLastByPlayer(int32_t player, int32_t half);
    ScriptingListOf<PlayLogEvent*>* ListByInning(int32_t inning, int32_t half);
    ScriptingListOf<PlayLogEvent*>* ListByPlayer(int32_t player, int32_t half);
    ScriptingListOf<PlayLogEvent*>* ListByType(int32_t type, int32_t half);

    // 1 when a's sequence is larger, -1 when smaller, 0 when equal.
    static int32_t CompareBySequence(PlayLogEvent* a, PlayLogEvent* b);
};
}  // namespace Game
