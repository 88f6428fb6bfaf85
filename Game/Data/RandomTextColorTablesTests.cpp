#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/RandomTextColorTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

class RandomTextColorTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset();
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::RandomTextTable::get_Instance()->Unload();
        Game::NamedColorTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
    DataTableTesting::ScriptedRandom m_Random;
};

TEST_F(RandomTextColorTablesTest, PickRandomTextDrawsOverTheRowCount)
{
    m_Assets.Set("RandomTextTable", "1\tLoading the stadium\n2\tWarming up\textra\n3\tChecking the lineup\n");
    ASSERT_TRUE(Game::RandomTextTable::get_Instance()->Load());
    m_Random.SetNext(2);
    EXPECT_EQ("Checking the lineup", DataTableTesting::Utf8(Game::RandomTextTable::PickRandomText()));
    m_Random.SetNext(1);
    Game::RandomTextRow* row = nullptr;
    EXPECT_TRUE(Game::RandomTextTable::get_Instance()->TryPickRandom(row));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->m_Key);
    EXPECT_EQ("Warming up", DataTableTesting::Utf8(row->m_Text));
    EXPECT_EQ(2, m_Random.Calls());
    EXPECT_EQ(0, m_Random.LastMin());
    EXPECT_EQ(3, m_Random.LastMax());

    Game::RandomTextTable::get_Instance()->Unload();
    m_Assets.Set("RandomTextTable", "1\tOnly one\n");
    ASSERT_TRUE(Game::RandomTextTable::get_Instance()->Load());
    m_Random.SetNext(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ("Only one", DataTableTesting::Utf8(Game::RandomTextTable::PickRandomText()));
}

TEST_F(RandomTextColorTablesTest, AnEmptyTableGivesTheEmptyTextAndOneLogEntry)
{
    Recorder log;
    Game::RandomTextRow* row = ScriptNew<Game::RandomTextRow>();
    EXPECT_FALSE(Game::RandomTextTable::get_Instance()->TryPickRandom(row));
    EXPECT_EQ(nullptr, row);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ("", DataTableTesting::Utf8(Game::RandomTextTable::PickRandomText()));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    ASSERT_EQ(2u, log.Entries()[0].args.size());
    EXPECT_EQ("RandomTextTable (0 texts)", log.Entries()[0].args[0]);
    EXPECT_EQ(2, m_Random.Calls()) << "the engine's range is asked even when empty";
    EXPECT_EQ(0, m_Random.LastMin());
    EXPECT_EQ(0, m_Random.LastMax());

    m_Assets.Set("RandomTextTable", "1\tfine\n2\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::RandomTextTable::get_Instance()->Load(); }))
        << "every row needs both columns";
    EXPECT_EQ(1, Game::RandomTextTable::get_Instance()->m_Rows->m_Size);
}

TEST_F(RandomTextColorTablesTest, NamedColoursComeFromThreeDecimalsWithAlphaOne)
{
    m_Assets.Set("NamedColorTable", "3\tgrass\t0.25\t0.5\t0.125\n9\tsky\t0\t0.75\t1\textra\n");
    ASSERT_TRUE(Game::NamedColorTable::get_Instance()->Load());
    Recorder log;
    Game::NamedColorRow* grass = Game::NamedColorTable::Get(3);
    ASSERT_NE(nullptr, grass);
    EXPECT_EQ("grass", DataTableTesting::Utf8(grass->m_Name));
    EXPECT_TRUE(grass->m_Color.Equals(NuvexEngine::Color(0.25f, 0.5f, 0.125f, 1.0f)));
    EXPECT_EQ(1.0f, Game::NamedColorTable::Get(9)->m_Color.a);
    EXPECT_EQ(nullptr, Game::NamedColorTable::Get(0));
    EXPECT_EQ(0u, log.Entries().size()) << "id 0 is silent";
    EXPECT_EQ(nullptr, Game::NamedColorTable::Get(4));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"NamedColorTable (2 colours)", "4"}), log.Entries()[0].args);

    Game::NamedColorTable::get_Instance()->Unload();
    m_Assets.Set("NamedColorTable", "3\tgrass\t0.25\t0.5\t0.125\n3\tagain\t0\t0\t0\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 3",
              ScriptApiTestSupport::RaisedBy([] { Game::NamedColorTable::get_Instance()->Load(); }));
    EXPECT_NE(nullptr, Game::NamedColorTable::Get(3));
    Game::NamedColorTable::get_Instance()->Unload();
    m_Assets.Set("NamedColorTable", "5\tred\t1\t0\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::NamedColorTable::get_Instance()->Load(); }))
        << "five columns are read";
}
}  // namespace
