#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TextTables.h"
#include "Game/UI/UIHelper.h"
#include "Game/UI/UiWidgets.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::Image;
using Game::SpriteAtlas;
using Game::Text;
using Game::UIHelper;
using Game::UiTransform;

std::string UIHelperTestText(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : "(null)"; }

TEST(UIHelper, SetTextSafeTurnsLineBreakMarkersIntoBreaksAndSkipsANullText)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"plain", "plain"},
        {"two\\nlines\\n", "two\nlines\n"},
        {"\\n", "\n"},
        {"", ""},
        {"back\\slash", "back\\slash"},
    };
    Text* text = ScriptNew<Text>();
    for (const auto& [value, shown] : cases)
    {
        UIHelper::SetTextSafe(text, ScriptingStringNew(value));
        EXPECT_EQ(shown, UIHelperTestText(text->get_text())) << value;
    }
    UIHelper::SetTextSafe(text, nullptr);
    EXPECT_EQ(nullptr, text->get_text()) << "null is set as is";
    UIHelper::SetTextSafe(nullptr, ScriptingStringNew("nowhere"));  // no widget: nothing
    UIHelper::SetLocalizedText(nullptr, 5);
}

TEST(UIHelper, SetLocalizedTextShowsTheTextOfTheIdOrItsDigits)
{
    DataTableTesting::ScopedTableAssets assets;
    Game::GameTextTable::get_Instance()->Unload();
    assets.Set("GameText", "930535\tNo skill\\nat all\n");
    assets.Set("GameText2", "");
    ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    Text* text = ScriptNew<Text>();
    UIHelper::SetLocalizedText(text, 930535);
    EXPECT_EQ("No skill\nat all", UIHelperTestText(text->get_text()));
    UIHelper::SetLocalizedText(text, 930536);
    EXPECT_EQ("930536", UIHelperTestText(text->get_text()));
    Game::GameTextTable::get_Instance()->Unload();
}

TEST(UIHelper, TrySetAtlasSpriteSetsOnlyASpriteTheAtlasHas)
{
    SpriteAtlas* atlas = ScriptNew<SpriteAtlas>();
    Game::Sprite* gold = atlas->AddSprite(ScriptingStringNew("tier_gold"));
    Image* image = ScriptNew<Image>();
    EXPECT_TRUE(UIHelper::TrySetAtlasSprite(image, atlas, ScriptingStringNew("tier_gold")));
    EXPECT_EQ(gold, image->get_sprite());
    struct Case
    {
        Image* image;
        SpriteAtlas* atlas;
        const char* name;  // nullptr: a null name
    };
    for (const Case& c : {Case{image, atlas, "tier_silver"}, Case{image, atlas, nullptr}, Case{image, nullptr, "tier_gold"}, Case{nullptr, atlas, "tier_gold"}})
    {
        EXPECT_FALSE(UIHelper::TrySetAtlasSprite(c.image, c.atlas, c.name != nullptr ? ScriptingStringNew(c.name) : nullptr))
            << (c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(gold, image->get_sprite()) << "the image keeps its sprite";
    }
}

TEST(UiTransform, StartsAtUnitScaleAndItsCloneCopiesThePlacementButNotTheParent)
{
    UiTransform* root = ScriptNew<UiTransform>();
    UiTransform* child = ScriptNew<UiTransform>();
    EXPECT_EQ(1.0f, child->m_ScaleX);
    EXPECT_EQ(1.0f, child->m_ScaleY);
    EXPECT_EQ(1.0f, child->m_ScaleZ);
    EXPECT_EQ(0.0f, child->m_AnchoredX);
    EXPECT_EQ(nullptr, child->m_Parent);
    child->SetLocalScale(2.0f, 3.0f, 4.0f);
    child->SetAnchoredPosition(-5.0f, 6.5f);
    ASSERT_TRUE(child->SetParent(root, false));
    UiTransform* copy = child->Clone();
    EXPECT_NE(child, copy);
    EXPECT_EQ(nullptr, copy->m_Parent);
    EXPECT_EQ(3.0f, copy->m_ScaleY);
    EXPECT_EQ(4.0f, copy->m_ScaleZ);
    EXPECT_EQ(-5.0f, copy->m_AnchoredX);
    EXPECT_EQ(6.5f, copy->m_AnchoredY);
}

TEST(UiTransform, SetParentRefusesALoopAndRecordsWhetherTheWorldPositionIsKept)
{
    UiTransform* root = ScriptNew<UiTransform>();
    UiTransform* middle = ScriptNew<UiTransform>();
    UiTransform* leaf = ScriptNew<UiTransform>();
    ASSERT_TRUE(middle->SetParent(root, true));
    EXPECT_TRUE(middle->m_WorldPositionKept);
    ASSERT_TRUE(leaf->SetParent(middle, false));
    EXPECT_FALSE(leaf->m_WorldPositionKept);
    EXPECT_FALSE(root->SetParent(leaf, true)) << "below itself";
    EXPECT_FALSE(root->SetParent(root, true)) << "itself";
    EXPECT_EQ(nullptr, root->m_Parent);
    ASSERT_TRUE(leaf->SetParent(nullptr, true));
    EXPECT_EQ(nullptr, leaf->m_Parent);
    EXPECT_TRUE(root->SetParent(leaf, true)) << "no longer below it";
}
}  // namespace
