#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/GameLayer.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
// The ground snap's cast: from this high above the body, this far down,
// and the body set this far below the hit.
constexpr float kPlayerPartsSnapRise = 20.0f;
constexpr float kPlayerPartsSnapReach = 200.0f;
constexpr float kPlayerPartsSnapSink = 0.05f;
// The second layer the snap lands on, by its number in the game's layer
// list.
constexpr Game::GameLayer kPlayerPartsSnapLayer = static_cast<Game::GameLayer>(16);
}  // namespace

namespace Game
{
void PlayerActor::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void PlayerActor::BindModel(NuvexEngine::GameObject* model)
{
    m_Model = model;
    if (model == nullptr)
        return;
    if (m_Turner == nullptr)
        m_Turner = ScriptNew<BodyTurner>();
    m_Turner->set_Transform(NuvexEngine::Object::op_Implicit(model) ? model->get_transform() : nullptr);
}

void PlayerActor::StepRotation(bool /*ballInPlay*/)
{
    if (m_Owner != nullptr && m_Turner != nullptr)
        m_Turner->Update();
}

NuvexEngine::Vector3 PlayerActor::GetWorldPosition()
{
    if (m_Model == nullptr)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return ScriptNotNull(m_Model->get_transform())->get_position();
}

NuvexEngine::Vector3 PlayerActor::GetGroundPosition()
{
    NuvexEngine::Vector3 position = GetWorldPosition();
    position.y = 0.0f;
    return position;
}

void PlayerActor::SnapToGround()
{
    if (!NuvexEngine::Object::op_Implicit(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    NuvexEngine::Vector3 position = transform->get_position();
    FieldHit hit;
    if (FieldQuery::Raycast(position + NuvexEngine::Vector3(0.0f, kPlayerPartsSnapRise, 0.0f), NuvexEngine::Vector3(0.0f, -1.0f, 0.0f),
                            kPlayerPartsSnapReach, BallPhysics::LayerMaskOf(GameLayer::Ground, kPlayerPartsSnapLayer), hit))
        position.y = hit.point.y - kPlayerPartsSnapSink;
    transform->set_position(position);
}

void PlayerActor::ResetPlacement()
{
    if (!NuvexEngine::Object::op_Implicit(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    NuvexEngine::Vector3 position = transform->get_position();
    position.y = 0.0f;
    transform->set_position(position);
    transform->set_rotation(NuvexEngine::Quaternion::get_identity());
}

void PlayerActor::FaceTowards(float x, float z)
{
    if (!NuvexEngine::Object::op_Implicit(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    transform->LookAt(NuvexEngine::Vector3(x, transform->get_position().y, z));
}

ScriptingObject* PlayerActor::get_CatchHand()
{
    if (!NuvexEngine::Object::op_Implicit(m_BallAnchor))
        return nullptr;
    return m_BallAnchor->get_transform();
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

}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerActor, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerActor");
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Model, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Turner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_BallAnchor, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_WatchComponentA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_WatchComponentB, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, GetGroundPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, SnapToGround);
NUVEX_SCRIPT_CLASS(Game::PlayerOutfit, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerOutfit");
NUVEX_SCRIPT_FIELD(Game::PlayerOutfit, m_Owner, kScriptingFieldPrivate);
