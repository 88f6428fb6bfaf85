#include "Game/Core/AppConfig.h"
#include <exception>
#include <string>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/JsonReader.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace
{
[[noreturn]] void AppConfigRaiseLoadFailed(ScriptingStringPtr name, const std::string& caught)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = name;
    args->Begin()[1] = ScriptingStringNew(caught.c_str());
    const std::string message = ScriptingStringToUtf8(ScriptStringFormat(Game::AppConfig::kLoadFailedFormat, args));
    ScriptingRaiseCorlibException("System", "Exception", "%s", message.c_str());
}
}  // namespace

namespace Game
{
AppConfig* AppConfig::get_Current()
{
    if (s_Cached == nullptr)
        s_Cached = Load();
    return s_Cached;
}

AppConfig* AppConfig::Load()
{
    ScriptingStringPtr name = ScriptingStringNew(kResourceName);
    try
    {
        // A missing asset reads as a null text asset, whose text the reader
        // cannot take: it fails the same way as text that does not parse.
        ScriptingStringPtr text = AssetLoader::LoadResourceText(name);
        if (text == nullptr)
            ScriptingRaiseCorlibException("System", "NullReferenceException", "Object reference not set to an instance of an object");
        return JsonReader::Parse<AppConfig>(text);
    }
    catch (const ScriptingManagedException& caught)
    {
        ScriptingExceptionPtr inner = caught.GetException();
        AppConfigRaiseLoadFailed(name, std::string(ScriptingClassGetName(ScriptingObjectGetClass(inner))) + ": " +
                                           ScriptingExceptionGetMessage(inner));
    }
    catch (const std::exception& caught)
    {
        AppConfigRaiseLoadFailed(name, std::string("System.Exception: ") + caught.what());
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AppConfig, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppConfig", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::AppConfig, ShowExceptionDetails);
NUVEX_SCRIPT_FIELD(Game::AppConfig, BundleMode);
NUVEX_SCRIPT_FIELD(Game::AppConfig, BundleServer);
NUVEX_SCRIPT_FIELD(Game::AppConfig, AssetLog);
NUVEX_SCRIPT_FIELD(Game::AppConfig, HelloGuidText);
NUVEX_SCRIPT_STATIC_FIELD(Game::AppConfig, s_Cached, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::AppConfig, get_Current);
NUVEX_SCRIPT_METHOD(Game::AppConfig, Load);
NUVEX_SCRIPT_METHOD(Game::AppConfig, ClearCached);
