#include "Game/Match/Actors/MatchPlayer.h"
#include <algorithm>
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PitchUsage.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/ModelPartIndex.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Model/MatchState.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
constexpr int32_t kMatchPlayerFatigueAbility = 16;
// The pitcher's cap counts the ability group built from the tables only;
// what modifiers add on top lowers the fatigue a pitch load reaches.
constexpr int32_t kMatchPlayerCapGroupKey = Game::PlayerAbilitySet::kBaseGroupKey;
constexpr int32_t kMatchPlayerCostOnPositionTuning = 27;
constexpr int32_t kMatchPlayerCostOffPositionTuning = 28;
constexpr int32_t kMatchPlayerOverworkLimitTuning = 31;
constexpr int32_t kMatchPlayerOverworkOnPositionTuning = 32;
constexpr int32_t kMatchPlayerOverworkOffPositionTuning = 33;
constexpr int32_t kMatchPlayerEquipmentKinds = 3;
constexpr int32_t kMatchPlayerBatter = 10;
constexpr int32_t kMatchPlayerCatcher = 2;
constexpr int32_t kMatchPlayerFirstOutfielder = 7;

int32_t MatchPlayerTuningInt(int32_t index)
{
    // Truncated toward zero.
    return static_cast<int32_t>(Game::MatchTuning::Get(index));
}
}  // namespace

namespace Game
{
PlayerActor* MatchPlayerParts::NewActor(MatchPlayer* player)
{
    PlayerActor* actor = ScriptNew<PlayerActor>();
    actor->Construct(player);
    return actor;
}

PlayerView* MatchPlayerParts::NewView(MatchPlayer* player)
{
    PlayerView* view = ScriptNew<PlayerView>();
    view->Construct(player);
    return view;
}

PlayerOutfit* MatchPlayerParts::NewOutfit(MatchPlayer* player)
{
    PlayerOutfit* outfit = ScriptNew<PlayerOutfit>();
    outfit->Construct(player);
    return outfit;
}

ModelPartIndex* MatchPlayerParts::NewModelParts(MatchPlayer* /*player*/)
{
    return ScriptNew<ModelPartIndex>();
}

FieldMover* MatchPlayerParts::NewMover(MatchPlayer* /*player*/)
{
    return ScriptNew<FieldMover>();
}

MatchPlayerParts* MatchPlayerParts::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<MatchPlayerParts>();
    return s_Current;
}

void MatchPlayer::Construct(PlayerRecord* record, bool dataOnly)
{
    ScriptingObject::Construct();
    m_Controller = dataOnly ? nullptr : MatchContext::get_Controller();
    m_Record = record;
    // The match's own modifier group counts for the whole match.
    if (record != nullptr && record->get_ValueTable() != nullptr)
        record->get_ValueTable()->Ensure(PlayerAbilitySet::kMatchGroupKey, true);
    m_PlayerId = record != nullptr ? record->get_Id() : 0;
    m_Lineup = LineupSlot::New(record);
    m_Rating = GetRating();
    m_Fatigue = record != nullptr ? record->get_Stamina() : 0;
    m_DataOnly = dataOnly;
    if (!dataOnly)
        m_Abilities = PlayerAbilities::New(this);
}

MatchPlayer* MatchPlayer::New(PlayerRecord* record, bool dataOnly)
{
    MatchPlayer* player = ScriptNew<MatchPlayer>();
    player->Construct(record, dataOnly);
    return player;
}

bool MatchPlayer::IsPitcherRole()
{
    return m_Lineup != nullptr && m_Lineup->HasPitcherRole();
}

bool MatchPlayer::IsReserve()
{
    return m_Lineup != nullptr && m_Lineup->IsReserve();
}

int32_t MatchPlayer::GetRating()
{
    if (m_Record == nullptr || m_Record->get_ValueTable() == nullptr)
        return 0;
    PlayerAbilitySet* values = m_Record->get_ValueTable();
    const FlagSet32 mask = values->get_ActiveMask();
    return IsPitcherRole() ? values->PitcherOverall(mask) : values->BatterOverall(mask);
}

int32_t MatchPlayer::GetAssignedPosition()
{
    LineupSlot* lineup = ScriptNotNull(m_Lineup);
    return IsPitcher() || IsPitcherRole() ? lineup->get_PitcherRole() : lineup->get_FieldPosition();
}

int32_t MatchPlayer::GetAssignedOrder()
{
    LineupSlot* lineup = ScriptNotNull(m_Lineup);
    return IsPitcher() || IsPitcherRole() ? lineup->get_PitcherSlot() : lineup->get_OrderIndex();
}

