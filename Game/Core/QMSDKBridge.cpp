#include "Game/Core/QMSDKBridge.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::QMSDKBridgeObserver g_QMSDKBridgeObserver = nullptr;
Game::QMSDKBridgeLogNatives g_QMSDKBridgeLogNatives = {};
Game::QMSDKBridgeClock g_QMSDKBridgeClock = nullptr;

void QMSDKBridgeCallWithText(void (*native)(const char*), ScriptingStringPtr text)
{
    if (native == nullptr)
        return;
    char* block = Game::QMSDKBridgeMarshal(text);
    native(block);
    std::free(block);
}
}  // namespace

namespace Game
{
int32_t QMSDKBridge::currentPlatformType = 0;
ScriptingSystemAction* QMSDKBridge::loginSucceededCallback = nullptr;
ScriptingSystemAction* QMSDKBridge::loginFailedCallback = nullptr;
ScriptingSystemAction* QMSDKBridge::linkFinishedCallback = nullptr;
bool QMSDKBridge::awaitingLoginBanner = false;

void SetQMSDKBridgeObserver(QMSDKBridgeObserver observer)
{
    g_QMSDKBridgeObserver = observer;
}

void SetQMSDKBridgeLogNatives(const QMSDKBridgeLogNatives* natives)
{
    g_QMSDKBridgeLogNatives = natives != nullptr ? *natives : QMSDKBridgeLogNatives{};
}

bool HasQMSDKBridgeLogNatives()
{
    return g_QMSDKBridgeLogNatives.pushLog != nullptr && g_QMSDKBridgeLogNatives.showBanner != nullptr;
}

void SetQMSDKBridgeClock(QMSDKBridgeClock clock)
{
    g_QMSDKBridgeClock = clock;
}

std::tm QMSDKBridgeNow()
{
    if (g_QMSDKBridgeClock != nullptr)
        return g_QMSDKBridgeClock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

char* QMSDKBridgeMarshal(ScriptingStringPtr text)
{
    if (text == nullptr)
        return nullptr;
    const std::string utf8 = ScriptingStringToUtf8(text);
    char* block = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (block != nullptr)
        std::memcpy(block, utf8.c_str(), utf8.size() + 1);
    return block;
}

void QMSDKBridge::PushLog(ScriptingStringPtr text)
{
    if (g_QMSDKBridgeObserver != nullptr)
        g_QMSDKBridgeObserver(QMSDKBridgeCall::PushLog, text);
    QMSDKBridgeCallWithText(g_QMSDKBridgeLogNatives.pushLog, text);
}

void QMSDKBridge::ShowBanner(ScriptingStringPtr locationName)
{
    if (g_QMSDKBridgeObserver != nullptr)
        g_QMSDKBridgeObserver(QMSDKBridgeCall::ShowBanner, locationName);
    QMSDKBridgeCallWithText(g_QMSDKBridgeLogNatives.showBanner, locationName);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::QMSDKBridge, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "QMSDKBridge", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, PushLog);
NUVEX_SCRIPT_METHOD(Game::QMSDKBridge, ShowBanner);
