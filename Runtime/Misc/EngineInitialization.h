#pragma once
// The fixed sequences that bring the engine's services up and tear them
// down, and the two steps around a scene load that replaces the loaded
// scenes. Main thread only; every function reports success (no step fails:
// each service reports its own problems).
//
// Start-up (player start-up): InitializeEngineNoGraphics once the data
// folders are known and before the global game managers load;
// InitializeEngineGraphics once the graphics device exists. Shut-down:
// CleanupEngine once. The scene load operation calls UnloadSceneObjects
// (after marking the objects that must survive with hide flag 4, flags-word
// bit 15) and PostLoadSceneUpdate.
//
// Services whose owners have not landed are reached through
// EngineInitializationHooks; an empty hook does nothing.
#include <cstddef>
#include <cstdint>
#include "Runtime/Misc/BatchDeleteObjects.h"
#include "Runtime/Utilities/LogStringOnce.h"

// The defaults of the hooks below whose services exist.
const char* GetEngineVersionText();
void EngineInitializeBuiltinResources();
void EngineDestroyBuiltinResources();
void EngineDropUnloadedScenes();

class Object;
template<typename T, size_t Align>
class dynamic_array;
using InstanceIDArray = dynamic_array<int32_t, alignof(int32_t)>;

// In order: the calling thread becomes the main thread; the job system
// ("Nuvex Job System", workers "Worker Thread", processors - 1); the
// batch-delete worker; every engine module's classes registered (the time
// and input managers' too), numbered, the class-ID redirection map and the
// standard conversions built; the script bridge's per-class table; the
// managed-attribute manager and the persistent type-ID aliases; the
// asynchronous read manager; the message handler over Object and the
// manager slots' classes; the render buffer manager; the module registry set
// up (the input and JSON modules with it) and its initialise callbacks run;
// the screen manager; every class's initialise callback; the player loop's
// native callbacks (the core's, the preload manager's, the input manager's,
// the send-message queue's) and the preload queue of the unused-asset
// collector.
bool InitializeEngineNoGraphics();
// Once (again after CleanupEngine): "Initialize engine version: %s\n", the
// plugin interface registry, the frame timing manager, the shader LOD limit
// (first call of the process only), the global shader properties, every
// class's graphics-stage callback, the message dispatch tables, the built-in
// resource index, the static vertex formats, the error shader, the shader
// warm-up before the first scene and the graphics tier; then raises
// GlobalCallbacks::graphicsInitialized. A second call does nothing.
bool InitializeEngineGraphics();
bool IsEngineGraphicsInitialized();
// Player shut-down: waits for the graphics device, destroys every object
// (CleanupAllObjects), cleans the engine services up in reverse, runs the
// modules' cleanup callbacks, cleans the graphics stage up and stops the
// batch-delete worker, the screen manager, the job system and the
// asynchronous read manager.
void CleanupEngine();

// Every game object that is neither persistent nor carries hide flag 4
// (bit 15), unsorted, as instance IDs.
void CollectSceneGameObjects(InstanceIDArray& out);
// Destroys the game objects of the scenes being replaced (roots first, then
// what is left), lets the scene manager drop the emptied scenes, raises
// GlobalCallbacks::sceneObjectsUnloaded and logs "UnloadTime: %f ms\n".
void UnloadSceneObjects();
// After a scene's objects were loaded: GlobalCallbacks::afterSceneLoaded,
// idle render buffers released, device state invalidated, log-once
// messages forgotten, a script collection, per-scene refreshes, the physics
// manager's post-load set-up, the due delayed calls of kind 16, the quality
// settings re-applied.
void PostLoadSceneUpdate();
// The scene load operation's hooks around loading: they return the object
// unchanged.
Object* BeforeSceneLoadObjectHook(Object* object);
Object* AfterSceneLoadObjectHook(Object* object);

