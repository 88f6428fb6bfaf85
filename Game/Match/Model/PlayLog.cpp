#include "Game/Match/Model/PlayLog.h"
#include <algorithm>
#include <cstdio>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
template<class Match>
ScriptingListOf<PlayLogEvent*>* PlayLogSelect(ScriptingListOf<PlayLogEvent*>* events, Match match)
{
    ScriptingListOf<PlayLogEvent*>* result = ScriptListNew<PlayLogEvent*>(0);
    const int32_t count = ScriptListCount(events);
    for (int32_t index = 0; index < count; ++index)
    {
        PlayLogEvent* event = ScriptListGet(events, index);
        if (match(event))
            ScriptListAdd(result, event);
    }
    if (ScriptListCount(result) > 0)
        ScriptListSort(result, &PlayLog::CompareBySequence);
    return result;
}
}  // namespace

PlayLogEvent* PlayLogEvent::Clone()
{
    PlayLogEvent* clone = ScriptNew<PlayLogEvent>();
    clone->m_Sequence = m_Sequence;
    clone->m_Inning = m_Inning;
    clone->m_Half = m_Half;
    clone->m_Player = m_Player;
    clone->m_Type = m_Type;
    clone->m_PlayerValueA = m_PlayerValueA;
    clone->m_PlayerValueB = m_PlayerValueB;
    clone->m_FixedValue = m_FixedValue;
    clone->m_Value = m_Value;
    return clone;
}

ScriptingStringPtr PlayLogEvent::ToString()
{
    char text[160];
    std::snprintf(text, sizeof(text),
                  "#%d inning %d half %d player %d type %d values %d %d fixed %d value %d",
                  m_Sequence, m_Inning, m_Half, m_Player, m_Type, m_PlayerValueA, m_PlayerValueB, m_FixedValue,
                  m_Value);
    return ScriptingStringNew(text);
}

void PlayLog::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Events = ScriptListNew<PlayLogEvent*>(std::max(kMinimumCapacity, capacity));
    m_LastSequence = 0;
}

int32_t PlayLog::get_Count()
{
    return ScriptListCount(m_Events);
}

PlayLogEvent* PlayLog::GetAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return ScriptListGet(m_Events, index);
}

void PlayLog::Add(PlayLogEvent* event)
{
    if (event == nullptr)
        return;
    if (event->m_Sequence <= 0)
        event->m_Sequence = ++m_LastSequence;
    else
        m_LastSequence = std::max(m_LastSequence, event->m_Sequence);
    ScriptListAdd(m_Events, event);
}

void PlayLog::Clear()
{
    m_LastSequence = 0;
    ScriptListClear(m_Events);
}

void PlayLog::Reset()
{
    PlayLog::Clear();
}

PlayLog* PlayLog::Copy()
{
    PlayLog* copy = ScriptNew<PlayLog>();
    copy->m_LastSequence = m_LastSequence;
    const int32_t count = get_Count();
    for (int32_t index = 0; index < count; ++index)
        copy->Add(ScriptListGet(m_Events, index)->Clone());
    return copy;
}

void PlayLog::SortBySequence()
{
    if (get_Count() >= 2)
        ScriptListSort(m_Events, &PlayLog::CompareBySequence);
}

PlayLogEvent* PlayLog::FindLastByPlayer(int32_t player, int32_t half)
{
    for (int32_t index = get_Count() - 1; index >= 0; --index)
    {
        PlayLogEvent* event = ScriptListGet(m_Events, index);
        if (event->m_Player == player && event->m_Half == half)
            return event;
    }
    return nullptr;
}

ScriptingListOf<PlayLogEvent*>* PlayLog::ListByInning(int32_t inning, int32_t half)
{
    return PlayLogSelect(m_Events, [&](PlayLogEvent* e) { return e->m_Inning == inning && e->m_Half == half; });
}

ScriptingListOf<PlayLogEvent*>* PlayLog::ListByPlayer(int32_t player, int32_t half)
{
    return PlayLogSelect(m_Events, [&](PlayLogEvent* e) { return e->m_Player == player && e->m_Half == half; });
}

ScriptingListOf<PlayLogEvent*>* PlayLog::ListByType(int32_t type, int32_t half)
{
    return PlayLogSelect(m_Events, [&](PlayLogEvent* e) { return e->m_Type == type && e->m_Half == half; });
}

int32_t PlayLog::CompareBySequence(PlayLogEvent* a, PlayLogEvent* b)
{
    if (a->m_Sequence > b->m_Sequence)
        return 1;
    if (a->m_Sequence < b->m_Sequence)
        return -1;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayLogEvent, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayLogEvent");
NUVEX_SCRIPT_CLASS(Game::PlayLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayLog");
NUVEX_SCRIPT_LIST(Game::PlayLogEvent*);
NUVEX_SCRIPT_FIELD(Game::PlayLog, m_Events);
NUVEX_SCRIPT_FIELD(Game::PlayLog, m_LastSequence);
