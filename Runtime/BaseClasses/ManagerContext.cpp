#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/StringFormatting.h"

class PreloadData;

namespace
{
constinit ManagerSlotTable s_ManagerSlots = {};
constinit bool s_IsInPlayMode = true;
constinit PreloadDataAssetReader s_PreloadDataAssetReader = nullptr;

const char* const kManagerSlotClassNames[kManagerSlotCount] = {
    "PlayerSettings",
    "InputManager",
    "TagManager",
    "AudioManager",
    "ScriptMapper",
    "CodeManager",
    "GraphicsSettings",
    "TimeManager",
    "DelayedCallManager",
    "PhysicsManager",
    "BuildSettings",
    "QualitySettings",
    "ResourceManager",
    "NavMeshProjectSettings",
    "Physics2DSettings",
    "ClusterInputManager",
    "RuntimeInitializeOnLoadManager",
    "CloudWebServicesManager",
    "NuvexAnalyticsManager",
    "NuvexConnectSettings",
    "CrashReportManager",
    "PerformanceReportingManager",
    "StreamingManager",
    "OcclusionCullingSettings",
    "RenderSettings",
    "LightmapSettings",
    "NavMeshSettings",
};

// The managers the player needs before graphics exist, in loading order.
const int32_t kNoGraphicsSlots[] = {
    kPlayerSettingsSlot, kInputManagerSlot,   kBuildSettingsSlot,
    kGraphicsSettingsSlot, kQualitySettingsSlot, kRuntimeInitializeOnLoadManagerSlot,
};

bool IsValidSlot(int32_t slot)
{
    return slot >= 0 && slot < kManagerSlotCount;
}

// Object slot + 1 of the file, loaded on demand; null when it cannot load.
Object* LoadManagerObject(const char* path, int32_t slot)
{
    const int32_t instanceID = GetPersistentManager().GetInstanceIDFromPathAndLocalID(path, slot + 1);
    return ResolvePPtr(&instanceID);
}

bool HoldsSlotClass(const Object* object, int32_t slot)
{
    const NativeTypeRecord* type = s_ManagerSlots.classes[slot];
    return object != nullptr && type != nullptr && object->IsDerivedFrom(type);
}
} // namespace

Object* GetManagerBySlot(int32_t slot)
{
    return IsValidSlot(slot) ? s_ManagerSlots.managers[slot] : nullptr;
}

bool IsManagerSlotSet(int32_t slot)
{
    return GetManagerBySlot(slot) != nullptr;
}

void SetManagerBySlot(int32_t slot, Object* manager)
{
    if (IsValidSlot(slot))
        s_ManagerSlots.managers[slot] = manager;
}

ManagerSlotTable& GetManagerSlotTable()
{
    return s_ManagerSlots;
}

const char* GetManagerSlotClassName(int32_t slot)
{
    return IsValidSlot(slot) ? kManagerSlotClassNames[slot] : "";
}

void InitializeManagerSlotClasses()
{
    for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
        s_ManagerSlots.classes[slot] = FindTypeByName(kManagerSlotClassNames[slot]);
}

core::string LoadGlobalManagersNoGraphics(const char* path)
{
    for (int32_t slot : kNoGraphicsSlots)
    {
        // A manager class this build does not have stays out of its slot,
        // as in the graphics stage's load: there is nothing to load it as.
        if (s_ManagerSlots.classes[slot] == nullptr)
            continue;
        Object* manager = LoadManagerObject(path, slot);
        // A manager of the wrong class never enters its slot: callers cast
        // slot contents to the slot's class.
        const bool loaded = HoldsSlotClass(manager, slot);
        s_ManagerSlots.managers[slot] = loaded ? manager : nullptr;
        if (!loaded)
            return FormatString("Failed to load %s (internal index #%i).\r\nMost likely data file is corrupted, or built with "
                                "mismatching\r\neditor and platform support versions.",
                                kManagerSlotClassNames[slot], slot);
    }
    return core::string();
}

core::string LoadGlobalManagers(const char* path, const char* assetPath, uint32_t slotMask)
{
    for (int32_t slot = 0; slot < kGlobalManagerSlotCount; ++slot)
    {
        if ((slotMask & (1u << slot)) == 0 || s_ManagerSlots.classes[slot] == nullptr)
            continue;
        Object* manager = LoadManagerObject(path, slot);
        s_ManagerSlots.managers[slot] = HoldsSlotClass(manager, slot) ? manager : nullptr;
    }

    Object* preload = LoadManagerObject(assetPath, 0);
    if (preload == nullptr || !preload->IsDerivedFrom(TypeOf<PreloadData>()))
        return core::string("PreloadData is missing. It should always be there.");

    dynamic_array<int32_t> assets(kMemTempJobAlloc);
    if (s_PreloadDataAssetReader != nullptr)
        s_PreloadDataAssetReader(*preload, assets);
    IPersistentManager& persistentManager = GetPersistentManager();
    persistentManager.LoadObjects(assets.data(), assets.size());
    if (persistentManager.LoadFileCompletely(assetPath) != 0)
        return core::string("PlayerInitEngineGraphics: Loading game manager assets failed");
    return core::string();
}

void SetPreloadDataAssetReader(PreloadDataAssetReader reader)
{
    s_PreloadDataAssetReader = reader;
}

bool IsInPlayMode()
{
    return s_IsInPlayMode;
}
