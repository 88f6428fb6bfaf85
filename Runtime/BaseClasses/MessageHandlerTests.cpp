#include "Runtime/BaseClasses/MessageHandler.h"
#include <cstring>
#include <functional>
#include <map>
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/ScriptClass.h"

using namespace objecttests;

// A script wrapper class: its first field is the native pointer.
class MessageTestWrapper : public ScriptingObject
{
public:
    void* m_CachedPtr;
};
NUVEX_SCRIPT_CLASS(MessageTestWrapper, ScriptingObject, "MessageHandlerTests.dll", "MessageTests", "Wrapper");
NUVEX_SCRIPT_FIELD(MessageTestWrapper, m_CachedPtr);

namespace
{
std::vector<std::string>* s_Received = nullptr;
void Received(const std::string& text)
{
    if (s_Received != nullptr)
        s_Received->push_back(text);
}
bool s_ScriptCanHandle = true;
} // namespace

class MsgReceiver : public Nuvex::Component
{
public:
    MsgReceiver(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgReceiver>(); }
    void OnParentChanged() { Received(m_Label + ":base"); }
    void OnJointBreak(float force) { Received(m_Label + ":break" + std::to_string(static_cast<int>(force))); }
    std::string m_Label = "r";
};

class MsgReceiverChild : public MsgReceiver
{
public:
    MsgReceiverChild(MemLabelId label, ObjectCreationMode mode) : MsgReceiver(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgReceiverChild>(); }
};

class MsgOverrider : public MsgReceiver
{
public:
    MsgOverrider(MemLabelId label, ObjectCreationMode mode) : MsgReceiver(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgOverrider>(); }
    void OnParentChangedOwn() { Received(m_Label + ":own"); }
};

class MsgWrongParameter : public Nuvex::Component
{
public:
    MsgWrongParameter(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgWrongParameter>(); }
    void OnJointBreak(int) { Received("wrong"); }
};

// Stands in for script components: one general handler.
class MsgScript : public Nuvex::Component
{
public:
    MsgScript(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgScript>(); }
    static void Dispatch(Nuvex::Component* receiver, int32_t messageID, MessageData&)
    {
        (void)receiver;
        Received(std::string("script:") + GetMessageHandler().GetMessageByID(messageID)->GetName());
    }
    static bool CanHandle(Nuvex::Component*, int32_t, MessageData&) { return s_ScriptCanHandle; }
};

// Runs an action when it receives OnTransformParentChanged.
class MsgActor : public Nuvex::Component
{
public:
    MsgActor(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<MsgActor>(); }
    void OnParentChanged()
    {
        Received("actor");
        if (action)
            action(*this);
    }
    std::function<void(MsgActor&)> action;
};

namespace
{
class MessageHandlerTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<MsgReceiver, Nuvex::Component>({"MsgReceiver", "", "Tests", 13000});
        RegisterNativeClass<MsgReceiverChild, MsgReceiver>({"MsgReceiverChild", "", "Tests", 13001});
        RegisterNativeClass<MsgOverrider, MsgReceiver>({"MsgOverrider", "", "Tests", 13002});
        RegisterNativeClass<MsgWrongParameter, Nuvex::Component>({"MsgWrongParameter", "", "Tests", 13003});
        RegisterNativeClass<MsgScript, Nuvex::Component>({"MsgScript", "", "Tests", 13004});
        RegisterNativeClass<MsgActor, Nuvex::Component>({"MsgActor", "", "Tests", 13005});
    }
    void RegisterHandlers() override
    {
        RegisterMessageCallback<MsgReceiver, &MsgReceiver::OnParentChanged>(kOnTransformParentChanged);
        RegisterMessageCallback<MsgReceiver, float, &MsgReceiver::OnJointBreak>(kOnJointBreak, TypeOf<float>());
        RegisterMessageCallback<MsgOverrider, &MsgOverrider::OnParentChangedOwn>(kOnTransformParentChanged);
        RegisterMessageCallback<MsgWrongParameter, int, &MsgWrongParameter::OnJointBreak>(kOnJointBreak, TypeOf<int>());
        GetMessageHandler().SetScriptHandler(TypeOf<MsgScript>(), &MsgScript::Dispatch, &MsgScript::CanHandle);
        RegisterMessageCallback<MsgActor, &MsgActor::OnParentChanged>(kOnTransformParentChanged);
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        s_Received = &m_Received;
        s_ScriptCanHandle = true;
    }
    void TearDown() override
    {
        s_Received = nullptr;
        ObjectModelTest::TearDown();
    }

    template<typename T>
    T* Add(GameObject& go, const char* label = nullptr)
    {
        T* c = Make<T>();
        if constexpr (std::is_base_of_v<MsgReceiver, T>)
            if (label != nullptr)
                c->m_Label = label;
        go.AddComponentAtEnd(c);
        return c;
    }

    static void Send(GameObject& go, const ScriptMessageId& message)
    {
        MessageData data;
        SendMessage(go, message, data);
    }

    std::vector<std::string> m_Received;
};

