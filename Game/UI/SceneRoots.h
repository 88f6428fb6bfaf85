#pragma once
// The two kinds of root component of the game's scenes.
// PersistentRoot: the component on the one scene object kept across every
// scene change (GameBootstrap.GetPersistentRoot); the sound objects and the
// persistent lobby and flow components hang under its object.
// SceneRoot: the base of each scene's root component, which registers with
// SceneLoader.RegisterSceneRoot when it starts, runs the scene loader's
// coroutines, and may take the back key.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class PersistentRoot : public NuvexEngine::CodeBehaviour
{
};

class SceneRoot : public NuvexEngine::CodeBehaviour
{
public:
    // The back key when no screen took it: true when the scene handled it
    // (the base does not).
    virtual bool OnBackKey() { return false; }
};
}  // namespace Game
