#include "Modules/AssetBundle/AssetBundle.h"
#include <algorithm>
#include <cstring>
#include <set>
#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Modules/AssetBundle/AssetBundleServices.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/StringMapTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
// One "PPtr<Object>" element of the preload table.
struct AssetBundlePreloadEntry
{
    int32_t instanceID = 0;
    static const char* GetTypeString() { return "PPtr<Object>"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferInstanceIDAsReferenceElement(transfer, instanceID, "PPtr<Object>");
    }
};

struct AssetBundleContainerPair
{
    core::string first;
    AssetInfo second;
    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};

// The container of version 1: the asset without a preload range.
struct AssetBundleVersion1Pair
{
    core::string first;
    AssetBundlePreloadEntry second;
    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};

// The class ID of script components (the class of a stored script's
// component, whatever script it runs).
constexpr int32_t kAssetBundleScriptComponentClassID = 114;

bool AssetBundleIsLoaded(int32_t id)
{
    ObjectLockScope lock;
    return GetLoadedObjectByInstanceID(id) != nullptr;
}

// The entries of a key: the first one by search, the rest by walking on
// (a key rarely has more than one entry).
AssetBundle::Range AssetBundleEqualRange(const AssetBundle::Container& container, std::string_view key)
{
    AssetBundle::Container::const_iterator first = container.lower_bound(key);
    AssetBundle::Container::const_iterator last = first;
    while (last != container.end() && AssetBundleKeyLess::View(last->first) == key)
        ++last;
    return AssetBundle::Range(first, last);
}

bool AssetBundleStartsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

const char* const kAssetBundleRuntimeMessage =
    "The AssetBundle '%s' could not be loaded because it is not compatible with this newer version of the Nuvex "
    "runtime. Rebuild the AssetBundle to fix this error.";
const char* const kAssetBundleScriptsMessage =
    "The AssetBundle '%s' could not be loaded because it references scripts that are not compatible with the "
    "currently loaded ones. Rebuild the AssetBundle to fix this error.";
const char* const kAssetBundleClassesMessage =
    "The AssetBundle '%s' could not be loaded because it contains run-time classes of incompatible version. Rebuild "
    "the AssetBundle to fix this error.";
} // namespace

template<typename TransferFunction>
void AssetInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(preloadIndex, "preloadIndex");
    transfer.Transfer(preloadSize, "preloadSize");
    TransferInstanceIDReference(transfer, asset, "asset", "PPtr<Object>", 0);
}

AssetBundle::AssetBundle(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode)
{
    SetHideFlags(kHideFlags);
}

AssetBundle::~AssetBundle() = default;

const NativeTypeRecord* AssetBundle::GetType() const
{
    return TypeOf<AssetBundle>();
}

template<typename TransferFunction>
void AssetBundle::TransferVersion1(TransferFunction& transfer)
{
    serialize_traits::StoredMapArray<AssetBundleVersion1Pair> container(kMemTempAlloc);
    transfer.Transfer(container, "m_Container");
    if (transfer.DidReadLastProperty())
    {
        m_Container.clear();
        for (const AssetBundleVersion1Pair& pair : container)
            m_Container.emplace(pair.first, AssetInfo{0, 0, pair.second.instanceID});
    }
    int32_t mainAsset = m_MainAsset.asset;
    TransferInstanceIDReference(transfer, mainAsset, "m_MainAsset", "PPtr<Object>", 0);
    if (transfer.DidReadLastProperty())
        m_MainAsset = AssetInfo{0, 0, mainAsset};
}

