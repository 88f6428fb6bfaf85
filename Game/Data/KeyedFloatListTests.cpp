#include <gtest/gtest.h>
#include "Game/Data/FieldPointSettings.h"
#include "Game/Data/KeyedFloatList.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::KeyedFloatList;

TEST(KeyedFloatList, AbsentKeysAnswerMinusOneAndAddedKeysStartAtZero)
{
    KeyedFloatList* list = ScriptNew<KeyedFloatList>();
    EXPECT_EQ(-1.0f, list->GetValue(4)) << "empty list";
    list->AddKey(4);
    EXPECT_EQ(0.0f, list->GetValue(4));
    EXPECT_EQ(-1.0f, list->GetValue(5));

    list->entries = nullptr;
    EXPECT_EQ(-1.0f, list->GetValue(4)) << "missing list";
    list->SetValue(4, 2.0f);
    EXPECT_EQ(-1.0f, list->GetValue(4)) << "SetValue on a missing list does nothing";
}

TEST(KeyedFloatList, KeysAreAddedOnceAndSetValueNeverAdds)
{
    KeyedFloatList* list = ScriptNew<KeyedFloatList>();
    list->AddKey(3);
    list->SetValue(3, 1.5f);
    list->AddKey(3);
    EXPECT_EQ(1, list->entries->m_Size);
    EXPECT_EQ(1.5f, list->GetValue(3)) << "a second AddKey keeps the value";

    list->SetValue(9, 8.0f);
    EXPECT_EQ(1, list->entries->m_Size);
    EXPECT_EQ(-1.0f, list->GetValue(9));
}

TEST(FieldPointSettings, DefaultsToFifteenAndThePitchingDistancePoint)
{
    Game::FieldPointSettings* settings = ScriptNew<Game::FieldPointSettings>();
    EXPECT_EQ(15.0f, settings->amount);
    EXPECT_EQ(0.0f, settings->point.x);
    EXPECT_EQ(0.23f, settings->point.y);
    EXPECT_EQ(18.44f, settings->point.z);
}
}  // namespace
