#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/CurveTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/StateNameTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TableSets.h"
#include "Game/Data/TuningTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"
#include "Tools/DataBuilder/TablePacker.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

// The built tables in their registered order.
const std::vector<std::string> kRegistryBuiltOrder = {
    "PlayerTable",         "PlayerSlotTable",    "PlayerExtraTable",   "BallTuning",         "MatchTuning",
    "PlayConstTable",      "PlayTuning",         "ResultConstTable",   "ResultTuning",       "BattingCurveTable",
    "PitchingCurveTable",  "MovementCurveTable", "SituationRuleTable", "PinchHitRuleTable",  "DefenseSubRuleTable",
    "PinchRunRuleTable",   "RunnerRuleTable",    "ReliefRuleTable",    "RunningTuning",      "FielderCurveTable",
    "StateNameTable",      "GameTextTable",      "ExtraTextTable"};
const int kRegistryBuiltCount = static_cast<int>(kRegistryBuiltOrder.size());

std::string RegistryTestRows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + "\n";
    return text;
}

class TableRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::GameBootstrap::UnloadTables();
        SetAll();
    }
    void TearDown() override { Game::GameBootstrap::UnloadTables(); }

    void SetAll()
    {
        m_Assets.Set("PlayTuning", RegistryTestRows(74));
        m_Assets.Set("BallTuning", RegistryTestRows(24));
        m_Assets.Set("ResultTuning", RegistryTestRows(27));
        m_Assets.Set("MatchTuning", RegistryTestRows(55));
        m_Assets.Set("RunningTuning", RegistryTestRows(23));
        m_Assets.Set("BattingCurveTable", RegistryTestRows(68));
        m_Assets.Set("MovementCurveTable", RegistryTestRows(44));
        m_Assets.Set("PitchingCurveTable", RegistryTestRows(20));
        m_Assets.Set("FielderCurveTable", RegistryTestRows(33));
        m_Assets.Set("PlayConstTable", "1\t2\n");
        m_Assets.Set("ResultConstTable", "3\n");
        m_Assets.Set("StateNameTable", "1\tIdle\n");
        m_Assets.Set("SituationRuleTable", "1\t1\t0\t-1\t-1\t-1\t-1\t-1\t-1\n");
        m_Assets.Set("RunnerRuleTable", "1\t0\t0\t1\t0.5\t0.5\t1\n");
        m_Assets.Set("PinchHitRuleTable", "1\t-1\t-1\t0\t7\t1\n");
        m_Assets.Set("DefenseSubRuleTable", "2\t-1\t0\t8\t1\n");
        m_Assets.Set("PinchRunRuleTable", "1\t1\t0\t8\t1\n");
        m_Assets.Set("ReliefRuleTable", "-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t0\t-1\t-1\t-1\t1\t2\t3\t4\t5\t6\n");
        for (const char* empty : {"PlayerTable", "PlayerSlotTable", "PlayerExtraTable", "GameText", "GameText2", "ExtraText"})
            m_Assets.Set(empty, "");
    }
    static Game::TableRegistry* Registry() { return Game::TableRegistry::get_Instance(); }
    static std::vector<std::string> RegisteredNames()
    {
        std::vector<std::string> names;
        Game::TableRegistry* registry = Registry();
        for (int32_t i = 0; i < registry->m_Tables->m_Size; ++i)
            names.push_back(ScriptingClassGetName(ScriptingObjectGetClass(registry->m_Tables->m_Items->Begin()[i])));
        return names;
    }

    ScopedTableAssets m_Assets;
};

TEST_F(TableRegistryTest, RegisterRefusesNullAndARepeatWithOneLogEntry)
{
    Recorder log;
    Game::TableRegistry* registry = Registry();
    EXPECT_FALSE(registry->Register(nullptr));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_TRUE(registry->Register(Game::PlayTuning::get_Instance()));
    EXPECT_FALSE(registry->Register(Game::PlayTuning::get_Instance()));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"PlayTuning (0 values)"}), log.Entries()[0].args);
    EXPECT_EQ(1, registry->get_Count());
    EXPECT_TRUE(registry->HasTables());
    EXPECT_EQ("TableRegistry (1 tables)", DataTableTesting::Utf8(registry->Describe()));
    log.Clear();
    m_Assets.Remove("PlayTuning");
    EXPECT_TRUE(registry->LoadAll()) << "true even when a table failed";
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat)) << "the reader's entry and the registry's failure entry";
}

