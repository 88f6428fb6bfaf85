#include "Runtime/SceneManager/RuntimeInitializeOnLoadManager.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace OnLoadTests
{
// Static methods marked to run on load, each recording its name.
class Hooks : public ScriptingObject
{
public:
    static void First() { s_Calls.push_back("First"); }
    static void Second() { s_Calls.push_back("Second"); }
    static void Third() { s_Calls.push_back("Third"); }
    static void Fourth() { s_Calls.push_back("Fourth"); }
    static void Throws()
    {
        s_Calls.push_back("Throws");
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("on-load method broke"));
    }
    static inline std::vector<std::string> s_Calls;
};
class Global : public ScriptingObject
{
public:
    static void Boot() { Hooks::s_Calls.push_back("Boot"); }
};
} // namespace OnLoadTests

NUVEX_SCRIPT_CLASS(OnLoadTests::Hooks, ScriptingObject, "Nuvex.OnLoadTests.dll", "OnLoadTests", "Hooks");
NUVEX_SCRIPT_METHOD(OnLoadTests::Hooks, First);
NUVEX_SCRIPT_METHOD(OnLoadTests::Hooks, Second);
NUVEX_SCRIPT_METHOD(OnLoadTests::Hooks, Third);
NUVEX_SCRIPT_METHOD(OnLoadTests::Hooks, Fourth);
NUVEX_SCRIPT_METHOD(OnLoadTests::Hooks, Throws);
NUVEX_SCRIPT_CLASS(OnLoadTests::Global, ScriptingObject, "Nuvex.OnLoadTests.dll", "", "Global");
NUVEX_SCRIPT_METHOD(OnLoadTests::Global, Boot);

namespace
{
using namespace objecttests;
using OnLoadTests::Hooks;

class RuntimeInitializeOnLoadTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override { RegisterRuntimeInitializeOnLoadManagerClass(); }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        Hooks::s_Calls.clear();
        m_Manager = Make<RuntimeInitializeOnLoadManager>();
        SetManagerBySlot(kRuntimeInitializeOnLoadManagerSlot, m_Manager);
        // Assemblies 0 (ours) and 1 (not loaded); namespaces 0 "OnLoadTests",
        // 1 the global one; classes 0 Hooks, 1 Global, 2 a removed class.
        m_Manager->m_AssemblyNames.push_back(core::string("Nuvex.OnLoadTests.dll"));
        m_Manager->m_AssemblyNames.push_back(core::string("Missing.dll"));
        m_Manager->m_NamespaceNames.push_back(core::string("OnLoadTests"));
        m_Manager->m_NamespaceNames.push_back(core::string(""));
        AddClass(0, 0, "Hooks");
        AddClass(0, 1, "Global");
        AddClass(0, 0, "Removed");
        // Methods 0 First, 1 Second, 2 Third, 3 Fourth, 4 Throws, 5 Boot,
        // 6 a method of the removed class, 7 a missing method of Hooks.
        AddMethod(0, "First");
        AddMethod(0, "Second");
        AddMethod(0, "Third");
        AddMethod(0, "Fourth");
        AddMethod(0, "Throws");
        AddMethod(1, "Boot");
        AddMethod(2, "Gone");
        AddMethod(0, "NotThere");
    }
    void AddClass(int32_t assembly, int32_t ns, const char* name)
    {
        RuntimeInitializeOnLoadManager::ClassInfo info;
        info.m_AssemblyNameIndex = assembly;
        info.m_NamespaceIndex = ns;
        info.m_ClassName = name;
        m_Manager->m_ClassInfos.push_back(info);
    }
    void AddMethod(int32_t klass, const char* name)
    {
        RuntimeInitializeOnLoadManager::ClassMethodInfo info;
        info.m_ClassIndex = klass;
        info.m_MethodName = name;
        m_Manager->m_ClassMethodInfos.push_back(info);
    }
    static void Set(dynamic_array<int32_t>& list, std::vector<int32_t> values)
    {
        list.assign(values.data(), values.data() + values.size());
    }

    RuntimeInitializeOnLoadManager* m_Manager = nullptr;
};

TEST_F(RuntimeInitializeOnLoadTest, EachPhaseRunsTheEngineListBeforeTheProjectList)
{
    Set(m_Manager->m_BeforeNuvexMethodExecutionOrders, {3});
    Set(m_Manager->m_BeforeMethodExecutionOrders, {0, 2});
    Set(m_Manager->m_AfterNuvexMethodExecutionOrders, {5});
    Set(m_Manager->m_AfterMethodExecutionOrders, {1});
    m_Manager->ExecuteInitializeOnLoad(true);
    EXPECT_EQ((std::vector<std::string>{"Fourth", "First", "Third"}), Hooks::s_Calls);
    Hooks::s_Calls.clear();
    m_Manager->ExecuteInitializeOnLoad(false);
    EXPECT_EQ((std::vector<std::string>{"Boot", "Second"}), Hooks::s_Calls);
}

