#include <gtest/gtest.h>
#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
ScriptingObjectPtr NewString(const char* text)
{
    return reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew(text));
}
}  // namespace

TEST(ManagedObjectHandle, StartsInTheNoneState)
{
    ManagedObjectHandle handle;
    EXPECT_EQ(handle.handle, kScriptingGCHandleNone);
    EXPECT_EQ(static_cast<int32_t>(handle.handle), -1);
    EXPECT_EQ(handle.kind, 0);
    EXPECT_EQ(handle.object, nullptr);
    EXPECT_EQ(handle.GetTarget(), nullptr);
}

TEST(ManagedObjectHandle, AcquireWithoutObjectStoresOnlyTheKind)
{
    ManagedObjectHandle handle;
    handle.Acquire(nullptr, 7);
    EXPECT_EQ(handle.kind, 7);
    EXPECT_FALSE(handle.HasHandle());
    EXPECT_EQ(handle.object, nullptr);
}

TEST(ManagedObjectHandle, StrongCachedKeepsThePointerAndAHandle)
{
    ScriptingObjectPtr text = NewString("kept");
    ManagedObjectHandle handle;
    handle.AcquireStrongCached(text);
    EXPECT_EQ(handle.kind, 2);
    EXPECT_TRUE(handle.HasHandle());
    EXPECT_EQ(handle.object, text);
    EXPECT_EQ(handle.GetTarget(), text);
    EXPECT_EQ(ScriptingGCHandleGetTarget(handle.handle), text);
    handle.Release();
}

TEST(ManagedObjectHandle, WeakHandleDoesNotKeepThePointer)
{
    ScriptingObjectPtr text = NewString("watched");
    ManagedObjectHandle handle;
    handle.Acquire(text, kManagedObjectHandleWeak);
    EXPECT_EQ(handle.object, nullptr);
    EXPECT_EQ(handle.GetTarget(), text);
    handle.Release();
}

TEST(ManagedObjectHandle, ReleaseFreesTheHandleAndReturnsToNone)
{
    ManagedObjectHandle handle;
    handle.AcquireStrongCached(NewString("released"));
    const ScriptingGCHandle number = handle.handle;
    handle.Release();
    EXPECT_EQ(ScriptingGCHandleGetTarget(number), nullptr) << "the runtime handle is freed";
    EXPECT_EQ(handle.handle, kScriptingGCHandleNone);
    EXPECT_EQ(handle.kind, 0);
    EXPECT_EQ(handle.object, nullptr);
    handle.Release();
    EXPECT_EQ(handle.handle, kScriptingGCHandleNone) << "releasing the none state does nothing";
}

TEST(ManagedObjectHandle, AcquiringAgainReleasesTheHandleHeldBefore)
{
    ManagedObjectHandle handle;
    handle.AcquireStrongCached(NewString("first"));
    const ScriptingGCHandle first = handle.handle;
    handle.Acquire(nullptr, kManagedObjectHandleStrongCached);
    EXPECT_EQ(ScriptingGCHandleGetTarget(first), nullptr) << "the first handle would otherwise leak and pin its object";
    EXPECT_FALSE(handle.HasHandle());

    ScriptingObjectPtr second = NewString("second");
    handle.AcquireStrongCached(NewString("third"));
    handle.AcquireStrongCached(second);
    EXPECT_EQ(handle.GetTarget(), second);
    handle.Release();
}
