#include "Game/Core/BundleCacheIndex.h"
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Game/Core/BundleVersionList.h"
#include "Game/Core/GameLogRecorder.h"

namespace BundleCacheTest
{
// A record made from a text asset by its own creation step.
class TableText : public ScriptingObject
{
public:
    using SourceAsset = NuvexEngine::TextAsset;
    ScriptingStringPtr m_Text;
    static TableText* CreateFromAsset(NuvexEngine::TextAsset* asset)
    {
        TableText* made = ScriptNew<TableText>();
        made->m_Text = asset->get_text();
        return made;
    }
};

// A loaded bundle's stand-in: its assets by name.
class FakeBundle : public ScriptingObject
{
};
}  // namespace BundleCacheTest

NUVEX_SCRIPT_CLASS(BundleCacheTest::TableText, ScriptingObject, NUVEX_GAME_ASSEMBLY, "BundleCacheTest", "TableText");
NUVEX_SCRIPT_CLASS(BundleCacheTest::FakeBundle, ScriptingObject, NUVEX_GAME_ASSEMBLY, "BundleCacheTest", "FakeBundle");

namespace
{
using AssetLoaderTesting::AssetLoaderFixture;
using AssetLoaderTesting::StandInResources;
using Game::AssetLoader;
using NuvexEngine::GameObject;
using NuvexEngine::TextAsset;

// The bundle access seam over one fake bundle holding one asset.
struct BundleCacheAccess : Game::IBundleAssetAccess
{
    ScriptingObject* bundle = nullptr;
    ScriptingObject* asset = nullptr;  // kept alive by the resources' handles
    std::vector<std::string> asked;
    ScriptingObject* LoadAsset(ScriptingObject* from, ScriptingStringPtr assetName, ScriptingClassPtr klass) override
    {
        asked.push_back(ScriptingStringToUtf8(assetName));
        return from == bundle && asset != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(asset), klass) ? asset : nullptr;
    }
    ScriptingArrayPtr LoadAllAssets(ScriptingObject* from, ScriptingClassPtr) override
    {
        auto* all = ScriptNewArray<NuvexEngine::Object*>(from == bundle && asset != nullptr ? 1 : 0);
        if (all->Length() == 1)
            all->Begin()[0] = static_cast<NuvexEngine::Object*>(asset);
        return all->AsArray();
    }
};

class BundleCacheIndexTest : public AssetLoaderFixture
{
protected:
    void TearDown() override
    {
        Game::SetBundleAssetAccess(nullptr);
        AssetLoaderFixture::TearDown();
    }
    static GameObject* Prefab(const char* path) { return static_cast<GameObject*>(Resources().Add(path, StandInResources::Make<GameObject>())); }
    static void List(const char* bundleName)
    {
        BundleCacheIndexTestAdd(Loader()->m_VersionList, bundleName);
    }
    static void BundleCacheIndexTestAdd(Game::BundleVersionList* list, const char* name)
    {
        Game::BundleVersionEntry* entry = ScriptNew<Game::BundleVersionEntry>();
        entry->name = ScriptingStringNew(name);
        ScriptListAdd(list->m_Entries, entry);
    }
    static std::string LastLoad() { return Resources().loads.empty() ? std::string("(none)") : Resources().loads.back(); }
};

