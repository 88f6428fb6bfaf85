#include "Game/UI/ScreenHolder.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::ScreenHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScreenHolder");
NUVEX_SCRIPT_FIELD(Game::ScreenHolder, m_UiCamera);
NUVEX_SCRIPT_STATIC_FIELD(Game::ScreenHolder, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ScreenHolder, get_Current);
NUVEX_SCRIPT_METHOD(Game::ScreenHolder, set_Current);
NUVEX_SCRIPT_METHOD(Game::ScreenHolder, get_UiCamera);
NUVEX_SCRIPT_METHOD(Game::ScreenHolder, set_UiCamera);
