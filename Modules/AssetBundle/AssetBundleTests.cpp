#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleTestHelpers.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace assetbundletests;

// The stored form of older bundles, for the type-tree reads of versions 1
// and 2: version 1 keeps a container of plain references and the main asset
// as a reference; version 2 is version 3 without "m_RuntimeCompatibility".
struct AssetBundleTestV1Pair
{
    core::string first;
    int32_t second = 0;
    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        TransferInstanceIDReference(transfer, second, "second", "PPtr<Object>", 0);
    }
};

class AssetBundleTestVersion1 : public NamedObject
{
public:
    AssetBundleTestVersion1(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<AssetBundleTestVersion1>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.SetVersion(1);
        transfer.Transfer(container, "m_Container");
        TransferInstanceIDReference(transfer, mainAsset, "m_MainAsset", "PPtr<Object>", 0);
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES
    serialize_traits::StoredMapArray<AssetBundleTestV1Pair> container;
    int32_t mainAsset = 0;
};

class AssetBundleTestVersion2 : public NamedObject
{
public:
    AssetBundleTestVersion2(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<AssetBundleTestVersion2>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.SetVersion(2);
        dynamic_array<int32_t> preload;
        transfer.Transfer(preload, "m_PreloadTable");
        transfer.Align();
        serialize_traits::StoredMapArray<AssetBundleTestV1Pair> container;
        transfer.Transfer(container, "m_Container");
        transfer.Transfer(assetBundleName, "m_AssetBundleName");
        transfer.Transfer(pathFlags, "m_PathFlags");
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES
    core::string assetBundleName;
    int32_t pathFlags = 3;
};
} // namespace

NUVEX_DEFINE_TRANSFER_ENTRIES(AssetBundleTestVersion1)
NUVEX_DEFINE_TRANSFER_ENTRIES(AssetBundleTestVersion2)

namespace
{
class AssetBundleObjectTest : public AssetBundleTest
{
protected:
    void RegisterTypes() override
    {
        AssetBundleTest::RegisterTypes();
        RegisterNativeClass<AssetBundleTestVersion1, NamedObject>({"AssetBundleTestVersion1", "", "Tests", 15240});
        RegisterNativeClass<AssetBundleTestVersion2, NamedObject>({"AssetBundleTestVersion2", "", "Tests", 15241});
    }

    // A bundle in memory with every field set.
    AssetBundle* FilledBundle()
    {
        AssetBundle* bundle = Make<AssetBundle>();
        bundle->SetName("filled");
        bundle->m_PreloadTable.push_back(12);
        bundle->m_PreloadTable.push_back(14);
        bundle->m_Container.emplace("assets/b.prefab", AssetInfo{0, 2, 20});
        bundle->m_Container.emplace("assets/a.prefab", AssetInfo{1, 1, 22});
        bundle->m_MainAsset = AssetInfo{0, 0, 22};
        bundle->m_RuntimeCompatibility = 1;
        bundle->m_AssetBundleName.Assign("heroes", kMemString);
        bundle->m_Dependencies.emplace_back("shared", kMemString);
        bundle->m_Dependencies.emplace_back("textures", kMemString);
        bundle->m_IsStreamedSceneAssetBundle = 1;
        bundle->m_ExplicitDataLayout = 1;
        bundle->m_PathFlags = 7;
        bundle->m_SceneHashes.emplace("Assets/Scenes/Main.nuvex", "abc123");
        return bundle;
    }
};

// Records the order in which references are visited.
class AssetBundleVisitOrder : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, int32_t) override
    {
        visited.push_back(instanceID);
        return instanceID;
    }
    std::vector<int32_t> visited;
};
} // namespace

TEST_F(AssetBundleObjectTest, ANewBundleHasItsDefaultsAndHideFlags)
{
    AssetBundle* bundle = Make<AssetBundle>();
    EXPECT_EQ(bundle->GetHideFlags(), 61);
    EXPECT_EQ(bundle->m_PathFlags, 7);
    EXPECT_EQ(bundle->m_RuntimeCompatibility, 1u);
    EXPECT_EQ(bundle->GetArchiveReader(), nullptr);
    EXPECT_STREQ(TypeOf<AssetBundle>()->className, "AssetBundle");
    EXPECT_STREQ(TypeOf<AssetBundle>()->module, "AssetBundle");
    EXPECT_EQ(TypeOf<AssetBundle>()->persistentTypeID, 142);
}

