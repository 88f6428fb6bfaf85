#include "Runtime/Misc/NativePlugins.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
std::vector<std::string> s_NativePluginCalls;

void NativePluginsNote(const std::string& text)
{
    s_NativePluginCalls.push_back(text);
}

void PluginA(void* reserved, int32_t renderer, int32_t event)
{
    NativePluginsNote("A:" + std::string(reserved == nullptr ? "null" : "set") + "," + std::to_string(renderer) + "," +
                      std::to_string(event));
}
void PluginB(void*, int32_t renderer, int32_t event)
{
    NativePluginsNote("B:" + std::to_string(renderer) + "," + std::to_string(event));
}
// Adds B to the list while the list is being walked.
void PluginAddingB(void*, int32_t, int32_t)
{
    NativePluginsNote("adder");
    NativePluginRecord b;
    b.deviceEventFunction = &PluginB;
    AddNativePlugin(b);
}

void ListenerPlain(int32_t event)
{
    NativePluginsNote("plain:" + std::to_string(event));
}
void ListenerWithData(const void* userData, int32_t event)
{
    NativePluginsNote(std::string(static_cast<const char*>(userData)) + ":" + std::to_string(event));
}
// Removes itself and the plain listener while the list is invoked.
void ListenerRemovingItself(int32_t event)
{
    NativePluginsNote("remover:" + std::to_string(event));
    GetGlobalCallbacks().gfxDeviceEvent.Unregister(&ListenerRemovingItself);
    GetGlobalCallbacks().gfxDeviceEvent.Unregister(&ListenerPlain);
}

RecordingGfxDevice* s_NativePluginDevice = nullptr;
void RenderEventA(int32_t eventID)
{
    // The device's calls so far tell whether the bracket was opened first.
    const bool inside = s_NativePluginDevice != nullptr && !s_NativePluginDevice->GetCalls().empty() &&
                        s_NativePluginDevice->GetCalls().back() == RecordingGfxDevice::kCallBeginPluginRendering;
    NativePluginsNote("renderA:" + std::to_string(eventID) + (inside ? ":inside" : ""));
}
void RenderEventB(int32_t eventID)
{
    NativePluginsNote("renderB:" + std::to_string(eventID));
}

PluginAudioEffectDefinition* const kNativePluginsAudioArray = reinterpret_cast<PluginAudioEffectDefinition*>(0x1000);
int32_t ThreeAudioEffects(PluginAudioEffectDefinition** definitions)
{
    *definitions = kNativePluginsAudioArray;
    return 3;
}

class NativePluginsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExecuteInitializations();
        s_NativePluginCalls.clear();
    }
    void TearDown() override
    {
        CallbackArray<int32_t>& events = GetGlobalCallbacks().gfxDeviceEvent;
        while (events.GetCount() > 0)
            events.RemoveAt(0);
        SetGfxDevice(nullptr);
        s_NativePluginDevice = nullptr;
        // Frees the list: the next test starts with an empty one.
        ExecuteCleanups();
    }

    static void Add(NativePluginDeviceEventFunction device, NativePluginRenderEventFunction render = nullptr,
                    NativePluginAudioEffectDefinitionsFunction audio = nullptr)
    {
        NativePluginRecord record;
        record.deviceEventFunction = device;
        record.renderEventFunction = render;
        record.audioEffectDefinitionsFunction = audio;
        AddNativePlugin(record);
    }
};
} // namespace

TEST_F(NativePluginsTest, InitialiseRecordsTheRendererAndRaisesTheListenersOnceWithAnEmptyList)
{
    ASSERT_EQ(0, GetNativePluginCount());
    GetGlobalCallbacks().gfxDeviceEvent.Register(&ListenerPlain);
    PluginsGfxDeviceEvent(nullptr, 16, kGfxDeviceEventInitialize);
    EXPECT_EQ(16, GetNativePluginRenderer());
    EXPECT_EQ((std::vector<std::string>{"plain:0"}), s_NativePluginCalls);

    // A shutdown event leaves the recorded renderer alone.
    PluginsGfxDeviceEvent(nullptr, 11, kGfxDeviceEventShutdown);
    EXPECT_EQ(16, GetNativePluginRenderer());
    EXPECT_EQ((std::vector<std::string>{"plain:0", "plain:1"}), s_NativePluginCalls);
}

