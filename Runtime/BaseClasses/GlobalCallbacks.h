#pragma once
// Engine-wide events published through one static record of callback lists.
// A module that wants to hear an event registers a function (and optionally
// user data) in that event's list from its initialisation code and
// unregisters it when it goes away; the code that owns the event invokes the
// list. Neither side knows the other.
//
// Each list is identified by its index (0 to 65); the index, the invoker and
// the argument list are fixed. Lists whose event has no invoker in the engine
// yet take no arguments until their owner lands and gives them their
// signature. All lists start empty and are never destroyed.
//
// Registration and unregistration happen on the main thread; a list is
// invoked on the thread that owns its event (the log list from any thread).
#include <cstdint>
#include "Runtime/Utilities/CallbackArray.h"

struct DebugLogEntry;
enum LogType : int32_t;
class AwakeFromLoadQueue;
class CodeScriptCache;
class GameObject;
class GenericSlowGarbageCollector;
class NuvexScene;

// Scene handle, the scene's queue of objects to wake, load kind.
using SceneAwakeCallbacks = CallbackArray<int32_t, AwakeFromLoadQueue&, int32_t>;
// Session state, 64-bit session ID, a third 64-bit value of the session client.
using PlayerSessionCallbacks = CallbackArray<int32_t, uint64_t, uint64_t>;
// The entry, its log type, whether it was reported on the main thread.
using LogMessageCallbacks = CallbackArray<const DebugLogEntry&, LogType, bool>;
// Two scenes: previous and new, or source and destination.
using ScenePairCallbacks = CallbackArray<NuvexScene*, NuvexScene*>;
// A script class's message cache, just built.
using ScriptCacheCallbacks = CallbackArray<CodeScriptCache*>;

