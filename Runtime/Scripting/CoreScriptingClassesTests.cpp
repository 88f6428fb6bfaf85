#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <set>
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptApiTestClasses.h"

// The test assemblies (ScriptApiTestClasses.h) hold a representative part of
// "NuvexEngine.CoreModule.dll"; every other entry of the core table is a miss.

namespace
{
using ScriptApiTest::LogCapture;
namespace Core = ScriptApiTest::Core;

class CoreScriptingClassesTest : public ::testing::Test
{
protected:
    void SetUp() override { ReleaseCoreScriptingClasses(); }
    void TearDown() override
    {
        SetScriptingManagerClassLookup(nullptr);
        ReleaseCoreScriptingClasses();
    }

    bool Logged(const std::string& message) const
    {
        const std::vector<std::string> messages = m_Log.Messages();
        return std::count(messages.begin(), messages.end(), message) == 1;
    }
    bool Mentions(const char* text) const
    {
        for (const std::string& message : m_Log.Messages())
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    LogCapture m_Log;
};

// Hides the phase class EarlyUpdate, as an assembly without it would.
ScriptingClassPtr WithoutEarlyUpdate(const char* assembly, const char* ns, const char* name)
{
    if (strcmp(name, "EarlyUpdate") == 0)
        return nullptr;
    ScriptingImagePtr image = ScriptingAssemblyOpen(assembly);
    return image != nullptr ? ScriptingImageClassFromName(image, ns, name) : nullptr;
}
}  // namespace

TEST_F(CoreScriptingClassesTest, RecordHolds318PointerEntries)
{
    EXPECT_EQ(sizeof(CoreScriptingClasses), 2544u);
}

TEST_F(CoreScriptingClassesTest, PresentClassesAndMethodsAreResolved)
{
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->object, ScriptingClassOf<Core::Object>());
    EXPECT_EQ(table->component, ScriptingClassOf<Core::Component>());
    EXPECT_EQ(table->setupCoroutine, ScriptingClassOf<Core::SetupCoroutine>());
    EXPECT_EQ(table->exposedReferenceGeneric, ScriptingClassOf<Core::ExposedReference>()) << "found as ExposedReference`1";
    ASSERT_NE(table->application_Internal_ApplicationWantsToQuit, nullptr);
    EXPECT_STREQ(ScriptingMethodGetName(table->application_Internal_ApplicationWantsToQuit), "Internal_ApplicationWantsToQuit");
    EXPECT_NE(table->nuvexSynchronizationContext_ExecuteTasks, nullptr);
    EXPECT_NE(table->supportedRenderingFeatures_IsLightmapBakeTypeSupportedByRef, nullptr);
    EXPECT_EQ(table->codeBehaviour, ScriptingClassOf<Core::CodeBehaviour>());
    EXPECT_EQ(table->coroutine, nullptr);
    EXPECT_EQ(table->allocator, nullptr);
}

TEST_F(CoreScriptingClassesTest, RequiredMissesAreReportedOnceWithTheirExactText)
{
    GetCoreScriptingClasses();
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Coroutine"));
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]Nuvex.Collections.LowLevel.Unsafe.NativeContainerAttribute"));
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Experimental.PlayerLoop.Update"));
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Experimental.PlayerLoop.Update/ScriptRunBehaviourUpdate"));
    EXPECT_TRUE(Logged("Unable to find method CallLogCallback in [NuvexEngine.CoreModule.dll]NuvexEngine.Application"));
    EXPECT_TRUE(Logged("Unable to find method Internal_SceneLoaded in [NuvexEngine.CoreModule.dll]NuvexEngine.SceneManagement.SceneManager"));

    const std::vector<std::string> messages = m_Log.Messages();
    EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()).size(), messages.size()) << "no entry reports twice";
    for (const std::string& message : messages)
        EXPECT_EQ(message.rfind("Unable to find ", 0), 0u) << message;
    // 318 entries, 81 optional; 31 required ones exist in the test assemblies.
    EXPECT_EQ(messages.size(), 237u - 31u);
}

TEST_F(CoreScriptingClassesTest, OptionalMissesAreSilent)
{
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    EXPECT_EQ(table->allocator, nullptr);
    EXPECT_EQ(table->diagnosticSwitch_AppendDiagnosticSwitchToList, nullptr);
    EXPECT_EQ(table->enumInfo_CreateEnumInfoFromNativeEnum, nullptr);
    EXPECT_EQ(table->lightmapping_RequestLights, nullptr);
    EXPECT_FALSE(Mentions("Allocator"));
    EXPECT_FALSE(Mentions("AppendDiagnosticSwitchToList"));
    EXPECT_FALSE(Mentions("CreateEnumInfoFromNativeEnum"));
    EXPECT_FALSE(Mentions("RequestLights"));
    EXPECT_FALSE(Mentions("NuvexEngine.Vector3"));
}

