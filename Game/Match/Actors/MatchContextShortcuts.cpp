// The match context's shortcuts to the ball, the steal orders, the match
// state's pitch and swing values, base running, the camera and the match
// actions. Like the other non-null-safe shortcuts they need a
// running match and raise the runtime's null-reference exception without
// one.
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchEventChannel.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Match/Stage/BroadcastCamera.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
namespace
{
MatchController* MatchShortcutController()
{
    return ScriptNotNull(MatchContext::get_Controller());
}

StealOrders* MatchShortcutSteals()
{
    return ScriptNotNull(ScriptNotNull(MatchShortcutController()->m_State)->m_Steals);
}

MatchState* MatchShortcutState()
{
    return ScriptNotNull(MatchShortcutController()->m_State);
}

MatchBall* MatchShortcutBall()
{
    return ScriptNotNull(MatchShortcutController()->m_Ball);
}
}  // namespace

SubstitutionBook* MatchContext::get_LineupEditor()
{
    return s_Controller != nullptr ? s_Controller->m_Substitutions : nullptr;
}

int32_t MatchContext::GetSituationSubCode() { return MatchShortcutState()->m_CallCode; }
int32_t MatchContext::GetPitchTypeId() { return MatchShortcutState()->m_PitchKind; }
NuvexEngine::Vector2 MatchContext::GetPitchTarget() { return MatchShortcutState()->PitchTarget; }
float MatchContext::GetPitchSpeed() { return MatchShortcutState()->m_PitchSpeed; }
float MatchContext::GetPitchBlend() { return MatchShortcutState()->m_PitchSpeedRoll; }
NuvexEngine::Vector2 MatchContext::GetPitchScreenPoint() { return MatchShortcutState()->m_BallPlatePoint; }
NuvexEngine::Vector2 MatchContext::GetShownPitchTarget() { return MatchShortcutState()->m_PitchAimInput; }
NuvexEngine::Vector2 MatchContext::GetCursorTarget() { return MatchShortcutState()->m_SwingCursor; }
void MatchContext::SetContactPoint(float x, float y) { MatchShortcutState()->m_SwingPoint = NuvexEngine::Vector2(x, y); }
void MatchContext::SetMarkerPoint(float x, float y) { MatchShortcutState()->m_TouchPoint = NuvexEngine::Vector2(x, y); }
float MatchContext::GetMarkerScale() { return MatchShortcutState()->m_PitchAnchor; }
bool MatchContext::GetSpotFlag() { return MatchShortcutState()->m_AltContactRule; }
bool MatchContext::GetHitResultApplied() { return MatchShortcutState()->m_Swung; }
bool MatchContext::GetBallInPlay() { return MatchShortcutState()->m_Contact; }
bool MatchContext::GetSwingStarted() { return MatchShortcutState()->m_BuntStance; }
int32_t MatchContext::GetBatterAction() { return MatchShortcutState()->m_HitKind; }
ScriptingListOf<PitchChartEntry*>* MatchContext::GetPitchHistory() { return MatchShortcutState()->m_PitchChart; }

int32_t MatchContext::GetBaseOccupancy() { return ScriptNotNull(MatchShortcutController()->m_Running)->GetOccupancyCode(); }

bool MatchContext::AnyStealOrdered() { return MatchShortcutSteals()->AnyRunnerGoing(); }
bool MatchContext::StealOrderedFirst() { return MatchShortcutSteals()->GetGo(1); }
bool MatchContext::StealOrderedSecond() { return MatchShortcutSteals()->GetGo(2); }
bool MatchContext::StealOrderedThird() { return MatchShortcutSteals()->GetGo(3); }

int32_t MatchContext::GetBallState() { return MatchShortcutBall()->get_State(); }

NuvexEngine::Vector3 MatchContext::GetBallPosition()
{
    NuvexEngine::GameObject* object = ScriptNotNull(MatchShortcutBall()->get_BallObject());
    return ScriptNotNull(object->get_transform())->get_position();
}