// The services engine initialisation and clean-up reach through hooks until
// their owners land; each owner installs its own. Null hooks do nothing
// (queries answer false / null).
struct EngineInitializationHooks
{
    // The deferred-deletion worker thread "BatchDeleteObjects".
    void (*startBatchDeleteThread)() = [] { CreateBatchDeleteThread(); };
    void (*stopBatchDeleteThread)() = &DestroyBatchDeleteThread;
    // Scripting bridge: the per-class script table (one entry per
    // registered native type) and the managed-attribute manager.
    void (*createPerClassScriptTable)() = nullptr;
    void (*destroyPerClassScriptTable)() = nullptr;
    void (*createManagedAttributeManager)() = nullptr;
    void (*destroyManagedAttributeManager)() = nullptr;
    // Persistent manager: the extra persistent type IDs each native type's
    // attributes declare (record at start-up, clear at shut-down).
    void (*recordTypeIDAliases)() = nullptr;
    void (*clearTypeIDAliases)() = nullptr;
    // Render buffer manager with its two pools; ReleaseAll and
    // GarbageCollect (frames).
    void (*createRenderBufferManager)() = nullptr;
    void (*destroyRenderBufferManager)() = nullptr;
    void (*releaseAllRenderBuffers)() = nullptr;
    void (*garbageCollectRenderBuffers)(int32_t frames) = nullptr;
    // The platform's screen manager (the phone's installs its own).
    void (*createScreenManager)() = nullptr;
    void (*destroyScreenManager)() = nullptr;
    // Settings assets: the engine's version text; the built-in resource
    // index (fill, destroy).
    const char* (*getEngineVersion)() = &GetEngineVersionText;
    void (*initializeBuiltinResources)() = &EngineInitializeBuiltinResources;
    void (*destroyBuiltinResources)() = &EngineDestroyBuiltinResources;
    // Graphics device: the native plugin interface registry, the frame
    // timing manager, whether a device exists, its outstanding jobs, its
    // last frame, its cached state, the shared texture data it holds.
    void (*ensurePluginInterfaceRegistry)() = nullptr;
    void (*createFrameTimingManager)() = nullptr;
    void (*destroyFrameTimingManager)() = nullptr;
    bool (*isGfxDevice)() = nullptr;
    void (*waitForGfxDeviceJobs)() = nullptr;
    void (*finishRendering)() = nullptr;
    void (*invalidateGfxState)() = nullptr;
    void (*releaseSharedTextureData)() = nullptr;
    // Shaders and materials.
    void (*setGlobalMaximumShaderLOD)(int32_t lod) = nullptr;
    void (*createGlobalShaderProperties)() = nullptr;
    void (*destroyGlobalShaderProperties)() = nullptr;
    void (*loadErrorShader)() = nullptr;
    void (*clearErrorShader)() = nullptr;
    void (*resetShaderGlobalsList)() = nullptr;
    void (*resetMaterialRenderingStates)() = nullptr;
    // Meshes: the device vertex formats of the static vertex formats.
    void (*createStaticVertexFormats)() = nullptr;
    void (*clearStaticVertexFormats)() = nullptr;
    // Graphics settings: whether the manager exists, the warm-up of its
    // shader variant collections, the tier selection.
    bool (*hasGraphicsSettings)() = nullptr;
    void (*warmupPreloadedShaders)() = nullptr;
    void (*selectTierSettings)() = nullptr;
    // Text rendering: releases the fonts' caches.
    void (*releaseFontCaches)() = nullptr;
    // Runtime scene manager: drops the scenes whose contents are gone.
    void (*dropUnloadedScenes)() = &EngineDropUnloadedScenes;
    // Log: forgets which messages were logged once (LogStringOnce.h).
    void (*clearLogStringOnce)() = &ClearLogStringOnce;
    // Particles, the renderer scene and the light probe proxy volumes
    // refresh their per-scene data.
    void (*refreshPerSceneData)() = nullptr;
    // The physics manager's PostLoadSetup (mode 0), when it exists.
    void (*physicsPostLoadSetup)() = nullptr;
    // QualitySettings::ApplySettings (-1, no expensive changes).
    void (*applyQualitySettings)() = nullptr;
    // Classes the build adds to the engine's own, registered with them.
    void (*registerExtraClasses)() = nullptr;
};
EngineInitializationHooks& GetEngineInitializationHooks();
