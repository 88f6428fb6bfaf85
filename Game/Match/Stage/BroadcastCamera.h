#pragma once
// BroadcastCamera: the camera of a televised match, held by the controller
// when the match has one. The match context hands out its rig (the object
// that carries and moves the camera) and its target (what it frames).
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BroadcastCamera : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Rig)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, Target)
};
}  // namespace Game
