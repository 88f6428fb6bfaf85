#pragma once
// AnimatorOverrides: the animation module's override controllers as the
// match actors reach them (an override controller plays a given clip
// wherever its controller plays the clip of that name). The animation
// module installs its implementation (set_Current); until then there are
// no animator controllers, so no override is made, no view has an override
// controller and no clip is found. Main thread only.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerView;

class AnimatorOverrides : public ScriptingObject
{
public:
    // A new override controller over the animator's current controller,
    // with the named clip replaced, becomes the animator's controller.
    virtual void OverrideAnimatorClip(ScriptingObject* /*animator*/, ScriptingStringPtr /*clipName*/, ScriptingObject* /*clip*/) {}
    // The view's override controller, or null when it has none.
    virtual ScriptingObject* GetViewController(PlayerView* /*view*/) { return nullptr; }
    // Replaces the named clip of an override controller.
    virtual void ReplaceClip(ScriptingObject* /*controller*/, ScriptingStringPtr /*clipName*/, ScriptingObject* /*clip*/) {}
    // Rebinds an animator after its clips changed.
    virtual void Rebind(ScriptingObject* /*animator*/) {}
    // The length in seconds of the controller's clip of that name; false
    // when it has none.
    virtual bool GetClipLength(ScriptingObject* /*controller*/, ScriptingStringPtr /*clipName*/, float& length)
    {
        length = 0.0f;
        return false;
    }

    static inline AnimatorOverrides* s_Current = nullptr;
    static AnimatorOverrides* get_Current();
    static void set_Current(AnimatorOverrides* overrides) { s_Current = overrides; }
};
}  // namespace Game
