#include "Game/Core/UsageLog.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::UsageLogNatives g_UsageLogNatives = {};

// The UTF-8 block the native gets for the call; freed by the caller.
char* UsageLogMarshal(ScriptingStringPtr text)
{
    if (text == nullptr)
        return nullptr;
    const std::string utf8 = ScriptingStringToUtf8(text);
    char* block = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (block != nullptr)
        std::memcpy(block, utf8.c_str(), utf8.size() + 1);
    return block;
}

void UsageLogCallWithText(void (*native)(const char*), ScriptingStringPtr text)
{
    if (native == nullptr)
        return;
    char* block = UsageLogMarshal(text);
    native(block);
    std::free(block);
}
}  // namespace

namespace Game
{
void SetUsageLogNatives(const UsageLogNatives* natives)
{
    g_UsageLogNatives = natives != nullptr ? *natives : UsageLogNatives{};
}

void UsageLog::LogForLogin(ScriptingStringPtr key)
{
    UsageLogCallWithText(g_UsageLogNatives.logForLogin, key);
}

void UsageLog::LogForActive(ScriptingStringPtr key)
{
    UsageLogCallWithText(g_UsageLogNatives.logForActive, key);
}

void UsageLog::SetServiceMode(int32_t mode)
{
    if (g_UsageLogNatives.setServiceMode != nullptr)
        g_UsageLogNatives.setServiceMode(mode);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UsageLog, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UsageLog", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::UsageLog, LogForLogin);
NUVEX_SCRIPT_METHOD(Game::UsageLog, LogForActive);
NUVEX_SCRIPT_METHOD(Game::UsageLog, SetServiceMode);
