#include "Game/Match/Actors/MatchActors.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kLineupNoOrder = -1;
constexpr int32_t kLineupNoPosition = 13;
constexpr int32_t kLineupLastLineupOrder = 8;
constexpr int32_t kLineupLastActiveSlot = 4;

bool LineupIsPitcherCode(int32_t code)
{
    return code == 1 || code == 10 || code == 11 || code == 12;
}

void LineupSwapValue(int32_t& a, int32_t& b)
{
    const int32_t value = a;
    a = b;
    b = value;
}
}  // namespace

void LineupSlot::Construct()
{
    ScriptingObject::Construct();
    m_PlayerId = 0;
    m_OrderIndex = kLineupNoOrder;
    m_FieldPosition = kLineupNoPosition;
    m_PitcherSlot = kLineupNoOrder;
    m_PitcherRole = kLineupNoPosition;
}

void LineupSlot::Construct(PlayerRecord* record)
{
    Construct();
    ScriptNotNull(record);
    m_PlayerId = record->get_Id();
    m_OrderIndex = record->m_BattingOrder;
    m_FieldPosition = record->m_BatterPosition;
    m_PitcherSlot = record->m_PitcherOrder;
    m_PitcherRole = record->m_PitcherPosition;
}

bool LineupSlot::HasPitcherRole()
{
    return LineupIsPitcherCode(m_PitcherRole);
}

bool LineupSlot::Equals(ScriptingObject* other)
{
    LineupSlot* slot = ScriptCast<LineupSlot>(other);
    return slot != nullptr && slot->m_OrderIndex == m_OrderIndex && slot->m_FieldPosition == m_FieldPosition &&
           slot->m_PitcherSlot == m_PitcherSlot && slot->m_PitcherRole == m_PitcherRole;
}

void LineupSlot::SwapAll(LineupSlot* a, LineupSlot* b)
{
    if (a == nullptr || b == nullptr)
        return;
    SwapPlacement(a, b);
    LineupSwapValue(a->m_PitcherRole, b->m_PitcherRole);
}

void LineupSlot::SwapPlacement(LineupSlot* a, LineupSlot* b)
{
    if (a == nullptr || b == nullptr)
        return;
    LineupSwapValue(a->m_OrderIndex, b->m_OrderIndex);
    LineupSwapValue(a->m_FieldPosition, b->m_FieldPosition);
    LineupSwapValue(a->m_PitcherSlot, b->m_PitcherSlot);
}

void LineupSlot::SwapFieldPosition(LineupSlot* a, LineupSlot* b)
{
    if (a == nullptr || b == nullptr)
        return;
    LineupSwapValue(a->m_FieldPosition, b->m_FieldPosition);
}

void MatchPlayer::Construct(PlayerRecord* record, bool dataOnly)
{
    ScriptingObject::Construct();
    m_Record = record;
    m_DataOnly = dataOnly;
    m_PlayerId = record != nullptr ? record->get_Id() : 0;
    m_Rating = record != nullptr ? record->GetOverall() : 0;
    m_Lineup = record != nullptr ? MatchNew<LineupSlot>(record) : ScriptNew<LineupSlot>();
    if (!dataOnly)
        m_Abilities = ScriptNew<PlayerAbilities>();
}

bool MatchPlayer::IsPitcherRole()
{
    return ScriptNotNull(m_Lineup)->HasPitcherRole();
}

bool MatchPlayer::IsReserve()
{
    LineupSlot* slot = ScriptNotNull(m_Lineup);
    return slot->m_OrderIndex > kLineupLastLineupOrder || slot->m_PitcherSlot > kLineupLastActiveSlot;
}

RunDecider* BaseRunningLogic::get_Decider()
{
    if (m_Decider == nullptr)
        m_Decider = ScriptNew<RunDecider>();
    return m_Decider;
}

RunnerList* BaseRunningLogic::get_Arrivals()
{
    if (m_Arrivals == nullptr)
        m_Arrivals = ScriptNew<RunnerList>();
    return m_Arrivals;
}

void DefenseGroup::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchBall::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchEventDirector::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void StageEffects::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void StageEffects::Setup(bool quick)
{
    if (quick)
        return;
    if (MatchRunGate* gate = MatchContext::GetRunGate())
        gate->AddStartTask(4);
}

void MatchActorLoader::Setup(bool /*flag*/)
{
    if (MatchRunGate* gate = MatchContext::GetRunGate())
        gate->AddStartTask(1);
}