TEST_F(AssetBundleObjectTest, AllFiveTransfersAgreeAndTheTreeNamesEveryField)
{
    AssetBundle* source = FilledBundle();
    transfertests::ExpectTransferRoundTrip(*source, *Make<AssetBundle>(), *Make<AssetBundle>());

    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "AssetBundle");
    EXPECT_EQ(root.GetNode().m_Version, 3);
    struct Field
    {
        const char* name;
        const char* type;
        bool aligned;
    };
    const Field expected[] = {
        {"m_Name", "string", false},
        {"m_PreloadTable", "vector", true},
        {"m_Container", "map", false},
        {"m_MainAsset", "AssetInfo", false},
        {"m_RuntimeCompatibility", "unsigned int", false},
        {"m_AssetBundleName", "string", false},
        {"m_Dependencies", "vector", true},
        {"m_IsStreamedSceneAssetBundle", "bool", true},
        {"m_ExplicitDataLayout", "int", false},
        {"m_PathFlags", "int", false},
        {"m_SceneHashes", "map", false},
    };
    size_t i = 0;
    for (TypeTreeCursor child = root.Children(); child.IsValid(); child = child.Next(), ++i)
    {
        ASSERT_LT(i, sizeof(expected) / sizeof(expected[0]));
        EXPECT_STREQ(child.Name(), expected[i].name);
        EXPECT_STREQ(child.Type(), expected[i].type) << expected[i].name;
        EXPECT_EQ((child.GetNode().m_MetaFlag & kAlignBytesFlag) != 0, expected[i].aligned) << expected[i].name;
    }
    EXPECT_EQ(i, sizeof(expected) / sizeof(expected[0]));
    const TypeTreeCursor pair = root.FindByPath("m_Container.Array.data");
    EXPECT_STREQ(pair.Type(), "pair");
    EXPECT_STREQ(pair.FindByPath("second").Type(), "AssetInfo");
    EXPECT_STREQ(root.FindByPath("m_PreloadTable.Array.data").Type(), "PPtr<Object>");
    EXPECT_STREQ(root.FindByPath("m_SceneHashes.Array.data.second").Type(), "string");
}

TEST_F(AssetBundleObjectTest, RemappingVisitsThePreloadTableTheContainerInKeyOrderThenTheMainAsset)
{
    AssetBundle* bundle = FilledBundle();
    AssetBundleVisitOrder order;
    PPtrRemapTransfer remap(0, &order, false);
    bundle->VirtualTransfer(remap);
    EXPECT_EQ(order.visited, (std::vector<int32_t>{12, 14, 22, 20, 22}));
}

TEST_F(AssetBundleObjectTest, ReadingResetsTheDefaultsAndAppliesThePathFlagsRule)
{
    struct Case
    {
        int32_t storedFlags;
        uint8_t explicitLayout;
        int32_t flagsAfter;
    };
    const Case cases[] = {{0, 1, 0}, {0, 0, 4}, {1, 1, 5}, {2, 1, 6}, {7, 0, 7}, {4, 1, 4}};
    for (const Case& c : cases)
    {
        AssetBundle* source = FilledBundle();
        source->m_ExplicitDataLayout = c.explicitLayout;
        source->m_PathFlags = c.storedFlags;
        const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
        // Writing ran the rule on the source too.
        AssetBundle* copy = Make<AssetBundle>();
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(bytes.data(), bytes.data() + bytes.size());
        ReadObjectFromVector(*copy, data, 0);
        EXPECT_EQ(copy->m_PathFlags, c.flagsAfter) << c.storedFlags << " " << int(c.explicitLayout);
        EXPECT_EQ(copy->m_ExplicitDataLayout, c.explicitLayout);
    }

    // Any non-zero stored layout reads as 1.
    AssetBundle* source = FilledBundle();
    std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    AssetBundle* copy = Make<AssetBundle>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*copy, tree, bytes, 0));
    EXPECT_EQ(copy->m_ExplicitDataLayout, 1);
    EXPECT_EQ(copy->m_Dependencies.size(), 2u);
    EXPECT_STREQ(copy->m_AssetBundleName.c_str(), "heroes");
    core::string scene;
    EXPECT_TRUE(copy->FindSceneFileName("Assets/Scenes/Main.nuvex", scene));
    EXPECT_STREQ(scene.c_str(), "abc123");
}

