#include "Runtime/Scripting/CodeManager.h"
#include <cstring>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"
#include "Runtime/Scripting/ScriptingProxyRegistry.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Utilities/ApplicationFolderPaths.h"

// ---------------------------------------------------------------------------
// The bridge's script classes (ScriptApiTestClasses.h, ScriptingBridgeTestFixture.h)
// ---------------------------------------------------------------------------

namespace ScriptApiTest
{
namespace Core
{
StackTraceUtilityState& StackTraces()
{
    static StackTraceUtilityState s_State;
    return s_State;
}

namespace
{
[[noreturn]] void RaiseForStackTraceTest(const char* what)
{
    ScriptingRaiseException(ScriptingCreateArgumentException("%s failed", what));
}

std::string QualifiedClassName(ScriptingClassPtr klass)
{
    std::string name = ScriptingClassGetNamespace(klass);
    if (!name.empty())
        name += ".";
    return name + ScriptingClassGetName(klass);
}
}  // namespace

ScriptingStringPtr StackTraceUtility::ExtractStackTrace()
{
    if (StackTraces().extractStackTraceThrows)
        RaiseForStackTraceTest("ExtractStackTrace");
    return ScriptingStringNew(StackTraces().currentStackTrace.c_str());
}

ScriptingStringPtr StackTraceUtility::PostprocessStacktrace(ScriptingStringPtr stackTrace, bool stripEngineFrames)
{
    if (StackTraces().postprocessThrows)
        RaiseForStackTraceTest("PostprocessStacktrace");
    const std::string text = ScriptingStringToUtf8(stackTrace);
    return ScriptingStringNew(((stripEngineFrames ? "stripped:" : "kept:") + text).c_str());
}

void StackTraceUtility::ExtractStringFromExceptionInternal(ScriptingObject* exception, ScriptingStringPtr& message,
                                                           ScriptingStringPtr& stackTrace)
{
    ++StackTraces().extractStringCalls;
    if (StackTraces().extractStringThrows)
        RaiseForStackTraceTest("ExtractStringFromExceptionInternal");
    ScriptNotNull(exception);
    message = ScriptingStringNew(
        (QualifiedClassName(ScriptingObjectGetClass(exception)) + ": " + ScriptingExceptionGetMessage(exception)).c_str());
    stackTrace = ScriptingStringNew(StackTraces().currentStackTrace.c_str());
}

void StackTraceUtility::SetProjectFolder(ScriptingStringPtr folder)
{
    StackTraces().projectFolders.push_back(ScriptingStringToUtf8(folder));
    Record("StackTraceUtility.SetProjectFolder " + ScriptingStringToUtf8(folder));
}

ScriptingSystemType* AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType* type)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(ScriptNotNull(type));
    if (strcmp(ScriptingClassGetName(klass), "Throws") == 0)
        RaiseForStackTraceTest("GetParentTypeDisallowingMultipleInclusion");
    return strcmp(ScriptingClassGetName(klass), "Unique") == 0 ? type : nullptr;
}

ScriptingArrayOf<ScriptingSystemType*>* AttributeHelperEngine::GetRequiredComponents(ScriptingSystemType* type)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(ScriptNotNull(type));
    if (strcmp(ScriptingClassGetName(klass), "Throws") == 0)
        RaiseForStackTraceTest("GetRequiredComponents");
    auto* required = ScriptNewArray<ScriptingSystemType*>(1);
    (*required)[0] = static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<Transform>()));
    return required;
}

int32_t AttributeHelperEngine::GetDefaultExecutionOrderFor(ScriptingSystemType* type)
{
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(ScriptNotNull(type));
    if (strcmp(ScriptingClassGetName(klass), "Throws") == 0)
        RaiseForStackTraceTest("GetDefaultExecutionOrderFor");
    return 7;
}

void UnhandledExceptionHandler::RegisterUECatcher()
{
    Record("UnhandledExceptionHandler.RegisterUECatcher");
}
}  // namespace Core
}  // namespace ScriptApiTest

