#include "Game/Data/StreakRecord.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool StreakCounter::Increment(int32_t n)
{
    if (n < 1)
        return false;
    const uint16_t current = static_cast<uint16_t>(get_Current() + 1);
    const uint16_t best = get_Best() < current ? current : get_Best();
    *this = StreakCounter(current, best);
    return true;
}

bool StreakCounter::ResetCurrent()
{
    if (get_Current() == 0)
        return false;
    *this = StreakCounter(0, get_Best());
    return true;
}

ScriptingStringPtr StreakCounter::ToString() const
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(static_cast<int32_t>(get_Current()));
    args->Begin()[1] = ScriptBox(static_cast<int32_t>(get_Best()));
    return ScriptStringFormat("{0}/{1}", args);
}

int32_t StreakCounter::CompareByCurrent(StreakCounter a, StreakCounter b)
{
    return a.get_Current() > b.get_Current() ? 1 : (a.get_Current() < b.get_Current() ? -1 : 0);
}

int32_t StreakCounter::CompareByBest(StreakCounter a, StreakCounter b)
{
    return a.get_Best() > b.get_Best() ? 1 : (a.get_Best() < b.get_Best() ? -1 : 0);
}

void StreakRecord::Construct()
{
    Construct(0, 0, 0);
}

void StreakRecord::Construct(int32_t instanceId, int32_t playerId, int32_t teamKey)
{
    ScriptingObject::Construct();
    m_InstanceId = instanceId;
    m_PlayerId = playerId;
    m_TeamKey = teamKey;
    m_Counters = ScriptNewArray<StreakCounter>(kCounterCount);
}

StreakRecord* StreakRecord::Create(int32_t instanceId, int32_t playerId, int32_t teamKey)
{
    StreakRecord* record = ScriptNew<StreakRecord>();
    record->m_InstanceId = instanceId;
    record->m_PlayerId = playerId;
    record->m_TeamKey = teamKey;
    return record;
}

void StreakRecord::Reset()
{
    for (int32_t kind = 0; kind < m_Counters->Length(); ++kind)
        m_Counters->Begin()[kind] = StreakCounter();
}

StreakCounter StreakRecord::GetCounter(int32_t kind)
{
    return (*m_Counters)[kind];
}

void StreakRecord::SetCounter(int32_t kind, StreakCounter counter)
{
    (*m_Counters)[kind] = counter;
}

StreakCounter StreakRecord::GetCounterChecked(int32_t kind)
{
    return kind >= 0 && kind < kCounterCount ? GetCounter(kind) : StreakCounter();
}

void StreakRecord::SetCounterChecked(int32_t kind, StreakCounter counter)
{
    if (kind >= 0 && kind < kCounterCount)
        SetCounter(kind, counter);
}

void StreakRecord::CopyTo(StreakRecord* target, bool collapse)
{
    ScriptNotNull(target);
    target->m_InstanceId = m_InstanceId;
    target->m_PlayerId = m_PlayerId;
    target->m_TeamKey = m_TeamKey;
    for (int32_t kind = 0; kind < kCounterCount; ++kind)
    {
        const StreakCounter counter = GetCounter(kind);
        target->SetCounter(kind, collapse ? StreakCounter(counter.get_Current()) : counter);
    }
}

StreakRecord* StreakRecord::Clone(bool collapse)
{
    StreakRecord* copy = Create(m_InstanceId, m_PlayerId, m_TeamKey);
    CopyTo(copy, collapse);
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::StreakCounter, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StreakCounter");
NUVEX_SCRIPT_FIELD(Game::StreakCounter, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, get_Current);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, get_Best);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, Increment);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, ResetCurrent);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, ToString);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, CompareByCurrent);
NUVEX_SCRIPT_METHOD(Game::StreakCounter, CompareByBest);

NUVEX_SCRIPT_CLASS(Game::StreakRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StreakRecord");
NUVEX_SCRIPT_FIELD(Game::StreakRecord, m_InstanceId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StreakRecord, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StreakRecord, m_TeamKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StreakRecord, m_Counters, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::StreakRecord, static_cast<void (Game::StreakRecord::*)(int32_t, int32_t, int32_t)>(&Game::StreakRecord::Construct));
NUVEX_SCRIPT_METHOD(Game::StreakRecord, get_InstanceId);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, set_InstanceId);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, set_PlayerId);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, get_TeamKey);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, set_TeamKey);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, get_Counters);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, set_Counters);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, get_Kind);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, OnChanged);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, Reset);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, GetCounter);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, SetCounter);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, GetCounterChecked);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, SetCounterChecked);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, CopyTo);
NUVEX_SCRIPT_METHOD(Game::StreakRecord, Clone);
