#include "Platform/Host/iOS/ClassRuntime.h"

#include <gtest/gtest.h>

namespace
{
class ClassRuntime : public testing::Test
{
protected:
    void TearDown() override
    {
        UnregisterClass("FakeClass");
        EXPECT_EQ(GetLiveObjectCount(), 0);
    }
};

TEST_F(ClassRuntime, UnknownClassIsNull)
{
    EXPECT_EQ(NSClassFromString("FakeClass"), nullptr);
    EXPECT_EQ(NSClassFromString(nullptr), nullptr);
    EXPECT_FALSE(ClassRespondsToSelector(nullptr, "anything:"));
}

TEST_F(ClassRuntime, RegisteredClassAnswersItsSelectorsOnly)
{
    RegisterClass("FakeClass", {{"echo:", [](NSObject* first, NSObject*) -> NSObject* {
                                     return NSNumber::numberWithBool(first->boolValue());
                                 }}});
    Class cls = NSClassFromString("FakeClass");
    ASSERT_NE(cls, nullptr);
    EXPECT_TRUE(ClassRespondsToSelector(cls, "echo:"));
    EXPECT_FALSE(ClassRespondsToSelector(cls, "other:"));

    NSRef<NSNumber> flag(NSNumber::numberWithBool(true));
    NSRef<NSObject> answer(PerformSelector(cls, "echo:", flag.Get()));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->boolValue());
    EXPECT_THROW(PerformSelector(cls, "other:", nullptr), NSException);

    UnregisterClass("FakeClass");
    EXPECT_EQ(NSClassFromString("FakeClass"), nullptr);
}

TEST_F(ClassRuntime, BoxedObjectsLiveUntilTheirLastRelease)
{
    int data = 0;
    NSValue* value = NSValue::valueWithPointer(&data);
    EXPECT_EQ(value->pointerValue(), &data);
    EXPECT_EQ(GetLiveObjectCount(), 1);
    value->Retain();
    value->Release();
    EXPECT_EQ(GetLiveObjectCount(), 1);
    EXPECT_THROW(value->boolValue(), NSException) << "a value does not answer boolValue";
    value->Release();
    EXPECT_EQ(GetLiveObjectCount(), 0);
}
} // namespace
