#pragma once
// The reply handlers' tests read what a handler asked of the UI: the
// recorder's calls, the wait indicator's left out (every request and reply
// shows and hides it), then the recorder emptied. Tests only.
#include <string>
#include <vector>
#include "Game/UI/GameUi.h"

namespace NetTesting
{
inline std::vector<std::string> TakeShownCalls(Game::RecordingGameUi& ui)
{
    std::vector<std::string> out;
    for (const std::string& call : ui.Calls())
        if (call.rfind("WaitIndicator", 0) != 0)
            out.push_back(call);
    ui.Calls().clear();
    return out;
}
}  // namespace NetTesting