TEST_F(RuntimeInitializeOnLoadTest, UnknownClassesMethodsAndAssembliesAreSkippedSilently)
{
    AddClass(1, 0, "Hooks"); // class 3: in an assembly not loaded
    AddMethod(3, "First");   // method 8
    Set(m_Manager->m_BeforeMethodExecutionOrders, {6, 0, 7, 8, 1});
    m_Manager->ExecuteInitializeOnLoad(true);
    EXPECT_EQ((std::vector<std::string>{"First", "Second"}), Hooks::s_Calls);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(RuntimeInitializeOnLoadTest, StoredIndicesOutsideTheirTablesAreSkippedLikeMissingMethods)
{
    AddClass(7, 0, "Hooks");   // class 3: assembly index past the table
    AddClass(0, -1, "Hooks");  // class 4: namespace index before it
    AddMethod(3, "First");     // 8
    AddMethod(4, "First");     // 9
    AddMethod(40, "First");    // 10: class index past the table
    Set(m_Manager->m_BeforeNuvexMethodExecutionOrders, {99, -1, 8, 9, 10, 2});
    m_Manager->ExecuteInitializeOnLoad(true);
    EXPECT_EQ((std::vector<std::string>{"Third"}), Hooks::s_Calls);
}

TEST_F(RuntimeInitializeOnLoadTest, AnExceptionIsLoggedAndTheNextMethodStillRuns)
{
    Set(m_Manager->m_AfterMethodExecutionOrders, {4, 0});
    m_Manager->ExecuteInitializeOnLoad(false);
    EXPECT_EQ((std::vector<std::string>{"Throws", "First"}), Hooks::s_Calls);
    bool logged = false;
    for (const LoggedEntry& entry : m_Log.Entries())
        logged |= entry.message.find("on-load method broke") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RuntimeInitializeOnLoadTest, BeforeSceneAwakeRunsTheBeforePhaseForLoadKinds2And4Only)
{
    Set(m_Manager->m_BeforeMethodExecutionOrders, {0});
    Set(m_Manager->m_AfterMethodExecutionOrders, {1});
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (int32_t kind = 0; kind <= 5; ++kind)
    {
        Hooks::s_Calls.clear();
        GetGlobalCallbacks().beforeSceneAwake.Invoke(-2, queue, kind);
        const bool runs = kind == 2 || kind == 4;
        EXPECT_EQ(runs ? std::vector<std::string>{"First"} : std::vector<std::string>{}, Hooks::s_Calls) << kind;
    }
}

TEST_F(RuntimeInitializeOnLoadTest, ClassInitialisationJoinsBeforeSceneAwakeAndTheManagerSitsInSlot16)
{
    SceneAwakeCallbacks& callbacks = GetGlobalCallbacks().beforeSceneAwake;
    EXPECT_TRUE(callbacks.IsRegistered(&RuntimeInitializeOnLoadOnBeforeSceneAwake));
    EXPECT_EQ(m_Manager, GetRuntimeInitializeOnLoadManager());
}

TEST_F(RuntimeInitializeOnLoadTest, AllListsEmptyLooksNothingUp)
{
    m_Manager->ExecuteInitializeOnLoad(true);
    m_Manager->ExecuteInitializeOnLoad(false);
    EXPECT_TRUE(Hooks::s_Calls.empty());
}

TEST_F(RuntimeInitializeOnLoadTest, SerializedLayoutIsVersion1InTableOrder)
{
    RuntimeInitializeOnLoadManager* small = Make<RuntimeInitializeOnLoadManager>();
    small->m_AssemblyNames.push_back(core::string("A.dll"));
    small->m_NamespaceNames.push_back(core::string(""));
    RuntimeInitializeOnLoadManager::ClassInfo klass;
    klass.m_ClassName = "C";
    klass.m_NumOfMethods = 1;
    klass.m_IsNuvexClass = true;
    small->m_ClassInfos.push_back(klass);
    RuntimeInitializeOnLoadManager::ClassMethodInfo method;
    method.m_MethodName = "Go";
    method.m_OrderNumber = 7;
    small->m_ClassMethodInfos.push_back(method);
    small->m_AfterMethodExecutionOrders.push_back(0);
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*small, 0);
    auto word = [](int32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    std::vector<uint8_t> expected;
    auto add = [&expected](std::vector<uint8_t> part) { expected.insert(expected.end(), part.begin(), part.end()); };
    add(word(1)); add(word(5)); add({'A', '.', 'd', 'l', 'l', 0, 0, 0});
    add(word(1)); add(word(0));
    add(word(1)); add(word(0)); add(word(0)); add(word(1)); add({'C', 0, 0, 0}); add(word(1)); add(word(0)); add({1, 0, 0, 0});
    add(word(1)); add(word(0)); add(word(2)); add({'G', 'o', 0, 0}); add(word(7));
    add(word(0)); add(word(0)); add(word(0)); add(word(1)); add(word(0));
    EXPECT_EQ(expected, bytes);
    transfertests::ExpectTransferRoundTrip(*small, *Make<RuntimeInitializeOnLoadManager>(),
                                           *Make<RuntimeInitializeOnLoadManager>());

    TypeTree tree;
    GenerateTypeTree(*small, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ("RuntimeInitializeOnLoadManager", root.Type());
    EXPECT_EQ(1, root.GetNode().m_Version);
    EXPECT_STREQ("string", root.FindByPath("m_AssemblyNames.Array.data").Type());
    EXPECT_STREQ("ClassInfo", root.FindByPath("m_ClassInfos.Array.data").Type());
    EXPECT_STREQ("bool", root.FindByPath("m_ClassInfos.Array.data.m_IsNuvexClass").Type());
    EXPECT_STREQ("ClassMethodInfo", root.FindByPath("m_ClassMethodInfos.Array.data").Type());
    EXPECT_STREQ("int", root.FindByPath("m_AfterMethodExecutionOrders.Array.data").Type());
}
} // namespace
