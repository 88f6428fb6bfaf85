#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Modules/AssetBundle/AssetBundleTestHelpers.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace assetbundletests;

class AssetBundleManagerTest : public AssetBundleTest
{
protected:
    // A bundle in memory (not from a file) with a name and container keys.
    AssetBundle* MemoryBundle(const char* objectName, const char* bundleName, bool streamed,
                              std::vector<std::string> keys = {})
    {
        AssetBundle* bundle = Make<AssetBundle>();
        bundle->SetName(objectName);
        bundle->m_AssetBundleName.Assign(bundleName, kMemString);
        bundle->m_IsStreamedSceneAssetBundle = streamed ? 1 : 0;
        int32_t id = 1000;
        for (const std::string& key : keys)
            bundle->m_Container.emplace(key.c_str(), AssetInfo{0, 0, id += 2});
        bundle->RebuildLookups();
        return bundle;
    }
    std::vector<int32_t> Collect(const AssetBundle* start, const std::vector<ConstantString>& names,
                                 std::vector<int32_t> ids, bool scriptsOnly = false)
    {
        dynamic_array<int32_t> array(kMemTempAlloc);
        for (int32_t id : ids)
            array.push_back(id);
        GetAssetBundleManager()->CollectDependencies(start, names, array, scriptsOnly);
        return std::vector<int32_t>(array.begin(), array.end());
    }
};
} // namespace

TEST_F(AssetBundleManagerTest, TheRegistryExistsBetweenStartUpAndShutdown)
{
    ASSERT_NE(GetAssetBundleManager(), nullptr);
    AssetBundleManager* manager = GetAssetBundleManager();
    CreateAssetBundleManager();
    EXPECT_EQ(GetAssetBundleManager(), manager) << "created once";
    DestroyAssetBundleManager();
    EXPECT_EQ(GetAssetBundleManager(), nullptr);
    CreateAssetBundleManager();
    EXPECT_NE(GetAssetBundleManager(), nullptr);
}

TEST_F(AssetBundleManagerTest, TheNewestBundleOfANameWinsAndOnlyItsOwnUnloadRemovesTheName)
{
    AssetBundleManager& manager = *GetAssetBundleManager();
    AssetBundle* first = MemoryBundle("first", "heroes", false);
    AssetBundle* second = MemoryBundle("second", "heroes", false);
    AssetBundle* other = MemoryBundle("other", "maps", false);
    AssetBundle* scenes = MemoryBundle("scenes", "levels", true, {"Assets/Scenes/Main.nuvex"});
    manager.RegisterBundle(first);
    manager.RegisterBundle(other);
    manager.RegisterBundle(second);
    manager.RegisterBundle(scenes);
    EXPECT_EQ(manager.FindBundleByName("heroes"), second);
    EXPECT_EQ(manager.FindBundleByName("maps"), other);
    EXPECT_EQ(manager.FindBundleByName("levels"), nullptr) << "scene bundles are not listed by name";
    EXPECT_EQ(manager.FindBundleByName("hero"), nullptr) << "exact names only";
    EXPECT_EQ(manager.FindBundleByName(nullptr), nullptr);
    EXPECT_EQ(manager.GetNamedBundleCount(), 2u);

    manager.UnregisterBundle(first);
    EXPECT_EQ(manager.FindBundleByName("heroes"), second) << "unloading the older bundle keeps the newer one findable";
    manager.UnregisterBundle(second);
    EXPECT_EQ(manager.FindBundleByName("heroes"), nullptr) << "unloading the bundle the name points at removes it";
    manager.UnregisterBundle(nullptr);
    manager.UnregisterBundle(other);
    EXPECT_EQ(manager.GetNamedBundleCount(), 0u);
}

TEST_F(AssetBundleManagerTest, AScenePathStaysWithTheFirstBundleThatRegistersIt)
{
    AssetBundleManager& manager = *GetAssetBundleManager();
    AssetBundle* first = MemoryBundle("FirstScenes", "a", true, {"Assets/Scenes/Main.nuvex", "Assets/Scenes/Menu.nuvex"});
    AssetBundle* second = MemoryBundle("SecondScenes", "b", true, {"Assets/Scenes/Main.nuvex"});
    manager.RegisterBundle(first);
    manager.RegisterBundle(second);
    EXPECT_EQ(m_Log.Count("Scene 'Assets/Scenes/Main.nuvex' from AssetBundle 'SecondScenes' is already registered with "
                          "another AssetBundle 'FirstScenes'."),
              1);
    EXPECT_EQ(manager.GetScenePathCount(), 2u);
    manager.UnregisterBundle(second);
    EXPECT_EQ(manager.GetScenePathCount(), 2u) << "the first bundle's entries stay";
    manager.UnregisterBundle(first);
    EXPECT_EQ(manager.GetScenePathCount(), 0u);
}

