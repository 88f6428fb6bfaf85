#include "Game/UI/SceneRoots.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::PersistentRoot, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PersistentRoot");
NUVEX_SCRIPT_CLASS(Game::SceneRoot, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SceneRoot");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SceneRoot, OnBackKey);
