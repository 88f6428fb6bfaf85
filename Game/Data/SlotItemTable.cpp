#include "Game/Data/SlotItemTable.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void SlotItemTableAddBonuses(int32_t itemId, Game::AbilitySet* into)
{
    if (Game::SlotItemRow* row = Game::SlotItemTable::Get(itemId))
        row->AddEffectsTo(into);
}
}  // namespace

namespace Game
{
void SlotItemRow::Construct()
{
    ScriptingObject::Construct();
    m_Effects = ScriptListNew<SlotItemEffect*>(2);
}

void SlotItemRow::AddEffect(int32_t statIndex, int32_t amount)
{
    SlotItemEffect* effect = ScriptNew<SlotItemEffect>();
    effect->m_StatIndex = statIndex;
    effect->m_Amount = amount;
    ScriptListAdd(m_Effects, effect);
}

void SlotItemRow::AddEffectsTo(AbilitySet* into)
{
    if (into == nullptr)
        return;
    for (int32_t i = 0; i < ScriptListCount(m_Effects); ++i)
    {
        SlotItemEffect* effect = ScriptListGet(m_Effects, i);
        if (effect != nullptr && effect->m_StatIndex >= 0 && effect->m_Amount >= 0)
            into->Add(effect->m_StatIndex, effect->m_Amount);
    }
}

void SlotItemTable::Construct()
{
    Singleton<SlotItemTable>::Construct();
    m_Rows = ScriptListNew<SlotItemRow*>(0);
}

SlotItemRow* SlotItemTable::AddRow(int32_t id, int32_t bonusValue, int32_t textId)
{
    SlotItemRow* row = ScriptNew<SlotItemRow>();
    row->m_Id = id;
    row->m_BonusValue = bonusValue;
    row->m_TextId = textId;
    ScriptListAdd(m_Rows, row);
    return row;
}

void SlotItemTable::Clear()
{
    ScriptListClear(m_Rows);
}

SlotItemRow* SlotItemTable::Get(int32_t id)
{
    ScriptingListOf<SlotItemRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (rows->m_Items->Begin()[i]->m_Id == id)
            return rows->m_Items->Begin()[i];
    return nullptr;
}

void InstallSlotItemBonuses()
{
    SetPlayerSlotBonusLookup(&SlotItemTableAddBonuses);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SlotItemEffect, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotItemEffect");
NUVEX_SCRIPT_FIELD(Game::SlotItemEffect, m_StatIndex);
NUVEX_SCRIPT_FIELD(Game::SlotItemEffect, m_Amount);
NUVEX_SCRIPT_LIST(Game::SlotItemEffect*);
NUVEX_SCRIPT_CLASS(Game::SlotItemRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotItemRow");
NUVEX_SCRIPT_FIELD(Game::SlotItemRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SlotItemRow, m_BonusValue);
NUVEX_SCRIPT_FIELD(Game::SlotItemRow, m_TextId);
NUVEX_SCRIPT_FIELD(Game::SlotItemRow, m_Effects);
NUVEX_SCRIPT_FIELD(Game::SlotItemRow, m_Cost);
NUVEX_SCRIPT_METHOD(Game::SlotItemRow, AddEffect);
NUVEX_SCRIPT_METHOD(Game::SlotItemRow, AddEffectsTo);
NUVEX_SCRIPT_LIST(Game::SlotItemRow*);
NUVEX_GAME_SINGLETON(Game::SlotItemTable);
NUVEX_SCRIPT_CLASS(Game::SlotItemTable, Game::Singleton<Game::SlotItemTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotItemTable");
NUVEX_SCRIPT_FIELD(Game::SlotItemTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SlotItemTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::SlotItemTable, Clear);