TEST_F(AssetBundleObjectTest, OlderVersionsReadThroughTheirStoredTreesWithoutRuntimeCompatibility)
{
    AssetBundleTestVersion1* v1 = Make<AssetBundleTestVersion1>();
    v1->SetName("old");
    v1->container.push_back(AssetBundleTestV1Pair{"assets/x.prefab", 30});
    v1->container.push_back(AssetBundleTestV1Pair{"assets/y.prefab", 32});
    v1->mainAsset = 32;
    TypeTree tree1;
    GenerateTypeTree(*v1, tree1, 0);
    AssetBundle* read1 = Make<AssetBundle>();
    read1->m_PreloadTable.push_back(5);
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*read1, tree1, transfertests::WriteObjectBytes(*v1, 0), 0));
    EXPECT_STREQ(read1->GetName(), "old");
    EXPECT_EQ(read1->m_RuntimeCompatibility, 0u);
    EXPECT_EQ(read1->m_PathFlags, 7);
    ASSERT_EQ(read1->m_Container.size(), 2u);
    EXPECT_EQ(read1->m_Container.begin()->second.asset, 30);
    EXPECT_EQ(read1->m_Container.begin()->second.preloadSize, 0);
    EXPECT_EQ(read1->m_MainAsset.asset, 32);
    EXPECT_EQ(read1->m_PreloadTable.size(), 1u) << "nothing else is read";
    core::string message;
    EXPECT_FALSE(CheckRuntimeCompatibility(*read1, "old", message));

    AssetBundleTestVersion2* v2 = Make<AssetBundleTestVersion2>();
    v2->assetBundleName = "second";
    TypeTree tree2;
    GenerateTypeTree(*v2, tree2, 0);
    AssetBundle* read2 = Make<AssetBundle>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*read2, tree2, transfertests::WriteObjectBytes(*v2, 0), 0));
    EXPECT_STREQ(read2->m_AssetBundleName.c_str(), "second");
    EXPECT_EQ(read2->m_RuntimeCompatibility, 0u);
    EXPECT_EQ(read2->m_PathFlags, 7) << "stored 3, then lower-casing is added";
}

TEST_F(AssetBundleObjectTest, ContainerLookupsFollowThePathFlags)
{
    struct Case
    {
        int32_t flags;
        const char* query;
        std::vector<int32_t> found;
    };
    const Case cases[] = {
        {7, "Assets/Prefabs/Hero.prefab", {40}},
        {7, "Assets\\Prefabs\\Hero.prefab", {40}},
        {7, "Hero", {40}},
        {7, "hero.prefab", {40}},
        {5, "Hero", {40}},
        {5, "hero.prefab", {}},
        {6, "Hero", {}},
        {6, "HERO.PREFAB", {40}},
        {7, "Prefabs/Hero.prefab", {}},
        {7, "Prefabs/Hero", {}},
        {7, "readme", {42}},
        {7, "twice", {44, 46}},
        {3, "Assets/Prefabs/Hero.prefab", {}},
        {3, "assets/prefabs/hero.prefab", {40}},
    };
    for (const Case& c : cases)
    {
        AssetBundle* bundle = Make<AssetBundle>();
        bundle->m_PathFlags = c.flags;
        bundle->m_ExplicitDataLayout = 1;
        bundle->m_Container.emplace("assets/prefabs/hero.prefab", AssetInfo{0, 0, 40});
        bundle->m_Container.emplace("folder.old/readme", AssetInfo{0, 0, 42});
        bundle->m_Container.emplace("a/twice.asset", AssetInfo{0, 0, 44});
        bundle->m_Container.emplace("a/twice.asset", AssetInfo{0, 0, 46});
        bundle->RebuildLookups();
        EXPECT_EQ(Assets(bundle->FindContainerRange(c.query)), c.found) << c.flags << " " << c.query;
        DestroyObjectImmediateInternal(bundle);
    }
}