TEST_F(CoreScriptingClassesTest, MethodMissingFromAPresentClassReportsOnlyTheMethod)
{
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    EXPECT_EQ(table->setupCoroutine, ScriptingClassOf<Core::SetupCoroutine>()) << "the class entry stays set";
    EXPECT_NE(table->setupCoroutine_InvokeMoveNext, nullptr);
    EXPECT_EQ(table->setupCoroutine_InvokeMember, nullptr);
    EXPECT_TRUE(Logged("Unable to find method InvokeMember in [NuvexEngine.CoreModule.dll]NuvexEngine.SetupCoroutine"));
    EXPECT_FALSE(Mentions("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.SetupCoroutine"));
    EXPECT_NE(table->diagnosticSwitch, nullptr);
}

TEST_F(CoreScriptingClassesTest, NestedPlayerLoopClassesOfTheSameNameAreDistinct)
{
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    EXPECT_EQ(table->earlyUpdate, ScriptingClassOf<Core::EarlyUpdate>());
    EXPECT_EQ(table->earlyUpdate_ClearLines, ScriptingClassOf<Core::EarlyUpdate::ClearLines>());
    EXPECT_EQ(table->fixedUpdate_ClearLines, ScriptingClassOf<Core::FixedUpdate::ClearLines>());
    EXPECT_NE(table->earlyUpdate_ClearLines, table->fixedUpdate_ClearLines);
}

TEST_F(CoreScriptingClassesTest, MissingPhaseLeavesEveryClassNestedInItNull)
{
    SetScriptingManagerClassLookup(&WithoutEarlyUpdate);
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    EXPECT_EQ(table->earlyUpdate, nullptr);
    EXPECT_EQ(table->earlyUpdate_ClearLines, nullptr);
    EXPECT_EQ(table->earlyUpdate_ScriptRunDelayedStartupFrame, nullptr);
    EXPECT_NE(table->fixedUpdate_ClearLines, nullptr);
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Experimental.PlayerLoop.EarlyUpdate"));
    EXPECT_TRUE(Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Experimental.PlayerLoop.EarlyUpdate/ClearLines"));
    EXPECT_TRUE(
        Logged("Unable to find type [NuvexEngine.CoreModule.dll]NuvexEngine.Experimental.PlayerLoop.EarlyUpdate/ScriptRunDelayedStartupFrame"));
}

TEST_F(CoreScriptingClassesTest, PlayerLoopSystemTypesComeFromTheTableInLoopOrder)
{
    ScriptingClass* systems[kPlayerLoopSystemCount] = {};
    FillPlayerLoopSystemTypes(systems);
    struct Expected
    {
        int index;
        ScriptingClassPtr klass;
    };
    const Expected present[] = {
        {14, ScriptingClassOf<Core::EarlyUpdate::ClearLines>()},
        {30, ScriptingClassOf<Core::EarlyUpdate::ScriptRunDelayedStartupFrame>()},
        {38, ScriptingClassOf<Core::FixedUpdate::ClearLines>()},
        {68, ScriptingClassOf<Core::PreLateUpdate::NNetUpdate>()},
        {111, ScriptingClassOf<Core::PostLateUpdate::ProfilerEndFrame>()},
    };
    int found = 0;
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        if (systems[i] != nullptr)
            ++found;
    EXPECT_EQ(found, 5) << "the systems whose marker classes the test assemblies lack are null";
    for (const Expected& e : present)
        EXPECT_EQ(systems[e.index], e.klass) << "system " << e.index;
    EXPECT_EQ(GetPlayerLoopSystemClass(-1), nullptr);
    EXPECT_EQ(GetPlayerLoopSystemClass(kPlayerLoopSystemCount), nullptr);
}

TEST_F(CoreScriptingClassesTest, PlayerLoopPhaseClassesComeFromTheBarePhaseNames)
{
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhaseEarlyUpdate), ScriptingClassOf<Core::EarlyUpdate>());
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhaseFixedUpdate), ScriptingClassOf<Core::FixedUpdate>());
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhasePreLateUpdate), ScriptingClassOf<Core::PreLateUpdate>());
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhasePostLateUpdate), ScriptingClassOf<Core::PostLateUpdate>());
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhaseUpdate), nullptr) << "absent from the test assemblies";
    EXPECT_EQ(GetPlayerLoopPhaseClass(-1), nullptr);
    EXPECT_EQ(GetPlayerLoopPhaseClass(kPlayerLoopPhaseCount), nullptr);
}

TEST_F(CoreScriptingClassesTest, TwoGetsWithoutReloadReturnTheSameTable)
{
    CoreScriptingClasses* first = GetCoreScriptingClasses();
    m_Log.Clear();
    EXPECT_EQ(GetCoreScriptingClasses(), first);
    EXPECT_TRUE(m_Log.Entries().empty()) << "no lookup on the second get";
}