int32_t MatchPlayer::GetBattingOrder() { return ScriptNotNull(m_Lineup)->get_OrderIndex(); }
void MatchPlayer::SetBattingOrder(int32_t value) { ScriptNotNull(m_Lineup)->set_OrderIndex(value); }
int32_t MatchPlayer::GetBatterPosition() { return ScriptNotNull(m_Lineup)->get_FieldPosition(); }
void MatchPlayer::SetBatterPosition(int32_t value) { ScriptNotNull(m_Lineup)->set_FieldPosition(value); }
int32_t MatchPlayer::GetPitcherOrder() { return ScriptNotNull(m_Lineup)->get_PitcherSlot(); }
void MatchPlayer::SetPitcherOrder(int32_t value) { ScriptNotNull(m_Lineup)->set_PitcherSlot(value); }
int32_t MatchPlayer::GetPitcherPosition() { return ScriptNotNull(m_Lineup)->get_PitcherRole(); }
void MatchPlayer::SetPitcherPosition(int32_t value) { ScriptNotNull(m_Lineup)->set_PitcherRole(value); }

void MatchPlayer::PauseView()
{
    if (m_View != nullptr)
        m_View->Pause();
}

void MatchPlayer::ResumeView()
{
    if (m_View != nullptr)
        m_View->Resume();
}

void MatchPlayer::RefreshPresentation()
{
    if (m_View != nullptr)
        m_View->ResetPose();
    if (m_Actor != nullptr)
        m_Actor->ResetPlacement();
    if (IsBatter() || IsRunner())
        ScriptNotNull(m_Mover)->ChangeState(1);
}

bool MatchPlayer::TakePosition(NuvexEngine::GameObject* model, int32_t position, bool hand, int32_t kitId)
{
    if (NuvexEngine::Object::op_Equality(model, nullptr) || m_Position == kLockedPosition)
        return false;
    m_Hand = hand ? 1 : 0;
    m_Position = position;
    AttachModel(model);
    if (!m_DataOnly)
    {
        SetupFielding();
        SetupRunning();
    }
    SetupOutfit(kitId);
    return true;
}

void MatchPlayer::SetRole(int32_t position, bool hand)
{
    m_Hand = hand ? 1 : 0;
    m_Position = position;
    SetupFielding();
    SetupRunning();
}

void MatchPlayer::SetFieldPosition(int32_t position, bool side)
{
    m_Hand = side ? 1 : 0;
    m_Position = position;
    if (m_Actor != nullptr)
        SetupFielding();
    SetupRunning();
}

void MatchPlayer::AttachModel(NuvexEngine::GameObject* model)
{
    MatchPlayerParts* parts = MatchPlayerParts::get_Current();
    if (m_Actor == nullptr)
        m_Actor = parts->NewActor(this);
    m_Actor->BindModel(model);
    if (m_View == nullptr)
        m_View = parts->NewView(this);
    m_View->Init();
    m_PlayerAnimator = m_View->get_Animator();
    if (!m_DataOnly)
    {
        ScriptNotNull(m_Abilities)->Refresh();
        m_Actor->SetWorldPosition(MatchRandom::GetDugoutPoint(m_Side != 0), false);
        if (m_PitchUsage == nullptr)
            m_PitchUsage = PitchUsage::CreateForSlots(m_Abilities->m_Slots);
    }
    if (m_ModelParts == nullptr)
        m_ModelParts = parts->NewModelParts(this);
    m_ModelParts->Build(m_Actor->get_GameObject(), ScriptingStringNew(kModelPartsRoot));
}

void MatchPlayer::UpdateActor()
{
    if (m_Controller == nullptr || m_Actor == nullptr)
        return;
    if (NuvexEngine::Object::op_Implicit(m_Actor->get_GameObject()))
        m_Actor->StepEffect();
}

void MatchPlayer::SetupFielding()
{
    if (!IsFielder())
        return;
    PlayerActor* actor = ScriptNotNull(m_Actor);
    FielderMotion* motion = actor->GetFielderMotion();
    if (motion == nullptr)
    {
        motion = actor->AddFielderMotion();
        if (motion != nullptr)
            motion->Init(this);
    }
    m_FielderMotion = motion;
    if (m_View == nullptr || !m_View->HasAnimator())
        return;
    PlayerAnimator* animator = m_View->get_Animator();
    animator->SetBool(kHandFlagParameter, m_Position == kMatchPlayerCatcher ? false : m_Hand != 0);
    animator->SetBool(kInfieldFlagParameter, m_Position < kMatchPlayerFirstOutfielder);
}

void MatchPlayer::SetupRunning()
{
    if (m_Position < kMatchPlayerBatter || m_Position > 13)
        return;
    m_Mover = MatchPlayerParts::get_Current()->NewMover(this);
    m_Mover->Init(this);
    if (m_View != nullptr && m_View->HasAnimator())
        m_View->get_Animator()->SetBool(kRunnerHandParameter, m_Hand != 0);
    m_Mover->ChangeState(1);
}

void MatchPlayer::SetupOutfit(int32_t kitId)
{
    if (m_Outfit == nullptr)
        m_Outfit = MatchPlayerParts::get_Current()->NewOutfit(this);
    if (!m_DataOnly)
        m_Outfit->Init(kitId);
}

