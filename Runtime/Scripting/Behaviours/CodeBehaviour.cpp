#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include <algorithm>
#include "Runtime/Scripting/Behaviours/CodeBehaviourTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Behaviours/ScriptExecutionOrderTable.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/StringFormatting.h"

class CodeObject;  // the "any object" parameter of engine messages
class Collision;   // the contact records of the physics modules
class Collision2D;

namespace
{
// Run by the start-up, fixed-rate and dynamic delayed-call passes, due at
// once: the first such pass after the behaviour was added calls Start.
constexpr int32_t kDelayedStartMode = kRunFixedFrameRate + kRunDynamicFrameRate + kRunStartupFrame;
constexpr float kDelayedStartDelay = -10.0f;
// PostLoadSetup mode flag: animation has just written into the object.
constexpr int32_t kPostLoadAnimationApplied = 0x10;
constexpr int32_t kInitialGUILayoutMode = 1;

ScriptComponentModuleHooks s_ScriptComponentModuleHooks;
CodeBehaviourScriptFieldTransfers s_CodeBehaviourScriptFieldTransfers;

const char kCodeBehaviourReentrantDestroy[] =
    "DestroyImmediate should not be called on the same game object when destroying a CodeBehaviour";
const char kCodeBehaviourGUIStripped[] =
    "OnGUI function detected on CodeBehaviour, but not called, because IMGUI module is stripped.\n";

// The instance still has its native object: a script that destroyed the
// behaviour during a call cleared it (and the behaviour's memory is gone).
inline bool CodeBehaviourInstanceLives(ScriptingObjectPtr instance)
{
    return ScriptingObjectGetNativePtr(instance) != nullptr;
}
} // namespace

CodeBehaviour::CodeBehaviour(MemLabelId label, ObjectCreationMode mode)
    : Behaviour(label, mode),
      m_ScriptCache(nullptr),
      m_Methods(nullptr),
      m_AwakeCalled(false),
      m_StartCalled(false),
      m_UseGUILayout(true),
      m_Destroying(false),
      m_GUILayoutMode(kInitialGUILayoutMode),
      m_Script(0),
      m_UpdateNode(this),
      m_FixedUpdateNode(this),
      m_LateUpdateNode(this),
      m_GUINode(this),
      m_RenderObjectNode(this),
      m_GUIState(nullptr),
      m_AudioFilter(nullptr),
      m_Name(kMemString)
{
}

CodeBehaviour::~CodeBehaviour()
{
    DetachCoroutines();
    ReleaseModuleRecords();
    RemoveFromBehaviourManagers();
    ReleaseScriptCache();
}

// Names and queries

const char* CodeBehaviour::GetName() const
{
    if (const GameObject* gameObject = GetGameObjectPtr())
        return gameObject->GetName();
    return m_Name.c_str();
}

void CodeBehaviour::SetName(const char* name)
{
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SetName(name);
    else
        m_Name = name != nullptr ? name : "";
}

ScriptingMethodPtr CodeBehaviour::GetMethod(int32_t slot) const
{
    return m_ScriptCache != nullptr ? m_ScriptCache->GetMethod(slot) : nullptr;
}

int32_t CodeBehaviour::GetScriptKind() const
{
    return m_ScriptCache != nullptr ? m_ScriptCache->GetKind() : kScriptKindNotInitialized;
}

bool CodeBehaviour::IsScriptableObject() const
{
    return IsScriptableObjectKind(GetScriptKind());
}

bool CodeBehaviour::HasStartOrMain() const
{
    return HasMethod(kSlotStartCoroutine) || HasMethod(kSlotMainCoroutine);
}

bool CodeBehaviour::IsGameObjectActive() const
{
    const GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}

uint32_t CodeBehaviour::GetSupportedMessages()
{
    if (GetInstance() == nullptr || m_Methods == nullptr)
        return 0;
    uint32_t supported = 0;
    const dynamic_array<ScriptMessageId*>& messages = GetMessageList();
    const size_t slots = m_ScriptCache->GetMethodCount();
    for (size_t i = 0; i < messages.size() && kScriptFixedSlotCount + i < slots; ++i)
    {
        const int32_t options = messages[i]->GetOptions();
        if ((options & kSendToScripts) == 0 || (options & kTrackedMessage) == 0)
            continue;
        if (m_Methods[kScriptFixedSlotCount + i] != nullptr)
            supported |= 1u << (messages[i]->GetMessageID() % 32);
    }
    return supported;
}

