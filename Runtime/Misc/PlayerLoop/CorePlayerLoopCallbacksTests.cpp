#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/Misc/PlayerLoop/CorePlayerLoopCallbacks.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopForTests.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoopScriptClassesForTests.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"

namespace
{
using namespace playerlooptests;
using script::Calls;

// The rows of the core's systems.
const std::set<int32_t> kCoreTestRows = {0,  1,  7,  11, 12, 14, 15, 16, 20, 21, 22, 23, 27, 30,  32,  38,  42,  49,  52,  55,  59,  60,  61,
                                         71, 73, 75, 79, 83, 84, 87, 92, 94, 95, 96, 98, 99, 100, 101, 102, 103, 104, 105, 106, 109, 111};

// The conditions a system can depend on, and the state of one run.
enum CoreTestNeed : uint32_t
{
    kNeedsNothing = 0,
    kNeedsPlaying = 1u << 0,
    kNeedsRender = 1u << 1,
    kNeedsBatchMode = 1u << 2,
    kNeedsNoBatchMode = 1u << 3,
    kNeedsValidDevice = 1u << 4,
    kNeedsPresentTiming0 = 1u << 5,
    kNeedsPresentTiming1 = 1u << 6,
};

struct CoreTestWorld
{
    bool playing;
    bool render;
    bool batchMode;
    bool deviceValid;
    int32_t presentTiming;
};
CoreTestWorld s_CoreTestWorld;

bool CoreTestSatisfies(uint32_t needs, const CoreTestWorld& world)
{
    return ((needs & kNeedsPlaying) == 0 || world.playing) && ((needs & kNeedsRender) == 0 || world.render) &&
           ((needs & kNeedsBatchMode) == 0 || world.batchMode) && ((needs & kNeedsNoBatchMode) == 0 || !world.batchMode) &&
           ((needs & kNeedsValidDevice) == 0 || world.deviceValid) &&
           ((needs & kNeedsPresentTiming0) == 0 || world.presentTiming == 0) &&
           ((needs & kNeedsPresentTiming1) == 0 || world.presentTiming == 1);
}

std::vector<std::string>& HookCalls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

#define CORE_TEST_HOOK(name) [] { HookCalls().push_back(name); }

bool s_CoreTestTextFieldInput = false;
bool s_CoreTestUsesOnMouseEvents = true;

// Every hook records its name; the queries answer from the test's world.
void InstallRecordingHooks()
{
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    hooks.updateMotionVectors = CORE_TEST_HOOK("updateMotionVectors");
    hooks.batchModeUpdate = CORE_TEST_HOOK("batchModeUpdate");
    hooks.notifyInvisible = CORE_TEST_HOOK("notifyInvisible");
    hooks.updateAllRenderers = CORE_TEST_HOOK("updateAllRenderers");
    hooks.clearImmediateRenderers = CORE_TEST_HOOK("clearImmediateRenderers");
    hooks.asyncUploadTimeSlicedUpdate = CORE_TEST_HOOK("asyncUploadTimeSlicedUpdate");
    hooks.updateTextureStreaming = CORE_TEST_HOOK("updateTextureStreaming");
    hooks.updateCustomRenderTextures = CORE_TEST_HOOK("updateCustomRenderTextures");
    hooks.releaseUnusedRenderBuffers = [](int32_t frames) {
        HookCalls().push_back("releaseUnusedRenderBuffers(" + std::to_string(frames) + ")");
    };
    hooks.reportShaderErrors = CORE_TEST_HOOK("reportShaderErrors");
    hooks.processMouseInWindow = CORE_TEST_HOOK("processMouseInWindow");
    hooks.updateResolution = CORE_TEST_HOOK("updateResolution");
    hooks.processInput = CORE_TEST_HOOK("processInput");
    hooks.getTextFieldInput = [] { return s_CoreTestTextFieldInput; };
    hooks.resetInputState = CORE_TEST_HOOK("resetInputState");
    hooks.inputEndFrame = CORE_TEST_HOOK("inputEndFrame");
    hooks.clearGUIEvents = CORE_TEST_HOOK("clearGUIEvents");
    hooks.updatePreloading = CORE_TEST_HOOK("updatePreloading");
    hooks.runEndOfFrameCallbacks = CORE_TEST_HOOK("runEndOfFrameCallbacks");
    hooks.deliverPlatformEvents = CORE_TEST_HOOK("deliverPlatformEvents");
    hooks.drainSendMessageQueue = CORE_TEST_HOOK("drainSendMessageQueue");
    hooks.presentBeforeUpdate = CORE_TEST_HOOK("presentBeforeUpdate");
    hooks.renderFrameWithoutPresent = CORE_TEST_HOOK("renderFrameWithoutPresent");
    hooks.presentAfterDraw = CORE_TEST_HOOK("presentAfterDraw");
    hooks.presentsAfterDraw = [] { return s_CoreTestWorld.presentTiming; };
    hooks.isDeviceValid = [] { return s_CoreTestWorld.deviceValid; };
    hooks.resetFrameStats = CORE_TEST_HOOK("resetFrameStats");
    hooks.isBatchMode = [] { return s_CoreTestWorld.batchMode; };
    hooks.usesOnMouseEvents = [] { return s_CoreTestUsesOnMouseEvents; };

    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    table.updateCanvasesHooks[0] = CORE_TEST_HOOK("updateCanvases[0]");
    table.updateCanvasesHooks[1] = CORE_TEST_HOOK("updateCanvases[1]");
    table.emitCanvasGeometryHooks[0] = CORE_TEST_HOOK("emitCanvasGeometry[0]");
    table.emitCanvasGeometryHooks[1] = CORE_TEST_HOOK("emitCanvasGeometry[1]");
    table.frameStartedHooks[0] = CORE_TEST_HOOK("frameStarted[0]");
    table.frameStartedHooks[1] = CORE_TEST_HOOK("frameStarted[1]");
    table.frameStartedHooks[2] = CORE_TEST_HOOK("frameStarted[2]");
    table.frameCompleteHook = CORE_TEST_HOOK("frameComplete");
    table.framePostPresentHook = CORE_TEST_HOOK("framePostPresent");
    table.cleanupCachedDataHook = CORE_TEST_HOOK("cleanupCachedData");
}

class CorePlayerLoopCallbacks : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        HookCalls().clear();
        Calls().clear();
        s_CoreTestTextFieldInput = false;
        s_CoreTestUsesOnMouseEvents = true;
        RegisterCorePlayerLoopCallbacks();
    }

    // Runs the system of `row` in the given world.
    static void Run(int32_t row, const CoreTestWorld& world)
    {
        s_CoreTestWorld = world;
        SetIsPlayingThisFrame(world.playing);
        SetPlayerLoopRenderFlag(world.render);
        Slot(row)();
    }
    static void Run(int32_t row) { Run(row, CoreTestWorld{true, true, false, true, 0}); }
};
} // namespace

