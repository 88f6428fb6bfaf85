#include "Game/Match/Actors/PlayerAnimator.h"
#include <cmath>
#include <string>
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Member names by value; an empty entry has no member.
constexpr const char* kAnimParamsField[] = {"Ready", "Move", "Catch", "Stance", "Throw", "Dive", "CatchKind",
                                            "ThrowKind", "PitcherAction", "CatcherAction", "FielderAction", "ActionA", "ActionB"};
constexpr const char* kAnimParamsFieldTrigger[] = {"FieldSet"};
constexpr const char* kAnimParamsBat[] = {"RunStart", "RunStop", "Action", "Run", "Bunt", "MotionGroup", "MotionVariant"};
constexpr const char* kAnimParamsBat2[] = {"Swing", "CheckSwing", "Lean", "Lead", "SwingKind", "Stance", "ContactKind", "HitKind", "SwingX", "SwingY"};
constexpr const char* kAnimParamsBat3[] = {"", "", "", "", "RunKind", "SlideKind", "ArriveKind", "ReturnKind"};

template<size_t N>
ScriptingStringPtr AnimParamsName(const char* const (&names)[N], int32_t value)
{
    if (value >= 0 && static_cast<size_t>(value) < N && names[value][0] != '\0')
        return ScriptingStringNew(names[value]);
    return ScriptingStringNew(std::to_string(value).c_str());
}

ScriptingStringPtr AnimParamsIdName(int32_t parameter)
{
    return ScriptingStringNew(std::to_string(parameter).c_str());
}
}  // namespace

namespace Game
{
ScriptingStringPtr AnimParams::Field(int32_t value) { return AnimParamsName(kAnimParamsField, value); }
ScriptingStringPtr AnimParams::FieldTrigger(int32_t value) { return AnimParamsName(kAnimParamsFieldTrigger, value); }
ScriptingStringPtr AnimParams::Bat(int32_t value) { return AnimParamsName(kAnimParamsBat, value); }
ScriptingStringPtr AnimParams::Bat2(int32_t value) { return AnimParamsName(kAnimParamsBat2, value); }
ScriptingStringPtr AnimParams::Bat3(int32_t value) { return AnimParamsName(kAnimParamsBat3, value); }

void PlayerAnimator::Construct(ScriptingObject* animator)
{
    ScriptingObject::Construct();
    m_Animator = animator;
}

PlayerAnimator* PlayerAnimator::New(ScriptingObject* animator)
{
    PlayerAnimator* wrapper = ScriptNew<PlayerAnimator>();
    wrapper->Construct(animator);
    return wrapper;
}

bool PlayerAnimator::IsLive()
{
    return m_Animator != nullptr && EngineAnimatorCalls::get_Current()->IsActiveAndEnabled(m_Animator);
}

void PlayerAnimator::SetInteger(ScriptingStringPtr name, int32_t value)
{
    if (IsLive())
        EngineAnimatorCalls::get_Current()->SetInteger(m_Animator, name, value);
}

void PlayerAnimator::SetBool(ScriptingStringPtr name, bool value)
{
    if (IsLive())
        EngineAnimatorCalls::get_Current()->SetBool(m_Animator, name, value);
}

void PlayerAnimator::SetBoolFlag(ScriptingStringPtr name, int32_t value)
{
    SetBool(name, value == 1);
}

void PlayerAnimator::SetFloat(ScriptingStringPtr name, float value)
{
    if (IsLive())
        EngineAnimatorCalls::get_Current()->SetFloat(m_Animator, name, value);
}

void PlayerAnimator::SetTrigger(ScriptingStringPtr name, bool resetFirst, int32_t group)
{
    if (resetFirst)
    {
        if (group == 1)
            ResetTriggersB();
        else if (group == 0)
            ResetTriggersA();
    }
    if (IsLive())
        EngineAnimatorCalls::get_Current()->SetTrigger(m_Animator, name);
}

void PlayerAnimator::ResetTrigger(ScriptingStringPtr name)
{
    if (IsLive())
        EngineAnimatorCalls::get_Current()->ResetTrigger(m_Animator, name);
}

void PlayerAnimator::ResetTriggersA()
{
    ResetTrigger(ScriptingStringNew(kResetTriggerA1));
    ResetTrigger(ScriptingStringNew(kResetTriggerA2));
}

void PlayerAnimator::ResetTriggersB()
{
    ResetTrigger(AnimParams::Bat(2));
    ResetTrigger(AnimParams::Bat(0));
    ResetTrigger(AnimParams::Bat(1));
}

int32_t PlayerAnimator::GetInteger(ScriptingStringPtr name)
{
    return EngineAnimatorCalls::get_Current()->GetInteger(ScriptNotNull(m_Animator), name);
}

float PlayerAnimator::GetFloat(ScriptingStringPtr name)
{
    return EngineAnimatorCalls::get_Current()->GetFloat(ScriptNotNull(m_Animator), name);
}

bool PlayerAnimator::GetBool(ScriptingStringPtr name)
{
    return EngineAnimatorCalls::get_Current()->GetBool(ScriptNotNull(m_Animator), name);
}

void PlayerAnimator::CrossFade(ScriptingStringPtr stateName, int32_t layer, float duration, float offset)
{
    EngineAnimatorCalls* calls = EngineAnimatorCalls::get_Current();
    calls->CrossFadeInFixedTime(ScriptNotNull(m_Animator), calls->StringToHash(stateName), duration, layer, offset, 0.0f);
}

void PlayerAnimator::SetBool(int32_t parameter, bool value)
{
    SetBool(AnimParamsIdName(parameter), value);
}

void PlayerAnimator::SetInteger(int32_t parameter, int32_t value)
{
    SetInteger(AnimParamsIdName(parameter), value);
}

int32_t PlayerAnimator::GetInteger(int32_t parameter)
{
    // Without an engine animator there is nothing to read: 0.
    return m_Animator != nullptr ? GetInteger(AnimParamsIdName(parameter)) : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerAnimator, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerAnimator");
NUVEX_SCRIPT_FIELD(Game::PlayerAnimator, m_Animator);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, SetBoolFlag);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, SetFloat);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, SetTrigger);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, ResetTrigger);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, ResetTriggersA);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, ResetTriggersB);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, GetFloat);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, GetBool);
NUVEX_SCRIPT_METHOD(Game::PlayerAnimator, CrossFade);
