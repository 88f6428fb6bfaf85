#include <gtest/gtest.h>
#include "Game/Data/TuningVariant.h"
#include "Runtime/Scripting/ScriptingApi.h"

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
}  // namespace
