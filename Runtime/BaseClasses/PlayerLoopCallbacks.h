#pragma once
// What every engine module shares with the player loop (the frame): the
// callback table whose slots the modules fill, the names and order of the
// 112 default systems, the per-frame flags the systems read, and the hooks
// through which the core's own systems reach modules that own the work.
//
// A module stores its function in its system's slot (or in a hook) when it
// starts and may clear it when it shuts down; the loop reads each slot at
// every visit, so a change takes effect at the next visit without rebuilding
// anything. An empty slot or hook does nothing.
//
// Everything here is main thread only and unsynchronised: modules fill their
// slots during start-up, before the first frame.
#include <cstdint>

struct ScriptingClass;

// The default systems in loop order: X(phase, name). The system's full name is
// "<phase>/<name>"; its row number is its position in this list.
#define NUVEX_PLAYER_LOOP_SYSTEMS(X)                                  \
    X(Initialization, PlayerUpdateTime)                              \
    X(Initialization, AsyncUploadTimeSlicedUpdate)                   \
    X(Initialization, SynchronizeInputs)                             \
    X(Initialization, SynchronizeState)                              \
    X(Initialization, XREarlyUpdate)                                 \
    X(EarlyUpdate, PollPlayerConnection)                             \
    X(EarlyUpdate, ProfilerStartFrame)                               \
    X(EarlyUpdate, GpuTimestamp)                                     \
    X(EarlyUpdate, NuvexConnectClientUpdate)                         \
    X(EarlyUpdate, CloudWebServicesUpdate)                           \
    X(EarlyUpdate, NuvexWebRequestUpdate)                            \
    X(EarlyUpdate, ExecuteMainThreadJobs)                            \
    X(EarlyUpdate, ProcessMouseInWindow)                             \
    X(EarlyUpdate, ClearIntermediateRenderers)                       \
    X(EarlyUpdate, ClearLines)                                       \
    X(EarlyUpdate, PresentBeforeUpdate)                              \
    X(EarlyUpdate, ResetFrameStatsAfterPresent)                      \
    X(EarlyUpdate, UpdateAllNuvexWebStreams)                         \
    X(EarlyUpdate, UpdateAsyncReadbackManager)                       \
    X(EarlyUpdate, UpdateStreamingManager)                           \
    X(EarlyUpdate, UpdateTextureStreamingManager)                    \
    X(EarlyUpdate, UpdatePreloading)                                 \
    X(EarlyUpdate, RendererNotifyInvisible)                          \
    X(EarlyUpdate, PlayerCleanupCachedData)                          \
    X(EarlyUpdate, UpdateMainGameViewRect)                           \
    X(EarlyUpdate, UpdateCanvasRectTransform)                        \
    X(EarlyUpdate, XRUpdate)                                         \
    X(EarlyUpdate, UpdateInputManager)                               \
    X(EarlyUpdate, ProcessRemoteInput)                               \
    X(EarlyUpdate, TangoUpdate)                                      \
    X(EarlyUpdate, ScriptRunDelayedStartupFrame)                     \
    X(EarlyUpdate, UpdateKinect)                                     \
    X(EarlyUpdate, DeliverIosPlatformEvents)                         \
    X(EarlyUpdate, DispatchEventQueueEvents)                         \
    X(EarlyUpdate, DirectorSampleTime)                               \
    X(EarlyUpdate, PhysicsResetInterpolatedTransformPosition)        \
    X(EarlyUpdate, SpriteAtlasManagerUpdate)                         \
    X(EarlyUpdate, PerformanceAnalyticsUpdate)                       \
    X(FixedUpdate, ClearLines)                                       \
    X(FixedUpdate, NewInputFixedUpdate)                              \
    X(FixedUpdate, DirectorFixedSampleTime)                          \
    X(FixedUpdate, AudioFixedUpdate)                                 \
    X(FixedUpdate, ScriptRunBehaviourFixedUpdate)                    \
    X(FixedUpdate, DirectorFixedUpdate)                              \
    X(FixedUpdate, LegacyFixedAnimationUpdate)                       \
    X(FixedUpdate, XRFixedUpdate)                                    \
    X(FixedUpdate, PhysicsFixedUpdate)                               \
    X(FixedUpdate, Physics2DFixedUpdate)                             \
    X(FixedUpdate, DirectorFixedUpdatePostPhysics)                   \
    X(FixedUpdate, ScriptRunDelayedFixedFrameRate)                   \
    X(PreUpdate, PhysicsUpdate)                                      \
    X(PreUpdate, Physics2DUpdate)                                    \
    X(PreUpdate, CheckTexFieldInput)                                 \
    X(PreUpdate, IMGUISendQueuedEvents)                              \
    X(PreUpdate, NewInputUpdate)                                     \
    X(PreUpdate, SendMouseEvents)                                    \
    X(PreUpdate, AIUpdate)                                           \
    X(PreUpdate, WindUpdate)                                         \
    X(PreUpdate, UpdateVideo)                                        \
    X(Update, ScriptRunBehaviourUpdate)                              \
    X(Update, ScriptRunDelayedDynamicFrameRate)                      \
    X(Update, ScriptRunDelayedTasks)                                 \
    X(Update, DirectorUpdate)                                        \
    X(PreLateUpdate, AIUpdatePostScript)                             \
    X(PreLateUpdate, DirectorUpdateAnimationBegin)                   \
    X(PreLateUpdate, LegacyAnimationUpdate)                          \
    X(PreLateUpdate, DirectorUpdateAnimationEnd)                     \
    X(PreLateUpdate, DirectorDeferredEvaluate)                       \
    X(PreLateUpdate, NuvexNetUpdate)                                 \
    X(PreLateUpdate, EndGraphicsJobsLate)                            \
    X(PreLateUpdate, ParticleSystemBeginUpdateAll)                   \
    X(PreLateUpdate, ScriptRunBehaviourLateUpdate)                   \
    X(PreLateUpdate, ConstraintManagerUpdate)                        \
    X(PostLateUpdate, PlayerSendFrameStarted)                        \
    X(PostLateUpdate, DirectorLateUpdate)                            \
    X(PostLateUpdate, ScriptRunDelayedDynamicFrameRate)              \
    X(PostLateUpdate, PhysicsSkinnedClothBeginUpdate)                \
    X(PostLateUpdate, UpdateRectTransform)                           \
    X(PostLateUpdate, UpdateCanvasRectTransform)                     \
    X(PostLateUpdate, PlayerUpdateCanvases)                          \
    X(PostLateUpdate, UpdateAudio)                                   \
    X(PostLateUpdate, ParticlesLegacyUpdateAllParticleSystems)       \
    X(PostLateUpdate, ParticleSystemEndUpdateAll)                    \
    X(PostLateUpdate, UpdateCustomRenderTextures)                    \
    X(PostLateUpdate, UpdateAllRenderers)                            \
    X(PostLateUpdate, EnlightenRuntimeUpdate)                        \
    X(PostLateUpdate, UpdateAllSkinnedMeshes)                        \
    X(PostLateUpdate, ProcessWebSendMessages)                        \
    X(PostLateUpdate, SortingGroupsUpdate)                           \
    X(PostLateUpdate, UpdateVideoTextures)                           \
    X(PostLateUpdate, UpdateVideo)                                   \
    X(PostLateUpdate, DirectorRenderImage)                           \
    X(PostLateUpdate, PlayerEmitCanvasGeometry)                      \
    X(PostLateUpdate, PhysicsSkinnedClothFinishUpdate)               \
    X(PostLateUpdate, FinishFrameRendering)                          \
    X(PostLateUpdate, BatchModeUpdate)                               \
    X(PostLateUpdate, PlayerSendFrameComplete)                       \
    X(PostLateUpdate, UpdateCaptureScreenshot)                       \
    X(PostLateUpdate, PresentAfterDraw)                              \
    X(PostLateUpdate, ClearImmediateRenderers)                       \
    X(PostLateUpdate, PlayerSendFramePostPresent)                    \
    X(PostLateUpdate, UpdateResolution)                              \
    X(PostLateUpdate, InputEndFrame)                                 \
    X(PostLateUpdate, TriggerEndOfFrameCallbacks)                    \
    X(PostLateUpdate, GUIClearEvents)                                \
    X(PostLateUpdate, ShaderHandleErrors)                            \
    X(PostLateUpdate, ResetInputAxis)                                \
    X(PostLateUpdate, ThreadedLoadingDebug)                          \
    X(PostLateUpdate, ProfilerSynchronizeStats)                      \
    X(PostLateUpdate, MemoryFrameMaintenance)                        \
    X(PostLateUpdate, ExecuteGameCenterCallbacks)                    \
    X(PostLateUpdate, ProfilerEndFrame)

