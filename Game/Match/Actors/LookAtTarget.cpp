#include "Game/Match/Actors/LookAtTarget.h"
#include "ScriptApi/Animation/Animator.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void LookAtTarget::Construct()
{
    CodeBehaviour::Construct();
    weight = kDefaultWeight;
}

void LookAtTarget::Init()
{
    m_Animator = GetComponent<NuvexEngine::Animator>();
}

void LookAtTarget::OnAnimatorIK(int32_t /*layerIndex*/)
{
    if (!NuvexEngine::Object::op_Implicit(m_Animator))
        return;
    m_Animator->SetLookAtPosition(lookPosition);
    if (NuvexEngine::Object::op_Implicit(target))
        m_Animator->SetLookAtPosition(ScriptNotNull(target->get_transform())->get_position());
    m_Animator->SetLookAtWeight(weight);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LookAtTarget, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LookAtTarget");
NUVEX_SCRIPT_FIELD(Game::LookAtTarget, m_Animator, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LookAtTarget, lookPosition);
NUVEX_SCRIPT_FIELD(Game::LookAtTarget, target);
NUVEX_SCRIPT_FIELD(Game::LookAtTarget, weight);
NUVEX_SCRIPT_METHOD(Game::LookAtTarget, Awake);
NUVEX_SCRIPT_METHOD(Game::LookAtTarget, Init);
NUVEX_SCRIPT_METHOD(Game::LookAtTarget, SetWeight);
NUVEX_SCRIPT_METHOD(Game::LookAtTarget, OnAnimatorIK);
