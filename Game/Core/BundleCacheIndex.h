#pragma once
// BundleCacheIndex: the asset loader's internal loader. It keeps the
// dictionary of loaded asset bundles (by lower-case bundle name) and loads a
// typed asset by kind, folder, sub-folder and name, from a loaded bundle
// when one holds it, else from the built-in resources. One body serves every
// asset type T (a script class of an engine object: NuvexEngine.GameObject
// for prefabs, NuvexEngine.TextAsset for tables, ...). A missing asset gives
// null, never an exception. Main thread.
//
// Nothing fills the bundle dictionary yet: bundles are loaded by the script
// side of asset bundles, which also answers the loads from a bundle through
// SetBundleAssetAccess. Until then every asset comes from the resources.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace Game
{
class AssetLoader;

// What the typed loads ask of a loaded asset bundle (installed by the owner
// of the bundles' script class; not owned).
class IBundleAssetAccess
{
public:
    virtual ~IBundleAssetAccess() = default;
    // The bundle's asset of that name and class, or null.
    virtual ScriptingObject* LoadAsset(ScriptingObject* bundle, ScriptingStringPtr assetName, ScriptingClassPtr klass) = 0;
    // Every asset of the class in the bundle (an array of engine objects).
    virtual ScriptingArrayPtr LoadAllAssets(ScriptingObject* bundle, ScriptingClassPtr klass) = 0;
};
void SetBundleAssetAccess(IBundleAssetAccess* access);

class BundleCacheIndex : public ScriptingObject
{
public:
    AssetLoader* m_Owner;
    // Loaded bundles by lower-case bundle name.
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Bundles;

    // The path format joining folders, and the text of a path replaced in
    // bundle names ("Prefabs/UI" is the bundle "prefabs_ui").
    static constexpr const char* kPathFormat = "{0}/{1}";
    static constexpr const char* kBundlePathSeparator = "/";
    static constexpr const char* kBundleNameSeparator = "_";

    void Construct(AssetLoader* owner);
    void Construct() { Construct(nullptr); }

    // path = the kind's folder, then the folder when not empty. Bundle mode
    // 1 with the bundle of that path listed in the version list: LoadCore of
    // that path. Otherwise the sub-folder (when not empty) is appended and
    // LoadCore answers.
    template<class T>
    T* Load(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr subFolder, ScriptingStringPtr name)
    {
        return static_cast<T*>(LoadObject(kind, folder, subFolder, name, ScriptingClassOf<T>()));
    }
    template<class T>
    T* LoadWithoutSub(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
    {
        return static_cast<T*>(LoadObject(kind, folder, nullptr, name, ScriptingClassOf<T>()));
    }
    // The loaded bundle of the path, when it holds the asset; else the
    // built-in resource. With the configuration's asset log on, a miss logs
    // one warning.
    template<class T>
    T* LoadCore(ScriptingStringPtr path, ScriptingStringPtr name)
    {
        return static_cast<T*>(LoadCoreObject(path, name, ScriptingClassOf<T>()));
    }
    // Resources.Load<T> of folder and name joined by kPathFormat.
    template<class T>
    T* LoadResource(ScriptingStringPtr folder, ScriptingStringPtr name)
    {
        return static_cast<T*>(LoadResourceObject(folder, name, ScriptingClassOf<T>()));
    }
    // Loads T's source asset (T::SourceAsset) by kind and name, without
    // folders; null when absent, else T::CreateFromAsset of it.
    template<class T>
    T* LoadAndCreate(int32_t kind, ScriptingStringPtr name)
    {
        auto* asset = LoadWithoutSub<typename T::SourceAsset>(kind, nullptr, name);
        return asset != nullptr ? T::CreateFromAsset(asset) : nullptr;
    }
    // Bundle mode 0: the resources' load-all under the name. Mode 1: every
    // asset of T in the loaded bundle of that name (null when it is not
    // loaded). Other modes: null.
    template<class T>
    ScriptingArrayOf<T*>* LoadAll(ScriptingStringPtr name)
    {
        return ScriptingArrayOf<T*>::From(LoadAllObjects(name, ScriptingClassOf<T>()));
    }
    template<class T>
    static ScriptingArrayOf<T*>* LoadAllResources(ScriptingStringPtr name)
    {
        return ScriptingArrayOf<T*>::From(LoadAllResourceObjects(name, ScriptingClassOf<T>()));
    }

    // bundle name = the path with kBundlePathSeparator replaced by
    // kBundleNameSeparator (not lower-cased); asset name = the last "/"
    // piece of the name, the whole name when that piece is empty.
    static void SplitPath(ScriptingStringPtr path, ScriptingStringPtr name, ScriptingStringPtr& bundleName, ScriptingStringPtr& assetName);
    // ASCII letters lower-cased, as bundle names are keyed.
    static ScriptingStringPtr ToLowerName(ScriptingStringPtr text);

    // The bodies of the templates, over the asset's class.
    ScriptingObject* LoadObject(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr subFolder, ScriptingStringPtr name,
                                ScriptingClassPtr klass);
    ScriptingObject* LoadCoreObject(ScriptingStringPtr path, ScriptingStringPtr name, ScriptingClassPtr klass);
    static ScriptingObject* LoadResourceObject(ScriptingStringPtr folder, ScriptingStringPtr name, ScriptingClassPtr klass);
    ScriptingArrayPtr LoadAllObjects(ScriptingStringPtr name, ScriptingClassPtr klass);
    static ScriptingArrayPtr LoadAllResourceObjects(ScriptingStringPtr name, ScriptingClassPtr klass);
};
}  // namespace Game