TEST_F(AssetBundleObjectTest, TheAssetIndexKeepsTheFirstEntryOfAnAsset)
{
    AssetBundle* bundle = Make<AssetBundle>();
    for (int32_t id : {1, 2, 3, 4})
        bundle->m_PreloadTable.push_back(id);
    bundle->m_Container.emplace("b", AssetInfo{2, 2, 50});
    bundle->m_Container.emplace("a", AssetInfo{0, 1, 50});
    bundle->RebuildLookups();
    ASSERT_NE(bundle->FindAssetInfo(50), nullptr);
    EXPECT_EQ(bundle->FindAssetInfo(50)->preloadIndex, 0) << "key order: \"a\" comes first";
    EXPECT_EQ(bundle->FindAssetInfo(51), nullptr);
    dynamic_array<int32_t> preload(kMemTempAlloc);
    EXPECT_TRUE(bundle->AppendPreloadRange(50, preload));
    EXPECT_EQ(std::vector<int32_t>(preload.begin(), preload.end()), (std::vector<int32_t>{1}));
    EXPECT_FALSE(bundle->AppendPreloadRange(51, preload));
    EXPECT_EQ(Assets(bundle->GetWholeContainer()), (std::vector<int32_t>{50, 50}));
}

TEST_F(AssetBundleObjectTest, APreloadRangeOutsideTheTableAppendsOnlyEntriesInsideIt)
{
    struct Case
    {
        int32_t index;
        int32_t size;
        std::vector<int32_t> appended;
    };
    const Case cases[] = {
        {1, 2, {11, 12}},
        {0, 0, {}},
        {-2, 3, {10}},
        {2, 10, {12}},
        {5, 1, {}},
        {2147483647, 2147483647, {}},
        {1, -1, {}},
        {-2147483647 - 1, 2147483647, {}},
        {-1, 2147483647, {10, 11, 12}},
    };
    for (const Case& c : cases)
    {
        AssetBundle* bundle = Make<AssetBundle>();
        for (int32_t id : {10, 11, 12})
            bundle->m_PreloadTable.push_back(id);
        bundle->m_Container.emplace("asset", AssetInfo{c.index, c.size, 60});
        bundle->RebuildLookups();
        dynamic_array<int32_t> preload(kMemTempAlloc);
        EXPECT_TRUE(bundle->AppendPreloadRange(60, preload));
        EXPECT_EQ(std::vector<int32_t>(preload.begin(), preload.end()), c.appended) << c.index << " " << c.size;
        DestroyObjectImmediateInternal(bundle);
    }
}

TEST_F(AssetBundleObjectTest, ArchiveFileNamesAndMountPoints)
{
    struct Case
    {
        const char* name;
        bool archive;
        const char* directory;
    };
    const Case cases[] = {
        {"CAB-0123abcd", true, "CAB-0123abcd/"},
        {"CAB-0123abcd.resS", true, "CAB-0123abcd/"},
        {"cab-0123", false, ""},
        {"BuildPlayer-Main", true, "BuildPlayer-Main/"},
        {"CustomAssetBundle-1.sharedAssets", true, "CustomAssetBundle-1/"},
        {"level0", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsArchiveFileName(c.name), c.archive) << c.name;
        EXPECT_STREQ(GetArchiveDirectoryName(c.name).c_str(), c.directory) << c.name;
        EXPECT_EQ(std::string(GetArchiveMountPoint(c.name).c_str()), std::string("archive:/") + c.directory);
    }
    EXPECT_FALSE(IsArchiveFileName(nullptr));
}

TEST_F(AssetBundleObjectTest, ALoadedBundleFindsItsAssetsTypesAndPreloadThroughTheArchive)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/hero.prefab", 2, 0, 2}, {"assets/map.asset", 3, 2, 1, true}, {"", 4}};
    bundleDesc.preload = {{"", 4}, {"", 3}, {"", 4}};
    bundleDesc.mainAsset = 2;
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->IsPersistent());
    EXPECT_EQ(bundle->GetHideFlags(), 61);
    EXPECT_STREQ(bundle->GetName(), "test");
    EXPECT_EQ(bundle->m_RuntimeCompatibility, 1u);
    EXPECT_EQ(bundle->GetAssetType(IDOf("CAB-test", 2)), TypeOf<TestRecord>());
    EXPECT_EQ(bundle->GetAssetType(IDOf("CAB-test", 3)), TypeOf<TestPoint>());
    EXPECT_EQ(GetLoadedObjectByInstanceID(IDOf("CAB-test", 2)), nullptr) << "types come from the stored tables";
    dynamic_array<int32_t> preload(kMemTempAlloc);
    EXPECT_TRUE(bundle->AppendPreloadRange(IDOf("CAB-test", 2), preload));
    EXPECT_EQ(std::vector<int32_t>(preload.begin(), preload.end()),
              (std::vector<int32_t>{IDOf("CAB-test", 4), IDOf("CAB-test", 3)}));
    EXPECT_EQ(bundle->m_MainAsset.asset, IDOf("CAB-test", 2));
}

