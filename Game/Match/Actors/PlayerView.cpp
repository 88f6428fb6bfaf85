#include "Game/Match/Actors/PlayerView.h"
#include <limits>
#include <string>
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerSideTables.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"

namespace
{
constexpr int32_t kPlayerViewPitcher = 1;
constexpr int32_t kPlayerViewCatcher = 2;
constexpr int32_t kPlayerViewBatter = 10;

// The clip-set keys of the pitching styles (the game's constants 38 to 43):
// styles 0, 1, 2, 3, 4, 5 take entries 39, 41, 43, 38, 40, 42.
constexpr const char* kPlayerViewStyleConstants[] = {"Pitch_Overhand_L", "Pitch_Overhand_R", "Pitch_Sidearm_L",
                                                     "Pitch_Sidearm_R",  "Pitch_Underhand_L", "Pitch_Underhand_R"};
constexpr int32_t kPlayerViewFirstStyleConstant = 38;
constexpr int32_t kPlayerViewStyleEntries[] = {39, 41, 43, 38, 40, 42};

// A batter's clips: key, the target for a set hand flag, the other target.
struct PlayerViewBatterClip
{
    const char* key;
    const char* handTarget;
    const char* otherTarget;
};
constexpr PlayerViewBatterClip kPlayerViewBatterClips[] = {
    {"Bat_Stance", "Batter_Stance_L", "Batter_Stance_R"},
    {"Bat_Swing", "Batter_Swing_L", "Batter_Swing_R"},
    {"Bat_Bunt", "Batter_Bunt_L", "Batter_Bunt_R"},
};

// A pitcher's clip keys A to E with their alternatives, and the five
// targets T1 to T5.
struct PlayerViewPitchKey
{
    const char* key;
    const char* alternative;
};
constexpr PlayerViewPitchKey kPlayerViewPitchKeyA = {"Windup_Slide", "Windup_Quick"};
constexpr PlayerViewPitchKey kPlayerViewPitchKeyB = {"Windup_Full", "Windup_Long"};
constexpr PlayerViewPitchKey kPlayerViewPitchKeyC = {"Throw_Slide", "Throw_Quick"};
constexpr PlayerViewPitchKey kPlayerViewPitchKeyD = {"Throw_Full", "Throw_Long"};
constexpr PlayerViewPitchKey kPlayerViewPitchKeyE = {"Follow", "Finish"};
constexpr const char* kPlayerViewPitchTargets[] = {"Pitcher_Windup_A", "Pitcher_Windup_B", "Pitcher_Throw_A", "Pitcher_Throw_B", "Pitcher_Follow"};

std::string PlayerViewText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

// Ordinal containment, as the script code's String.Contains.
bool PlayerViewContains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The current match's actor loader, or null outside a match.
Game::MatchActorLoader* PlayerViewActors()
{
    Game::MatchController* controller = Game::MatchContext::get_Controller();
    return controller != nullptr ? controller->m_Actors : nullptr;
}
}  // namespace

