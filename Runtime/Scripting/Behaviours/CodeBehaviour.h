#pragma once
// The script component: a Behaviour bound to one managed instance of a
// script class. Every game script on a game object is one, and so is every
// data object (a script ScriptableObject, which has no game object). The
// engine calls the script's lifecycle and per-frame methods from here, in a
// fixed order, reading each method from the class's shared message cache
// (CodeScriptCache.h):
//
//   Awake (__internalAwake first), OnEnable       when added (enabled, active)
//   Main, Start                                   at the next delayed-call pass
//                                                 or before the first per-phase
//                                                 call, whichever comes first
//   FixedUpdate, Update, LateUpdate               every pass, while added
//   OnDisable, OnDisableINTERNAL                  when removed
//   OnDestroy                                     at destruction, if Awake ran
//
// Awake and Start are called at most once for the object's life. A script
// may destroy its own object inside any call: every step checks that the
// instance still has its native object (m_CachedPtr) before the next, and a
// sequence stops as soon as it has not. A script exception is logged with
// the behaviour's instance ID and the engine goes on; only an exception
// from Awake changes state (the behaviour is disabled).
//
// Main thread only.
#include <cstdint>
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourList.h"
#include "Runtime/Scripting/Behaviours/Coroutine.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"

class CodeScript;
class CodeScriptCache;
class GameObject;
struct AnimationValueType;
struct MessageData;