TEST_F(AssetBundleObjectTest, LoadingAssetsByNameAndTypeLoadsTheirPreloadRanges)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/hero.prefab", 2, 0, 1}, {"assets/map.point", 3, 1, 1, true}, {"", 4}, {"", 5}};
    bundleDesc.preload = {{"", 4}, {"", 5}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);

    Object* hero = bundle->LoadAsset("Hero", FakeRecordClass());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetInstanceID(), IDOf("CAB-test", 2));
    EXPECT_NE(GetLoadedObjectByInstanceID(IDOf("CAB-test", 4)), nullptr) << "its preload range was loaded";
    EXPECT_EQ(GetLoadedObjectByInstanceID(IDOf("CAB-test", 5)), nullptr) << "the other asset's range was not";

    EXPECT_EQ(bundle->LoadAsset("Hero", FakePointClass()), nullptr) << "the record is no point";
    Object* point = bundle->LoadAsset("map.point", FakePointClass());
    ASSERT_NE(point, nullptr);
    EXPECT_NE(GetLoadedObjectByInstanceID(IDOf("CAB-test", 5)), nullptr);
    EXPECT_EQ(bundle->LoadAsset("missing", FakeObjectClass()), nullptr);

    dynamic_array<Object*> all(kMemTempAlloc);
    bundle->LoadAssetWithSubAssets("", FakeObjectClass(), all);
    EXPECT_EQ(all.size(), 2u) << "an empty name is the whole container";
    all.clear();
    bundle->LoadAssetWithSubAssets("", FakePointClass(), all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], point);
}

TEST_F(AssetBundleObjectTest, ScriptComponentsAreLoadedThenLeftOutByTheirClass)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/logic", 2, 0, 0, false, true}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    dynamic_array<Object*> all(kMemTempAlloc);
    bundle->LoadAssetWithSubAssets("", FakePointClass(), all);
    EXPECT_TRUE(all.empty());
    EXPECT_NE(GetLoadedObjectByInstanceID(IDOf("CAB-test", 2)), nullptr) << "loaded all the same";
    EXPECT_EQ(bundle->LoadAsset("logic", FakeBehaviourClass())->GetInstanceID(), IDOf("CAB-test", 2));
}

TEST_F(AssetBundleObjectTest, AStreamedSceneBundleRefusesAssetLoads)
{
    BundleDesc bundleDesc;
    bundleDesc.streamed = true;
    bundleDesc.assets = {{"assets/scenes/main.nuvex", 2}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    core::string error;
    EXPECT_EQ(LoadAssetForScript(*bundle, "main", FakeObjectClass(), error), nullptr);
    EXPECT_STREQ(error.c_str(), "This method cannot be used on a streamed scene AssetBundle.");
    dynamic_array<Object*> all(kMemTempAlloc);
    error.clear();
    EXPECT_FALSE(LoadAssetWithSubAssetsForScript(*bundle, "", FakeObjectClass(), all, error));
    EXPECT_STREQ(error.c_str(), kStreamedSceneBundleMessage);
    EXPECT_EQ(GetLoadedObjectByInstanceID(IDOf("CAB-test", 2)), nullptr);

    BundleDesc plain;
    plain.fileName = "CAB-plain";
    plain.assets = {{"assets/a", 2}};
    AssetBundle* other = LoadBundle(plain);
    error.clear();
    EXPECT_NE(LoadAssetForScript(*other, "a", FakeObjectClass(), error), nullptr);
    EXPECT_TRUE(error.empty());
}

TEST_F(AssetBundleObjectTest, UnloadingDeletesItsObjectsClosesItsFilesAndUnmounts)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/hero", 2}, {"assets/other", 3}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(bundle->LoadAsset("hero", FakeObjectClass()), nullptr);
    const int32_t bundleID = bundle->GetInstanceID();
    const int32_t heroID = IDOf("CAB-test", 2);
    ASSERT_EQ(GetAssetBundleManager()->FindBundleByName("test"), bundle);
    ASSERT_TRUE(GetAssetBundleFileSystem()->IsMounted());
    ASSERT_TRUE(m_Manager->IsStreamLoaded(PathOf("CAB-test").c_str()));

    bundle->Unload(true, true);
    EXPECT_EQ(GetLoadedObjectByInstanceID(heroID), nullptr);
    EXPECT_EQ(GetLoadedObjectByInstanceID(bundleID), nullptr);
    EXPECT_EQ(GetAssetBundleManager()->FindBundleByName("test"), nullptr);
    EXPECT_FALSE(m_Manager->IsStreamLoaded(PathOf("CAB-test").c_str()));
    EXPECT_FALSE(GetAssetBundleFileSystem()->IsMounted());
    SerializedObjectIdentifier identifier;
    EXPECT_FALSE(m_Manager->InstanceIDToSerializedObjectIdentifier(heroID, identifier)) << "identities forgotten";
}

