#include "Game/Match/Actors/MatchUmpire.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/UmpireLookAt.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// The parameter enumeration's members, by value.
const char* const kUmpireParamNames[] = {"PlateCallA", "PlateCallB", "PlateCallC", "PlateCallD", "DefenceCue", "BaseOut",
                                         "BaseOutAlt", "BaseSafe",   "BaseSafeAlt", nullptr,     "Ready",      "Set",
                                         "BatterLeft"};
constexpr int32_t kUmpireParamCount = static_cast<int32_t>(sizeof(kUmpireParamNames) / sizeof(kUmpireParamNames[0]));
constexpr int32_t kUmpireFlagA = 10;
constexpr int32_t kUmpireFlagB = 11;
constexpr int32_t kUmpireBatterHand = 12;
// Home plate's base code.
constexpr int32_t kUmpireHomePlate = 4;
// The ground cast: from this height straight down over this distance.
constexpr float kUmpireCastHeight = 100.0f;
constexpr float kUmpireCastDistance = 200.0f;
constexpr float kUmpireGroundLift = 0.05f;

void UmpireLog(const char* format, std::initializer_list<ScriptingObjectPtr> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (ScriptingObjectPtr value : values)
        args->Begin()[i++] = value;
    GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

bool UmpireAlive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

// Every transform of the hierarchy under and with `root`, depth first in
// child order (the engine's hierarchy order).
template<class F>
void UmpireEachInHierarchy(NuvexEngine::Transform* root, F visit)
{
    visit(root);
    const int32_t count = root->get_childCount();
    for (int32_t i = 0; i < count; ++i)
        if (NuvexEngine::Transform* child = root->GetChild(i))
            UmpireEachInHierarchy(child, visit);
}

bool UmpireNameIs(NuvexEngine::GameObject* object, const char* name)
{
    ScriptingStringPtr own = object != nullptr ? object->get_name() : nullptr;
    return own != nullptr && ScriptingStringToUtf8(own) == name;
}
}  // namespace

ScriptingStringPtr UmpireAnimParams::Name(int32_t member)
{
    if (member >= 0 && member < kUmpireParamCount && kUmpireParamNames[member] != nullptr)
        return ScriptingStringNew(kUmpireParamNames[member]);
    return ScriptingStringNew(std::to_string(member).c_str());
}

void MatchUmpire::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

bool MatchUmpire::Init(int32_t id, NuvexEngine::GameObject* model)
{
    m_Id = id;
    m_Model = model;
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    m_Animator = UmpireAlive(model) ? calls->GetAnimator(model) : nullptr;
    if (m_Animator == nullptr)
    {
        UmpireLog("Umpire model {0} (id {1}) has no animator", {UmpireAlive(model) ? model->get_name() : nullptr, ScriptBox(id)});
        return false;
    }
    ScriptingArrayOf<UmpireStateBehaviour*>* behaviours = calls->GetUmpireBehaviours(m_Animator);
    for (int32_t i = 0; behaviours != nullptr && i < behaviours->Length(); ++i)
        if (UmpireStateBehaviour* behaviour = (*behaviours)[i])
            behaviour->SetUmpire(this);
    m_AnimatorControl = PlayerAnimator::New(m_Animator);

    NuvexEngine::Transform* root = ScriptNotNull(model->get_transform())->Find(ScriptingStringNew(kRootBonePath));
    m_RootBone = root != nullptr ? root->get_gameObject() : nullptr;
    if (root != nullptr)
    {
        UmpireEachInHierarchy(root, [this](NuvexEngine::Transform* transform) {
            NuvexEngine::GameObject* object = transform->get_gameObject();
            if (UmpireNameIs(object, kBoneAName))
                m_BoneA = object;
            if (UmpireNameIs(object, kBoneBName))
                m_BoneB = object;
        });
    }
    PlaceAtPost();
    m_LookAt = static_cast<UmpireLookAt*>(model->AddComponent(NuvexEngine::Component::TypeObjectOf<UmpireLookAt>()));
    return true;
}

void MatchUmpire::PlaceAtPost()
{
    if (!UmpireAlive(m_Model))
        return;
    NuvexEngine::Transform* transform = ScriptNotNull(m_Model->get_transform());
    transform->set_position(MatchRandom::GetDefaultPosition(m_Id, false));
    if (m_Id >= kPlateUmpire && m_Id <= kLastUmpire)
        transform->LookAt(MatchRandom::GetBasePosition(kUmpireHomePlate), Vector3::get_up());
}

void MatchUmpire::ResetPose(bool keepPlace)
{
    m_AltCall = false;
    if (m_AnimatorControl != nullptr)
    {
        m_AnimatorControl->SetBoolFlag(UmpireAnimParams::Name(kUmpireFlagA), 0);
        m_AnimatorControl->SetBoolFlag(UmpireAnimParams::Name(kUmpireFlagB), 0);
    }
    if (UmpireAlive(m_LookAt))
        m_LookAt->set_enabled(false);
    if (m_Id == kPlateUmpire && m_AnimatorControl != nullptr)
    {
        DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_DefenseGroup() : nullptr;
        MatchPlayer* batter = defense != nullptr ? defense->GetPlayerAtPosition(10) : nullptr;
        m_AnimatorControl->SetBool(UmpireAnimParams::Name(kUmpireBatterHand), batter != nullptr && batter->get_Hand() != 0);
    }
    PlayState(ScriptingStringNew(m_Id == kPlateUmpire ? kPlateIdleState : kBaseIdleState));
    if (!keepPlace)
        PlaceAtPost();
}

