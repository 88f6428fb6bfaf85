#include <gtest/gtest.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingLookupReport.h"

using namespace TestGame;
using namespace ScriptTest;

namespace
{
std::vector<std::string> s_Logged;
void CaptureLog(const DebugLogEntry& entry)
{
    s_Logged.push_back(entry.message);
}

struct LogCapture
{
    LogCapture()
    {
        s_Logged.clear();
        SetLogEntryObserver(CaptureLog);
    }
    ~LogCapture() { SetLogEntryObserver(nullptr); }
};

}  // namespace

TEST(ScriptingApi, FindsRegisteredClassesByAssemblyNamespaceAndName)
{
    ScriptingClassPtr actor = GameClass("Actor");
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor, ScriptingClassOf<Actor>());
    EXPECT_STREQ(ScriptingClassGetName(actor), "Actor");
    EXPECT_STREQ(ScriptingClassGetNamespace(actor), "Game");
    EXPECT_STREQ(ScriptingClassGetAssemblyName(actor), "Assembly-CSharp");
    EXPECT_STREQ(ScriptingImageGetName(ScriptingClassGetImage(actor)), "Assembly-CSharp.dll");
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Other", "Actor"), nullptr) << "namespace must match";
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "actor"), nullptr) << "names compare exactly";
    EXPECT_EQ(ScriptingClassFromName("Missing.dll", "Game", "Actor"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "Game", "Actor"), nullptr) << "another assembly lacks it";
}

TEST(ScriptingApi, MscorlibMeansTheCoreLibrary)
{
    ScriptingClassPtr string = ScriptingClassFromName("mscorlib.dll", "System", "String");
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(ScriptingClassGetImage(string), ScriptingGetCorlib());
    EXPECT_EQ(ScriptingClassOf<ScriptingString>(), string);
    EXPECT_EQ(ScriptingClassFromName("mscorlib.dll", "Game", "Actor"), nullptr);
}

TEST(ScriptingApi, NestedNamesWalkTheDeclaringClasses)
{
    ScriptingClassPtr stats = ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Stats");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats, ScriptingClassOf<Actor::Stats>());
    EXPECT_EQ(ScriptingClassGetDeclaringClass(stats), ScriptingClassOf<Actor>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Stats/Deep"), ScriptingClassOf<Actor::Stats::Deep>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor/Missing"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Missing/Stats"), nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Stats"), nullptr) << "nested classes are not top-level names";
    EXPECT_EQ(TypeName(ScriptingClassGetType(stats)), "Game.Actor/Stats");

    int count = ScriptingClassGetNestedClasses(ScriptingClassOf<Actor>(), [](ScriptingClassPtr, void*) {}, nullptr);
    EXPECT_EQ(count, 1);
}

TEST(ScriptingApi, InstalledManagerLookupAnswersPlainNames)
{
    SetScriptingManagerClassLookup([](const char* assembly, const char*, const char* name) -> ScriptingClassPtr {
        // A facade assembly that forwards to the game assembly.
        return strcmp(assembly, "Facade.dll") == 0 ? ScriptingImageClassFromName(ScriptingAssemblyOpen("Assembly-CSharp.dll"), "Game", name) : nullptr;
    });
    EXPECT_EQ(ScriptingClassFromName("Facade.dll", "Game", "Actor"), ScriptingClassOf<Actor>());
    EXPECT_EQ(ScriptingClassFromName("Facade.dll", "Game", "Actor/Stats"), ScriptingClassOf<Actor::Stats>());
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor"), nullptr);
    SetScriptingManagerClassLookup(nullptr);
    EXPECT_EQ(ScriptingClassFromName("Assembly-CSharp.dll", "Game", "Actor"), ScriptingClassOf<Actor>());
}

TEST(ScriptingApi, CheckedLookupsLogTheirMessages)
{
    LogCapture capture;
    EXPECT_NE(ScriptingClassFromNameChecked("Assembly-CSharp.dll", "Game", "Actor"), nullptr);
    EXPECT_TRUE(s_Logged.empty());
    EXPECT_EQ(ScriptingClassFromNameChecked("Assembly-CSharp.dll", "Game", "Nope"), nullptr);
    EXPECT_EQ(ScriptingCorlibClassChecked("System", "Nope"), nullptr);
    EXPECT_EQ(ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "Nope"), nullptr);
    EXPECT_EQ(ScriptingFindMethodByClassNameChecked("Assembly-CSharp.dll", "Game", "Actor", "Nope"), nullptr);
    ASSERT_EQ(s_Logged.size(), 4u);
    EXPECT_EQ(s_Logged[0], "Unable to find type [Assembly-CSharp.dll]Game.Nope");
    EXPECT_EQ(s_Logged[1], "Unable to find corlib type System.Nope");
    EXPECT_EQ(s_Logged[2], "Unable to find method Nope in corlib System.Collections.IEnumerator");
    EXPECT_EQ(s_Logged[3], "Unable to find method Nope in [Assembly-CSharp.dll]Game.Actor");
    EXPECT_NE(ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "MoveNext"), nullptr);
    EXPECT_NE(ScriptingCorlibMethodChecked("System", "IDisposable", "Dispose"), nullptr);
}