TEST_F(CorePlayerLoopCallbacks, RegistrationFillsTheCoreSlotsAndTheFourthFrameStartedHook)
{
    for (int32_t row = 0; row < kPlayerLoopSystemCount; ++row)
        EXPECT_EQ(Slot(row) != nullptr, kCoreTestRows.count(row) != 0) << GetPlayerLoopSystemName(row);
    EXPECT_EQ(kCoreTestRows.size(), 45u);

    // The behaviour and delayed-call passes are the core's systems of their rows.
    EXPECT_EQ(Slot(kPlayerLoopEarlyUpdateScriptRunDelayedStartupFrame), &ScriptRunDelayedStartupFrame);
    EXPECT_EQ(Slot(kPlayerLoopFixedUpdateScriptRunBehaviourFixedUpdate), &ScriptRunBehaviourFixedUpdate);
    EXPECT_EQ(Slot(kPlayerLoopFixedUpdateScriptRunDelayedFixedFrameRate), &ScriptRunDelayedFixedFrameRate);
    EXPECT_EQ(Slot(kPlayerLoopUpdateScriptRunBehaviourUpdate), &ScriptRunBehaviourUpdate);
    EXPECT_EQ(Slot(kPlayerLoopUpdateScriptRunDelayedDynamicFrameRate), &ScriptRunDelayedDynamicFrameRate);
    EXPECT_EQ(Slot(kPlayerLoopPreLateUpdateScriptRunBehaviourLateUpdate), &ScriptRunBehaviourLateUpdate);
    EXPECT_EQ(Slot(kPlayerLoopPostLateUpdateScriptRunDelayedDynamicFrameRate), &ScriptRunDelayedDynamicFrameRate);
    EXPECT_EQ(Slot(kPlayerLoopPostLateUpdateMemoryFrameMaintenance), &AllocatorFrameMaintenanceCallback);

    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    EXPECT_EQ(table.frameStartedHooks[3], &PlayerLoopInvokeOnBeforeRender);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table.frameStartedHooks[i], nullptr) << "left to their modules";
    EXPECT_EQ(table.frameCompleteHook, nullptr);
}