#define CODEMANAGER_TEST_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::Behaviour, ScriptApiTest::Core::Component, CODEMANAGER_TEST_CORE, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::CodeBehaviour, ScriptApiTest::Core::Behaviour, CODEMANAGER_TEST_CORE, "NuvexEngine", "CodeBehaviour");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::ScriptableObject, ScriptApiTest::Core::Object, CODEMANAGER_TEST_CORE, "NuvexEngine", "ScriptableObject");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::GameObject, ScriptApiTest::Core::Object, CODEMANAGER_TEST_CORE, "NuvexEngine", "GameObject");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::Transform, ScriptApiTest::Core::Component, CODEMANAGER_TEST_CORE, "NuvexEngine", "Transform");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::TextAsset, ScriptApiTest::Core::Object, CODEMANAGER_TEST_CORE, "NuvexEngine", "TextAsset");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::NuvexException, ScriptingExceptionObject, CODEMANAGER_TEST_CORE, "NuvexEngine", "NuvexException");
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::StackTraceUtility, ScriptingObject, CODEMANAGER_TEST_CORE, "NuvexEngine", "StackTraceUtility");
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::StackTraceUtility, ExtractStackTrace);
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::StackTraceUtility, PostprocessStacktrace);
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::StackTraceUtility, ExtractStringFromExceptionInternal);
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::StackTraceUtility, SetProjectFolder);
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::AttributeHelperEngine, ScriptingObject, CODEMANAGER_TEST_CORE, "NuvexEngine", "AttributeHelperEngine");
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::AttributeHelperEngine, GetParentTypeDisallowingMultipleInclusion);
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::AttributeHelperEngine, GetRequiredComponents);
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::AttributeHelperEngine, GetDefaultExecutionOrderFor);
NUVEX_SCRIPT_CLASS(ScriptApiTest::Core::UnhandledExceptionHandler, ScriptingObject, CODEMANAGER_TEST_CORE, "NuvexEngine", "UnhandledExceptionHandler");
NUVEX_SCRIPT_METHOD(ScriptApiTest::Core::UnhandledExceptionHandler, RegisterUECatcher);
#undef CODEMANAGER_TEST_CORE

NUVEX_SCRIPT_CLASS(BridgeTest::FacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "FacadeMarker");
#define CODEMANAGER_TEST_MODULE "NuvexEngine.BridgeTestModule.dll"
NUVEX_SCRIPT_CLASS(BridgeTest::Tile, ScriptApiTest::Core::Object, CODEMANAGER_TEST_MODULE, "NuvexEngine.Tilemaps", "BridgeTile");
NUVEX_SCRIPT_CLASS(BridgeTest::VideoClip, ScriptApiTest::Core::Object, CODEMANAGER_TEST_MODULE, "NuvexEngine.Video", "BridgeClip");
NUVEX_SCRIPT_CLASS(BridgeTest::AudioClip, ScriptApiTest::Core::Object, CODEMANAGER_TEST_MODULE, "NuvexEngine.Audio", "BridgeClip");
NUVEX_SCRIPT_CLASS(BridgeTest::NotAnObject, ScriptingObject, CODEMANAGER_TEST_MODULE, "NuvexEngine", "BridgeNotObject");
NUVEX_SCRIPT_CLASS(BridgeTest::Shared, ScriptApiTest::Core::Object, CODEMANAGER_TEST_MODULE, "NuvexEngine", "BridgeShared");
NUVEX_SCRIPT_CLASS(BridgeTest::EngineCamera, ScriptApiTest::Core::Component, CODEMANAGER_TEST_MODULE, "NuvexEngine", "Camera");
#undef CODEMANAGER_TEST_MODULE
NUVEX_SCRIPT_CLASS(BridgeTest::Collision, ScriptingObject, "NuvexEngine.PhysicsModule.dll", "NuvexEngine", "Collision");
NUVEX_SCRIPT_CLASS(BridgeTest::Collision2D, ScriptingObject, "NuvexEngine.Physics2DModule.dll", "NuvexEngine", "Collision2D");
#define CODEMANAGER_TEST_GAME "Bridge.Game.dll"
NUVEX_SCRIPT_CLASS(BridgeTest::PlainCamera, ScriptingObject, CODEMANAGER_TEST_GAME, "Game", "Camera");
NUVEX_SCRIPT_CLASS(BridgeTest::ScriptCamera, ScriptApiTest::Core::CodeBehaviour, CODEMANAGER_TEST_GAME, "GameScripts", "Camera");
NUVEX_SCRIPT_CLASS(BridgeTest::Settings, ScriptApiTest::Core::ScriptableObject, CODEMANAGER_TEST_GAME, "Game", "Settings");
NUVEX_SCRIPT_CLASS(BridgeTest::Unnamespaced, ScriptApiTest::Core::ScriptableObject, CODEMANAGER_TEST_GAME, "", "Unnamespaced");
NUVEX_SCRIPT_CLASS(BridgeTest::ScriptTextAsset, ScriptApiTest::Core::ScriptableObject, CODEMANAGER_TEST_GAME, "GameScripts", "TextAsset");
NUVEX_SCRIPT_CLASS(BridgeTest::Unique, ScriptApiTest::Core::CodeBehaviour, CODEMANAGER_TEST_GAME, "Game", "Unique");
NUVEX_SCRIPT_CLASS(BridgeTest::Throws, ScriptApiTest::Core::CodeBehaviour, CODEMANAGER_TEST_GAME, "Game", "Throws");
NUVEX_SCRIPT_CLASS(BridgeTest::Plain, ScriptApiTest::Core::CodeBehaviour, CODEMANAGER_TEST_GAME, "Game", "Plain");
#undef CODEMANAGER_TEST_GAME