class CodeBehaviour : public Behaviour
{
public:
    // Enabled, useGUILayout set, no script, no cache, no instance.
    CodeBehaviour(MemLabelId label, ObjectCreationMode mode);
    ~CodeBehaviour() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeBehaviour>(); }

    // Serialized form (CodeBehaviourTransfer.h): the Behaviour part, then
    // "m_Script" (PPtr<CodeScript>), "m_Name" (string, aligned to 4), then
    // the fields of the bound script instance, when there is one, through
    // the script-field transfers (CodeBehaviourScriptFieldTransfers).
    // Reading binds the script read (SetScript) before its fields.
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // Leaves every list and lets go of the cache.
    void ReleaseOnMainThread() override;
    // After load, creation or a change (flag 0x10: animation just wrote into
    // the object). An enabled behaviour on an active game object is added
    // (Awake, OnEnable); otherwise an active game object's behaviour, and any
    // data object, gets Awake once, and a data object OnEnable.
    void PostLoadSetup(int32_t mode) override;
    // The script's Reset, outside play mode only.
    void ResetToDefaults() override;
    bool HasScriptInstance() const override { return true; }
    bool HasScriptFields() const override { return true; }
    // The game object's name; a data object's own name.
    const char* GetName() const override;
    void SetName(const char* name) override;
    // Bit (message ID % 32) of every tracked engine message the script
    // answers; 0 without an instance.
    uint32_t GetSupportedMessages() override;
    // Before destruction: a data object gets OnDisable and OnDisableINTERNAL,
    // then OnDestroy when Awake was attempted. A second call logs an error
    // and does nothing.
    void WillDestroyComponent() override;
    // The game object stops being active: coroutines stop, then the
    // behaviour leaves its managers (OnDisable).
    void Deactivate(int32_t operation) override;
    // The per-phase calls of the behaviour managers.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // The managed instance (the script object), or null.
    ScriptingObjectPtr GetInstance() const { return GetManagedObjectHandle().object; }
    CodeScriptCache* GetScriptCache() const { return m_ScriptCache; }
    // The cache's method of a slot; null without one.
    ScriptingMethodPtr GetMethod(int32_t slot) const;
    // The cache's kind; -1 without cache.
    int32_t GetScriptKind() const;
    bool IsScriptableObject() const;
    // The instance ID of the CodeScript that names the class; 0 for none.
    int32_t GetScriptInstanceID() const { return m_Script; }
    bool IsAwakeCalled() const { return m_AwakeCalled; }
    bool IsStartCalled() const { return m_StartCalled; }
    bool IsDestroying() const { return m_Destroying; }
    bool GetUseGUILayout() const { return m_UseGUILayout; }
    void SetUseGUILayout(bool use) { m_UseGUILayout = use; }
    int32_t GetGUILayoutMode() const { return m_GUILayoutMode; }

    // Calls the message of a slot (0 Update, 1 LateUpdate, 2 FixedUpdate)
    // after Start if that has not run yet; the message only while the game
    // object is active in the hierarchy.
    void InvokeFrameMessage(int32_t slot);
    // Main, then Start, once for the object's life.
    void CallStartIfNeeded();
    // Marks Awake as attempted and calls __internalAwake and Awake; an Awake
    // that throws disables the behaviour.
    void CallAwake();
    // The delayed-call callback that runs Start (no user data); answers 1.
    static int32_t DelayedStartCall(Object* behaviour, void* userData);
    // A data object's OnDisable and OnDisableINTERNAL (engine unload and
    // shutdown); answers whether the instance still lives.
    bool DisableScriptableObject();
    // Engine shut-down: when there is an instance, its OnDisable, then
    // OnDisableINTERNAL (the second only while the instance lives); answers
    // whether the instance still lives.
    bool CallDisableForShutdown();
    // Calls a method without arguments on the instance, whatever the game
    // object's state; false when it threw (the exception is logged).
    bool CallMethodInactive(ScriptingMethodPtr method);
    // The instance method of that name (any parameter count) of the class or
    // its bases, called as CallMethodInactive; false when there is none.
    bool CallMethodByName(const char* name);
    // The instance method of that name in the class or its bases, or null.
    ScriptingMethodPtr FindScriptMethod(const char* name) const;
    // Calls the method with at most one argument (InvokeMethodWithArgument);
    // a method that returns an enumerator starts a coroutine with it.
    // Answers the coroutine when it is still running, else null.
    Coroutine* CallMethodMaybeCoroutine(ScriptingMethodPtr method, ScriptingObjectPtr argument);
    // Calls the method on the instance with the argument fitted to its one
    // parameter (numbers converted between int, float and double); a
    // parameter that takes none of these goes through the script side's
    // InvokeMember. Logs and calls nothing when the argument count cannot
    // fit. Answers the method's result; `exception` receives its exception.
    ScriptingObjectPtr InvokeMethodWithArgument(ScriptingMethodPtr method, ScriptingObjectPtr argument,
                                                ScriptingExceptionPtr* exception);
    // Starts a coroutine from a method's result when the method returns an
    // enumerator; the coroutine while it still runs, else null.
    Coroutine* TryStartCoroutineFromResult(ScriptingMethodPtr method, ScriptingObjectPtr result);

    // Coroutines (Coroutine.h). StartCoroutine steps the enumerator once at
    // once; `success` tells whether it could be started (and its first step
    // did not throw); the answer is the coroutine while it still runs.
    Coroutine* StartCoroutine(ScriptingObjectPtr enumerator, ScriptingMethodPtr method, bool* success);
    // The script StartCoroutine(string, object) and StartCoroutine(IEnumerator):
    // a script Coroutine object for a coroutine still running, else null.
    ScriptingObjectPtr StartCoroutineManaged(const char* name, ScriptingObjectPtr argument);
    ScriptingObjectPtr StartCoroutineManaged2(ScriptingObjectPtr enumerator);
    // A new script Coroutine object naming the record (null for null).
    static ScriptingObjectPtr CreateCoroutineHandle(Coroutine* coroutine);
    // Stops the coroutines of that method name that wait for time or frames,
    // and the oldest of that name otherwise; null stops nothing.
    void StopCoroutineByName(const char* name);
    void StopCoroutineByEnumerator(ScriptingObjectPtr enumerator);
    // Stops the record (of this behaviour or, detached only, of another).
    void StopCoroutineByHandle(Coroutine* coroutine);
    void StopAllCoroutines();
    // Detaches a coroutine from its owner and from what it waits for.
    static void StopCoroutineInternal(Coroutine* coroutine);
    CoroutineList& GetCoroutines() { return m_Coroutines; }
    const CoroutineList& GetCoroutines() const { return m_Coroutines; }

    // Script binding. SetScript binds the class a CodeScript names (a data
    // object's script may not go on a game object and the other way round);
    // SetScriptClass binds by class, through the class's script when there
    // is one. Both create the instance (or bind the one given) and take the
    // class's cache. Run script code (the constructor): the behaviour may be
    // gone afterwards.
    void SetScript(int32_t scriptInstanceID, ScriptingObjectPtr instance);
    void SetScriptClass(ScriptingClassPtr klass, ScriptingObjectPtr instance);
    // After a script component was added: the object's Reset, then
    // ResetToDefaults, then, when asked, PostLoadSetup with mode 4. Runs
    // script code: the behaviour may be gone afterwards.
    void AfterAddComponentReset(bool postLoadSetup);
    // A fresh clone takes the script of the behaviour it was cloned from.
    void CopyScriptFrom(const CodeBehaviour& source);
    // The class name of the script, else of the cache's class, else "".
    core::string GetScriptClassName() const;
    // The same with the namespace first ("Game.Pitcher").
    core::string GetScriptFullClassName() const;

    // The general engine-message handler of script components and its test
    // (registered with the message handler by InitializeClass).
    static void HandleScriptMessage(Nuvex::Component* receiver, int32_t messageID, MessageData& data);
    static bool CanHandleScriptMessage(Nuvex::Component* receiver, int32_t messageID, MessageData& data);

    // The hooks of the render loop, the immediate-mode GUI and the audio
    // mixer (the modules reach them through ScriptComponentModuleHooks).
    // With OnRenderImage and a camera on the game object: the camera gets
    // an image filter for this behaviour (stage 0 with ImageEffectOpaque,
    // else 2 with ImageEffectAfterScale, else 1).
    void RegisterImageEffect();
    // The camera's filter callback: Start if needed, then OnRenderImage with
    // the wrappers of the two textures.
    static void RenderImageFilter(Object* behaviour, Object* source, Object* destination);
    // Start if needed, then OnRenderObject while the game object is active.
    void CallOnRenderObject();
    // Start if needed, then the GUI module runs OnGUI with the behaviour's
    // GUI state (made on first use); 0 without instance, OnGUI or module.
    int32_t DoGUI(const void* layoutArguments);
    // The audio module's custom filter of a script with OnAudioFilterRead
    // on an active game object (made on first use); null without module.
    void* GetOrCreateAudioCustomFilter();
    void* GetAudioCustomFilterOutput() const;
    void SetAudioFilterBypass(bool bypass);

    // Registers the message handler pair and the serialized field renames
    // and installs the script component services; CleanupClass removes them.
    static void InitializeClass();
    static void CleanupClass();

