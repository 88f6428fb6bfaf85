#pragma once
// Test support for asset bundles (included by tests, benchmarks and the
// fuzz corpus writer only): the object model with the stored test classes
// and AssetBundle, a started persistent manager and registry, and bundles
// built the way the build pipeline lays them out: one serialized file
// (written by the container writer) holding the AssetBundle at path ID 1
// and test records after it, packed as the node "CAB-<name>" of an
// uncompressed "NuvexFS" archive in a temporary folder, mounted under
// "archive:/CAB-<name>/".
#include <gtest/gtest.h>
#include <cstdint>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Modules/AssetBundle/AssetBundleServices.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFileTestHelpers.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace assetbundletests
{
using namespace serializedfiletests;

// One asset of a test bundle: a TestRecord (or a TestPoint) stored at
// `pathID` and listed under `key` (empty: stored but not listed).
struct BundleAsset
{
    std::string key;
    int64_t pathID = 0;
    int32_t preloadIndex = 0;
    int32_t preloadSize = 0;
    bool point = false;
    bool behaviour = false; // stored as a script component (class 114)
};

struct BundleDesc
{
    std::string name = "test";            // the bundle's m_AssetBundleName
    std::string fileName = "CAB-test";    // the serialized file's node
    std::vector<BundleAsset> assets;
    // Preload table entries as (file, path ID): file "" is this bundle's
    // file, any other names another bundle's serialized file.
    std::vector<std::pair<std::string, int64_t>> preload;
    int64_t mainAsset = 0;
    std::vector<std::string> dependencies;
    bool streamed = false;
    uint8_t explicitLayout = 0;
    int32_t pathFlags = 7;
    uint32_t runtimeCompatibility = 1;
    std::map<std::string, std::string> sceneHashes;
    bool typeTrees = true;
};

// Fake script classes: each test class of the object model has one, every
// class derives from the "Object" class.
inline ScriptingClassPtr FakeScriptClass(uintptr_t n)
{
    return reinterpret_cast<ScriptingClassPtr>(n * 16);
}
inline ScriptingClassPtr FakeObjectClass()
{
    return FakeScriptClass(1);
}
inline ScriptingClassPtr FakeRecordClass()
{
    return FakeScriptClass(2);
}
inline ScriptingClassPtr FakePointClass()
{
    return FakeScriptClass(3);
}
inline ScriptingClassPtr FakeBehaviourClass()
{
    return FakeScriptClass(4);
}

// Answers the file-relative identifiers a test bundle stores for the
// instance IDs it refers to, while its file is written.
class BundleWritingIdentities : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        auto found = map.find(instanceID);
        out = found != map.end() ? found->second : LocalIdentifier{0, 0};
    }
    std::map<int32_t, LocalIdentifier> map;
};

class AssetBundleTest : public SerializedFileTest
{
protected:
    void RegisterTypes() override
    {
        RegisterSerializedFileTestClasses();
        RegisterAssetBundleClass();
    }
    void SetUp() override
    {
        SerializedFileTest::SetUp();
        ASSERT_TRUE(m_Folder.IsValid());
        CreateAsyncReadManager();
        InitPersistentManager();
        CreateAssetBundleManager();
        m_Manager = GetPersistentManagerIfCreated();
        AssetBundleServices services;
        services.scriptClassOfType = &ScriptClassOfType;
        services.wrapperClassOf = [](Object& object) { return ScriptClassOfType(object.GetType()); };
        services.isSubclassOf = [](ScriptingClassPtr klass, ScriptingClassPtr parent) {
            return klass != nullptr && (klass == parent || parent == FakeObjectClass());
        };
        SetAssetBundleServices(services);
    }
    void TearDown() override
    {
        // Bundles still loaded hand their readers back (only Unload releases
        // them otherwise).
        ObjectPtrArray bundles(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<AssetBundle>(), bundles);
        for (Object* object : bundles)
        {
            AssetBundle* bundle = static_cast<AssetBundle*>(object);
            if (bundle->GetArchiveReader() != nullptr)
                m_Readers.push_back(bundle->GetArchiveReader());
            bundle->SetArchiveReader(nullptr);
        }
        DestroyEverything();
        for (ArchiveStorageReader* reader : m_Readers)
        {
            if (AssetBundleFileSystem* fileSystem = GetAssetBundleFileSystem())
                fileSystem->UnmountBundle(reader);
            reader->Release();
        }
        SetAssetBundleServices(AssetBundleServices());
        DestroyAssetBundleManager();
        CleanupPersistentManager();
        ReleaseAsyncReadManager();
        DestroyAssetBundleFileSystem();
        SerializedFileTest::TearDown();
    }

