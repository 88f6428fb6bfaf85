#include "Game/Match/Stage/StageLinks.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "ScriptApi/Core/GameObject.h"

namespace Game
{
StageLinks* StageLinks::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<StageLinks>();
    return s_Current;
}

NuvexEngine::Vector3 StageLinks::BallFirstPoint(MatchController*) { return NuvexEngine::Vector3::get_zero(); }

float StageLinks::BallHangTime(MatchController*) { return 0.0f; }

bool StageLinks::BallLandingMarker(MatchController*, NuvexEngine::Vector3&) { return false; }

bool StageLinks::HasCatchPlan(MatchController* controller)
{
    FielderGroup* fielders = ScriptNotNull(controller)->m_Fielders;
    return fielders != nullptr && fielders->m_CatchPlanKind != 0;
}

bool StageLinks::ExpectsCatch(MatchController* controller)
{
    FielderGroup* fielders = ScriptNotNull(controller)->m_Fielders;
    return fielders != nullptr && fielders->m_CatchPlanKind == 2;
}

NuvexEngine::Vector3 StageLinks::CatchPoint(MatchController*) { return NuvexEngine::Vector3::get_zero(); }

void StageLinks::CatchTimes(MatchController*, float& first, float& second)
{
    first = 0.0f;
    second = 0.0f;
}

NuvexEngine::Vector3 StageLinks::FielderGroupPoint(MatchController*) { return NuvexEngine::Vector3::get_zero(); }

ScriptingObject* StageLinks::PlayerObject(MatchPlayer* player)
{
    PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr;
    return actor != nullptr ? actor->get_GameObject() : nullptr;
}

NuvexEngine::Vector3 StageLinks::ActorPosition(MatchPlayer* player)
{
    PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr;
    return actor != nullptr ? actor->GetWorldPosition() : NuvexEngine::Vector3::get_zero();
}

void StageLinks::SetActorPosition(MatchPlayer* player, NuvexEngine::Vector3 position)
{
    PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr;
    if (actor != nullptr)
        actor->SetWorldPosition(position, false);
}

void StageLinks::PlayReaction(MatchController* controller, int32_t position, int32_t value, int32_t variant)
{
    ScriptNotNull(ScriptNotNull(controller)->m_Defense)->PlayReaction(position, value, variant, true);
}

void StageLinks::RefreshCatcherDisplay(MatchController* /*controller*/, MatchPlayer* catcher, bool /*shotFlagB*/)
{
    if (catcher != nullptr && catcher->get_Outfit() != nullptr)
        catcher->get_Outfit()->RefreshForCamera(false, true);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StageLinks, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageLinks");
NUVEX_SCRIPT_STATIC_FIELD(Game::StageLinks, s_Current, kScriptingFieldPrivate);
