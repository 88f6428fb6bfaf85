#include "Game/Core/HistoryStateMachine.h"

NUVEX_SCRIPT_CLASS(Game::HistoryStateMachineDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HistoryStateMachine`1",
                   kScriptingClassGenericDefinition);
NUVEX_SCRIPT_REGISTRAR([] {
    ScriptingClassRegistration r = ScriptingDetail::InterfaceRegistration<Game::HistoryStateDefinition>(NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                                                                                                        "IHistoryState`1");
    r.flags |= kScriptingClassGenericDefinition;
    return r;
}());
