#include "Runtime/Scripting/ScriptDelegate.h"
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/Scripting/ScriptReflection.h"

namespace DelegateTest
{
// Records calls in a process-wide text so tests read the order.
inline std::string& Trace()
{
    static std::string s_Trace;
    return s_Trace;
}

class Listener : public ScriptingObject
{
public:
    int32_t m_Id;
    void OnValue(int32_t value) { Trace() += "L" + std::to_string(m_Id) + ":" + std::to_string(value) + " "; }
    virtual void OnVirtual(int32_t value) { Trace() += "base" + std::to_string(value) + " "; }
    void OnText(ScriptingObject* text) { Trace() += text == nullptr ? "null " : "text "; }
    float WrongResult(int32_t) { return 0.0f; }
    void WrongParameter(float) {}
    static void OnStatic(int32_t value) { Trace() += "S:" + std::to_string(value) + " "; }
};

class DerivedListener : public Listener
{
public:
    void OnVirtual(int32_t value) override { Trace() += "derived" + std::to_string(value) + " "; }
};

class IntHandler : public ScriptingDelegate
{
public:
    void Invoke(int32_t value) { InvokeEntries(value); }
};

class OtherIntHandler : public ScriptingDelegate
{
public:
    void Invoke(int32_t value) { InvokeEntries(value); }
};

class StringHandler : public ScriptingDelegate
{
public:
    void Invoke(ScriptingString* value) { InvokeEntries(value); }
};

class Holder : public ScriptingObject
{
public:
    IntHandler* m_Field;
};
}  // namespace DelegateTest