void MatchPlayer::ShowModel(bool show)
{
    if (m_Actor == nullptr)
        return;
    m_Actor->SetActive(show);
    if (show && m_View != nullptr)
    {
        m_View->RefreshAnimator();
        // The set-up may have made a new animator wrapper.
        m_PlayerAnimator = m_View->get_Animator();
    }
}

void MatchPlayer::ShowEquipment(int32_t kind)
{
    PlayerActor* actor = m_Actor;
    if (actor == nullptr)
        return;
    for (int32_t k = 0; k < kMatchPlayerEquipmentKinds; ++k)
        actor->SetEquipmentActive(k, false);
    if (kind >= 0 && kind < kMatchPlayerEquipmentKinds)
        actor->SetEquipmentActive(kind, true);
}

void MatchPlayer::HideHeldBall()
{
    if (m_Actor != nullptr)
        m_Actor->HideHeldBall();
}

bool MatchPlayer::IsSwitchHitter()
{
    if (m_Position != kMatchPlayerBatter)
        return false;
    const int32_t style = ScriptNotNull(m_Record)->get_StyleCode();
    return style == 5 || style == 4;
}

NuvexEngine::Vector3 MatchPlayer::GetHoldPoint()
{
    PlayerView* view = ScriptNotNull(m_View);
    PlayerAnimator* animator = view->get_Animator();
    const int32_t kind = animator != nullptr ? animator->GetInteger(kHoldKindParameter) : 0;
    return kind == 1 ? view->get_HoldPointA() : view->get_HoldPointB();
}

bool MatchPlayer::SetClipOverride(MatchPlayer* player, ScriptingObject* animator, ScriptingStringPtr target, ScriptingObject* clip)
{
    if (player == nullptr || player->m_View == nullptr || player->m_View->m_Override == nullptr)
        return false;
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    calls->SetOverrideClip(player->m_View->m_Override, target, clip);
    calls->Rebind(animator);
    return true;
}

void MatchPlayer::AddPitches(int32_t count)
{
    if (count == 0)
        return;
    PlayerRecord* record = ScriptNotNull(m_Record);
    if (m_PitchUsage != nullptr)
    {
        MatchState* state = MatchContext::get_State();
        const int32_t slot = record->IndexOfSkill(ScriptNotNull(state)->get_PitchKind());
        if (slot != PlayerRecord::kNoSkillIndex)
            m_PitchUsage->Increment(slot);
    }

    m_PitchCount += count;
    if (s_PitcherLineOf != nullptr)
        if (PitcherStatLine* line = s_PitcherLineOf(m_Stats))
            line->set_PitchCount(m_PitchCount);

    FlagSet32 capMask;
    capMask.Set(kMatchPlayerCapGroupKey);
    const int32_t cap = LocalizedText::RoundToInt(static_cast<double>(record->SumBonusSecondaryMasked(kMatchPlayerFatigueAbility, capMask)));
    const int32_t base = LocalizedText::RoundToInt(static_cast<double>(record->SumBonusSecondary(kMatchPlayerFatigueAbility)));

    const bool onPosition = record->get_Position() == record->get_AssignedPosition();
    const int32_t cost = MatchPlayerTuningInt(onPosition ? kMatchPlayerCostOnPositionTuning : kMatchPlayerCostOffPositionTuning);
    m_FatigueLoad += cost * count;

    const int32_t level = m_FatigueLoad + (cap - base);
    if (level > 0)
        m_Fatigue = record->get_Stamina() + level;

    if (m_Fatigue > cap)
    {
        const int32_t step = MatchPlayerTuningInt(onPosition ? kMatchPlayerOverworkOnPositionTuning : kMatchPlayerOverworkOffPositionTuning);
        const int32_t limit = MatchPlayerTuningInt(kMatchPlayerOverworkLimitTuning);
        record->set_Condition(std::min(record->get_Condition() + step * count, limit));
    }
    m_Fatigue = NuvexEngine::Mathf::Clamp(m_Fatigue, 0, cap);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchPlayerParts, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchPlayerParts");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchPlayerParts, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchPlayer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchPlayer");
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Controller);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Actor);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_View);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Outfit);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_ModelParts);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Record);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Abilities);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PitchUsage);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Mover);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_FielderMotion);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, UpdateActor);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Position);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Side);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Hand);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_DataOnly);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Lineup);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Fatigue);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_FatigueLoad);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PitchCount);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_Stats);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_LookValue);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::MatchPlayer, m_PlayerAnimator);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, TakePosition);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, SetRole);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, SetFieldPosition);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, ShowModel);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, SetClipOverride);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchPlayer, ShowEquipment);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchPlayer, AddPitches);
NUVEX_SCRIPT_METHOD(Game::MatchPlayer, IsSwitchHitter);
