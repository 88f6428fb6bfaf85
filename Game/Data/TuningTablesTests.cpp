#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TuningTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

std::string TuningTestRows(int count, const char* extra = "")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + ".5" + extra + "\n";
    return text;
}

template<class T>
void TuningTestExactCount()
{
    ScopedTableAssets assets;
    T* table = T::get_Instance();
    table->Unload();
    for (int count : {T::kCount - 1, T::kCount + 1, 0})
    {
        assets.Set(T::kAssetName, TuningTestRows(count));
        EXPECT_FALSE(table->Load()) << T::kAssetName << " with " << count << " rows";
        EXPECT_EQ(0, table->get_Count()) << "another count clears the list";
        EXPECT_EQ(0.0f, T::Get(0));
    }
    assets.Set(T::kAssetName, TuningTestRows(T::kCount));
    ASSERT_TRUE(table->Load()) << T::kAssetName;
    EXPECT_EQ(T::kCount, table->get_Count());
    EXPECT_EQ(0.5f, T::Get(0));
    EXPECT_EQ(T::kCount - 1 + 0.5f, T::Get(T::kCount - 1));
    EXPECT_EQ(0.0f, T::Get(T::kCount)) << "past the end";
    EXPECT_EQ(0.0f, T::Get(-1)) << "below 0";
    EXPECT_EQ(std::string(T::kAssetName) + " (" + std::to_string(T::kCount) + " values)", DataTableTesting::Utf8(table->Describe()));
    table->Unload();
    EXPECT_EQ(0.0f, T::Get(0));
    EXPECT_EQ(std::string(T::kAssetName) + " (0 values)", DataTableTesting::Utf8(table->Describe()));
}

TEST(TuningTables, EachTableLoadsOnlyItsExactCount)
{
    EXPECT_EQ(74, Game::PlayTuning::kCount);
    EXPECT_EQ(24, Game::BallTuning::kCount);
    EXPECT_EQ(27, Game::ResultTuning::kCount);
    EXPECT_EQ(55, Game::MatchTuning::kCount);
    EXPECT_EQ(23, Game::RunningTuning::kCount);
    EXPECT_EQ(20, Game::FormBonusTable::kCount);
    TuningTestExactCount<Game::PlayTuning>();
    TuningTestExactCount<Game::BallTuning>();
    TuningTestExactCount<Game::ResultTuning>();
    TuningTestExactCount<Game::MatchTuning>();
    TuningTestExactCount<Game::RunningTuning>();
    TuningTestExactCount<Game::FormBonusTable>();
}

TEST(TuningTables, ExtraColumnsAreIgnoredAndAMissingAssetAnswersZero)
{
    ScopedTableAssets assets;
    Game::BallTuning* table = Game::BallTuning::get_Instance();
    table->Unload();
    EXPECT_FALSE(table->Load());
    EXPECT_EQ(0.0f, Game::BallTuning::Get(3));
    assets.Set("BallTuning", TuningTestRows(24, "\tnote"));
    EXPECT_TRUE(table->Load());
    EXPECT_EQ(3.5f, Game::BallTuning::Get(3));
    table->Unload();
}

TEST(TuningTables, ABadValueLeavesTheLoadUncaught)
{
    ScopedTableAssets assets;
    Game::MatchTuning* table = Game::MatchTuning::get_Instance();
    table->Unload();
    assets.Set("MatchTuning", "1\nfast\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(1, table->get_Count()) << "the values before the bad row stay until the next unload";
    table->Unload();
}
}  // namespace

namespace
{
TEST(TuningTables, ConstructMakesOneEmptyListThatLoadsAndUnloadsKeep)
{
    // A table just made reads 0 everywhere: its list is there and empty.
    Game::PlayTuning* fresh = ScriptNew<Game::PlayTuning>();
    ASSERT_NE(nullptr, fresh->m_Values);
    EXPECT_EQ(0, fresh->get_Count());
    EXPECT_EQ(0.0f, Game::TuningTableOps::Get(fresh->m_Values, 0));

    ScopedTableAssets assets;
    Game::PlayTuning* table = Game::PlayTuning::get_Instance();
    EXPECT_EQ(table, Game::PlayTuning::get_Instance()) << "one table for the run";
    ScriptingListOf<float>* values = table->m_Values;
    table->Unload();
    EXPECT_EQ(0.0f, Game::PlayTuning::Get(0));
    assets.Set(Game::PlayTuning::kAssetName, TuningTestRows(Game::PlayTuning::kCount));
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(values, table->m_Values) << "the load fills the constructor's list";
    EXPECT_EQ(0.5f, Game::PlayTuning::Get(0));
    EXPECT_EQ(table, Game::PlayTuning::get_Instance());
    EXPECT_EQ(0.5f, Game::PlayTuning::Get(0)) << "a second access keeps the loaded values";
    table->Unload();
    EXPECT_EQ(values, table->m_Values);
    EXPECT_EQ(0, table->get_Count());
}
}  // namespace
