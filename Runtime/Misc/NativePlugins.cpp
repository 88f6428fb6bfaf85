#include "Runtime/Misc/NativePlugins.h"
#include <atomic>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
struct alignas(16) NativePluginList
{
    dynamic_array<NativePluginRecord> records{kMemManager};
};

RuntimeStatic<NativePluginList> s_NativePluginList("NativePlugins", "NativePluginList", true, kMemManager);
// Written by the device thread's initialise event, read by the plugin
// interface from any thread.
std::atomic<int32_t> s_NativePluginRenderer{kNativePluginRendererNone};

// The list when it exists; a read never creates it.
const dynamic_array<NativePluginRecord>* NativePluginRecordsIfCreated()
{
    return s_NativePluginList.IsCreated() ? &s_NativePluginList->records : nullptr;
}
} // namespace

void AddNativePlugin(const NativePluginRecord& record)
{
    s_NativePluginList->records.push_back(record);
}

int32_t GetNativePluginCount()
{
    const dynamic_array<NativePluginRecord>* records = NativePluginRecordsIfCreated();
    return records != nullptr ? static_cast<int32_t>(records->size()) : 0;
}

void PluginsGfxDeviceEvent(void* /*reserved*/, int32_t rendererType, int32_t eventType)
{
    if (eventType == kGfxDeviceEventInitialize)
        s_NativePluginRenderer.store(rendererType, std::memory_order_release);

    GetGlobalCallbacks().gfxDeviceEvent.Invoke(eventType);

    // Index and size are read afresh each step: a plugin may add another (the
    // array may move), and the added one is called too.
    for (size_t i = 0; i < static_cast<size_t>(GetNativePluginCount()); ++i)
    {
        const NativePluginDeviceEventFunction function = s_NativePluginList->records[i].deviceEventFunction;
        if (function != nullptr)
            function(nullptr, rendererType, eventType);
    }
}

void PluginsRenderMarker(int32_t eventID)
{
    GfxDevice* device = GetGfxDeviceIfExists();
    if (device == nullptr)
        return;
    for (size_t i = 0; i < static_cast<size_t>(GetNativePluginCount()); ++i)
    {
        const NativePluginRenderEventFunction function = s_NativePluginList->records[i].renderEventFunction;
        if (function == nullptr)
            continue;
        device->BeginPluginRendering();
        function(eventID);
        device->EndPluginRendering();
    }
}

int32_t GetNativePluginRenderer()
{
    return s_NativePluginRenderer.load(std::memory_order_acquire);
}

int32_t GetPluginAudioEffectDefinitions(int32_t index, PluginAudioEffectDefinition** definitions)
{
    if (index < 0 || index >= GetNativePluginCount())
        return 0;
    const NativePluginAudioEffectDefinitionsFunction function =
        s_NativePluginList->records[static_cast<size_t>(index)].audioEffectDefinitionsFunction;
    return function != nullptr ? function(definitions) : 0;
}