// Row numbers: kPlayerLoop<phase><name>, e.g. kPlayerLoopEarlyUpdateClearLines (14).
enum PlayerLoopSystem : int32_t
{
#define NUVEX_PLAYER_LOOP_SYSTEM_ENUM(phase, name) kPlayerLoop##phase##name,
    NUVEX_PLAYER_LOOP_SYSTEMS(NUVEX_PLAYER_LOOP_SYSTEM_ENUM)
#undef NUVEX_PLAYER_LOOP_SYSTEM_ENUM
    kPlayerLoopSystemCount
};
static_assert(kPlayerLoopSystemCount == 112);

// The seven phases in loop order, with the row of their first system and
// their number of systems (5, 33, 12, 9, 4, 10, 39).
enum PlayerLoopPhase : int32_t
{
    kPlayerLoopPhaseInitialization,
    kPlayerLoopPhaseEarlyUpdate,
    kPlayerLoopPhaseFixedUpdate,
    kPlayerLoopPhasePreUpdate,
    kPlayerLoopPhaseUpdate,
    kPlayerLoopPhasePreLateUpdate,
    kPlayerLoopPhasePostLateUpdate,
    kPlayerLoopPhaseCount
};
int32_t GetPlayerLoopPhaseFirstSystem(int32_t phase);
int32_t GetPlayerLoopPhaseSystemCount(int32_t phase);
// "Initialization" ... "PostLateUpdate"; "" for a phase out of range.
const char* GetPlayerLoopPhaseName(int32_t phase);
// "<phase>/<name>" of a row, e.g. "EarlyUpdate/ClearLines"; "" out of range.
const char* GetPlayerLoopSystemName(int32_t system);