namespace Game
{
void PlayerView::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

PlayerActor* PlayerView::get_Actor()
{
    return ScriptNotNull(m_Owner)->get_Actor();
}

void PlayerView::Init()
{
    if (m_Animator == nullptr)
        m_Animator = PlayerAnimator::New(m_EngineAnimator);
}

void PlayerView::Pause()
{
    if (m_EngineAnimator != nullptr)
        EngineAnimatorCalls::get_Current()->SetSpeed(m_EngineAnimator, 0.0f);
}

void PlayerView::Resume()
{
    if (m_EngineAnimator != nullptr)
        EngineAnimatorCalls::get_Current()->SetSpeed(m_EngineAnimator, 1.0f);
}

void PlayerView::Setup()
{
    PlayerActor* actor = ScriptNotNull(m_Owner)->get_Actor();
    if (actor == nullptr || NuvexEngine::Object::op_Equality(actor->get_GameObject(), nullptr))
        return;
    // Outside a match (a player shown for display) there is no actor
    // loader: no role controller and no clip sets, as for missing ones.
    MatchActorLoader* actors = PlayerViewActors();
    SetController(actors != nullptr ? actors->GetController(m_Owner->m_Position) : nullptr);
    ApplyClipOverrides();
    BindBehaviours();
    CreateParams();
}

bool PlayerView::SetController(ScriptingObject* controller)
{
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    if (controller == nullptr || !calls->IsRuntimeController(controller))
        return false;
    ScriptingObject* animator = calls->GetOrAddAnimator(ScriptNotNull(get_Actor())->get_GameObject());
    if (animator == nullptr)
        return false;
    m_EngineAnimator = animator;
    m_Override = calls->NewOverrideController();
    calls->SetOverrideBase(m_Override, controller);
    calls->SetRuntimeController(m_EngineAnimator, m_Override);
    return true;
}

void PlayerView::ApplyClipOverrides()
{
    ScriptingStringPtr key = GetClipSetKey();
    MatchActorLoader* actors = PlayerViewActors();
    ApplySet(actors != nullptr ? actors->GetClipSet(key) : nullptr, key);
}

void PlayerView::ApplyClipOverridesFrom(ScriptingObject* clipSet)
{
    ApplySet(clipSet, clipSet != nullptr ? EngineAnimatorCalls::get_Current()->GetName(clipSet) : nullptr);
}

void PlayerView::ApplySet(ScriptingObject* clipSet, ScriptingStringPtr offsetsKey)
{
    if (clipSet == nullptr)
        return;
    if (m_Owner->m_Position == kPlayerViewBatter)
        ApplyBatterOverrides(clipSet);
    else if (m_Owner->m_Position == kPlayerViewPitcher)
        ApplyPitcherOverrides(clipSet, offsetsKey);
    // Without an engine animator there is nothing to rebind.
    if (m_EngineAnimator != nullptr)
        EngineAnimatorCalls::get_Current()->Rebind(m_EngineAnimator);
}

void PlayerView::BindBehaviours()
{
    // No engine animator: no controller and so no behaviours.
    m_Behaviours = m_EngineAnimator != nullptr ? EngineAnimatorCalls::get_Current()->GetBehaviours(m_EngineAnimator)
                                               : ScriptNewArray<PlayerStateBehaviour*>(0);
    for (int32_t i = 0; i < m_Behaviours->Length(); ++i)
        ScriptNotNull((*m_Behaviours)[i])->SetOwner(m_Owner);
}

void PlayerView::CreateParams()
{
    m_Animator = PlayerAnimator::New(m_EngineAnimator);
}

void PlayerView::ResetPose()
{
    const int32_t role = ScriptNotNull(m_Owner)->m_Position;
    if (role >= 1 && role <= 9)
        ResetFielderPose();
    else if (role >= kPlayerViewBatter && role <= 13)
        ResetBatterPose();
    if (PlayerActor* actor = m_Owner->get_Actor())
        actor->ResetPlacement();
}

void PlayerView::ResetFielderPose()
{
    const int32_t role = ScriptNotNull(m_Owner)->m_Position;
    FielderMotion* motion = ScriptNotNull(m_Owner->get_FielderMotion());
    motion->Reset(true);
    // A player without an animator has no parameters to put back.
    PlayerAnimator* params = m_Animator;
    if (params != nullptr && (role == kPlayerViewPitcher || role == kPlayerViewCatcher))
    {
        for (int32_t parameter : {11, 12, 6, 7, 3})
            params->SetInteger(AnimParams::Field(parameter), 0);
        for (int32_t parameter : {0, 2, 4, 5})
            params->SetBoolFlag(AnimParams::Field(parameter), 0);
        params->ResetTriggersA();
    }
    if (role == kPlayerViewPitcher)
    {
        if (params == nullptr)
            return;
        BaseRunningLogic* running = ScriptNotNull(ScriptNotNull(MatchContext::get_Controller())->get_BaseRunning());
        params->SetInteger(AnimParams::Field(3), running->CountRunners(0) <= 0 ? 2 : 1);
        params->SetTrigger(AnimParams::FieldTrigger(0), true, 0);
    }
    else if (role == kPlayerViewCatcher)
        PlayState(ScriptingStringNew(kCatcherReadyState), 0);
    else
        motion->SetTrigger(ScriptingStringNew(kFielderReadyTrigger));
}

void PlayerView::ResetBatterPose()
{
    MatchPlayer* owner = ScriptNotNull(m_Owner);
    PlayerAnimator* params = m_Animator;
    if (params != nullptr)
        params->ResetTriggersB();
    BaseRunningLogic* running = ScriptNotNull(ScriptNotNull(MatchContext::get_Controller())->get_BaseRunning());
    if (owner->m_Position == kPlayerViewBatter)
        running->PrepareBatter(0);
    else
        running->PrepareRunner(owner->get_Mover());
    if (params == nullptr)
        return;
    params->SetBool(AnimParams::Bat(4), false);
    for (int32_t parameter : {0, 1, 2, 3})
        params->SetBool(AnimParams::Bat2(parameter), false);
    params->SetInteger(AnimParams::Bat(5), 0);
    params->SetInteger(AnimParams::Bat(6), 0);
    params->SetInteger(AnimParams::Bat2(4), 0);
    params->SetInteger(AnimParams::Bat2(5), 5);
    params->SetInteger(AnimParams::Bat2(6), 0);
    params->SetInteger(AnimParams::Bat2(7), 0);
    for (int32_t parameter : {4, 5, 6, 7})
        params->SetInteger(AnimParams::Bat3(parameter), 0);
    params->SetFloat(AnimParams::Bat2(8), 0.0f);
    params->SetFloat(AnimParams::Bat2(9), 0.0f);
}

void PlayerView::PlayState(ScriptingStringPtr stateName, int32_t layer)
{
    if (m_EngineAnimator == nullptr)
        return;
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    calls->Play(m_EngineAnimator, calls->StringToHash(stateName), layer, -std::numeric_limits<float>::infinity());
}

ScriptingStringPtr PlayerView::PitchingStyleKey(int32_t style)
{
    if (style < 0 || style > 5)
        return ScriptingStringNew("");
    return ScriptingStringNew(kPlayerViewStyleConstants[kPlayerViewStyleEntries[style] - kPlayerViewFirstStyleConstant]);
}

ScriptingStringPtr PlayerView::GetClipSetKey()
{
    MatchPlayer* owner = ScriptNotNull(m_Owner);
    const bool batter = owner->m_Position == kPlayerViewBatter;
    std::string key;
    if (PlayerTextRow* row = PlayerTextTable::GetRow(owner->get_PlayerId()))
    {
        key = PlayerViewText(row->m_Text);
        if (PlayerViewContains(key, batter ? kBatterExclusion : kOtherExclusion))
            key.clear();
    }
    if (!key.empty())
        return ScriptingStringNew(key.c_str());
    if (batter)
        return ScriptingStringNew("");
    return PitchingStyleKey(ScriptNotNull(owner->get_Record())->get_PitchingStyle());
}

bool PlayerView::OverrideClip(ScriptingStringPtr key, ScriptingStringPtr alternative, ScriptingArrayOf<ScriptingObject*>* clips,
                              ScriptingStringPtr target)
{
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    const std::string keyText = PlayerViewText(key);
    const std::string alternativeText = PlayerViewText(alternative);
    for (int32_t i = 0; i < ScriptNotNull(clips)->Length(); ++i)
    {
        ScriptingObject* clip = (*clips)[i];
        const std::string name = PlayerViewText(calls->GetName(clip));
        if (PlayerViewContains(name, keyText) || (!alternativeText.empty() && PlayerViewContains(name, alternativeText)))
            return MatchPlayer::SetClipOverride(m_Owner, m_EngineAnimator, target, clip);
    }
    return false;
}

void PlayerView::ApplyBatterOverrides(ScriptingObject* clipSet)
{
    ScriptingArrayOf<ScriptingObject*>* clips = EngineAnimatorCalls::get_Current()->GetAnimationClips(clipSet);
    const bool hand = ScriptNotNull(m_Owner)->get_Hand() != 0;
    for (const PlayerViewBatterClip& clip : kPlayerViewBatterClips)
        OverrideClip(ScriptingStringNew(clip.key), ScriptingStringNew(""), clips, ScriptingStringNew(hand ? clip.handTarget : clip.otherTarget));
}

void PlayerView::ApplyPitcherOverrides(ScriptingObject* clipSet, ScriptingStringPtr offsetsKey)
{
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    if (ControllerOffsetRow* offsets = ControllerOffsetTable::GetRow(offsetsKey))
    {
        m_HoldPointB = offsets->m_First;
        m_HoldPointA = offsets->m_Second;
    }
    ScriptingArrayOf<ScriptingObject*>* clips = calls->GetAnimationClips(clipSet);

    // The variant: 1 with key A only, 2 with key B only, 0 with both (an
    // odd number of B clips after an A clip) or neither.
    int32_t variant = 0;
    for (int32_t i = 0; i < ScriptNotNull(clips)->Length(); ++i)
        if (PlayerViewContains(PlayerViewText(calls->GetName((*clips)[i])), kPlayerViewPitchKeyA.key))
            variant = 1;
    for (int32_t i = 0; i < clips->Length(); ++i)
        if (PlayerViewContains(PlayerViewText(calls->GetName((*clips)[i])), kPlayerViewPitchKeyB.key))
            variant = variant == 1 ? 0 : 2;

    const PlayerViewPitchKey* byTarget[5];
    switch (variant)
    {
        case 1:
            byTarget[0] = byTarget[1] = &kPlayerViewPitchKeyA;
            byTarget[2] = byTarget[3] = &kPlayerViewPitchKeyC;
            break;
        case 2:
            byTarget[0] = byTarget[1] = &kPlayerViewPitchKeyB;
            byTarget[2] = byTarget[3] = &kPlayerViewPitchKeyD;
            break;
        default:
            byTarget[0] = &kPlayerViewPitchKeyA;
            byTarget[1] = &kPlayerViewPitchKeyB;
            byTarget[2] = &kPlayerViewPitchKeyC;
            byTarget[3] = &kPlayerViewPitchKeyD;
            break;
    }
    byTarget[4] = &kPlayerViewPitchKeyE;
    for (int32_t t = 0; t < 5; ++t)
        OverrideClip(ScriptingStringNew(byTarget[t]->key), ScriptingStringNew(byTarget[t]->alternative), clips,
                     ScriptingStringNew(kPlayerViewPitchTargets[t]));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerView");
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Animator, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_EngineAnimator, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Behaviours, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Override, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_HoldPointA);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_HoldPointB);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, RefreshAnimator);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, Pause);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, Resume);
NUVEX_SCRIPT_METHOD(Game::PlayerView, Setup);
NUVEX_SCRIPT_METHOD(Game::PlayerView, SetController);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ApplyClipOverrides);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ApplyClipOverridesFrom);
NUVEX_SCRIPT_METHOD(Game::PlayerView, BindBehaviours);
NUVEX_SCRIPT_METHOD(Game::PlayerView, CreateParams);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ResetPose);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ResetFielderPose);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ResetBatterPose);
NUVEX_SCRIPT_METHOD(Game::PlayerView, PlayState);
NUVEX_SCRIPT_METHOD(Game::PlayerView, GetClipSetKey);
NUVEX_SCRIPT_METHOD(Game::PlayerView, OverrideClip);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ApplyBatterOverrides);
NUVEX_SCRIPT_METHOD(Game::PlayerView, ApplyPitcherOverrides);
NUVEX_SCRIPT_METHOD(Game::PlayerView, PitchingStyleKey);