// ---------------------------------------------------------------------------
// CodeManager
// ---------------------------------------------------------------------------

using namespace bridgetests;

namespace
{
namespace Core = ScriptApiTest::Core;

// Records the steps PostLoadSetup takes in the shared call list, while a
// test of this file runs (the load callbacks stay registered for the process).
bool s_CodeManagerTestRecording = false;
void CodeManagerTestFill()
{
    if (s_CodeManagerTestRecording)
        ScriptApiTest::Calls().push_back("load callbacks");
}
void CodeManagerTestRelease()
{
    if (s_CodeManagerTestRecording)
        ScriptApiTest::Calls().push_back("unload callbacks");
}
void CodeManagerTestProxyLookup(void*)
{
    ScriptApiTest::Calls().push_back("proxy lookups");
}
void CodeManagerTestProxyCleanup(void*)
{
    ScriptApiTest::Calls().push_back("proxy cleanups");
}
void CodeManagerTestBackends()
{
    ScriptApiTest::Calls().push_back("transfer backends");
}
void CodeManagerTestTypesLoaded()
{
    // Everything before it is in place when the callbacks run.
    const bool maps = GetScriptClassForNativeType(TypeOf<GameObject>()) == ScriptingClassOf<Core::GameObject>();
    ScriptApiTest::Calls().push_back(std::string("types loaded") + (maps ? " after the class maps" : ""));
}

class CodeManagerTest : public ScriptingBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptingBridgeTest::SetUp();
        SetProjectFolderPath("");
        s_CodeManagerTestRecording = true;
    }
    void TearDown() override
    {
        ScriptingBridgeTest::TearDown();
        s_CodeManagerTestRecording = false;
        SetProjectFolderPath("");
        SetScriptingTransferBackendsCreator(nullptr);
        GetGlobalCallbacks().scriptingTypesLoaded.Unregister(&CodeManagerTestTypesLoaded);
    }
};

ScriptingImagePtr Image(const char* name)
{
    return ScriptingAssemblyOpen(name);
}
}  // namespace

TEST_F(CodeManagerTest, TheManagerTakesSlotFiveAndLeavesIt)
{
    EXPECT_EQ(GetCodeManagerIfExists(), nullptr);
    CodeManager* manager = MakeManager({}, {});
    EXPECT_EQ(GetManagerBySlot(kScriptingManagerSlot), manager);
    EXPECT_EQ(GetCodeManagerIfExists(), manager);
    EXPECT_EQ(&GetCodeManager(), manager);
    DestroyObjectImmediateInternal(manager);
    EXPECT_EQ(GetCodeManagerIfExists(), nullptr);
}

TEST_F(CodeManagerTest, FindClassAnswersTheCoreLibraryForMscorlibEvenWhenNotListed)
{
    CodeManager* manager = MakeManager({kBridgeFacade}, {0});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(manager->FindClass("mscorlib.dll", "System", "Int32"), ScriptingClassOf<int32_t>());
    EXPECT_EQ(ScriptingClassFromName("mscorlib.dll", "System", "String"), ScriptingClassOf<ScriptingString>());
    EXPECT_EQ(manager->FindClass("Unlisted.dll", "System", "Int32"), nullptr) << "an assembly outside the list has no classes";
}

