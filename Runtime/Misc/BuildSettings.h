#pragma once
// What the player knows about its build (the global manager of slot 10):
// the scenes in build order (a scene's place is its build index) and the
// level file of each, the build's GUID and version text, plug-ins to
// preload, enabled VR devices, build tags, rendering capability flags, the
// debug-build flag, the graphics APIs in order of preference, and the
// layout hashes of native types and scripts at build time. Loaded once at
// start-up from the global managers file; read-only afterwards. Main thread.
//
// Serialized form: BuildSettingsTransfer.h (version 2).
#include <cstdint>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/GUID.h"
#include "Runtime/Utilities/Hash128.h"

// One entry of the native type hashes: the type (null: none was stored,
// written as -1) and the hash of its serialized layout at build time.
struct RuntimeClassHashEntry
{
    const NativeTypeRecord* type = nullptr;
    Hash128 hash;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// One entry of the script hashes: the script's 128-bit key and the hash of
// its serialized layout at build time.
struct ScriptHashEntry
{
    Hash128 key;
    Hash128 value;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// Every field of the build settings (the level file names are not stored).
struct BuildSettingsData
{
    BuildSettingsData();

    dynamic_array<core::string> scenes;          // scene asset paths; index = build index
    dynamic_array<core::string> levelFileNames;  // "level<i>", filled by PostLoadSetup
    dynamic_array<core::string> preloadedPlugins;
    dynamic_array<core::string> enabledVRDevices;
    dynamic_array<core::string> buildTags;
    GUID buildGUID;
    // Sorted by type (persistent type ID, null first), then hash.
    dynamic_array<RuntimeClassHashEntry> runtimeClassHashes;
    // Sorted by key as stored (not re-sorted on read).
    dynamic_array<ScriptHashEntry> scriptHashes;
    bool hasShadows = true;
    bool hasSoftShadows = true;
    bool hasLocalLightShadows = true;
    bool enableDynamicBatching = true;
    bool isDebugBuild = true;
    bool usesOnMouseEvents = true;
    bool hasClusterRendering = false;
    core::string m_AuthToken;  // opaque; stored only
    core::string m_Version;    // the engine version the data was built with
    // Graphics device types by preference (16 Metal, 11 OpenGL ES 3, 8
    // OpenGL ES 2 on iOS).
    dynamic_array<int32_t> m_GraphicsAPIs;

    template<typename TransferFunction>
    void TransferFields(TransferFunction& transfer);
};

class BuildSettings : public GlobalGameManager
{
public:
    static constexpr int32_t kSerializedVersion = 2;
    // Data built by an engine older than this cannot run.
    static constexpr const char* kOldestSupportedVersion = "5.0.0a1";

    BuildSettings(MemLabelId label, ObjectCreationMode mode);
    ~BuildSettings() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<BuildSettings>(); }
    bool HasNoObjectReferences() const override { return true; }

    // After every load: one level file name "level<i>" per scene.
    void PostLoadSetup(int32_t mode) override;

    const BuildSettingsData& GetData() const { return m_Data; }
    BuildSettingsData& GetDataForEditing() { return m_Data; }

    int32_t GetSceneCount() const { return static_cast<int32_t>(m_Data.scenes.size()); }
    // The scene path of a build index; empty outside [0, scene count).
    core::string GetScenePathAt(int32_t index) const;
    // The level file of a build index; the index must be valid.
    const core::string& GetLevelFileName(int32_t index) const { return m_Data.levelFileNames[static_cast<size_t>(index)]; }
    // The build index of a scene named by a bare name (no "/": compared with
    // each scene's file name without extension), else by its stored path,
    // else by its name form (GetSceneNameFromPath). ASCII case is ignored;
    // only texts of equal length match. -1 when none does.
    int32_t GetSceneIndex(core::string_ref nameOrPath) const;
    // The hash recorded for a native type; all zeros when it has none.
    Hash128 GetRuntimeClassHash(const NativeTypeRecord* type) const;
    // The hash recorded for a script key; all zeros when it has none.
    Hash128 GetScriptHash(const Hash128& key) const;

    const GUID& GetBuildGUID() const { return m_Data.buildGUID; }
    const core::string& GetVersion() const { return m_Data.m_Version; }
    const core::string& GetAuthToken() const { return m_Data.m_AuthToken; }
    const dynamic_array<core::string>& GetScenes() const { return m_Data.scenes; }
    const dynamic_array<core::string>& GetPreloadedPlugins() const { return m_Data.preloadedPlugins; }
    const dynamic_array<core::string>& GetEnabledVRDevices() const { return m_Data.enabledVRDevices; }
    const dynamic_array<core::string>& GetBuildTags() const { return m_Data.buildTags; }
    const dynamic_array<int32_t>& GetGraphicsAPIs() const { return m_Data.m_GraphicsAPIs; }
    bool HasShadows() const { return m_Data.hasShadows; }
    bool HasSoftShadows() const { return m_Data.hasSoftShadows; }
    bool HasLocalLightShadows() const { return m_Data.hasLocalLightShadows; }
    bool EnableDynamicBatching() const { return m_Data.enableDynamicBatching; }
    bool IsDebugBuild() const { return m_Data.isDebugBuild; }
    bool UsesOnMouseEvents() const { return m_Data.usesOnMouseEvents; }
    bool HasClusterRendering() const { return m_Data.hasClusterRendering; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // Gives every scene its level file name; PostLoadSetup and the global
    // managers' loaded event run it.
    void RefreshLevelFileNames();

private:
    // Both read backends read into a copy: data whose counts run past its
    // end, or that an engine too old for this player built, leaves the
    // settings as they were.
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);

    BuildSettingsData m_Data;
};

// The manager of slot 10, or null (also when the slot holds another class).
BuildSettings* GetBuildSettingsPtr();
// The same; present once the global managers are loaded.
BuildSettings& GetBuildSettings();

// The path with its extension removed and, when it begins with the
// component "Assets", without that component ("Assets/Scenes/Main.nuvex"
// gives "Scenes/Main").
core::string GetSceneNameFromPath(core::string_ref path);
// The name with "Assets/" put in front unless it begins with that component,
// and ".nuvex" appended unless it ends so ("Scenes/Main" gives
// "Assets/Scenes/Main.nuvex").
core::string GetScenePathFromName(core::string_ref name);
// Whether `path` begins with the folder `prefix`: one trailing "/" of either
// is ignored, an empty prefix always matches, ASCII case is ignored (a "/"
// in the path also matches a "\" in the prefix), and the prefix must end
// where the path ends or at a "/" of the path.
bool PathBeginsWithFolder(core::string_ref path, core::string_ref prefix);

// Registers "BuildSettings" (persistent type ID 141, module "Core") under
// GlobalGameManager. Its class initialisation joins the global managers'
// loaded event (GlobalCallbacks::globalGameManagersLoaded); its clean-up
// leaves it.
void RegisterBuildSettingsClass();