template<typename TransferFunction>
void AssetBundle::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
    {
        for (int32_t& id : m_PreloadTable)
            TransferInstanceIDAsReferenceElement(transfer, id, "PPtr<Object>");
        for (auto& entry : m_Container)
            TransferInstanceIDAsReferenceElement(transfer, entry.second.asset, "PPtr<Object>");
        TransferInstanceIDAsReferenceElement(transfer, m_MainAsset.asset, "PPtr<Object>");
        EndTransfer();
        return;
    }
    const bool reading = transfer.IsReading();
    const bool writing = transfer.IsWriting();
    if (reading)
    {
        m_RuntimeCompatibility = 0;
        m_PathFlags = kPathFlagShortNames | kPathFlagFileNames | kPathFlagLowerCase;
        if (transfer.IsVersionSmallerOrEqual(1))
        {
            TransferVersion1(transfer);
            EndTransfer();
            return;
        }
    }

    dynamic_array<AssetBundlePreloadEntry> preload(kMemTempAlloc);
    if (writing)
        for (int32_t id : m_PreloadTable)
            preload.push_back(AssetBundlePreloadEntry{id});
    transfer.Transfer(preload, "m_PreloadTable");
    if (reading && transfer.DidReadLastProperty())
    {
        m_PreloadTable.clear();
        for (const AssetBundlePreloadEntry& entry : preload)
            m_PreloadTable.push_back(entry.instanceID);
    }
    transfer.Align();

    serialize_traits::StoredMapArray<AssetBundleContainerPair> container(kMemTempAlloc);
    if (writing)
        for (const auto& entry : m_Container)
            container.push_back(AssetBundleContainerPair{entry.first, entry.second});
    transfer.Transfer(container, "m_Container");
    if (reading && transfer.DidReadLastProperty())
    {
        m_Container.clear();
        for (const AssetBundleContainerPair& pair : container)
            m_Container.emplace_hint(m_Container.upper_bound(pair.first), pair.first, pair.second);
    }

    transfer.Transfer(m_MainAsset, "m_MainAsset");
    if (!(reading && transfer.IsVersionSmallerOrEqual(2)))
        transfer.Transfer(m_RuntimeCompatibility, "m_RuntimeCompatibility");

    core::string name(kMemString);
    if (writing)
        name = m_AssetBundleName.c_str();
    transfer.Transfer(name, "m_AssetBundleName");
    if (reading && transfer.DidReadLastProperty())
        m_AssetBundleName.Assign(name.c_str(), GetMemoryLabel());

    dynamic_array<core::string> dependencies(kMemTempAlloc);
    if (writing)
        for (const ConstantString& dependency : m_Dependencies)
            dependencies.push_back(core::string(dependency.c_str()));
    transfer.Transfer(dependencies, "m_Dependencies");
    if (reading && transfer.DidReadLastProperty())
    {
        m_Dependencies.clear();
        for (const core::string& dependency : dependencies)
            m_Dependencies.emplace_back(dependency.c_str(), GetMemoryLabel());
    }
    transfer.Align();

    bool streamed = m_IsStreamedSceneAssetBundle != 0;
    transfer.Transfer(streamed, "m_IsStreamedSceneAssetBundle");
    if (reading && transfer.DidReadLastProperty())
        m_IsStreamedSceneAssetBundle = streamed ? 1 : 0;
    transfer.Align();

    int32_t explicitLayout = m_ExplicitDataLayout;
    transfer.Transfer(explicitLayout, "m_ExplicitDataLayout");
    if (reading && transfer.DidReadLastProperty())
        m_ExplicitDataLayout = explicitLayout != 0 ? 1 : 0;
    transfer.Transfer(m_PathFlags, "m_PathFlags");

    TransferStringMap(transfer, m_SceneHashes, "m_SceneHashes"); // a repeated key keeps its first value
    EndTransfer();
}

NUVEX_DEFINE_TRANSFER_ENTRIES(AssetBundle)

void AssetBundle::EndTransfer()
{
    if ((m_PathFlags & (kPathFlagShortNames | kPathFlagFileNames)) != 0 || m_ExplicitDataLayout == 0)
        m_PathFlags |= kPathFlagLowerCase;
    RebuildLookups();
}

void AssetBundle::RebuildLookups()
{
    m_ShortNames.clear();
    m_FileNames.clear();
    m_AssetIndex.clear();
    m_TypeIndex.clear();
    m_HasKeyWithoutSlash = false;
    m_HasShortNameWithDot = false;
    dynamic_array<int32_t> ids(kMemTempAlloc);
    for (const auto& entry : m_Container)
    {
        ids.push_back(entry.second.asset);
        m_HasKeyWithoutSlash |= entry.first.find('/') == core::string::npos;
        if ((m_PathFlags & (kPathFlagShortNames | kPathFlagFileNames)) != 0)
        {
            const core::string fileName = GetLastPathNameComponent(entry.first);
            if ((m_PathFlags & kPathFlagShortNames) != 0)
            {
                auto added = m_ShortNames.emplace_hint(m_ShortNames.end(), DeletePathNameExtension(fileName), entry.second);
                m_HasShortNameWithDot |= added->first.find('.') != core::string::npos;
            }
            if ((m_PathFlags & kPathFlagFileNames) != 0)
                m_FileNames.emplace_hint(m_FileNames.end(), fileName, entry.second);
        }
        m_AssetIndex.emplace(entry.second.asset, &entry.second);
    }
    PersistentManager* manager = GetPersistentManagerIfCreated();
    if (manager == nullptr || ids.empty())
        return;
    dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
    manager->InstanceIDsToTypes(ids.data(), ids.size(), types);
    for (size_t i = 0; i < ids.size() && i < types.size(); ++i)
        m_TypeIndex[ids[i]] = types[i];
}

