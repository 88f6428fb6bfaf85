#include "Game/Core/QMSDKBridge.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::QMSDKBridgeObserver g_QMSDKBridgeObserver = nullptr;
}

namespace Game
{
void SetQMSDKBridgeObserver(QMSDKBridgeObserver observer)
{
    g_QMSDKBridgeObserver = observer;
}

void QMSDKBridge::PushLog(ScriptingStringPtr text)
{
    if (g_QMSDKBridgeObserver != nullptr)
        g_QMSDKBridgeObserver(QMSDKBridgeCall::PushLog, text);
}

void QMSDKBridge::ShowBanner(ScriptingStringPtr locationName)
{
    if (g_QMSDKBridgeObserver != nullptr)
        g_QMSDKBridgeObserver(QMSDKBridgeCall::ShowBanner, locationName);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::QMSDKBridge, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "QMSDKBridge", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, PushLog);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowBanner);
