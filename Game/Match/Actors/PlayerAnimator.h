#pragma once
// PlayerAnimator: the thin wrapper through which all game code animates a
// player: parameters and triggers set by name on the engine animator under
// it (through EngineAnimatorCalls). Every setter acts only while that
// animator is active and enabled, otherwise it does nothing; the readers
// and the cross-fade do not ask.
//
// Parameter names are the member names of five enumerations (AnimParams);
// a value without a member is named by its decimal text, as the script
// code's enumerations name such values. The parameter-id overloads of the
// match code that came before the enumerations address the id's text the
// same way.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// The five parameter enumerations of the player controllers: a value's name.
struct AnimParams
{
    // Bools 0, 2, 4, 5; integers 3, 6, 7, 11, 12.
    static ScriptingStringPtr Field(int32_t value);
    // The fielder set trigger (0).
    static ScriptingStringPtr FieldTrigger(int32_t value);
    // Triggers 0, 1, 2 (the run triggers); bool 4; integers 5, 6.
    static ScriptingStringPtr Bat(int32_t value);
    // Bools 0 to 3; integers 4 to 7; floats 8, 9.
    static ScriptingStringPtr Bat2(int32_t value);
    // Integers 4 to 7.
    static ScriptingStringPtr Bat3(int32_t value);
};

class PlayerAnimator : public ScriptingObject
{
public:
    // The two triggers ResetTriggersA resets, in order.
    static constexpr const char* kResetTriggerA1 = "Set";
    static constexpr const char* kResetTriggerA2 = "Release";

    // The engine animator, or null.
    ScriptingObject* m_Animator;

    using ScriptingObject::Construct;
    void Construct(ScriptingObject* animator);
    static PlayerAnimator* New(ScriptingObject* animator);
    ScriptingObject* get_Animator() { return m_Animator; }

    // By name.
    void SetInteger(ScriptingStringPtr name, int32_t value);
    void SetBool(ScriptingStringPtr name, bool value);
    // The bool set true exactly when the value is 1.
    void SetBoolFlag(ScriptingStringPtr name, int32_t value);
    void SetFloat(ScriptingStringPtr name, float value);
    // With resetFirst, group 1 runs ResetTriggersB, group 0 ResetTriggersA,
    // other groups nothing; then the trigger is set.
    void SetTrigger(ScriptingStringPtr name, bool resetFirst, int32_t group);
    void ResetTrigger(ScriptingStringPtr name);
    void ResetTriggersA();
    // The run triggers: Bat 2, 0 and 1, in this order.
    void ResetTriggersB();
    int32_t GetInteger(ScriptingStringPtr name);
    float GetFloat(ScriptingStringPtr name);
    bool GetBool(ScriptingStringPtr name);
    // A cross-fade to the state in fixed time on the layer.
    void CrossFade(ScriptingStringPtr stateName, int32_t layer, float duration, float offset);

    // By the match code's parameter ids.
    virtual void SetBool(int32_t parameter, bool value);
    virtual void SetInteger(int32_t parameter, int32_t value);
    virtual int32_t GetInteger(int32_t parameter);

private:
    bool IsLive();
};
}  // namespace Game
