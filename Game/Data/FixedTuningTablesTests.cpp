#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/FixedTuningTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using GameLogTesting::Recorder;

class FixedTuningTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::ActorTuning::s_Instance = nullptr;
        Game::FieldTuningTable::s_Instance = nullptr;
    }
    void TearDown() override
    {
        SetUp();
        Game::FieldTuningVariant::Select(2);
    }
    ScopedTableAssets m_Assets;
};

std::string FixedTuningRows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        for (int v = 0; v < 5; ++v)
            text += std::to_string(i * 10 + v) + (v < 4 ? "\t" : "\n");
    return text;
}

TEST_F(FixedTuningTablesTest, BeforeLoadingEveryGetterAnswersZeroAndTheFieldVariantIsTwo)
{
    EXPECT_EQ(2, Game::FieldTuningVariant::s_Current);
    EXPECT_EQ(0.0f, Game::ActorTuning::Get(0));
    EXPECT_EQ(0.0f, Game::ActorTuning::Get(8));
    EXPECT_EQ(0.0f, Game::FieldTuningVariant::Get(89));
    EXPECT_FALSE(Game::ActorTuning::get_Instance()->Load()) << "no asset";
    EXPECT_FALSE(Game::FieldTuningTable::get_Instance()->Load()) << "no asset";
}

TEST_F(FixedTuningTablesTest, ActorTuningReadsTheFirstLineAndWarnsForEveryFieldPastNine)
{
    m_Assets.Set("ActorTuning", "0\t1\t2\t3\t4\t5\t6\t7\t8.5\t9\t10\t11\n99\n");
    Recorder log;
    ASSERT_TRUE(Game::ActorTuning::get_Instance()->Load());
    EXPECT_EQ(3, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_EQ(2.0f, Game::ActorTuning::Get(2));
    EXPECT_EQ(8.5f, Game::ActorTuning::Get(8));
    EXPECT_EQ(0, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_EQ(0.0f, Game::ActorTuning::Get(9)) << "past the end";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_FALSE(Game::ActorTuning::get_Instance()->Set(-1, 1.0f));
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::ActorTuning::Get(-1); }));
    Game::ActorTuning::get_Instance()->Unload();
    EXPECT_EQ(0.0f, Game::ActorTuning::Get(2));
}

TEST_F(FixedTuningTablesTest, FieldTuningLineIHoldsParameterIForTheFiveVariants)
{
    m_Assets.Set("FieldTuningTable", FixedTuningRows(92));
    Recorder log;
    ASSERT_TRUE(Game::FieldTuningTable::get_Instance()->Load());
    EXPECT_EQ(10, log.Count(Game::GameLogKind::WarningFormat)) << "two lines past the ninetieth, five values each";
    for (int32_t variant = 0; variant < 5; ++variant)
    {
        Game::FieldTuningVariant::Select(variant);
        EXPECT_EQ(static_cast<float>(890 + variant), Game::FieldTuningVariant::Get(89)) << variant;
        EXPECT_EQ(static_cast<float>(40 + variant), Game::FieldTuningVariant::Get(4)) << variant;
        EXPECT_EQ(0.0f, Game::FieldTuningVariant::Get(90)) << variant;
    }
    EXPECT_EQ("FieldTuningTable (5 variants)", DataTableTesting::Utf8(Game::FieldTuningTable::get_Instance()->Describe()));
    Game::FieldTuningVariant::Select(5);
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::FieldTuningVariant::Get(0); }));
    Game::FieldTuningVariant::Select(0);
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::FieldTuningVariant::Get(-1); }));
}

TEST_F(FixedTuningTablesTest, AShortLineStopsTheFieldLoadKeepingTheLinesBefore)
{
    m_Assets.Set("FieldTuningTable", "1\t2\t3\t4\t5\n6\t7\n11\t12\t13\t14\t15\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::FieldTuningTable::get_Instance()->Load(); }));
    Game::FieldTuningVariant::Select(1);
    EXPECT_EQ(2.0f, Game::FieldTuningVariant::Get(0));
    EXPECT_EQ(0.0f, Game::FieldTuningVariant::Get(2));
}

TEST_F(FixedTuningTablesTest, TheShippedTablesLoadWhole)
{
    for (const char* name : {"ActorTuning", "FieldTuningTable"})
    {
        std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/" + name + ".txt");
        std::stringstream text;
        text << file.rdbuf();
        m_Assets.Set(name, text.str());
    }
    Recorder log;
    ASSERT_TRUE(Game::ActorTuning::get_Instance()->Load());
    ASSERT_TRUE(Game::FieldTuningTable::get_Instance()->Load());
    EXPECT_EQ(0, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_GT(Game::FieldTuningVariant::Get(4), 0.0f) << "the swing rate of a pitch that stays in the zone";
}
}  // namespace
