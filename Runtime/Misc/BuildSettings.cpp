#include "Runtime/Misc/BuildSettings.h"

#include <algorithm>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuildSettingsTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/ProcessExit.h"
#include "Runtime/Utilities/StringFormatting.h"
#include "Runtime/Utilities/VersionText.h"

namespace
{
constexpr std::string_view kBuildSettingsAssetsFolder = "Assets";
constexpr std::string_view kBuildSettingsSceneExtension = ".nuvex";

char BuildSettingsLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BuildSettingsEqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (BuildSettingsLower(a[i]) != BuildSettingsLower(b[i]))
            return false;
    return true;
}

// A scene's bare name: its last component without the extension.
core::string BuildSettingsBareSceneName(core::string_ref path)
{
    return DeletePathNameExtension(GetLastPathNameComponent(path));
}

// Entries ordered by type (its persistent type ID; none first), then hash.
int32_t BuildSettingsTypeKey(const NativeTypeRecord* type)
{
    return type != nullptr ? type->persistentTypeID : -1;
}

bool BuildSettingsClassHashLess(const RuntimeClassHashEntry& a, const RuntimeClassHashEntry& b)
{
    const int32_t ka = BuildSettingsTypeKey(a.type);
    const int32_t kb = BuildSettingsTypeKey(b.type);
    if (ka != kb)
        return ka < kb;
    return a.hash < b.hash;
}

void BuildSettingsOnGlobalManagersLoaded()
{
    if (BuildSettings* settings = GetBuildSettingsPtr())
        settings->RefreshLevelFileNames();
}

void BuildSettingsInitializeClass()
{
    GetGlobalCallbacks().globalGameManagersLoaded.Register(&BuildSettingsOnGlobalManagersLoaded);
}

void BuildSettingsCleanupClass()
{
    GetGlobalCallbacks().globalGameManagersLoaded.Unregister(&BuildSettingsOnGlobalManagersLoaded);
}
} // namespace

BuildSettingsData::BuildSettingsData()
    : scenes(kMemManager),
      levelFileNames(kMemManager),
      preloadedPlugins(kMemManager),
      enabledVRDevices(kMemManager),
      buildTags(kMemManager),
      runtimeClassHashes(kMemManager),
      scriptHashes(kMemManager),
      m_Version("1.6.0"),
      m_GraphicsAPIs(kMemManager)
{
}

BuildSettings::BuildSettings(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

BuildSettings::~BuildSettings() = default;

void BuildSettings::PostLoadSetup(int32_t mode)
{
    GlobalGameManager::PostLoadSetup(mode);
    RefreshLevelFileNames();
}

void BuildSettings::RefreshLevelFileNames()
{
    m_Data.levelFileNames.clear();
    m_Data.levelFileNames.reserve(m_Data.scenes.size());
    for (size_t i = 0; i < m_Data.scenes.size(); ++i)
        m_Data.levelFileNames.push_back(FormatString("level%d", static_cast<int>(i)));
}

core::string BuildSettings::GetScenePathAt(int32_t index) const
{
    if (index < 0 || index >= GetSceneCount())
        return core::string();
    return m_Data.scenes[static_cast<size_t>(index)];
}

int32_t BuildSettings::GetSceneIndex(core::string_ref nameOrPath) const
{
    const int32_t count = GetSceneCount();
    if (nameOrPath.find('/') == core::string_ref::npos)
    {
        for (int32_t i = 0; i < count; ++i)
            if (BuildSettingsEqualsIgnoringCase(BuildSettingsBareSceneName(m_Data.scenes[i]), nameOrPath))
                return i;
        return -1;
    }
    for (int32_t i = 0; i < count; ++i)
        if (BuildSettingsEqualsIgnoringCase(m_Data.scenes[i], nameOrPath))
            return i;
    for (int32_t i = 0; i < count; ++i)
        if (BuildSettingsEqualsIgnoringCase(GetSceneNameFromPath(m_Data.scenes[i]), nameOrPath))
            return i;
    return -1;
}

Hash128 BuildSettings::GetRuntimeClassHash(const NativeTypeRecord* type) const
{
    const dynamic_array<RuntimeClassHashEntry>& entries = m_Data.runtimeClassHashes;
    const int32_t key = BuildSettingsTypeKey(type);
    auto it = std::lower_bound(entries.begin(), entries.end(), key, [](const RuntimeClassHashEntry& e, int32_t k) {
        return BuildSettingsTypeKey(e.type) < k;
    });
    for (; it != entries.end() && BuildSettingsTypeKey(it->type) == key; ++it)
        if (it->type == type)
            return it->hash;
    return Hash128();
}

Hash128 BuildSettings::GetScriptHash(const Hash128& key) const
{
    const dynamic_array<ScriptHashEntry>& entries = m_Data.scriptHashes;
    auto it = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const ScriptHashEntry& e, const Hash128& k) { return e.key < k; });
    if (it != entries.end() && it->key == key)
        return it->value;
    return Hash128();
}

