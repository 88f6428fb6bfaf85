#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerView.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
constexpr int32_t kPlayerPartsRunSpeedAbility = 8;
constexpr int32_t kPlayerPartsChargeSpeedAbility = 9;
}  // namespace

namespace Game
{
void PlayerActor::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

NuvexEngine::Vector3 PlayerActor::GetWorldPosition()
{
    if (m_Model == nullptr)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return ScriptNotNull(m_Model->get_transform())->get_position();
}

FielderMotion* PlayerActor::AddFielderMotion()
{
    return ScriptNew<FielderMotion>();
}

void PlayerOutfit::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void FielderMotion::Init(MatchPlayer* player)
{
    m_Player = player;
    PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
    if (abilities == nullptr)
        return;
    m_RunSpeed = abilities->GetValue(kPlayerPartsRunSpeedAbility);
    m_ChargeSpeed = abilities->GetValue(kPlayerPartsChargeSpeedAbility);
}

void FielderMotion::SetTrigger(ScriptingStringPtr name)
{
    PlayerView* view = m_Player != nullptr ? m_Player->get_View() : nullptr;
    PlayerAnimator* animator = view != nullptr ? view->get_Animator() : nullptr;
    if (animator != nullptr)
        animator->SetTrigger(name, false, 0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerActor, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerActor");
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Model, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PlayerOutfit, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfit");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::FielderMotion, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderMotion");
NUVEX_SCRIPT_FIELD(Game::FielderMotion, m_Player, kScriptingFieldPrivate);
