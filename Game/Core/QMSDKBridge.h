#pragma once
// QMSDKBridge: the game's calls into the publisher's platform SDK. The SDK
// is not part of this build, so the calls show and push nothing; tests
// observe them through SetQMSDKBridgeObserver.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class QMSDKBridge : public ScriptingObject
{
public:
    // Writes a line into the SDK's log.
    static void PushLog(ScriptingStringPtr text);
    // Shows the promotion banner of the location name.
    static void ShowBanner(ScriptingStringPtr locationName);
};

enum class QMSDKBridgeCall
{
    PushLog,
    ShowBanner
};

// Test seam: called with every bridge call when installed; null (the
// default) leaves the bodies empty.
using QMSDKBridgeObserver = void (*)(QMSDKBridgeCall call, ScriptingStringPtr text);
void SetQMSDKBridgeObserver(QMSDKBridgeObserver observer);
}  // namespace Game
