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

namespace
{
class ClassRuntimeHierarchy : public testing::Test
{
protected:
    void TearDown() override
    {
        UnregisterClass("FakeBase");
        UnregisterClass("FakeDerived");
        UnregisterClass("FakeLoop");
        EXPECT_EQ(GetLiveObjectCount(), 0);
    }
};

TEST_F(ClassRuntimeHierarchy, SubclassesInheritMethodsAndProtocols)
{
    RegisterClass("FakeBase", ClassDefinition{nullptr, {"FakeProtocol"},
                                              {{"pick:from:and:", [](NSObject*, NSObject*, NSObject* third) -> NSObject* {
                                                    third->Retain();
                                                    return third;
                                                }}}});
    RegisterClass("FakeDerived", ClassDefinition{"FakeBase", {}, {}});
    Class derived = NSClassFromString("FakeDerived");
    ASSERT_NE(derived, nullptr);
    EXPECT_TRUE(ClassIsSubclassOfClass(derived, "FakeDerived")) << "a class is a subclass of itself";
    EXPECT_TRUE(ClassIsSubclassOfClass(derived, "FakeBase"));
    EXPECT_FALSE(ClassIsSubclassOfClass(NSClassFromString("FakeBase"), "FakeDerived"));
    EXPECT_TRUE(ClassConformsToProtocol(derived, "FakeProtocol"));
    EXPECT_FALSE(ClassConformsToProtocol(derived, "OtherProtocol"));
    EXPECT_FALSE(ClassIsSubclassOfClass(nullptr, "FakeBase"));

    NSRef<NSNumber> flag(NSNumber::numberWithBool(true));
    ASSERT_TRUE(ClassRespondsToSelector(derived, "pick:from:and:"));
    NSRef<NSObject> answer(PerformSelector(derived, "pick:from:and:", nullptr, nullptr, flag.Get()));
    EXPECT_EQ(answer.Get(), flag.Get()) << "the third argument reaches an inherited method";
}

TEST_F(ClassRuntimeHierarchy, AClassNamedAsItsOwnAncestorEndsTheWalk)
{
    RegisterClass("FakeLoop", ClassDefinition{"FakeLoop", {}, {}});
    Class loop = NSClassFromString("FakeLoop");
    EXPECT_FALSE(ClassIsSubclassOfClass(loop, "FakeBase"));
    EXPECT_FALSE(ClassRespondsToSelector(loop, "missing:"));
}

TEST_F(ClassRuntimeHierarchy, StrongReferencesCopyTheirReference)
{
    NSStrong<NSNumber> first = NSStrong<NSNumber>::Adopt(NSNumber::numberWithBool(false));
    NSStrong<NSNumber> second = first;
    first.Reset();
    EXPECT_EQ(GetLiveObjectCount(), 1);
    EXPECT_FALSE(second->boolValue());
    second = nullptr;
    EXPECT_EQ(GetLiveObjectCount(), 0);
}
} // namespace
