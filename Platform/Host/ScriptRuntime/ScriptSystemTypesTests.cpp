#include <gtest/gtest.h>
#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace SystemTypesTest
{
// Delegate targets that count their calls.
class Voter : public ScriptingObject
{
public:
    int32_t m_Calls;
    bool m_Answer;
    void Vote0() { ++m_Calls; }
    bool Answer() { ++m_Calls; return m_Answer; }
    void Take(ScriptingObject* value) { m_Calls += value == this ? 10 : 1; }
};
}  // namespace SystemTypesTest

NUVEX_SCRIPT_CLASS(SystemTypesTest::Voter, ScriptingObject, "Assembly-CSharp.dll", "SystemTypesTest", "Voter");
NUVEX_SCRIPT_METHOD(SystemTypesTest::Voter, Vote0);
NUVEX_SCRIPT_METHOD(SystemTypesTest::Voter, Answer);
NUVEX_SCRIPT_METHOD(SystemTypesTest::Voter, Take);

namespace
{
using SystemTypesTest::Voter;

std::string SystemTypesRaised(const std::function<void()>& body)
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

template<class D>
D* SystemTypesDelegate(Voter* target, const char* method)
{
    return static_cast<D*>(ScriptingDelegateCreate(ScriptingClassOf<D>(), target,
        ScriptingFindMethodByName(ScriptingClassOf<Voter>(), method)));
}

ScriptingMemoryStream* SystemTypesStream(std::initializer_list<uint8_t> bytes)
{
    auto* data = ScriptNewArray<uint8_t>(static_cast<int>(bytes.size()));
    int i = 0;
    for (uint8_t b : bytes)
        (*data)[i++] = b;
    auto* stream = static_cast<ScriptingMemoryStream*>(ScriptingObjectNew(ScriptingClassOf<ScriptingMemoryStream>()));
    stream->Construct(data);
    return stream;
}
}  // namespace

TEST(ScriptSystemTypes, ClassLibraryDelegatesAreRegisteredUnderTheirNames)
{
    ScriptingImagePtr corlib = ScriptingGetCorlib();
    EXPECT_EQ(ScriptingImageClassFromName(corlib, "System", "Action"), ScriptingClassOf<ScriptingSystemAction>());
    EXPECT_EQ(ScriptingClassGetGenericDefinition(ScriptingClassOf<ScriptingSystemFunc<bool>>()), ScriptingImageClassFromName(corlib, "System", "Func`1"));
    EXPECT_EQ(ScriptingClassGetGenericDefinition(ScriptingClassOf<ScriptingSystemAction1<ScriptingObject*>>()), ScriptingImageClassFromName(corlib, "System", "Action`1"));
    EXPECT_NE(ScriptingImageClassFromName(corlib, "System.IO", "MemoryStream"), nullptr);
}

TEST(ScriptSystemTypes, FuncInvokesEveryEntryAndAnswersTheLast)
{
    Voter* yes = ScriptNew<Voter>();
    yes->m_Answer = true;
    Voter* no = ScriptNew<Voter>();
    auto* both = static_cast<ScriptingSystemFunc<bool>*>(ScriptingDelegateCombine(SystemTypesDelegate<ScriptingSystemFunc<bool>>(yes, "Answer"),
        SystemTypesDelegate<ScriptingSystemFunc<bool>>(no, "Answer")));
    EXPECT_FALSE(both->Invoke());
    EXPECT_EQ(yes->m_Calls, 1);
    EXPECT_EQ(no->m_Calls, 1);
    EXPECT_TRUE(SystemTypesDelegate<ScriptingSystemFunc<bool>>(yes, "Answer")->Invoke());
}

TEST(ScriptSystemTypes, ActionsPassTheirArgument)
{
    Voter* voter = ScriptNew<Voter>();
    SystemTypesDelegate<ScriptingSystemAction>(voter, "Vote0")->Invoke();
    SystemTypesDelegate<ScriptingSystemAction1<ScriptingObject*>>(voter, "Take")->Invoke(voter);
    EXPECT_EQ(voter->m_Calls, 11);
}

