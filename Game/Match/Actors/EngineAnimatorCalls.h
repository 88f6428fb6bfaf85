#pragma once
// EngineAnimatorCalls: the one seam through which the match code reaches
// the engine's animator, its override controller and the controllers'
// clips. The engine's animation modules answer it once they are built; until
// then the default calls are a stand-in without any animator: no animator
// is found or added on a model, no object is a runtime controller, nothing
// is active and enabled, every setter does nothing and every reader
// answers 0, false, null or an empty array. Tests install a recording one.
//
// Animators, controllers, override controllers and clips are engine objects
// seen as script objects here; every call takes them as handed out by the
// same calls.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class PlayerStateBehaviour;
class UmpireStateBehaviour;

class EngineAnimatorCalls : public ScriptingObject
{
public:
    // The model's Animator component, added when it has none (GetComponent,
    // then AddComponent); null when the model can have no animator.
    virtual ScriptingObject* GetOrAddAnimator(NuvexEngine::GameObject* /*model*/) { return nullptr; }
    // Whether the object is a runtime animator controller.
    virtual bool IsRuntimeController(ScriptingObject* /*controller*/) { return false; }
    // A new override controller over no controller.
    virtual ScriptingObject* NewOverrideController() { return nullptr; }
    // The override controller's runtime animator controller.
    virtual void SetOverrideBase(ScriptingObject* /*overrideController*/, ScriptingObject* /*controller*/) {}
    // The animator's runtime animator controller.
    virtual void SetRuntimeController(ScriptingObject* /*animator*/, ScriptingObject* /*controller*/) {}
    // The clip that replaces the override's clip of that name.
    virtual void SetOverrideClip(ScriptingObject* /*overrideController*/, ScriptingStringPtr /*clipName*/, ScriptingObject* /*clip*/) {}
    // The controller's animation clips in order.
    virtual ScriptingArrayOf<ScriptingObject*>* GetAnimationClips(ScriptingObject* controller);
    // An engine object's name (a clip's, a controller's); null for none.
    virtual ScriptingStringPtr GetName(ScriptingObject* /*object*/) { return nullptr; }
    // The player behaviours of the animator's controller.
    virtual ScriptingArrayOf<PlayerStateBehaviour*>* GetBehaviours(ScriptingObject* animator);
    // The model's Animator component, or null (nothing is added).
    virtual ScriptingObject* GetAnimator(NuvexEngine::GameObject* /*model*/) { return nullptr; }
    // The umpire behaviours of the animator's controller, in its order.
    virtual ScriptingArrayOf<UmpireStateBehaviour*>* GetUmpireBehaviours(ScriptingObject* animator);

    // The component is enabled and its object active in the hierarchy.
    virtual bool IsActiveAndEnabled(ScriptingObject* /*animator*/) { return false; }
    virtual void SetInteger(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/, int32_t /*value*/) {}
    virtual void SetBool(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/, bool /*value*/) {}
    virtual void SetFloat(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/, float /*value*/) {}
    virtual void SetTrigger(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/) {}
    virtual void ResetTrigger(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/) {}
    virtual int32_t GetInteger(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/) { return 0; }
    virtual float GetFloat(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/) { return 0.0f; }
    virtual bool GetBool(ScriptingObject* /*animator*/, ScriptingStringPtr /*name*/) { return false; }
    // The hash of a state or parameter name: the CRC-32 of its UTF-8 text.
    virtual int32_t StringToHash(ScriptingStringPtr name);
    // Plays a state by hash on a layer from a normalized time (negative
    // infinity keeps the current time).
    virtual void Play(ScriptingObject* /*animator*/, int32_t /*stateHash*/, int32_t /*layer*/, float /*normalizedTime*/) {}
    virtual void CrossFadeInFixedTime(ScriptingObject* /*animator*/, int32_t /*stateHash*/, float /*duration*/, int32_t /*layer*/,
                                      float /*timeOffset*/, float /*normalizedTransitionTime*/)
    {
    }
    virtual void Rebind(ScriptingObject* /*animator*/) {}
    virtual void SetSpeed(ScriptingObject* /*animator*/, float /*speed*/) {}
    // Whether the animator moves its object by the animation's root motion.
    virtual void SetApplyRootMotion(ScriptingObject* /*animator*/, bool /*on*/) {}

    // The stand-in unless a test or the animation modules installed others
    // (null puts the stand-in back).
    static inline EngineAnimatorCalls* s_Current = nullptr;
    static EngineAnimatorCalls* get_Current();
    static void set_Current(EngineAnimatorCalls* calls) { s_Current = calls; }
};

// A state-machine behaviour of a player's animator controller: set up with
// the player it animates.
class PlayerStateBehaviour : public ScriptingObject
{
public:
    ScriptingObject* m_Owner;
    virtual void SetOwner(ScriptingObject* owner) { m_Owner = owner; }
};

// A state-machine behaviour of an umpire's animator controller: bound to
// the umpire it animates.
class UmpireStateBehaviour : public ScriptingObject
{
public:
    ScriptingObject* m_Umpire;
    virtual void SetUmpire(ScriptingObject* umpire) { m_Umpire = umpire; }
};
}  // namespace Game
