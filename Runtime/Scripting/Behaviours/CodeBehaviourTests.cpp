#include <gtest/gtest.h>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AddComponent.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviourTestFixture.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"

// The script classes of the script component tests, once for the test program.
namespace ScriptComponentTest
{
ScriptingSystemType* AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(ScriptingSystemType*)
{
    return nullptr;
}

ScriptingArrayOf<ScriptingSystemType*>* AttributeHelperEngine::GetRequiredComponents(ScriptingSystemType*)
{
    return nullptr;
}

int32_t AttributeHelperEngine::GetDefaultExecutionOrderFor(ScriptingSystemType* type)
{
    auto found = DefaultOrders().find(ScriptingClassGetName(ScriptingTypeObjectGetClass(type)));
    return found != DefaultOrders().end() ? found->second : 0;
}

void RecordScriptCall(void* native, const char* method)
{
    const std::string call = std::string(native != nullptr ? static_cast<::Object*>(native)->GetName() : "?") + "." + method;
    Calls().push_back(call);
    auto action = Actions().find(call);
    if (action == Actions().end())
        return;
    // The action may destroy the object, and with it this call's entry.
    std::function<void()> run = action->second;
    run();
}
} // namespace ScriptComponentTest

#define SCRIPT_COMPONENT_CORE "NuvexEngine.CoreModule.dll"
#define SCRIPT_COMPONENT_GAME "ScriptComponent.Tests.dll"
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Object, ScriptingObject, SCRIPT_COMPONENT_CORE, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(ScriptComponentTest::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(ScriptComponentTest::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Component, ScriptComponentTest::Object, SCRIPT_COMPONENT_CORE, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Behaviour, ScriptComponentTest::Component, SCRIPT_COMPONENT_CORE, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::CodeBehaviour, ScriptComponentTest::Behaviour, SCRIPT_COMPONENT_CORE, "NuvexEngine",
                   "CodeBehaviour");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::ScriptableObject, ScriptComponentTest::Object, SCRIPT_COMPONENT_CORE, "NuvexEngine",
                   "ScriptableObject");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::AttributeHelperEngine, ScriptingObject, SCRIPT_COMPONENT_CORE, "NuvexEngine",
                   "AttributeHelperEngine");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::AttributeHelperEngine, GetParentTypeDisallowingMultipleInclusion);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::AttributeHelperEngine, GetRequiredComponents);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::AttributeHelperEngine, GetDefaultExecutionOrderFor);

NUVEX_SCRIPT_CLASS(ScriptComponentTest::Recorder, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "Recorder");
NUVEX_SCRIPT_METHOD_AS(ScriptComponentTest::Recorder, "__internalAwake", &ScriptComponentTest::Recorder::InternalAwake);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, Awake);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, OnEnable);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, Main);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, Start);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, FixedUpdate);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, Update);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, LateUpdate);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, OnDisable);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, OnDisableINTERNAL);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, OnDestroy);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Recorder, Reset);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Early, ScriptComponentTest::Recorder, SCRIPT_COMPONENT_GAME, "Scripts", "Early");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::StartOnly, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "StartOnly");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::StartOnly, Start);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::UpdateOnly, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "UpdateOnly");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::UpdateOnly, Update);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::WithGUI, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "WithGUI");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::WithGUI, OnGUI);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Listener, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "Listener");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Listener, OnTransformParentChanged);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Listener, OnApplicationPause);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Listener, OnPreCull);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Listener, OnCollisionStay);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Listener, OnTriggerStay);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Settings, ScriptComponentTest::ScriptableObject, SCRIPT_COMPONENT_GAME, "Scripts", "Settings");
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Settings, Awake);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Settings, OnEnable);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Settings, OnDisable);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Settings, OnDisableINTERNAL);
NUVEX_SCRIPT_METHOD(ScriptComponentTest::Settings, OnDestroy);
NUVEX_SCRIPT_CLASS(ScriptComponentTest::EarlySettings, ScriptComponentTest::Settings, SCRIPT_COMPONENT_GAME, "Scripts", "EarlySettings");
NUVEX_SCRIPT_CLASS(ScriptComponentTest::Abstract, ScriptComponentTest::CodeBehaviour, SCRIPT_COMPONENT_GAME, "Scripts", "Abstract",
                   kScriptingClassAbstract);
#undef SCRIPT_COMPONENT_CORE
#undef SCRIPT_COMPONENT_GAME