// A native system callback or hook: no arguments, no result.
using PlayerLoopCallback = void (*)();
// The per-display hooks of the frame renderer take the display index.
using PlayerLoopDisplayCallback = void (*)(int32_t displayIndex);

// The one table shared by all engine modules. Fields in order; every entry
// starts null.
struct PlayerLoopCallbackTable
{
    // The script type of each default system, in loop order (filled when the
    // default tree is built, from the installed type provider).
    ScriptingClass* systemTypes[kPlayerLoopSystemCount];
    // One slot per default system, by row number.
    PlayerLoopCallback systemCallbacks[kPlayerLoopSystemCount];
    // "PostLateUpdate/PlayerUpdateCanvases" calls the first, then the second.
    PlayerLoopCallback updateCanvasesHooks[2];
    // "PostLateUpdate/PlayerEmitCanvasGeometry" calls the second, then the first.
    PlayerLoopCallback emitCanvasGeometryHooks[2];
    // The frame renderer, after the cameras of each display and for each
    // display's GUI pass.
    PlayerLoopDisplayCallback displayRenderedHook;
    PlayerLoopDisplayCallback displayGUIHook;
    // "PostLateUpdate/PlayerSendFrameStarted" calls the four in order: XR,
    // (unused), the native input bridge, the core's before-render call.
    PlayerLoopCallback frameStartedHooks[4];
    // "PostLateUpdate/PlayerSendFrameComplete" and
    // "PostLateUpdate/PlayerSendFramePostPresent".
    PlayerLoopCallback frameCompleteHook;
    PlayerLoopCallback framePostPresentHook;
    // "EarlyUpdate/PlayerCleanupCachedData", after the render buffers.
    PlayerLoopCallback cleanupCachedDataHook;
};

// The table; constant-initialised (all null), so usable from static
// initialisers. Slot addresses never change.
PlayerLoopCallbackTable& GetPlayerLoopCallbackTable();

