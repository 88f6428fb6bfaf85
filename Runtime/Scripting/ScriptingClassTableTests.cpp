#include <gtest/gtest.h>
#include <cstddef>
#include <cstdint>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptingClassTable.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"

namespace TableTest
{
class Base : public ScriptingObject
{
public:
    void Greet(int32_t) {}
    void Shared() {}
};

class Derived : public Base
{
public:
    void Shared(int32_t) {}
    void Own() {}
};

class Outer : public ScriptingObject
{
public:
    class Inner : public ScriptingObject
    {
    };
};
}  // namespace TableTest

#define TABLE_ASSEMBLY "Nuvex.TableTests.dll"
NUVEX_SCRIPT_CLASS(TableTest::Base, ScriptingObject, TABLE_ASSEMBLY, "Tables", "Base");
NUVEX_SCRIPT_METHOD(TableTest::Base, Greet);
NUVEX_SCRIPT_METHOD(TableTest::Base, Shared);
NUVEX_SCRIPT_CLASS(TableTest::Derived, TableTest::Base, TABLE_ASSEMBLY, "Tables", "Derived");
NUVEX_SCRIPT_METHOD_AS(TableTest::Derived, "Shared", &TableTest::Derived::Shared);
NUVEX_SCRIPT_METHOD(TableTest::Derived, Own);
NUVEX_SCRIPT_CLASS(TableTest::Outer, ScriptingObject, TABLE_ASSEMBLY, "Tables", "Outer");
NUVEX_SCRIPT_NESTED_CLASS(TableTest::Outer::Inner, ScriptingObject, TableTest::Outer, "Inner");

namespace
{
// A table of every entry kind, hits and misses, declared the way the
// engine's tables are.
#define TEST_TABLE_ENTRIES(CLASS, METHOD)                      \
    CLASS(derived, Required, "Tables", "Derived")              \
    CLASS(missing, Required, "Tables", "Missing")              \
    CLASS(optionalMissing, Optional, "Tables", "Missing2")     \
    METHOD(derived_Greet, Required, "Tables", "Derived", "Greet") \
    METHOD(derived_Shared, Required, "Tables", "Derived", "Shared") \
    METHOD(derived_Absent, Required, "Tables", "Derived", "Absent") \
    METHOD(gone_Run, Required, "Tables", "Gone", "Run")         \
    METHOD(derived_OptionalAbsent, Optional, "Tables", "Derived", "Absent") \
    CLASS(outer_Inner, Required, "Tables", "Outer/Inner")      \
    CLASS(missing_Inner, Required, "Tables", "Missing/Inner")

struct TestScriptingClasses
{
    TEST_TABLE_ENTRIES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};

#define TEST_CLASS_ENTRY(field, kind, ns, name) \
    {kScriptingClassTable##kind##Class, ns, name, nullptr, offsetof(TestScriptingClasses, field)},
#define TEST_METHOD_ENTRY(field, kind, ns, name, method) \
    {kScriptingClassTable##kind##Method, ns, name, method, offsetof(TestScriptingClasses, field)},
constexpr ScriptingClassTableEntry kTestEntries[] = {TEST_TABLE_ENTRIES(TEST_CLASS_ENTRY, TEST_METHOD_ENTRY)};

ScriptingClassTable s_TestTable = {TABLE_ASSEMBLY, kTestEntries, sizeof(kTestEntries) / sizeof(kTestEntries[0]), nullptr};

void BuildTestTable() { BuildScriptingClassTable(s_TestTable); }
void ReleaseTestTable() { ReleaseScriptingClassTable(s_TestTable); }
TestScriptingClasses* GetTestTable()
{
    return static_cast<TestScriptingClasses*>(GetOrBuildScriptingClassTable(s_TestTable, &BuildTestTable, &ReleaseTestTable));
}

const std::vector<std::string> kRequiredMisses = {
    "Unable to find type [Nuvex.TableTests.dll]Tables.Missing",
    "Unable to find method Absent in [Nuvex.TableTests.dll]Tables.Derived",
    "Unable to find method Run in [Nuvex.TableTests.dll]Tables.Gone",
    "Unable to find type [Nuvex.TableTests.dll]Tables.Missing/Inner",
};

ScriptingClassPtr NothingLoaded(const char*, const char*, const char*)
{
    return nullptr;
}

class ScriptingClassTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ReleaseTestTable(); }
    void TearDown() override
    {
        SetScriptingManagerClassLookup(nullptr);
        ReleaseTestTable();
    }

    ScriptApiTest::LogCapture m_Log;
};
}  // namespace

