#pragma once
// UsageLog: the game's calls into the publisher's usage-logging client
// (a login, the start of an active period, the client's service mode).
// Texts go to the native functions as UTF-8 blocks made for the call and
// freed after it (a null text as a null pointer). The natives are those of
// the SDK bridge, which installs them when it is linked; without them the
// calls do nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class UsageLog : public ScriptingObject
{
public:
    static void LogForLogin(ScriptingStringPtr key);
    static void LogForActive(ScriptingStringPtr key);
    static void SetServiceMode(int32_t mode);
};

// The native functions UsageLog calls (each may be null).
struct UsageLogNatives
{
    void (*logForLogin)(const char* key);
    void (*logForActive)(const char* key);
    void (*setServiceMode)(int32_t mode);
};
// Copies the table; null removes the natives.
void SetUsageLogNatives(const UsageLogNatives* natives);
}  // namespace Game
