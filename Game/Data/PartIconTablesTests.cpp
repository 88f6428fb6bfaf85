#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PartIconTables.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::ModelPartTable;
using Game::OptionIconTable;
using Game::PartIconTable;

class PartIconTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        ModelPartTable::get_Instance()->Unload();
        PartIconTable::get_Instance()->Unload();
        OptionIconTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(PartIconTablesTest, RowsAnswerByTheirKeyAndAMissIsLogged)
{
    m_Assets.Set("ModelPartTable", "502\tSlugger\n501\tAce\n");
    m_Assets.Set("PartIconTable", "501\tpart_ace\tpart_ace_large\n");
    m_Assets.Set("OptionIconTable", "5\toption_power\n12\toption_velocity\n");
    ASSERT_TRUE(ModelPartTable::get_Instance()->Load());
    ASSERT_TRUE(PartIconTable::get_Instance()->Load());
    ASSERT_TRUE(OptionIconTable::get_Instance()->Load());
    EXPECT_EQ("ModelPartTable (2 rows)", Utf8(ModelPartTable::get_Instance()->Describe()));
    EXPECT_EQ("PartIconTable (1 rows)", Utf8(PartIconTable::get_Instance()->Describe()));
    EXPECT_EQ("OptionIconTable (2 rows)", Utf8(OptionIconTable::get_Instance()->Describe()));

    ASSERT_NE(nullptr, ModelPartTable::Get(501));
    EXPECT_EQ("Ace", Utf8(ModelPartTable::Get(501)->m_Name));
    ASSERT_EQ(2, ModelPartTable::GetAll()->m_Size);
    EXPECT_EQ(502, ScriptListGet(ModelPartTable::GetAll(), 0)->m_Id) << "file order";
    ASSERT_NE(nullptr, PartIconTable::Get(501));
    EXPECT_EQ("part_ace", Utf8(PartIconTable::Get(501)->m_SpriteName));
    EXPECT_EQ("part_ace_large", Utf8(PartIconTable::Get(501)->m_SecondSpriteName));
    ASSERT_NE(nullptr, OptionIconTable::Get(12));
    EXPECT_EQ("option_velocity", Utf8(OptionIconTable::Get(12)->m_SpriteName));

    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, ModelPartTable::Get(503));
    EXPECT_EQ(nullptr, PartIconTable::Get(502));
    EXPECT_EQ(nullptr, OptionIconTable::Get(0));
    EXPECT_EQ(3u, log.Entries().size()) << "each miss is logged";
    UnloadAll();
    EXPECT_EQ(0, ModelPartTable::GetAll()->m_Size);
    EXPECT_EQ(nullptr, PartIconTable::Get(501));
}

TEST_F(PartIconTablesTest, ABadRowFailsTheLoadWithALogNamingTheTableAndKeepsTheRowsBefore)
{
    struct Case
    {
        const char* asset;
        const char* text;
    };
    const Case cases[] = {
        {"ModelPartTable", "501\tAce\n502\n"},                       // a short row
        {"ModelPartTable", "501\tAce\n501\tAgain\n"},                // a repeated id
        {"PartIconTable", "501\ta\tb\n502\ta\n"},
        {"PartIconTable", "501\ta\tb\nfive\ta\tb\n"},                 // not a number
        {"OptionIconTable", "5\ta\n5\tb\n"},
        {"OptionIconTable", "5\ta\n6\n"},
    };
    for (const Case& c : cases)
    {
        UnloadAll();
        m_Assets.Set(c.asset, c.text);
        GameLogTesting::Recorder log;
        const std::string asset = c.asset;
        const bool loaded = asset == "ModelPartTable"  ? ModelPartTable::get_Instance()->Load()
                            : asset == "PartIconTable" ? PartIconTable::get_Instance()->Load()
                                                       : OptionIconTable::get_Instance()->Load();
        EXPECT_FALSE(loaded) << c.text;
        ASSERT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.text;
        bool named = false;
        for (const std::string& arg : log.Entries()[0].args)
            named = named || arg == asset;
        EXPECT_TRUE(named) << c.text;
    }
    EXPECT_NE(nullptr, OptionIconTable::Get(5)) << "the row before the bad one stays";
    UnloadAll();
    m_Assets.Set("ModelPartTable", "501\tAce\n501\tAgain\n");
    EXPECT_FALSE(ModelPartTable::get_Instance()->Load());
    EXPECT_EQ(1, ModelPartTable::GetAll()->m_Size) << "a refused id joins neither the map nor the list";
    EXPECT_EQ("Ace", Utf8(ModelPartTable::Get(501)->m_Name));
}
}  // namespace
