#pragma once
// Test support (included by tests only): a fielder unit on a recording
// body and actor, its player with a view whose animator writes every
// command into one log, a fielder group that owns the play clock and
// answers the focus point, and the engine natives the fielding actions
// need: yaw-only look rotations and blends (the same arithmetic as the
// body turner's tests, so that whichever test resolves a native first
// the results agree), the frame time and the behaviours' enabled switch.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include "Game/Match/Actors/testing/ModelTransforms.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Quaternion.h"

namespace FieldUnitTesting
{
inline std::string& Log()
{
    static std::string log;
    return log;
}

inline std::string Num(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

inline void Note(const std::string& text)
{
    Log() += text + " ";
}

inline int g_LiveMarker = 0;

template<class T>
T* NewLive()
{
    T* object = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
    object->m_CachedPtr = &g_LiveMarker;
    return object;
}

// Yaw rotations about the vertical axis.
inline NuvexEngine::Quaternion Yaw(float degrees)
{
    const float half = degrees * 0.017453292f * 0.5f;
    return NuvexEngine::Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

inline float YawOf(const NuvexEngine::Quaternion& q)
{
    return 2.0f * std::atan2(q.y, q.w) * 57.29578f;
}

// The yaw of a rotation, wrapped into (-180, 180].
inline float Heading(const NuvexEngine::Quaternion& q)
{
    float yaw = std::fmod(YawOf(q), 360.0f);
    if (yaw > 180.0f)
        yaw -= 360.0f;
    if (yaw <= -180.0f)
        yaw += 360.0f;
    return yaw;
}

inline void LookRotationNative(NuvexEngine::Vector3* forward, NuvexEngine::Vector3*, NuvexEngine::Quaternion* out)
{
    if (forward->x == 0.0f && forward->z == 0.0f)
        *out = NuvexEngine::Quaternion::get_identity();
    else
        *out = Yaw(std::atan2(forward->x, forward->z) * 57.29578f);
}

inline void LerpNative(NuvexEngine::Quaternion* a, NuvexEngine::Quaternion* b, float t, NuvexEngine::Quaternion* out)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float sign = a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w < 0.0f ? -1.0f : 1.0f;
    NuvexEngine::Quaternion q(a->x + (sign * b->x - a->x) * t, a->y + (sign * b->y - a->y) * t, a->z + (sign * b->z - a->z) * t,
                              a->w + (sign * b->w - a->w) * t);
    const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    *out = NuvexEngine::Quaternion(q.x / m, q.y / m, q.z / m, q.w / m);
}

inline void ToEulerNative(const NuvexEngine::Quaternion* rotation, NuvexEngine::Vector3* euler)
{
    *euler = NuvexEngine::Vector3(0.0f, 2.0f * std::atan2(rotation->y, rotation->w), 0.0f);
}

// The enabled switch of the watch components, by object.
inline std::map<ScriptingObjectPtr, bool>& Enabled()
{
    static std::map<ScriptingObjectPtr, bool> enabled;
    return enabled;
}

inline void SetEnabledNative(ScriptingObjectPtr self, int32_t value)
{
    Enabled()[self] = value != 0;
}

inline void InstallNatives()
{
    // Shared with the other tests of the executable (ModelTransforms.h).
    ActorTesting::InstallSharedTransformNatives();
    ActorTesting::TransformHooks().lookRotation = &LookRotationNative;
    AddInternalCall("NuvexEngine.Quaternion::Lerp_Injected(NuvexEngine.Quaternion&,NuvexEngine.Quaternion&,System.Single,NuvexEngine.Quaternion&)",
                    reinterpret_cast<const void*>(&LerpNative));
    AddInternalCall("NuvexEngine.Quaternion::Internal_ToEulerRad_Injected(NuvexEngine.Quaternion&,NuvexEngine.Vector3&)",
                    reinterpret_cast<const void*>(&ToEulerNative));
    AddInternalCall("NuvexEngine.Behaviour::set_enabled(System.Boolean)", reinterpret_cast<const void*>(&SetEnabledNative));
    ControlTesting::InstallClock();
    Enabled().clear();
}

// The engine animator's commands, written to the log; every animator is
// active and enabled.
class Calls : public Game::EngineAnimatorCalls
{
public:
    bool IsActiveAndEnabled(ScriptingObject*) override { return true; }
    void SetInteger(ScriptingObject*, ScriptingStringPtr name, int32_t value) override
    {
        Note("int(" + ScriptingStringToUtf8(name) + "," + std::to_string(value) + ")");
    }
    void SetBool(ScriptingObject*, ScriptingStringPtr name, bool value) override
    {
        Note("bool(" + ScriptingStringToUtf8(name) + "," + (value ? "1" : "0") + ")");
    }
    void SetFloat(ScriptingObject*, ScriptingStringPtr name, float value) override { Note("float(" + ScriptingStringToUtf8(name) + "," + Num(value) + ")"); }
    void SetTrigger(ScriptingObject*, ScriptingStringPtr name) override { Note("trigger(" + ScriptingStringToUtf8(name) + ")"); }
    void ResetTrigger(ScriptingObject*, ScriptingStringPtr name) override { Note("reset(" + ScriptingStringToUtf8(name) + ")"); }
    int32_t StringToHash(ScriptingStringPtr name) override
    {
        m_LastHashed = ScriptingStringToUtf8(name);
        return 7;
    }
    void Play(ScriptingObject*, int32_t hash, int32_t layer, float) override
    {
        Note("play(" + m_LastHashed + "," + std::to_string(hash) + "," + std::to_string(layer) + ")");
    }
    void SetApplyRootMotion(ScriptingObject*, bool on) override { Note(std::string("rootMotion(") + (on ? "1" : "0") + ")"); }
    std::string m_LastHashed;
};

// The actor: a live model object, a position it is placed at and snaps
// recorded.
class Actor : public Game::PlayerActor
{
public:
    NuvexEngine::Vector3 m_At;
    NuvexEngine::Vector3 GetWorldPosition() override { return m_At; }
    NuvexEngine::Vector3 GetGroundPosition() override { return NuvexEngine::Vector3(m_At.x, 0.0f, m_At.z); }
    void SetWorldPosition(NuvexEngine::Vector3 point, bool ground) override
    {
        m_At = point;
        Note("at(" + Num(point.x) + "," + Num(point.y) + "," + Num(point.z) + (ground ? ",ground" : "") + ")");
    }
    void SnapToGround() override { Note("snap"); }
    void StepEffect() override { Note("effect"); }
};

// The unit's own body: live, with a rotation and a position of its own.
class Unit : public Game::FielderMotion
{
public:
    NuvexEngine::Quaternion m_Rotation;
    NuvexEngine::Vector3 m_Body;
    int32_t m_RotationSets;
    bool IsObjectLive() override { return true; }
    NuvexEngine::Transform* GetBodyTransform() override { return nullptr; }
    NuvexEngine::Vector3 GetBodyPosition() override { return m_Body; }
    void SetBodyPosition(const NuvexEngine::Vector3& point) override { m_Body = point; }
    NuvexEngine::Quaternion GetBodyRotation() override { return m_Rotation; }
    void SetRotation(const NuvexEngine::Quaternion& rotation) override
    {
        m_Rotation = rotation;
        ++m_RotationSets;
    }
};

// Owner of the play clock, focus point and receiver of the release cue.
class Group : public Game::FielderGroup
{
public:
    NuvexEngine::Vector3 m_Focus;
    NuvexEngine::Vector3 GetFocusPoint() override { return m_Focus; }
    void AttachBall(ScriptingObject* anchor, ScriptingObject* holder) override
    {
        Note(std::string("attach(") + (anchor != nullptr ? "anchor" : "none") + "," + (holder != nullptr ? "holder" : "none") + ")");
    }
};

// A fielder at a position, hand flag, with actor and view animator, and
// his unit (Init not run: the values keep their defaults).
struct Fielder
{
    Game::MatchPlayer* player;
    Actor* actor;
    Unit* unit;
    Group* group;
};

inline Fielder MakeFielder(int32_t position, bool hand, bool withActor = true)
{
    Fielder f{};
    f.player = ScriptNew<Game::MatchPlayer>();
    f.player->m_Position = position;
    f.player->m_Hand = hand ? 1 : 0;
    if (withActor)
    {
        f.actor = ScriptNew<Actor>();
        f.actor->m_Model = NewLive<NuvexEngine::GameObject>();
        f.player->m_Actor = f.actor;
    }
    Game::PlayerView* view = ScriptNew<Game::PlayerView>();
    view->m_Owner = f.player;
    view->m_EngineAnimator = NewLive<NuvexEngine::GameObject>();
    view->m_Animator = Game::PlayerAnimator::New(view->m_EngineAnimator);
    f.player->m_View = view;
    f.unit = ScriptNew<Unit>();
    f.unit->m_Rotation = NuvexEngine::Quaternion::get_identity();
    f.unit->m_Player = f.player;
    f.group = ScriptNew<Group>();
    f.unit->m_TargetProvider = f.group;
    f.unit->m_ReleaseCallback = f.group;
    return f;
}

// Installs the natives, the recording animator calls, a fresh log and an
// empty scheduler; TearDown puts the stand-ins back.
class FieldUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallNatives();
        Game::EngineAnimatorCalls::set_Current(ScriptNew<Calls>());
        Game::DelayedCallScheduler::Reset();
        Log().clear();
    }
    void TearDown() override
    {
        Game::EngineAnimatorCalls::set_Current(nullptr);
        Game::DelayedCallScheduler::Reset();
    }
};
}  // namespace FieldUnitTesting