void MatchUmpire::PlayState(ScriptingStringPtr stateName)
{
    if (m_Animator == nullptr)
    {
        UmpireLog("Umpire {0} has no animator to play {1}", {ScriptBox(m_Id), stateName});
        return;
    }
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    // Negative infinity: the state's default time.
    calls->Play(m_Animator, calls->StringToHash(stateName), 0, -std::numeric_limits<float>::infinity());
}

void MatchUmpire::FaceBall()
{
    if (!UmpireAlive(m_LookAt) || !m_LookAt->get_enabled())
        return;
    MatchBall* ball = m_Controller != nullptr ? m_Controller->get_Ball() : nullptr;
    const Vector3 position = ball != nullptr ? ball->GetPosition() : Vector3(0.0f, 0.0f, 0.0f);
    m_LookAt->m_Target = position;
    if (UmpireAlive(m_Model))
        ScriptNotNull(m_Model->get_transform())->LookAt(Vector3(position.x, 0.0f, position.z), Vector3::get_up());
}

void MatchUmpire::PauseAnimation()
{
    if (m_Animator != nullptr)
        EngineAnimatorCalls::get_Current()->SetSpeed(m_Animator, 0.0f);
}

void MatchUmpire::ResumeAnimation()
{
    if (m_Animator != nullptr)
        EngineAnimatorCalls::get_Current()->SetSpeed(m_Animator, 1.0f);
}

void MatchUmpire::SetTrigger(int32_t member)
{
    if (m_AnimatorControl != nullptr)
        m_AnimatorControl->SetTrigger(UmpireAnimParams::Name(member), false, 0);
}

void MatchUmpire::ShowPlateCall(int32_t code)
{
    switch (code)
    {
        case 0: SetTrigger(1); return;
        case 1: SetTrigger(0); return;
        case 4: SetTrigger(3); return;
        case 5:
        case 6:
        case 7: SetTrigger(2); return;
        default: return;
    }
}

void MatchUmpire::ShowBaseCall(bool out)
{
    if (out)
        SetTrigger(m_AltCall ? 6 : 5);
    else
        SetTrigger(m_AltCall ? 8 : 7);
}

void MatchUmpire::PlaceOnGround(Vector3 point)
{
    if (std::isnan(point.x))
    {
        UmpireLog("Umpire {0}: no ground under a point that is not a number", {ScriptBox(m_Id)});
        return;
    }
    FieldHit hit{};
    if (FieldQuery::Raycast(Vector3(point.x, kUmpireCastHeight, point.z), Vector3(0.0f, -1.0f, 0.0f), kUmpireCastDistance,
                            BallPhysics::LayerMaskOf(GameLayer::Ground), hit))
        point = hit.point;
    if (UmpireAlive(m_Model))
        ScriptNotNull(m_Model->get_transform())->set_position(Vector3(point.x, std::max(point.y, 0.0f) + kUmpireGroundLift, point.z));
}

void MatchUmpire::SnapRootToGround()
{
    if (!UmpireAlive(m_RootBone))
        return;
    NuvexEngine::Transform* bone = ScriptNotNull(m_RootBone->get_transform());
    PlaceOnGround(bone->get_position());
    bone->set_localPosition(Vector3(0.0f, 0.0f, 0.0f));
}

void MatchUmpire::SnapBoneAToGround()
{
    if (!UmpireAlive(m_BoneA))
        return;
    NuvexEngine::Transform* bone = ScriptNotNull(m_BoneA->get_transform());
    Vector3 point = bone->get_position();
    point.y = 0.0f;
    PlaceOnGround(point);
    bone->set_localPosition(Vector3(0.0f, 0.0f, 0.0f));
}

Vector3 MatchUmpire::GetBoneAPosition()
{
    return ScriptNotNull(ScriptNotNull(m_BoneA)->get_transform())->get_position();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchUmpire, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchUmpire");
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_Controller);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_Model);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_RootBone);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_BoneA);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_BoneB);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_Animator);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_AnimatorControl);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_Id);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_LookAt);
NUVEX_SCRIPT_FIELD(Game::MatchUmpire, m_AltCall);
NUVEX_SCRIPT_METHOD(Game::MatchUmpire, Init);
NUVEX_SCRIPT_METHOD(Game::MatchUmpire, ResetPose);
NUVEX_SCRIPT_METHOD(Game::MatchUmpire, FaceBall);
NUVEX_SCRIPT_METHOD(Game::MatchUmpire, ShowPlateCall);
NUVEX_SCRIPT_METHOD(Game::MatchUmpire, ShowBaseCall);