TEST_F(CorePlayerLoopCallbacks, EveryCoreSystemRunsWithoutItsModules)
{
    for (int32_t row : kCoreTestRows)
        for (const bool flag : {false, true})
        {
            SetIsPlayingThisFrame(flag);
            SetPlayerLoopRenderFlag(flag);
            Slot(row)();
        }
    EXPECT_TRUE(HookCalls().empty());
}

TEST_F(CorePlayerLoopCallbacks, EachSystemCallsItsHookOnlyWhenItsConditionsHold)
{
    InstallRecordingHooks();
    struct Case
    {
        int32_t row;
        const char* hook;
        uint32_t needs;
    };
    const Case cases[] = {
        {kPlayerLoopInitializationAsyncUploadTimeSlicedUpdate, "asyncUploadTimeSlicedUpdate", kNeedsNothing},
        {kPlayerLoopEarlyUpdateProcessMouseInWindow, "processMouseInWindow", kNeedsNoBatchMode},
        {kPlayerLoopEarlyUpdatePresentBeforeUpdate, "presentBeforeUpdate", kNeedsNoBatchMode},
        {kPlayerLoopEarlyUpdateResetFrameStatsAfterPresent, "resetFrameStats", kNeedsPresentTiming0},
        {kPlayerLoopEarlyUpdateUpdateTextureStreamingManager, "updateTextureStreaming", kNeedsNothing},
        {kPlayerLoopEarlyUpdateUpdatePreloading, "updatePreloading", kNeedsNothing},
        {kPlayerLoopEarlyUpdateRendererNotifyInvisible, "notifyInvisible", kNeedsRender},
        {kPlayerLoopEarlyUpdateUpdateInputManager, "processInput", kNeedsPlaying},
        {kPlayerLoopEarlyUpdateDeliverIosPlatformEvents, "deliverPlatformEvents", kNeedsNothing},
        {kPlayerLoopPostLateUpdateUpdateCustomRenderTextures, "updateCustomRenderTextures", kNeedsRender | kNeedsValidDevice},
        {kPlayerLoopPostLateUpdateUpdateAllRenderers, "updateAllRenderers", kNeedsNothing},
        {kPlayerLoopPostLateUpdateProcessWebSendMessages, "drainSendMessageQueue", kNeedsNothing},
        {kPlayerLoopPostLateUpdateFinishFrameRendering, "renderFrameWithoutPresent", kNeedsRender | kNeedsNoBatchMode},
        {kPlayerLoopPostLateUpdateBatchModeUpdate, "batchModeUpdate", kNeedsRender | kNeedsBatchMode},
        {kPlayerLoopPostLateUpdatePlayerSendFrameComplete, "frameComplete", kNeedsRender},
        {kPlayerLoopPostLateUpdatePresentAfterDraw, "presentAfterDraw", kNeedsRender | kNeedsNoBatchMode},
        {kPlayerLoopPostLateUpdateClearImmediateRenderers, "clearImmediateRenderers", kNeedsNothing},
        {kPlayerLoopPostLateUpdatePlayerSendFramePostPresent, "framePostPresent", kNeedsRender},
        {kPlayerLoopPostLateUpdateUpdateResolution, "updateResolution", kNeedsNothing},
        {kPlayerLoopPostLateUpdateInputEndFrame, "inputEndFrame", kNeedsNothing},
        {kPlayerLoopPostLateUpdateTriggerEndOfFrameCallbacks, "runEndOfFrameCallbacks", kNeedsNothing},
        {kPlayerLoopPostLateUpdateGUIClearEvents, "clearGUIEvents", kNeedsNothing},
        {kPlayerLoopPostLateUpdateShaderHandleErrors, "reportShaderErrors", kNeedsNothing},
        {kPlayerLoopPostLateUpdateProfilerEndFrame, "resetFrameStats", kNeedsPresentTiming1},
    };
    for (const Case& c : cases)
        for (uint32_t bits = 0; bits < 32; ++bits)
            for (const int32_t timing : {-1, 0, 1})
            {
                const CoreTestWorld world{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, timing};
                HookCalls().clear();
                Run(c.row, world);
                const std::vector<std::string> expected =
                    CoreTestSatisfies(c.needs, world) ? std::vector<std::string>{c.hook} : std::vector<std::string>{};
                EXPECT_EQ(HookCalls(), expected) << GetPlayerLoopSystemName(c.row) << " playing " << world.playing
                                                 << " render " << world.render << " batch " << world.batchMode << " valid "
                                                 << world.deviceValid << " timing " << timing;
            }
}