TEST_F(MessageHandlerTest, EngineMessagesAreNumberedTrackedFirstThenByName)
{
    EXPECT_EQ(GetMessageList().size(), 62u);
    EXPECT_EQ(GetTrackedMessageCount(), 11);
    struct Expected
    {
        const ScriptMessageId* message;
        int32_t id;
    };
    const Expected table[] = {
        {&kOnAnimatorIK, 0},       {&kOnAnimatorMove, 1},         {&kOnCollisionEnter, 2},  {&kOnCollisionEnter2D, 3},
        {&kOnCollisionExit, 4},    {&kOnCollisionExit2D, 5},      {&kOnCollisionStay, 6},   {&kOnCollisionStay2D, 7},
        {&kOnDidVelocityChange, 8}, {&kOnTriggerStay, 9},         {&kOnWillRenderObject, 10}, {&kForceRecreateCollider, 11},
        {&kOnTilemapTileChanged, 60}, {&kOnTilemapTilePreChange, 61},
    };
    for (const Expected& e : table)
        EXPECT_EQ(e.message->GetMessageID(), e.id) << e.message->GetName();
    EXPECT_GT(kOnTriggerEnter.GetMessageID(), 10);
    for (int32_t id = 0; id < 62; ++id)
        EXPECT_EQ(GetMessageHandler().GetMessageByID(id)->GetMessageID(), id);
    for (int32_t id = 12; id < 62; ++id)
        EXPECT_LT(std::strcmp(GetMessageHandler().GetMessageByID(id - 1)->GetName(),
                              GetMessageHandler().GetMessageByID(id)->GetName()),
                  0);
    EXPECT_STREQ(kOnTerrainChanged.GetScriptParameterClassName(), "TerrainChangedFlags");
    EXPECT_EQ(kOnDidAddComponent.GetParameterType(), TypeOf<Nuvex::Component>());
    EXPECT_STREQ(kOnControllerColliderHit.GetParameterType()->className, "[UNREGISTERED]");
}

TEST_F(MessageHandlerTest, ConflictingDefinitionsAreReported)
{
    ScriptMessageId otherParameter("OnApplicationPause", kSendToScripts, TypeOf<int>());
    ScriptMessageId otherOptions("OnBecameVisible", kMessageOptionNone);
    ScriptMessageId otherScriptClass("OnLevelWasLoaded", kSendToScripts, TypeOf<int>(), "LevelFlags");
    ExecuteInitializations(); // adds the three records to the list
    GetMessageHandler().Initialize(TypeOf<Object>());
    EXPECT_EQ(m_Log.Count("There are conflicting definitions of the message: OnApplicationPause. The parameter of one "
                          "message has to be the same across all definitions of that message."),
              1);
    EXPECT_EQ(m_Log.Count("There are conflicting options of the message: OnBecameVisible"), 1);
    EXPECT_EQ(m_Log.Count("There are conflicting definitions of the message: OnLevelWasLoaded. The parameter of one "
                          "message has to be the same across all definitions of that message."),
              1);
    EXPECT_EQ(m_Log.Entries().size(), 3u);
    EXPECT_EQ(GetMessageList().size(), 65u) << "nothing is rejected";
}

