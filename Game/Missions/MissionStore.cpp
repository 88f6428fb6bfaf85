#include "Game/Missions/MissionStore.h"
#include <algorithm>
#include "Game/Data/MissionTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void MissionStoreSortByStep(ScriptingListOf<Game::MissionEntry*>* entries)
{
    ScriptListSort(entries, [](Game::MissionEntry* a, Game::MissionEntry* b) {
        const int32_t stepA = a->get_Step();
        const int32_t stepB = b->get_Step();
        return stepA < stepB ? -1 : (stepA > stepB ? 1 : 0);
    });
}

void MissionStoreReverse(ScriptingListOf<Game::MissionEntry*>* entries)
{
    std::reverse(entries->m_Items->Begin(), entries->m_Items->Begin() + entries->m_Size);
    ++entries->m_Version;
}
}  // namespace

namespace Game
{
void MissionStore::Construct()
{
    ScriptingObject::Construct();
    m_Groups = DataTables::NewMap();
}

void MissionStore::Build()
{
    for (int32_t i = 0; i < MissionGroupTable::get_Count(); ++i)
    {
        MissionGroupRow* groupRow = MissionGroupTable::GetRowByIndex(i);
        if (groupRow == nullptr)
            continue;
        ScriptingListOf<MissionRow*>* rows = MissionTable::GetGroup(groupRow->m_GroupId);
        if (rows == nullptr)
            continue;
        ScriptingListOf<MissionEntry*>* entries = ScriptListNew<MissionEntry*>(0);
        for (int32_t r = 0; r < rows->m_Size; ++r)
            if (MissionRow* row = ScriptListGet(rows, r); row != nullptr)
                ScriptListAdd(entries, MissionEntry::New(row, MissionState::NotStarted));
        MissionStoreSortByStep(entries);
        m_Groups->Set(groupRow->m_GroupId, entries);
    }
}

void MissionStore::Clear()
{
    m_Groups->Clear();
}

ScriptingListOf<MissionEntry*>* MissionStore::FindList(int32_t group)
{
    ScriptingObject* found = nullptr;
    return m_Groups->TryGetValue(group, found) ? static_cast<ScriptingListOf<MissionEntry*>*>(found) : nullptr;
}

void MissionStore::Update(int32_t group, int32_t mission, int32_t count, bool rewarded)
{
    ScriptingListOf<MissionEntry*>* entries = FindList(group);
    if (entries == nullptr)
        return;
    MissionStoreSortByStep(entries);
    MissionStoreReverse(entries);
    int32_t runningStep = 0;
    for (int32_t i = 0; i < entries->m_Size; ++i)
    {
        MissionEntry* entry = ScriptListGet(entries, i);
        if (entry->Apply(mission, count, rewarded))
            runningStep = entry->get_Step();
        else if (entry->get_Step() < runningStep)
            entry->Complete();
    }
    MissionStoreSortByStep(entries);
}

bool MissionStore::HasAchieved(int32_t group, int32_t mission)
{
    ScriptingListOf<MissionEntry*>* entries = FindList(group);
    if (entries == nullptr)
        return false;
    for (int32_t i = 0; i < entries->m_Size; ++i)
        if (MissionEntry* entry = ScriptListGet(entries, i); entry->m_State == MissionState::Achieved && entry->IsMission(mission))
            return true;
    return false;
}

ScriptingListOf<MissionEntry*>* MissionStore::GetEntries(int32_t group)
{
    ScriptingListOf<MissionEntry*>* entries = FindList(group);
    if (entries == nullptr)
        return nullptr;
    ScriptingListOf<MissionEntry*>* copy = ScriptListNew<MissionEntry*>(entries->m_Size);
    for (int32_t i = 0; i < entries->m_Size; ++i)
        ScriptListAdd(copy, ScriptListGet(entries, i));
    return copy;
}

MissionEntry* MissionStore::GetCurrentEntry(int32_t group)
{
    ScriptingListOf<MissionEntry*>* entries = GetEntries(group);
    if (entries == nullptr)
        return nullptr;
    MissionStoreReverse(entries);
    for (int32_t i = 0; i < entries->m_Size; ++i)
        if (MissionEntry* entry = ScriptListGet(entries, i); IsStarted(entry->m_State))
            return entry;
    return nullptr;
}

int32_t MissionStore::GetCurrentStep(int32_t group)
{
    ScriptingListOf<MissionEntry*>* entries = FindList(group);
    if (entries == nullptr)
        return 0;
    MissionEntry* current = GetCurrentEntry(group);
    return current != nullptr ? current->get_Step() : entries->m_Size;
}

bool MissionStore::IsStarted(MissionState state)
{
    return state == MissionState::InProgress || state == MissionState::Achieved || state == MissionState::Rewarded;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionStore");
NUVEX_SCRIPT_FIELD(Game::MissionStore, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MissionStore, Build);
NUVEX_SCRIPT_METHOD(Game::MissionStore, Clear);
NUVEX_SCRIPT_METHOD(Game::MissionStore, Update);
NUVEX_SCRIPT_METHOD(Game::MissionStore, HasAchieved);
NUVEX_SCRIPT_METHOD(Game::MissionStore, GetEntries);
NUVEX_SCRIPT_METHOD(Game::MissionStore, GetCurrentEntry);
NUVEX_SCRIPT_METHOD(Game::MissionStore, GetCurrentStep);
NUVEX_SCRIPT_METHOD(Game::MissionStore, FindList);
NUVEX_SCRIPT_METHOD(Game::MissionStore, IsStarted);
