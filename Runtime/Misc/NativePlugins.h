#pragma once
// The native plugin list and the fan-out of graphics device events to it.
//
// A graphics backend announces its device's life through
// PluginsGfxDeviceEvent: first to the engine's own listeners
// (GlobalCallbacks::gfxDeviceEvent), then to every plugin of the list that
// has a device event function. The device's custom-marker command runs
// PluginsRenderMarker, which calls each plugin's render event function
// between the device's BeginPluginRendering and EndPluginRendering. The audio
// manager reads the list for the audio effects plugins provide.
//
// Nothing in the engine loads plugins: the list starts empty and
// AddNativePlugin is the operation a plugin loader fills it with. The list
// is created on first use (label Manager) and freed at engine shutdown.
//
// The list takes no lock: change it only while no graphics device exists.
// PluginsGfxDeviceEvent runs on the thread that creates and destroys the
// backend device, PluginsRenderMarker on the thread that executes device
// commands.
#include <cstdint>

// The device event types of PluginsGfxDeviceEvent.
enum GfxDeviceEventType : int32_t
{
    kGfxDeviceEventInitialize = 0,
    kGfxDeviceEventShutdown = 1
};

// The renderer recorded before any device announced itself.
inline constexpr int32_t kNativePluginRendererNone = -1;

// An audio effect a plugin describes; the audio module gives it its layout.
struct PluginAudioEffectDefinition;

// Called with (reserved pointer, always null; renderer type; event type).
using NativePluginDeviceEventFunction = void (*)(void* reserved, int32_t rendererType, int32_t eventType);
// Called with the custom marker's event ID.
using NativePluginRenderEventFunction = void (*)(int32_t eventID);
// Stores the plugin's array of audio effect definitions through the out
// pointer and answers how many it holds.
using NativePluginAudioEffectDefinitionsFunction = int32_t (*)(PluginAudioEffectDefinition** definitions);

// One loaded plugin; any function may be null.
struct NativePluginRecord
{
    NativePluginDeviceEventFunction deviceEventFunction = nullptr;
    NativePluginRenderEventFunction renderEventFunction = nullptr;
    NativePluginAudioEffectDefinitionsFunction audioEffectDefinitionsFunction = nullptr;
};

// Appends a plugin at the end of the list.
void AddNativePlugin(const NativePluginRecord& record);
// The number of plugins in the list.
int32_t GetNativePluginCount();

// A device event: event 0 (initialise) first records `rendererType` as the
// current renderer; then GlobalCallbacks::gfxDeviceEvent is raised with the
// event type, and every plugin with a device event function is called with
// (null, renderer type, event type) in list order. The list is read again
// after each call, so a plugin added meanwhile is called too.
void PluginsGfxDeviceEvent(void* reserved, int32_t rendererType, int32_t eventType);
// Without a current graphics device, nothing. Otherwise, for each plugin with
// a render event function: the device's BeginPluginRendering, the function
// with `eventID`, the device's EndPluginRendering.
void PluginsRenderMarker(int32_t eventID);
// The renderer type of the last initialise event (what the native plugin
// interface answers as the current renderer); kNativePluginRendererNone
// before any.
int32_t GetNativePluginRenderer();
// The plugin at `index`'s audio effect definitions: their count, with the
// array stored through `definitions`. 0, with `definitions` left untouched,
// when the index is outside the list or the plugin has no such function.
int32_t GetPluginAudioEffectDefinitions(int32_t index, PluginAudioEffectDefinition** definitions);