TEST_F(CodeManagerTest, AssemblyZeroFallsBackOverTheAssembliesWhoseTypeWordHasBitOneOrTwo)
{
    struct Case
    {
        int32_t moduleType;
        bool forwarded;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {4, true}, {6, true}, {8, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.moduleType);
        CodeManager* manager = MakeManager({kBridgeFacade, kBridgeGame, kBridgeTestModule}, {0, 0, c.moduleType});
        manager->PostLoadSetup(kDefaultPostLoadSetup);
        EXPECT_EQ(manager->FindClass(kBridgeFacade, "NuvexEngine", "FacadeMarker"), ScriptingClassOf<BridgeTest::FacadeMarker>())
            << "assembly 0's own classes first";
        EXPECT_EQ(manager->FindClass(kBridgeFacade, "NuvexEngine.Tilemaps", "BridgeTile"),
                  c.forwarded ? ScriptingClassOf<BridgeTest::Tile>() : nullptr);
        EXPECT_EQ(manager->FindClass(kBridgeGame, "NuvexEngine.Tilemaps", "BridgeTile"), nullptr)
            << "only assembly 0 falls back";
        EXPECT_EQ(manager->FindClass(kBridgeTestModule, "NuvexEngine.Tilemaps", "BridgeTile"), ScriptingClassOf<BridgeTest::Tile>());
        DestroyObjectImmediateInternal(manager);
    }
}

TEST_F(CodeManagerTest, EachLoadedAssemblyIsFoundByItsStoredNameAndItsFileStem)
{
    CodeManager* manager = MakeManager({kBridgeFacade, "Managed/Bridge.Game.dll"}, {0, 0});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    const ScriptingClassPtr settings = ScriptingClassOf<BridgeTest::Settings>();
    EXPECT_EQ(manager->FindClass("Managed/Bridge.Game.dll", "Game", "Settings"), settings) << "the name as stored";
    EXPECT_EQ(manager->FindClass("Bridge.Game", "Game", "Settings"), settings) << "the file name without folder and extension";
    EXPECT_EQ(manager->FindClass("Bridge.Game.dll", "Game", "Settings"), nullptr) << "no third key";
    EXPECT_EQ(manager->GetAssemblyName(1), "Managed/Bridge.Game.dll");
    EXPECT_EQ(manager->GetAssemblyIndex(Image(kBridgeGame)), 1);
}

TEST_F(CodeManagerTest, EmptyAndUnknownNamesKeepTheirPlaceWithoutAnImage)
{
    CodeManager* manager = MakeManager({kBridgeFacade, "", "Missing.dll", kBridgeGame}, {0, 0, 0, 0});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(manager->GetAssemblyImage(1), nullptr);
    EXPECT_EQ(manager->GetAssemblyImage(2), nullptr) << "an assembly that does not open leaves no image and start-up goes on";
    EXPECT_EQ(manager->GetAssemblyImage(3), Image(kBridgeGame));
    EXPECT_EQ(manager->GetAssemblyIndex(Image(kBridgeGame)), 3) << "the empty name kept its index";
    EXPECT_EQ(manager->GetAssemblyName(2), "") << "no image, no name";
    EXPECT_EQ(manager->GetAssemblyName(3), kBridgeGame);
    EXPECT_EQ(manager->GetAssemblyName(-1), "");
    EXPECT_EQ(manager->GetAssemblyName(9), "");
    EXPECT_EQ(manager->GetAssemblyIndex(Image(kBridgeTestModule)), -1);
    EXPECT_EQ(manager->FindClass("Missing.dll", "Game", "Settings"), nullptr);
    EXPECT_EQ(manager->FindClass("Missing", "Game", "Settings"), nullptr);
}

TEST_F(CodeManagerTest, AFacadeWithoutClassesOfItsOwnStillForwardsToTheModules)
{
    // The player's facade holds no class: its name must still answer.
    CodeManager* manager = MakeManager({"NuvexEngine.Facade.dll", kBridgeCoreModule}, {0, kBridgeModuleType});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(manager->GetAssemblyImage(0), nullptr);
    EXPECT_EQ(manager->FindClass("NuvexEngine.Facade.dll", "NuvexEngine", "UnhandledExceptionHandler"),
              ScriptingClassOf<Core::UnhandledExceptionHandler>());
    EXPECT_EQ(manager->FindClass("NuvexEngine.Facade.dll", "Game", "Settings"), nullptr) << "only the modules are searched";
    EXPECT_EQ(manager->GetAssemblyName(0), "") << "no image, no name";
}

TEST_F(CodeManagerTest, AKeyClaimedTwiceKeepsItsFirstAssembly)
{
    // Both entries open the same image; the file stem "Bridge.Game" of the
    // later one is already taken by the earlier.
    CodeManager* manager = MakeManager({kBridgeFacade, "Old/Bridge.Game.dll", "New/Bridge.Game.dll"}, {0, 0, 0});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(manager->GetAssemblyImage(1), manager->GetAssemblyImage(2));
    EXPECT_EQ(manager->GetAssemblyIndex(Image(kBridgeGame)), 1);
    EXPECT_EQ(manager->FindClass("New/Bridge.Game.dll", "Game", "Settings"), ScriptingClassOf<BridgeTest::Settings>());
}

