#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Core/OleDate.h"
#include "Game/Data/Tournament/TournamentExtra.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void TournamentEntry::SetEntryTimeFromOADate(double days)
{
    m_EntryTime = OleDate::ToDateTimeOrRaise(days);
}

bool TournamentEntry::IsMine()
{
    return m_TeamId == UserInfo::get_Instance()->get_MyTeamId();
}

int32_t TournamentEntry::GetPointsLevel()
{
    return s_PointsLevelLookup != nullptr ? s_PointsLevelLookup(m_Points) : 1;
}

int32_t TournamentEntry::GetStateLabelId()
{
    if (m_StateCode == 0)
        return kStateNoneTextId;
    return m_StateDone ? kStateDoneTextId : kStatePendingTextId;
}

void TournamentEntry::Init()
{
    m_TeamId = 0;
    m_Level = 0;
    m_TeamName = nullptr;
    m_ProfileIconId = 0;
    m_Value5 = 0;
    m_Points = 0;
    m_ListTag = 0;
}

void TournamentEntryList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<TournamentEntry*>(capacity);
}

TournamentEntryList* TournamentEntryList::Create(int32_t capacity)
{
    TournamentEntryList* list = ScriptNew<TournamentEntryList>();
    list->Construct(capacity);
    return list;
}

void TournamentEntryList::Release()
{
    Clear();
    m_Items = nullptr;
}

int32_t TournamentEntryList::Count()
{
    return m_Items != nullptr ? m_Items->m_Size : 0;
}

void TournamentEntryList::Add(TournamentEntry* entry)
{
    if (entry != nullptr && m_Items != nullptr)
        ScriptListAdd(m_Items, entry);
}

void TournamentEntryList::Clear()
{
    if (m_Items != nullptr)
        ScriptListClear(m_Items);
}

TournamentEntry* TournamentEntryList::Get(int32_t index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_Items->m_Items->Begin()[index];
}

TournamentEntry* TournamentEntryList::FindOwn()
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentEntry* entry = Get(i); entry->IsMine())
            return entry;
    return nullptr;
}

TournamentEntry* TournamentEntryList::FindByTeamId(int32_t teamId)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentEntry* entry = Get(i); entry->m_TeamId == teamId)
            return entry;
    return nullptr;
}

TournamentEntry* TournamentEntryList::FindBySlot(int32_t slot)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (TournamentEntry* entry = Get(i); entry->m_Slot == slot)
            return entry;
    return nullptr;
}

TournamentEntry* TournamentEntryList::RemoveByTeamId(int32_t teamId)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (Get(i)->m_TeamId == teamId)
            return RemoveAt(i);
    return nullptr;
}

TournamentEntry* TournamentEntryList::RemoveAt(int32_t index)
{
    TournamentEntry* entry = Get(index);
    if (entry != nullptr)
        ScriptListRemoveAt(m_Items, index);
    return entry;
}

void TournamentEntryList::SortByEntryTime()
{
    if (m_Items == nullptr)
        return;
    ScriptListSort(m_Items, [](TournamentEntry* a, TournamentEntry* b) {
        const int64_t x = a->m_EntryTime.ticks;
        const int64_t y = b->m_EntryTime.ticks;
        return x < y ? -1 : (x > y ? 1 : 0);
    });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentEntry");
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Level, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_TeamName, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_ProfileIconId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Value5, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Points, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Slot, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_ReachedRound, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_ListTag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_StateCode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Value11, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_Attachment, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentEntry, m_StateDone, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TournamentEntry, Init);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_TeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Level);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Level);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_TeamName);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_TeamName);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_ProfileIconId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_ProfileIconId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Value5);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Value5);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Points);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Points);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Slot);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Slot);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_ReachedRound);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_ReachedRound);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_ListTag);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_ListTag);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_StateCode);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_StateCode);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Value11);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Value11);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_Attachment);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_Attachment);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, get_StateDone);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, set_StateDone);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, SetEntryTimeFromOADate);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, IsMine);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, GetPointsLevel);
NUVEX_SCRIPT_METHOD(Game::TournamentEntry, GetStateLabelId);
NUVEX_SCRIPT_LIST(Game::TournamentEntry*);

NUVEX_SCRIPT_CLASS(Game::TournamentEntryList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentEntryList");
NUVEX_SCRIPT_FIELD(Game::TournamentEntryList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::TournamentEntryList, static_cast<void (Game::TournamentEntryList::*)(int32_t)>(&Game::TournamentEntryList::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, get_Items);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, Release);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, HasItems);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, Count);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, Add);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, Clear);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, Get);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, FindOwn);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, FindByTeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, FindBySlot);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, RemoveByTeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, RemoveAt);
NUVEX_SCRIPT_METHOD(Game::TournamentEntryList, SortByEntryTime);