TEST_F(AssetBundleManagerTest, ScenesResolveByShortNameOrByAssetsPath)
{
    BundleDesc bundleDesc;
    bundleDesc.fileName = "CAB-levels";
    bundleDesc.streamed = true;
    bundleDesc.assets = {{"Assets/Scenes/Main.nuvex", 2}, {"Assets/Scenes/Menu.nuvex", 3}};
    bundleDesc.sceneHashes = {{"Assets/Scenes/Menu.nuvex", "1a2b3c"}};
    AssetBundle* bundle = LoadBundle(bundleDesc);
    ASSERT_NE(bundle, nullptr);
    // Scene bundle keys keep their case: lower-casing applies to queries of
    // the container, not to the registry.
    AssetBundleManager& manager = *GetAssetBundleManager();

    struct Case
    {
        const char* query;
        bool found;
        const char* scenePath;
        const char* sceneFile;
    };
    const Case cases[] = {
        {"Main", true, "Assets/Scenes/Main.nuvex", "archive:/CAB-levels/BuildPlayer-Main"},
        {"Scenes/Main", true, "Assets/Scenes/Main.nuvex", "archive:/CAB-levels/BuildPlayer-Main"},
        {"assets/Scenes/Main.nuvex", false, "", ""},
        {"Assets/Scenes/Main.nuvex", true, "Assets/Scenes/Main.nuvex", "archive:/CAB-levels/BuildPlayer-Main"},
        {"Scenes/Main.nuvex", true, "Assets/Scenes/Main.nuvex", "archive:/CAB-levels/BuildPlayer-Main"},
        {"Menu", true, "Assets/Scenes/Menu.nuvex", "archive:/CAB-levels/1a2b3c"},
        {"Missing", false, "", ""},
        {"Scenes/Missing", false, "", ""},
    };
    for (const Case& c : cases)
    {
        core::string scenePath, sceneFile, shared;
        EXPECT_EQ(manager.ResolveScenePath(c.query, scenePath, sceneFile, shared), c.found) << c.query;
        if (!c.found)
            continue;
        EXPECT_STREQ(scenePath.c_str(), c.scenePath) << c.query;
        EXPECT_STREQ(sceneFile.c_str(), c.sceneFile) << c.query;
        EXPECT_EQ(std::string(shared.c_str()), std::string(c.sceneFile) + ".sharedAssets") << c.query;
    }

    // A registered bundle without its archive resolves nothing.
    AssetBundle* noArchive = MemoryBundle("bare", "bare", true, {"Assets/Other.nuvex"});
    manager.RegisterBundle(noArchive);
    core::string scenePath, sceneFile, shared;
    EXPECT_FALSE(manager.ResolveScenePath("Other", scenePath, sceneFile, shared));
}