TEST_F(TableRegistryTest, LoadTablesRegistersTheBuiltTablesInTheListedOrderAndLoadsThem)
{
    Recorder log;
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames());
    EXPECT_EQ(kRegistryBuiltCount, log.Count(GameLogKind::WarningFormat));
    EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(73.0f, Game::PlayTuning::Get(73));
    EXPECT_EQ(22.0f, Game::RunningTuning::Get(22));

    log.Clear();
    EXPECT_FALSE(Game::GameBootstrap::LoadTables()) << "false while tables are registered";
    EXPECT_EQ(0u, log.Entries().size()) << "and loads nothing";
    EXPECT_EQ(74, Game::PlayTuning::get_Instance()->get_Count());
}

TEST_F(TableRegistryTest, AMissingAssetLogsAFailureAndThePassGoesOn)
{
    m_Assets.Remove("MatchTuning");
    Recorder log;
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    // The reader's own entry for the missing asset, then the registry's.
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(kRegistryBuiltCount - 1, log.Count(GameLogKind::WarningFormat));
    EXPECT_EQ(0.0f, Game::MatchTuning::Get(5));
    EXPECT_EQ(5.0f, Game::RunningTuning::Get(5)) << "tables after the missing one still load";
}

TEST_F(TableRegistryTest, UnloadAllUnloadsEachThenEmptiesTheList)
{
    ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    Game::GameBootstrap::UnloadTables();
    EXPECT_FALSE(Registry()->HasTables());
    for (float value : {Game::PlayTuning::Get(1), Game::BallTuning::Get(1), Game::ResultTuning::Get(1), Game::MatchTuning::Get(1),
                        Game::RunningTuning::Get(1)})
        EXPECT_EQ(0.0f, value);
    // The next start-up registers and loads everything again, in the same order.
    EXPECT_TRUE(Game::GameBootstrap::LoadTables());
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames());
    EXPECT_EQ(1.0f, Game::BallTuning::Get(1));
}

TEST_F(TableRegistryTest, AMalformedRowEndsThePassAndTheErrorReachesTheCaller)
{
    m_Assets.Set("PlayTuning", "1\nnot a number\n");
    Recorder log;
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { Game::GameBootstrap::LoadTables(); }));
    EXPECT_EQ(6, log.Count(GameLogKind::WarningFormat)) << "the three player tables, BallTuning, MatchTuning and PlayConstTable loaded before it";
    EXPECT_EQ(24, Game::BallTuning::get_Instance()->get_Count());
    EXPECT_EQ(55, Game::MatchTuning::get_Instance()->get_Count());
    EXPECT_EQ(0, Game::ResultTuning::get_Instance()->get_Count()) << "tables after it stay empty";
    EXPECT_EQ(0, Game::RunningTuning::get_Instance()->get_Count());
    EXPECT_FALSE(Registry()->get_PassComplete());
}

