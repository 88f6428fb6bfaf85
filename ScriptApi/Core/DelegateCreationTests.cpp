#include "ScriptApi/Core/DelegateCreation.h"
#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Events/EventsTestSupport.h"

using NuvexEngineInternal::DelegateCreation;

TEST(DelegateCreation, InstanceAndStaticDelegatesCallTheirMethod)
{
    EventsTest::Trace().clear();
    EventsTest::Target* target = EventsTest::NewTarget(4);
    ScriptingDelegate* bound = DelegateCreation::CreateDelegate(EventsTest::TargetMethodInfo("OnVoid"), ScriptingClassOf<NuvexEngine::Events::NuvexAction<>>(), target);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->GetTarget(), target);
    static_cast<NuvexEngine::Events::NuvexAction<>*>(bound)->Invoke();

    ScriptingDelegate* unbound = DelegateCreation::CreateDelegate(ScriptingClassOf<NuvexEngine::Events::NuvexAction<>>(), EventsTest::TargetMethodInfo("OnStatic"));
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->GetTarget(), nullptr);
    static_cast<NuvexEngine::Events::NuvexAction<>*>(unbound)->Invoke();
    EXPECT_EQ(EventsTest::Trace(), "4.OnVoid() OnStatic() ");

    EXPECT_EQ(DelegateCreation::GetMethodInfo(bound), EventsTest::TargetMethodInfo("OnVoid"));
    EXPECT_EQ(DelegateCreation::GetMethodInfo(unbound), EventsTest::TargetMethodInfo("OnStatic"));
}

TEST(DelegateCreation, FailuresAreTheRuntimes)
{
    const ScriptingClassPtr action = ScriptingClassOf<NuvexEngine::Events::NuvexAction<>>();
    struct Case
    {
        const char* what;
        std::function<void()> body;
        const char* raised;
    };
    const Case cases[] = {
        {"null method", [&] { DelegateCreation::CreateDelegate(nullptr, action, EventsTest::NewTarget(1)); }, "ArgumentNullException"},
        {"method of another shape", [&] { DelegateCreation::CreateDelegate(EventsTest::TargetMethodInfo("OnInt"), action, EventsTest::NewTarget(1)); }, "ArgumentException"},
        {"instance method without target", [&] { DelegateCreation::CreateDelegate(action, EventsTest::TargetMethodInfo("OnVoid")); }, "ArgumentException"},
        {"method of a null delegate", [] { DelegateCreation::GetMethodInfo(nullptr); }, "NullReferenceException"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventsTest::RaisedClass(c.body), c.raised) << c.what;
}
