#include "Game/Core/RecordGroup.h"

NUVEX_SCRIPT_CLASS(Game::RecordGroupDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordGroup`1",
                   kScriptingClassGenericDefinition);
NUVEX_SCRIPT_CLASS(Game::RecordGroupEntryDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecordGroupEntry`1",
                   kScriptingClassGenericDefinition);
NUVEX_SCRIPT_CLASS(Game::RecordGroupComparisonDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "RecordGroupComparison`1", kScriptingClassSealed | kScriptingClassGenericDefinition);
