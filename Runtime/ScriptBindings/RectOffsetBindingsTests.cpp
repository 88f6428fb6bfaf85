#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <thread>
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/RectOffsetBindings.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace BindingTests
{
// The script RectOffset's shape: the block pointer is the first field.
class RectOffsetHolder : public ScriptingObject
{
public:
    void* m_Block;
};
}  // namespace BindingTests
NUVEX_SCRIPT_CLASS(BindingTests::RectOffsetHolder, ScriptingObject, "Nuvex.BindingTests.dll", "BindingTests", "RectOffsetHolder");
NUVEX_SCRIPT_FIELD(BindingTests::RectOffsetHolder, m_Block);

namespace
{
BindingTests::RectOffsetHolder* RectOffsetHolderOf(RectOffset* block)
{
    auto* holder = ScriptNew<BindingTests::RectOffsetHolder>();
    holder->m_Block = block;
    return holder;
}

// "<class>(<parameter>)" of the managed exception `body` raises.
std::string RectOffsetRaised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        auto* exception = static_cast<ScriptingExceptionObject*>(e.GetException());
        return std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))) + "(" + ScriptingStringToUtf8(exception->m_ParamName) + ")";
    }
    return "nothing raised";
}
}  // namespace

TEST(RectOffsetBindings, ANewBlockIsZeroedAndTheSidesReadBack)
{
    RectOffset* block = RectOffset_Bindings::InternalCreate();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->left | block->right | block->top | block->bottom, 0);
    auto* self = RectOffsetHolderOf(block);
    RectOffset_Bindings::set_left(self, 3);
    RectOffset_Bindings::set_right(self, 4);
    RectOffset_Bindings::set_top(self, -2);
    RectOffset_Bindings::set_bottom(self, 10);
    EXPECT_EQ(RectOffset_Bindings::get_left(self), 3);
    EXPECT_EQ(RectOffset_Bindings::get_right(self), 4);
    EXPECT_EQ(RectOffset_Bindings::get_top(self), -2);
    EXPECT_EQ(RectOffset_Bindings::get_bottom(self), 10);
    EXPECT_EQ(RectOffset_Bindings::get_horizontal(self), 7);
    EXPECT_EQ(RectOffset_Bindings::get_vertical(self), 8);
    RectOffset_Bindings::set_left(self, INT32_MAX);
    RectOffset_Bindings::set_right(self, 1);
    EXPECT_EQ(RectOffset_Bindings::get_horizontal(self), INT32_MIN) << "32-bit wrap";
    RectOffset_Bindings::InternalDestroy(block);
    RectOffset_Bindings::InternalDestroy(nullptr);
}

TEST(RectOffsetBindings, AMissingObjectOrBlockRaisesArgumentNullForSelf)
{
    auto* empty = RectOffsetHolderOf(nullptr);
    const std::string expected = "ArgumentNullException(_nuvex_self)";
    EXPECT_EQ(RectOffsetRaised([&] { RectOffset_Bindings::get_left(empty); }), expected);
    EXPECT_EQ(RectOffsetRaised([&] { RectOffset_Bindings::set_bottom(empty, 1); }), expected);
    EXPECT_EQ(RectOffsetRaised([&] { RectOffset_Bindings::get_vertical(empty); }), expected);
    EXPECT_EQ(RectOffsetRaised([] { RectOffset_Bindings::get_horizontal(nullptr); }), expected);
}

// The finaliser thread must not free a block the main thread may still use.
TEST(RectOffsetBindings, DestroyOffTheMainThreadWaitsForTheMainThread)
{
    RectOffset* block = RectOffset_Bindings::InternalCreate();
    block->top = 12;
    std::thread finalizer([block] { RectOffset_Bindings::InternalDestroy(block); });
    finalizer.join();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 1u);
    EXPECT_EQ(block->top, 12) << "still readable on the main thread";
    ProcessPendingMainThreadReleases();
    EXPECT_EQ(GetPendingMainThreadReleaseCount(), 0u);
}

TEST(RectOffsetBindings, AllTwelveAreRegisteredByShortName)
{
    RegisterRectOffsetInternalCalls();
    for (const char* name : {"NuvexEngine.RectOffset::InternalCreate()", "NuvexEngine.RectOffset::InternalDestroy(System.IntPtr)",
                             "NuvexEngine.RectOffset::get_left()", "NuvexEngine.RectOffset::set_left(System.Int32)",
                             "NuvexEngine.RectOffset::get_right()", "NuvexEngine.RectOffset::set_right(System.Int32)",
                             "NuvexEngine.RectOffset::get_top()", "NuvexEngine.RectOffset::set_top(System.Int32)",
                             "NuvexEngine.RectOffset::get_bottom()", "NuvexEngine.RectOffset::set_bottom(System.Int32)",
                             "NuvexEngine.RectOffset::get_horizontal()", "NuvexEngine.RectOffset::get_vertical()"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
