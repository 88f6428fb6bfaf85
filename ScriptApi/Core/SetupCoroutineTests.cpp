#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "ScriptApi/Core/SetupCoroutine.h"

namespace SetupCoroutineTest
{
class Target : public ScriptingObject
{
public:
    void Ping() { m_Text = "Ping()"; }
    void Ping(int32_t value) { m_Text = "Ping(" + std::to_string(value) + ")"; }
    int32_t Twice(int32_t value) { return value * 2; }
    std::string m_Text;  // not a script field: read by the test only
};

ScriptingIEnumerator* TwoSteps()
{
    co_yield nullptr;
    co_yield nullptr;
}
}  // namespace SetupCoroutineTest

NUVEX_SCRIPT_CLASS(SetupCoroutineTest::Target, ScriptingObject, "SetupCoroutine.Tests.dll", "Tests", "Target");
NUVEX_SCRIPT_METHOD_AS(SetupCoroutineTest::Target, "Ping", static_cast<void (SetupCoroutineTest::Target::*)()>(&SetupCoroutineTest::Target::Ping));
NUVEX_SCRIPT_METHOD_AS(SetupCoroutineTest::Target, "Ping",
                       static_cast<void (SetupCoroutineTest::Target::*)(int32_t)>(&SetupCoroutineTest::Target::Ping));
NUVEX_SCRIPT_METHOD(SetupCoroutineTest::Target, Twice);

namespace
{
using NuvexEngine::SetupCoroutine;

std::string SetupCoroutineRaised(void (*call)())
{
    try
    {
        call();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}

TEST(SetupCoroutine, InvokeMoveNextWritesEachStepAsOneByte)
{
    ScriptingObject* iterator = dynamic_cast<ScriptingObject*>(SetupCoroutineTest::TwoSteps());
    uint8_t moved = 7;
    SetupCoroutine::InvokeMoveNext(iterator, &moved);
    EXPECT_EQ(moved, 1);
    SetupCoroutine::InvokeMoveNext(iterator, &moved);
    EXPECT_EQ(moved, 1);
    SetupCoroutine::InvokeMoveNext(iterator, &moved);
    EXPECT_EQ(moved, 0);
    SetupCoroutine::InvokeMoveNext(iterator, &moved);
    EXPECT_EQ(moved, 0) << "finished stays finished";
}

TEST(SetupCoroutine, InvokeMoveNextRaisesForAZeroAddressBeforeStepping)
{
    EXPECT_EQ(SetupCoroutineRaised([] { SetupCoroutine::InvokeMoveNext(nullptr, nullptr); }), "ArgumentNullException");
    EXPECT_EQ(SetupCoroutineRaised([] {
                  uint8_t moved = 0;
                  SetupCoroutine::InvokeMoveNext(nullptr, &moved);
              }),
              "NullReferenceException");
}

TEST(SetupCoroutine, InvokeMemberPicksTheOverloadByTheArgument)
{
    auto* target = ScriptNew<SetupCoroutineTest::Target>();
    SetupCoroutine::InvokeMember(target, ScriptingStringNew("Ping"), nullptr);
    EXPECT_EQ(target->m_Text, "Ping()");
    SetupCoroutine::InvokeMember(target, ScriptingStringNew("Ping"), ScriptBox(4));
    EXPECT_EQ(target->m_Text, "Ping(4)");
    ScriptingObject* twice = SetupCoroutine::InvokeMember(target, ScriptingStringNew("Twice"), ScriptBox(21));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(twice)), 42);
}

TEST(SetupCoroutine, InvokeMemberFailuresRaise)
{
    EXPECT_EQ(SetupCoroutineRaised([] { SetupCoroutine::InvokeMember(nullptr, ScriptingStringNew("Ping"), nullptr); }),
              "NullReferenceException");
    EXPECT_EQ(SetupCoroutineRaised([] {
                  SetupCoroutine::InvokeMember(ScriptNew<SetupCoroutineTest::Target>(), ScriptingStringNew("Nope"), nullptr);
              }),
              "MissingMethodException");
    EXPECT_EQ(SetupCoroutineRaised([] {
                  SetupCoroutine::InvokeMember(ScriptNew<SetupCoroutineTest::Target>(), ScriptingStringNew("Ping"),
                                               ScriptingStringNew("x"));
              }),
              "ArgumentException");
}
}  // namespace