NuvexEngine::Vector3 MatchContext::GetPitchLocation()
{
    const NuvexEngine::Vector2 location = MatchShortcutBall()->get_PitchLocation();
    return NuvexEngine::Vector3(location.x, location.y, 0.0f);
}

NuvexEngine::Vector3 MatchContext::GetPitchPathPoint(float t)
{
    return ScriptNotNull(MatchShortcutBall()->get_PitchPath())->GetPoint(t);
}

bool MatchContext::GetViewToggle() { return MatchShortcutController()->m_ViewToggle; }
void MatchContext::SetViewToggle(bool on) { MatchShortcutController()->m_ViewToggle = on; }

void MatchContext::InvokeKindAction()
{
    const char* name = IsHandlerKind4or5() ? MatchActions::kKindActionOnline : MatchActions::kKindActionOffline;
    ScriptNotNull(get_Actions())->Send(ScriptingStringNew(name), ScriptNewArray<ScriptingObject*>(0));
}

void MatchContext::AddAction(ScriptingStringPtr name, MatchEventHandler* handler)
{
    ScriptNotNull(get_Actions())->AddListener(name, handler);
}

void MatchContext::PickoffLeadRunner() { ScriptNotNull(get_Actions())->PickoffLeadRunner(); }

int32_t MatchContext::GetViewId() { return ScriptNotNull(MatchShortcutController()->m_CameraDirector)->get_ViewId(); }

bool MatchContext::IsCameraShotHeld() { return ScriptNotNull(MatchShortcutController()->m_CameraDirector)->IsShotFlagAActive(); }

PlayLog* MatchContext::GetPlayLog() { return MatchShortcutController()->m_Plays; }

bool MatchContext::HasBroadcastCamera() { return MatchShortcutController()->m_Broadcast != nullptr; }
ScriptingObject* MatchContext::GetBroadcastCameraRig() { return ScriptNotNull(MatchShortcutController()->m_Broadcast)->m_Rig; }
ScriptingObject* MatchContext::GetBroadcastCameraTarget() { return ScriptNotNull(MatchShortcutController()->m_Broadcast)->m_Target; }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BroadcastCamera, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BroadcastCamera");
NUVEX_SCRIPT_FIELD(Game::BroadcastCamera, m_Rig);
NUVEX_SCRIPT_FIELD(Game::BroadcastCamera, m_Target);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_LineupEditor);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetSituationSubCode);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchTypeId);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchTarget);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchSpeed);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchBlend);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchScreenPoint);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetShownPitchTarget);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetCursorTarget);
NUVEX_SCRIPT_METHOD(Game::MatchContext, SetContactPoint);
NUVEX_SCRIPT_METHOD(Game::MatchContext, SetMarkerPoint);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetMarkerScale);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetSpotFlag);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetHitResultApplied);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBallInPlay);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetSwingStarted);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBatterAction);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchHistory);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBaseOccupancy);
NUVEX_SCRIPT_METHOD(Game::MatchContext, AnyStealOrdered);
NUVEX_SCRIPT_METHOD(Game::MatchContext, StealOrderedFirst);
NUVEX_SCRIPT_METHOD(Game::MatchContext, StealOrderedSecond);
NUVEX_SCRIPT_METHOD(Game::MatchContext, StealOrderedThird);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBallState);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBallPosition);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchLocation);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPitchPathPoint);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetViewToggle);
NUVEX_SCRIPT_METHOD(Game::MatchContext, SetViewToggle);
NUVEX_SCRIPT_METHOD(Game::MatchContext, InvokeKindAction);
NUVEX_SCRIPT_METHOD(Game::MatchContext, AddAction);
NUVEX_SCRIPT_METHOD(Game::MatchContext, PickoffLeadRunner);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetViewId);
NUVEX_SCRIPT_METHOD(Game::MatchContext, IsCameraShotHeld);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPlayLog);
NUVEX_SCRIPT_METHOD(Game::MatchContext, HasBroadcastCamera);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBroadcastCameraRig);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBroadcastCameraTarget);
