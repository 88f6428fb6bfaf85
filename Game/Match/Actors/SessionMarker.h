#pragma once
// SessionMarker: the empty object the game server session creates once; it
// has no fields and no behaviour of its own.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SessionMarker : public ScriptingObject
{
};
}  // namespace Game