// Calls

bool CodeBehaviour::InvokeMethod(ScriptingObjectPtr instance, ScriptingMethodPtr method)
{
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(instance, method);
    call.instanceID = GetInstanceID();
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
    return exception == nullptr;
}

bool CodeBehaviour::CallMethodInactive(ScriptingMethodPtr method)
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || method == nullptr)
        return false;
    return InvokeMethod(instance, method);
}

bool CodeBehaviour::CallMethodByName(const char* name)
{
    ScriptingObjectPtr instance = GetInstance();
    if (name == nullptr || instance == nullptr)
        return false;
    ScriptingMethodPtr method =
        ScriptingFindMethod(ScriptingObjectGetClass(instance), name, -1, kScriptingMethodInstanceOnly);
    if (method == nullptr)
        return false;
    return CallMethodInactive(method);
}

void CodeBehaviour::CallStartIfNeeded()
{
    if (m_StartCalled)
        return;
    m_StartCalled = true;
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || m_Methods == nullptr)
        return;
    if (ScriptingMethodPtr main = m_Methods[kSlotMainCoroutine])
    {
        CallMethodMaybeCoroutine(main, nullptr);
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    if (ScriptingMethodPtr start = m_Methods[kSlotStartCoroutine])
        CallMethodMaybeCoroutine(start, nullptr);
}

void CodeBehaviour::InvokeFrameMessage(int32_t slot)
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
        return;
    if (!m_StartCalled)
    {
        CallStartIfNeeded();
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    ScriptingMethodPtr method = m_Methods != nullptr ? m_Methods[slot] : nullptr;
    if (method != nullptr && IsGameObjectActive())
        InvokeMethod(instance, method);
}

void CodeBehaviour::Update()
{
    InvokeFrameMessage(kSlotUpdate);
}

void CodeBehaviour::FixedUpdate()
{
    InvokeFrameMessage(kSlotFixedUpdate);
}

void CodeBehaviour::LateUpdate()
{
    InvokeFrameMessage(kSlotLateUpdate);
}

int32_t CodeBehaviour::DelayedStartCall(Object* behaviour, void* userData)
{
    (void)userData;
    CodeBehaviour& self = *static_cast<CodeBehaviour*>(behaviour);
    if (!self.m_StartCalled)
        self.CallStartIfNeeded();
    return 1;
}

void CodeBehaviour::CallAwake()
{
    m_AwakeCalled = true;
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || m_Methods == nullptr)
        return;
    if (ScriptingMethodPtr internalAwake = m_Methods[kSlotInternalAwake])
    {
        // Its exception is logged and changes nothing.
        InvokeMethod(instance, internalAwake);
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    ScriptingMethodPtr awake = m_Methods[kSlotAwake];
    if (awake == nullptr || InvokeMethod(instance, awake))
        return;
    // Awake threw: the behaviour is disabled. Behaviour marked it added
    // before AddToManager, so this removes it at once (OnDisable runs, the
    // delayed Start is cancelled).
    if (CodeBehaviourInstanceLives(instance))
        SetEnabled(false);
}

// Managers

void CodeBehaviour::AddToBehaviourManagers()
{
    const int32_t order = m_ScriptCache != nullptr ? m_ScriptCache->GetExecutionOrder() : 0;
    if (HasMethod(kSlotUpdate))
        if (BehaviourManager* manager = GetBehaviourManager())
            manager->AddBehaviour(m_UpdateNode, order);
    if (HasMethod(kSlotFixedUpdate))
        if (FixedBehaviourManager* manager = GetFixedBehaviourManager())
            manager->AddBehaviour(m_FixedUpdateNode, order);
    if (HasMethod(kSlotLateUpdate))
        if (LateBehaviourManager* manager = GetLateBehaviourManager())
            manager->AddBehaviour(m_LateUpdateNode, order);
    if (HasMethod(kSlotOnRenderObject) && s_ScriptComponentModuleHooks.linkRenderObjectNode != nullptr)
        s_ScriptComponentModuleHooks.linkRenderObjectNode(m_RenderObjectNode);
    if (HasMethod(kSlotOnGUI))
    {
        const ScriptComponentModuleHooks& hooks = s_ScriptComponentModuleHooks;
        if (hooks.getGUILayoutMode != nullptr && hooks.linkGUINode != nullptr)
        {
            m_GUILayoutMode = hooks.getGUILayoutMode(m_ScriptCache->GetClass());
            hooks.linkGUINode(m_GUINode);
        }
        else
        {
            LogConsolePrintf("%s", kCodeBehaviourGUIStripped);
        }
    }
}