// Answers the script type of default system `systemIndex` (0 to 111), or
// null; installed by the core script class table.
using PlayerLoopSystemTypeProvider = ScriptingClass* (*)(int systemIndex);
void SetPlayerLoopSystemTypeProvider(PlayerLoopSystemTypeProvider provider);
// Writes the 112 entries of `types` from the installed provider; without a
// provider they become null. A null array does nothing.
void FillPlayerLoopSystemTypes(ScriptingClass** types);

// The frame's play flag: the snapshot of IsInPlayMode that the player loop
// takes at the start of each pass (true before the first). Systems of
// cameras, physics, audio, animation, XR and scripts read it. Tests set it.
bool IsPlayingThisFrame();
void SetIsPlayingThisFrame(bool playing);

// The render flag (true at start): written by the shell's frame step, false
// for a frame without rendering. Systems that draw, present or notify about
// drawing run only while it is set.
bool GetPlayerLoopRenderFlag();
void SetPlayerLoopRenderFlag(bool render);

// What the core's systems call in modules that own the work. Each owner
// fills its entries when it starts; a null entry does nothing, and a null
// query answers as noted (the owner is absent).
struct PlayerLoopCoreHooks
{
    // Render manager: when an enabled camera renders motion vectors, advance
    // the renderers' motion-vector frame and store every camera's
    // previous-frame matrices; the batch-mode pass over its renderer lists.
    PlayerLoopCallback updateMotionVectors;
    PlayerLoopCallback batchModeUpdate;
    // Renderer scene: became-invisible notifications; the renderer update
    // step (particle pre-render, transforms and bounds, pending scene
    // changes); dropping this frame's immediate renderers.
    PlayerLoopCallback notifyInvisible;
    PlayerLoopCallback updateAllRenderers;
    PlayerLoopCallback clearImmediateRenderers;
    // Asynchronous upload manager: its time-sliced step.
    PlayerLoopCallback asyncUploadTimeSlicedUpdate;
    // Textures: the streaming manager update; the custom render textures.
    PlayerLoopCallback updateTextureStreaming;
    PlayerLoopCallback updateCustomRenderTextures;
    // Render buffer manager: releases temporary render textures not used
    // for the given number of frames (the loop passes 15).
    void (*releaseUnusedRenderBuffers)(int32_t frames);
    // Shaders: reports the errors gathered during the frame.
    PlayerLoopCallback reportShaderErrors;
    // Screen manager: the mouse-in-window step; a pending resolution change.
    PlayerLoopCallback processMouseInWindow;
    PlayerLoopCallback updateResolution;
    // Input manager: ProcessInput, its textFieldInput flag (null: false),
    // ResetInputState, InputEndFrame, and ClearEvents of the GUI event queue.
    PlayerLoopCallback processInput;
    bool (*getTextFieldInput)();
    PlayerLoopCallback resetInputState;
    PlayerLoopCallback inputEndFrame;
    PlayerLoopCallback clearGUIEvents;
    // Preload manager: UpdatePreloading.
    PlayerLoopCallback updatePreloading;
    // End-of-frame callbacks: RunEndOfFrameCallbacks (EndOfFrameCallbacks.h,
    // installed by engine initialisation).
    PlayerLoopCallback runEndOfFrameCallbacks;
    // Platform glue: the pending platform events (display list change,
    // scheduled pause and resume messages).
    PlayerLoopCallback deliverPlatformEvents;
    // Scripting bridge: delivers the queued send-messages.
    PlayerLoopCallback drainSendMessageQueue;
    // Frame renderer: the deferred present, the frame without present, the
    // present after draw.
    PlayerLoopCallback presentBeforeUpdate;
    PlayerLoopCallback renderFrameWithoutPresent;
    PlayerLoopCallback presentAfterDraw;
    // Graphics device: its present timing (0 present before the next update,
    // 1 right after drawing; null: no device), whether it is in a valid state
    // (null: false), and the reset of its frame statistics.
    int32_t (*presentsAfterDraw)();
    bool (*isDeviceValid)();
    PlayerLoopCallback resetFrameStats;
    // Batch mode (null: false) and the build setting usesOnMouseEvents (null: false).
    bool (*isBatchMode)();
    bool (*usesOnMouseEvents)();
};

// The hooks; constant-initialised (all null).
PlayerLoopCoreHooks& GetPlayerLoopCoreHooks();