    static ScriptingClassPtr ScriptClassOfType(const NativeTypeRecord* type)
    {
        if (type == TypeOf<TestRecord>())
            return FakeRecordClass();
        if (type == TypeOf<TestPoint>())
            return FakePointClass();
        if (type == TypeOf<TestBehaviour>())
            return FakeBehaviourClass();
        return nullptr;
    }

    static std::string PathOf(const std::string& fileName) { return "archive:/" + fileName + "/" + fileName; }
    int32_t IDOf(const std::string& fileName, int64_t pathID)
    {
        return m_Manager->GetInstanceIDFromPathAndFileID(PathOf(fileName).c_str(), pathID);
    }

    // The serialized file of a bundle, as bytes.
    std::vector<uint8_t> WriteBundleFile(const BundleDesc& bundleDesc)
    {
        const std::string path = PathOf(bundleDesc.fileName);
        AssetBundle* bundle = Make<AssetBundle>();
        bundle->SetName(bundleDesc.name.c_str());
        for (const auto& entry : bundleDesc.preload)
            bundle->m_PreloadTable.push_back(IDOf(entry.first.empty() ? bundleDesc.fileName : entry.first, entry.second));
        for (const BundleAsset& asset : bundleDesc.assets)
            if (!asset.key.empty())
                bundle->m_Container.emplace(asset.key, AssetInfo{asset.preloadIndex, asset.preloadSize,
                                                                 IDOf(bundleDesc.fileName, asset.pathID)});
        bundle->m_MainAsset = AssetInfo{0, 0, bundleDesc.mainAsset != 0 ? IDOf(bundleDesc.fileName, bundleDesc.mainAsset) : 0};
        bundle->m_RuntimeCompatibility = bundleDesc.runtimeCompatibility;
        bundle->m_AssetBundleName.Assign(bundleDesc.name.c_str(), kMemString);
        for (const std::string& dependency : bundleDesc.dependencies)
            bundle->m_Dependencies.emplace_back(dependency.c_str(), kMemString);
        bundle->m_IsStreamedSceneAssetBundle = bundleDesc.streamed ? 1 : 0;
        bundle->m_ExplicitDataLayout = bundleDesc.explicitLayout;
        bundle->m_PathFlags = bundleDesc.pathFlags;
        for (const auto& scene : bundleDesc.sceneHashes)
            bundle->m_SceneHashes.emplace(scene.first.c_str(), scene.second.c_str());

        SerializedFileDescription d;
        d.version = 17;
        // Files without type trees must come from this engine's version.
        d.engineVersion = bundleDesc.typeTrees ? "test engine" : GetEngineVersionString();
        d.typeTrees = bundleDesc.typeTrees;
        TestRecord* record = MakeRecord("asset", 0, 1.5f, {4, 5});
        TestPoint* point = Make<TestPoint>();
        TestBehaviour* behaviour = Make<TestBehaviour>();
        WriterType bundleType;
        bundleType.classID = AssetBundle::kClassID;
        bundleType.tree = &TreeOf(*bundle);
        WriterType recordType;
        recordType.classID = kTestRecordClassID;
        recordType.tree = &TreeOf(*record);
        WriterType pointType;
        pointType.classID = kTestPointClassID;
        pointType.tree = &TreeOf(*point);
        WriterType behaviourType;
        behaviourType.classID = kTestBehaviourClassID;
        behaviourType.tree = &TreeOf(*behaviour);
        d.types = {bundleType, recordType, pointType, behaviourType};

        // The bundle's references as its file stores them: (0, path ID) in
        // its own file, (i, path ID) in the i-th external file.
        BundleWritingIdentities identities;
        std::vector<std::string> externals;
        for (const BundleAsset& asset : bundleDesc.assets)
            identities.map[IDOf(bundleDesc.fileName, asset.pathID)] = LocalIdentifier{0, asset.pathID};
        for (const auto& entry : bundleDesc.preload)
        {
            if (entry.first.empty() || entry.first == bundleDesc.fileName)
            {
                identities.map[IDOf(bundleDesc.fileName, entry.second)] = LocalIdentifier{0, entry.second};
                continue;
            }
            auto known = std::find(externals.begin(), externals.end(), entry.first);
            if (known == externals.end())
                known = externals.insert(externals.end(), entry.first);
            identities.map[IDOf(entry.first, entry.second)] =
                LocalIdentifier{static_cast<int32_t>(known - externals.begin()) + 1, entry.second};
        }
        for (const std::string& external : externals)
        {
            WriterExternal record;
            record.path = PathOf(external);
            d.externals.push_back(record);
        }
        SetPersistentManager(&identities);
        WriterObject bundleObject;
        bundleObject.pathID = 1;
        bundleObject.typeIndex = 0;
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        WriteObjectToVector(*bundle, bytes, kTransferFromSerializedFile);
        bundleObject.bytes.assign(bytes.begin(), bytes.end());
        SetPersistentManager(m_Manager);
        d.objects.push_back(bundleObject);
        for (const BundleAsset& asset : bundleDesc.assets)
        {
            WriterObject object;
            object.pathID = asset.pathID;
            if (asset.point)
            {
                point->m_X = static_cast<int32_t>(asset.pathID);
                object.typeIndex = 2;
                object.bytes = StoreObjectBytes(*point);
            }
            else if (asset.behaviour)
            {
                object.typeIndex = 3;
                object.bytes = StoreObjectBytes(*behaviour);
            }
            else
            {
                record->m_Value = static_cast<int32_t>(asset.pathID);
                record->SetName(asset.key.c_str());
                object.typeIndex = 1;
                object.bytes = StoreObjectBytes(*record);
            }
            d.objects.push_back(object);
        }
        DestroyObjectImmediateInternal(bundle);
        DestroyObjectImmediateInternal(record);
        DestroyObjectImmediateInternal(point);
        DestroyObjectImmediateInternal(behaviour);
        return WriteSerializedFile(d);
    }

