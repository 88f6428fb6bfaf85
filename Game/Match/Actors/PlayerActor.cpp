#include "Game/Match/Actors/PlayerActor.h"
#include <cmath>
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/FieldPositionName.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/GameLayer.h"
#include "ScriptApi/Core/Component.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
// The placement cast: from this height, this far down. The ground snap
// casts from its own height and sets the body this far below the hit.
constexpr float kPlayerActorCastHeight = 100.0f;
constexpr float kPlayerActorCastReach = 200.0f;
constexpr float kPlayerActorSnapHeight = 20.0f;
constexpr float kPlayerActorSnapSink = 0.05f;
// The second layer the body stands on, by its number in the game's layer
// list.
constexpr Game::GameLayer kPlayerActorSecondGroundLayer = static_cast<Game::GameLayer>(16);

bool PlayerActorLive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

bool PlayerActorFinite(const NuvexEngine::Vector3& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

int32_t PlayerActorGroundMask()
{
    return Game::BallPhysics::LayerMaskOf(Game::GameLayer::Ground, kPlayerActorSecondGroundLayer);
}

void PlayerActorSetActive(NuvexEngine::GameObject* object, bool active)
{
    if (PlayerActorLive(object))
        object->SetActive(active);
}

bool PlayerActorIsActive(NuvexEngine::GameObject* object)
{
    return PlayerActorLive(object) && object->get_activeSelf();
}

// Moves a part to (x, its own height, z) in the world.
void PlayerActorPlaceOver(NuvexEngine::GameObject* part, float x, float z)
{
    NuvexEngine::Transform* transform = ScriptNotNull(part->get_transform());
    const NuvexEngine::Vector3 position = transform->get_position();
    transform->set_position(NuvexEngine::Vector3(x, position.y, z));
}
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
    BindModel(model, false);
}

void PlayerActor::BindModel(NuvexEngine::GameObject* model, bool visibilityOnly)
{
    if (!PlayerActorLive(model))
        return;
    if (!visibilityOnly)
    {
        MatchPlayer* player = ScriptNotNull(m_Owner);
        m_Model = model;
        model->set_name(FieldPositionName(player->get_Position()));
        model->SetActive(true);

        m_WatchComponentA = model->GetComponent<LookAtTarget>();
        if (!PlayerActorLive(m_WatchComponentA))
        {
            m_WatchComponentA = model->AddComponent<LookAtTarget>();
            if (PlayerActorLive(m_WatchComponentA))
                m_WatchComponentA->set_enabled(false);
        }
        // The second component is the model's second look-at component.
        m_WatchComponentB = nullptr;
        ScriptingArrayOf<LookAtTarget*>* lookers = model->GetComponents<LookAtTarget>();
        if (lookers != nullptr && lookers->Length() > 1 && PlayerActorLive((*lookers)[1]))
        {
            m_WatchComponentB = (*lookers)[1];
            m_WatchComponentB->set_enabled(false);
        }

        NuvexEngine::Transform* root = model->get_transform();
        if (m_Turner == nullptr)
            m_Turner = ScriptNew<BodyTurner>();
        m_Turner->set_Transform(root);
        FindParts(root);
        if (PlayerActorLive(m_BodyPart))
            FindBodyParts();
    }
    ApplyVisibility();
    LayoutParts();
    CreateExtras();
}

void PlayerActor::FindParts(NuvexEngine::Transform* root)
{
    m_BodyPart = FindChildObject(root, ScriptingStringNew(kBodyPath));
    m_GroundMarker = FindChildObject(root, ScriptingStringNew(kGroundMarkerPath));
    m_PitcherMarker = FindChildObject(root, ScriptingStringNew(kPitcherMarkerPath));
    m_AccessoryPart = FindChildObject(root, ScriptingStringNew(kAccessoryPath));
    NuvexEngine::GameObject* holder = FindChildObject(root, ScriptingStringNew(kEquipmentPath));
    if (PlayerActorLive(holder))
    {
        NuvexEngine::Transform* holderTransform = holder->get_transform();
        m_Equipment0 = FindChildObject(holderTransform, ScriptingStringNew(kEquipmentNames[0]));
        m_Equipment1 = FindChildObject(holderTransform, ScriptingStringNew(kEquipmentNames[1]));
        m_Equipment2 = FindChildObject(holderTransform, ScriptingStringNew(kEquipmentNames[2]));
    }
    PlayerActorSetActive(m_Equipment0, false);
    PlayerActorSetActive(m_Equipment1, false);
    PlayerActorSetActive(m_Equipment2, false);
}