TEST(ScriptSystemTypes, MemoryStreamReadsSeeksAndMeasures)
{
    ScriptingMemoryStream* stream = SystemTypesStream({1, 2, 3, 4, 5});
    ScriptingStream* base = stream;
    EXPECT_TRUE(base->get_CanRead());
    EXPECT_TRUE(base->get_CanSeek());
    EXPECT_EQ(base->get_Length(), 5);
    auto* buffer = ScriptNewArray<uint8_t>(4);
    EXPECT_EQ(base->Read(buffer, 1, 3), 3);
    EXPECT_EQ((*buffer)[1], 1);
    EXPECT_EQ((*buffer)[3], 3);
    EXPECT_EQ(base->Read(buffer, 0, 4), 2);
    EXPECT_EQ(base->Read(buffer, 0, 4), 0);
    EXPECT_EQ(base->Seek(-2, ScriptingSeekOrigin::End), 3);
    EXPECT_EQ(base->Seek(1, ScriptingSeekOrigin::Current), 4);
    EXPECT_EQ(base->Seek(0, ScriptingSeekOrigin::Begin), 0);
}

TEST(ScriptSystemTypes, MemoryStreamRefusesBadArguments)
{
    ScriptingMemoryStream* stream = SystemTypesStream({1, 2});
    auto* buffer = ScriptNewArray<uint8_t>(2);
    const struct
    {
        std::function<void()> body;
        const char* raised;
    } cases[] = {
        {[&] { stream->Read(nullptr, 0, 1); }, "ArgumentNullException"},
        {[&] { stream->Read(buffer, -1, 1); }, "ArgumentOutOfRangeException"},
        {[&] { stream->Read(buffer, 0, -1); }, "ArgumentOutOfRangeException"},
        {[&] { stream->Read(buffer, 1, 2); }, "ArgumentException"},
        {[&] { stream->Seek(-1, ScriptingSeekOrigin::Begin); }, "IOException"},
        {[&] { stream->Seek(0, static_cast<ScriptingSeekOrigin>(7)); }, "ArgumentException"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemTypesRaised(c.body), c.raised);
    EXPECT_EQ(stream->get_Position(), 0);
}

TEST(ScriptSystemTypes, MonitorIsReentrantAndOwnedByOneThread)
{
    Voter* lockObject = ScriptNew<Voter>();
    EXPECT_FALSE(ScriptMonitorIsEntered(lockObject));
    ScriptMonitorEnter(lockObject);
    ScriptMonitorEnter(lockObject);
    EXPECT_TRUE(ScriptMonitorIsEntered(lockObject));

    std::atomic<bool> released{false};
    std::atomic<bool> sawRelease{false};
    std::thread other([&] {
        ScriptMonitorEnter(lockObject);  // waits for both exits below
        sawRelease = released.load();
        ScriptMonitorExit(lockObject);
    });
    ScriptMonitorExit(lockObject);
    EXPECT_TRUE(ScriptMonitorIsEntered(lockObject));
    released = true;
    ScriptMonitorExit(lockObject);
    other.join();
    EXPECT_TRUE(sawRelease);
    EXPECT_FALSE(ScriptMonitorIsEntered(lockObject));
}

TEST(ScriptSystemTypes, MonitorExitWithoutEnterAndNullAreRefused)
{
    Voter* lockObject = ScriptNew<Voter>();
    EXPECT_EQ(SystemTypesRaised([&] { ScriptMonitorExit(lockObject); }), "SynchronizationLockException");
    EXPECT_EQ(SystemTypesRaised([] { ScriptMonitorEnter(nullptr); }), "ArgumentNullException");
}

TEST(ScriptSystemTypes, HashCodesAgreeWithEquality)
{
    EXPECT_EQ(ScriptObjectGetHashCode(nullptr), 0);
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptingStringNew("bat")), ScriptObjectGetHashCode(ScriptingStringNew("bat")));
    EXPECT_NE(ScriptObjectGetHashCode(ScriptingStringNew("bat")), ScriptObjectGetHashCode(ScriptingStringNew("ball")));
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptBox(0.0f)), ScriptObjectGetHashCode(ScriptBox(-0.0f)));
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptBox(std::numeric_limits<double>::quiet_NaN())), ScriptObjectGetHashCode(ScriptBox(-std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ScriptObjectGetHashCode(ScriptBox(int32_t{42})), ScriptObjectGetHashCode(ScriptBox(int32_t{42})));
    Voter* voter = ScriptNew<Voter>();
    EXPECT_EQ(ScriptObjectGetHashCode(voter), ScriptObjectGetHashCode(voter));
    EXPECT_EQ(ScriptObjectGetHashCode(voter), ScriptObjectGetIdentityHashCode(voter));
}