TEST_F(TableRegistryTest, AfterAnIncompletePassTheNextStartUpUnloadsAndLoadsAgain)
{
    m_Assets.Set("PlayTuning", "1\nnot a number\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::GameBootstrap::LoadTables(); }));
    SetAll();
    EXPECT_TRUE(Game::GameBootstrap::LoadTables()) << "the registry does not keep the game on empty tables";
    EXPECT_EQ(kRegistryBuiltOrder, RegisteredNames()) << "each table registered once";
    EXPECT_EQ(74, Game::PlayTuning::get_Instance()->get_Count()) << "the partly read table was emptied first";
    EXPECT_EQ(24, Game::BallTuning::get_Instance()->get_Count()) << "loaded once, not appended to";
    EXPECT_EQ(23, Game::RunningTuning::get_Instance()->get_Count());
    EXPECT_TRUE(Registry()->get_PassComplete());
    EXPECT_FALSE(Game::GameBootstrap::LoadTables());
}

TEST(TableRegistrySampleData, TheSampleDataBuiltIntoAFolderLoadsEveryTableAndLoadsAgainAfterUnload)
{
    char pattern[] = "/tmp/nuvex-data-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    const DataBuilder::PackResult packed = DataBuilder::PackTables(std::string(NUVEX_DATA_DIR) + "/Tables", folder);
    ASSERT_TRUE(packed.ok) << packed.error;
    EXPECT_EQ(24, packed.tables) << "one file per table, two for GameTextTable";

    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    Game::GameBootstrap::UnloadTables();
    {
        Recorder log;
        EXPECT_TRUE(Game::GameBootstrap::LoadTables());
        EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat)) << "no table failed";
        EXPECT_EQ(kRegistryBuiltCount, log.Count(GameLogKind::WarningFormat));
        EXPECT_EQ(100.0f, Game::BallTuning::Get(0)) << "upper bound of the ability scale";
        EXPECT_LT(Game::BallTuning::Get(1), Game::BallTuning::Get(0));
        // The match's field-AI tables.
        EXPECT_EQ(68, Game::BattingCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(44, Game::MovementCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(20, Game::PitchingCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(33, Game::FielderCurveTable::get_Instance()->get_Count());
        EXPECT_EQ(2.5f, Game::PlayConstTable::Get(127)) << "the apex time limit";
        EXPECT_LT(Game::ResultConstTable::Get(0), Game::ResultConstTable::Get(1)) << "the rating-difference range";
        EXPECT_TRUE(Game::StateNameTable::Contains(4, ScriptingStringNew("Pitcher_Windup")));
        ASSERT_NE(nullptr, Game::SituationRuleTable::Match(7, 2, 3, 2, 2, -3));
        EXPECT_EQ(8, Game::SituationRuleTable::Match(7, 2, 3, 2, 2, -3)->m_Id);
        ASSERT_NE(nullptr, Game::RunnerRuleTable::Find(1, 0, 9));
        EXPECT_EQ(5, Game::PinchHitRuleTable::GetRows()->m_Size);
        EXPECT_EQ(8, Game::DefenseSubRuleTable::GetRows()->m_Size);
        EXPECT_EQ(5, Game::PinchRunRuleTable::GetRows()->m_Size);
        EXPECT_EQ(10, Game::ReliefRuleTable::GetRows()->m_Size);
        Game::GameBootstrap::UnloadTables();
        EXPECT_EQ(0.0f, Game::BallTuning::Get(0));
        log.Clear();
        EXPECT_TRUE(Game::GameBootstrap::LoadTables());
        EXPECT_EQ(0, log.Count(GameLogKind::ErrorFormat));
        EXPECT_EQ(100.0f, Game::BallTuning::Get(0));
        EXPECT_EQ(100.0f, Game::MatchTuning::Get(31)) << "the tiredness gauge's maximum";
    }
    Game::GameBootstrap::UnloadTables();
    Game::SetTextAssetSource(nullptr);
    std::filesystem::remove_all(folder);
}

TEST(FolderTextAssetSource, RefusesNamesThatLeaveTheFolderAndOtherKinds)
{
    char pattern[] = "/tmp/nuvex-assets-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string folder = pattern;
    std::filesystem::create_directories(folder + "/Tables");
    std::filesystem::create_directories(folder + "/Resources/Texts");
    FILE* f = std::fopen((folder + "/Tables/Table.txt").c_str(), "wb");
    std::fputs("1\n", f);
    std::fclose(f);
    f = std::fopen((folder + "/Resources/Texts/Main.txt").c_str(), "wb");
    std::fputs("x", f);
    std::fclose(f);
    f = std::fopen((folder + "/Secret.txt").c_str(), "wb");
    std::fputs("s", f);
    std::fclose(f);

    Game::FolderTextAssetSource source(folder);
    auto asset = [&](int32_t kind, const char* name) { return source.LoadAsset(kind, ScriptingStringNew(""), ScriptingStringNew(name)); };
    ScriptingArrayOf<uint8_t>* bytes = asset(5, "Table");
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ(2, bytes->Length());
    EXPECT_EQ(nullptr, asset(1, "Table")) << "only the table kind";
    EXPECT_EQ(nullptr, asset(5, "Missing"));
    for (const char* name : {"../Secret", "/etc/passwd", "a/../../Secret", "..\\Secret", ""})
        EXPECT_EQ(nullptr, asset(5, name)) << name;
    EXPECT_NE(nullptr, source.LoadResource(ScriptingStringNew("Texts/Main")));
    EXPECT_EQ(nullptr, source.LoadResource(ScriptingStringNew("../Secret")));
    std::filesystem::remove_all(folder);
}
}  // namespace
