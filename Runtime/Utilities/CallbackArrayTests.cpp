#include "Runtime/Utilities/CallbackArray.h"
#include "Runtime/Logging/LogAssert.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> s_Calls;
std::vector<std::string> s_CallbackArrayErrors;

void RecordError(const DebugLogEntry& entry)
{
    s_CallbackArrayErrors.push_back(entry.message);
}

void PlainA() { s_Calls.push_back("A"); }
void PlainB() { s_Calls.push_back("B"); }
void PlainC() { s_Calls.push_back("C"); }
void Named(const void* userData) { s_Calls.push_back(static_cast<const char*>(userData)); }

class CallbackArrayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_Calls.clear();
        s_CallbackArrayErrors.clear();
        SetLogEntryObserver(&RecordError);
    }
    void TearDown() override { SetLogEntryObserver(nullptr); }

    // 200 kB: kept off the test thread's stack.
    std::unique_ptr<CallbackArray<>> m_Array = std::make_unique<CallbackArray<>>();
};
}

TEST_F(CallbackArrayTest, InvokeCallsEntriesInRegistrationOrderWithUserDataFirst)
{
    static const char kFirst[] = "first";
    static const char kSecond[] = "second";
    ASSERT_TRUE(m_Array->Register(&PlainA));
    ASSERT_TRUE(m_Array->Register(&Named, kFirst));
    ASSERT_TRUE(m_Array->Register(&PlainB));
    ASSERT_TRUE(m_Array->Register(nullptr, &Named, kSecond));
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "first", "B", "second"}), s_Calls);
    EXPECT_FALSE(m_Array->GetEntry(0).hasUserData);
    EXPECT_TRUE(m_Array->GetEntry(1).hasUserData);
    EXPECT_EQ(kFirst, m_Array->GetEntry(1).userData);
}

TEST_F(CallbackArrayTest, RegistrationNeedsExactlyOneFunction)
{
    EXPECT_FALSE(m_Array->Register(nullptr, nullptr, nullptr));
    EXPECT_FALSE(m_Array->Register(&PlainA, &Named, "x"));
    EXPECT_EQ(0u, m_Array->GetCount());
}

namespace
{
void CallbackArrayCounted(const void* userData, int value)
{
    s_Calls.push_back(std::to_string(reinterpret_cast<intptr_t>(userData)) + ":" + std::to_string(value));
}
}

TEST_F(CallbackArrayTest, FullArrayRefusesFurtherRegistrations)
{
    auto array = std::make_unique<CallbackArray<int>>();
    for (intptr_t i = 0; i < static_cast<intptr_t>(kMaxCallback); ++i)
        ASSERT_TRUE(array->Register(&CallbackArrayCounted, reinterpret_cast<const void*>(i)));
    EXPECT_TRUE(s_CallbackArrayErrors.empty());

    EXPECT_FALSE(array->Register(&CallbackArrayCounted, reinterpret_cast<const void*>(intptr_t{1000})));
    EXPECT_FALSE(array->Register(&CallbackArrayCounted, reinterpret_cast<const void*>(intptr_t{1001})));
    ASSERT_EQ(2u, s_CallbackArrayErrors.size()) << "every refused registration is reported";
    EXPECT_EQ("Callback registration failed. Increase kMaxCallback.", s_CallbackArrayErrors[0]);
    EXPECT_EQ(128u, array->GetCount());

    array->Invoke(7);
    ASSERT_EQ(128u, s_Calls.size());
    for (size_t i = 0; i < s_Calls.size(); ++i)
        EXPECT_EQ(std::to_string(i) + ":7", s_Calls[i]);
}

TEST_F(CallbackArrayTest, UnregisterRemovesTheMatchingEntryAndKeepsOrder)
{
    m_Array->Register(&PlainA);
    m_Array->Register(&Named, "one");
    m_Array->Register(&Named, "two");
    m_Array->Register(&PlainB);
    m_Array->Unregister(&Named, "one");
    EXPECT_EQ(3u, m_Array->GetCount());
    EXPECT_TRUE(m_Array->IsRegistered(&Named, "two"));
    EXPECT_FALSE(m_Array->IsRegistered(&Named, "one"));
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "two", "B"}), s_Calls);
}

TEST_F(CallbackArrayTest, UnregisteringAnUnknownCallbackChangesNothing)
{
    m_Array->Register(&PlainA);
    m_Array->Register(&Named, "one");
    m_Array->Unregister(&PlainB);
    m_Array->Unregister(&Named, "other");
    m_Array->Unregister(nullptr);
    EXPECT_EQ(2u, m_Array->GetCount());
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "one"}), s_Calls);
}

TEST_F(CallbackArrayTest, RemoveAtShiftsLaterEntriesDown)
{
    m_Array->Register(&PlainA);
    m_Array->Register(&PlainB);
    m_Array->Register(&PlainC);
    m_Array->RemoveAt(0);
    m_Array->RemoveAt(5);
    EXPECT_EQ(2u, m_Array->GetCount());
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), s_Calls);
}

