#include "Game/Core/AppState.h"

NUVEX_SCRIPT_CLASS(Game::AppState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppState", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(Game::AppState, s_CameraViewId, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AppState, get_CameraViewId);
NUVEX_SCRIPT_METHOD(Game::AppState, set_CameraViewId);