static std::vector<std::string> s_ScriptingApiConsole;
static bool ScriptingApiCaptureConsole(int, const char* format, va_list args)
{
    char line[512];
    vsnprintf(line, sizeof(line), format, args);
    s_ScriptingApiConsole.push_back(line);
    return false;
}

TEST(ScriptingApi, UnlistedMissesOfMissingClassesAreCountedPerAssemblyAndReportedOnce)
{
    LogCapture capture;
    s_ScriptingApiConsole.clear();
    ScriptingSetMissingLookupsListed(false);
    EXPECT_EQ(ScriptingClassFromNameChecked("Assembly-CSharp.dll", "Game", "Nope"), nullptr);
    EXPECT_EQ(ScriptingFindMethodByClassNameChecked("Assembly-CSharp.dll", "Game", "Nope", "Run"), nullptr);
    EXPECT_EQ(ScriptingCorlibClassChecked("System", "Nope"), nullptr);
    EXPECT_TRUE(s_Logged.empty()) << "classes the build lacks are only counted";
    // A member missing from a class that exists is a fault: always listed.
    EXPECT_EQ(ScriptingFindMethodByClassNameChecked("Assembly-CSharp.dll", "Game", "Actor", "Nope"), nullptr);
    ASSERT_EQ(s_Logged.size(), 1u);
    EXPECT_EQ(s_Logged[0], "Unable to find method Nope in [Assembly-CSharp.dll]Game.Actor");

    SetLogConsoleCallback(&ScriptingApiCaptureConsole);
    EXPECT_EQ(ScriptingReportMissingLookups(), 3);
    EXPECT_EQ(ScriptingReportMissingLookups(), 0) << "the counts start again";
    SetLogConsoleCallback(nullptr);
    ScriptingSetMissingLookupsListed(true);
    EXPECT_EQ(s_ScriptingApiConsole,
              (std::vector<std::string>{"2 script types and members of [Assembly-CSharp.dll] are not in this build (their subsystems are not built yet)\n",
                                        "1 script types and members of [mscorlib.dll] are not in this build (their subsystems are not built yet)\n"}));
}

TEST(ScriptingApi, AssemblySummariesCountTheRegisteredClassesByFileName)
{
    const int count = ScriptingGetAssemblySummaries(nullptr, 0);
    std::vector<ScriptingAssemblySummary> summaries(static_cast<size_t>(count));
    ASSERT_EQ(ScriptingGetAssemblySummaries(summaries.data(), count), count);
    bool game = false;
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            EXPECT_LT(std::strcmp(summaries[i - 1].fileName, summaries[i].fileName), 0);
        if (std::strcmp(summaries[i].fileName, "Assembly-CSharp.dll") == 0)
            game = summaries[i].classCount > 0;
    }
    EXPECT_TRUE(game) << "the test classes' assembly is counted";
}

TEST(ScriptingApi, FindMethodAppliesEveryFilter)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingClassPtr pitcher = ScriptingClassOf<Pitcher>();

    ScriptingMethodPtr damage1 = ScriptingFindMethod(actor, "Damage", 1);
    ScriptingMethodPtr damage2 = ScriptingFindMethod(actor, "Damage", 2);
    ASSERT_NE(damage1, nullptr);
    ASSERT_NE(damage2, nullptr);
    EXPECT_NE(damage1, damage2);
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", -1), damage1) << "any count: the first declared";
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", 0), nullptr) << "count 0 skips overloads with parameters";
    EXPECT_EQ(ScriptingFindMethod(actor, "damage", -1), nullptr) << "case-sensitive";

    EXPECT_NE(ScriptingFindMethod(actor, "Add", -1, kScriptingMethodStaticOnly), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "Add", -1, kScriptingMethodInstanceOnly), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "GetHealth", -1, kScriptingMethodStaticOnly), nullptr);
    EXPECT_NE(ScriptingFindMethod(actor, "GetHealth", -1, kScriptingMethodInstanceOnly), nullptr);
    EXPECT_NE(ScriptingFindMethod(actor, "Reset", -1, kScriptingMethodStaticOnly | kScriptingMethodNoParameters), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "SetHealth", -1, kScriptingMethodNoParameters), nullptr);
    EXPECT_EQ(ScriptingFindMethod(actor, "Damage", -1, kScriptingMethodNoParameters), nullptr);

    // Base classes: searched unless flag 8.
    EXPECT_EQ(ScriptingFindMethod(pitcher, "GetHealth", -1, 0), ScriptingFindMethodByName(actor, "GetHealth"));
    EXPECT_EQ(ScriptingFindMethod(pitcher, "GetHealth", -1, kScriptingMethodNoBaseClasses), nullptr);
    EXPECT_EQ(ScriptingMethodGetClass(ScriptingFindMethod(pitcher, "Update", -1, 0)), pitcher) << "the class's own first";
    EXPECT_EQ(ScriptingFindMethodWithFlags(pitcher, "Update", kScriptingMethodNoBaseClasses), ScriptingFindMethod(pitcher, "Update", -1, 0));

    EXPECT_EQ(ScriptingFindMethodByName(actor, "Generic"), nullptr) << "generic definitions are skipped";
    EXPECT_EQ(ScriptingFindMethodByName(nullptr, "Update"), nullptr);
    EXPECT_EQ(ScriptingFindMethodUpTo("GetHealth", pitcher, actor), nullptr) << "stops before the stop class";
    EXPECT_EQ(ScriptingFindMethodUpTo("GetHealth", pitcher, nullptr), ScriptingFindMethodByName(actor, "GetHealth"));
    EXPECT_EQ(ScriptingFindMethodByClassName("Assembly-CSharp.dll", "Game", "Pitcher", "SetHealth"), ScriptingFindMethodByName(actor, "SetHealth"));
    EXPECT_EQ(GetScriptingManagerMethodLookup("Assembly-CSharp.dll", "Game", "Pitcher", "Hit"), ScriptingFindMethodByName(pitcher, "Hit"));
    EXPECT_EQ(GetScriptingManagerMethodLookup("Assembly-CSharp.dll", "Game", "Actor/Stats", "Update"), nullptr) << "no nesting";
}