TEST_F(CodeManagerTest, ClassLookupsOfTheRuntimeGoThroughTheManagerWhileItExists)
{
    // Before: the runtime's own rule (the image of that file name).
    EXPECT_EQ(ScriptingClassFromName(kBridgeGame, "Game", "Settings"), ScriptingClassOf<BridgeTest::Settings>());
    CodeManager* manager = MakeManager({kBridgeFacade, kBridgeCoreModule}, {0, kBridgeModuleType});
    EXPECT_EQ(ScriptingClassFromName(kBridgeGame, "Game", "Settings"), nullptr) << "the game assembly is not listed";
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_EQ(ScriptingClassFromName(kBridgeFacade, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ClearLines"),
              ScriptingClassOf<Core::EarlyUpdate::ClearLines>())
        << "nested names walk from the class the manager found through the facade";
    EXPECT_EQ(GetScriptingManagerMethodLookup(kBridgeFacade, "NuvexEngine", "UnhandledExceptionHandler", "RegisterUECatcher"),
              ScriptingFindMethodByName(ScriptingClassOf<Core::UnhandledExceptionHandler>(), "RegisterUECatcher"));
    DestroyObjectImmediateInternal(manager);
    EXPECT_EQ(ScriptingClassFromName(kBridgeGame, "Game", "Settings"), ScriptingClassOf<BridgeTest::Settings>())
        << "the runtime's own rule again";
}

TEST_F(CodeManagerTest, TheEngineExceptionComesFromTheCoreModuleOfTheAssemblyList)
{
    CodeManager* manager = MakeManager({kBridgeFacade}, {0});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    ScriptingExceptionPtr plain = ScriptingCreateNuvexException("code %d", 3);
    EXPECT_EQ(ScriptingObjectGetClass(plain), ScriptingCorlibClassChecked("System", "Exception"))
        << "the core module is not loaded: the core library's exception";
    EXPECT_EQ(ScriptingExceptionGetMessage(plain), "code 3");
    DestroyObjectImmediateInternal(manager);

    manager = MakeManager({kBridgeFacade, kBridgeCoreModule}, {0, kBridgeModuleType});
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    ScriptingExceptionPtr engine = ScriptingCreateNuvexException("code %d", 4);
    EXPECT_EQ(ScriptingObjectGetClass(engine), ScriptingClassOf<Core::NuvexException>());
    EXPECT_EQ(ScriptingExceptionGetMessage(engine), "code 4");
}

TEST_F(CodeManagerTest, PostLoadSetupRunsItsStepsInOrder)
{
    RegisterScriptingLoadCallbacks(&CodeManagerTestFill, &CodeManagerTestRelease);
    GetScriptingProxyRegistry()->Register("CodeManagerTestProxy", &CodeManagerTestProxyLookup, &CodeManagerTestProxyCleanup, nullptr);
    SetScriptingTransferBackendsCreator(&CodeManagerTestBackends);
    GetGlobalCallbacks().scriptingTypesLoaded.Register(&CodeManagerTestTypesLoaded);
    SetProjectFolderPath("/games/nuvex");

    MakeLoadedManager();
    const std::vector<std::string> expected = {
        "NuvexSynchronizationContext.InitializeSynchronizationContext",
        "UnhandledExceptionHandler.RegisterUECatcher",
        "load callbacks",
        "proxy lookups",
        "StackTraceUtility.SetProjectFolder /games/nuvex/",
        "transfer backends",
        "types loaded after the class maps",
    };
    EXPECT_EQ(ScriptApiTest::Calls(), expected);
}

TEST_F(CodeManagerTest, AnEmptyProjectFolderIsHandedOnWithoutASlash)
{
    MakeLoadedManager();
    EXPECT_EQ(ScriptApiTest::Core::StackTraces().projectFolders, std::vector<std::string>{""});
}

TEST_F(CodeManagerTest, ExceptionsOfTheStartUpCallsAreLoggedAndStartUpGoesOn)
{
    ScriptApiTest::LogCapture log;
    ScriptApiTest::ThrowNext() = true;  // InitializeSynchronizationContext raises
    CodeManager* manager = MakeLoadedManager();
    std::vector<std::string> exceptions;
    for (const ScriptApiTest::LogCapture::Entry& entry : log.Entries())
        if (entry.mode == kScriptingExceptionLogMode)
            exceptions.push_back(entry.message);
    EXPECT_EQ(exceptions, std::vector<std::string>{
                              "System.InvalidOperationException: NuvexSynchronizationContext.InitializeSynchronizationContext failed"});
    EXPECT_EQ(ScriptApiTest::Calls()[1], "UnhandledExceptionHandler.RegisterUECatcher");
    EXPECT_NE(manager->GetCommonClasses().string, nullptr) << "the common classes were filled";
}

TEST_F(CodeManagerTest, TheCommonClassesTableHolds33EntriesInItsOrder)
{
    static_assert(sizeof(ScriptingManagerClassTable) == 33 * sizeof(void*));
    EXPECT_EQ(GetScriptingManagerClassTable().string, nullptr) << "no manager, an empty table";
    ScriptApiTest::LogCapture log;
    CodeManager* manager = MakeLoadedManager();
    const ScriptingManagerClassTable& table = GetScriptingManagerClassTable();
    EXPECT_EQ(&table, &manager->GetCommonClasses());
    EXPECT_EQ(table.engineCoreModuleImage, Image(kBridgeCoreModule)) << "the image of NuvexEngine.Object";
    struct Entry
    {
        ScriptingClassPtr klass;
        const char* ns;
        const char* name;
    };
    const Entry classes[] = {
        {table.enumClass, "System", "Enum"},
        {table.iEnumerator, "System.Collections", "IEnumerator"},
        {table.systemObject, "System", "Object"},
        {table.systemType, "System", "Type"},
        {table.valueType, "System", "ValueType"},
        {table.attribute, "System", "Attribute"},
        {table.fixedBufferAttribute, "System.Runtime.CompilerServices", "FixedBufferAttribute"},
        {table.intPtr, "System", "IntPtr"},
        {table.uInt16, "System", "UInt16"},
        {table.uInt32, "System", "UInt32"},
        {table.uInt64, "System", "UInt64"},
        {table.int16, "System", "Int16"},
        {table.int32, "System", "Int32"},
        {table.int64, "System", "Int64"},
        {table.boolean, "System", "Boolean"},
        {table.multicastDelegate, "System", "MulticastDelegate"},
        {table.attributeUsageAttribute, "System", "AttributeUsageAttribute"},
        {table.hashtable, "System.Collections", "Hashtable"},
        {table.arrayList, "System.Collections", "ArrayList"},
        {table.dateTime, "System", "DateTime"},
        {table.iDictionary, "System.Collections", "IDictionary"},
        {table.iList, "System.Collections", "IList"},
        {table.sByte, "System", "SByte"},
        {table.byte, "System", "Byte"},
        {table.charClass, "System", "Char"},
        {table.string, "System", "String"},
        {table.single, "System", "Single"},
        {table.doubleClass, "System", "Double"},
    };
    for (const Entry& e : classes)
    {
        ASSERT_NE(e.klass, nullptr) << e.name;
        EXPECT_STREQ(ScriptingClassGetNamespace(e.klass), e.ns);
        EXPECT_STREQ(ScriptingClassGetName(e.klass), e.name);
        EXPECT_EQ(ScriptingClassGetImage(e.klass), ScriptingGetCorlib()) << e.name;
    }
    EXPECT_EQ(table.singleArray, ScriptingClassGetArrayClass(table.single, 1));
    EXPECT_STREQ(ScriptingMethodGetName(table.iEnumerator_MoveNext), "MoveNext");
    EXPECT_EQ(ScriptingMethodGetClass(table.iEnumerator_MoveNext), table.iEnumerator);
    EXPECT_STREQ(ScriptingMethodGetName(table.iEnumerator_get_Current), "get_Current");
    EXPECT_STREQ(ScriptingMethodGetName(table.iDisposable_Dispose), "Dispose");
    for (const std::string& message : log.Messages())
        EXPECT_NE(message.rfind("Unable to find corlib", 0), 0u) << message;
}

TEST_F(CodeManagerTest, TheLogGetsTheScriptStackTraceCallbackUntilTheManagerGoes)
{
    CodeManager* manager = MakeLoadedManager();
    ScriptApiTest::Core::StackTraces().currentStackTrace = "at Game.Player.Update()";
    {
        ScriptApiTest::LogCapture log;
        DebugStringToFile("walked off the field", kLogModeError);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].stackTrace, "at Game.Player.Update()\n[ line -1]");
    }
    DestroyObjectImmediateInternal(manager);
    ScriptApiTest::LogCapture log;
    DebugStringToFile("walked off the field", kLogModeError);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].stackTrace, "") << "the callback was removed";
}

