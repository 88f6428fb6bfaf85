// The generic definitions of the owned item list and the filtered id set,
// and the id interface of the rows behind them.
#include "Game/Data/FilteredIdSet.h"
#include "Game/Data/OwnedItemList.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::OwnedItemListDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OwnedItemList`1",
                   kScriptingClassGenericDefinition);
NUVEX_SCRIPT_CLASS(Game::FilteredIdSetDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FilteredIdSet`1",
                   kScriptingClassGenericDefinition);
NUVEX_SCRIPT_INTERFACE(Game::IHasId, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IHasId");
NUVEX_SCRIPT_METHOD_AS(Game::IHasId, "GetId", &Game::IHasId::GetId, kScriptingMethodVirtual | kScriptingMethodAbstract);