namespace
{
using namespace scriptcomponenttests;

void ScriptComponentRaise(const char* what)
{
    ScriptingRaiseCorlibException("System", "InvalidOperationException", "%s", what);
}

void ScriptComponentDestroy(int32_t instanceID)
{
    DestroyObjectHighLevelChecked(GetLoadedObjectByInstanceID(instanceID), false);
}

std::vector<std::string>& ScriptComponentConsoleLines()
{
    static std::vector<std::string> s_Lines;
    return s_Lines;
}

bool ScriptComponentCaptureConsole(int, const char* format, va_list args)
{
    char text[1024];
    vsnprintf(text, sizeof(text), format, args);
    ScriptComponentConsoleLines().push_back(text);
    return false;
}

class CodeBehaviourTest : public ScriptComponentFixture
{
protected:
    static void Mark(const char* step) { Scripts::Calls().push_back(std::string("-- ") + step); }

    std::vector<std::string> LogMessages() const
    {
        std::vector<std::string> messages;
        for (const objecttests::LoggedEntry& entry : m_Log.Entries())
            messages.push_back(entry.message);
        return messages;
    }
};

// The order of every lifecycle call, one row per situation: each row runs
// its steps (load, frames, activation, destruction, marked with "--") and
// lists the calls the scripts receive and the log entries they cause.
TEST_F(CodeBehaviourTest, LifecycleCallsComeInTheirOrder)
{
    struct Row
    {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> calls;
        std::vector<std::string> logs;  // the start of each log entry's text, in order
    };
    auto frames = [this](int count) {
        for (int i = 1; i <= count; ++i)
        {
            Mark("frame");
            RunFrame();
        }
    };
    auto destroy = [](int32_t instanceID) {
        Mark("destroy");
        ScriptComponentDestroy(instanceID);
    };

    const std::vector<Row> rows = {
        {"Loaded",
         [&] {
             GameObject* go = MakeGameObject("Loaded");
             Load<Scripts::Recorder>(go);
             frames(2);
             destroy(go->GetInstanceID());
         },
         {"Loaded.__internalAwake", "Loaded.Awake", "Loaded.OnEnable", "-- frame", "Loaded.Main", "Loaded.Start",
          "Loaded.FixedUpdate", "Loaded.Update", "Loaded.LateUpdate", "-- frame", "Loaded.FixedUpdate", "Loaded.Update",
          "Loaded.LateUpdate", "-- destroy", "Loaded.OnDisable", "Loaded.OnDisableINTERNAL", "Loaded.OnDestroy"},
         {}},
        {"AwakeThrows",
         [&] {
             Scripts::Actions()["AwakeThrows.Awake"] = [] { ScriptComponentRaise("Awake failed"); };
             GameObject* go = MakeGameObject("AwakeThrows");
             CodeBehaviour* behaviour = Load<Scripts::Recorder>(go);
             EXPECT_FALSE(behaviour->GetEnabled()) << "an Awake that throws disables the behaviour";
             EXPECT_FALSE(m_DelayedCalls->HasDelayedCall(behaviour->GetInstanceID(), &CodeBehaviour::DelayedStartCall))
                 << "its delayed Start is cancelled";
             frames(1);
             destroy(go->GetInstanceID());
         },
         {"AwakeThrows.__internalAwake", "AwakeThrows.Awake", "AwakeThrows.OnDisable", "AwakeThrows.OnDisableINTERNAL",
          "-- frame", "-- destroy", "AwakeThrows.OnDestroy"},
         {"InvalidOperationException"}},
        {"Disabled",
         [&] {
             GameObject* go = MakeGameObject("Disabled");
             Load<Scripts::Recorder>(go, false);
             frames(1);
             destroy(go->GetInstanceID());
         },
         {"Disabled.__internalAwake", "Disabled.Awake", "-- frame", "-- destroy", "Disabled.OnDestroy"},
         {}},
        {"Inactive",
         [&] {
             GameObject* go = MakeGameObject("Inactive", false);
             Load<Scripts::Recorder>(go);
             frames(1);
             Mark("activate");
             go->Activate();
             frames(1);
             destroy(go->GetInstanceID());
         },
         {"-- frame", "-- activate", "Inactive.__internalAwake", "Inactive.Awake", "Inactive.OnEnable", "-- frame",
          "Inactive.Main", "Inactive.Start", "Inactive.FixedUpdate", "Inactive.Update", "Inactive.LateUpdate", "-- destroy",
          "Inactive.OnDisable", "Inactive.OnDisableINTERNAL", "Inactive.OnDestroy"},
         {}},
        {"Settings",
         [&] {
             CodeBehaviour* data = Make<CodeBehaviour>();
             data->SetName("Settings");
             data->SetScriptClass(ScriptingClassOf<Scripts::Settings>(), nullptr);
             data->PostLoadSetup(kDidLoadFromDisk);
             frames(1);
             destroy(data->GetInstanceID());
         },
         {"Settings.Awake", "Settings.OnEnable", "-- frame", "-- destroy", "Settings.OnDisable", "Settings.OnDisableINTERNAL",
          "Settings.OnDestroy"},
         {}},
        {"GoneInAwake",
         [&] {
             GameObject* go = MakeGameObject("GoneInAwake");
             const int32_t id = go->GetInstanceID();
             Scripts::Actions()["GoneInAwake.Awake"] = [id] { ScriptComponentDestroy(id); };
             Load<Scripts::Recorder>(go);
             EXPECT_FALSE(IsAlive(id));
             frames(1);
         },
         {"GoneInAwake.__internalAwake", "GoneInAwake.Awake", "GoneInAwake.OnDisable", "GoneInAwake.OnDisableINTERNAL",
          "GoneInAwake.OnDestroy", "-- frame"},
         {}},
        {"GoneInStart",
         [&] {
             GameObject* go = MakeGameObject("GoneInStart");
             const int32_t id = go->GetInstanceID();
             Scripts::Actions()["GoneInStart.Start"] = [id] { ScriptComponentDestroy(id); };
             Load<Scripts::Recorder>(go);
             frames(2);
         },
         {"GoneInStart.__internalAwake", "GoneInStart.Awake", "GoneInStart.OnEnable", "-- frame", "GoneInStart.Main",
          "GoneInStart.Start", "GoneInStart.OnDisable", "GoneInStart.OnDisableINTERNAL", "GoneInStart.OnDestroy", "-- frame"},
         {}},
        {"DestroyedTwice",
         [&] {
             GameObject* go = MakeGameObject("DestroyedTwice");
             CodeBehaviour* behaviour = Load<Scripts::Recorder>(go);
             const int32_t behaviourID = behaviour->GetInstanceID();
             Scripts::Actions()["DestroyedTwice.OnDestroy"] = [behaviour, behaviourID] {
                 behaviour->WillDestroyComponent();
                 ScriptComponentDestroy(behaviourID);
             };
             destroy(go->GetInstanceID());
         },
         {"DestroyedTwice.__internalAwake", "DestroyedTwice.Awake", "DestroyedTwice.OnEnable", "-- destroy",
          "DestroyedTwice.OnDisable", "DestroyedTwice.OnDisableINTERNAL", "DestroyedTwice.OnDestroy"},
         {"DestroyImmediate should not be called on the same game object when destroying a CodeBehaviour",
          "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy."}},
    };

    for (const Row& row : rows)
    {
        Scripts::Calls().clear();
        m_Log.Clear();
        row.run();
        EXPECT_EQ(TakeCalls(), row.calls) << row.name;
        const std::vector<std::string> logged = LogMessages();
        ASSERT_EQ(logged.size(), row.logs.size()) << row.name;
        for (size_t i = 0; i < logged.size(); ++i)
            EXPECT_NE(logged[i].find(row.logs[i]), std::string::npos) << row.name << ": " << logged[i];
    }
}

TEST_F(CodeBehaviourTest, ErrorsOfTheLifecycleNameTheBehaviour)
{
    Scripts::Actions()["Thrower.Awake"] = [] { ScriptComponentRaise("Awake failed"); };
    CodeBehaviour* thrower = Load<Scripts::Recorder>(MakeGameObject("Thrower"));
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].instanceID, thrower->GetInstanceID());
    m_Log.Clear();

    CodeBehaviour* twice = Load<Scripts::Recorder>(MakeGameObject("Twice"));
    twice->WillDestroyComponent();
    twice->WillDestroyComponent();
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message, "DestroyImmediate should not be called on the same game object when destroying a CodeBehaviour");
    EXPECT_EQ(m_Log.Entries()[0].mode, kLogModeError);
    EXPECT_EQ(m_Log.Entries()[0].instanceID, twice->GetInstanceID());
    EXPECT_TRUE(twice->IsDestroying());
}