TEST_F(ScriptingClassTableTest, BuildResolvesEveryEntryAndReportsOnlyRequiredMisses)
{
    TestScriptingClasses* table = GetTestTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->derived, ScriptingClassOf<TableTest::Derived>());
    EXPECT_EQ(table->missing, nullptr);
    EXPECT_EQ(table->optionalMissing, nullptr);
    ASSERT_NE(table->derived_Greet, nullptr);
    EXPECT_EQ(ScriptingMethodGetClass(table->derived_Greet), ScriptingClassOf<TableTest::Base>()) << "found in the base class";
    ASSERT_NE(table->derived_Shared, nullptr);
    EXPECT_EQ(ScriptingMethodGetClass(table->derived_Shared), ScriptingClassOf<TableTest::Derived>())
        << "the class's own method of that name comes first, whatever its parameters";
    EXPECT_EQ(table->derived_Absent, nullptr);
    EXPECT_EQ(table->gone_Run, nullptr);
    EXPECT_EQ(table->derived_OptionalAbsent, nullptr);
    EXPECT_EQ(table->outer_Inner, ScriptingClassOf<TableTest::Outer::Inner>());
    EXPECT_EQ(table->missing_Inner, nullptr);

    EXPECT_EQ(m_Log.Messages(), kRequiredMisses) << "one message per required miss, in table order; a method of a missing class "
                                                    "reports only the method";
    for (const ScriptApiTest::LogCapture::Entry& entry : m_Log.Entries())
        EXPECT_EQ(entry.mode, kLogModeError);
}

TEST_F(ScriptingClassTableTest, RecordIsOnePointerPerEntryAlignedTo16)
{
    TestScriptingClasses* table = GetTestTable();
    EXPECT_EQ(reinterpret_cast<uintptr_t>(table) % 16, 0u);
    EXPECT_EQ(sizeof(TestScriptingClasses), s_TestTable.entryCount * sizeof(void*));
}

TEST_F(ScriptingClassTableTest, SecondGetReturnsTheSameTableWithoutLookingAgain)
{
    TestScriptingClasses* first = GetTestTable();
    m_Log.Clear();
    EXPECT_EQ(GetTestTable(), first);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ScriptingClassTableTest, BuildAndReleaseAreRegisteredOnceHoweverOftenTheGetterBuilds)
{
    GetTestTable();
    const int loads = GetScriptingLoadCallbackCount();
    const int unloads = GetScriptingUnloadCallbackCount();
    for (int i = 0; i < 3; ++i)
    {
        ReleaseTestTable();
        ASSERT_NE(GetTestTable(), nullptr);
    }
    EXPECT_EQ(GetScriptingLoadCallbackCount(), loads);
    EXPECT_EQ(GetScriptingUnloadCallbackCount(), unloads);
}

TEST_F(ScriptingClassTableTest, UnloadCallbacksReleaseAndTheNextGetBuildsAgain)
{
    GetTestTable();
    InvokeScriptingUnloadCallbacks();
    EXPECT_EQ(s_TestTable.current, nullptr);
    TestScriptingClasses* rebuilt = GetTestTable();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->derived, ScriptingClassOf<TableTest::Derived>());
}

TEST_F(ScriptingClassTableTest, TableBuiltBeforeTheAssembliesLoadHoldsNullsUntilTheLoadCallbacksRebuildIt)
{
    SetScriptingManagerClassLookup(&NothingLoaded);
    TestScriptingClasses* empty = GetTestTable();
    ASSERT_NE(empty, nullptr);
    const void* const* entries = reinterpret_cast<const void* const*>(empty);
    for (uint32_t i = 0; i < s_TestTable.entryCount; ++i)
        EXPECT_EQ(entries[i], nullptr) << "entry " << i;
    const std::vector<std::string> expected = {
        "Unable to find type [Nuvex.TableTests.dll]Tables.Derived",
        "Unable to find type [Nuvex.TableTests.dll]Tables.Missing",
        "Unable to find method Greet in [Nuvex.TableTests.dll]Tables.Derived",
        "Unable to find method Shared in [Nuvex.TableTests.dll]Tables.Derived",
        "Unable to find method Absent in [Nuvex.TableTests.dll]Tables.Derived",
        "Unable to find method Run in [Nuvex.TableTests.dll]Tables.Gone",
        "Unable to find type [Nuvex.TableTests.dll]Tables.Outer/Inner",
        "Unable to find type [Nuvex.TableTests.dll]Tables.Missing/Inner",
    };
    EXPECT_EQ(m_Log.Messages(), expected) << "each required entry reports once";

    SetScriptingManagerClassLookup(nullptr);
    m_Log.Clear();
    InvokeScriptingLoadCallbacks();
    TestScriptingClasses* filled = static_cast<TestScriptingClasses*>(s_TestTable.current);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->derived, ScriptingClassOf<TableTest::Derived>());
    EXPECT_NE(filled->derived_Greet, nullptr);
    EXPECT_EQ(filled->outer_Inner, ScriptingClassOf<TableTest::Outer::Inner>());
}

TEST_F(ScriptingClassTableTest, ReleaseWithoutTableDoesNothing)
{
    ReleaseTestTable();
    ReleaseTestTable();
    EXPECT_EQ(s_TestTable.current, nullptr);
}