protected:
    void AddToManager() override;
    void RemoveFromManager() override;

private:
    bool HasMethod(int32_t slot) const { return m_Methods != nullptr && m_Methods[slot] != nullptr; }
    bool HasStartOrMain() const;
    bool IsGameObjectActive() const;
    // Calls a cached method without arguments on the instance; false when it threw.
    bool InvokeMethod(ScriptingObjectPtr instance, ScriptingMethodPtr method);
    void AddToBehaviourManagers();
    void RemoveFromBehaviourManagers();
    void RebuildCodeInstance(ScriptingClassPtr klass, ScriptingObjectPtr instance, CodeScript* script);
    // RebuildCodeInstance, leaving the managers around it when added.
    void RebindAndReAdd(ScriptingClassPtr klass, ScriptingObjectPtr instance, CodeScript* script);
    void ReleaseCodeInstance();
    // The behaviour goes away: its coroutines are stopped (their pending
    // wake-ups are dropped with the object).
    void DetachCoroutines();
    void RemoveImageEffect();
    // Gives the GUI state and the audio filter back to their modules.
    void ReleaseModuleRecords();
    // The instance's fields through the installed script-field transfers.
    void TransferScriptFields(SequentialReadTransfer& transfer);
    void TransferScriptFields(SequentialWriteTransfer& transfer);
    void TransferScriptFields(PPtrRemapTransfer& transfer);
    void TransferScriptFields(TypeTreeBuildTransfer& transfer);
    void TransferScriptFields(TypeTreeReadTransfer& transfer);
    void ReleaseScriptCache();
    void ReportMissingScript() const;

    // What every per-phase call reads comes first, next to the object's
    // own header (its managed handle and game object): a pass over many
    // behaviours touches as few cache lines per behaviour as it can.
    CodeScriptCache* m_ScriptCache;
    const ScriptingMethodPtr* m_Methods;
    bool m_AwakeCalled;
    bool m_StartCalled;
    bool m_UseGUILayout;
    bool m_Destroying;
    int32_t m_GUILayoutMode;
    int32_t m_Script;
    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedUpdateNode;
    BehaviourListNode m_LateUpdateNode;
    BehaviourListNode m_GUINode;
    BehaviourListNode m_RenderObjectNode;
    CoroutineList m_Coroutines;
    void* m_GUIState;     // the GUI module's record, made on first use
    void* m_AudioFilter;  // the audio module's custom filter, made on first use
    core::string m_Name;
};

// What script components need of the immediate-mode GUI module and of the
// render loop, installed by those modules; null where a module is absent.
struct ScriptComponentModuleHooks
{
    // The GUI module: the layout mode of a class and the linking of a
    // behaviour's GUI node into its list (both or neither).
    int32_t (*getGUILayoutMode)(ScriptingClassPtr klass) = nullptr;
    void (*linkGUINode)(BehaviourListNode& node) = nullptr;
    // The render loop: appends a node to its list of behaviours with OnRenderObject.
    void (*linkRenderObjectNode)(BehaviourListNode& node) = nullptr;

