#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/CurveTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

std::string CurveTestRows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + ".25\tnote\n";
    return text;
}

template<class T>
void CurveTestExactCount()
{
    ScopedTableAssets assets;
    T* table = T::get_Instance();
    table->Unload();
    assets.Set(T::kAssetName, CurveTestRows(T::kCount));
    ASSERT_TRUE(table->Load()) << T::kAssetName;
    EXPECT_EQ(T::kCount, table->get_Count());
    EXPECT_EQ(0.25f, T::Get(0)) << "column 0 as a float, further columns ignored";
    EXPECT_EQ(T::kCount - 1 + 0.25f, T::Get(T::kCount - 1));
    EXPECT_EQ(std::string(T::kAssetName) + " (" + std::to_string(T::kCount) + " values)", DataTableTesting::Utf8(table->Describe()));

    for (int count : {T::kCount - 1, T::kCount + 1, 0})
    {
        table->Unload();
        assets.Set(T::kAssetName, CurveTestRows(count));
        EXPECT_FALSE(table->Load()) << T::kAssetName << " with " << count << " rows";
        EXPECT_EQ(0, table->get_Count()) << "another count empties the list";
        EXPECT_EQ(0.0f, T::Get(0)) << "and every value then reads 0";
    }
    assets.Set(T::kAssetName, CurveTestRows(T::kCount));

    // An asset that cannot be opened fails and leaves what the table held.
    ASSERT_TRUE(table->Load());
    assets.Remove(T::kAssetName);
    EXPECT_FALSE(table->Load());
    EXPECT_EQ(T::kCount, table->get_Count());
    EXPECT_EQ(1.25f, T::Get(1));
    table->Unload();
    EXPECT_EQ(0, table->get_Count());
}

TEST(CurveTables, EachTableLoadsExactlyItsCount)
{
    EXPECT_EQ(68, Game::BattingCurveTable::kCount);
    EXPECT_EQ(44, Game::MovementCurveTable::kCount);
    EXPECT_EQ(20, Game::PitchingCurveTable::kCount);
    EXPECT_EQ(33, Game::FielderCurveTable::kCount);
    CurveTestExactCount<Game::BattingCurveTable>();
    CurveTestExactCount<Game::MovementCurveTable>();
    CurveTestExactCount<Game::PitchingCurveTable>();
    CurveTestExactCount<Game::FielderCurveTable>();
}

TEST(CurveTables, LoadingOverAFullListAppendsAndSoFails)
{
    ScopedTableAssets assets;
    Game::MovementCurveTable* table = Game::MovementCurveTable::get_Instance();
    table->Unload();
    assets.Set("MovementCurveTable", CurveTestRows(44));
    ASSERT_TRUE(table->Load());
    EXPECT_FALSE(table->Load()) << "88 values are not 44";
    EXPECT_EQ(0, table->get_Count());
    EXPECT_TRUE(table->Load()) << "once emptied, the asset loads again";
    table->Unload();
}

TEST(CurveTables, GetPastTheCountLogsAndAnswersZeroANegativeIndexRaises)
{
    ScopedTableAssets assets;
    Game::FielderCurveTable* table = Game::FielderCurveTable::get_Instance();
    table->Unload();
    assets.Set("FielderCurveTable", CurveTestRows(33));
    ASSERT_TRUE(table->Load());
    {
        Recorder log;
        EXPECT_EQ(32.25f, Game::FielderCurveTable::Get(32));
        EXPECT_EQ(0u, log.Entries().size()) << "a value inside the list logs nothing";
        EXPECT_EQ(0.0f, Game::FielderCurveTable::Get(33));
        ASSERT_EQ(1u, log.Entries().size());
        EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
        EXPECT_EQ((std::vector<std::string>{"FielderCurveTable (33 values)", "33"}), log.Entries()[0].args);
    }
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              ScriptApiTestSupport::RaisedBy([] { Game::FielderCurveTable::Get(-1); }));
    table->Unload();
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              ScriptApiTestSupport::RaisedBy([] { Game::FielderCurveTable::Get(-1); }))
        << "an empty list too";
    EXPECT_EQ(0.0f, Game::FielderCurveTable::Get(0));
}

TEST(CurveTables, ABadValueEndsTheLoadUncaught)
{
    ScopedTableAssets assets;
    Game::PitchingCurveTable* table = Game::PitchingCurveTable::get_Instance();
    table->Unload();
    assets.Set("PitchingCurveTable", "0.5\n1,5x\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(1, table->get_Count()) << "the values read before it stay until the next unload";
    table->Unload();
}
}  // namespace
