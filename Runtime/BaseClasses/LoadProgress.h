#pragma once
// The progress record of a batch load: `output` (when set) receives
// done * weight / total after every object (1.0 when total is 0); each
// callback is called with every object read. Loading operations fill one in
// and hand it to the persistent manager, which steps it from the loading
// thread.
#include <algorithm>
#include "Runtime/Utilities/DynamicArray.h"

class Object;

struct LoadProgress
{
    using Callback = void (*)(Object& object, void* userData);
    struct CallbackEntry
    {
        Callback function;
        void* userData;
    };

    float* output = nullptr;
    float weight = 1.0f;
    float total = 0.0f;
    float done = 0.0f;
    dynamic_array<CallbackEntry> callbacks{kMemTempAlloc};

    void Step()
    {
        done = std::min(done + 1.0f, total);
        if (output != nullptr)
            *output = total == 0.0f ? 1.0f : done * weight / total;
    }
    void Report(Object& object) const
    {
        for (const CallbackEntry& callback : callbacks)
            callback.function(object, callback.userData);
    }
};
