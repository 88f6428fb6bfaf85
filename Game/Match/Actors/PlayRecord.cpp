#include "Game/Match/Actors/PlayRecord.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kPlayRecordUnset = -1;
constexpr float kPlayRecordUnsetFloat = -1.0f;
constexpr int32_t kPlayRecordPitcherStateB = 8;
constexpr int32_t kPlayRecordPitcherStateC = 3;
constexpr int32_t kPlayRecordListCapacity = 4;

template<class E>
ScriptingArrayOf<E>* PlayRecordCopyArray(ScriptingArrayOf<E>* source)
{
    ScriptNotNull(source);
    ScriptingArrayOf<E>* copy = ScriptNewArray<E>(source->Length());
    for (int32_t i = 0; i < source->Length(); ++i)
        (*copy)[i] = (*source)[i];
    return copy;
}
}  // namespace

// --- Situation, pitch and pitcher -----------------------------------------------

void PlaySituation::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PlaySituation::Reset()
{
    m_Half = kPlayRecordUnset;
    m_Inning = kPlayRecordUnset;
    m_Strikes = kPlayRecordUnset;
    m_Balls = kPlayRecordUnset;
    m_Outs = kPlayRecordUnset;
    m_BatterIndex = kPlayRecordUnset;
}

void PlaySituation::CopyFrom(PlaySituation* other)
{
    ScriptNotNull(other);
    m_Half = other->m_Half;
    m_Inning = other->m_Inning;
    m_Strikes = other->m_Strikes;
    m_Balls = other->m_Balls;
    m_Outs = other->m_Outs;
    m_BatterIndex = other->m_BatterIndex;
}

void PitchRecord::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PitchRecord::Reset()
{
    m_BatterId = kPlayRecordUnset;
    m_PitchValueA = kPlayRecordUnset;
    m_PitchValueB = kPlayRecordUnset;
    m_PitchFlag = 0;
    m_PitchPoint = NuvexEngine::Vector2(0.0f, 0.0f);
    m_BallPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_PitchFloat1 = kPlayRecordUnsetFloat;
    m_PitchFloat2 = kPlayRecordUnsetFloat;
    m_PitchFloat3 = kPlayRecordUnsetFloat;
}

void PitchRecord::CopyFrom(PitchRecord* other)
{
    ScriptNotNull(other);
    m_BatterId = other->m_BatterId;
    m_PitchValueA = other->m_PitchValueA;
    // Value B goes with the others: a submitted copy without it would lose
    // what CapturePitch stored.
    m_PitchValueB = other->m_PitchValueB;
    m_PitchFlag = other->m_PitchFlag;
    m_PitchPoint = other->m_PitchPoint;
    m_BallPoint = other->m_BallPoint;
    m_PitchFloat1 = other->m_PitchFloat1;
    m_PitchFloat2 = other->m_PitchFloat2;
    m_PitchFloat3 = other->m_PitchFloat3;
}

void PitcherRecord::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PitcherRecord::Reset()
{
    m_PitcherId = kPlayRecordUnset;
    m_PitcherValue = kPlayRecordUnset;
    m_StateA = kPlayRecordUnset;
    m_StateB = kPlayRecordPitcherStateB;
    m_PairA = 0;
    m_PairB = 0;
    m_StateC = kPlayRecordPitcherStateC;
}

void PitcherRecord::CopyFrom(PitcherRecord* other)
{
    ScriptNotNull(other);
    m_PitcherId = other->m_PitcherId;
    m_PitcherValue = other->m_PitcherValue;
    m_StateA = other->m_StateA;
    m_StateB = other->m_StateB;
    m_PairA = other->m_PairA;
    m_PairB = other->m_PairB;
    m_StateC = other->m_StateC;
}

// --- Events -------------------------------------------------------------------

void PlayEvent::Construct(int64_t a, int64_t b)
{
    ScriptingObject::Construct();
    m_ValueA = a;
    m_ValueB = b;
}

void PlayEvent::CopyFrom(PlayEvent* other)
{
    ScriptNotNull(other);
    m_ValueA = other->m_ValueA;
    m_ValueB = other->m_ValueB;
}

void PlayEventList::Construct()
{
    ScriptingObject::Construct();
    m_Events = ScriptListNew<PlayEvent*>(kPlayRecordListCapacity);
}

void PlayEventList::Reset()
{
    ScriptListClear(m_Events);
}

