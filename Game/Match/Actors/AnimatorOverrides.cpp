#include "Game/Match/Actors/AnimatorOverrides.h"

namespace Game
{
AnimatorOverrides* AnimatorOverrides::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<AnimatorOverrides>();
    return s_Current;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AnimatorOverrides, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AnimatorOverrides");
NUVEX_SCRIPT_STATIC_FIELD(Game::AnimatorOverrides, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AnimatorOverrides, OverrideAnimatorClip);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AnimatorOverrides, GetViewController);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AnimatorOverrides, ReplaceClip);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AnimatorOverrides, Rebind);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AnimatorOverrides, GetClipLength);
