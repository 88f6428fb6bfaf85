#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TuningVariant.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
class TuningVariantTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::TuningVariantTable::s_Instance = nullptr; }
    void TearDown() override
    {
        Game::TuningVariantTable::s_Instance = nullptr;
        Game::TuningVariant::Select(2);
    }
};

TEST_F(TuningVariantTest, VariantTwoUntilSelectedAndEveryParameterZeroBeforeRows)
{
    EXPECT_EQ(2, Game::TuningVariant::s_Current);
    EXPECT_EQ(0.0f, Game::TuningVariant::Get(136));
}

TEST_F(TuningVariantTest, ARowFillsVariantsZeroAndOneAndTheThirdValueServesTheRest)
{
    Game::TuningVariantTable* table = Game::TuningVariantTable::get_Instance();
    EXPECT_TRUE(table->SetRow(135, 1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(table->SetRow(142, 4.0f, 5.0f, 6.0f));
    EXPECT_FALSE(table->SetRow(143, 7.0f, 7.0f, 7.0f));
    EXPECT_FALSE(table->SetRow(-1, 7.0f, 7.0f, 7.0f));
    const float expected[] = {1.0f, 2.0f, 3.0f, 3.0f, 3.0f};
    for (int32_t variant = 0; variant < 5; ++variant)
    {
        Game::TuningVariant::Select(variant);
        EXPECT_EQ(expected[variant], Game::TuningVariant::Get(135)) << variant;
        EXPECT_EQ(0.0f, Game::TuningVariant::Get(143)) << "past the parameters";
    }
}

TEST_F(TuningVariantTest, AVariantOutsideTheTableRaises)
{
    Game::TuningVariant::Select(5);
    bool raised = false;
    try
    {
        Game::TuningVariant::Get(0);
    }
    catch (...)
    {
        raised = true;
    }
    EXPECT_TRUE(raised);
}
std::string TuningVariantSample(const std::string& name)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/" + name + ".txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string TuningVariantRows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i + 1000) + "\t" + std::to_string(i + 2000) + "\n";
    return text;
}

TEST_F(TuningVariantTest, LoadFillsEveryVariantAndIgnoresRowsPastTheParameters)
{
    DataTableTesting::ScopedTableAssets assets;
    Game::TuningVariantTable* table = Game::TuningVariantTable::get_Instance();
    EXPECT_FALSE(table->Load()) << "no asset";
    struct Case
    {
        int rows;
        int32_t parameter;
        float expected[5];
    };
    const Case cases[] = {
        {143, 0, {0.0f, 1000.0f, 2000.0f, 2000.0f, 2000.0f}},
        {143, 142, {142.0f, 1142.0f, 2142.0f, 2142.0f, 2142.0f}},
        {150, 142, {142.0f, 1142.0f, 2142.0f, 2142.0f, 2142.0f}},
        {150, 143, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        table->Unload();
        assets.Set("TuningVariantTable", TuningVariantRows(c.rows));
        ASSERT_TRUE(table->Load()) << c.rows;
        for (int32_t variant = 0; variant < 5; ++variant)
        {
            Game::TuningVariant::Select(variant);
            EXPECT_EQ(c.expected[variant], Game::TuningVariant::Get(c.parameter)) << c.rows << " rows, parameter " << c.parameter;
        }
    }
    EXPECT_EQ("TuningVariantTable (5 variants)", DataTableTesting::Utf8(table->Describe()));
    table->Unload();
    EXPECT_EQ(0.0f, Game::TuningVariant::Get(142)) << "unloaded";
}

TEST_F(TuningVariantTest, AShortRowStopsTheLoadKeepingTheRowsBefore)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("TuningVariantTable", "1\t2\t3\n4\t5\n7\t8\t9\n");
    Game::TuningVariantTable* table = Game::TuningVariantTable::get_Instance();
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    Game::TuningVariant::Select(1);
    EXPECT_EQ(2.0f, Game::TuningVariant::Get(0));
    EXPECT_EQ(0.0f, Game::TuningVariant::Get(1));
    EXPECT_EQ(0.0f, Game::TuningVariant::Get(2)) << "rows after the short one are not read";
}

TEST_F(TuningVariantTest, TheShippedTableHasEveryParameter)
{
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("TuningVariantTable", TuningVariantSample("TuningVariantTable"));
    ASSERT_TRUE(Game::TuningVariantTable::get_Instance()->Load());
    EXPECT_GT(Game::TuningVariant::Get(4), 0.0f) << "the pitch depth divides the release distance";
}
}  // namespace
