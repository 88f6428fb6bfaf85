#include "Game/Data/Hub/ClaimListModel.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/ItemEntry.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ClaimEntry::Construct()
{
    m_Id = 0;
    m_Kind = 0;
    m_Seconds = 0;
    m_Timer = ScriptNew<ExpireTimer>();
    m_Item = nullptr;
    m_Player = nullptr;
}

void ClaimEntry::SetItem(int32_t itemId, int64_t amount, int32_t seconds)
{
    m_Item = ItemEntry::New(itemId, amount);
    m_Player = nullptr;
    m_Timer->Start(seconds);
}

void ClaimEntry::SetPlayer(int32_t itemId, int32_t playerId, int32_t seconds)
{
    m_Item = ItemEntry::New(itemId, 1);
    m_Player = PlayerRecord::New(playerId, playerId);
    m_Timer->Start(seconds);
}

void ClaimListModel::Construct()
{
    m_Mode = 0;
    m_Dirty = true;
    m_Entries = ScriptListNew<ClaimEntry*>(0);
    m_SelectedIds = ScriptListNew<int32_t>(0);
    m_Value2 = 1;
    m_Total = 0;
}

ClaimListModel* ClaimListModel::GetOrCreate()
{
    return s_OpenModel != nullptr ? s_OpenModel : ScriptNew<ClaimListModel>();
}

void ClaimListModel::Open(ClaimListModel* model)
{
    // Headless (no screen installed) nothing opens and no model stays.
    if (s_OpenScreen == nullptr)
        return;
    s_OpenModel = model;
    s_OpenScreen(model);
}

ClaimEntry* ClaimListModel::Get(int32_t index)
{
    return index >= 0 && index < m_Entries->m_Size ? ScriptListGet(m_Entries, index) : nullptr;
}

bool ClaimListModel::Remove(int32_t id)
{
    for (int32_t i = 0; i < m_Entries->m_Size; ++i)
        if (ClaimEntry* entry = ScriptListGet(m_Entries, i); entry != nullptr && entry->m_Id == id)
        {
            ScriptListRemoveAt(m_Entries, i);
            --m_Total;
            return true;
        }
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ClaimEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClaimEntry");
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Id);
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Seconds);
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Timer);
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Item);
NUVEX_SCRIPT_FIELD(Game::ClaimEntry, m_Player);
NUVEX_SCRIPT_METHOD(Game::ClaimEntry, SetItem);
NUVEX_SCRIPT_METHOD(Game::ClaimEntry, SetPlayer);
NUVEX_SCRIPT_LIST(Game::ClaimEntry*);
NUVEX_SCRIPT_CLASS(Game::ClaimListModel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClaimListModel");
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_Mode);
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_Dirty);
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_Entries);
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_SelectedIds);
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_Value2);
NUVEX_SCRIPT_FIELD(Game::ClaimListModel, m_Total);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, GetOrCreate);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, Open);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, get_PageSize);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, get_Remaining);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, get_IsExhausted);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, get_NextIndex);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, Get);
NUVEX_SCRIPT_METHOD(Game::ClaimListModel, Remove);
