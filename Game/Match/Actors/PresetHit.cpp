#include "Game/Match/Actors/PresetHit.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PresetHit::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void PresetHit::Reset()
{
    m_HitVector = NuvexEngine::Vector3(0.0f, 0.0f, 1.0f);
    m_HitValueA = 0.0f;
    m_HitDirection = 0.0f;
    m_HitValueB = 0.0f;
    m_Active = false;
    m_Suppressed = false;
    m_NoHit = false;
    m_PitchSet = false;
    m_PitchSlot = 0;
    m_PitchLocation = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_PitchHitByPitch = false;
    m_PitchTaken = false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PresetHit, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PresetHit");
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_HitVector);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_HitValueA);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_HitDirection);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_HitValueB);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_Active);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_Suppressed);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_Enabled);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_NoHit);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_PitchSet);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_PitchSlot);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_PitchLocation);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_PitchHitByPitch);
NUVEX_SCRIPT_FIELD(Game::PresetHit, m_PitchTaken);
NUVEX_SCRIPT_METHOD(Game::PresetHit, Reset);