    // The camera module: the Camera of a game object (null for none), and
    // adding and removing image filters identified by (behaviour, callback).
    using ImageFilterCallback = void (*)(Object* behaviour, Object* source, Object* destination);
    Object* (*findCamera)(GameObject& gameObject) = nullptr;
    void (*addImageFilter)(Object& camera, Object* behaviour, ImageFilterCallback callback, bool transformsToLDR,
                           int32_t stage) = nullptr;
    void (*removeImageFilter)(Object& camera, Object* behaviour, ImageFilterCallback callback) = nullptr;
    // The GUI module runs OnGUI: the state (made by the module when null),
    // the layout arguments, the instance, the method, the instance ID.
    int32_t (*runOnGUI)(void*& guiState, const void* layoutArguments, ScriptingObjectPtr instance, ScriptingMethodPtr onGUI,
                        int32_t instanceID) = nullptr;
    void (*releaseGUIState)(void* guiState) = nullptr;
    // The audio module: a custom filter for a behaviour, its output, its
    // bypass, and its release with the behaviour.
    void* (*createAudioCustomFilter)(CodeBehaviour& behaviour) = nullptr;
    void* (*getAudioFilterOutput)(void* filter) = nullptr;
    void (*setAudioFilterBypass)(void* filter, bool bypass) = nullptr;
    void (*releaseAudioCustomFilter)(void* filter) = nullptr;
    // The 3D and 2D physics modules: the script collision object of a
    // native contact record that a collision message carries.
    ScriptingObjectPtr (*makeScriptCollision)(void* collision) = nullptr;
    ScriptingObjectPtr (*makeScriptCollision2D)(void* collision) = nullptr;
    // The animation module: its value kind of boolean properties. While it
    // is set, the "m_Enabled" binding of script components is registered.
    const AnimationValueType* (*animationBoolValueType)() = nullptr;
};
// Installing hooks with the animation module's value kind registers the
// script components' "m_Enabled" animation binding (custom kind 24);
// without it the binding is removed.
void SetScriptComponentModuleHooks(const ScriptComponentModuleHooks& hooks);
const ScriptComponentModuleHooks& GetScriptComponentModuleHooks();

// The transfers of a script instance's serialized fields, one per backend,
// installed by the script-field serialization (null until then: a script
// component then stores only its script and name).
struct CodeBehaviourScriptFieldTransfers
{
    void (*sequentialRead)(SequentialReadTransfer&, ScriptingObjectPtr, ScriptingClassPtr, CodeScriptCache*) = nullptr;
    void (*sequentialWrite)(SequentialWriteTransfer&, ScriptingObjectPtr, ScriptingClassPtr, CodeScriptCache*) = nullptr;
    void (*remap)(PPtrRemapTransfer&, ScriptingObjectPtr, ScriptingClassPtr, CodeScriptCache*) = nullptr;
    void (*typeTreeBuild)(TypeTreeBuildTransfer&, ScriptingObjectPtr, ScriptingClassPtr, CodeScriptCache*) = nullptr;
    void (*typeTreeRead)(TypeTreeReadTransfer&, ScriptingObjectPtr, ScriptingClassPtr, CodeScriptCache*) = nullptr;
};
void SetCodeBehaviourScriptFieldTransfers(const CodeBehaviourScriptFieldTransfers& transfers);
const CodeBehaviourScriptFieldTransfers& GetCodeBehaviourScriptFieldTransfers();

// Registers or removes the "m_Enabled" animation binding as the hooks say;
// Release removes it (class clean-up).
void UpdateCodeBehaviourAnimationBinding();
void ReleaseCodeBehaviourAnimationBinding();

// Registers "CodeBehaviour" (persistent type ID 114, module "Core") under
// Behaviour, with its class callbacks.
void RegisterCodeBehaviourType();

// Installs the real script component services (the component rules'
// IScriptComponentServices, the data-object binding, the cloning and
// collector services); Uninstall restores the stand-ins. Run by the class
// callbacks.
void InstallCodeBehaviourServices();
void UninstallCodeBehaviourServices();

// Engine shut-down, once the game objects are gone: every script object
// that remains and is not in a behaviour manager gets its disable
// notification (CallDisableForShutdown), in ascending execution order of
// its script (none counts as 0); objects of equal order keep the order in
// which they were collected. Main thread.
void DisableScriptObjectsForShutdown();
