#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace NativeHandleTest
{
std::vector<std::string>& Steps()
{
    static std::vector<std::string> s_Steps;
    return s_Steps;
}

class Base : public ScriptingObject
{
public:
    void Finalize() override { Steps().push_back("base finaliser"); }
};

// Owns a native block through its first field, released by a static
// destroying binding.
class Curve : public Base
{
public:
    void* m_Ptr;

    static void Internal_Destroy(void* ptr)
    {
        static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.Tests.Curve::Internal_Destroy(System.IntPtr)"};
        s_Native(ptr);
    }
    void Finalize() override
    {
        FinalizeNativeHandle([this] { Internal_Destroy(m_Ptr); }, [this] { Base::Finalize(); });
    }
};

bool s_DestroyRaises = false;
void NativeCurveDestroy(void* ptr)
{
    Steps().push_back(ptr != nullptr ? "destroy handle" : "destroy zero");
    if (s_DestroyRaises)
        ScriptingRaiseInvalidOperation("the block was already freed");
}
}  // namespace NativeHandleTest

NUVEX_SCRIPT_CLASS(NativeHandleTest::Base, ScriptingObject, "Nuvex.FrameTests.dll", "FrameTest", "NativeHandleBase");
NUVEX_SCRIPT_CLASS(NativeHandleTest::Curve, NativeHandleTest::Base, "Nuvex.FrameTests.dll", "FrameTest", "NativeHandleCurve");
NUVEX_SCRIPT_FIELD(NativeHandleTest::Curve, m_Ptr, kScriptingFieldPrivate);

TEST(NativeHandleFinalizer, TheDestroyingBindingRunsThenTheBaseFinaliser)
{
    AddInternalCall("NuvexEngine.Tests.Curve::Internal_Destroy", reinterpret_cast<const void*>(&NativeHandleTest::NativeCurveDestroy));
    auto* curve = ScriptNew<NativeHandleTest::Curve>();
    int block = 0;
    curve->m_Ptr = &block;
    NativeHandleTest::Steps().clear();
    NativeHandleTest::s_DestroyRaises = false;
    curve->Finalize();
    EXPECT_EQ(NativeHandleTest::Steps(), (std::vector<std::string>{"destroy handle", "base finaliser"}));
}

TEST(NativeHandleFinalizer, ARaisingDestroyStillRunsTheBaseFinaliserAndIsRaisedAfterIt)
{
    AddInternalCall("NuvexEngine.Tests.Curve::Internal_Destroy", reinterpret_cast<const void*>(&NativeHandleTest::NativeCurveDestroy));
    auto* curve = ScriptNew<NativeHandleTest::Curve>();
    NativeHandleTest::Steps().clear();
    NativeHandleTest::s_DestroyRaises = true;
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([&] { curve->Finalize(); }), "InvalidOperationException: the block was already freed");
    NativeHandleTest::s_DestroyRaises = false;
    EXPECT_EQ(NativeHandleTest::Steps(), (std::vector<std::string>{"destroy zero", "base finaliser"}));
}