TEST_F(CodeBehaviourTest, AnExceptionInInternalAwakeOrUpdateChangesNothing)
{
    Scripts::Actions()["Sturdy.__internalAwake"] = [] { ScriptComponentRaise("internal"); };
    Scripts::Actions()["Sturdy.Update"] = [] { ScriptComponentRaise("update"); };
    CodeBehaviour* behaviour = Load<Scripts::Recorder>(MakeGameObject("Sturdy"));
    RunFrame();
    RunFrame();
    EXPECT_TRUE(behaviour->GetEnabled());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Sturdy.__internalAwake", "Sturdy.Awake", "Sturdy.OnEnable", "Sturdy.Main",
                                                     "Sturdy.Start", "Sturdy.FixedUpdate", "Sturdy.Update", "Sturdy.LateUpdate",
                                                     "Sturdy.FixedUpdate", "Sturdy.Update", "Sturdy.LateUpdate"}));
    EXPECT_EQ(m_Log.Entries().size(), 3u) << "each exception logged once";
}

TEST_F(CodeBehaviourTest, StartComesWithTheNextDelayedPassOrTheFirstPhaseCallNeverTwice)
{
    // Only Start: no manager takes it, the start-up pass calls it.
    CodeBehaviour* startOnly = Load<Scripts::StartOnly>(MakeGameObject("StartOnly"));
    EXPECT_TRUE(m_DelayedCalls->HasDelayedCall(startOnly->GetInstanceID(), &CodeBehaviour::DelayedStartCall));
    ScriptRunDelayedEndOfFrame();
    EXPECT_TRUE(TakeCalls().empty()) << "not a pass of mode 7";
    ScriptRunDelayedStartupFrame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"StartOnly.Start"}));
    RunFrame();
    EXPECT_TRUE(TakeCalls().empty());

    // A per-phase call that comes before any delayed pass runs Start first.
    Load<Scripts::Recorder>(MakeGameObject("Eager"));
    TakeCalls();
    ScriptRunBehaviourUpdate();
    ScriptRunDelayedStartupFrame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Eager.Main", "Eager.Start", "Eager.Update"}));

    // A class without Start or Main schedules nothing.
    CodeBehaviour* updateOnly = Load<Scripts::UpdateOnly>(MakeGameObject("UpdateOnly"));
    EXPECT_FALSE(m_DelayedCalls->HasDelayedCall(updateOnly->GetInstanceID(), &CodeBehaviour::DelayedStartCall));
}