TEST_F(MessageHandlerTest, SendMessageReachesEveryHandlingComponentInOrder)
{
    GameObject* go = MakeGameObject("Hero");
    Add<MsgReceiver>(*go, "a");
    Add<MsgWrongParameter>(*go);
    Add<MsgReceiver>(*go, "b");
    Send(*go, kOnTransformParentChanged);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"a:base", "b:base"}));

    m_Received.clear();
    MessageData force(12.0f, TypeOf<float>());
    SendMessage(*go, kOnJointBreak, force);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"a:break12", "b:break12"}));
}

TEST_F(MessageHandlerTest, HandlersAreInheritedAndOverridden)
{
    GameObject* go = MakeGameObject("Hero");
    Add<MsgReceiverChild>(*go, "child");
    Add<MsgOverrider>(*go, "over");
    Send(*go, kOnTransformParentChanged);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"child:base", "over:own"}));
    m_Received.clear();
    MessageData force(3.0f, TypeOf<float>());
    SendMessage(*go, kOnJointBreak, force);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"child:break3", "over:break3"}));
}

TEST_F(MessageHandlerTest, ScriptComponentsReceiveOnlyScriptMessages)
{
    GameObject* go = MakeGameObject("Hero");
    Add<MsgScript>(*go);
    Send(*go, kOnApplicationQuit);
    Send(*go, kOnCullSceneChanged);
    Send(*go, kOnPreCull);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"script:OnApplicationQuit", "script:OnPreCull"}));
    EXPECT_TRUE(GetMessageHandler().HasMessageCallback(TypeOf<MsgScript>()->runtimeTypeIndex, kOnApplicationQuit));
    EXPECT_FALSE(GetMessageHandler().HasMessageCallback(TypeOf<MsgScript>()->runtimeTypeIndex, kOnCullSceneChanged));
}

TEST_F(MessageHandlerTest, AHandlerWithTheWrongParameterTypeIsRejected)
{
    const std::string expected = "The message: OnJointBreak in the class with type index: " +
                                 std::to_string(TypeOf<MsgWrongParameter>()->runtimeTypeIndex) +
                                 " uses a parameter type that is different from the message's parameter type: int != float.";
    int found = 0;
    for (const LoggedEntry& e : m_StartupLog)
        found += e.message == expected && e.mode == kLogModeError ? 1 : 0;
    EXPECT_EQ(found, 1);

    GameObject* go = MakeGameObject("Hero");
    Add<MsgWrongParameter>(*go);
    MessageData force(1.0f, TypeOf<float>());
    SendMessage(*go, kOnJointBreak, force);
    EXPECT_TRUE(m_Received.empty());
    EXPECT_FALSE(go->WillHandleMessage(kOnJointBreak));
}

TEST_F(MessageHandlerTest, DeliveryStopsWhenTheGameObjectIsDestroyed)
{
    GameObject* go = MakeGameObject("Doomed");
    MsgActor* actor = Add<MsgActor>(*go);
    Add<MsgReceiver>(*go, "after");
    actor->action = [](MsgActor& self) { DestroyObjectImmediateInternal(self.GetGameObjectPtr()); };
    Send(*go, kOnTransformParentChanged);
    EXPECT_EQ(m_Received, std::vector<std::string>{"actor"});
}