void PlayerActor::FindBodyParts()
{
    const int32_t hand = ScriptNotNull(m_Owner)->get_Hand() != 0 ? 1 : 0;
    const std::string handA = kHandANames[hand];
    const std::string handB = kHandBNames[hand];
    // The model's parts are its active transforms under the body part.
    ScriptingArrayOf<NuvexEngine::Transform*>* parts = m_BodyPart->GetComponentsInChildren<NuvexEngine::Transform>(false);
    const int32_t count = parts != nullptr ? parts->Length() : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        NuvexEngine::Transform* part = (*parts)[i];
        if (!PlayerActorLive(part))
            continue;
        NuvexEngine::GameObject* object = part->get_gameObject();
        if (!PlayerActorLive(object))
            continue;
        const std::string name = ScriptingStringToUtf8(object->get_name());
        if (name == kFeetName)
        {
            m_FeetPart = object;
            m_FeetPartCopy = object;
        }
        else if (name == kHeadName)
            m_HeadPart = object;
        else if (name == handA)
            m_HandPartA = object;
        else if (name == handB)
            m_HandPartB = object;
    }
}

void PlayerActor::ApplyVisibility()
{
    const bool markers = GameOptions::GetBool(kMarkerOption);
    const bool pitcher = ScriptNotNull(m_Owner)->get_Position() == 1;
    PlayerActorSetActive(m_PitcherMarker, pitcher && markers);
    PlayerActorSetActive(m_GroundMarker, !pitcher && markers);
    PlayerActorSetActive(m_AccessoryPart, GameOptions::GetBool(kAccessoryOption));
}

void PlayerActor::StepRotation(bool /*ballInPlay*/)
{
    if (m_Owner != nullptr && m_Turner != nullptr)
        m_Turner->Update();
}

void PlayerActor::SetWorldPosition(NuvexEngine::Vector3 point, bool groundRayCast)
{
    // A point that is not finite would put the body where no later move
    // can bring it back from: refuse it, and a cast hit of the same kind.
    if (!PlayerActorFinite(point))
    {
        GameLog::Error(ScriptingStringNew(kBadPositionMessage));
        return;
    }
    if (groundRayCast)
    {
        FieldHit hit;
        if (FieldQuery::Raycast(NuvexEngine::Vector3(point.x, kPlayerActorCastHeight, point.z), NuvexEngine::Vector3(0.0f, -1.0f, 0.0f),
                                kPlayerActorCastReach, PlayerActorGroundMask(), hit))
        {
            if (!PlayerActorFinite(hit.point))
            {
                GameLog::Error(ScriptingStringNew(kBadPositionMessage));
                return;
            }
            point = hit.point;
        }
        if (point.y < kGroundMarkerHeight)
            point.y = kGroundMarkerHeight;
    }
    if (PlayerActorLive(m_Model))
        ScriptNotNull(m_Model->get_transform())->set_position(point);
}

