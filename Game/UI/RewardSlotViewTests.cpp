#include <gtest/gtest.h>
#include <string>
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ItemTable.h"
#include "Game/Data/TextTables.h"
#include "Game/UI/RewardSlotView.h"
#include "Game/UI/UiAssets.h"
#include "Game/UI/testing/UiAssetsTestSupport.h"

namespace
{
using Game::RewardSlotView;
using Game::SpriteAtlas;
using Game::UiAssets;

std::string RewardSlotViewTestText(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : "(null)"; }

class RewardSlotViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::ItemTable::get_Instance()->Clear();
        Game::GameTextTable::get_Instance()->Unload();
        m_Tables.Set("ItemTable", "9001\t930001\t0\t0\t0\t0\t0\t9\t0\t0\titem_ball\n9002\t930002\t0\t0\t0\t0\t0\t9\t0\t0\titem_missing\n");
        m_Tables.Set("GameText", "930001\tGolden ball\n930002\tBat\n");
        m_Tables.Set("GameText2", "");
        ASSERT_TRUE(Game::ItemTable::get_Instance()->Load());
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    }
    void TearDown() override
    {
        Game::ItemTable::get_Instance()->Clear();
        Game::GameTextTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Tables;
    UiAssetsTesting::ScopedUiAssets m_Assets;
};

TEST_F(RewardSlotViewTest, TheFixedAssetsLoadByKindFolderAndName)
{
    SpriteAtlas* a = m_Assets.Add("Atlases/CommonIcons", ScriptNew<SpriteAtlas>());
    SpriteAtlas* b = m_Assets.Add("Atlases/PartIcons", ScriptNew<SpriteAtlas>());
    RewardSlotView* prefab = m_Assets.Add("Panels/RewardSlot", ScriptNew<RewardSlotView>());
    EXPECT_EQ(a, UiAssets::LoadSpriteSet());
    EXPECT_EQ(b, UiAssets::LoadSpriteSetB());
    EXPECT_EQ(nullptr, UiAssets::LoadSpriteSetC()) << "missing";
    EXPECT_EQ(prefab, UiAssets::LoadPanelPrefabC());
    EXPECT_EQ((std::vector<std::string>{"Atlases/CommonIcons", "Atlases/PartIcons", "Atlases/MarketIcons",
                                        "Panels/RewardSlot"}),
              m_Assets.Loads());
    m_Assets.Add("Atlases/MarketIcons", ScriptNew<RewardSlotView>());
    EXPECT_EQ(nullptr, UiAssets::LoadSpriteSetC()) << "an asset of another type is not a sprite set";
}

TEST_F(RewardSlotViewTest, InstantiateGivesACopyWithItsOwnParts)
{
    RewardSlotView* prefab = ScriptNew<RewardSlotView>();
    prefab->m_Transform->SetLocalScale(0.5f, 0.5f, 1.0f);
    prefab->m_Transform->SetAnchoredPosition(12.0f, -3.0f);
    prefab->m_Name->set_text(ScriptingStringNew("template"));
    RewardSlotView* copy = prefab->Instantiate();
    ASSERT_NE(prefab, copy);
    EXPECT_NE(prefab->m_Transform, copy->m_Transform);
    EXPECT_NE(prefab->m_Icon, copy->m_Icon);
    EXPECT_NE(prefab->m_Name, copy->m_Name);
    EXPECT_EQ(0.5f, copy->m_Transform->m_ScaleX);
    EXPECT_EQ(12.0f, copy->m_Transform->m_AnchoredX);
    EXPECT_EQ("template", RewardSlotViewTestText(copy->m_Name->get_text()));
    copy->m_Name->set_text(ScriptingStringNew("changed"));
    EXPECT_EQ("template", RewardSlotViewTestText(prefab->m_Name->get_text())) << "the prefab stays as it was";
}

TEST_F(RewardSlotViewTest, SetupShowsTheItemsNameAndIconFromTheSharedSpriteSet)
{
    SpriteAtlas* atlas = m_Assets.Add("Atlases/CommonIcons", ScriptNew<SpriteAtlas>());
    Game::Sprite* ball = atlas->AddSprite(ScriptingStringNew("item_ball"));
    struct Case
    {
        int32_t id;
        const char* name;
        Game::Sprite* icon;
    };
    for (const Case& c : {Case{9001, "Golden ball", ball}, Case{9002, "Bat", nullptr}, Case{9003, "", nullptr}})
    {
        RewardSlotView* view = ScriptNew<RewardSlotView>();
        EXPECT_FALSE(view->get_IsActive());
        view->Setup(c.id);
        EXPECT_EQ(c.id, view->m_ItemId);
        EXPECT_TRUE(view->get_IsActive()) << c.id;
        EXPECT_EQ(c.name, RewardSlotViewTestText(view->m_Name->get_text())) << c.id;
        EXPECT_EQ(c.icon, view->m_Icon->get_sprite()) << c.id << ": a sprite the set lacks leaves the icon";
    }
}
}  // namespace

namespace
{
// Without a source the asset loader answers: engine objects only, so an
// asset of the name is no sprite set and no prefab (and is never cast to
// one).
TEST(UiAssets, WithoutASourceTheAssetLoaderIsAskedAndAnEngineObjectIsNoWidget)
{
    using AssetLoaderTesting::StandInResources;
    StandInResources::Install();
    StandInResources& resources = StandInResources::Get();
    resources.Clear();
    Game::AppConfig* config = ScriptNew<Game::AppConfig>();
    config->BundleMode = 0;
    config->BundleServer = ScriptingStringNew("");
    Game::AppConfig::s_Cached = config;
    resources.AddText("Prefabs/Atlases/CommonIcons", "not a sprite set");
    EXPECT_EQ(nullptr, UiAssets::LoadSpriteSet());
    EXPECT_EQ(nullptr, UiAssets::LoadPanelPrefabC());
    EXPECT_EQ((std::vector<std::string>{"Prefabs/Atlases/CommonIcons", "Prefabs/Panels/RewardSlot"}), resources.loads);
    resources.Clear();
    Game::AppConfig::ClearCached();
}
}  // namespace
