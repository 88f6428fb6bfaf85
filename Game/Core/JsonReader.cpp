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

bool JsonReader::IsSingleArrayText(const std::string& utf8)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t i = 0;
    while (i < utf8.size() && isSpace(utf8[i]))
        ++i;
    if (i == utf8.size() || utf8[i] != '[')
        return false;
    // The parser's value ends where the bracket depth first returns to 0, so
    // checking that only white space follows that point keeps the wrapped
    // document from reading anything but this one array.
    int64_t depth = 0;
    bool inString = false;
    for (; i < utf8.size(); ++i)
    {
        const char c = utf8[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
        {
            if (--depth == 0)
                break;
        }
    }
    if (i >= utf8.size())
        return false;
    for (++i; i < utf8.size(); ++i)
        if (!isSpace(utf8[i]))
            return false;
    return true;
}

ScriptingObject* JsonReader::ParseArrayObject(ScriptingStringPtr text, ScriptingClassPtr holderClass, const char* member)
{
    const std::string utf8 = ScriptingStringToUtf8(text);
    if (!IsSingleArrayText(utf8))
        ScriptingRaiseCorlibException("System", "ArgumentException", "%s", kNotAnArrayMessage);
    const std::string wrapped = std::string("{\"") + member + "\":" + utf8 + "}";
    return ParseObject(ScriptingStringNewWithLength(wrapped.data(), wrapped.size()), holderClass);
}
}  // namespace Game