AssetBundle::Range AssetBundle::FindContainerRange(const char* name) const
{
    if (name == nullptr)
        name = "";
    // The normalised name: slashes for backslashes, lower-cased when the
    // flags say so; short names stay on the stack.
    const size_t length = strlen(name);
    char inlineBuffer[256];
    core::string heapBuffer;
    char* key = inlineBuffer;
    if (length >= sizeof(inlineBuffer))
    {
        heapBuffer.resize(length);
        key = heapBuffer.data();
    }
    const bool lower = (m_PathFlags & kPathFlagLowerCase) != 0;
    bool hasSlash = false;
    bool hasDot = false;
    for (size_t i = 0; i < length; ++i)
    {
        char c = name[i];
        if (c == '\\')
            c = '/';
        else if (lower && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        hasSlash |= c == '/';
        hasDot |= c == '.';
        key[i] = c;
    }
    const std::string_view view(key, length);
    if (hasSlash || m_HasKeyWithoutSlash)
    {
        Range range = AssetBundleEqualRange(m_Container, view);
        if (range.first != range.second || hasSlash)
            return range;
    }
    if (!hasDot || m_HasShortNameWithDot)
    {
        Range range = AssetBundleEqualRange(m_ShortNames, view);
        if (range.first != range.second)
            return range;
    }
    return AssetBundleEqualRange(m_FileNames, view);
}

const AssetInfo* AssetBundle::FindAssetInfo(int32_t instanceID) const
{
    auto found = m_AssetIndex.find(instanceID);
    return found != m_AssetIndex.end() ? found->second : nullptr;
}

namespace
{
// The preload entries of a range that lie inside the table: a malformed
// bundle may store a range that starts before it, runs past it or
// overflows; nothing outside the table is read.
void AssetBundleAppendRange(const dynamic_array<int32_t>& table, const AssetInfo& info, dynamic_array<int32_t>& out)
{
    const int64_t size = static_cast<int64_t>(table.size());
    int64_t begin = info.preloadIndex;
    int64_t end = begin + static_cast<int64_t>(info.preloadSize);
    begin = std::max<int64_t>(begin, 0);
    end = std::min<int64_t>(end, size);
    for (int64_t i = begin; i < end; ++i)
        out.push_back(table[static_cast<size_t>(i)]);
}
} // namespace

bool AssetBundle::AppendPreloadRange(int32_t instanceID, dynamic_array<int32_t>& out) const
{
    const AssetInfo* info = FindAssetInfo(instanceID);
    if (info == nullptr)
        return false;
    AssetBundleAppendRange(m_PreloadTable, *info, out);
    return true;
}

void AssetBundle::AppendPreloadEntries(const AssetInfo& info, dynamic_array<int32_t>& out) const
{
    AssetBundleAppendRange(m_PreloadTable, info, out);
}

bool AssetBundle::FindSceneFileName(const core::string& scenePath, core::string& name) const
{
    auto found = m_SceneHashes.find(scenePath);
    if (found == m_SceneHashes.end())
        return false;
    name = found->second;
    return true;
}

const NativeTypeRecord* AssetBundle::GetAssetType(int32_t instanceID) const
{
    auto found = m_TypeIndex.find(instanceID);
    return found != m_TypeIndex.end() ? found->second : nullptr;
}

Object* AssetBundle::LoadMatching(Range range, ScriptingClassPtr requestedClass, bool firstOnly, dynamic_array<Object*>* all)
{
    dynamic_array<int32_t> results(kMemTempAlloc);
    dynamic_array<int32_t> loadList(kMemTempAlloc);
    dynamic_array<int32_t> alreadyLoaded(kMemTempAlloc);
    for (auto it = range.first; it != range.second; ++it)
    {
        const AssetInfo& info = it->second;
        const NativeTypeRecord* type = GetAssetType(info.asset);
        if (type == nullptr || type->factory == nullptr || type->isAbstract)
            continue;
        const bool behaviour = type->persistentTypeID == kAssetBundleScriptComponentClassID;
        const bool byClass = !behaviour && AssetBundleIsSubclassOf(AssetBundleScriptClassOfType(type), requestedClass);
        if (!behaviour && !byClass)
            continue;
        results.push_back(info.asset);
        AssetBundleAppendRange(m_PreloadTable, info, AssetBundleIsLoaded(info.asset) ? alreadyLoaded : loadList);
        if (firstOnly && byClass)
            break;
    }
    if (m_ExplicitDataLayout == 0)
    {
        std::sort(loadList.begin(), loadList.end());
        loadList.erase(std::unique(loadList.begin(), loadList.end()), loadList.end());
    }
    AssetBundleManager* manager = GetAssetBundleManager();
    if (m_ExplicitDataLayout == 0)
    {
        dynamic_array<int32_t> scripts(loadList);
        if (manager != nullptr)
            manager->CollectDependencies(this, m_Dependencies, scripts, true);
        for (int32_t id : scripts)
            ResolvePPtr(&id);
        for (int32_t id : results)
            ResolvePPtr(&id);
    }
    dynamic_array<int32_t> everything(loadList);
    if (manager != nullptr)
        manager->CollectDependencies(this, m_Dependencies, everything, false);
    for (int32_t id : everything)
        ResolvePPtr(&id);

    Object* first = nullptr;
    for (int32_t id : results)
    {
        Object* object = ResolvePPtr(&id);
        if (object == nullptr || !AssetBundleIsSubclassOf(AssetBundleWrapperClassOf(*object), requestedClass))
            continue;
        if (first == nullptr)
            first = object;
        if (all != nullptr)
            all->push_back(object);
    }
    return first;
}

Object* AssetBundle::LoadAsset(const char* name, ScriptingClassPtr requestedClass)
{
    return LoadMatching(FindContainerRange(name), requestedClass, true, nullptr);
}

void AssetBundle::LoadAssetWithSubAssets(const char* name, ScriptingClassPtr requestedClass, dynamic_array<Object*>& out)
{
    const Range range = name == nullptr || *name == '\0' ? GetWholeContainer() : FindContainerRange(name);
    LoadMatching(range, requestedClass, false, &out);
}

void AssetBundle::Unload(bool unloadObjects, bool forgetIdentities)
{
    if (AssetBundleManager* manager = GetAssetBundleManager())
        manager->UnregisterBundle(this);
    if (m_ArchiveReader == nullptr)
    {
        ErrorString("Resource file has already been unloaded.");
        return;
    }
    const core::string dataFile = m_DataFilePath;
    const bool dataFileInCache = m_DataFileInCache;
    ArchiveStorageReader* reader = m_ArchiveReader;
    const ArchiveNodeList& nodes = reader->GetNodes();
    const core::string mountPoint = GetArchiveMountPoint(nodes.empty() ? "" : nodes[0].path.c_str());
    PersistentManager* persistent = GetPersistentManagerIfCreated();
    const int32_t selfID = GetInstanceID();

    std::vector<core::string> serializedFiles;
    for (const ArchiveNode& node : nodes)
    {
        const core::string path = AppendPathName(mountPoint, node.path);
        if ((node.flags & kArchiveNodeSerializedFile) != 0)
        {
            serializedFiles.push_back(path);
            if (unloadObjects && persistent != nullptr)
            {
                std::set<int32_t> ids;
                persistent->GetLoadedInstanceIDsAtPath(path.c_str(), ids);
                // The bundle itself lives in its first file: it is deleted
                // last, on its own.
                ids.erase(selfID);
                ObjectLockScope lock;
                std::vector<Object*> objects;
                for (int32_t id : ids)
                    if (Object* object = GetLoadedObjectByInstanceID(id))
                        objects.push_back(object);
                for (Object* object : objects)
                {
                    if (!object->Is<GameObject>())
                        continue;
                    GameObject& gameObject = static_cast<GameObject&>(*object);
                    for (int32_t i = gameObject.GetComponentCount(); i-- > 0;)
                    {
                        // A component that could not be loaded leaves an
                        // empty entry.
                        if (gameObject.GetComponentPairAtIndex(i).component == nullptr)
                            continue;
                        Nuvex::Component& component = gameObject.GetComponentAtIndex(i);
                        if (component.IsPersistent())
                            continue;
                        gameObject.RemoveComponentAtIndex(i);
                        DestroyObjectWithoutLock(&component);
                    }
                }
                for (Object* object : objects)
                    DestroyObjectWithoutLock(object);
            }
            if (forgetIdentities && persistent != nullptr)
                persistent->ForgetFileIdentifiers(path.c_str());
        }
        AsyncUploadManagerCloseFile(path.c_str());
    }

    m_ArchiveReader = nullptr;
    if (forgetIdentities && persistent != nullptr)
        persistent->MakeObjectUnpersistent(selfID, 0);
    // From here on `this` is gone: only the copies above are used.
    DestroyObjectLocked(this);

    if (persistent != nullptr)
        for (const core::string& path : serializedFiles)
            persistent->UnloadStream(path.c_str(), true);
    if (AssetBundleFileSystem* fileSystem = GetAssetBundleFileSystem())
        fileSystem->UnmountBundle(reader);
    reader->Release();
    if (!dataFile.empty())
    {
        if (dataFileInCache)
            AssetBundleReleaseCachedFile(dataFile.c_str());
        else
        {
            DeleteFileOrDirectory(dataFile.c_str());
            if (FileSystem* fileSystem = GetFileSystem())
                fileSystem->ReleaseMemoryFileSystem();
        }
    }
}

Object* LoadAssetForScript(AssetBundle& bundle, const char* name, ScriptingClassPtr type, core::string& error)
{
    if (bundle.m_IsStreamedSceneAssetBundle != 0)
    {
        error = kStreamedSceneBundleMessage;
        return nullptr;
    }
    return bundle.LoadAsset(name, type);
}

bool LoadAssetWithSubAssetsForScript(AssetBundle& bundle, const char* name, ScriptingClassPtr type,
                                     dynamic_array<Object*>& out, core::string& error)
{
    if (bundle.m_IsStreamedSceneAssetBundle != 0)
    {
        error = kStreamedSceneBundleMessage;
        return false;
    }
    bundle.LoadAssetWithSubAssets(name, type, out);
    return true;
}

bool CheckRuntimeCompatibility(const AssetBundle& bundle, const char* bundleName, core::string& message)
{
    if (bundle.m_RuntimeCompatibility != 0)
        return true;
    message = FormatString(kAssetBundleRuntimeMessage, bundleName != nullptr ? bundleName : "");
    return false;
}

bool CheckTypeCompatibility(const char* serializedFilePath, const char* bundleName, core::string& message)
{
    PersistentManager* manager = GetPersistentManagerIfCreated();
    if (manager == nullptr)
        return true;
    SerializedAssetFile* file = manager->GetSerializedFile(serializedFilePath);
    if (file == nullptr || file->HasTypeTrees())
        return true;
    for (const SerializedFileType& stored : file->GetTypes())
    {
        if (SerializedAssetFile::IsRedirectedClass(stored.type))
            continue;
        const bool script = stored.classID == kAssetBundleScriptComponentClassID;
        Hash128 expected;
        if (script)
            expected = AssetBundleScriptTypeHash(stored.scriptID);
        else if (stored.type != nullptr)
            expected = AssetBundleClassTypeHash(stored.type);
        Hash128 storedHash;
        memcpy(&storedHash, stored.typeHash, sizeof(storedHash));
        if (storedHash == expected)
            continue;
        message = FormatString(script ? kAssetBundleScriptsMessage : kAssetBundleClassesMessage,
                               bundleName != nullptr ? bundleName : "");
        return false;
    }
    return true;
}

bool IsArchiveFileName(const char* name)
{
    if (name == nullptr)
        return false;
    return AssetBundleStartsWith(name, "BuildPlayer-") || AssetBundleStartsWith(name, "CustomAssetBundle") ||
           AssetBundleStartsWith(name, "CAB");
}

core::string GetArchiveDirectoryName(const char* fileName)
{
    if (!IsArchiveFileName(fileName))
        return core::string();
    core::string name = DeletePathNameExtension(GetLastPathNameComponent(fileName));
    name += "/";
    return name;
}

core::string GetArchiveMountPoint(const char* fileName)
{
    core::string mountPoint(kArchiveProtocol);
    mountPoint += GetArchiveDirectoryName(fileName);
    return mountPoint;
}

void RegisterAssetBundleClass()
{
    RegisterNativeClass<AssetBundle, NamedObject>({"AssetBundle", "", "AssetBundle", AssetBundle::kClassID});
}
