#include "Game/Missions/MissionTracker.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionStore.h"
#include "Game/Missions/MissionTrackerStores.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MissionTracker::Init()
{
    if (m_TrackStore == nullptr)
    {
        m_TrackStore = ScriptNew<MissionBook>();
        m_TrackStore->Init();
    }
    if (m_Missions == nullptr)
    {
        m_Missions = ScriptNew<MissionStore>();
        m_Missions->Build();
    }
    if (m_RecordStore == nullptr)
    {
        m_RecordStore = ScriptNew<RecordStore>();
        m_RecordStore->Init();
    }
    if (m_ExtraStore == nullptr)
    {
        m_ExtraStore = ScriptNew<ExtraStore>();
        m_ExtraStore->Init();
    }
}

void MissionTracker::Reset()
{
    if (m_TrackStore != nullptr)
    {
        m_TrackStore->Clear();
        m_TrackStore = nullptr;
    }
    if (m_Missions != nullptr)
    {
        m_Missions->Clear();
        m_Missions = nullptr;
    }
    if (m_RecordStore != nullptr)
    {
        m_RecordStore->Clear();
        m_RecordStore = nullptr;
    }
    if (m_ExtraStore != nullptr)
    {
        m_ExtraStore->Clear();
        m_ExtraStore = nullptr;
    }
}

void MissionTracker::UpdateMission(int32_t group, int32_t mission, int32_t count, bool rewarded)
{
    if (m_Missions != nullptr)
        m_Missions->Update(group, mission, count, rewarded);
}

bool MissionTracker::HasAchieved(int32_t group, int32_t mission)
{
    return m_Missions != nullptr && m_Missions->HasAchieved(group, mission);
}

MissionEntry* MissionTracker::GetCurrentEntry(int32_t group)
{
    return m_Missions != nullptr ? m_Missions->GetCurrentEntry(group) : nullptr;
}

bool MissionTracker::AllDone()
{
    int32_t group = 0;
    return FirstOpen(group) == nullptr;
}

ScriptingListOf<MissionEntry*>* MissionTracker::FirstOpen(int32_t& group)
{
    group = 0;
    MissionStore* store = get_Instance()->m_Missions;
    if (store == nullptr)
        return nullptr;
    ScriptingListOf<MissionEntry*>* open = nullptr;
    store->m_Groups->ForEach([&open, &group](int32_t groupId, ScriptingObject* value) {
        if (open != nullptr)
            return;
        auto* entries = static_cast<ScriptingListOf<MissionEntry*>*>(value);
        for (int32_t i = 0; i < entries->m_Size; ++i)
        {
            if (!ScriptListGet(entries, i)->m_Done)
            {
                open = entries;
                group = groupId;
                return;
            }
        }
    });
    return open;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::MissionTracker);
NUVEX_SCRIPT_CLASS(Game::MissionTracker, Game::Singleton<Game::MissionTracker>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionTracker",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(Game::MissionTracker, m_TrackStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MissionTracker, m_Missions, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MissionTracker, m_RecordStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MissionTracker, m_ExtraStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, get_TrackStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, set_TrackStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, get_Missions);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, set_Missions);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, get_RecordStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, set_RecordStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, get_ExtraStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, set_ExtraStore);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, Init);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, Reset);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, UpdateMission);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, HasAchieved);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, GetCurrentEntry);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, AllDone);
NUVEX_SCRIPT_METHOD(Game::MissionTracker, FirstOpen);