void PlayEventList::CopyFrom(PlayEventList* other)
{
    ScriptNotNull(other);
    ScriptListClear(m_Events);
    for (int32_t i = 0; i < ScriptListCount(other->m_Events); ++i)
    {
        PlayEvent* event = ScriptListGet(other->m_Events, i);
        ScriptListAdd(m_Events, MatchNew<PlayEvent>(event->m_ValueA, event->m_ValueB));
    }
}

// --- Runners ------------------------------------------------------------------

void PathPoint::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PathPoint::Construct(int32_t kind, NuvexEngine::Vector3 position, int32_t a, int32_t b)
{
    ScriptingObject::Construct();
    m_Kind = kind;
    m_Position = position;
    m_ValueA = a;
    m_ValueB = b;
}

void PathPoint::Reset()
{
    m_Kind = 0;
    m_Position = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_ValueA = kPlayRecordUnset;
    m_ValueB = kPlayRecordUnset;
}

void PathPoint::CopyFrom(PathPoint* other)
{
    ScriptNotNull(other);
    m_Kind = other->m_Kind;
    m_Position = other->m_Position;
    m_ValueA = other->m_ValueA;
    m_ValueB = other->m_ValueB;
}

void RunnerRecord::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void RunnerRecord::Construct(int32_t playerId, int32_t slot, float lead)
{
    m_PlayerId = playerId;
    m_Slot = slot;
    m_Lead = lead;
}

void RunnerRecord::Reset()
{
    m_PlayerId = kPlayRecordUnset;
    m_Slot = kPlayRecordUnset;
    m_Lead = kPlayRecordUnsetFloat;
    m_SecondValue = kPlayRecordUnsetFloat;
    m_StealFlag = 0;
    m_StealValue = kPlayRecordUnsetFloat;
    m_Value = kPlayRecordUnset;
    if (m_Points == nullptr)
        m_Points = ScriptListNew<PathPoint*>(kPlayRecordListCapacity);
    else
        ScriptListClear(m_Points);
}

void RunnerRecord::CopyFrom(RunnerRecord* other)
{
    ScriptNotNull(other);
    m_PlayerId = other->m_PlayerId;
    m_Slot = other->m_Slot;
    m_Lead = other->m_Lead;
    m_SecondValue = other->m_SecondValue;
    m_StealFlag = other->m_StealFlag;
    m_StealValue = other->m_StealValue;
    m_Value = other->m_Value;
    // Appended, not replaced: the path of a runner put in again keeps the
    // points it had.
    for (int32_t i = 0; i < ScriptListCount(other->m_Points); ++i)
    {
        PathPoint* point = ScriptNew<PathPoint>();
        point->CopyFrom(ScriptListGet(other->m_Points, i));
        ScriptListAdd(m_Points, point);
    }
}

void RunnerRecord::AddPoint(PathPoint* point)
{
    ScriptListAdd(ScriptNotNull(m_Points), point);
}

void RunnerRecordSet::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptNewArray<RunnerRecord*>(kSlots);
    for (int32_t slot = 0; slot < kSlots; ++slot)
        (*m_Entries)[slot] = ScriptNew<RunnerRecord>();
}

void RunnerRecordSet::Reset()
{
    for (int32_t slot = 0; slot < kSlots; ++slot)
        (*m_Entries)[slot]->Reset();
}

void RunnerRecordSet::CopyFrom(RunnerRecordSet* other)
{
    ScriptNotNull(other);
    for (int32_t slot = 0; slot < kSlots; ++slot)
        (*m_Entries)[slot]->CopyFrom((*other->m_Entries)[slot]);
}

void RunnerRecordSet::Set(RunnerRecord* entry, bool force)
{
    ScriptNotNull(entry);
    RunnerRecord* record = (*m_Entries)[entry->m_Slot];
    if (record->get_IsSet() && !force)
        return;
    record->CopyFrom(entry);
}

void RunnerRecordSet::AddPoint(int32_t slot, PathPoint* point)
{
    (*m_Entries)[slot]->AddPoint(point);
}

void RunnerRecordSet::SetSteal(int32_t slot, float value)
{
    for (int32_t i = 0; i < kSlots; ++i)
    {
        RunnerRecord* record = (*m_Entries)[i];
        if (record->m_Slot == slot)
        {
            record->m_StealFlag = 1;
            record->m_StealValue = value;
            return;
        }
    }
}

// --- The play record ------------------------------------------------------------

void PlayRecordTag::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PlayRecordTag::Reset()
{
    m_Value = kPlayRecordUnset;
}