void CodeBehaviour::RemoveFromBehaviourManagers()
{
    BaseBehaviourManager::RemoveBehaviour(m_UpdateNode);
    BaseBehaviourManager::RemoveBehaviour(m_FixedUpdateNode);
    BaseBehaviourManager::RemoveBehaviour(m_LateUpdateNode);
    m_GUINode.RemoveFromList();
    m_RenderObjectNode.RemoveFromList();
}

void CodeBehaviour::AddToManager()
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
        return;
    if (HasStartOrMain())
        if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
            delayedCalls->CallDelayed(&DelayedStartCall, GetInstanceID(), nullptr, nullptr, kDelayedStartMode,
                                      kDelayedStartDelay, 0.0f);
    AddToBehaviourManagers();
    if (!m_AwakeCalled)
    {
        CallAwake();
        if (!CodeBehaviourInstanceLives(instance) || !GetEnabled())
            return;
    }
    if (HasMethod(kSlotOnEnable) && IsGameObjectActive())
    {
        InvokeMethod(instance, m_Methods[kSlotOnEnable]);
        if (!CodeBehaviourInstanceLives(instance) || !GetEnabled())
            return;
    }
    RegisterImageEffect();
    if (!CodeBehaviourInstanceLives(instance))
        return;
    SetAudioFilterBypass(false);
}