TEST_F(AssetBundleManagerTest, DependenciesFollowPreloadRangesOfObjectsNotLoadedYet)
{
    // "shared" holds a texture (4) whose own range needs 5; "heroes" holds a
    // hero (2) needing the texture and a local record (3).
    BundleDesc shared;
    shared.name = "shared";
    shared.fileName = "CAB-shared";
    shared.assets = {{"assets/texture", 4, 0, 1}, {"", 5}};
    shared.preload = {{"", 5}};
    AssetBundle* sharedBundle = LoadBundle(shared);
    BundleDesc heroes;
    heroes.name = "heroes";
    heroes.fileName = "CAB-heroes";
    heroes.assets = {{"assets/hero", 2, 0, 2}, {"", 3}};
    heroes.preload = {{"CAB-shared", 4}, {"", 3}};
    heroes.dependencies = {"shared"};
    AssetBundle* heroBundle = LoadBundle(heroes);
    ASSERT_NE(sharedBundle, nullptr);
    ASSERT_NE(heroBundle, nullptr);

    const int32_t hero = IDOf("CAB-heroes", 2);
    const int32_t local = IDOf("CAB-heroes", 3);
    const int32_t texture = IDOf("CAB-shared", 4);
    const int32_t deep = IDOf("CAB-shared", 5);
    std::vector<int32_t> everything = {hero, local, texture, deep};
    std::vector<int32_t> collected = Collect(heroBundle, heroBundle->m_Dependencies, {hero});
    std::vector<int32_t> sorted = collected;
    std::sort(sorted.begin(), sorted.end());
    std::sort(everything.begin(), everything.end());
    EXPECT_EQ(sorted, everything);
    // File-reading order: the heroes file's objects together, by path ID.
    EXPECT_LT(std::find(collected.begin(), collected.end(), hero), std::find(collected.begin(), collected.end(), local));
    EXPECT_LT(std::find(collected.begin(), collected.end(), texture), std::find(collected.begin(), collected.end(), deep));

    // Without a starting bundle the names decide where the first IDs are
    // found; the bundles found then bring their own dependencies.
    EXPECT_EQ(Collect(nullptr, {}, {texture}), (std::vector<int32_t>{texture}));
    std::vector<ConstantString> names;
    names.emplace_back("shared", kMemString);
    EXPECT_EQ(Collect(nullptr, names, {texture}), (std::vector<int32_t>{texture, deep}));
    std::vector<int32_t> viaHero = Collect(nullptr, {}, {hero});
    EXPECT_EQ(viaHero, (std::vector<int32_t>{hero})) << "no bundle named: the hero is not found";

    // A loaded object is kept but not followed.
    ASSERT_NE(LoadObjectByInstanceID(texture), nullptr);
    std::vector<int32_t> loaded = Collect(heroBundle, heroBundle->m_Dependencies, {hero});
    EXPECT_EQ(std::find(loaded.begin(), loaded.end(), deep), loaded.end());
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), texture), loaded.end());

    // Only scripts: none of these is a stored script.
    EXPECT_TRUE(Collect(heroBundle, heroBundle->m_Dependencies, {hero}, true).empty());

    // An explicit data layout or an empty list leaves the list alone.
    heroBundle->m_ExplicitDataLayout = 1;
    EXPECT_EQ(Collect(heroBundle, heroBundle->m_Dependencies, {hero, 999}), (std::vector<int32_t>{hero, 999}));
    EXPECT_TRUE(Collect(nullptr, {}, {}).empty());
}

TEST_F(AssetBundleManagerTest, NoObjectIsRetainedWhileTheRequestTableIsEmpty)
{
    dynamic_array<int32_t> kept(kMemTempAlloc);
    kept.push_back(7);
    GetAssetBundleManager()->CollectRetainedObjects(kept);
    EXPECT_EQ(kept.size(), 1u);
}

TEST_F(AssetBundleManagerTest, ReadersAndWritersShareTheLockAcrossThreads)
{
    AssetBundleManager& manager = *GetAssetBundleManager();
    std::vector<AssetBundle*> bundles;
    for (int i = 0; i < 8; ++i)
        bundles.push_back(MemoryBundle("b", ("bundle" + std::to_string(i)).c_str(), false));
    AssetBundle* scene = MemoryBundle("scenes", "scenes", true, {"Assets/Scenes/Main.nuvex"});
    manager.RegisterBundle(scene);

    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    std::atomic<int> inconsistent{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            // Registration of a name is atomic for readers: a name is either
            // absent or names its bundle.
            for (int i = 0; i < 8; ++i)
            {
                AssetBundle* found = manager.FindBundleByName(("bundle" + std::to_string(i)).c_str());
                if (found != nullptr && found != bundles[static_cast<size_t>(i)])
                    ++inconsistent;
            }
            dynamic_array<int32_t> kept(kMemTempAlloc);
            manager.CollectRetainedObjects(kept);
            ++lookups;
        }
    });
    for (int round = 0; round < 200; ++round)
    {
        for (AssetBundle* bundle : bundles)
            manager.RegisterBundle(bundle);
        for (AssetBundle* bundle : bundles)
            manager.UnregisterBundle(bundle);
    }
    // The reader has run at least once before it is stopped.
    while (lookups.load() == 0)
        std::this_thread::yield();
    stop.store(true);
    reader.join();
    EXPECT_EQ(inconsistent.load(), 0);
    EXPECT_EQ(manager.GetNamedBundleCount(), 0u);
    EXPECT_EQ(ReadWriteLock::Writers(manager.GetLock().GetState()), 0u);
    EXPECT_EQ(ReadWriteLock::Readers(manager.GetLock().GetState()), 0u);
}