TEST_F(CodeBehaviourTest, ABehaviourEnabledDuringUpdateStartsInThatFramesDynamicPass)
{
    CodeBehaviour* late = Load<Scripts::Recorder>(MakeGameObject("Late"), false);
    Load<Scripts::Recorder>(MakeGameObject("Host"));
    Scripts::Actions()["Host.Update"] = [late] { late->SetEnabled(true); };
    TakeCalls();
    RunFrame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Host.Main", "Host.Start", "Host.FixedUpdate", "Host.Update", "Late.OnEnable",
                                                     "Late.Main", "Late.Start", "Host.LateUpdate", "Late.LateUpdate"}))
        << "Awake came at load; Start in the pass after Update; Update from the next frame";
}

TEST_F(CodeBehaviourTest, DisablingKeepsAwakeAndStartToOnce)
{
    CodeBehaviour* behaviour = Load<Scripts::Recorder>(MakeGameObject("Toggled"));
    behaviour->SetEnabled(false);
    EXPECT_FALSE(m_DelayedCalls->HasDelayedCall(behaviour->GetInstanceID(), &CodeBehaviour::DelayedStartCall));
    RunFrame();
    Mark("enable");
    behaviour->SetEnabled(true);
    EXPECT_TRUE(m_DelayedCalls->HasDelayedCall(behaviour->GetInstanceID(), &CodeBehaviour::DelayedStartCall));
    RunFrame();
    Mark("disable and enable");
    behaviour->SetEnabled(false);
    behaviour->SetEnabled(true);
    RunFrame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Toggled.__internalAwake", "Toggled.Awake", "Toggled.OnEnable",
                                                     "Toggled.OnDisable", "Toggled.OnDisableINTERNAL", "-- enable",
                                                     "Toggled.OnEnable", "Toggled.Main", "Toggled.Start", "Toggled.FixedUpdate",
                                                     "Toggled.Update", "Toggled.LateUpdate", "-- disable and enable",
                                                     "Toggled.OnDisable", "Toggled.OnDisableINTERNAL", "Toggled.OnEnable",
                                                     "Toggled.FixedUpdate", "Toggled.Update", "Toggled.LateUpdate"}));
    EXPECT_TRUE(behaviour->IsAwakeCalled());
    EXPECT_TRUE(behaviour->IsStartCalled());
}