TEST_F(CodeManagerTest, TeardownCleansUpTheProxiesBeforeTheUnloadCallbacksAndClearsTheTable)
{
    RegisterScriptingLoadCallbacks(&CodeManagerTestFill, &CodeManagerTestRelease);
    GetScriptingProxyRegistry()->Register("CodeManagerTestProxy", &CodeManagerTestProxyLookup, &CodeManagerTestProxyCleanup, nullptr);
    CodeManager* manager = MakeLoadedManager();
    ScriptApiTest::Calls().clear();
    DestroyObjectImmediateInternal(manager);
    EXPECT_EQ(ScriptApiTest::Calls(), (std::vector<std::string>{"proxy cleanups", "unload callbacks"}));
    EXPECT_EQ(GetScriptingManagerClassTable().string, nullptr);
    EXPECT_EQ(GetCoreScriptingClassesIfExists(), nullptr) << "the core table went with the unload callbacks";
}

TEST_F(CodeManagerTest, ScriptsStaySortedAndUnique)
{
    CodeManager* manager = MakeManager({}, {});
    EXPECT_TRUE(manager->InsertScript(-20));
    EXPECT_TRUE(manager->InsertScript(-40));
    EXPECT_TRUE(manager->InsertScript(12));
    EXPECT_FALSE(manager->InsertScript(-20));
    ASSERT_EQ(manager->GetScripts().size(), 3u);
    EXPECT_EQ(manager->GetScripts()[0].instanceID, -40);
    EXPECT_EQ(manager->GetScripts()[1].instanceID, -20);
    EXPECT_EQ(manager->GetScripts()[2].instanceID, 12);
}