namespace
{
CallbackArray<>* s_Invoked = nullptr;

void RemovesItself()
{
    s_Calls.push_back("self");
    EXPECT_TRUE(s_Invoked->IsInvoking());
    s_Invoked->Unregister(&RemovesItself);
}

void RemovesC()
{
    s_Calls.push_back("removesC");
    s_Invoked->Unregister(&PlainC);
}
}

TEST_F(CallbackArrayTest, CallbackMayUnregisterItselfDuringInvocation)
{
    s_Invoked = m_Array.get();
    m_Array->Register(&PlainA);
    m_Array->Register(&RemovesItself);
    m_Array->Register(&PlainB);
    m_Array->Invoke();
    EXPECT_FALSE(m_Array->IsInvoking());
    EXPECT_EQ(2u, m_Array->GetCount()) << "the hole is closed after the invocation";

    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "self", "B", "A", "B"}), s_Calls);
}

TEST_F(CallbackArrayTest, CallbackMayUnregisterALaterOneDuringInvocation)
{
    s_Invoked = m_Array.get();
    m_Array->Register(&RemovesC);
    m_Array->Register(&PlainB);
    m_Array->Register(&PlainC);
    m_Array->Register(&PlainA);
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"removesC", "B", "A"}), s_Calls);
    EXPECT_EQ(3u, m_Array->GetCount());
}

namespace
{
int s_NestedDepth = 0;
void InvokesAgain()
{
    s_Calls.push_back("outer");
    if (s_NestedDepth++ == 0)
    {
        s_Invoked->Unregister(&PlainA);
        s_Invoked->Invoke();
        EXPECT_TRUE(s_Invoked->IsInvoking()) << "the inner invocation keeps the outer mark";
    }
}
}

TEST_F(CallbackArrayTest, NestedInvocationCompactsOnlyAtTheEnd)
{
    s_Invoked = m_Array.get();
    s_NestedDepth = 0;
    m_Array->Register(&PlainA);
    m_Array->Register(&InvokesAgain);
    m_Array->Register(&PlainB);
    m_Array->Invoke();
    // Outer: A, outer (inner: outer, B), B.
    EXPECT_EQ((std::vector<std::string>{"A", "outer", "outer", "B", "B"}), s_Calls);
    EXPECT_EQ(2u, m_Array->GetCount());
}

namespace
{
void RegistersC()
{
    s_Calls.push_back("registersC");
    s_Invoked->Register(&PlainC);
}
}

TEST_F(CallbackArrayTest, EntriesRegisteredDuringInvocationRunInIt)
{
    s_Invoked = m_Array.get();
    m_Array->Register(&RegistersC);
    m_Array->Unregister(&RegistersC);
    m_Array->Register(&RegistersC);
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"registersC", "C"}), s_Calls);
}

TEST_F(CallbackArrayTest, AllListsShareOneLayout)
{
    static_assert(sizeof(CallbackArray<>) == sizeof(CallbackArrayBase));
    static_assert(sizeof(CallbackArray<int, const std::string&, bool>) == sizeof(CallbackArrayBase));
    EXPECT_EQ(0u, m_Array->GetCount());
    EXPECT_FALSE(m_Array->IsInvoking());
}

namespace
{
void RemovesItselfAndRegistersC()
{
    s_Calls.push_back("both");
    s_Invoked->Unregister(&RemovesItselfAndRegistersC);
    s_Invoked->Register(&PlainC);
}
}

TEST_F(CallbackArrayTest, OnePassRunsLaterEntriesAndNewcomersAndClosesTheHole)
{
    s_Invoked = m_Array.get();
    m_Array->Register(&PlainA);
    m_Array->Register(&RemovesItselfAndRegistersC);
    m_Array->Register(&PlainB);
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "both", "B", "C"}), s_Calls);
    ASSERT_EQ(3u, m_Array->GetCount()) << "one lower than the four entries the pass saw";
    for (uint32_t i = 0; i < m_Array->GetCount(); ++i)
        EXPECT_NE(m_Array->GetEntry(i).function, nullptr) << "contiguous at " << i;
    s_Calls.clear();
    m_Array->Invoke();
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), s_Calls);
}

TEST_F(CallbackArrayTest, InvokingAnEmptyListCallsNothing)
{
    m_Array->Invoke();
    EXPECT_TRUE(s_Calls.empty());
    EXPECT_EQ(0u, m_Array->GetCount());
    EXPECT_FALSE(m_Array->IsInvoking());
}

TEST(SharedCallbackArray, IsOneProcessWideListForCallbacksWithUserData)
{
    CallbackArray<>& shared = GetSharedCallbackArray();
    EXPECT_EQ(&shared, &GetSharedCallbackArray());
    const uint32_t before = shared.GetCount();
    static const char kSharedUser[] = "analytics";
    ASSERT_TRUE(shared.Register(&Named, kSharedUser));
    EXPECT_TRUE(shared.IsRegistered(&Named, kSharedUser));
    EXPECT_EQ(shared.GetCount(), before + 1);
    shared.Unregister(&Named, kSharedUser);
    EXPECT_EQ(shared.GetCount(), before);
}