TEST_F(CodeBehaviourTest, PhaseMessagesGoToTheirSlotsOnlyWhileActiveInTheHierarchy)
{
    GameObject* go = MakeGameObject("Phases", false);
    CodeBehaviour* behaviour = Load<Scripts::Recorder>(go);
    behaviour->Update();
    behaviour->FixedUpdate();
    behaviour->LateUpdate();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Phases.Main", "Phases.Start"}))
        << "Start before the first phase call; the phase message not while inactive";
    go->Activate();
    TakeCalls();
    behaviour->Update();
    behaviour->FixedUpdate();
    behaviour->LateUpdate();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Phases.Update", "Phases.FixedUpdate", "Phases.LateUpdate"}));
    EXPECT_EQ(behaviour->GetMethod(kSlotUpdate), ScriptingFindMethod(ScriptingClassOf<Scripts::Recorder>(), "Update", 0));
    EXPECT_EQ(behaviour->GetMethod(kSlotLateUpdate), ScriptingFindMethod(ScriptingClassOf<Scripts::Recorder>(), "LateUpdate", 0));
    EXPECT_EQ(behaviour->GetMethod(kSlotFixedUpdate), ScriptingFindMethod(ScriptingClassOf<Scripts::Recorder>(), "FixedUpdate", 0));
}

TEST_F(CodeBehaviourTest, OnlyClassesWithAPhaseMethodJoinItsManagerInTheirExecutionOrder)
{
    Scripts::DefaultOrders()["Early"] = -10;
    Load<Scripts::Recorder>(MakeGameObject("Normal"));
    Load<Scripts::UpdateOnly>(MakeGameObject("UpdateOnly"));
    Load<Scripts::StartOnly>(MakeGameObject("StartOnly"));
    Load<Scripts::Early>(MakeGameObject("Early"));
    EXPECT_EQ(GetBehaviourManager()->GetPendingCount(0), 2u) << "Normal and UpdateOnly";
    EXPECT_EQ(GetBehaviourManager()->GetPendingCount(-10), 1u);
    EXPECT_EQ(GetFixedBehaviourManager()->GetPendingCount(0), 1u) << "only Normal has FixedUpdate";
    EXPECT_EQ(GetLateBehaviourManager()->GetPendingCount(-10), 1u);
    TakeCalls();
    ScriptRunBehaviourUpdate();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Early.Main", "Early.Start", "Early.Update", "Normal.Main", "Normal.Start",
                                                     "Normal.Update", "UpdateOnly.Update"}))
        << "the lower order first, the rest in the order they joined; StartOnly is in no list";
}

TEST_F(CodeBehaviourTest, OnGUIWithoutTheGUIModulePrintsTheStrippedLine)
{
    ScriptComponentConsoleLines().clear();
    SetLogConsoleCallback(&ScriptComponentCaptureConsole);
    CodeBehaviour* stripped = Load<Scripts::WithGUI>(MakeGameObject("Stripped"));
    EXPECT_EQ(ScriptComponentConsoleLines(),
              (std::vector<std::string>{"OnGUI function detected on CodeBehaviour, but not called, because IMGUI module is stripped.\n"}));
    EXPECT_EQ(stripped->GetGUILayoutMode(), 1);

    static std::vector<BehaviourListNode*> s_Linked;
    s_Linked.clear();
    ScriptComponentModuleHooks hooks;
    hooks.getGUILayoutMode = [](ScriptingClassPtr) { return 0; };
    hooks.linkGUINode = [](BehaviourListNode& node) { s_Linked.push_back(&node); };
    SetScriptComponentModuleHooks(hooks);
    ScriptComponentConsoleLines().clear();
    CodeBehaviour* drawn = Load<Scripts::WithGUI>(MakeGameObject("Drawn"));
    EXPECT_TRUE(ScriptComponentConsoleLines().empty());
    EXPECT_EQ(drawn->GetGUILayoutMode(), 0);
    ASSERT_EQ(s_Linked.size(), 1u);
    EXPECT_EQ(s_Linked[0]->data, drawn);
    SetLogConsoleCallback(nullptr);
}

