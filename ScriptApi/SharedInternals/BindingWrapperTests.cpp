#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

// Every test registers names of its own: the internal-call registry lives
// for the whole process and a name cannot be taken back.

namespace FrameTest
{
struct Vector2
{
    float x, y;
};

// An engine-object wrapper: the cached native pointer is the first field.
class RectTransform : public ScriptingObject
{
public:
    void* m_CachedPtr;

    // The getter of an _Injected binding: a zeroed local, its address, the local.
    Vector2 get_anchoredPosition()
    {
        static constinit BindingWrapper<void(RectTransform*, Vector2*)> s_Get{
            "NuvexEngine.Tests.RectTransform::get_anchoredPosition_Injected(NuvexEngine.Vector2&)"};
        Vector2 result = {};
        s_Get(this, &result);
        return result;
    }
    // The setter: a copy of the argument, its address.
    void set_anchoredPosition(const Vector2& value)
    {
        static constinit BindingWrapper<void(RectTransform*, Vector2*)> s_Set{
            "NuvexEngine.Tests.RectTransform::set_anchoredPosition_Injected(NuvexEngine.Vector2&)"};
        Vector2 copy = value;
        s_Set(this, &copy);
    }
};

// The native side: a destroyed object raises the empty null-reference error.
Vector2 s_Stored = {0.0f, 0.0f};
bool s_LocalWasZero = false;
bool s_WriteResult = true;
void NativeGetAnchoredPosition(RectTransform* self, Vector2* out)
{
    if (self == nullptr || self->m_CachedPtr == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    s_LocalWasZero = out->x == 0.0f && out->y == 0.0f;
    if (s_WriteResult)
        *out = s_Stored;
}
void NativeSetAnchoredPosition(RectTransform* self, Vector2* value)
{
    if (self == nullptr || self->m_CachedPtr == nullptr)
        ScriptingRaiseEmptyNullReferenceException();
    s_Stored = *value;
    value->x = -1.0f;  // a native may scribble on the copy: the caller's value stays
}

int32_t NativeShortForm(int32_t a) { return a + 1; }
int32_t NativeFullForm(int32_t a) { return a + 100; }
int32_t NativeFirst() { return 1; }
int32_t NativeSecond() { return 2; }
int32_t NativeLater(int32_t a, int32_t b) { return a * b; }
float NativeAsIs(float value, bool flag) { return flag ? value : -value; }
}  // namespace FrameTest

NUVEX_SCRIPT_CLASS(FrameTest::RectTransform, ScriptingObject, "Nuvex.FrameTests.dll", "FrameTest", "RectTransform");
NUVEX_SCRIPT_FIELD(FrameTest::RectTransform, m_CachedPtr, kScriptingFieldPrivate);

using ScriptApiTestSupport::RaisedBy;

TEST(BindingWrapper, SlotsAreConstantInitialisedAndEmptyUntilTheFirstCall)
{
    static constinit BindingWrapper<int32_t()> s_Wrapper{"NuvexEngine.Tests.Frame::First()"};
    EXPECT_FALSE(s_Wrapper.IsResolved());
    EXPECT_STREQ(s_Wrapper.GetBindingName(), "NuvexEngine.Tests.Frame::First()");
    AddInternalCall("NuvexEngine.Tests.Frame::First", reinterpret_cast<const void*>(&FrameTest::NativeFirst));
    EXPECT_EQ(s_Wrapper(), 1);
    EXPECT_TRUE(s_Wrapper.IsResolved());
}

TEST(BindingWrapper, AResolvedSlotIsNotLookedUpAgain)
{
    static constinit BindingWrapper<int32_t()> s_Wrapper{"NuvexEngine.Tests.Frame::Kept()"};
    AddInternalCall("NuvexEngine.Tests.Frame::Kept", reinterpret_cast<const void*>(&FrameTest::NativeFirst));
    EXPECT_EQ(s_Wrapper(), 1);
    AddInternalCall("NuvexEngine.Tests.Frame::Kept", reinterpret_cast<const void*>(&FrameTest::NativeSecond));
    EXPECT_EQ(s_Wrapper(), 1) << "the slot keeps the first function for the rest of the run";
    static constinit BindingWrapper<int32_t()> s_Fresh{"NuvexEngine.Tests.Frame::Kept()"};
    EXPECT_EQ(s_Fresh(), 2) << "a wrapper resolving now finds the later registration";
}

TEST(BindingWrapper, AMissingNativeRaisesMissingMethodOnEveryCallUntilRegistered)
{
    static constinit BindingWrapper<int32_t(int32_t, int32_t)> s_Wrapper{"NuvexEngine.Tests.Frame::Later(System.Int32,System.Int32)"};
    const std::string expected = "MissingMethodException: NuvexEngine.Tests.Frame::Later(System.Int32,System.Int32)";
    for (int call = 0; call < 3; ++call)
    {
        EXPECT_EQ(RaisedBy([] { s_Wrapper(2, 3); }), expected) << "call " << call;
        EXPECT_FALSE(s_Wrapper.IsResolved());
    }
    ScriptingExceptionPtr exception = nullptr;
    try
    {
        s_Wrapper(2, 3);
    }
    catch (const ScriptingManagedException& e)
    {
        exception = e.GetException();
    }
    ASSERT_NE(exception, nullptr);
    EXPECT_STREQ(ScriptingClassGetNamespace(ScriptingObjectGetClass(exception)), "System");

    AddInternalCall("NuvexEngine.Tests.Frame::Later", reinterpret_cast<const void*>(&FrameTest::NativeLater));
    EXPECT_EQ(s_Wrapper(2, 3), 6) << "the next call finds the later registration";
}

TEST(BindingWrapper, ARegistrationUnderTheFullNameWins)
{
    AddInternalCall("NuvexEngine.Tests.Frame::Both", reinterpret_cast<const void*>(&FrameTest::NativeShortForm));
    AddInternalCall("NuvexEngine.Tests.Frame::Both(System.Int32)", reinterpret_cast<const void*>(&FrameTest::NativeFullForm));
    static constinit BindingWrapper<int32_t(int32_t)> s_Full{"NuvexEngine.Tests.Frame::Both(System.Int32)"};
    EXPECT_EQ(s_Full(1), 101);
    static constinit BindingWrapper<int32_t(int32_t)> s_Other{"NuvexEngine.Tests.Frame::Both(System.Single)"};
    EXPECT_EQ(s_Other(1), 2) << "another argument list falls back to the short form";
    static constinit BindingWrapper<int32_t(int32_t)> s_NoList{"NuvexEngine.Tests.Frame::Nothing"};
    EXPECT_EQ(RaisedBy([] { s_NoList(1); }), "MissingMethodException: NuvexEngine.Tests.Frame::Nothing")
        << "a name without \"(\" has no short form";
}

TEST(BindingWrapper, ArgumentsAndResultsPassUnchanged)
{
    AddInternalCall("NuvexEngine.Tests.Frame::AsIs", reinterpret_cast<const void*>(&FrameTest::NativeAsIs));
    static constinit BindingWrapper<float(float, bool)> s_Wrapper{"NuvexEngine.Tests.Frame::AsIs(System.Single,System.Boolean)"};
    EXPECT_EQ(s_Wrapper(1.5f, true), 1.5f);
    EXPECT_EQ(s_Wrapper(1.5f, false), -1.5f);
}

TEST(BindingWrapper, ValueTypesTravelByAddressOfZeroedCopies)
{
    AddInternalCall("NuvexEngine.Tests.RectTransform::get_anchoredPosition_Injected",
                    reinterpret_cast<const void*>(&FrameTest::NativeGetAnchoredPosition));
    AddInternalCall("NuvexEngine.Tests.RectTransform::set_anchoredPosition_Injected",
                    reinterpret_cast<const void*>(&FrameTest::NativeSetAnchoredPosition));
    auto* transform = ScriptNew<FrameTest::RectTransform>();
    int native = 0;
    transform->m_CachedPtr = &native;

    const FrameTest::Vector2 value = {3.0f, 4.0f};
    transform->set_anchoredPosition(value);
    EXPECT_EQ(value.x, 3.0f) << "the native wrote to the copy, not to the caller's value";
    FrameTest::Vector2 read = transform->get_anchoredPosition();
    EXPECT_EQ(read.x, 3.0f);
    EXPECT_EQ(read.y, 4.0f);
    EXPECT_TRUE(FrameTest::s_LocalWasZero) << "the result local is zero-filled before the call";

    FrameTest::s_WriteResult = false;
    read = transform->get_anchoredPosition();
    EXPECT_TRUE(FrameTest::s_LocalWasZero) << "no stale data from the previous call";
    EXPECT_EQ(read.x, 0.0f) << "a native that writes nothing gives zeros";
    EXPECT_EQ(read.y, 0.0f);
    FrameTest::s_WriteResult = true;
}

TEST(BindingWrapper, ExceptionsOfTheNativePassThroughUnchanged)
{
    AddInternalCall("NuvexEngine.Tests.RectTransform::get_anchoredPosition_Injected",
                    reinterpret_cast<const void*>(&FrameTest::NativeGetAnchoredPosition));
    auto* destroyed = ScriptNew<FrameTest::RectTransform>();  // no native object
    EXPECT_EQ(RaisedBy([&] { destroyed->get_anchoredPosition(); }), "NullReferenceException: ");
}

TEST(BindingWrapper, ThreadsResolvingAtOnceAllCallTheNative)
{
    AddInternalCall("NuvexEngine.Tests.Frame::Race", reinterpret_cast<const void*>(&FrameTest::NativeShortForm));
    static constinit BindingWrapper<int32_t(int32_t)> s_Wrapper{"NuvexEngine.Tests.Frame::Race(System.Int32)"};
    std::atomic<bool> go{false};
    std::atomic<int> correct{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < 100; ++i)
                if (s_Wrapper(t * 1000 + i) == t * 1000 + i + 1)
                    ++correct;
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(correct.load(), 400);
    EXPECT_TRUE(s_Wrapper.IsResolved());
}

namespace FrameTest
{
// A value type whose instance members pass the value's own address.
struct PlayableHandle
{
    void* m_Handle;
    uint32_t m_Version;

