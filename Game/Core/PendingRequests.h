#pragma once
// PendingRequests: the server request ids under way, so that a screen does
// not send a request again before the first one is answered. A caller adds
// the id with TryAdd before sending and removes it once the reply (or its
// failure) is handled. The time of the last registration tells a stale
// request. Static; lives for the whole run; main thread.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PendingRequests : public ScriptingObject
{
public:
    static bool Contains(int32_t id);
    // False, changing nothing, when id is listed already; else lists it,
    // sets LastAdded to now and answers true.
    static bool TryAdd(int32_t id);
    // True when id was listed.
    static bool Remove(int32_t id);
    static void Clear();
    // False while nothing is listed; else whether at least that many whole
    // seconds have passed since LastAdded.
    static bool IsStale(double seconds);
    static void TouchTime();

    // LastAdded as local-clock ticks (100 ns since 0001-01-01).
    static int64_t GetLastAddedTicks();
    static int32_t GetCount();
};
}  // namespace Game