TEST_F(CorePlayerLoopCallbacks, EmptySystemsCallNothing)
{
    InstallRecordingHooks();
    for (const int32_t row : {kPlayerLoopEarlyUpdateGpuTimestamp, kPlayerLoopEarlyUpdateClearLines, kPlayerLoopFixedUpdateClearLines})
        Run(row);
    EXPECT_TRUE(HookCalls().empty());
}

TEST_F(CorePlayerLoopCallbacks, PlayerUpdateTimeUpdatesMotionVectorsThenTheClocks)
{
    TimeManager* timeManager = MakeTimeManager();
    static TimeManager* s_Manager;
    s_Manager = timeManager;
    GetPlayerLoopCoreHooks().updateMotionVectors = [] {
        HookCalls().push_back("motion vectors at frame " + std::to_string(s_Manager->GetFrameCount()));
    };
    Run(kPlayerLoopInitializationPlayerUpdateTime);
    EXPECT_EQ(HookCalls(), std::vector<std::string>{"motion vectors at frame 0"});
    EXPECT_EQ(timeManager->GetFrameCount(), 1);
}

TEST_F(CorePlayerLoopCallbacks, CleanupCachedDataReleasesRenderBuffersUnusedFor15FramesThenCallsItsHook)
{
    InstallRecordingHooks();
    Run(kPlayerLoopEarlyUpdatePlayerCleanupCachedData);
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"releaseUnusedRenderBuffers(15)", "cleanupCachedData"}));
}

TEST_F(CorePlayerLoopCallbacks, HookSlotsRunInTheirOrder)
{
    InstallRecordingHooks();
    Run(kPlayerLoopPostLateUpdatePlayerSendFrameStarted);
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"frameStarted[0]", "frameStarted[1]", "frameStarted[2]"}));
    EXPECT_EQ(Calls(), std::vector<std::string>{"Application.InvokeOnBeforeRender"}) << "the fourth, last";

    HookCalls().clear();
    Run(kPlayerLoopPostLateUpdatePlayerUpdateCanvases);
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"updateCanvases[0]", "updateCanvases[1]"}));

    HookCalls().clear();
    Run(kPlayerLoopPostLateUpdatePlayerEmitCanvasGeometry);
    EXPECT_EQ(HookCalls(), (std::vector<std::string>{"emitCanvasGeometry[1]", "emitCanvasGeometry[0]"}));
}

