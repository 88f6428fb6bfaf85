#include "Game/Core/JsonReader.h"

#include "ScriptApi/SharedInternals/BindingWrapper.h"

NUVEX_SCRIPT_CLASS(Game::JsonReader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "JsonReader",
                   kScriptingClassAbstract | kScriptingClassSealed);

namespace Game
{
ScriptingObject* JsonReader::ParseObject(ScriptingStringPtr text, ScriptingClassPtr klass)
{
    // The engine's JSON utility, reached by its binding name as every
    // script-side member reaches the engine.
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr, ScriptingObjectPtr, ScriptingSystemTypeObjectPtr)> s_FromJson{
        "NuvexEngine.JsonUtility::FromJsonInternal(System.String,System.Object,System.Type)"};
    ScriptingObjectPtr result = nullptr;
    if (text != nullptr && ScriptingStringLength(text) > 0)
        result = s_FromJson(text, nullptr, klass != nullptr ? ScriptingClassGetTypeObject(klass) : nullptr);
    if (result == nullptr)
        ScriptingRaiseCorlibException("System", "Exception", "%s", kNoObjectMessage);
    return result;
}
}  // namespace Game
