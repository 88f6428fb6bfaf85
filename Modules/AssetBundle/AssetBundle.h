#pragma once
// The table of contents of a loaded asset bundle: the first serialized file
// of every bundle holds one AssetBundle object. It maps asset paths to the
// assets, lists for each asset the objects to load before it (its preload
// range in the preload table), names the bundles it depends on and, for
// scene bundles, maps scene paths to the scene files inside the archive.
//
// Serialized form (class 142, version 3), after "m_Name": "m_PreloadTable"
// (vector of PPtr<Object>, aligned), "m_Container" (map of pair {string,
// AssetInfo}), "m_MainAsset" (AssetInfo), "m_RuntimeCompatibility"
// (unsigned int), "m_AssetBundleName" (string), "m_Dependencies" (vector of
// string, aligned), "m_IsStreamedSceneAssetBundle" (bool, aligned),
// "m_ExplicitDataLayout" (int), "m_PathFlags" (int), "m_SceneHashes" (map of
// pair {string, string}). Versions 1 and 2 read through their stored trees.
// Every transfer ends by rebuilding the lookup indexes.
//
// Main thread. The lookups that ask the persistent manager take its lock.
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Serialize/StringMapTransfer.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class ArchiveStorageReader;

// One asset's entry: its range in the preload table and the asset itself.
struct AssetInfo
{
    int32_t preloadIndex = 0;
    int32_t preloadSize = 0;
    int32_t asset = 0; // instance ID

