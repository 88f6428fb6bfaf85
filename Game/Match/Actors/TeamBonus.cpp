#include "Game/Match/Actors/TeamBonus.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/CoachTables.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool TeamBonus::Apply(int32_t bonusId, ScriptingListOf<MatchPlayerCard*>* cards)
{
    if (bonusId <= 0 || cards == nullptr)
        return false;
    AbilityBonusRow* row = AbilityBonusTable::Find(bonusId);
    if (row == nullptr || row->m_Values == nullptr)
        return false;
    for (int32_t i = 0; i < ScriptListCount(cards); ++i)
    {
        MatchPlayerCard* card = ScriptListGet(cards, i);
        if (card == nullptr)
            continue;
        for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
            card->SetGrowthValue(g, card->GetGrowthValue(g) + row->m_Values->Get(g));
    }
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamBonus, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamBonus");
NUVEX_SCRIPT_METHOD(Game::TeamBonus, Apply);
