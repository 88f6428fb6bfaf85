#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptIterator.h"

namespace ScriptIteratorTest
{
// Yields its counter boxed, n times, keeping a managed string in a local
// across the yields; throws after the last yield when asked.
ScriptingIEnumerator* CountTo(int32_t n, bool throwAtEnd)
{
    ScriptingStringPtr label = ScriptingStringNew("kept across collections");
    for (int32_t i = 0; i < n; ++i)
        co_yield ScriptBox(i);
    if (throwAtEnd)
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("%s", ScriptingStringToUtf8(label).c_str()));
}
} // namespace ScriptIteratorTest

TEST(ScriptIterator, StepsThroughTheBodyOneYieldAtATime)
{
    ScriptingObjectPtr enumerator = dynamic_cast<ScriptingObject*>(ScriptIteratorTest::CountTo(3, false));
    ASSERT_NE(enumerator, nullptr);
    ScriptingClassPtr iEnumerator = ScriptingCorlibClassChecked("System.Collections", "IEnumerator");
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingObjectGetClass(enumerator), iEnumerator));
    ScriptingMethodPtr moveNext = ScriptingMethodGetVirtualOverride(
        enumerator, ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "MoveNext"));
    ScriptingMethodPtr current = ScriptingMethodGetVirtualOverride(
        enumerator, ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "get_Current"));
    ASSERT_NE(ScriptingMethodGetClass(moveNext), iEnumerator);
    for (int32_t i = 0; i < 3; ++i)
    {
        ScriptingCollectGarbage();
        ScriptingExceptionPtr exception = nullptr;
        ScriptingObjectPtr moved = ScriptingInvokeMethod(moveNext, enumerator, nullptr, &exception);
        ASSERT_EQ(exception, nullptr);
        EXPECT_TRUE(*static_cast<bool*>(ScriptingObjectUnbox(moved)));
        ScriptingObjectPtr value = ScriptingInvokeMethod(current, enumerator, nullptr, &exception);
        EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(value)), i);
    }
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr moved = ScriptingInvokeMethod(moveNext, enumerator, nullptr, &exception);
    EXPECT_FALSE(*static_cast<bool*>(ScriptingObjectUnbox(moved)));
    moved = ScriptingInvokeMethod(moveNext, enumerator, nullptr, &exception);
    EXPECT_FALSE(*static_cast<bool*>(ScriptingObjectUnbox(moved)));
}

TEST(ScriptIterator, BodyExceptionLeavesThroughMoveNextAndEndsTheIterator)
{
    ScriptingIEnumerator* enumerator = ScriptIteratorTest::CountTo(1, true);
    EXPECT_TRUE(enumerator->MoveNext());
    ScriptingCollectGarbage();
    std::string message;
    try
    {
        enumerator->MoveNext();
    }
    catch (const ScriptingManagedException& e)
    {
        message = ScriptingExceptionGetMessage(e.GetException());
    }
    EXPECT_EQ(message, "kept across collections");
    EXPECT_FALSE(enumerator->MoveNext());
}
