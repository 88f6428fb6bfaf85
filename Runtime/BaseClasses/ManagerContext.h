#pragma once
// The manager slot table: every manager that exists once (project-wide
// settings and services from the global managers file, per-scene managers
// from the active scene) sits in a fixed slot, so any code finds it with one
// array read. Main thread only.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class Object;
struct NativeTypeRecord;

enum ManagerSlot : int32_t
{
    kPlayerSettingsSlot = 0,
    kInputManagerSlot = 1,
    kTagManagerSlot = 2,
    kAudioManagerSlot = 3,
    kScriptMapperSlot = 4,
    kScriptingManagerSlot = 5,
    kGraphicsSettingsSlot = 6,
    kTimeManagerSlot = 7,
    kDelayedCallManagerSlot = 8,
    kPhysicsManagerSlot = 9,
    kBuildSettingsSlot = 10,
    kQualitySettingsSlot = 11,
    kResourceManagerSlot = 12,
    kNavMeshProjectSettingsSlot = 13,
    kPhysics2DSettingsSlot = 14,
    kClusterInputManagerSlot = 15,
    kRuntimeInitializeOnLoadManagerSlot = 16,
    kCloudWebServicesManagerSlot = 17,
    kNuvexAnalyticsManagerSlot = 18,
    kNuvexConnectSettingsSlot = 19,
    kCrashReportManagerSlot = 20,
    kPerformanceReportingManagerSlot = 21,
    kStreamingManagerSlot = 22,
    kOcclusionCullingSettingsSlot = 23,
    kRenderSettingsSlot = 24,
    kLightmapSettingsSlot = 25,
    kNavMeshSettingsSlot = 26,
    kManagerSlotCount = 27,
    // Slots 0 to 22 come from the global managers file, 23 to 26 from scenes.
    kGlobalManagerSlotCount = 23
};

struct ManagerSlotTable
{
    Object* managers[kManagerSlotCount];
    const NativeTypeRecord* classes[kManagerSlotCount];
};

// The manager of a slot, or null (also for a slot outside the table).
Object* GetManagerBySlot(int32_t slot);
bool IsManagerSlotSet(int32_t slot);
// Stores a manager (null empties the slot); a slot outside the table is ignored.
void SetManagerBySlot(int32_t slot, Object* manager);
ManagerSlotTable& GetManagerSlotTable();
// The class name each slot holds, whether or not the build registers it.
const char* GetManagerSlotClassName(int32_t slot);

// Looks up the class record of every slot by name; run during engine
// initialisation after type and message numbering. A class the build does not
// register leaves its record null, and its slot is never filled.
void InitializeManagerSlotClasses();

// Loads the six managers needed before graphics exist (player settings,
// input, build settings, graphics settings, quality settings, runtime
// initialise-on-load) from the global managers file: the manager of slot n is
// the file's object n + 1; a slot whose class this build does not register is
// skipped. Answers an error text, empty on success.
core::string LoadGlobalManagersNoGraphics(const char* path);
// Loads the global managers of the slots whose bit is set in `slotMask`, then
// the preload data (object 1 of the asset file) and the rest of the asset
// file. Answers an error text, empty on success.
core::string LoadGlobalManagers(const char* path, const char* assetPath, uint32_t slotMask);

// The instance IDs of the assets a preload data object keeps loaded. The
// module that owns `PreloadData` installs the reader; without one the list
// is empty.
template<typename T, size_t Align>
class dynamic_array;
using PreloadDataAssetReader = void (*)(Object& preloadData, dynamic_array<int32_t, alignof(int32_t)>& outInstanceIDs);
void SetPreloadDataAssetReader(PreloadDataAssetReader reader);

// Always true in the player.
bool IsInPlayMode();