void PlayRecordTag::CopyFrom(PlayRecordTag* other)
{
    m_Value = ScriptNotNull(other)->m_Value;
}

void PlayRecord::Construct()
{
    ScriptingObject::Construct();
    m_Sequence = kPlayRecordUnset;
    m_ResultCode = kPlayRecordUnset;
    m_Situation = ScriptNew<PlaySituation>();
    m_Pitch = ScriptNew<PitchRecord>();
    m_Pitcher = ScriptNew<PitcherRecord>();
    m_Events = ScriptNew<PlayEventList>();
    m_Runners = ScriptNew<RunnerRecordSet>();
    m_Tag = ScriptNew<PlayRecordTag>();
}

void PlayRecord::Reset()
{
    m_Sequence = kPlayRecordUnset;
    m_ResultCode = kPlayRecordUnset;
    m_Situation->Reset();
    m_Pitch->Reset();
    m_Pitcher->Reset();
    m_Events->Reset();
    m_Runners->Reset();
    m_Tag->Reset();
}

void PlayRecord::CopyFrom(PlayRecord* other)
{
    ScriptNotNull(other);
    m_Sequence = other->m_Sequence;
    m_ResultCode = other->m_ResultCode;
    m_Situation->CopyFrom(other->m_Situation);
    m_Pitch->CopyFrom(other->m_Pitch);
    m_Pitcher->CopyFrom(other->m_Pitcher);
    m_Events->CopyFrom(other->m_Events);
    m_Runners->CopyFrom(other->m_Runners);
    m_Tag->CopyFrom(other->m_Tag);
}

// --- Match record parts -----------------------------------------------------------

void MatchRecordHeader::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(kValueCount);
}

void MatchRecordHeader::Reset()
{
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = kPlayRecordUnset;
    m_FlagA = 0;
    m_FlagB = 0;
}

void MatchRecordHeader::CopyFrom(MatchRecordHeader* other)
{
    ScriptNotNull(other);
    for (int32_t i = 0; i < kValueCount; ++i)
        (*m_Values)[i] = (*other->m_Values)[i];
    m_FlagA = other->m_FlagA;
    m_FlagB = other->m_FlagB;
}

void PlayerRecordEntry::Construct(int32_t playerId, int32_t a, int32_t b)
{
    ScriptingObject::Construct();
    m_PlayerId = playerId;
    m_ValueA = a;
    m_ValueB = b;
}

void PlayerRecordEntry::CopyFrom(PlayerRecordEntry* other)
{
    ScriptNotNull(other);
    m_PlayerId = other->m_PlayerId;
    m_ValueA = other->m_ValueA;
    m_Values = PlayRecordCopyArray(other->m_Values);
    m_ValueB = other->m_ValueB;
    m_Objects = PlayRecordCopyArray(other->m_Objects);
}

void TeamRecordData::Construct()
{
    ScriptingObject::Construct();
    m_FirstMap = ScriptNew<PlayerRecordEntryMap>();
    m_SecondMap = ScriptNew<PlayerRecordEntryMap>();
    m_ArrayA = ScriptNewArray<int32_t>(1);
    m_ArrayB = ScriptNewArray<int32_t>(1);
    m_ArrayC = ScriptNewArray<int32_t>(1);
    Reset();
}

void TeamRecordData::Reset()
{
    m_TeamId = kPlayRecordUnset;
    m_FirstSide = 0;
    m_SideFlag = 0;
    m_ValueA = kPlayRecordUnset;
    m_ValueB = kPlayRecordUnset;
    m_ValueC = kPlayRecordUnset;
    m_FirstMap->Clear();
    m_SecondMap->Clear();
}

void TeamRecordData::CopyFrom(TeamRecordData* other)
{
    ScriptNotNull(other);
    m_TeamId = other->m_TeamId;
    m_FirstSide = other->m_FirstSide;
    m_SideFlag = other->m_SideFlag;
    m_ValueA = other->m_ValueA;
    m_ValueB = other->m_ValueB;
    m_ValueC = other->m_ValueC;
    m_FirstMap->Clear();
    m_SecondMap->Clear();
    AddAllFrom(true, other->m_FirstMap);
    AddAllFrom(false, other->m_SecondMap);
}

void TeamRecordData::Add(bool firstMap, PlayerRecordEntry* entry)
{
    if (entry == nullptr)
        return;
    PlayerRecordEntryMap* map = firstMap ? m_FirstMap : m_SecondMap;
    if (!map->ContainsKey(entry->m_PlayerId))
        map->Add(entry->m_PlayerId, entry);
}

