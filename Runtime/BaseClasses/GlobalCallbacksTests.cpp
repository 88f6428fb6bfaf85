#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Logging/LogAssert.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <set>
#include <vector>

TEST(GlobalCallbacks, HoldsSixtySixEmptyListsByIndex)
{
    static_assert(kGlobalCallbackArrayCount == 66);
    static_assert(sizeof(GlobalCallbacks) == 66 * sizeof(CallbackArrayBase));
    GlobalCallbacks& callbacks = GetGlobalCallbacks();
    EXPECT_EQ(&callbacks, &GetGlobalCallbacks());
    std::set<CallbackArrayBase*> distinct;
    for (int i = 0; i < kGlobalCallbackArrayCount; ++i)
    {
        CallbackArrayBase* array = callbacks.GetArray(i);
        ASSERT_NE(nullptr, array) << i;
        EXPECT_EQ(0u, array->GetCount()) << i;
        EXPECT_FALSE(array->IsInvoking()) << i;
        // Index i is the i-th list of the record.
        EXPECT_EQ(reinterpret_cast<char*>(&callbacks) + i * sizeof(CallbackArrayBase),
                  reinterpret_cast<char*>(array)) << i;
        distinct.insert(array);
    }
    EXPECT_EQ(66u, distinct.size());
    EXPECT_EQ(nullptr, callbacks.GetArray(-1));
    EXPECT_EQ(nullptr, callbacks.GetArray(66));
}

TEST(GlobalCallbacks, NamedListsSitAtTheirIndices)
{
    GlobalCallbacks& g = GetGlobalCallbacks();
    struct Row { int index; CallbackArrayBase* array; };
    const Row rows[] = {
        {0, &g.afterSingleSceneLoad}, {1, &g.timeReset}, {2, &g.playerPauseChanged}, {3, &g.sceneUnloaded},
        {4, &g.sceneObjectsUnloaded}, {5, &g.preloadThreadIteration}, {6, &g.beforeSceneAwake},
        {7, &g.afterSceneAwake}, {10, &g.collectUnloadRoots}, {11, &g.scriptCacheCreated}, {15, &g.globalGameManagersLoaded},
        {17, &g.graphicsInitialized}, {18, &g.playerGraphicsInitialized}, {21, &g.beforeCleanupAllObjects},
        {22, &g.beforeDestroyGameManagers}, {23, &g.afterCleanupAllObjects}, {24, &g.resetRuntimeState},
        {32, &g.playerSessionChanged}, {35, &g.lowMemory}, {36, &g.playerQuit}, {42, &g.beforeFirstSceneLoad},
        {59, &g.logMessage}, {60, &g.activeSceneChanged}, {61, &g.scenesMerged}, {63, &g.lightProbesChanged},
        {64, &g.loadingStep}, {65, &g.gfxDeviceEvent},
    };
    for (const Row& r : rows)
        EXPECT_EQ(g.GetArray(r.index), r.array) << r.index;
}

namespace
{
std::vector<int> s_GlobalCallbackEvents;
void OnDeviceEvent(int32_t type) { s_GlobalCallbackEvents.push_back(type); }
void OnDeviceEventWithData(const void* userData, int32_t type)
{
    s_GlobalCallbackEvents.push_back(*static_cast<const int*>(userData) + type);
}
int s_GlobalCallbackErrors = 0;
void CountGlobalCallbackErrors(const DebugLogEntry& entry)
{
    if (GetLogTypeFromMode(entry.mode) == kLogTypeError)
        ++s_GlobalCallbackErrors;
}
}

TEST(GlobalCallbacks, ListsRegisterInvokeAndUnregister)
{
    CallbackArray<int32_t>& events = GetGlobalCallbacks().gfxDeviceEvent;
    const int offset = 100;
    s_GlobalCallbackEvents.clear();
    ASSERT_TRUE(events.Register(&OnDeviceEvent));
    ASSERT_TRUE(events.Register(&OnDeviceEventWithData, &offset));
    events.Invoke(3);
    events.Unregister(&OnDeviceEvent);
    events.Invoke(4);
    events.Unregister(&OnDeviceEventWithData, &offset);
    events.Invoke(5);
    EXPECT_EQ((std::vector<int>{3, 103, 104}), s_GlobalCallbackEvents);
    EXPECT_EQ(0u, events.GetCount());
}

namespace
{
void Nothing() {}
}

TEST(GlobalCallbacks, EachListTakes128Callbacks)
{
    CallbackArray<>& list = GetGlobalCallbacks().event13;
    s_GlobalCallbackErrors = 0;
    SetLogEntryObserver(&CountGlobalCallbackErrors);
    for (uint32_t i = 0; i < kMaxCallback; ++i)
        ASSERT_TRUE(list.Register(&Nothing));
    EXPECT_FALSE(list.Register(&Nothing));
    SetLogEntryObserver(nullptr);
    EXPECT_EQ(1, s_GlobalCallbackErrors);
    EXPECT_EQ(128u, list.GetCount());
    while (list.GetCount() > 0)
        list.Unregister(&Nothing);
    EXPECT_EQ(0u, GetGlobalCallbacks().GetArray(14)->GetCount()) << "neighbouring list untouched";
}
