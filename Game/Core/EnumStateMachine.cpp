#include "Game/Core/EnumStateMachine.h"

NUVEX_SCRIPT_INTERFACE(Game::IEnumState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IEnumState");
NUVEX_SCRIPT_METHOD_AS(Game::IEnumState, "OnEnter", &Game::IEnumState::OnEnter, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IEnumState, "OnUpdate", &Game::IEnumState::OnUpdate, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_METHOD_AS(Game::IEnumState, "OnExit", &Game::IEnumState::OnExit, kScriptingMethodVirtual | kScriptingMethodAbstract);
NUVEX_SCRIPT_CLASS(Game::EnumStateMachineDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EnumStateMachine`1",
                   kScriptingClassGenericDefinition);
