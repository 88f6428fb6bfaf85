#include "Game/Core/ItemPredicate.h"

#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::ItemPredicateDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemPredicate`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);
// The shared instance over references: the game's predicates test records.
NUVEX_SCRIPT_CLASS(Game::ItemPredicate<ScriptingObject*>, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemPredicate`1",
                   kScriptingClassSealed | kScriptingClassGenericInstance);
NUVEX_SCRIPT_GENERIC_INSTANCE(Game::ItemPredicate<ScriptingObject*>, Game::ItemPredicateDefinition, ScriptingCanon*);
NUVEX_SCRIPT_GENERIC_METHOD_AS(Game::ItemPredicate<ScriptingObject*>, "Invoke", &Game::ItemPredicate<ScriptingObject*>::Invoke, 1u);