TEST_F(CodeBehaviourTest, ClassRegistrationRenamesAndMessageHandler)
{
    const NativeTypeRecord* type = FindTypeByName("CodeBehaviour");
    ASSERT_EQ(type, TypeOf<CodeBehaviour>());
    EXPECT_EQ(type->base, TypeOf<Behaviour>());
    EXPECT_EQ(type->persistentTypeID, 114);
    EXPECT_STREQ(type->module, "Core");
    EXPECT_EQ(FindTypeByName("CodeScript"), TypeOf<CodeScript>());
    EXPECT_EQ(TypeOf<CodeScript>()->base, TypeOf<TextAsset>());

    const SerializedFieldRenameMap* renames = GetSerializedFieldRenames();
    ASSERT_NE(renames, nullptr);
    const SerializedFieldRenameMap::OldNames* skinNames = renames->Find("GUISkin", "m_CustomStyles");
    ASSERT_NE(skinNames, nullptr);
    EXPECT_EQ(skinNames->names.size(), 1u);
    EXPECT_TRUE(skinNames->Contains("customStyles"));
    const SerializedFieldRenameMap::OldNames* classNames = renames->Find("CodeBehaviour", "m_ScriptingClassIdentifier");
    ASSERT_NE(classNames, nullptr);
    EXPECT_TRUE(classNames->Contains("m_EditorClassIdentifier"));

    GameObject* go = MakeGameObject("Listening");
    CodeBehaviour* listener = Load<Scripts::Listener>(go);
    CodeBehaviour* recorder = Load<Scripts::Recorder>(go);
    MessageData data;
    const RuntimeTypeIndex index = type->runtimeTypeIndex;
    EXPECT_TRUE(GetMessageHandler().WillHandleMessage(index, listener, kOnTransformParentChanged));
    EXPECT_FALSE(GetMessageHandler().WillHandleMessage(index, recorder, kOnTransformParentChanged));
    EXPECT_TRUE(CodeBehaviour::CanHandleScriptMessage(listener, kOnTransformParentChanged.GetMessageID(), data));

    EXPECT_EQ(GetScriptComponentServices().GetScriptClass(*listener), ScriptingClassOf<Scripts::Listener>()) << "the real services";
    EXPECT_NE(GetScriptBehaviourBinding().bindScriptClass, nullptr);
    EXPECT_EQ(GetScriptObjectServices().getManagedInstance(*listener), listener->GetInstance());
}

TEST_F(CodeBehaviourTest, EngineMessagesReachTheScript)
{
    GameObject* go = MakeGameObject("Heard");
    CodeBehaviour* listener = Load<Scripts::Listener>(go);
    MessageData none;
    SendMessage(*go, kOnTransformParentChanged, none);
    MessageData paused(true, TypeOf<bool>());
    SendMessage(*go, kOnApplicationPause, paused);
    SendMessage(*go, kOnPreCull, none);
    listener->SetEnabled(false);
    SendMessage(*go, kOnPreCull, none);
    SendMessage(*go, kOnTransformParentChanged, none);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Heard.OnTransformParentChanged", "Heard.OnApplicationPause(true)",
                                                     "Heard.OnPreCull", "Heard.OnTransformParentChanged"}))
        << "OnPreCull goes to enabled behaviours only";
}

TEST_F(CodeBehaviourTest, SupportedMessagesAreTheTrackedOnesTheScriptAnswers)
{
    GameObject* go = MakeGameObject("Tracked");
    CodeBehaviour* listener = Load<Scripts::Listener>(go);
    const uint32_t expected = (1u << (kOnCollisionStay.GetMessageID() % 32)) | (1u << (kOnTriggerStay.GetMessageID() % 32));
    EXPECT_EQ(listener->GetSupportedMessages(), expected);
    EXPECT_EQ(go->GetSupportedMessages() & expected, expected) << "the game object knows";
    EXPECT_EQ(Load<Scripts::Recorder>(go)->GetSupportedMessages(), 0u);
    EXPECT_EQ(Make<CodeBehaviour>()->GetSupportedMessages(), 0u) << "no instance";
}

TEST_F(CodeBehaviourTest, ShutdownDisablesRemainingScriptObjectsInStableExecutionOrder)
{
    auto makeData = [](ScriptingClassPtr klass, const char* name) {
        ScriptingObjectPtr instance = Scripting::CreateScriptableObjectWithType(ScriptingClassGetTypeObject(klass), true);
        CodeBehaviour* data = static_cast<CodeBehaviour*>(static_cast<::Object*>(ScriptingObjectGetNativePtr(instance)));
        data->SetName(name);
        return data;
    };
    CodeBehaviour* late1 = makeData(ScriptingClassOf<Scripts::Settings>(), "Late1");
    CodeBehaviour* early = makeData(ScriptingClassOf<Scripts::EarlySettings>(), "Early");
    CodeBehaviour* late2 = makeData(ScriptingClassOf<Scripts::Settings>(), "Late2");
    late1->GetScriptCache()->SetExecutionOrder(10);
    early->GetScriptCache()->SetExecutionOrder(-5);
    CodeBehaviour* inManager = Load<Scripts::Recorder>(MakeGameObject("Active"));
    ASSERT_TRUE(inManager->IsAddedToManager());
    // A script component outside the managers (its game object inactive)
    // with an instance is told too.
    CodeBehaviour* sleeping = Load<Scripts::Recorder>(MakeGameObject("Sleeping", false));
    ASSERT_FALSE(sleeping->IsAddedToManager());
    ASSERT_NE(sleeping->GetInstance(), nullptr);
    sleeping->GetScriptCache()->SetExecutionOrder(0);
    TakeCalls();

    // Equal orders keep the order of collection.
    InstanceIDArray collected(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<CodeBehaviour>(), collected, false);
    std::vector<std::string> lates;
    for (int32_t id : collected)
        if (id == late1->GetInstanceID() || id == late2->GetInstanceID())
            lates.push_back(id == late1->GetInstanceID() ? "Late1" : "Late2");

    DisableScriptObjectsForShutdown();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Early.OnDisable", "Early.OnDisableINTERNAL", "Sleeping.OnDisable",
                                                     "Sleeping.OnDisableINTERNAL", lates[0] + ".OnDisable",
                                                     lates[0] + ".OnDisableINTERNAL", lates[1] + ".OnDisable",
                                                     lates[1] + ".OnDisableINTERNAL"}))
        << "ascending execution order; the behaviour in its manager is left alone";
}

