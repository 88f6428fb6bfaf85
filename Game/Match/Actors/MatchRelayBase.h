#pragma once
// MatchRelayBase: the base of the match relay. It holds the controller that
// was constructed last (every MatchController's constructor sets it, nothing
// clears it), through which the match screen functions reach the match
// camera and ball of any controller, also one the match context does not
// hold. After a match ends it keeps the old controller until a new one is
// constructed. Main thread only.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;

class MatchRelayBase : public ScriptingObject
{
public:
    static inline MatchController* s_CurrentController = nullptr;

    static MatchController* get_CurrentController() { return s_CurrentController; }
};
}  // namespace Game