TEST_F(AssetBundleObjectTest, UnloadingSkipsAComponentEntryThatHoldsNoComponent)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/hero", 2}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    // A game object of the bundle's file whose one component did not load:
    // its stored reference names an object that is nowhere.
    const int32_t id = IDOf("CAB-test", 40);
    GameObject* gameObject =
        static_cast<GameObject*>(ProduceObject(TypeOf<GameObject>(), TypeOf<GameObject>(), id, kMemBaseObject, kCreateObjectDefault));
    ASSERT_NE(gameObject, nullptr);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    const uint8_t stored[] = {1, 0, 0, 0,                   // one component entry
                              0, 0, 0, 0, 99, 0, 0, 0, 0, 0, 0, 0, // {file 0, path ID 99}
                              0, 0, 0, 0,                   // layer
                              0, 0, 0, 0,                   // empty name
                              0, 0, 1};                     // tag, active
    bytes.assign(stored, stored + sizeof(stored));
    BundleWritingIdentities nowhere;
    nowhere.map[777777] = LocalIdentifier{0, 99};
    SetPersistentManager(&nowhere);
    ReadObjectFromVector(*gameObject, bytes, kTransferFromSerializedFile);
    SetPersistentManager(m_Manager);
    ASSERT_EQ(gameObject->GetComponentCount(), 1);
    ASSERT_EQ(gameObject->GetComponentPairAtIndex(0).component, nullptr);

    bundle->Unload(true, true);
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), nullptr) << "the game object goes with its bundle";
}