void CodeBehaviour::RemoveFromManager()
{
    RemoveFromBehaviourManagers();
    RemoveImageEffect();
    SetAudioFilterBypass(true);
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
        return;
    if (m_AwakeCalled && HasMethod(kSlotOnDisable))
    {
        // Whether or not the game object is still active: it usually is
        // being deactivated.
        InvokeMethod(instance, m_Methods[kSlotOnDisable]);
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    if (m_AwakeCalled && HasMethod(kSlotOnDisableInternal))
    {
        InvokeMethod(instance, m_Methods[kSlotOnDisableInternal]);
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    if (HasStartOrMain())
        if (DelayedCallManager* delayedCalls = GetDelayedCallManager())
            delayedCalls->CancelCallDelayed(GetInstanceID(), &DelayedStartCall);
}

// Object life

void CodeBehaviour::Deactivate(int32_t operation)
{
    StopAllCoroutines();
    Behaviour::Deactivate(operation);
}

void CodeBehaviour::WillDestroyComponent()
{
    if (m_Destroying)
    {
        DebugStringToFile(kCodeBehaviourReentrantDestroy, kLogModeError, GetInstanceID());
        return;
    }
    m_Destroying = true;
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr || !m_AwakeCalled || m_Methods == nullptr)
        return;
    if (IsScriptableObject())
    {
        if (HasMethod(kSlotOnDisable))
        {
            InvokeMethod(instance, m_Methods[kSlotOnDisable]);
            if (!CodeBehaviourInstanceLives(instance))
                return;
        }
        if (HasMethod(kSlotOnDisableInternal))
        {
            InvokeMethod(instance, m_Methods[kSlotOnDisableInternal]);
            if (!CodeBehaviourInstanceLives(instance))
                return;
        }
    }
    if (HasMethod(kSlotOnDestroy))
        InvokeMethod(instance, m_Methods[kSlotOnDestroy]);
}

void CodeBehaviour::PostLoadSetup(int32_t mode)
{
    // The game object's message interest first: it depends on the class.
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->UpdateSupportedMessages();
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
    {
        Behaviour::PostLoadSetup(mode);
        return;
    }
    const bool active = IsGameObjectActive();
    if ((mode & kPostLoadAnimationApplied) != 0 && active && HasMethod(kSlotOnDidApplyAnimationProperties))
    {
        InvokeMethod(instance, m_Methods[kSlotOnDidApplyAnimationProperties]);
        if (!CodeBehaviourInstanceLives(instance))
            return;
    }
    if (GetEnabled() && active)
    {
        // Being added performs Awake and OnEnable.
        Behaviour::PostLoadSetup(mode);
        return;
    }
    if (!m_AwakeCalled)
    {
        const bool scriptable = IsScriptableObject();
        if (active || scriptable)
        {
            CallAwake();
            if (!CodeBehaviourInstanceLives(instance))
                return;
        }
        if (scriptable && HasMethod(kSlotOnEnable))
        {
            InvokeMethod(instance, m_Methods[kSlotOnEnable]);
            if (!CodeBehaviourInstanceLives(instance))
                return;
        }
    }
    Behaviour::PostLoadSetup(mode);
}

bool CodeBehaviour::DisableScriptableObject()
{
    if (GetInstance() == nullptr || !IsScriptableObject())
        return true;
    return CallDisableForShutdown();
}

bool CodeBehaviour::CallDisableForShutdown()
{
    ScriptingObjectPtr instance = GetInstance();
    if (instance == nullptr)
        return true;
    if (HasMethod(kSlotOnDisable))
    {
        InvokeMethod(instance, m_Methods[kSlotOnDisable]);
        if (!CodeBehaviourInstanceLives(instance))
            return false;
    }
    if (HasMethod(kSlotOnDisableInternal))
        InvokeMethod(instance, m_Methods[kSlotOnDisableInternal]);
    return CodeBehaviourInstanceLives(instance);
}

void CodeBehaviour::ResetToDefaults()
{
    Behaviour::ResetToDefaults();
    if (!IsInPlayMode())
        CallMethodByName("Reset");
}

void CodeBehaviour::ReleaseScriptCache()
{
    CodeScriptCache* cache = m_ScriptCache;
    m_ScriptCache = nullptr;
    m_Methods = nullptr;
    if (cache != nullptr)
        cache->Release();
}

void CodeBehaviour::ReleaseOnMainThread()
{
    DetachCoroutines();
    ReleaseModuleRecords();
    RemoveFromBehaviourManagers();
    ReleaseScriptCache();
    Behaviour::ReleaseOnMainThread();
}

// Script binding

void CodeBehaviour::ReportMissingScript() const
{
    if (!IsInPlayMode() || (m_ScriptCache != nullptr && m_ScriptCache->GetClass() != nullptr))
        return;
    const GameObject* gameObject = GetGameObjectPtr();
    const core::string text = FormatString("The referenced script on this Behaviour (Game Object '%s') is missing!",
                                           gameObject != nullptr ? gameObject->GetName() : "<null>");
    DebugStringToFile(text.c_str(), kLogModeScriptingWarning, GetInstanceID());
}

void CodeBehaviour::ReleaseCodeInstance()
{
    if (GetInstance() != nullptr)
        SetCachedScriptingObject(nullptr);
    ReleaseScriptCache();
}

void CodeBehaviour::RebuildCodeInstance(ScriptingClassPtr klass, ScriptingObjectPtr instance, CodeScript* script)
{
    ReleaseCodeInstance();
    if (script != nullptr)
        m_ScriptCache = AcquireCodeScriptCache(script->GetClass(), this, script->GetExecutionOrder());
    else
        m_ScriptCache = AcquireCodeScriptCache(klass, this, 0);
    if (m_ScriptCache == nullptr)
        return;
    if (!m_ScriptCache->IsValid())
    {
        if (IsInPlayMode())
        {
            const core::string text = FormatScriptKindError(m_ScriptCache->GetKind(), GetScriptFullClassName().c_str());
            DebugStringToFile(text.c_str(), kLogModeScriptingWarning, GetInstanceID());
        }
        return;
    }
    m_Methods = m_ScriptCache->GetMethods();
    if (instance != nullptr)
    {
        ConnectManagedWrapper(instance, this);
        return;
    }
    const int32_t instanceID = GetInstanceID();
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr created = ScriptingObjectNewWithWrapperAndConstruct(m_ScriptCache->GetClass(), this, &exception);
    if (exception != nullptr)
        LogScriptingException(exception, instanceID, nullptr);
    if (created == nullptr && IsInPlayMode())
    {
        const core::string text = FormatString("The script behaviour '%s' could not be instantiated!", GetScriptFullClassName().c_str());
        DebugStringToFile(text.c_str(), kLogModeScriptingWarning, instanceID);
    }
}

void CodeBehaviour::RebindAndReAdd(ScriptingClassPtr klass, ScriptingObjectPtr instance, CodeScript* script)
{
    // The old instance's OnDisable and the new one's constructor are script
    // code: either may destroy the behaviour.
    const int32_t instanceID = GetInstanceID();
    const bool added = IsAddedToManager();
    if (added)
    {
        RemoveFromManager();
        if (GetLoadedObjectByInstanceID(instanceID) != this)
            return;
    }
    RebuildCodeInstance(klass, instance, script);
    if (added && GetLoadedObjectByInstanceID(instanceID) == this)
        AddToManager();
}

void CodeBehaviour::SetScript(int32_t scriptInstanceID, ScriptingObjectPtr instance)
{
    if (scriptInstanceID == m_Script)
    {
        ReportMissingScript();
        return;
    }
    int32_t id = scriptInstanceID;
    Object* object = id != 0 ? ResolvePPtr(&id) : nullptr;
    CodeScript* script = object != nullptr && object->Is<CodeScript>() ? static_cast<CodeScript*>(object) : nullptr;
    bool accepted = true;
    if (script != nullptr)
    {
        const int32_t kind = script->GetScriptKind();
        if (GetGameObjectPtr() != nullptr)
            accepted = !IsScriptableObjectKind(kind);
        else if (m_Script == 0)
            accepted = true;
        else if (IsScriptableObject())
            accepted = kind != kScriptKindBehaviour;
        else
            accepted = !IsScriptableObjectKind(kind);
    }
    m_Script = accepted ? scriptInstanceID : 0;
    CodeScript* bound = accepted ? script : nullptr;
    ScriptingClassPtr klass = bound != nullptr ? bound->GetClass() : nullptr;

    RebindAndReAdd(klass, instance, bound);
}

void CodeBehaviour::SetScriptClass(ScriptingClassPtr klass, ScriptingObjectPtr instance)
{
    if (klass == nullptr)
    {
        ReportMissingScript();
        return;
    }
    if (CodeScript* script = FindCodeScriptForScriptableObject(klass))
    {
        SetScript(script->GetInstanceID(), instance);
        return;
    }
    RebindAndReAdd(klass, instance, nullptr);
}

void CodeBehaviour::AfterAddComponentReset(bool postLoadSetup)
{
    const int32_t instanceID = GetInstanceID();
    Reset();
    ResetToDefaults();
    if (postLoadSetup && GetLoadedObjectByInstanceID(instanceID) == this)
        PostLoadSetup(4);
}

void CodeBehaviour::CopyScriptFrom(const CodeBehaviour& source)
{
    int32_t id = source.m_Script;
    Object* script = id != 0 ? ResolvePPtr(&id) : nullptr;
    if (script != nullptr && script->Is<CodeScript>())
        SetScript(source.m_Script, nullptr);
    else
        SetScriptClass(source.m_ScriptCache != nullptr ? source.m_ScriptCache->GetClass() : nullptr, nullptr);
}

core::string CodeBehaviour::GetScriptClassName() const
{
    {
        ObjectLockScope lock;
        Object* object = GetLoadedObjectByInstanceID(m_Script);
        if (object != nullptr && object->Is<CodeScript>())
            return core::string(static_cast<CodeScript*>(object)->GetScriptClassName());
    }
    if (m_ScriptCache != nullptr && m_ScriptCache->GetClass() != nullptr)
        return core::string(ScriptingClassGetName(m_ScriptCache->GetClass()));
    return core::string();
}

core::string CodeBehaviour::GetScriptFullClassName() const
{
    core::string ns;
    core::string name;
    Object* object = GetLoadedObjectByInstanceID(m_Script);
    if (object != nullptr && object->Is<CodeScript>())
    {
        const CodeScript& script = *static_cast<CodeScript*>(object);
        ns = script.GetNamespace();
        name = script.GetScriptClassName();
    }
    else if (m_ScriptCache != nullptr && m_ScriptCache->GetClass() != nullptr)
    {
        ns = ScriptingClassGetNamespace(m_ScriptCache->GetClass());
        name = ScriptingClassGetName(m_ScriptCache->GetClass());
    }
    if (ns.empty())
        return name;
    return ns + "." + name;
}

// Engine messages

void CodeBehaviour::HandleScriptMessage(Nuvex::Component* receiver, int32_t messageID, MessageData& data)
{
    CodeBehaviour& self = *static_cast<CodeBehaviour*>(receiver);
    ScriptingObjectPtr instance = self.GetInstance();
    const ScriptMessageId* message = GetMessageHandler().GetMessageByID(messageID);
    ScriptingMethodPtr method = self.GetMethod(CodeScriptCache::MessageSlot(messageID));
    if (instance == nullptr || message == nullptr || method == nullptr)
        return;
    if ((message->GetOptions() & kSendToScriptsOnlyEnabled) != 0 && !self.GetEnabled())
        return;

    ScriptMethodCall call;
    call.InitWithObjectAndMethod(instance, method);
    call.instanceID = self.GetInstanceID();
    const NativeTypeRecord* type = message->GetParameterType();
    if (type == nullptr)
    {
    }
    else if (type == TypeOf<int>())
        call.AddInt(data.GetData<int32_t>());
    else if (type == TypeOf<float>())
        call.AddFloat(data.GetData<float>());
    else if (type == TypeOf<bool>())
        call.AddBool(data.GetData<uint8_t>() != 0);
    else if (type == TypeOf<CodeObject>())
    {
        ScriptingObjectPtr argument = data.scriptingObject;
        if (argument != nullptr && ScriptingMethodGetParamCount(method) > 0)
        {
            ScriptingTypePtr parameterType = ScriptingMethodGetParamType(method, 0);
            ScriptingClassPtr parameterClass = parameterType != nullptr ? ScriptingClassFromType(parameterType) : nullptr;
            ScriptingClassPtr argumentClass = ScriptingObjectGetClass(argument);
            if (parameterClass != nullptr && !ScriptingClassIsSubclassOf(argumentClass, parameterClass))
            {
                const core::string text = FormatString("%s couldn't be called because the expected parameter %s doesn't match %s.",
                                                       ScriptingMethodGetName(method), ScriptingClassGetName(parameterClass),
                                                       ScriptingClassGetName(argumentClass));
                DebugStringToFile(text.c_str(), kLogModeError, self.GetInstanceID());
                return;
            }
        }
        call.AddObject(argument);
    }
    else if (type->IsDerivedFrom(TypeOf<Object>()))
    {
        Object* object = data.GetData<Object*>();
        call.AddObject(object != nullptr ? object->GetOrCreateManagedWrapper() : nullptr);
    }
    else if (type == TypeOf<Collision>() || type == TypeOf<Collision2D>())
    {
        // The physics modules turn their contact records into script
        // collision objects; without the module the method gets null.
        const ScriptComponentModuleHooks& hooks = s_ScriptComponentModuleHooks;
        auto convert = type == TypeOf<Collision>() ? hooks.makeScriptCollision : hooks.makeScriptCollision2D;
        call.AddObject(convert != nullptr ? convert(data.GetData<void*>()) : nullptr);
    }
    else
    {
        call.AddObject(nullptr);
    }
    // A method without a parameter ignores the message's value.
    call.ClampArgumentCount();
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = InvokeScriptMethod(call, &exception);
    // A message method may be a coroutine (OnCollisionEnter that yields);
    // the receiver may have been destroyed by it.
    if (result != nullptr && exception == nullptr && CodeBehaviourInstanceLives(instance))
        self.TryStartCoroutineFromResult(method, result);
}

bool CodeBehaviour::CanHandleScriptMessage(Nuvex::Component* receiver, int32_t messageID, MessageData& data)
{
    (void)data;
    const CodeBehaviour& self = *static_cast<CodeBehaviour*>(receiver);
    return self.GetInstance() != nullptr && self.GetMethod(CodeScriptCache::MessageSlot(messageID)) != nullptr;
}

// Class

void CodeBehaviour::InitializeClass()
{
    GetMessageHandler().SetScriptHandler(TypeOf<CodeBehaviour>(), &HandleScriptMessage, &CanHandleScriptMessage);
    RegisterSerializedFieldRename("GUISkin", "customStyles", "m_CustomStyles");
    RegisterSerializedFieldRename("CodeBehaviour", "m_EditorClassIdentifier", "m_ScriptingClassIdentifier");
    InstallCodeBehaviourServices();
    UpdateCodeBehaviourAnimationBinding();
}

void CodeBehaviour::CleanupClass()
{
    ReleaseCodeBehaviourAnimationBinding();
    UninstallCodeBehaviourServices();
}

NUVEX_DEFINE_TRANSFER_ENTRIES(CodeBehaviour)

void CodeBehaviour::TransferScriptFields(SequentialReadTransfer& transfer)
{
    if (s_CodeBehaviourScriptFieldTransfers.sequentialRead != nullptr && m_ScriptCache != nullptr)
        s_CodeBehaviourScriptFieldTransfers.sequentialRead(transfer, GetInstance(), m_ScriptCache->GetClass(), m_ScriptCache);
}

void CodeBehaviour::TransferScriptFields(SequentialWriteTransfer& transfer)
{
    if (s_CodeBehaviourScriptFieldTransfers.sequentialWrite != nullptr && m_ScriptCache != nullptr)
        s_CodeBehaviourScriptFieldTransfers.sequentialWrite(transfer, GetInstance(), m_ScriptCache->GetClass(), m_ScriptCache);
}

void CodeBehaviour::TransferScriptFields(PPtrRemapTransfer& transfer)
{
    if (s_CodeBehaviourScriptFieldTransfers.remap != nullptr && m_ScriptCache != nullptr)
        s_CodeBehaviourScriptFieldTransfers.remap(transfer, GetInstance(), m_ScriptCache->GetClass(), m_ScriptCache);
}

void CodeBehaviour::TransferScriptFields(TypeTreeBuildTransfer& transfer)
{
    if (s_CodeBehaviourScriptFieldTransfers.typeTreeBuild != nullptr && m_ScriptCache != nullptr)
        s_CodeBehaviourScriptFieldTransfers.typeTreeBuild(transfer, GetInstance(), m_ScriptCache->GetClass(), m_ScriptCache);
}

void CodeBehaviour::TransferScriptFields(TypeTreeReadTransfer& transfer)
{
    if (s_CodeBehaviourScriptFieldTransfers.typeTreeRead != nullptr && m_ScriptCache != nullptr)
        s_CodeBehaviourScriptFieldTransfers.typeTreeRead(transfer, GetInstance(), m_ScriptCache->GetClass(), m_ScriptCache);
}

void SetCodeBehaviourScriptFieldTransfers(const CodeBehaviourScriptFieldTransfers& transfers)
{
    s_CodeBehaviourScriptFieldTransfers = transfers;
}

const CodeBehaviourScriptFieldTransfers& GetCodeBehaviourScriptFieldTransfers()
{
    return s_CodeBehaviourScriptFieldTransfers;
}

void SetScriptComponentModuleHooks(const ScriptComponentModuleHooks& hooks)
{
    s_ScriptComponentModuleHooks = hooks;
    UpdateCodeBehaviourAnimationBinding();
}

const ScriptComponentModuleHooks& GetScriptComponentModuleHooks()
{
    return s_ScriptComponentModuleHooks;
}

void RegisterCodeBehaviourType()
{
    RegisterNativeClass<CodeBehaviour, Behaviour>(
        {"CodeBehaviour", "", "Core", 114, false, false, &CodeBehaviour::InitializeClass, nullptr, &CodeBehaviour::CleanupClass});
}

void DisableScriptObjectsForShutdown()
{
    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<CodeBehaviour>(), ids, false);
    struct OrderedScriptObject
    {
        int32_t order;
        int32_t instanceID;
    };
    dynamic_array<OrderedScriptObject> ordered(kMemTempAlloc);
    ordered.reserve(ids.size());
    for (int32_t id : ids)
        ordered.push_back(OrderedScriptObject{GetExecutionOrder(id), id});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const OrderedScriptObject& a, const OrderedScriptObject& b) { return a.order < b.order; });
    for (const OrderedScriptObject& entry : ordered)
    {
        // A notification may destroy other objects: each is looked up again.
        int32_t id = entry.instanceID;
        CodeBehaviour* script = static_cast<CodeBehaviour*>(ResolvePPtr(&id));
        if (script != nullptr && !script->IsAddedToManager())
            script->CallDisableForShutdown();
    }
}
