#include "Game/Match/Actors/TeamBonus.h"
#include "Game/Data/Players/LineupMemberData.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/TeamDataUtil.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The bonus kinds of a lineup member that the two boosts fill.
constexpr int32_t kTeamBonusEventKind = 0;
constexpr int32_t kTeamBonusItemKind = 2;

// The card's player as a lineup member in the place the card gives him.
Game::LineupMemberData* TeamBonusMember(Game::MatchPlayerCard* card)
{
    Game::LineupMemberData* member = ScriptNew<Game::LineupMemberData>();
    member->m_InstanceId = card->m_InstanceId;
    member->m_PlayerId = card->m_PlayerId;
    Game::PlayerRecord* player = Game::PlayerRecord::CreateById(card->m_PlayerId);
    const bool pitcher = player != nullptr && player->IsPitcher();
    member->m_Position = card->GetByteValue(pitcher ? 5 : 7);
    member->m_Order = Game::LineupPlayerEntry::ToIndex(card->GetByteValue(pitcher ? 6 : 8));
    return member;
}

template<class Boost>
bool TeamBonusLay(int32_t id, ScriptingListOf<Game::MatchPlayerCard*>* cards, int32_t kind, Boost boost)
{
    if (id <= 0 || cards == nullptr)
        return false;
    const int32_t count = ScriptListCount(cards);
    ScriptingListOf<Game::LineupMemberData*>* members = ScriptListNew<Game::LineupMemberData*>(count);
    for (int32_t i = 0; i < count; ++i)
        if (Game::MatchPlayerCard* card = ScriptListGet(cards, i))
            ScriptListAdd(members, TeamBonusMember(card));
    boost(id, members);
    bool changed = false;
    for (int32_t i = 0, m = 0; i < count; ++i)
    {
        Game::MatchPlayerCard* card = ScriptListGet(cards, i);
        if (card == nullptr)
            continue;
        Game::LineupMemberData* member = ScriptListGet(members, m++);
        if (!member->HasBonusKind(kind))
            continue;
        for (int32_t g = 0; g < Game::MatchPlayerCard::kGrowthCount; ++g)
            card->SetGrowthValue(g, card->GetGrowthValue(g) + member->GetBonus(kind, g));
        changed = true;
    }
    return changed;
}
}  // namespace

namespace Game
{
bool TeamBonus::Apply(int32_t bonusId, ScriptingListOf<MatchPlayerCard*>* cards)
{
    return TeamBonusLay(bonusId, cards, kTeamBonusEventKind,
        [](int32_t id, ScriptingListOf<LineupMemberData*>* members) { TeamDataUtil::ApplyEventBoost(id, members); });
}

bool TeamBonus::ApplyEffect(int32_t effectId, ScriptingListOf<MatchPlayerCard*>* cards)
{
    return TeamBonusLay(effectId, cards, kTeamBonusItemKind,
        [](int32_t id, ScriptingListOf<LineupMemberData*>* members) { TeamDataUtil::ApplyItemBoost(0, id, members); });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamBonus, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamBonus");
NUVEX_SCRIPT_METHOD(Game::TeamBonus, Apply);
NUVEX_SCRIPT_METHOD(Game::TeamBonus, ApplyEffect);