TEST_F(BundleCacheIndexTest, KindFoldersAreTheKindNames)
{
    const std::pair<int32_t, const char*> cases[] = {{0, "Prefabs"}, {1, "Sprites"}, {2, "Sounds"}, {3, "Textures"},
                                                     {4, "Materials"}, {5, "Tables"}, {6, "6"}, {-1, "-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, Utf8(AssetLoader::KindFolder(c.first))) << c.first;
}

TEST_F(BundleCacheIndexTest, ModeZeroPathsAreKindFolderSubFolderAndName)
{
    UseConfig(0);
    List("prefabs_ui");  // mode 0 ignores the version list
    const struct
    {
        int32_t kind;
        const char* folder;
        const char* subFolder;
        const char* name;
        const char* path;
    } cases[] = {
        {0, "UI", "Panels", "Popup", "Prefabs/UI/Panels/Popup"},
        {0, "UI", "", "Popup", "Prefabs/UI/Popup"},
        {1, "", "Icons", "Ball", "Sprites/Icons/Ball"},
        {5, "", "", "Teams", "Tables/Teams"},
        {5, "Match", nullptr, "Curves", "Tables/Match/Curves"},
        {0, nullptr, nullptr, "Deep/Name", "Prefabs/Deep/Name"},
    };
    for (const auto& c : cases)
    {
        ScriptingStringPtr sub = c.subFolder != nullptr ? Text(c.subFolder) : nullptr;
        ScriptingStringPtr folder = c.folder != nullptr ? Text(c.folder) : nullptr;
        EXPECT_EQ(nullptr, AssetLoader::LoadWithSub<GameObject>(c.kind, folder, sub, Text(c.name)));
        EXPECT_EQ(c.path, LastLoad());
    }
    AssetLoader::Load<GameObject>(0, Text("UI"), Text("Popup"));
    EXPECT_EQ("Prefabs/UI/Popup", LastLoad()) << "Load has no sub-folder";
}

TEST_F(BundleCacheIndexTest, ModeOneDropsTheSubFolderOnlyForAListedBundle)
{
    UseConfig(1);
    GameObject* popup = Prefab("Prefabs/UI/Popup");
    List("prefabs_ui");
    EXPECT_EQ(popup, AssetLoader::LoadWithSub<GameObject>(0, Text("UI"), Text("Panels"), Text("Popup")))
        << "listed but not loaded: the built-in resource";
    EXPECT_EQ("Prefabs/UI/Popup", LastLoad());
    EXPECT_EQ(nullptr, AssetLoader::LoadWithSub<GameObject>(0, Text("Menus"), Text("Panels"), Text("Popup")));
    EXPECT_EQ("Prefabs/Menus/Panels/Popup", LastLoad()) << "not listed: the sub-folder stays";
    List("sprites");
    AssetLoader::LoadWithSub<GameObject>(1, nullptr, Text("Icons"), Text("Ball"));
    EXPECT_EQ("Sprites/Ball", LastLoad()) << "the listed name is the lower-case bundle name";
}

TEST_F(BundleCacheIndexTest, ALoadedBundleAnswersBeforeTheResources)
{
    UseConfig(1);
    GameObject* builtIn = Prefab("Prefabs/UI/Popup");
    GameObject* fromBundle = Prefab("elsewhere/Popup");
    BundleCacheAccess access;
    access.bundle = ScriptNew<BundleCacheTest::FakeBundle>();
    Loader()->m_Cache->m_Bundles->Add(Text("prefabs_ui"), access.bundle);
    EXPECT_TRUE(Loader()->IsCached(Text("prefabs_ui")));
    EXPECT_EQ(builtIn, AssetLoader::LoadPair<GameObject>(Text("Prefabs/UI"), Text("Popup"))) << "no access installed yet";
    Game::SetBundleAssetAccess(&access);
    EXPECT_EQ(builtIn, AssetLoader::LoadPair<GameObject>(Text("Prefabs/UI"), Text("Popup"))) << "a bundle without it";
    access.asset = fromBundle;
    Resources().loads.clear();
    EXPECT_EQ(fromBundle, AssetLoader::LoadPair<GameObject>(Text("Prefabs/UI"), Text("Sub/Popup")));
    EXPECT_EQ("Popup", access.asked.back()) << "the bundle is asked for the last piece of the name";
    EXPECT_TRUE(Resources().loads.empty());
}

TEST_F(BundleCacheIndexTest, SplitPathTakesTheLastNamePieceAndJoinsTheBundleName)
{
    const struct
    {
        const char* path;
        const char* name;
        const char* bundle;
        const char* asset;
    } cases[] = {
        {"Prefabs/UI", "Popup", "Prefabs_UI", "Popup"},
        {"Sprites", "Icons/Big/Ball", "Sprites", "Ball"},
        {"Tables/Match/Curves", "dir/", "Tables_Match_Curves", "dir/"},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        ScriptingStringPtr bundle = nullptr;
        ScriptingStringPtr asset = nullptr;
        Game::BundleCacheIndex::SplitPath(Text(c.path), Text(c.name), bundle, asset);
        EXPECT_EQ(c.bundle, Utf8(bundle)) << c.path;
        EXPECT_EQ(c.asset, Utf8(asset)) << c.name;
    }
}

TEST_F(BundleCacheIndexTest, AMissingAssetIsNullFromEveryTemplateAndLogsOnlyWithTheSwitch)
{
    GameLogTesting::Recorder log;
    UseConfig(0, false);
    Game::BundleCacheIndex* index = Loader()->m_Cache;
    EXPECT_EQ(nullptr, AssetLoader::Load<GameObject>(0, Text("UI"), Text("None")));
    EXPECT_EQ(nullptr, AssetLoader::LoadWithSub<GameObject>(0, Text("UI"), Text("A"), Text("None")));
    EXPECT_EQ(nullptr, AssetLoader::LoadByKind<TextAsset>(5, Text(""), Text("None")));
    EXPECT_EQ(nullptr, AssetLoader::LoadPair<GameObject>(Text("Prefabs"), Text("None")));
    EXPECT_EQ(nullptr, AssetLoader::LoadOne<GameObject>(Text("Prefabs"), Text("None")));
    EXPECT_EQ(nullptr, index->LoadWithoutSub<GameObject>(0, Text("UI"), Text("None")));
    EXPECT_EQ(nullptr, index->LoadAndCreate<BundleCacheTest::TableText>(5, Text("None")));
    EXPECT_TRUE(log.Entries().empty()) << "the asset log is off";

    UseConfig(0, true);
    EXPECT_EQ(nullptr, AssetLoader::Load<GameObject>(0, Text("UI"), Text("None")));
    EXPECT_EQ(nullptr, AssetLoader::LoadPair<GameObject>(Text("Prefabs"), Text("Gone")));
    ASSERT_EQ(2, log.Count(Game::GameLogKind::WarningFormat)) << "one line per miss";
    EXPECT_EQ("Prefabs/UI/None", log.Entries()[0].args[0]);
    EXPECT_EQ("GameObject", log.Entries()[0].args[1]);
    EXPECT_EQ(nullptr, AssetLoader::LoadOne<GameObject>(Text("Prefabs"), Text("None")));
    EXPECT_EQ(2, log.Count(Game::GameLogKind::WarningFormat)) << "a plain resource load does not log";
    Prefab("Prefabs/Found");
    EXPECT_NE(nullptr, AssetLoader::LoadPair<GameObject>(Text("Prefabs"), Text("Found")));
    EXPECT_EQ(2, log.Count(Game::GameLogKind::WarningFormat)) << "a hit does not log";
}

TEST_F(BundleCacheIndexTest, TypedLoadsAnswerOnlyAssetsOfTheirType)
{
    UseConfig(0);
    TextAsset* teams = Resources().AddText("Tables/Teams", "1\tLions\n");
    EXPECT_EQ(teams, AssetLoader::Load<TextAsset>(5, nullptr, Text("Teams")));
    EXPECT_EQ(nullptr, AssetLoader::Load<GameObject>(5, nullptr, Text("Teams")));
    EXPECT_EQ(teams, AssetLoader::LoadOne<TextAsset>(Text("Tables"), Text("Teams")));
    BundleCacheTest::TableText* made = Loader()->m_Cache->LoadAndCreate<BundleCacheTest::TableText>(5, Text("Teams"));
    ASSERT_NE(nullptr, made) << "the creation step of the type";
    EXPECT_EQ("1\tLions\n", Utf8(made->m_Text));
}

TEST_F(BundleCacheIndexTest, LoadAllByBundleMode)
{
    GameObject* a = Prefab("Prefabs/UI/A");
    GameObject* b = Prefab("Prefabs/UI/B");
    Resources().AddText("Prefabs/UI/Text", "not a prefab");
    UseConfig(0);
    ScriptingArrayOf<GameObject*>* all = AssetLoader::LoadAll<GameObject>(Text("Prefabs/UI"));
    ASSERT_NE(nullptr, all);
    ASSERT_EQ(2, all->Length());
    EXPECT_EQ(a, all->Begin()[0]);
    EXPECT_EQ(b, all->Begin()[1]);
    EXPECT_EQ(ScriptingClassOf<GameObject>(), ScriptingArrayGetElementClass(all->AsArray()));
    EXPECT_EQ(0, AssetLoader::LoadAll<GameObject>(Text("Nowhere"))->Length());

    UseConfig(1);
    EXPECT_EQ(nullptr, AssetLoader::LoadAll<GameObject>(Text("Prefabs/UI"))) << "the bundle is not loaded";
    BundleCacheAccess access;
    access.bundle = ScriptNew<BundleCacheTest::FakeBundle>();
    access.asset = b;
    Game::SetBundleAssetAccess(&access);
    Loader()->m_Cache->m_Bundles->Add(Text("prefabs_ui"), access.bundle);
    all = AssetLoader::LoadAll<GameObject>(Text("Prefabs/UI"));
    ASSERT_NE(nullptr, all);
    ASSERT_EQ(1, all->Length());
    EXPECT_EQ(b, all->Begin()[0]);

    UseConfig(2);
    EXPECT_EQ(nullptr, AssetLoader::LoadAll<GameObject>(Text("Prefabs/UI")));
    EXPECT_EQ(nullptr, Loader()->m_Cache->LoadAll<GameObject>(Text("Prefabs/UI")));
}
}  // namespace