TEST_F(CodeBehaviourTest, DataObjectsMadeByScriptsAreAwakeAndDisableOnUnload)
{
    ScriptingObjectPtr instance =
        Scripting::CreateScriptableObjectWithType(ScriptingClassGetTypeObject(ScriptingClassOf<Scripts::Settings>()), true);
    ASSERT_NE(instance, nullptr);
    CodeBehaviour* data = static_cast<CodeBehaviour*>(static_cast<::Object*>(ScriptingObjectGetNativePtr(instance)));
    EXPECT_EQ(data->GetInstance(), instance);
    EXPECT_TRUE(data->IsScriptableObject());
    EXPECT_TRUE(GetScriptBehaviourBinding().isDataObject(*data));
    data->SetName("Made");
    EXPECT_STREQ(data->GetName(), "Made") << "a data object keeps its own name";
    EXPECT_TRUE(data->DisableScriptableObject());
    GetScriptComponentServices().NotifyScriptObjectBeforeUnload(*data);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{".Awake", ".OnEnable", "Made.OnDisable", "Made.OnDisableINTERNAL",
                                                     "Made.OnDisable", "Made.OnDisableINTERNAL"}));

    CodeBehaviour* onObject = Load<Scripts::Recorder>(MakeGameObject("Owner"));
    TakeCalls();
    EXPECT_TRUE(onObject->DisableScriptableObject()) << "not a data object: nothing called";
    EXPECT_TRUE(TakeCalls().empty());
    onObject->SetName("Renamed");
    EXPECT_STREQ(onObject->GetGameObject().GetName(), "Renamed");
}

TEST_F(CodeBehaviourTest, AddComponentMakesAScriptForTheClassAndBindsIt)
{
    GameObject* go = MakeGameObject("Added");
    IScriptComponentServices& services = GetScriptComponentServices();
    ScriptingClassPtr klass = ScriptingClassOf<Scripts::Recorder>();
    EXPECT_EQ(services.FindScriptForClass(klass), nullptr);
    ScriptingObjectPtr wrapper = CodeAddComponentWithType(*go, ScriptingClassGetTypeObject(klass));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Added.__internalAwake", "Added.Awake", "Added.OnEnable"}))
        << "no Reset in play mode";
    CodeBehaviour* behaviour = static_cast<CodeBehaviour*>(static_cast<::Object*>(ScriptingObjectGetNativePtr(wrapper)));
    Object* script = services.FindScriptForClass(klass);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(behaviour->GetScriptInstanceID(), script->GetInstanceID());
    EXPECT_EQ(services.FindScriptByClassName("Scripts.Recorder"), script);
    EXPECT_EQ(services.GetClassOfScript(script), klass);
    EXPECT_EQ(services.GetScriptClassStatus(script), kScriptKindBehaviour);
    EXPECT_STREQ(services.GetScriptName(script), "Recorder");
    EXPECT_EQ(services.GetScriptClass(*behaviour), klass);
    EXPECT_EQ(services.GetCodeBehaviourClass(), ScriptingClassOf<Scripts::CodeBehaviour>());
    EXPECT_FALSE(services.IsScriptComponentBeingDestroyed(*behaviour));
    EXPECT_EQ(behaviour->GetScriptClassName(), "Recorder");
    EXPECT_EQ(behaviour->GetScriptFullClassName(), "Scripts.Recorder");

    m_Log.Clear();
    EXPECT_EQ(CodeAddComponentWithType(*go, ScriptingClassGetTypeObject(ScriptingClassOf<Scripts::Abstract>())), nullptr);
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message, "Can't add script behaviour Abstract. The script class can't be abstract!");
}

