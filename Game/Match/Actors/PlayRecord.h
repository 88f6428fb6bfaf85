#pragma once
// The record of one play of a match and the records a match record keeps
// beside its plays. A PlayRecorder fills one PlayRecord per play (the
// situation, the batter's pitch, the pitcher, the runners with their lead,
// steal and path points, and a result code) and submits a copy of it to the
// match record store. Every class has a constructor that leaves the listed
// defaults, Reset back to them and CopyFrom another instance, unless said
// otherwise.
//
// Unset values are -1 (floats -1.0), flags 0. A runner record's path points
// are the one thing a copy appends rather than replaces: copying a runner
// into one that already holds points keeps both sets.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"
#include "ScriptApi/Core/Vector3.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class PlayerRecordEntry;
using PlayerRecordEntryMap = ScriptingDictionaryOf<int32_t, PlayerRecordEntry*>;

// The count and the batter of the moment: half (0 top, 1 bottom), inning,
// strikes, balls, outs and the batting side's batting-order index.
class PlaySituation : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Half)
    NUVEX_MATCH_PROPERTY(int32_t, Inning)
    NUVEX_MATCH_PROPERTY(int32_t, Strikes)
    NUVEX_MATCH_PROPERTY(int32_t, Balls)
    NUVEX_MATCH_PROPERTY(int32_t, Outs)
    NUVEX_MATCH_PROPERTY(int32_t, BatterIndex)

    void Construct();
    void Reset();
    void CopyFrom(PlaySituation* other);
};

// The batter and the pitch as the match state held them.
class PitchRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, BatterId)
    NUVEX_MATCH_PROPERTY(int32_t, PitchValueA)
    NUVEX_MATCH_PROPERTY(int32_t, PitchValueB)
    NUVEX_MATCH_PROPERTY(uint8_t, PitchFlag)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector2, PitchPoint)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector3, BallPoint)
    NUVEX_MATCH_PROPERTY(float, PitchFloat1)
    NUVEX_MATCH_PROPERTY(float, PitchFloat2)
    NUVEX_MATCH_PROPERTY(float, PitchFloat3)

    void Construct();
    void Reset();
    // Every field, pitch value B included.
    void CopyFrom(PitchRecord* other);
};

// The pitcher and the pitcher values of the match state. State B resets to
// 8 and state C to 3.
class PitcherRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, PitcherId)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherValue)
    NUVEX_MATCH_PROPERTY(int32_t, StateA)
    NUVEX_MATCH_PROPERTY(int32_t, StateB)
    NUVEX_MATCH_PROPERTY(int32_t, PairA)
    NUVEX_MATCH_PROPERTY(int32_t, PairB)
    NUVEX_MATCH_PROPERTY(int32_t, StateC)

    void Construct();
    void Reset();
    void CopyFrom(PitcherRecord* other);
};

class PlayEvent : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int64_t, ValueA)
    NUVEX_MATCH_PROPERTY(int64_t, ValueB)

    using ScriptingObject::Construct;
    void Construct(int64_t a, int64_t b);
    void CopyFrom(PlayEvent* other);
};

class PlayEventList : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayEvent*>*, Events)

    void Construct();
    // Empty.
    void Reset();
    // Emptied, then a copy of each of the other's events in order.
    void CopyFrom(PlayEventList* other);
};

// A point of a runner's path: its kind, where the runner was and two values.
class PathPoint : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Kind)
    NUVEX_MATCH_PROPERTY(NuvexEngine::Vector3, Position)
    NUVEX_MATCH_PROPERTY(int32_t, ValueA)
    NUVEX_MATCH_PROPERTY(int32_t, ValueB)

    void Construct();
    void Construct(int32_t kind, NuvexEngine::Vector3 position, int32_t a, int32_t b);
    void Reset();
    void CopyFrom(PathPoint* other);
};

// A runner of the play in a base-running slot (0 the batter-runner, 1 to 3
// the runners on first to third). Set when its player id is above 0.
class RunnerRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, Slot)
    NUVEX_MATCH_PROPERTY(float, Lead)
    NUVEX_MATCH_PROPERTY(float, SecondValue)
    NUVEX_MATCH_PROPERTY(uint8_t, StealFlag)
    NUVEX_MATCH_PROPERTY(float, StealValue)
    NUVEX_MATCH_PROPERTY(int32_t, Value)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PathPoint*>*, Points)

    void Construct();
    void Construct(int32_t playerId, int32_t slot, float lead);
    bool get_IsSet() { return m_PlayerId > 0; }
    // The values back to unset and the path points emptied (created when
    // missing).
    void Reset();
    // The other's values, and a copy of each of its path points appended to
    // this record's own.
    void CopyFrom(RunnerRecord* other);
    void AddPoint(PathPoint* point);
};