// X(index, member, list type); comments name the invoker and the registrants.
#define NUVEX_GLOBAL_CALLBACK_ARRAYS(X)                                                                              \
    X(0, afterSingleSceneLoad, CallbackArray<>)                  /* scene load operations; legacy particle emitters */ \
    X(1, timeReset, CallbackArray<>)                             /* time manager resets its clocks */                   \
    X(2, playerPauseChanged, CallbackArray<bool>)                /* paused; behaviours, playback, XR, analytics */      \
    X(3, sceneUnloaded, CallbackArray<int32_t>)                  /* scene manager, with the scene handle */             \
    X(4, sceneObjectsUnloaded, CallbackArray<>)                  /* after unloading the replaced scenes; physics */     \
    X(5, preloadThreadIteration, CallbackArray<>)                /* the preload thread's loop, on that thread */        \
    X(6, beforeSceneAwake, SceneAwakeCallbacks)                  /* resource loading, before objects wake */            \
    X(7, afterSceneAwake, SceneAwakeCallbacks)                   /* resource loading, after objects woke */             \
    X(8, rootAddedToScene, CallbackArray<GameObject&>)           /* scene loading; renderers */                         \
    X(9, event9, CallbackArray<>)                                /* textures */                                         \
    X(10, collectUnloadRoots, CallbackArray<GenericSlowGarbageCollector&>) /* unused-asset collection, marker */        \
    X(11, scriptCacheCreated, ScriptCacheCallbacks)              /* script message cache creation; legacy animation */ \
    X(12, afterSceneLoaded, CallbackArray<>)                     /* scene loading; particles, text rendering */         \
    X(13, event13, CallbackArray<>)                                                                                     \
    X(14, event14, CallbackArray<>)                                                                                     \
    X(15, globalGameManagersLoaded, CallbackArray<>)             /* engine initialised without graphics */              \
    X(16, event16, CallbackArray<>)                              /* graphics device created; XR */                      \
    X(17, graphicsInitialized, CallbackArray<>)                  /* engine graphics initialisation */                   \
    X(18, playerGraphicsInitialized, CallbackArray<>)            /* after the global managers are loaded */             \
    X(19, event19, CallbackArray<>)                              /* graphics settings */                                \
    X(20, event20, CallbackArray<>)                                                                                     \
    X(21, beforeCleanupAllObjects, CallbackArray<>)              /* player shutdown */                                  \
    X(22, beforeDestroyGameManagers, CallbackArray<>)            /* player shutdown */                                  \
    X(23, afterCleanupAllObjects, CallbackArray<>)               /* player shutdown */                                  \
    X(24, resetRuntimeState, CallbackArray<>)                    /* registration only */                                \
    X(25, event25, CallbackArray<>)                                                                                     \
    X(26, event26, CallbackArray<>)                              /* registration only; audio, performance reporting */ \
    X(27, scriptingTypesLoaded, CallbackArray<>)                 /* script manager set-up done; JSON serialization */   \
    X(28, event28, CallbackArray<>)                              /* registration only; animator */                      \
    X(29, event29, CallbackArray<>)                                                                                     \
    X(30, event30, CallbackArray<>)                              /* registration only; immediate-mode GUI */            \
    X(31, event31, CallbackArray<>)                              /* audio configuration change; XR */                   \
    X(32, playerSessionChanged, PlayerSessionCallbacks)          /* analytics session client */                         \
    X(33, event33, CallbackArray<>)                              /* player start-up; networking, web requests, XR */   \
    X(34, event34, CallbackArray<>)                              /* registration only; XR */                            \
    X(35, lowMemory, CallbackArray<>)                            /* player entry point used by the shell */             \
    X(36, playerQuit, CallbackArray<>)                           /* player shutdown */                                  \
    X(37, event37, CallbackArray<>)                              /* registration only; XR */                            \
    X(38, event38, CallbackArray<>)                              /* registration only; director, canvases */            \
    X(39, event39, CallbackArray<>)                              /* registration only; XR input */                      \
    X(40, event40, CallbackArray<>)                              /* registration only; director, lightmap settings */  \
    X(41, event41, CallbackArray<>)                              /* registration only */                                \
    X(42, beforeFirstSceneLoad, CallbackArray<>)                 /* player start, before the first scene loads */       \
    X(43, event43, CallbackArray<>)                              /* cameras and culling */                              \
    X(44, event44, CallbackArray<>)                              /* cameras and culling */                              \
    X(45, event45, CallbackArray<>)                              /* cameras and culling */                              \
    X(46, event46, CallbackArray<>)                              /* cameras and culling */                              \
    X(47, event47, CallbackArray<>)                                                                                     \
    X(48, event48, CallbackArray<>)                                                                                     \
    X(49, event49, CallbackArray<>)                                                                                     \
    X(50, event50, CallbackArray<>)                              /* tilemap renderers */                                \
    X(51, event51, CallbackArray<>)                                                                                     \
    X(52, event52, CallbackArray<>)                              /* trail renderers */                                  \
    X(53, event53, CallbackArray<>)                              /* line renderers */                                   \
    X(54, event54, CallbackArray<>)                              /* particle-system renderers */                        \
    X(55, event55, CallbackArray<>)                                                                                     \
    X(56, event56, CallbackArray<>)                                                                                     \
    X(57, event57, CallbackArray<>)                                                                                     \
    X(58, event58, CallbackArray<>)                                                                                     \
    X(59, logMessage, LogMessageCallbacks)                       /* the log sink, from any thread */                    \
    X(60, activeSceneChanged, ScenePairCallbacks)                /* scene manager: previous, new */                     \
    X(61, scenesMerged, ScenePairCallbacks)                      /* scene manager: source, destination */               \
    X(62, event62, CallbackArray<>)                              /* lights, particle systems */                         \
    X(63, lightProbesChanged, CallbackArray<>)                   /* light probes; lights */                             \
    X(64, loadingStep, CallbackArray<bool>)                      /* scene load operations: work remains */              \
    X(65, gfxDeviceEvent, CallbackArray<int32_t>)                /* resource manager and graphics device: event type */

inline constexpr int kGlobalCallbackArrayCount = 66;

struct GlobalCallbacks
{
#define NUVEX_DECLARE_GLOBAL_CALLBACK_ARRAY(index, member, type) type member;
    NUVEX_GLOBAL_CALLBACK_ARRAYS(NUVEX_DECLARE_GLOBAL_CALLBACK_ARRAY)
#undef NUVEX_DECLARE_GLOBAL_CALLBACK_ARRAY

    constexpr GlobalCallbacks() = default;
    GlobalCallbacks(const GlobalCallbacks&) = delete;
    GlobalCallbacks& operator=(const GlobalCallbacks&) = delete;

    // The list of the given index (0 to 65) seen through its untyped part, for
    // bookkeeping that does not call; null for an index out of range.
    CallbackArrayBase* GetArray(int index);
};

// The single registry; constant-initialised, so usable from static initialisers.
GlobalCallbacks& GetGlobalCallbacks();
