#include <gtest/gtest.h>
#include <string>
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MissionTables.h"
#include "Game/Data/TextTables.h"
#include "Game/Missions/MissionEntry.h"
#include "Game/Missions/MissionText.h"

namespace
{
using DataTableTesting::Utf8;
using Game::MissionText;

class MissionTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::GameTextTable::get_Instance()->Unload();
        m_Assets.Set("GameText", "990859\tStep {0}\n8011\tWin {0} matches\n");
        m_Assets.Set("GameText2", "");
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
        m_Row = ScriptNew<Game::MissionRow>();
        m_Row->m_Step = 3;
        m_Row->m_TextId = 8011;
        m_Row->m_Target = 12;
    }
    void TearDown() override { Game::GameTextTable::get_Instance()->Unload(); }

    DataTableTesting::ScopedTableAssets m_Assets;
    Game::MissionRow* m_Row = nullptr;
};

TEST_F(MissionTextTest, TheStepLineAndTheDescriptionOfARowOrAnEntry)
{
    EXPECT_EQ("Step 3", Utf8(MissionText::StepText(m_Row)));
    EXPECT_EQ("Win 12 matches", Utf8(MissionText::Description(m_Row))) << "the row's text with its target";
    ScriptingStringPtr step = nullptr;
    ScriptingStringPtr description = nullptr;
    MissionText::Texts(m_Row, step, description);
    EXPECT_EQ("Step 3", Utf8(step));
    EXPECT_EQ("Win 12 matches", Utf8(description));

    Game::MissionEntry* entry = Game::MissionEntry::New(m_Row, Game::MissionState::InProgress);
    EXPECT_EQ("Step 3", Utf8(MissionText::StepText(entry)));
    EXPECT_EQ("Win 12 matches", Utf8(MissionText::Description(entry)));
    step = description = nullptr;
    MissionText::Texts(entry, step, description);
    EXPECT_EQ("Step 3", Utf8(step));
    EXPECT_EQ("Win 12 matches", Utf8(description));

    m_Row->m_TextId = 8099;
    EXPECT_EQ("8099", Utf8(MissionText::Description(m_Row))) << "a missing text shows its id";
}

class MissionTextCellTest : public AssetLoaderTesting::AssetLoaderFixture
{
};

TEST_F(MissionTextCellTest, TheCellPrefabLoadsFromThePrefabFolderAndIsNullWhenMissing)
{
    UseConfig(0);
    EXPECT_EQ(nullptr, MissionText::LoadCellPrefab());
    ASSERT_FALSE(Resources().loads.empty());
    EXPECT_EQ("Prefabs/Missions/MissionCell", Resources().loads.back());
    NuvexEngine::GameObject* cell = static_cast<NuvexEngine::GameObject*>(
        Resources().Add("Prefabs/Missions/MissionCell", AssetLoaderTesting::StandInResources::Make<NuvexEngine::GameObject>()));
    EXPECT_EQ(cell, MissionText::LoadCellPrefab());
}
}  // namespace
