#pragma once
// AssetLoader: the singleton through which the game loads its prefabs,
// sprites, sprite atlases and text tables by kind, folder, optional
// sub-folder and name (the typed loads, forwarded to the internal loader
// BundleCacheIndex), and which keeps the downloaded bundles' version list,
// answers the engine's sprite-atlas requests and starts the start-up
// download stage. Main thread.
//
// Bundle mode 0 (AppConfig.BundleMode) is what this build supports: the
// assets come from the built-in resources. The bundle fetcher and its
// download flow are not built yet; StartBundleFetch in mode 1 logs that the
// download stage is missing.
//
// The tables' text assets: LoadTextAssetBytes and LoadResourceTextBytes
// answer from the installed ITextAssetSource, every asset missing while none
// is. ResourcesTextAssetSource is the source over the typed loads and
// Resources.Load (TextAsset objects of the engine's resources), which
// start-up installs; the tests install in-memory assets, and
// FolderTextAssetSource serves a folder packed by Tools/DataBuilder.
#include <cstdint>
#include <string>
#include "Game/Core/BundleCacheIndex.h"
#include "Game/Core/GameScriptClass.h"
#include "Game/Core/Singleton.h"

class ScriptingStreamReader;
class ScriptingSystemAction;
template<class T>
class ScriptingSystemAction1;

namespace NuvexEngine
{
class Object;
}

namespace Game
{
class BundleVersionList;

// Where text assets come from while one is installed.
class ITextAssetSource
{
public:
    virtual ~ITextAssetSource() = default;
    // A new byte array holding the asset's content, or null when missing.
    virtual ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) = 0;
    virtual ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) = 0;
};

// Null uninstalls; the source is not owned.
void SetTextAssetSource(ITextAssetSource* source);
ITextAssetSource* GetTextAssetSource();

// A folder as Tools/DataBuilder packs it. Kind 5 only; names and paths are
// refused (missing) when they could leave the folder: empty, absolute,
// holding "..", a back-slash or a NUL.
class FolderTextAssetSource : public ITextAssetSource
{
public:
    explicit FolderTextAssetSource(std::string root) : m_Root(std::move(root)) {}
    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) override;
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override;

private:
    std::string m_Root;
};

// The engine's text assets: kind, folder and name through
// AssetLoader.Load<TextAsset>, resource paths through
// Resources.Load<TextAsset>; the bytes of what comes back.
class ResourcesTextAssetSource : public ITextAssetSource
{
public:
    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) override;
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override;
};

// The asset kinds; each value's name is the top folder of its assets.
enum class AssetKind : int32_t
{
    Prefabs = 0,
    Sprites = 1,
    Sounds = 2,
    Textures = 3,
    Materials = 4,
    Tables = 5
};

class AssetLoader : public Singleton<AssetLoader>
{
public:
    BundleCacheIndex* m_Cache;                // the internal loader and its bundle dictionary
    BundleVersionList* m_VersionList;
    ScriptingSystemAction* m_FetchCallback;   // of the current download request

    // Table text assets.
    static constexpr int32_t kTableTextKind = 5;
    // Where sprite atlases are (kind 0).
    static constexpr const char* kAtlasFolder = "Atlases";
    // A bundle file's path: (persistent data path, file name).
    static constexpr const char* kBundleFileFormat = "{0}/{1}";
    // What StartBundleFetch logs in bundle mode 1 until the fetcher exists.
    static constexpr const char* kDownloadStageMissing = "The bundle download stage is not available in this build (request state {0}, kind {1})";
    // What a typed load logs for a missing asset with the asset log on.
    static constexpr const char* kAssetMissingFormat = "Asset not found: {0} ({1})";

    // The cache index (owner = this, empty dictionary) and an empty version
    // list.
    void Construct();

    // The typed loads: the internal loader's operations for the asset type
    // T. Each answers null for a missing asset.
    template<class T>
    static T* Load(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template LoadWithoutSub<T>(kind, folder, name);
    }
    template<class T>
    static T* LoadWithSub(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr subFolder, ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template Load<T>(kind, folder, subFolder, name);
    }
    // Kind, folder and name: BundleCacheIndex.LoadWithoutSub.
    template<class T>
    static T* LoadByKind(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template LoadWithoutSub<T>(kind, folder, name);
    }
    // A path and a name: BundleCacheIndex.LoadCore.
    template<class T>
    static T* LoadPair(ScriptingStringPtr path, ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template LoadCore<T>(path, name);
    }
    // A resource folder and a name: BundleCacheIndex.LoadResource.
    template<class T>
    static T* LoadOne(ScriptingStringPtr folder, ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template LoadResource<T>(folder, name);
    }
    template<class T>
    static ScriptingArrayOf<T*>* LoadAll(ScriptingStringPtr name)
    {
        return get_Instance()->m_Cache->template LoadAll<T>(name);
    }

    // The top folder of a kind: its value's name (the number for a value
    // outside the enumeration).
    static ScriptingStringPtr KindFolder(int32_t kind);

    // The loaded bundle of that lower-case name (the cache index's
    // dictionary); false and null when there is none (a null key too).
    bool TryGetCached(ScriptingStringPtr bundleName, ScriptingObject*& bundle);
    bool IsCached(ScriptingStringPtr bundleName);

    BundleVersionList* get_VersionList() { return m_VersionList; }

    // Stores the callback. Bundle mode 0: calls it at once (no file is
    // touched). Mode 1: logs kDownloadStageMissing and calls nothing. Any
    // other mode: nothing.
    void StartBundleFetch(int32_t requestState, ScriptingSystemAction* callback, int32_t kind);

    // The path of a bundle file: the persistent data path and the file name
    // joined by kBundleFileFormat. Null for a name that could leave the
    // folder (BundleVersionEntry.IsSafeFileName): the names come from the
    // downloaded version list.
    static ScriptingStringPtr BundleFilePath(ScriptingStringPtr fileName);
    // Whether that file exists; false for an unsafe name.
    static bool BundleFileExists(ScriptingStringPtr fileName);

    // Reads the reader's whole text as a version document into the version
    // list (BundleVersionList.ParseDocument): true when read; a document
    // that does not parse raises and keeps the previous entries.
    bool ParseVersionList(ScriptingStreamReader* reader);

    // The engine's request for a late-bound sprite atlas: loads the tag from
    // kAtlasFolder (kind 0, no sub-folder) and passes a loaded atlas to the
    // callback; a missing one calls nothing.
    void OnAtlasRequested(ScriptingStringPtr tag, ScriptingSystemAction1<ScriptingObject*>* callback);

    // Text assets for the tables: a fresh copy of the bytes from the
    // installed source, or null when the asset is missing (or no source is
    // installed).
    static ScriptingArrayOf<uint8_t>* LoadTextAssetBytes(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name);
    static ScriptingArrayOf<uint8_t>* LoadResourceTextBytes(ScriptingStringPtr path);
    // The text (UTF-8) of the resource text asset at the path, or null when
    // it is missing: from the installed source, else Resources.Load.
    static ScriptingStringPtr LoadResourceText(ScriptingStringPtr path);
};
}  // namespace Game