void TeamRecordData::AddRange(bool firstMap, ScriptingArrayOf<PlayerRecordEntry*>* entries)
{
    ScriptNotNull(entries);
    for (int32_t i = 0; i < entries->Length(); ++i)
        Add(firstMap, (*entries)[i]);
}

void TeamRecordData::AddAllFrom(bool firstMap, PlayerRecordEntryMap* entries)
{
    ScriptNotNull(entries)->ForEach([this, firstMap](int32_t, PlayerRecordEntry* entry) { Add(firstMap, entry); });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlaySituation, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlaySituation");
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_Half);
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_Inning);
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_Strikes);
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_Balls);
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_Outs);
NUVEX_SCRIPT_FIELD(Game::PlaySituation, m_BatterIndex);
NUVEX_SCRIPT_CLASS(Game::PitchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchRecord");
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_BatterId);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchValueA);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchValueB);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchFlag);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchPoint);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_BallPoint);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchFloat1);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchFloat2);
NUVEX_SCRIPT_FIELD(Game::PitchRecord, m_PitchFloat3);
NUVEX_SCRIPT_CLASS(Game::PitcherRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitcherRecord");
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_PitcherId);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_PitcherValue);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_StateA);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_StateB);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_PairA);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_PairB);
NUVEX_SCRIPT_FIELD(Game::PitcherRecord, m_StateC);
NUVEX_SCRIPT_CLASS(Game::PlayEvent, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayEvent");
NUVEX_SCRIPT_FIELD(Game::PlayEvent, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::PlayEvent, m_ValueB);
NUVEX_SCRIPT_LIST(Game::PlayEvent*);
NUVEX_SCRIPT_CLASS(Game::PlayEventList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayEventList");
NUVEX_SCRIPT_FIELD(Game::PlayEventList, m_Events);
NUVEX_SCRIPT_CLASS(Game::PathPoint, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathPoint");
NUVEX_SCRIPT_FIELD(Game::PathPoint, m_Kind);
NUVEX_SCRIPT_FIELD(Game::PathPoint, m_Position);
NUVEX_SCRIPT_FIELD(Game::PathPoint, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::PathPoint, m_ValueB);
NUVEX_SCRIPT_LIST(Game::PathPoint*);
NUVEX_SCRIPT_CLASS(Game::RunnerRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerRecord");
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_Slot);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_Lead);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_SecondValue);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_StealFlag);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_StealValue);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_Value);
NUVEX_SCRIPT_FIELD(Game::RunnerRecord, m_Points);
NUVEX_SCRIPT_CLASS(Game::RunnerRecordSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerRecordSet");
NUVEX_SCRIPT_FIELD(Game::RunnerRecordSet, m_Entries);
NUVEX_SCRIPT_CLASS(Game::PlayRecordTag, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayRecordTag");
NUVEX_SCRIPT_FIELD(Game::PlayRecordTag, m_Value);
NUVEX_SCRIPT_CLASS(Game::PlayRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayRecord");
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Sequence);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_ResultCode);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Situation);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Pitch);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Pitcher);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Events);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Runners);
NUVEX_SCRIPT_FIELD(Game::PlayRecord, m_Tag);
NUVEX_SCRIPT_LIST(Game::PlayRecord*);
NUVEX_SCRIPT_CLASS(Game::MatchRecordHeader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRecordHeader");
NUVEX_SCRIPT_FIELD(Game::MatchRecordHeader, m_Values);
NUVEX_SCRIPT_FIELD(Game::MatchRecordHeader, m_FlagA);
NUVEX_SCRIPT_FIELD(Game::MatchRecordHeader, m_FlagB);
NUVEX_SCRIPT_CLASS(Game::PlayerRecordEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerRecordEntry");
NUVEX_SCRIPT_FIELD(Game::PlayerRecordEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::PlayerRecordEntry, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::PlayerRecordEntry, m_Values);
NUVEX_SCRIPT_FIELD(Game::PlayerRecordEntry, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::PlayerRecordEntry, m_Objects);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::PlayerRecordEntry*);
NUVEX_SCRIPT_CLASS(Game::TeamRecordData, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRecordData");
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_FirstSide);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_SideFlag);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ValueC);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ArrayA);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ArrayB);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_ArrayC);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_FirstMap);
NUVEX_SCRIPT_FIELD(Game::TeamRecordData, m_SecondMap);
