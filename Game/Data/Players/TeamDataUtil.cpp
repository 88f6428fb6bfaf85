#include "Game/Data/Players/TeamDataUtil.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool TeamDataUtil::FindBoostEffect(PlayerRecord* player, ItemBoostRow* row, AbilitySet*& block)
{
    block = nullptr;
    if (player == nullptr || row == nullptr || row->m_Pairs == nullptr)
        return false;
    for (int32_t i = 0; i < row->m_Pairs->m_Size; ++i)
    {
        ItemBoostPair* pair = ScriptListGet(row->m_Pairs, i);
        SlotConditionRow* condition = SlotConditionTable::Find(pair->m_ConditionId);
        if (condition == nullptr || !condition->Matches(player))
            continue;
        AbilityBonusRow* effect = AbilityBonusTable::Find(pair->m_EffectId);
        if (effect == nullptr)
            continue;
        block = effect->m_Values;
        return true;
    }
    return false;
}

int32_t TeamDataUtil::GetPairValue(int32_t key, ScriptingArrayOf<int32_t>* keys, ScriptingArrayOf<int32_t>* values)
{
    if (keys == nullptr || values == nullptr)
        return 0;
    const int32_t count = keys->Length() < values->Length() ? keys->Length() : values->Length();
    for (int32_t i = 0; i < count; ++i)
        if ((*keys)[i] == key)
            return (*values)[i];
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamDataUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamDataUtil");
NUVEX_SCRIPT_METHOD(Game::TeamDataUtil, GetPairValue);