TEST_F(CodeManagerTest, ScriptCachesAreListedUntilOnlyTheTableHoldsThem)
{
    CodeManager* manager = MakeManager({}, {});
    ScriptCacheTable& table = manager->GetScriptCacheTable();
    const ScriptingClassPtr klass = ScriptingClassOf<BridgeTest::Plain>();
    CodeScriptCache* cache = CodeScriptCache::Create(klass);  // the user's reference
    EXPECT_EQ(table.Insert(cache), cache);
    EXPECT_EQ(cache->GetReferenceCount(), 2) << "the table holds one reference";
    EXPECT_EQ(cache->GetKey(), ~static_cast<uint64_t>(reinterpret_cast<uintptr_t>(klass)));
    CodeScriptCache* other = CodeScriptCache::Create(klass);
    EXPECT_EQ(table.Insert(other), cache) << "one cache per class";
    other->Release();
    EXPECT_EQ(table.Find(klass), cache);
    EXPECT_EQ(table.Find(ScriptingClassOf<BridgeTest::Unique>()), nullptr);

    table.Release(klass);
    EXPECT_EQ(table.Find(klass), cache) << "still used elsewhere";
    cache->Release();
    table.Release(klass);
    EXPECT_EQ(table.Find(klass), nullptr) << "only the table held it: removed and freed";
    EXPECT_EQ(table.GetCount(), 0u);
}

TEST_F(CodeManagerTest, TheSerializedFormIsVersion3ByteForByte)
{
    CodeManager* manager = MakeManager({kBridgeFacade, "", "Managed/Bridge.Game.dll"}, {0, 2, 6});
    manager->InsertScript(-20);
    manager->InsertScript(-44);
    BridgeBytes expected;
    expected.Int32(2).Int32(-44).Int64(0).Int32(-20).Int64(0);  // m_Scripts: {instance ID, 0} pairs outside a file
    expected.Int32(3).Text(kBridgeFacade).Text("").Text("Managed/Bridge.Game.dll");
    expected.Int32(3).Int32(0).Int32(2).Int32(6);
    EXPECT_EQ(WriteObjectBytes(*manager), expected.Get());
    EXPECT_EQ(CodeManager::kSerializedVersion, 3);

    CodeManager* copy = MakeManager({}, {});
    EXPECT_FALSE(ReadObjectBytes(*copy, expected.Get()));
    EXPECT_EQ(WriteObjectBytes(*copy), expected.Get()) << "read back unchanged";
    ASSERT_EQ(copy->GetAssemblyCount(), 3u);
    EXPECT_EQ(copy->GetAssemblyNameAt(2), "Managed/Bridge.Game.dll");
    EXPECT_EQ(copy->GetAssemblyType(2), 6);
}

