#include "Game/Match/Actors/MatchRelayBase.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::MatchRelayBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRelayBase");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchRelayBase, s_CurrentController);
NUVEX_SCRIPT_METHOD(Game::MatchRelayBase, get_CurrentController);
