#include "Game/Match/Setup/MatchSideSources.h"
#include <unordered_map>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// Player id to form level; plain integers, nothing the collector must see.
std::unordered_map<int32_t, int32_t>& SideSourcesEventLevels()
{
    static std::unordered_map<int32_t, int32_t> levels;
    return levels;
}

std::unordered_map<int32_t, int32_t>& SideSourcesTeamLevels()
{
    static std::unordered_map<int32_t, int32_t> levels;
    return levels;
}

int32_t SideSourcesLevel(const std::unordered_map<int32_t, int32_t>& levels, int32_t playerId)
{
    auto it = levels.find(playerId);
    return it != levels.end() ? it->second : 0;
}
}  // namespace

namespace Game
{
SavedLineupEntry* SavedLineupEntry::New(int32_t instanceId, int32_t playerId, int32_t position, int32_t order)
{
    SavedLineupEntry* entry = ScriptNew<SavedLineupEntry>();
    entry->m_InstanceId = instanceId;
    entry->m_PlayerId = playerId;
    entry->m_Position = position;
    entry->m_Order = order;
    return entry;
}

void SavedLineup::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<SavedLineupEntry*>(0);
}

PlayerRecord* ChallengeRecord::get_Player()
{
    return ScriptNotNull(m_Entry)->m_Player;
}

int32_t ChallengeRecord::get_TeamId()
{
    return ScriptNotNull(m_Entry)->m_TeamId;
}

bool ChallengeRecord::get_IsUser()
{
    return ScriptNotNull(m_Entry)->m_IsUser;
}

int32_t EventRosterMode::GetFormLevel(int32_t playerId)
{
    return SideSourcesLevel(SideSourcesEventLevels(), playerId);
}

void EventRosterMode::SetFormLevel(int32_t playerId, int32_t level)
{
    SideSourcesEventLevels()[playerId] = level;
}

void EventRosterMode::ClearFormLevels()
{
    SideSourcesEventLevels().clear();
}

int32_t TeamRosterMode::GetFormLevel(int32_t playerId)
{
    return SideSourcesLevel(SideSourcesTeamLevels(), playerId);
}

void TeamRosterMode::SetFormLevel(int32_t playerId, int32_t level)
{
    SideSourcesTeamLevels()[playerId] = level;
}

void TeamRosterMode::ClearFormLevels()
{
    SideSourcesTeamLevels().clear();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SavedLineupEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SavedLineupEntry");
NUVEX_SCRIPT_FIELD(Game::SavedLineupEntry, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::SavedLineupEntry, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::SavedLineupEntry, m_Position);
NUVEX_SCRIPT_FIELD(Game::SavedLineupEntry, m_Order);
NUVEX_SCRIPT_LIST(Game::SavedLineupEntry*);
NUVEX_SCRIPT_CLASS(Game::SavedLineup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SavedLineup");
NUVEX_SCRIPT_FIELD(Game::SavedLineup, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SavedLineup, m_Entries);
NUVEX_SCRIPT_CLASS(Game::ChallengeEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChallengeEntry");
NUVEX_SCRIPT_FIELD(Game::ChallengeEntry, m_Player);
NUVEX_SCRIPT_FIELD(Game::ChallengeEntry, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::ChallengeEntry, m_IsUser);
NUVEX_SCRIPT_CLASS(Game::ChallengeRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChallengeRecord");
NUVEX_SCRIPT_FIELD(Game::ChallengeRecord, m_Entry);
NUVEX_SCRIPT_METHOD(Game::ChallengeRecord, get_Player);
NUVEX_SCRIPT_METHOD(Game::ChallengeRecord, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::ChallengeRecord, get_IsUser);
NUVEX_SCRIPT_CLASS(Game::SideRequest, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SideRequest");
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_Store);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_OwnerId);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_Side);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_IconId);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_LookOverride);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_StarterSlot);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_StarterLoad);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_Name);
NUVEX_SCRIPT_FIELD(Game::SideRequest, m_IsUser);
NUVEX_SCRIPT_CLASS(Game::EventRosterMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EventRosterMode");
NUVEX_SCRIPT_METHOD(Game::EventRosterMode, GetFormLevel);
NUVEX_SCRIPT_METHOD(Game::EventRosterMode, SetFormLevel);
NUVEX_SCRIPT_METHOD(Game::EventRosterMode, ClearFormLevels);
NUVEX_SCRIPT_CLASS(Game::TeamRosterMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamRosterMode");
NUVEX_SCRIPT_METHOD(Game::TeamRosterMode, GetFormLevel);
NUVEX_SCRIPT_METHOD(Game::TeamRosterMode, SetFormLevel);
NUVEX_SCRIPT_METHOD(Game::TeamRosterMode, ClearFormLevels);