TEST_F(CodeManagerTest, RoundTripsThroughEveryBackend)
{
    CodeManager* manager = MakeManager({kBridgeFacade, "", "Managed/Bridge.Game.dll"}, {0, 2, 6});
    manager->InsertScript(-20);
    manager->InsertScript(-44);
    CodeManager* viaTree = MakeManager({}, {});
    transfertests::ExpectTransferRoundTrip(*manager, *MakeManager({}, {}), *viaTree);
    ASSERT_EQ(viaTree->GetAssemblyCount(), 3u);
    EXPECT_EQ(viaTree->GetAssemblyType(1), 2);
    ASSERT_EQ(viaTree->GetScripts().size(), 2u);
    EXPECT_EQ(viaTree->GetScripts()[0].instanceID, -44);
}

TEST_F(CodeManagerTest, RemappingVisitsEveryScriptAndWritesBackOnlyWhenAsked)
{
    class Shift : public GenerateIDFunctor
    {
    public:
        int32_t GenerateInstanceID(int32_t instanceID, int32_t) override
        {
            seen.push_back(instanceID);
            return instanceID - 1000;
        }
        std::vector<int32_t> seen;
    };
    CodeManager* manager = MakeManager({kBridgeFacade}, {0});
    manager->InsertScript(-20);
    manager->InsertScript(-10);
    Shift shift;
    PPtrRemapTransfer look(0, &shift, false);
    manager->VirtualTransfer(look);
    EXPECT_EQ(shift.seen, (std::vector<int32_t>{-20, -10}));
    EXPECT_EQ(manager->GetScripts()[0].instanceID, -20) << "no write-back";

    PPtrRemapTransfer remap(0, &shift, true);
    manager->VirtualTransfer(remap);
    EXPECT_EQ(manager->GetScripts()[0].instanceID, -1020);
    EXPECT_EQ(manager->GetScripts()[1].instanceID, -1010);
}

TEST_F(CodeManagerTest, CorruptDataIsReportedAndLosesNothingAlreadyLoaded)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"a script count beyond the data", BridgeBytes().Int32(0x7FFFFFFF).Get()},
        {"a negative script count", BridgeBytes().Int32(-1).Get()},
        {"a name longer than the data", BridgeBytes().Int32(0).Int32(1).Int32(1000).Raw("abc", 3).Get()},
        {"a name count beyond the data", BridgeBytes().Int32(0).Int32(100000).Get()},
        {"a type count beyond the data", BridgeBytes().Int32(0).Int32(0).Int32(50).Int32(1).Get()},
        {"data that ends early", BridgeBytes().Int32(1).Int32(-4).Get()},
        {"no data at all", std::vector<uint8_t>()},
    };
    const char* const corruptText =
        "The script manager's serialized data is corrupt (a count or length runs past the end of the data); its script "
        "and assembly lists are left as they were.";
    CodeManager* manager = MakeManager({kBridgeFacade, kBridgeGame}, {0, 0});
    manager->InsertScript(-8);
    const std::vector<uint8_t> before = WriteObjectBytes(*manager);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        EXPECT_TRUE(ReadObjectBytes(*manager, c.bytes));
        EXPECT_EQ(m_Log.Count(corruptText), 1);
        EXPECT_EQ(WriteObjectBytes(*manager), before);
    }
}

TEST_F(CodeManagerTest, CorruptDataReadThroughItsTreeIsReportedAndLosesNothingAlreadyLoaded)
{
    const std::vector<uint8_t> cases[] = {
        BridgeBytes().Int32(0x7FFFFFFF).Get(),
        BridgeBytes().Int32(-1).Get(),
        BridgeBytes().Int32(0).Int32(1).Int32(1000).Raw("abc", 3).Get(),
        BridgeBytes().Int32(0).Int32(100000).Get(),
        BridgeBytes().Int32(0).Int32(0).Int32(50).Int32(1).Get(),
        BridgeBytes().Int32(1).Int32(-4).Get(),
        std::vector<uint8_t>(),
    };
    const char* const corruptText =
        "The script manager's serialized data is corrupt (a count or length runs past the end of the data); its script "
        "and assembly lists are left as they were.";
    CodeManager* manager = MakeManager({kBridgeFacade, kBridgeGame}, {0, 0});
    manager->InsertScript(-8);
    TypeTree tree;
    GenerateTypeTree(*manager, tree, 0);
    const std::vector<uint8_t> before = WriteObjectBytes(*manager);
    for (const std::vector<uint8_t>& bytes : cases)
    {
        m_Log.Clear();
        EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*manager, tree, bytes, 0));
        EXPECT_EQ(m_Log.Count(corruptText), 1);
        EXPECT_EQ(WriteObjectBytes(*manager), before);
    }
}