TEST_F(MessageHandlerTest, TheManagedWrapperShowsTheGameObjectsEnd)
{
    GameObject* go = MakeGameObject("Wrapped");
    static MessageTestWrapper* s_Wrapper = nullptr;
    s_Wrapper = ScriptNew<MessageTestWrapper>();
    s_Wrapper->m_CachedPtr = go;
    go->SetCachedScriptingObject(s_Wrapper);
    MsgActor* actor = Add<MsgActor>(*go);
    Add<MsgReceiver>(*go, "after");
    // The script side saw the game object go: its wrapper no longer points at it.
    actor->action = [](MsgActor&) { s_Wrapper->m_CachedPtr = nullptr; };
    Send(*go, kOnTransformParentChanged);
    EXPECT_EQ(m_Received, std::vector<std::string>{"actor"});
    go->SetCachedScriptingObject(nullptr);
    s_Wrapper = nullptr;
}

TEST_F(MessageHandlerTest, AComponentAddedDuringDeliveryIsVisited)
{
    GameObject* go = MakeGameObject("Growing");
    MsgActor* actor = Add<MsgActor>(*go);
    actor->action = [](MsgActor& self) {
        MsgReceiver* late = static_cast<MsgReceiver*>(
            ProduceObject(TypeOf<MsgReceiver>(), TypeOf<MsgReceiver>(), 0, kMemBaseObject, kCreateObjectDefault));
        late->m_Label = "late";
        self.GetGameObject().AddComponentAtEnd(late);
        self.action = nullptr;
    };
    Send(*go, kOnTransformParentChanged);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"actor", "late:base"}));
}

TEST_F(MessageHandlerTest, SendingDuringAwakeWarnsAndStillDelivers)
{
    GameObject* go = MakeGameObject("Hero");
    Add<MsgReceiver>(*go, "a");
    const uint32_t previous = SetExecutionRestrictions(kForbidSendMessage);
    Send(*go, kOnTransformParentChanged);
    SetExecutionRestrictions(previous);
    const LoggedEntry* entry = m_Log.Find("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeScriptingWarning);
    EXPECT_EQ(m_Received, std::vector<std::string>{"a:base"});
}

TEST_F(MessageHandlerTest, SendMessageToOneComponentAndSendMessageAny)
{
    GameObject* go = MakeGameObject("Hero");
    MsgReceiver* a = Add<MsgReceiver>(*go, "a");
    Add<MsgReceiver>(*go, "b");
    MessageData data;
    SendMessageToComponent(*a, kOnTransformParentChanged, data);
    EXPECT_EQ(m_Received, std::vector<std::string>{"a:base"});
    m_Received.clear();
    a->SendMessageAny(kOnTransformParentChanged, data);
    EXPECT_EQ(m_Received, (std::vector<std::string>{"a:base", "b:base"}));

    m_Received.clear();
    MsgReceiver* detached = Make<MsgReceiver>();
    detached->SendMessageAny(kOnTransformParentChanged, data);
    EXPECT_TRUE(m_Received.empty());
}

TEST_F(MessageHandlerTest, WillHandleMessageAsksScriptComponents)
{
    GameObject* plain = MakeGameObject("Plain");
    EXPECT_FALSE(plain->WillHandleMessage(kOnTransformParentChanged));
    Add<MsgReceiver>(*plain);
    EXPECT_TRUE(plain->WillHandleMessage(kOnTransformParentChanged));

    GameObject* scripted = MakeGameObject("Scripted");
    Add<MsgScript>(*scripted);
    s_ScriptCanHandle = false;
    EXPECT_FALSE(scripted->WillHandleMessage(kOnApplicationQuit));
    s_ScriptCanHandle = true;
    EXPECT_TRUE(scripted->WillHandleMessage(kOnApplicationQuit));
    EXPECT_FALSE(scripted->WillHandleMessage(kOnCullSceneChanged));
}

TEST_F(MessageHandlerTest, NothingIsDeliveredWithoutTheMatrix)
{
    GameObject* go = MakeGameObject("Hero");
    Add<MsgReceiver>(*go, "a");
    GetMessageHandler().Cleanup();
    Send(*go, kOnTransformParentChanged);
    EXPECT_TRUE(m_Received.empty());
}
} // namespace