TEST_F(CorePlayerLoopCallbacks, MouseEventsAreSentWhilePlayingWhenTheBuildUsesThem)
{
    InstallRecordingHooks();
    for (const bool playing : {false, true})
        for (const bool uses : {false, true})
        {
            Calls().clear();
            s_CoreTestUsesOnMouseEvents = uses;
            Run(kPlayerLoopPreUpdateSendMouseEvents, CoreTestWorld{playing, true, false, true, 0});
            const std::vector<std::string> expected = playing && uses
                                                          ? std::vector<std::string>{"SendMouseEvents.DoSendMouseEvents(1)"}
                                                          : std::vector<std::string>{};
            EXPECT_EQ(Calls(), expected) << "playing " << playing << " uses " << uses;
        }
}

TEST_F(CorePlayerLoopCallbacks, ScriptTasksRunThroughTheSynchronizationContext)
{
    Run(kPlayerLoopUpdateScriptRunDelayedTasks);
    EXPECT_EQ(Calls(), std::vector<std::string>{"NuvexSynchronizationContext.ExecuteTasks"});
}

TEST_F(CorePlayerLoopCallbacks, InputStateResetsOnlyWhenATextFieldStartedTakingInputDuringTheFrame)
{
    InstallRecordingHooks();
    struct Case
    {
        bool atPreUpdate;
        bool atPostLateUpdate;
        bool resets;
    };
    const Case cases[] = {{false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    for (const Case& c : cases)
    {
        HookCalls().clear();
        s_CoreTestTextFieldInput = c.atPreUpdate;
        Run(kPlayerLoopPreUpdateCheckTexFieldInput);
        s_CoreTestTextFieldInput = c.atPostLateUpdate;
        Run(kPlayerLoopPostLateUpdateResetInputAxis);
        EXPECT_EQ(HookCalls().size(), c.resets ? 1u : 0u) << c.atPreUpdate << " then " << c.atPostLateUpdate;
    }
}

TEST_F(CorePlayerLoopCallbacks, FrameCompleteRunsEndOfFrameDelayedCallsBeforeItsHook)
{
    InstallRecordingHooks();
    MakeTimeManager();
    DelayedCallManager* delayed = MakeDelayedCallManager();
    const auto record = [](Object*, void*) -> int32_t {
        HookCalls().push_back("end-of-frame call");
        return 1;
    };
    delayed->CallDelayed(record, delayed->GetInstanceID(), nullptr, nullptr, kEndOfFrame, 0.0f, 0.0f);
    for (const bool render : {false, true})
    {
        HookCalls().clear();
        Run(kPlayerLoopPostLateUpdatePlayerSendFrameComplete, CoreTestWorld{true, render, false, true, 0});
        const std::vector<std::string> expected =
            render ? std::vector<std::string>{"end-of-frame call", "frameComplete"} : std::vector<std::string>{};
        EXPECT_EQ(HookCalls(), expected) << "render " << render;
    }
}

TEST_F(CorePlayerLoopCallbacks, MainThreadJobsRunTheReleasesQueuedByOtherThreads)
{
    static int s_Released;
    s_Released = 0;
    std::thread other([] { ReleaseOnMainThread([](void*) { ++s_Released; }, nullptr); });
    other.join();
    ASSERT_EQ(GetPendingMainThreadReleaseCount(), 1u);
    Run(kPlayerLoopEarlyUpdateExecuteMainThreadJobs);
    EXPECT_EQ(s_Released, 1);
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}

TEST_F(CorePlayerLoopCallbacks, ApplicationMessagesAreDefinedAsScriptMessages)
{
    struct Case
    {
        const ScriptMessageId& message;
        const char* name;
        const NativeTypeRecord* parameter;
    };
    const Case cases[] = {{kOnApplicationPause, "OnApplicationPause", TypeOf<bool>()},
                          {kOnApplicationFocus, "OnApplicationFocus", TypeOf<bool>()},
                          {kOnApplicationQuit, "OnApplicationQuit", nullptr}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.message.GetName(), c.name);
        EXPECT_EQ(c.message.GetOptions(), 1) << c.name;
        EXPECT_EQ(c.message.GetParameterType(), c.parameter) << c.name;
    }
}

#undef CORE_TEST_HOOK
