#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TeamLineupTables.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayerGroup::Construct()
{
    ScriptingObject::Construct();
    m_Number = 0;
    m_Players = ScriptListNew<PlayerRecord*>(4);
}

PlayerGroup* PlayerGroup::New(int32_t number)
{
    PlayerGroup* group = ScriptNew<PlayerGroup>();
    group->m_Number = number;
    return group;
}

void PlayerStore::Construct()
{
    ScriptingObject::Construct();
    m_Groups = ScriptListNew<PlayerGroup*>(2);
}

PlayerStore* PlayerStore::FromTeamLineup(int32_t teamId)
{
    PlayerStore* store = ScriptNew<PlayerStore>();
    TeamLineupRows* rows = TeamLineupTable::GetLineup(teamId);
    if (rows == nullptr)
        return nullptr;
    store->Clear();
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        TeamLineupRow* row = rows->m_Items->Begin()[i];
        PlayerRecord* player = PlayerRecord::CreateById(row->m_PlayerId);
        if (player == nullptr)
            continue;
        player->SetAssignedPosition(row->m_AssignedPosition);
        player->SetAssignedOrder(row->m_AssignedOrder);
        store->AddPlayer(kMainGroup, player);
        player->RefreshProgress();
    }
    return store;
}

PlayerGroup* PlayerStore::FindGroup(int32_t group)
{
    for (int32_t i = 0; i < m_Groups->m_Size; ++i)
    {
        PlayerGroup* entry = ScriptListGet(m_Groups, i);
        if (entry->m_Number == group)
            return entry;
    }
    return nullptr;
}

void PlayerStore::AddPlayer(int32_t group, PlayerRecord* player)
{
    if (player == nullptr)
        return;
    PlayerGroup* entry = FindGroup(group);
    if (entry == nullptr)
    {
        entry = PlayerGroup::New(group);
        ScriptListAdd(m_Groups, entry);
    }
    ScriptListAdd(entry->m_Players, player);
    player->set_GroupIndex(group);
}

void PlayerStore::Clear()
{
    for (int32_t g = 0; g < m_Groups->m_Size; ++g)
    {
        ScriptingListOf<PlayerRecord*>* players = ScriptListGet(m_Groups, g)->m_Players;
        for (int32_t i = 0; i < players->m_Size; ++i)
            ScriptListGet(players, i)->set_GroupIndex(-1);
    }
    ScriptListClear(m_Groups);
}

ScriptingListOf<PlayerRecord*>* PlayerStore::GetPlayers(int32_t group)
{
    PlayerGroup* entry = FindGroup(group);
    const int32_t count = entry != nullptr ? entry->m_Players->m_Size : 0;
    ScriptingListOf<PlayerRecord*>* list = ScriptListNew<PlayerRecord*>(count > 0 ? count : 1);
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(list, ScriptListGet(entry->m_Players, i));
    return list;
}

int32_t PlayerStore::GetCount(int32_t group)
{
    PlayerGroup* entry = FindGroup(group);
    return entry != nullptr ? entry->m_Players->m_Size : 0;
}

PlayerRecord* PlayerStore::FindPlayer(int32_t instanceId)
{
    for (int32_t g = 0; g < m_Groups->m_Size; ++g)
    {
        ScriptingListOf<PlayerRecord*>* players = ScriptListGet(m_Groups, g)->m_Players;
        for (int32_t i = 0; i < players->m_Size; ++i)
        {
            PlayerRecord* player = ScriptListGet(players, i);
            if (player->get_InstanceId() == instanceId)
                return player;
        }
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerGroup");
NUVEX_SCRIPT_FIELD(Game::PlayerGroup, m_Number, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGroup, m_Players, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PlayerStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStore");
NUVEX_SCRIPT_FIELD(Game::PlayerStore, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FromTeamLineup);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, AddPlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetMainPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetCount);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, HasMainPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindPlayer);
NUVEX_SCRIPT_LIST(Game::PlayerRecord*);
NUVEX_SCRIPT_LIST(Game::PlayerGroup*);