// Exactly four runner records, one per base-running slot 0 to 3.
class RunnerRecordSet : public ScriptingObject
{
public:
    static constexpr int32_t kSlots = 4;

    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<RunnerRecord*>*, Entries)

    void Construct();
    void Reset();
    void CopyFrom(RunnerRecordSet* other);
    // The record of the entry's slot takes the entry (RunnerRecord's
    // CopyFrom), unless it is set already and force is false. An entry
    // whose slot is outside 0 to 3 is an index error of the caller.
    void Set(RunnerRecord* entry, bool force);
    void AddPoint(int32_t slot, PathPoint* point);
    // The first record whose slot is the given one gets the steal flag 1
    // and the value; nothing when none matches.
    void SetSteal(int32_t slot, float value);
};

class PlayRecordTag : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Value)

    void Construct();
    void Reset();
    void CopyFrom(PlayRecordTag* other);
};

class PlayRecord : public ScriptingObject
{
public:
    // The number of plays the match record held before this one.
    NUVEX_MATCH_PROPERTY(int32_t, Sequence)
    // -1 unset; 0 asks for the default code of the situation.
    NUVEX_MATCH_PROPERTY(int32_t, ResultCode)
    NUVEX_MATCH_PROPERTY(PlaySituation*, Situation)
    NUVEX_MATCH_PROPERTY(PitchRecord*, Pitch)
    NUVEX_MATCH_PROPERTY(PitcherRecord*, Pitcher)
    NUVEX_MATCH_PROPERTY(PlayEventList*, Events)
    NUVEX_MATCH_PROPERTY(RunnerRecordSet*, Runners)
    NUVEX_MATCH_PROPERTY(PlayRecordTag*, Tag)

    // Every part created reset.
    void Construct();
    void Reset();
    void CopyFrom(PlayRecord* other);
};

// The header of a match record: ten values and two flags from the match
// set-up. A new header holds zeros; Reset makes the values -1.
class MatchRecordHeader : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 10;

    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, Values)
    NUVEX_MATCH_PROPERTY(uint8_t, FlagA)
    NUVEX_MATCH_PROPERTY(uint8_t, FlagB)

    void Construct();
    void Reset();
    void CopyFrom(MatchRecordHeader* other);
};

// A player of a side's record as the match set-up builds it (both arrays
// absent until set).
class PlayerRecordEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, ValueA)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, Values)
    NUVEX_MATCH_PROPERTY(int32_t, ValueB)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<ScriptingObject*>*, Objects)

    using ScriptingObject::Construct;
    void Construct(int32_t playerId, int32_t a, int32_t b);
    // Both ints and new copies of both arrays; a missing array is a
    // null-reference fault.
    void CopyFrom(PlayerRecordEntry* other);
};

// One side of a match record: its team and side values and two maps of its
// players by player id.
class TeamRecordData : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(uint8_t, FirstSide)
    NUVEX_MATCH_PROPERTY(uint8_t, SideFlag)
    NUVEX_MATCH_PROPERTY(int32_t, ValueA)
    NUVEX_MATCH_PROPERTY(int32_t, ValueB)
    NUVEX_MATCH_PROPERTY(int32_t, ValueC)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, ArrayA)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, ArrayB)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, ArrayC)
    NUVEX_MATCH_PROPERTY(PlayerRecordEntryMap*, FirstMap)
    NUVEX_MATCH_PROPERTY(PlayerRecordEntryMap*, SecondMap)

    // Unset values, two empty maps and three one-element arrays.
    void Construct();
    // Unset values and both maps emptied.
    void Reset();
    // The other's values (not its arrays); both maps emptied and refilled
    // with the other's entries.
    void CopyFrom(TeamRecordData* other);
    // Adds the entry under its player id to the first or the second map,
    // unless the id is there already; nothing for no entry.
    void Add(bool firstMap, PlayerRecordEntry* entry);
    void AddRange(bool firstMap, ScriptingArrayOf<PlayerRecordEntry*>* entries);
    void AddAllFrom(bool firstMap, PlayerRecordEntryMap* entries);
};
}  // namespace Game
