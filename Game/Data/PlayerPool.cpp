#include "Game/Data/PlayerPool.h"
#include "Game/Core/BundleCacheIndex.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/TemplateFlagTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// Ordinal equality; a null text equals nothing.
bool PlayerPoolSameText(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == nullptr || b == nullptr)
        return false;
    const int32_t length = ScriptingStringLength(a);
    if (ScriptingStringLength(b) != length)
        return false;
    const char16_t* x = ScriptingStringChars(a);
    const char16_t* y = ScriptingStringChars(b);
    for (int32_t i = 0; i < length; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// PlayerFilter

void PlayerFilter::Construct(ScriptingStringPtr name, int32_t backNumber, int32_t code, int32_t templateId, ScriptingListOf<int32_t>* positions)
{
    m_Name = name != nullptr && ScriptingStringLength(name) != 0 ? BundleCacheIndex::ToLowerName(name) : ScriptingStringNew("");
    m_BackNumber = backNumber;
    m_Code = code;
    m_TemplateId = templateId;
    m_Positions = positions;
}

PlayerFilter* PlayerFilter::New(ScriptingStringPtr name, int32_t backNumber, int32_t code, int32_t templateId, ScriptingListOf<int32_t>* positions)
{
    PlayerFilter* filter = ScriptNew<PlayerFilter>();
    filter->Construct(name, backNumber, code, templateId, positions);
    return filter;
}

// ---------------------------------------------------------------------------
// PlayerPoolEntry

void PlayerPoolEntry::Construct(PlayerRow* row)
{
    m_Row = row;
    m_Counter = 0;
    m_Code = row->m_PoolCode;
}

int32_t PlayerPoolEntry::get_Id()
{
    return m_Row->m_Id;
}

ScriptingStringPtr PlayerPoolEntry::get_Name()
{
    return m_Row->m_Name;
}

int32_t PlayerPoolEntry::get_BackNumber()
{
    return m_Row->m_BackNumber;
}

int32_t PlayerPoolEntry::get_TemplateId()
{
    return m_Row->m_TemplateId;
}

int32_t PlayerPoolEntry::get_Position()
{
    return m_Row->m_Position;
}

bool PlayerPoolEntry::Matches(PlayerFilter* filter)
{
    if (ScriptingStringLength(filter->m_Name) != 0 && !PlayerPoolSameText(filter->m_Name, m_Row->m_Name))
        return false;
    if (filter->m_BackNumber != 0 && filter->m_BackNumber != m_Row->m_BackNumber)
        return false;
    if (filter->m_TemplateId != 0 && filter->m_TemplateId != m_Row->m_TemplateId)
        return false;
    if (filter->m_Code != 0 && filter->m_Code != m_Code)
        return false;
    bool atPosition = false;
    for (int32_t i = 0; i < filter->m_Positions->m_Size && !atPosition; ++i)
    {
        const int32_t position = ScriptListGet(filter->m_Positions, i);
        atPosition = position != -1 && position == m_Row->m_Position;
    }
    if (!atPosition)
        return false;
    return TemplateFlagTable::IsFlagged(m_Row->m_TemplateId);
}

// ---------------------------------------------------------------------------
// PlayerPool

bool PlayerPool::Query(PlayerFilter* filter, ScriptingListOf<int32_t>*& ids)
{
    ids = ScriptListNew<int32_t>(0);
    if (filter == nullptr || filter->m_Positions == nullptr)
    {
        GameLog::Error(ScriptingStringNew("PlayerPool: a search needs a filter with positions"));
        return false;
    }
    if (!HasEntries())
        Fill();
    ScriptingListOf<PlayerPoolEntry*>* entries = get_Instance()->m_Entries;
    for (int32_t i = 0; i < entries->m_Size; ++i)
        if (PlayerPoolEntry* entry = ScriptListGet(entries, i); entry->Matches(filter))
            ScriptListAdd(ids, entry->get_Id());
    return ids->m_Size > 0;
}

bool PlayerPool::HasEntries()
{
    ScriptingListOf<PlayerPoolEntry*>* entries = get_Instance()->m_Entries;
    return entries != nullptr && entries->m_Size > 0;
}

void PlayerPool::Fill()
{
    PlayerPool* pool = get_Instance();
    pool->m_Entries = ScriptListNew<PlayerPoolEntry*>(PlayerTable::get_Count());
    ScriptingListOf<PlayerPoolEntry*>* entries = pool->m_Entries;
    PlayerTable::get_Rows()->ForEach([entries](int32_t, ScriptingObject* row) {
        PlayerPoolEntry* entry = ScriptNew<PlayerPoolEntry>();
        entry->Construct(static_cast<PlayerRow*>(row));
        ScriptListAdd(entries, entry);
    });
}

void PlayerPool::ResetCounters()
{
    ScriptingListOf<PlayerPoolEntry*>* entries = get_Instance()->m_Entries;
    for (int32_t i = 0; entries != nullptr && i < entries->m_Size; ++i)
        ScriptListGet(entries, i)->ResetCounter();
}

void PlayerPool::Clear()
{
    if (ScriptingListOf<PlayerPoolEntry*>* entries = get_Instance()->m_Entries)
        ScriptListClear(entries);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerFilter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerFilter");
NUVEX_SCRIPT_FIELD(Game::PlayerFilter, m_Name);
NUVEX_SCRIPT_FIELD(Game::PlayerFilter, m_BackNumber);
NUVEX_SCRIPT_FIELD(Game::PlayerFilter, m_Code);
NUVEX_SCRIPT_FIELD(Game::PlayerFilter, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::PlayerFilter, m_Positions);
NUVEX_SCRIPT_METHOD(Game::PlayerFilter, New);
NUVEX_SCRIPT_CLASS(Game::PlayerPoolEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPoolEntry");
NUVEX_SCRIPT_FIELD(Game::PlayerPoolEntry, m_Row);
NUVEX_SCRIPT_FIELD(Game::PlayerPoolEntry, m_Counter);
NUVEX_SCRIPT_FIELD(Game::PlayerPoolEntry, m_Code);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_Row);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_Id);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_Name);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_BackNumber);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_TemplateId);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_Position);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, get_Code);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, ResetCounter);
NUVEX_SCRIPT_METHOD(Game::PlayerPoolEntry, Matches);
NUVEX_SCRIPT_LIST(Game::PlayerPoolEntry*);
NUVEX_GAME_SINGLETON(Game::PlayerPool);
NUVEX_SCRIPT_CLASS(Game::PlayerPool, Game::Singleton<Game::PlayerPool>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPool", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(Game::PlayerPool, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerPool, Query);
NUVEX_SCRIPT_METHOD(Game::PlayerPool, HasEntries);
NUVEX_SCRIPT_METHOD(Game::PlayerPool, Fill);
NUVEX_SCRIPT_METHOD(Game::PlayerPool, ResetCounters);
NUVEX_SCRIPT_METHOD(Game::PlayerPool, Clear);