    // Writes the bundle's archive, mounts it and answers its reader (kept by
    // the fixture until the bundle takes it over).
    ArchiveStorageReader* MountBundleArchive(const BundleDesc& bundleDesc)
    {
        const std::vector<uint8_t> file = WriteBundleFile(bundleDesc);
        archivetest::FSOptions raw;
        raw.blockKind = kCompressionNone;
        const archivetest::Bytes archive =
            archivetest::MakeFSArchive({{bundleDesc.fileName, archivetest::Bytes(file.begin(), file.end()), kArchiveNodeSerializedFile}}, raw);
        const std::string archivePath = m_Folder.WriteFile(bundleDesc.fileName + ".bundle", std::string(archive.begin(), archive.end()));
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        EXPECT_EQ(reader->ReadHeader(FileEntryData(archivePath.c_str()), 0, true), kArchiveReadOk);
        reader->CloseFile();
        reader->SetMountPrefix((bundleDesc.fileName + "/").c_str());
        GetAssetBundleFileSystem()->MountBundle(reader);
        m_Readers.push_back(reader);
        return reader;
    }

    // Builds, mounts and loads a bundle; it owns its reader afterwards and
    // is registered unless asked otherwise.
    AssetBundle* LoadBundle(const BundleDesc& bundleDesc, bool registerIt = true)
    {
        ArchiveStorageReader* reader = MountBundleArchive(bundleDesc);
        const int32_t id = IDOf(bundleDesc.fileName, 1);
        AssetBundle* bundle = dynamic_cast<AssetBundle*>(LoadObjectByInstanceID(id));
        EXPECT_NE(bundle, nullptr) << bundleDesc.fileName;
        if (bundle == nullptr)
            return nullptr;
        bundle->SetArchiveReader(reader);
        m_Readers.erase(std::find(m_Readers.begin(), m_Readers.end(), reader));
        if (registerIt)
            GetAssetBundleManager()->RegisterBundle(bundle);
        return bundle;
    }

    // The assets a range lists, in order.
    static std::vector<int32_t> Assets(AssetBundle::Range range)
    {
        std::vector<int32_t> assets;
        for (auto it = range.first; it != range.second; ++it)
            assets.push_back(it->second.asset);
        return assets;
    }

    ScopedFileSystem m_FileSystem;
    shelltest::ScopedTemporaryFolder m_Folder;
    PersistentManager* m_Manager = nullptr;
    std::vector<ArchiveStorageReader*> m_Readers;
};
} // namespace assetbundletests
