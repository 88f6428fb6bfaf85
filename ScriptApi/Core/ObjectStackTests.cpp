#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/ObjectStack.h"

using NuvexEngine::ObjectStack;
using ScriptApiTestSupport::RaisedBy;

TEST(ObjectStack, LastInFirstOutAcrossGrowth)
{
    auto* stack = ScriptNew<ObjectStack>();
    for (int32_t i = 0; i < 25; ++i)
        stack->Push(ScriptBox(i));
    EXPECT_EQ(stack->get_Count(), 25);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(stack->Peek())), 24);
    for (int32_t i = 24; i >= 0; --i)
        ASSERT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(stack->Pop())), i);
    EXPECT_EQ(stack->get_Count(), 0);
}

TEST(ObjectStack, EmptyStackRefusesPopAndPeek)
{
    auto* stack = ScriptNew<ObjectStack>();
    EXPECT_EQ(RaisedBy([&] { stack->Pop(); }), "InvalidOperationException: Stack empty.");
    EXPECT_EQ(RaisedBy([&] { stack->Peek(); }), "InvalidOperationException: Stack empty.");
    stack->Push(nullptr);
    EXPECT_TRUE(stack->Contains(nullptr)) << "null is an item like any other";
    stack->Push(ScriptingStringNew("text"));
    EXPECT_TRUE(stack->Contains(ScriptingStringNew("text")));
    stack->Clear();
    EXPECT_EQ(stack->get_Count(), 0);
    EXPECT_FALSE(stack->Contains(nullptr));
}
