#pragma once
// BannerSequence: shows the promotion banners of a list of locations one
// after another. Start hands the names over once; ShowNext shows the next
// banner each time the previous one has been closed, and ends silently
// after the last. Every step writes a line into the SDK's log. Main thread.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BannerSequence : public ScriptingObject
{
public:
    static int32_t NextIndex;                            // 0 at start
    static ScriptingListOf<ScriptingStringPtr>* Names;   // empty at start

    // Null is ignored; otherwise logs the names, keeps a copy of them and
    // restarts at the first.
    static void Start(ScriptingListOf<ScriptingStringPtr>* names);
    // Past the end (or before any start) nothing; otherwise logs the
    // position, the count and the name and shows that location's banner.
    static void ShowNext();
    // Back to the start state: index 0, no names.
    static void Reset();
};
}  // namespace Game
