#include "Game/Data/Hub/BoostSlots.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/Inventory.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/TeamDataUtil.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kBoostSlotsGroup = 2;
constexpr int32_t kBoostSlotsFirstEnabledConstant = 9;
constexpr int32_t kBoostSlotsSecondEnabledConstant = 8;

void BoostSlotsLogPlayer(const char* format, Game::PlayerRecord* player)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = player->get_Name();
    Game::GameLog::WarningFormat(ScriptingStringNew(format), args);
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// ItemBoostSlot

void ItemBoostSlot::Construct()
{
    ScriptingObject::Construct();
    m_Timer = ScriptNew<ExpireTimer>();
}

InventorySlot* ItemBoostSlot::GetItem()
{
    return Inventory::get_Instance()->GetSlot(m_Uid);
}

bool ItemBoostSlot::HasItem()
{
    return m_Uid > 0 && GetItem() != nullptr;
}

void ItemBoostSlot::Assign(int32_t uid)
{
    m_Uid = uid;
    if (InventorySlot* item = GetItem())
        m_Timer->Start(item->get_Duration());
}

// ---------------------------------------------------------------------------
// BoostSlots

void BoostSlots::Construct()
{
    ScriptingObject::Construct();
    m_First = ScriptNew<ItemBoostSlot>();
    m_First->m_SlotType = 1;
    m_Second = ScriptNew<ItemBoostSlot>();
    m_Second->m_SlotType = 2;
}

bool BoostSlots::IsFirstEnabled()
{
    return IntConstantTable::Get(kBoostSlotsFirstEnabledConstant) > 0;
}

bool BoostSlots::IsSecondEnabled()
{
    return IntConstantTable::Get(kBoostSlotsSecondEnabledConstant) > 0;
}

ItemBoostSlot* BoostSlots::GetSlot(int32_t type)
{
    return type == 1 ? m_First : type == 2 ? m_Second : nullptr;
}

void BoostSlots::Assign(int32_t type, int32_t uid)
{
    if (ItemBoostSlot* slot = GetSlot(type))
        slot->Assign(uid);
}

void BoostSlots::Clear(int32_t type)
{
    if (ItemBoostSlot* slot = GetSlot(type))
        slot->Clear();
}

void BoostSlots::ApplyType(int32_t type, ScriptingListOf<PlayerRecord*>* players)
{
    ItemBoostSlot* slot = GetSlot(type);
    if (slot == nullptr || slot->m_Uid <= 0)
        return;
    InventorySlot* item = slot->GetItem();
    if (item == nullptr)
        return;
    ItemBoostRow* row = ItemBoostTable::Get(item->get_ItemId());
    if (row == nullptr || players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* player = ScriptListGet(players, i);
        AbilitySet* block = nullptr;
        if (player == nullptr || !TeamDataUtil::FindBoostEffect(player, row, block))
            continue;
        player->ApplyGroup(kBoostSlotsGroup, block);
        BoostSlotsLogPlayer("item boost laid on {0}", player);
    }
}

void BoostSlots::ApplyBoth(ScriptingListOf<PlayerRecord*>* players)
{
    ApplyType(1, players);
    ApplyType(2, players);
}

void BoostSlots::ClearPlayers(ScriptingListOf<PlayerRecord*>* players)
{
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
        if (PlayerRecord* player = ScriptListGet(players, i))
        {
            player->ClearGroup(kBoostSlotsGroup);
            BoostSlotsLogPlayer("item boost taken from {0}", player);
        }
}

void BoostSlots::RemoveType(int32_t type, ScriptingListOf<PlayerRecord*>* players)
{
    ClearPlayers(players);
    if (type == 1)
        ApplyType(2, players);
    else if (type == 2)
        ApplyType(1, players);
}

void BoostSlots::RemoveAll(ScriptingListOf<PlayerRecord*>* players)
{
    ClearPlayers(players);
    m_First->Clear();
    m_Second->Clear();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemBoostSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemBoostSlot");
NUVEX_SCRIPT_FIELD(Game::ItemBoostSlot, m_Uid);
NUVEX_SCRIPT_FIELD(Game::ItemBoostSlot, m_Timer);
NUVEX_SCRIPT_FIELD(Game::ItemBoostSlot, m_SlotType);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, GetUid);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, SetUid);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, GetSlotType);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, GetItem);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, HasItem);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, Assign);
NUVEX_SCRIPT_METHOD(Game::ItemBoostSlot, Clear);
NUVEX_SCRIPT_CLASS(Game::BoostSlots, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoostSlots");
NUVEX_SCRIPT_FIELD(Game::BoostSlots, m_First);
NUVEX_SCRIPT_FIELD(Game::BoostSlots, m_Second);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, HasFirst);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, HasSecond);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, IsFirstEnabled);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, IsSecondEnabled);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, GetSlot);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, Assign);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, Clear);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, ApplyType);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, ApplyBoth);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, RemoveType);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, RemoveAll);
NUVEX_SCRIPT_METHOD(Game::BoostSlots, ClearPlayers);