TEST(ScriptingApi, MethodsDescribeTheirSignature)
{
    ScriptingClassPtr actor = ScriptingClassOf<Actor>();
    ScriptingMethodPtr damage2 = ScriptingFindMethod(actor, "Damage", 2);
    EXPECT_STREQ(ScriptingMethodGetName(damage2), "Damage");
    EXPECT_EQ(ScriptingMethodGetParamCount(damage2), 2);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetParamType(damage2, 0)), kScriptingTypeI4);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetParamType(damage2, 1)), kScriptingTypeR4);
    EXPECT_EQ(ScriptingMethodGetParamType(damage2, 2), nullptr);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetReturnType(damage2)), kScriptingTypeVoid);
    EXPECT_TRUE(ScriptingMethodIsInstance(damage2));
    EXPECT_FALSE(ScriptingMethodIsInstance(ScriptingFindMethodByName(actor, "Add")));

    ScriptingMethodPtr move = ScriptingFindMethodByName(actor, "Move");
    EXPECT_FALSE(ScriptingTypeIsByRef(ScriptingMethodGetParamType(move, 0))) << "const& is by value";
    ScriptingMethodPtr read = ScriptingFindMethodByName(actor, "ReadPosition");
    EXPECT_TRUE(ScriptingTypeIsByRef(ScriptingMethodGetParamType(read, 0)));
    EXPECT_EQ(TypeName(ScriptingMethodGetParamType(read, 0)), "Game.Vector3&");
    EXPECT_EQ(ScriptingClassGetValueSize(ScriptingClassFromType(ScriptingMethodGetParamType(read, 0))), 12);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetReturnType(ScriptingFindMethodByName(actor, "Describe"))), kScriptingTypeString);

    ScriptingMethodPtr ctor = ScriptingFindMethod(actor, ".ctor", 0, kScriptingMethodNoBaseClasses);
    ASSERT_NE(ctor, nullptr) << "every class has a default constructor";
    EXPECT_STREQ(ScriptingMethodGetName(ScriptingClassGetMethodAt(actor, 0)), ".ctor");
}

TEST(ScriptingApi, VirtualOverrideIsTheObjectClassMethod)
{
    ScriptingMethodPtr baseKind = ScriptingFindMethodByName(ScriptingClassOf<Actor>(), "Kind");
    ScriptingObjectPtr pitcher = ScriptingObjectNew(ScriptingClassOf<Pitcher>());
    ScriptingObjectPtr actor = ScriptingObjectNew(ScriptingClassOf<Actor>());
    ScriptingMethodPtr override = ScriptingMethodGetVirtualOverride(pitcher, baseKind);
    EXPECT_EQ(ScriptingMethodGetClass(override), ScriptingClassOf<Pitcher>());
    EXPECT_EQ(ScriptingMethodGetVirtualOverride(actor, baseKind), baseKind);
    ScriptingMethodPtr getHealth = ScriptingFindMethodByName(ScriptingClassOf<Actor>(), "GetHealth");
    EXPECT_EQ(ScriptingMethodGetVirtualOverride(pitcher, getHealth), getHealth) << "not virtual";

    ScriptingMethodPtr hit = ScriptingFindMethodByName(ScriptingClassOf<IHittable>(), "Hit");
    EXPECT_EQ(ScriptingMethodGetClass(ScriptingMethodGetVirtualOverride(pitcher, hit)), ScriptingClassOf<Pitcher>());
}