    static const char* GetTypeString() { return "AssetInfo"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// Hash of engine strings for the bundle's hash maps.
using AssetBundleStringHash = CoreStringHash;

// Byte-wise order of engine strings, also against plain views (lookups
// need no string of their own).
struct AssetBundleKeyLess
{
    using is_transparent = void;
    static std::string_view View(const core::string& text) { return std::string_view(text.data(), text.size()); }
    bool operator()(const core::string& a, const core::string& b) const { return View(a) < View(b); }
    bool operator()(const core::string& a, std::string_view b) const { return View(a) < b; }
    bool operator()(std::string_view a, const core::string& b) const { return a < View(b); }
};

class AssetBundle : public NamedObject
{
public:
    static constexpr int32_t kClassID = 142;
    static constexpr int32_t kSerializedVersion = 3;
    // The hide flags every bundle object gets.
    static constexpr int32_t kHideFlags = 0x3D;

    enum PathFlags : int32_t
    {
        kPathFlagShortNames = 0x1, // index by file name without extension
        kPathFlagFileNames = 0x2,  // index by file name with extension
        kPathFlagLowerCase = 0x4   // compare names lower-cased
    };

    // Keys in byte-wise order; entries of one key in stored order.
    typedef std::multimap<core::string, AssetInfo, AssetBundleKeyLess> Container;
    typedef std::pair<Container::const_iterator, Container::const_iterator> Range;

    AssetBundle(MemLabelId label, ObjectCreationMode mode);
    // The archive reader is not released here (Unload does).
    ~AssetBundle() override;
    const NativeTypeRecord* GetType() const override;

    // Container entries for a name (backslashes become slashes; lower-cased
    // under kPathFlagLowerCase): the full key; a name without "/" falls back
    // to the short-name index, then the file-name index.
    Range FindContainerRange(const char* name) const;
    Range GetWholeContainer() const { return Range(m_Container.begin(), m_Container.end()); }
    // The container entry of an asset, or null.
    const AssetInfo* FindAssetInfo(int32_t instanceID) const;
    // Appends the asset's preload entries (only those inside the preload
    // table); false when the asset is not in the container.
    bool AppendPreloadRange(int32_t instanceID, dynamic_array<int32_t>& out) const;
    // The same for one entry (as FindContainerRange answers it).
    void AppendPreloadEntries(const AssetInfo& info, dynamic_array<int32_t>& out) const;
    bool FindSceneFileName(const core::string& scenePath, core::string& name) const;
    // The stored type of an asset (loaded or not), or null.
    const NativeTypeRecord* GetAssetType(int32_t instanceID) const;
    void RebuildLookups();

    // The first asset of the name whose script class derives from
    // `requestedClass`, loaded; null when none.
    Object* LoadAsset(const char* name, ScriptingClassPtr requestedClass);
    // Every such asset (an empty name: the whole container).
    void LoadAssetWithSubAssets(const char* name, ScriptingClassPtr requestedClass, dynamic_array<Object*>& out);

    // Removes the bundle from the registry, unloads its files and deletes
    // the bundle itself (see the source for the order).
    void Unload(bool unloadObjects, bool forgetIdentities);

    // The load operation hands over one reference to the reader, the data
    // file written for the bundle (empty when read in place) and whether
    // that file belongs to the cache.
    void SetArchiveReader(ArchiveStorageReader* reader) { m_ArchiveReader = reader; }
    ArchiveStorageReader* GetArchiveReader() const { return m_ArchiveReader; }
    void SetDataFile(const char* path, bool inCache)
    {
        m_DataFilePath = path != nullptr ? path : "";
        m_DataFileInCache = inCache;
    }
    const core::string& GetDataFilePath() const { return m_DataFilePath; }
    bool IsDataFileInCache() const { return m_DataFileInCache; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // Stored fields.
    dynamic_array<int32_t> m_PreloadTable;
    Container m_Container;
    AssetInfo m_MainAsset;
    uint32_t m_RuntimeCompatibility = 1;
    ConstantString m_AssetBundleName;
    std::vector<ConstantString> m_Dependencies;
    uint8_t m_IsStreamedSceneAssetBundle = 0;
    uint8_t m_ExplicitDataLayout = 0;
    int32_t m_PathFlags = kPathFlagShortNames | kPathFlagFileNames | kPathFlagLowerCase;
    std::unordered_map<core::string, core::string, AssetBundleStringHash> m_SceneHashes;

private:
    template<typename TransferFunction>
    void TransferVersion1(TransferFunction& transfer);
    // Sets kPathFlagLowerCase where it applies and rebuilds the indexes.
    void EndTransfer();
    Object* LoadMatching(Range range, ScriptingClassPtr requestedClass, bool firstOnly, dynamic_array<Object*>* all);

    Container m_ShortNames;
    Container m_FileNames;
    // Some container key holds no "/" (else a name without one can only
    // match through the name indexes).
    bool m_HasKeyWithoutSlash = false;
    // Some short name holds a "." (else a name with one can only match
    // through the file-name index).
    bool m_HasShortNameWithDot = false;
    std::unordered_map<int32_t, const AssetInfo*> m_AssetIndex;
    std::unordered_map<int32_t, const NativeTypeRecord*> m_TypeIndex;
    ArchiveStorageReader* m_ArchiveReader = nullptr;
    core::string m_DataFilePath;
    bool m_DataFileInCache = false;
};

// What the script entries of asset loading do natively before they wrap the
// results: a streamed-scene bundle loads nothing, and `error` gets the
// message the script side raises as System.InvalidOperationException.
inline constexpr const char* kStreamedSceneBundleMessage = "This method cannot be used on a streamed scene AssetBundle.";
Object* LoadAssetForScript(AssetBundle& bundle, const char* name, ScriptingClassPtr type, core::string& error);
bool LoadAssetWithSubAssetsForScript(AssetBundle& bundle, const char* name, ScriptingClassPtr type,
                                     dynamic_array<Object*>& out, core::string& error);

// The message of a failed check goes to `message`.
bool CheckRuntimeCompatibility(const AssetBundle& bundle, const char* bundleName, core::string& message);
bool CheckTypeCompatibility(const char* serializedFilePath, const char* bundleName, core::string& message);

// Names of the serialized files that belong to an archive: "BuildPlayer-",
// "CustomAssetBundle" or "CAB" at the start (letter case kept).
bool IsArchiveFileName(const char* name);
// The last path component without extension, then "/", for archive file
// names; empty otherwise.
core::string GetArchiveDirectoryName(const char* fileName);
// "archive:/" + GetArchiveDirectoryName.
core::string GetArchiveMountPoint(const char* fileName);

// Registers AssetBundle with the type registry ("AssetBundle", module
// "AssetBundle", class 142).
void RegisterAssetBundleClass();