template<typename ReadTransfer>
void BuildSettings::ReadChecked(ReadTransfer& transfer)
{
    // A type-tree read leaves fields the data lacks as they are, so the copy
    // starts from the current values.
    BuildSettingsData read = m_Data;
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    read.TransferFields(transfer);
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        DebugStringToFile("BuildSettings: its serialized data is corrupt (a count runs past the end of the data); the "
                          "settings keep their previous values.",
                          kLogModeError, GetInstanceID());
        return;
    }
    if (IsVersionLess(ParseVersionText(read.m_Version.c_str()), ParseVersionText(kOldestSupportedVersion)))
    {
        ErrorString("Incompatible build settings.");
        ExitEngineProcess(1);
        return;
    }
    BuildSettingsTransferHashesAndAPIs(transfer, read);
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        DebugStringToFile("BuildSettings: its serialized data is corrupt (a count runs past the end of the data); the "
                          "settings keep their previous values.",
                          kLogModeError, GetInstanceID());
        return;
    }
    std::sort(read.runtimeClassHashes.begin(), read.runtimeClassHashes.end(), &BuildSettingsClassHashLess);
    m_Data = std::move(read);
}

void BuildSettings::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void BuildSettings::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void BuildSettings::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void BuildSettings::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

void BuildSettings::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

BuildSettings* GetBuildSettingsPtr()
{
    Object* manager = GetManagerBySlot(kBuildSettingsSlot);
    if (manager == nullptr || !manager->Is<BuildSettings>())
        return nullptr;
    return static_cast<BuildSettings*>(manager);
}

BuildSettings& GetBuildSettings()
{
    return *GetBuildSettingsPtr();
}

bool PathBeginsWithFolder(core::string_ref path, core::string_ref prefix)
{
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (!prefix.empty() && prefix.back() == '/')
        prefix.remove_suffix(1);
    if (prefix.empty())
        return true;
    if (path.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        const char p = path[i];
        const char q = prefix[i];
        if (p == '/' && (q == '/' || q == '\\'))
            continue;
        if (BuildSettingsLower(p) != BuildSettingsLower(q))
            return false;
    }
    return path.size() == prefix.size() || path[prefix.size()] == '/';
}

core::string GetSceneNameFromPath(core::string_ref path)
{
    core::string name = DeletePathNameExtension(path);
    if (PathBeginsWithFolder(name, kBuildSettingsAssetsFolder))
        return RemoveFirstPathNameComponent(name);
    return name;
}

core::string GetScenePathFromName(core::string_ref name)
{
    core::string path;
    if (!PathBeginsWithFolder(name, kBuildSettingsAssetsFolder))
        path = AppendPathName(kBuildSettingsAssetsFolder, name);
    else
        path = core::string(name.data(), name.size());
    const core::string_ref text(path.c_str(), path.size());
    if (text.size() < kBuildSettingsSceneExtension.size() ||
        text.substr(text.size() - kBuildSettingsSceneExtension.size()) != kBuildSettingsSceneExtension)
        path += core::string(kBuildSettingsSceneExtension.data(), kBuildSettingsSceneExtension.size());
    return path;
}

void RegisterBuildSettingsClass()
{
    NativeClassInfo info{"BuildSettings", "", "Core", 141};
    info.initializeClass = &BuildSettingsInitializeClass;
    info.cleanupClass = &BuildSettingsCleanupClass;
    RegisterNativeClass<BuildSettings, GlobalGameManager>(info);
}