ScriptingObject* PlayerActor::get_CatchHand()
{
    if (!NuvexEngine::Object::op_Implicit(m_BallAnchor))
        return nullptr;
    return m_BallAnchor->get_transform();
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

void PlayerActor::FaceTowards(NuvexEngine::Vector3 target)
{
    if (!PlayerActorLive(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    target.y = transform->get_position().y;
    transform->LookAt(target);
}

NuvexEngine::Vector3 PlayerActor::GetFeetPoint()
{
    if (!PlayerActorLive(m_FeetPart))
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return ScriptNotNull(m_FeetPart->get_transform())->get_position();
}

NuvexEngine::Vector3 PlayerActor::GetFeetPointFlat()
{
    NuvexEngine::Vector3 point = GetFeetPoint();
    point.y = 0.0f;
    return point;
}

void PlayerActor::SetActive(bool active)
{
    PlayerActorSetActive(m_Model, active);
}

NuvexEngine::GameObject* PlayerActor::get_Equipment(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return m_Equipment0;
    case 1:
        return m_Equipment1;
    case 2:
        return m_Equipment2;
    default:
        return nullptr;
    }
}

void PlayerActor::SetEquipmentActive(int32_t kind, bool active)
{
    PlayerActorSetActive(get_Equipment(kind), active);
}

void PlayerActor::SnapToGround()
{
    if (!PlayerActorLive(m_Model))
        return;
    const NuvexEngine::Vector3 feet = GetFeetPoint();
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    NuvexEngine::Vector3 position = transform->get_position();
    FieldHit hit;
    if (FieldQuery::Raycast(NuvexEngine::Vector3(feet.x, kPlayerActorSnapHeight, feet.z), NuvexEngine::Vector3(0.0f, -1.0f, 0.0f),
                            kPlayerActorCastReach, PlayerActorGroundMask(), hit) &&
        std::isfinite(hit.point.y))
        position.y = hit.point.y - kPlayerActorSnapSink;
    transform->set_position(position);
}

void PlayerActor::SnapToFeet()
{
    if (!PlayerActorLive(m_FeetPart))
        return;
    const NuvexEngine::Vector3 feet = GetFeetPoint();
    SetWorldPosition(NuvexEngine::Vector3(feet.x, 0.0f, feet.z), true);
    ScriptNotNull(m_FeetPart->get_transform())->set_localPosition(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    LayoutParts();
}

void PlayerActor::SnapToBody()
{
    if (!PlayerActorLive(m_BodyPart))
        return;
    NuvexEngine::Transform* body = ScriptNotNull(m_BodyPart->get_transform());
    SetWorldPosition(body->get_position(), true);
    body->set_localPosition(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
}

void PlayerActor::LayoutParts()
{
    m_LayoutFlag = 0;
    if (!PlayerActorLive(m_FeetPart))
        return;
    const NuvexEngine::Vector3 feet = GetFeetPoint();
    if (PlayerActorIsActive(m_GroundMarker))
        ScriptNotNull(m_GroundMarker->get_transform())->set_position(NuvexEngine::Vector3(feet.x, kGroundMarkerHeight, feet.z));
    if (PlayerActorLive(m_PitcherMarker))
        ScriptNotNull(m_PitcherMarker->get_transform())->set_position(NuvexEngine::Vector3(feet.x, kPitcherMarkerHeight, feet.z));
    if (PlayerActorIsActive(m_AccessoryPart))
        PlayerActorPlaceOver(m_AccessoryPart, feet.x, feet.z);
    if (PlayerActorIsActive(m_Equipment0))
        PlayerActorPlaceOver(m_Equipment0, feet.x, feet.z);
    if (PlayerActorIsActive(m_Equipment1))
        PlayerActorPlaceOver(m_Equipment1, feet.x + kSideEquipmentOffsetX, feet.z);
    if (PlayerActorIsActive(m_Equipment2))
        PlayerActorPlaceOver(m_Equipment2, feet.x + kSideEquipmentOffsetX, feet.z);
}

NuvexEngine::GameObject* PlayerActor::MakeExtra(int32_t slot)
{
    NuvexEngine::GameObject* prefab = s_ExtraPrefabOf != nullptr ? s_ExtraPrefabOf(slot) : nullptr;
    if (!PlayerActorLive(prefab))
        return nullptr;
    NuvexEngine::GameObject* clone = ScriptAs<NuvexEngine::GameObject>(NuvexEngine::Object::Instantiate(prefab));
    if (!PlayerActorLive(clone))
        return nullptr;
    if (PlayerActorLive(m_Model))
        ScriptNotNull(clone->get_transform())->SetParent(m_Model->get_transform(), true);
    clone->SetActive(false);
    return clone;
}

void PlayerActor::CreateExtras()
{
    if (MatchContext::get_Controller() == nullptr)
        return;
    if (!PlayerActorLive(m_Extra0) && PlayerActorLive(m_HandPartA) && PlayerActorLive(m_HandPartA->get_transform()))
        m_Extra0 = MakeExtra(0);
    if (!PlayerActorLive(m_Extra1))
        m_Extra1 = MakeExtra(1);
}

void PlayerActor::SetRotation(NuvexEngine::Quaternion rotation)
{
    if (PlayerActorLive(m_Model))
        ScriptNotNull(m_Model->get_transform())->set_rotation(rotation);
}

void PlayerActor::SetRotationEuler(float x, float y, float z)
{
    SetRotation(NuvexEngine::Quaternion::Euler(x, y, z));
}

void PlayerActor::SetPointTarget(float x, float y, float z)
{
    if (PlayerActorLive(m_WatchComponentA) && m_WatchComponentA->get_enabled())
        m_WatchComponentA->lookPosition = NuvexEngine::Vector3(x, y, z);
}

void PlayerActor::ResetPlacement()
{
    if (!PlayerActorLive(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    NuvexEngine::Vector3 position = transform->get_position();
    position.y = 0.0f;
    transform->set_position(position);
    transform->set_rotation(NuvexEngine::Quaternion::get_identity());
}

FielderMotion* PlayerActor::AddFielderMotion()
{
    return ScriptNew<FielderMotion>();
}

NuvexEngine::GameObject* PlayerActor::FindChildObject(NuvexEngine::Transform* root, ScriptingStringPtr path)
{
    if (!PlayerActorLive(root) || path == nullptr)
        return nullptr;
    NuvexEngine::Transform* child = root->Find(path);
    return PlayerActorLive(child) ? child->get_gameObject() : nullptr;
}

NuvexEngine::GameObject* PlayerActor::NamedComponentObject(NuvexEngine::Component* component, ScriptingStringPtr name)
{
    if (!PlayerActorLive(component))
        return nullptr;
    return FindChildObject(component->get_transform(), name);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerActor, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerActor");
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Model, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Turner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_BallAnchor, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_WatchComponentA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_WatchComponentB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Equipment0, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Equipment1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Equipment2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_AccessoryPart, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_BodyPart, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_FeetPart, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_HandPartA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_FeetPartCopy, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_HeadPart, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_HandPartB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_GroundMarker, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_PitcherMarker, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Extra0, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_Extra1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerActor, m_LayoutFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, GetGroundPosition);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, SnapToGround);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, SnapToFeet);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, SnapToBody);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, LayoutParts);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, CreateExtras);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, GetFeetPoint);
NUVEX_SCRIPT_METHOD(Game::PlayerActor, GetFeetPointFlat);
