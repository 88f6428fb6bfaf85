#include "Game/Match/Actors/BodyTurner.h"
#include <cfloat>
#include <cmath>
#include "Game/Match/Ball/BallPhysics.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void BodyTurner::Construct()
{
    ScriptingObject::Construct();
    m_Transform = nullptr;
    m_Active = false;
    m_Duration = FLT_MAX;
    m_From = NuvexEngine::Quaternion::get_identity();
    m_To = NuvexEngine::Quaternion::get_identity();
    m_Via = NuvexEngine::Quaternion::get_identity();
    m_Delay = -1.0f;
}

void BodyTurner::Reset()
{
    m_Active = false;
    m_Duration = FLT_MAX;
    m_From = NuvexEngine::Quaternion::get_identity();
    m_To = NuvexEngine::Quaternion::get_identity();
    m_Via = NuvexEngine::Quaternion::get_identity();
    m_HasVia = false;
    m_Delay = -1.0f;
}

void BodyTurner::Start(const NuvexEngine::Quaternion& from, const NuvexEngine::Quaternion& to, float duration, float delay)
{
    if (!NuvexEngine::Object::op_Implicit(m_Transform))
        return;
    m_Active = true;
    m_From = from;
    m_To = to;
    m_Duration = duration;
    m_Delay = delay;
    m_Elapsed = 0.0f;
    m_Transform->set_rotation(from);
}

void BodyTurner::TurnTo(float x, float z, float duration, float delay)
{
    // Without a live body there is no facing to start from: nothing
    // changes, as Start would refuse the turn.
    if (!NuvexEngine::Object::op_Implicit(m_Transform))
        return;
    m_HasVia = false;
    m_Via = NuvexEngine::Quaternion::get_identity();
    const NuvexEngine::Quaternion from = NuvexEngine::Quaternion::LookRotation(m_Transform->get_forward());
    const NuvexEngine::Quaternion to = NuvexEngine::Quaternion::LookRotation(NuvexEngine::Vector3::Normalize(NuvexEngine::Vector3(x, 0.0f, z)));
    Start(from, to, duration, delay);
}

void BodyTurner::TurnBetween(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float duration)
{
    Start(NuvexEngine::Quaternion::LookRotation(a), NuvexEngine::Quaternion::LookRotation(b), duration, -1.0f);
}

int32_t BodyTurner::ViaMode(bool side, float yaw)
{
    if (side)
    {
        if (yaw > 0.0f && yaw <= 120.0f)
            return 0;
        if ((yaw >= -180.0f && yaw <= 0.0f) || (yaw > 120.0f && yaw < 180.0f))
            return 1;
        return 0;
    }
    if ((yaw >= -120.0f && yaw < 0.0f) || yaw == -180.0f)
        return 1;
    return 0;
}

void BodyTurner::TurnToward(bool side, float x, float z, float duration)
{
    if (!NuvexEngine::Object::op_Implicit(m_Transform))
        return;
    const NuvexEngine::Vector3 direction = NuvexEngine::Vector3::Normalize(NuvexEngine::Vector3(x, 0.0f, z));
    const NuvexEngine::Vector3 forward = m_Transform->get_forward();
    const NuvexEngine::Quaternion from = NuvexEngine::Quaternion::LookRotation(forward);
    const NuvexEngine::Quaternion to = NuvexEngine::Quaternion::LookRotation(direction);
    const float yaw = BallPhysics::SignedAngleXZ(forward, direction);
    if (yaw != 0.0f)
    {
        m_HasVia = true;
        // Mode 1 passes the clockwise side of the sweep from `from` to `to`.
        m_Via = NuvexEngine::Quaternion::LookRotation(BallPhysics::BisectorDirection(ViaMode(side, yaw) == 1, from, to));
    }
    Start(from, to, duration, -1.0f);
}

void BodyTurner::Update()
{
    if (!m_Active)
        return;
    m_Elapsed += NuvexEngine::Time::get_deltaTime();
    if (m_Delay > 0.0f)
    {
        if (m_Elapsed < m_Delay)
            return;
        m_Delay = -1.0f;
        m_Elapsed = 0.0f;
    }
    NuvexEngine::Transform* transform = ScriptNotNull(m_Transform);
    // A turn of no length has nowhere to go but its end: dividing by it
    // would give a rotation that is not a number when no time passed.
    if (!(m_Duration > 0.0f))
    {
        transform->set_rotation(m_To);
        m_Active = false;
        return;
    }
    const float t = m_Elapsed / m_Duration;
    NuvexEngine::Quaternion rotation;
    if (!m_HasVia)
        rotation = NuvexEngine::Quaternion::Lerp(m_From, m_To, std::fmin(t, 1.0f));
    else if (t > 0.5f)
        rotation = NuvexEngine::Quaternion::Lerp(m_Via, m_To, std::fmin((t - 0.5f) * 2.0f, 1.0f));
    else
        rotation = NuvexEngine::Quaternion::Lerp(m_From, m_Via, t * 2.0f);
    transform->set_rotation(rotation);
    if (m_Elapsed > m_Duration)
    {
        transform->set_rotation(m_To);
        m_Active = false;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BodyTurner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BodyTurner");
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Transform, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Active, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Elapsed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Duration, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_From, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_To, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_HasVia, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Via, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BodyTurner, m_Delay, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, Reset);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, get_Transform);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, set_Transform);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, get_Active);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, set_Active);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, Start);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, TurnTo);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, TurnBetween);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, TurnToward);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, Update);
NUVEX_SCRIPT_METHOD(Game::BodyTurner, ViaMode);