void StadiumPresenter::Construct(MatchActorLoader* actors)
{
    ScriptingObject::Construct();
    m_Actors = actors;
}

void PlayDecider::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchNetRelay::SendStep(int32_t step)
{
    ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_OnlineCounter = step;
}

ScriptingListOf<ScriptingObject*>* ServerMatchRecord::get_Matches()
{
    if (s_Matches == nullptr)
        s_Matches = ScriptListNew<ScriptingObject*>(0);
    return s_Matches;
}

void PitchAid::Construct()
{
    ScriptingObject::Construct();
    m_Intent = 4;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerAnimator, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAnimator");
NUVEX_SCRIPT_FIELD(Game::PlayerAnimator, m_Animator);
NUVEX_SCRIPT_CLASS(Game::MatchPlayer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchPlayer");
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Position);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PlayerAnimator);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Hand);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Abilities);
NUVEX_SCRIPT_CLASS(Game::PitchLocationRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchLocationRecord");
NUVEX_SCRIPT_FIELD(Game::PitchLocationRecord, m_X);
NUVEX_SCRIPT_FIELD(Game::PitchLocationRecord, m_Y);
NUVEX_SCRIPT_CLASS(Game::PitchLocationTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchLocationTable");
NUVEX_SCRIPT_CLASS(Game::FieldMover, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldMover");
NUVEX_SCRIPT_FIELD(Game::FieldMover, m_Player);
NUVEX_SCRIPT_CLASS(Game::RunnerList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerList");
NUVEX_SCRIPT_CLASS(Game::RunDecider, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunDecider");
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Mover);
NUVEX_SCRIPT_CLASS(Game::PlayerAbilities, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAbilities");
NUVEX_SCRIPT_CLASS(Game::TeamAlignment, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamAlignment");
NUVEX_SCRIPT_FIELD(Game::TeamAlignment, m_RequestedId);
NUVEX_SCRIPT_FIELD(Game::TeamAlignment, m_CurrentId);
NUVEX_SCRIPT_LIST(Game::MatchPlayer*);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Record);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_View);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Lineup);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Stats);
NUVEX_SCRIPT_CLASS(Game::LineupSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupSlot");
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_OrderIndex);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_FieldPosition);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PitcherSlot);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PitcherRole);
NUVEX_SCRIPT_CLASS(Game::PlayerView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerView");
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Animator);
NUVEX_SCRIPT_CLASS(Game::DefenseGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseGroup");
NUVEX_SCRIPT_STATIC_FIELD(Game::DefenseGroup, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::BaseRunningLogic, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseRunningLogic");
NUVEX_SCRIPT_CLASS(Game::MatchBall, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchBall");
NUVEX_SCRIPT_CLASS(Game::FielderGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderGroup");
NUVEX_SCRIPT_CLASS(Game::MatchEventDirector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventDirector");
NUVEX_SCRIPT_CLASS(Game::StageEffects, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageEffects");
NUVEX_SCRIPT_CLASS(Game::MatchActorLoader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchActorLoader");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchActorLoader, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchMarkers, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMarkers");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchMarkers, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PopupLayerManager, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PopupLayerManager");
NUVEX_SCRIPT_STATIC_FIELD(Game::PopupLayerManager, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::StadiumPresenter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumPresenter");
NUVEX_SCRIPT_CLASS(Game::PlayDecider, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayDecider");
NUVEX_SCRIPT_CLASS(Game::StrikeoutReaction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StrikeoutReaction");
NUVEX_SCRIPT_CLASS(Game::MatchGeometry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchGeometry");
NUVEX_SCRIPT_CLASS(Game::SwingAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SwingAid");
NUVEX_SCRIPT_CLASS(Game::PitchAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchAid");
NUVEX_SCRIPT_CLASS(Game::AidC, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidC");
NUVEX_SCRIPT_CLASS(Game::AidD, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidD");
NUVEX_SCRIPT_CLASS(Game::AidE, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidE");
NUVEX_SCRIPT_CLASS(Game::MatchRunGate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRunGate");
NUVEX_SCRIPT_CLASS(Game::MatchStartSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStartSettings");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_RuleValue);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_Second);
NUVEX_SCRIPT_CLASS(Game::ServerMatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerMatchRecord");
NUVEX_SCRIPT_STATIC_FIELD(Game::ServerMatchRecord, s_Matches, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchNetRelay, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchNetRelay");