TEST_F(CodeBehaviourTest, ScriptsOfDataObjectsAreRefusedOnGameObjects)
{
    CodeScript* settingsScript = CreateCodeScriptForClass(ScriptingClassOf<Scripts::Settings>());
    CodeScript* recorderScript = CreateCodeScriptForClass(ScriptingClassOf<Scripts::Recorder>());
    GameObject* go = MakeGameObject("Refuses");
    CodeBehaviour* behaviour = Make<CodeBehaviour>();
    go->AppendComponentPair(behaviour);
    m_Log.Clear();
    behaviour->SetScript(settingsScript->GetInstanceID(), nullptr);
    EXPECT_EQ(behaviour->GetScriptInstanceID(), 0);
    EXPECT_EQ(behaviour->GetInstance(), nullptr);
    EXPECT_EQ(behaviour->GetScriptKind(), kScriptKindMissing);
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message, "The referenced script (Unknown) on this Behaviour is missing!");

    behaviour->SetScript(recorderScript->GetInstanceID(), nullptr);
    ScriptingObjectPtr instance = behaviour->GetInstance();
    ASSERT_NE(instance, nullptr);
    behaviour->SetScript(recorderScript->GetInstanceID(), nullptr);
    EXPECT_EQ(behaviour->GetInstance(), instance) << "the same script again rebuilds nothing";

    CodeBehaviour* data = Make<CodeBehaviour>();
    data->SetScript(settingsScript->GetInstanceID(), nullptr);
    EXPECT_TRUE(data->IsScriptableObject()) << "a data object takes it";
}

TEST_F(CodeBehaviourTest, AClonedBehaviourTakesItsSourcesScript)
{
    GameObject* go = MakeGameObject("Source");
    CodeBehaviour* byClass = Load<Scripts::Recorder>(go);
    CodeScript* script = CreateCodeScriptForClass(ScriptingClassOf<Scripts::UpdateOnly>());
    CodeBehaviour* byScript = Make<CodeBehaviour>();
    go->AppendComponentPair(byScript);
    byScript->SetScript(script->GetInstanceID(), nullptr);

    CodeBehaviour* cloneOfClass = Make<CodeBehaviour>();
    GetScriptObjectServices().copyScriptForClone(*cloneOfClass, *byClass);
    EXPECT_EQ(cloneOfClass->GetScriptCache(), byClass->GetScriptCache());
    EXPECT_NE(cloneOfClass->GetInstance(), byClass->GetInstance());
    CodeBehaviour* cloneOfScript = Make<CodeBehaviour>();
    cloneOfScript->CopyScriptFrom(*byScript);
    EXPECT_EQ(cloneOfScript->GetScriptInstanceID(), script->GetInstanceID());
    EXPECT_EQ(GetScriptObjectServices().getScriptInstanceID(*cloneOfScript), script->GetInstanceID());
}

TEST_F(CodeBehaviourTest, ComponentsShareTheClassCacheUntilTheLastGoes)
{
    GameObject* go = MakeGameObject("Sharing");
    CodeBehaviour* first = Load<Scripts::Recorder>(go);
    CodeBehaviour* second = Load<Scripts::Recorder>(go);
    CodeScriptCache* cache = first->GetScriptCache();
    EXPECT_EQ(second->GetScriptCache(), cache);
    EXPECT_EQ(cache->GetReferenceCount(), 3) << "the table and the two components";
    ScriptCacheTable& table = GetCodeManager().GetScriptCacheTable();
    DestroyObjectHighLevelChecked(go, false);
    EXPECT_EQ(table.Find(ScriptingClassOf<Scripts::Recorder>()), nullptr);
}
} // namespace

namespace
{
TEST_F(CodeBehaviourTest, RebindingAnAddedBehaviourLeavesAndRejoinsItsManagers)
{
    GameObject* go = MakeGameObject("Rebound");
    CodeBehaviour* behaviour = Load<Scripts::Recorder>(go);
    RunFrame();
    TakeCalls();
    behaviour->SetScriptClass(ScriptingClassOf<Scripts::UpdateOnly>(), nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Rebound.OnDisable", "Rebound.OnDisableINTERNAL"}))
        << "the old instance leaves; Awake was attempted already";
    RunFrame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Rebound.Update"})) << "the new class's methods only";

    // An OnDisable that destroys the object ends the rebinding.
    CodeBehaviour* doomed = Load<Scripts::Recorder>(MakeGameObject("Doomed"));
    const int32_t id = doomed->GetGameObject().GetInstanceID();
    Scripts::Actions()["Doomed.OnDisable"] = [id] { ScriptComponentDestroy(id); };
    doomed->SetScriptClass(ScriptingClassOf<Scripts::UpdateOnly>(), nullptr);
    EXPECT_FALSE(IsAlive(id));
}
} // namespace