TEST_F(NativePluginsTest, ListenersGetTheirUserDataFirstAndRemovalsDuringTheEventAreCompactedAfterwards)
{
    CallbackArray<int32_t>& events = GetGlobalCallbacks().gfxDeviceEvent;
    static const char kTag[] = "tagged";
    events.Register(&ListenerRemovingItself);
    events.Register(&ListenerWithData, kTag);
    events.Register(&ListenerPlain);
    PluginsGfxDeviceEvent(nullptr, 8, kGfxDeviceEventInitialize);
    // The plain listener was removed before its turn; the list is compacted
    // once the event is over.
    EXPECT_EQ((std::vector<std::string>{"remover:0", "tagged:0"}), s_NativePluginCalls);
    ASSERT_EQ(1u, events.GetCount());
    EXPECT_TRUE(events.IsRegistered(&ListenerWithData, kTag));
    PluginsGfxDeviceEvent(nullptr, 8, kGfxDeviceEventShutdown);
    EXPECT_EQ((std::vector<std::string>{"remover:0", "tagged:0", "tagged:1"}), s_NativePluginCalls);
}

TEST_F(NativePluginsTest, PluginsAreCalledAfterTheListenersInListOrderIncludingOnesAddedMeanwhile)
{
    GetGlobalCallbacks().gfxDeviceEvent.Register(&ListenerPlain);
    Add(&PluginA);
    Add(nullptr); // no device event function: skipped
    Add(&PluginAddingB);
    EXPECT_EQ(3, GetNativePluginCount());
    PluginsGfxDeviceEvent(nullptr, 16, kGfxDeviceEventInitialize);
    EXPECT_EQ((std::vector<std::string>{"plain:0", "A:null,16,0", "adder", "B:16,0"}), s_NativePluginCalls);
    EXPECT_EQ(4, GetNativePluginCount());
}

TEST_F(NativePluginsTest, RenderMarkerDoesNothingWithoutADevice)
{
    Add(nullptr, &RenderEventA);
    PluginsRenderMarker(5);
    EXPECT_TRUE(s_NativePluginCalls.empty());
}

TEST_F(NativePluginsTest, RenderMarkerBracketsEachPluginsRenderEventOnTheDevice)
{
    RecordingGfxDevice device;
    SetGfxDevice(&device);
    s_NativePluginDevice = &device;
    Add(&PluginA, &RenderEventA);
    Add(&PluginB);                   // no render event function
    Add(nullptr, &RenderEventB);
    PluginsRenderMarker(42);
    EXPECT_EQ((std::vector<std::string>{"renderA:42:inside", "renderB:42"}), s_NativePluginCalls);
    using Call = RecordingGfxDevice::CallKind;
    EXPECT_EQ((std::vector<Call>{RecordingGfxDevice::kCallBeginPluginRendering, RecordingGfxDevice::kCallEndPluginRendering,
                                 RecordingGfxDevice::kCallBeginPluginRendering, RecordingGfxDevice::kCallEndPluginRendering}),
              device.GetCalls());
}

TEST_F(NativePluginsTest, AudioEffectDefinitionsComeFromThePluginAtTheIndex)
{
    PluginAudioEffectDefinition* const untouched = reinterpret_cast<PluginAudioEffectDefinition*>(0x2000);
    PluginAudioEffectDefinition* definitions = untouched;
    EXPECT_EQ(0, GetPluginAudioEffectDefinitions(0, &definitions)) << "empty list";
    EXPECT_EQ(untouched, definitions);

    Add(&PluginA);
    Add(nullptr, nullptr, &ThreeAudioEffects);
    EXPECT_EQ(0, GetPluginAudioEffectDefinitions(0, &definitions)) << "plugin without audio effects";
    EXPECT_EQ(untouched, definitions);
    for (int32_t index : {2, 3, -1})
    {
        EXPECT_EQ(0, GetPluginAudioEffectDefinitions(index, &definitions)) << index;
        EXPECT_EQ(untouched, definitions) << index;
    }
    EXPECT_EQ(3, GetPluginAudioEffectDefinitions(1, &definitions));
    EXPECT_EQ(kNativePluginsAudioArray, definitions);
}
