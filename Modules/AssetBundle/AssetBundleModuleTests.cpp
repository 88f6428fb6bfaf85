#include "Modules/AssetBundle/AssetBundleModule.h"
#include "Modules/AssetBundle/AssetBundleTestHelpers.h"
#include "Runtime/Misc/DestroyObject.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
using namespace assetbundletests;

class AssetBundleModuleTest : public AssetBundleTest
{
protected:
    void SetUp() override
    {
        AssetBundleTest::SetUp();
        InitializeAssetBundleModule();
    }
    void TearDown() override
    {
        CleanupAssetBundleModule();
        AssetBundleTest::TearDown();
    }
};
} // namespace

TEST_F(AssetBundleModuleTest, TheModuleInstallsAndClearsTheInterface)
{
    EXPECT_EQ(GetAssetBundleInterface(), &GetAssetBundleInterfaceImpl());
    IAssetBundle& bundles = *GetAssetBundleInterface();
    EXPECT_STREQ(bundles.GetArchiveProtocol(), "archive:/");
    EXPECT_TRUE(bundles.IsAssetBundleType(TypeOf<AssetBundle>()));
    EXPECT_FALSE(bundles.IsAssetBundleType(TypeOf<TestRecord>()));
    EXPECT_FALSE(bundles.IsAssetBundleType(nullptr));
    CleanupAssetBundleModule();
    EXPECT_EQ(GetAssetBundleInterface(), nullptr);
    InitializeAssetBundleModule();
}

TEST_F(AssetBundleModuleTest, ALoadedBundleCannotBeDestroyedDirectly)
{
    AssetBundle* bundle = Make<AssetBundle>();
    const int32_t id = bundle->GetInstanceID();
    DestroyObjectHighLevelChecked(bundle, false);
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), bundle);
    EXPECT_EQ(m_Log.Count("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an "
                          "AssetBundle."),
              1);
}

TEST_F(AssetBundleModuleTest, PreloadForANameComesFromBundlesOnly)
{
    IAssetBundle& bundles = *GetAssetBundleInterface();
    AssetBundle* bundle = Make<AssetBundle>();
    for (int32_t id : {10, 11, 12, 13})
        bundle->m_PreloadTable.push_back(id);
    bundle->m_Container.emplace("assets/a/hero.prefab", AssetInfo{0, 2, 40});
    bundle->m_Container.emplace("assets/b/hero.prefab", AssetInfo{2, 2, 41});
    bundle->RebuildLookups();
    dynamic_array<int32_t> preload(kMemTempAlloc);
    EXPECT_TRUE(bundles.CollectPreloadForName(bundle, "hero", preload));
    EXPECT_EQ(std::vector<int32_t>(preload.begin(), preload.end()), (std::vector<int32_t>{10, 11, 12, 13}));
    preload.clear();
    EXPECT_FALSE(bundles.CollectPreloadForName(bundle, "villain", preload));
    EXPECT_FALSE(bundles.CollectPreloadForName(Make<TestRecord>(), "hero", preload));
    EXPECT_FALSE(bundles.CollectPreloadForName(nullptr, "hero", preload));
    EXPECT_TRUE(preload.empty());
}

TEST_F(AssetBundleModuleTest, ScenesAndDependenciesAreAnsweredThroughTheRegistry)
{
    IAssetBundle& bundles = *GetAssetBundleInterface();
    BundleDesc bundleDesc;
    bundleDesc.fileName = "CAB-scenes";
    bundleDesc.streamed = true;
    bundleDesc.assets = {{"Assets/Scenes/Main.nuvex", 2}};
    ASSERT_NE(LoadBundle(bundleDesc), nullptr);
    core::string scenePath, sceneFile, shared;
    EXPECT_TRUE(bundles.ResolveScenePath("Main", scenePath, sceneFile, shared));
    EXPECT_STREQ(sceneFile.c_str(), "archive:/CAB-scenes/BuildPlayer-Main");
    EXPECT_STREQ(shared.c_str(), "archive:/CAB-scenes/BuildPlayer-Main.sharedAssets");

    dynamic_array<int32_t> ids(kMemTempAlloc);
    ids.push_back(IDOf("CAB-scenes", 2));
    bundles.CollectDependencies({}, ids, false);
    EXPECT_EQ(ids.size(), 1u);
    dynamic_array<int32_t> kept(kMemTempAlloc);
    bundles.CollectRetainedObjects(kept);
    EXPECT_TRUE(kept.empty());

    // Without the registry the interface answers nothing.
    DestroyAssetBundleManager();
    EXPECT_FALSE(bundles.ResolveScenePath("Main", scenePath, sceneFile, shared));
    bundles.CollectDependencies({}, ids, false);
    CreateAssetBundleManager();
}