TEST_F(AssetBundleObjectTest, UnloadingKeepingObjectsLeavesThemAndTheirIdentities)
{
    BundleDesc bundleDesc;
    bundleDesc.assets = {{"assets/hero", 2}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    Object* hero = bundle->LoadAsset("hero", FakeObjectClass());
    ASSERT_NE(hero, nullptr);
    const int32_t heroID = hero->GetInstanceID();
    bundle->Unload(false, false);
    EXPECT_EQ(GetLoadedObjectByInstanceID(heroID), hero);
    SerializedObjectIdentifier identifier;
    EXPECT_TRUE(m_Manager->InstanceIDToSerializedObjectIdentifier(heroID, identifier));
}

TEST_F(AssetBundleObjectTest, UnloadingABundleWithoutItsArchiveIsReported)
{
    AssetBundle* bundle = Make<AssetBundle>();
    bundle->m_AssetBundleName.Assign("lonely", kMemString);
    GetAssetBundleManager()->RegisterBundle(bundle);
    bundle->Unload(true, true);
    EXPECT_EQ(m_Log.Count("Resource file has already been unloaded."), 1);
    EXPECT_EQ(GetAssetBundleManager()->FindBundleByName("lonely"), nullptr) << "unregistered first";
    EXPECT_EQ(GetLoadedObjectByInstanceID(bundle->GetInstanceID()), bundle) << "nothing else happens";
}

TEST_F(AssetBundleObjectTest, CompatibilityChecksNameTheBundle)
{
    AssetBundle* bundle = Make<AssetBundle>();
    core::string message;
    EXPECT_TRUE(CheckRuntimeCompatibility(*bundle, "fresh", message));
    bundle->m_RuntimeCompatibility = 0;
    EXPECT_FALSE(CheckRuntimeCompatibility(*bundle, "old", message));
    EXPECT_STREQ(message.c_str(),
                 "The AssetBundle 'old' could not be loaded because it is not compatible with this newer version of the "
                 "Nuvex runtime. Rebuild the AssetBundle to fix this error.");

    // Files with type trees pass at once.
    BundleDesc trees;
    trees.assets = {{"assets/a", 2}};
    MountBundleArchive(trees);
    EXPECT_TRUE(CheckTypeCompatibility(PathOf("CAB-test").c_str(), "trees", message));

    // Without trees the stored hashes must match the build settings' (zero
    // until they exist; the test files store zero hashes).
    BundleDesc bare;
    bare.fileName = "CAB-bare";
    bare.typeTrees = false;
    bare.assets = {{"assets/a", 2}};
    MountBundleArchive(bare);
    EXPECT_TRUE(CheckTypeCompatibility(PathOf("CAB-bare").c_str(), "bare", message)) << "zero hashes match zero";

    AssetBundleServices services = GetAssetBundleServices();
    services.classTypeHash = [](const NativeTypeRecord*) { return Hash128{1, 2}; };
    SetAssetBundleServices(services);
    message.clear();
    EXPECT_FALSE(CheckTypeCompatibility(PathOf("CAB-bare").c_str(), "bare", message));
    EXPECT_STREQ(message.c_str(),
                 "The AssetBundle 'bare' could not be loaded because it contains run-time classes of incompatible "
                 "version. Rebuild the AssetBundle to fix this error.");
}

// Without a hash service the build settings answer: a class they record
// with another hash than the bundle's (zero) makes the bundle incompatible.
TEST_F(AssetBundleObjectTest, TheBuildSettingsHashesDecideByDefault)
{
    BundleDesc bare;
    bare.fileName = "CAB-settings";
    bare.typeTrees = false;
    bare.assets = {{"assets/a", 2}};
    MountBundleArchive(bare);
    core::string message;
    EXPECT_TRUE(CheckTypeCompatibility(PathOf("CAB-settings").c_str(), "settings", message)) << "no build settings";

    RegisterBuildSettingsClass();
    InitializeDerivedFromInfo();
    BuildSettings* settings = Make<BuildSettings>();
    SetManagerBySlot(kBuildSettingsSlot, settings);
    EXPECT_TRUE(CheckTypeCompatibility(PathOf("CAB-settings").c_str(), "settings", message)) << "no recorded hashes";
    // In the settings' order: by persistent type ID (142, then 15201).
    for (const NativeTypeRecord* type : {TypeOf<AssetBundle>(), FindTypeByPersistentTypeID(kTestRecordClassID)})
        settings->GetDataForEditing().runtimeClassHashes.push_back({type, Hash128{3, 4}});
    EXPECT_FALSE(CheckTypeCompatibility(PathOf("CAB-settings").c_str(), "settings", message));
    EXPECT_NE(message.find("run-time classes of incompatible version"), core::string::npos);
    SetManagerBySlot(kBuildSettingsSlot, nullptr);
}

TEST_F(AssetBundleObjectTest, AScriptComponentTypeWithAnotherHashIsAScriptMismatch)
{
    BundleDesc bare;
    bare.fileName = "CAB-scripts";
    bare.typeTrees = false;
    bare.assets = {{"assets/logic", 2, 0, 0, false, true}};
    MountBundleArchive(bare);
    AssetBundleServices services = GetAssetBundleServices();
    services.scriptTypeHash = [](const uint8_t*) { return Hash128{7, 7}; };
    SetAssetBundleServices(services);
    core::string message;
    EXPECT_FALSE(CheckTypeCompatibility(PathOf("CAB-scripts").c_str(), "logic", message));
    EXPECT_STREQ(message.c_str(),
                 "The AssetBundle 'logic' could not be loaded because it references scripts that are not compatible with "
                 "the currently loaded ones. Rebuild the AssetBundle to fix this error.");
}
