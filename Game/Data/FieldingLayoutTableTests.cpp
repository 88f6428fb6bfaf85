#include <gtest/gtest.h>
#include "Game/Data/FieldingLayoutTable.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
TEST(FieldingLayoutTable, LayoutsByStadiumAndLayoutIdWithZeroPastTheirValues)
{
    Game::FieldingLayoutTable* table = Game::FieldingLayoutTable::get_Instance();
    EXPECT_EQ(nullptr, Game::FieldingLayoutTable::Find(3, 1)) << "none until the records arrive";
    ScriptingListOf<float>* values = ScriptListNew<float>(0);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        ScriptListAdd(values, v);
    table->Add(3, 1, values);
    table->Add(3, 2, ScriptListNew<float>(0));
    Game::FieldingLayout* layout = Game::FieldingLayoutTable::Find(3, 1);
    ASSERT_NE(nullptr, layout);
    EXPECT_EQ(nullptr, Game::FieldingLayoutTable::Find(1, 3));
    const NuvexEngine::Vector3 first = layout->GetPosition(0);
    EXPECT_EQ(1.0f, first.x);
    EXPECT_EQ(3.0f, first.z);
    const NuvexEngine::Vector3 second = layout->GetPosition(1);
    EXPECT_EQ(4.0f, second.x);
    EXPECT_EQ(5.0f, second.y);
    EXPECT_EQ(0.0f, second.z) << "past the list";
    EXPECT_EQ(0.0f, layout->GetValue(-1));
    table->Add(3, 1, ScriptListNew<float>(0));
    EXPECT_EQ(0.0f, Game::FieldingLayoutTable::Find(3, 1)->GetValue(0)) << "a second layout of the same ids replaces the first";
    table->Clear();
}
}  // namespace