    bool IsValid()
    {
        static constinit BindingWrapper<bool(PlayableHandle*)> s_Native{"NuvexEngine.Tests.PlayableHandle::IsValid_Injected(NuvexEngine.Tests.PlayableHandle&)"};
        return s_Native(this);
    }
    void Advance(int32_t steps)
    {
        static constinit BindingWrapper<void(PlayableHandle*, int32_t)> s_Native{
            "NuvexEngine.Tests.PlayableHandle::Advance_Injected(NuvexEngine.Tests.PlayableHandle&,System.Int32)"};
        s_Native(this, steps);
    }
};
const PlayableHandle* s_SeenHandle = nullptr;
bool NativeHandleIsValid(PlayableHandle* self)
{
    s_SeenHandle = self;
    return self->m_Handle != nullptr;
}
void NativeHandleAdvance(PlayableHandle* self, int32_t steps)
{
    s_SeenHandle = self;
    self->m_Version += static_cast<uint32_t>(steps);
}
}  // namespace FrameTest

TEST(BindingWrapper, AValueTypeMemberPassesTheValueItselfNotACopy)
{
    AddInternalCall("NuvexEngine.Tests.PlayableHandle::IsValid_Injected", reinterpret_cast<const void*>(&FrameTest::NativeHandleIsValid));
    AddInternalCall("NuvexEngine.Tests.PlayableHandle::Advance_Injected", reinterpret_cast<const void*>(&FrameTest::NativeHandleAdvance));
    int native = 0;
    FrameTest::PlayableHandle handle = {&native, 3};
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(FrameTest::s_SeenHandle, &handle);
    handle.Advance(4);
    EXPECT_EQ(FrameTest::s_SeenHandle, &handle);
    EXPECT_EQ(handle.m_Version, 7u) << "the native's write through the address changed the value called on";
    FrameTest::PlayableHandle empty = {nullptr, 0};
    EXPECT_FALSE(empty.IsValid());
}