#define DELEGATE_TEST_ASSEMBLY "Nuvex.DelegateTests.dll"
NUVEX_SCRIPT_CLASS(DelegateTest::Listener, ScriptingObject, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "Listener");
NUVEX_SCRIPT_METHOD(DelegateTest::Listener, OnValue);
NUVEX_SCRIPT_VIRTUAL_METHOD(DelegateTest::Listener, OnVirtual);
NUVEX_SCRIPT_METHOD(DelegateTest::Listener, OnText);
NUVEX_SCRIPT_METHOD(DelegateTest::Listener, WrongResult);
NUVEX_SCRIPT_METHOD(DelegateTest::Listener, WrongParameter);
NUVEX_SCRIPT_METHOD(DelegateTest::Listener, OnStatic);
NUVEX_SCRIPT_CLASS(DelegateTest::DerivedListener, DelegateTest::Listener, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "DerivedListener");
NUVEX_SCRIPT_VIRTUAL_METHOD(DelegateTest::DerivedListener, OnVirtual);
NUVEX_SCRIPT_CLASS(DelegateTest::IntHandler, ScriptingDelegate, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "IntHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(DelegateTest::IntHandler, Invoke);
NUVEX_SCRIPT_CLASS(DelegateTest::OtherIntHandler, ScriptingDelegate, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "OtherIntHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(DelegateTest::OtherIntHandler, Invoke);
NUVEX_SCRIPT_CLASS(DelegateTest::StringHandler, ScriptingDelegate, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "StringHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(DelegateTest::StringHandler, Invoke);
NUVEX_SCRIPT_CLASS(DelegateTest::Holder, ScriptingObject, DELEGATE_TEST_ASSEMBLY, "DelegateTest", "Holder");
NUVEX_SCRIPT_FIELD(DelegateTest::Holder, m_Field);

namespace
{
using namespace DelegateTest;

ScriptingMethodPtr DelegateTestMethod(const char* name)
{
    ScriptingClassPtr klass = ScriptingClassOf<Listener>();
    for (int i = 0; i < ScriptingClassGetMethodCount(klass); ++i)
        if (std::string(ScriptingMethodGetName(ScriptingClassGetMethodAt(klass, i))) == name)
            return ScriptingClassGetMethodAt(klass, i);
    return nullptr;
}

Listener* DelegateTestListener(int32_t id)
{
    Listener* l = ScriptNew<Listener>();
    l->m_Id = id;
    return l;
}

IntHandler* DelegateTestBind(ScriptingObject* target, const char* method)
{
    return static_cast<IntHandler*>(ScriptingDelegateCreate(ScriptingClassOf<IntHandler>(), target, DelegateTestMethod(method)));
}

std::string DelegateTestRaisedClass(void (*body)())
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}
}  // namespace

TEST(ScriptDelegate, CombinedEntriesRunInOrderWithTheSameArguments)
{
    Trace().clear();
    Listener* a = DelegateTestListener(1);
    Listener* b = DelegateTestListener(2);
    ScriptingDelegate* both = ScriptingDelegateCombine(DelegateTestBind(a, "OnValue"), DelegateTestBind(b, "OnValue"));
    ScriptingDelegate* all = ScriptingDelegateCombine(both, static_cast<IntHandler*>(ScriptingDelegateCreate(ScriptingClassOf<IntHandler>(), nullptr, DelegateTestMethod("OnStatic"))));
    static_cast<IntHandler*>(all)->Invoke(7);
    EXPECT_EQ(Trace(), "L1:7 L2:7 S:7 ");
    EXPECT_EQ(all->GetEntryCount(), 3);
    EXPECT_EQ(all->GetTarget(), nullptr) << "target and method read back the last entry";
    EXPECT_EQ(all->GetMethod(), DelegateTestMethod("OnStatic"));
    EXPECT_EQ(both->GetTarget(), b);
    EXPECT_EQ(all->GetInvocationList()->Length(), 3);
    EXPECT_EQ(ScriptingDelegateCombine(nullptr, nullptr), nullptr);
}

TEST(ScriptDelegate, VirtualMethodsRunTheTargetsOverride)
{
    Trace().clear();
    DerivedListener* d = ScriptNew<DerivedListener>();
    DelegateTestBind(d, "OnVirtual")->Invoke(3);
    EXPECT_EQ(Trace(), "derived3 ");
}

TEST(ScriptDelegate, CreationRefusesMethodsThatDoNotFit)
{
    const char* const refused[] = {"WrongResult", "WrongParameter", "OnText"};
    for (const char* name : refused)
    {
        static const char* s_Name;
        s_Name = name;
        EXPECT_EQ(DelegateTestRaisedClass([] { DelegateTestBind(DelegateTestListener(1), s_Name); }), "ArgumentException") << name;
    }
    EXPECT_EQ(DelegateTestRaisedClass([] { DelegateTestBind(nullptr, "OnValue"); }), "ArgumentException") << "an instance method needs a target";
    EXPECT_EQ(DelegateTestRaisedClass([] { DelegateTestBind(DelegateTestListener(1), "OnStatic"); }), "ArgumentException") << "a static method takes none";
    EXPECT_EQ(DelegateTestRaisedClass([] {
        ScriptingDelegateCreate(ScriptingClassOf<StringHandler>(), DelegateTestListener(1), DelegateTestMethod("OnText"));
    }), "") << "a reference parameter may be a base class of the delegate's";
}

TEST(ScriptDelegate, RemoveTakesTheLastContiguousOccurrence)
{
    Trace().clear();
    Listener* a = DelegateTestListener(1);
    Listener* b = DelegateTestListener(2);
    IntHandler* da = DelegateTestBind(a, "OnValue");
    IntHandler* db = DelegateTestBind(b, "OnValue");
    ScriptingDelegate* aba = ScriptingDelegateCombine(ScriptingDelegateCombine(da, db), DelegateTestBind(a, "OnValue"));
    ScriptingDelegate* ab = ScriptingDelegateRemove(aba, DelegateTestBind(a, "OnValue"));
    static_cast<IntHandler*>(ab)->Invoke(1);
    EXPECT_EQ(Trace(), "L1:1 L2:1 ");
    EXPECT_EQ(ScriptingDelegateRemove(ab, ScriptingDelegateCombine(db, da)), ab) << "b, a does not occur in a, b";
    EXPECT_EQ(ScriptingDelegateRemove(ab, ScriptingDelegateCombine(da, db)), nullptr);
    ScriptingDelegate* onlyB = ScriptingDelegateRemove(ab, da);
    EXPECT_EQ(onlyB->GetEntryCount(), 1);
    EXPECT_EQ(onlyB->GetTarget(), b);
    EXPECT_EQ(ScriptingDelegateRemove(da, DelegateTestBind(DelegateTestListener(3), "OnValue")), da) << "another target of the same method";
    EXPECT_EQ(ScriptingDelegateRemove(nullptr, da), nullptr);
    EXPECT_EQ(ScriptingDelegateRemove(da, nullptr), da);
}

TEST(ScriptDelegate, CombiningDelegatesOfTwoClassesRaises)
{
    EXPECT_EQ(DelegateTestRaisedClass([] {
        ScriptingDelegateCombine(DelegateTestBind(DelegateTestListener(1), "OnValue"),
            ScriptingDelegateCreate(ScriptingClassOf<OtherIntHandler>(), DelegateTestListener(2), DelegateTestMethod("OnValue")));
    }), "ArgumentException");
}

TEST(ScriptDelegate, MethodInfoObjectsAreOnePerMethod)
{
    IntHandler* d = DelegateTestBind(DelegateTestListener(1), "OnValue");
    ScriptingMethodInfo* info = d->GetMethodInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, ScriptingMethodGetInfoObject(DelegateTestMethod("OnValue")));
    EXPECT_EQ(info->m_Method, DelegateTestMethod("OnValue"));
    EXPECT_NE(info, ScriptingMethodGetInfoObject(DelegateTestMethod("OnStatic")));
    EXPECT_EQ(std::string(ScriptingClassGetName(ScriptingObjectGetClass(info))), "MethodInfo");
}

TEST(ScriptDelegate, CompareExchangeStoresOnlyOverTheExpectedValue)
{
    Holder* holder = ScriptNew<Holder>();
    IntHandler* first = DelegateTestBind(DelegateTestListener(1), "OnValue");
    IntHandler* second = DelegateTestBind(DelegateTestListener(2), "OnValue");
    EXPECT_EQ(ScriptInterlockedCompareExchange(&holder->m_Field, first, static_cast<IntHandler*>(nullptr)), nullptr);
    EXPECT_EQ(holder->m_Field, first);
    EXPECT_EQ(ScriptInterlockedCompareExchange(&holder->m_Field, second, static_cast<IntHandler*>(nullptr)), first) << "answers the value found";
    EXPECT_EQ(holder->m_Field, first);
}
