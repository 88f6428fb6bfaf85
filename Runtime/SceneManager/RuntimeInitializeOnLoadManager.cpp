#include "Runtime/SceneManager/RuntimeInitializeOnLoadManager.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
// The loads that run the methods: the first scene at start-up, and kind 4.
bool RuntimeInitializeOnLoadKindRuns(int32_t loadKind)
{
    return loadKind == 2 || loadKind == 4;
}

// A stored index is trusted only inside its table.
template<typename T>
const T* RuntimeInitializeOnLoadEntry(const dynamic_array<T>& table, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

void RuntimeInitializeOnLoadInitializeClass()
{
    GetGlobalCallbacks().beforeSceneAwake.Register(&RuntimeInitializeOnLoadOnBeforeSceneAwake);
}

void RuntimeInitializeOnLoadCleanupClass()
{
    GetGlobalCallbacks().beforeSceneAwake.Unregister(&RuntimeInitializeOnLoadOnBeforeSceneAwake);
}
} // namespace

template<typename TransferFunction>
void RuntimeInitializeOnLoadManager::ClassInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_AssemblyNameIndex, "m_AssemblyNameIndex");
    transfer.Transfer(m_NamespaceIndex, "m_NamespaceIndex");
    transfer.Transfer(m_ClassName, "m_ClassName");
    transfer.Transfer(m_NumOfMethods, "m_NumOfMethods");
    transfer.Transfer(m_MethodIndex, "m_MethodIndex");
    transfer.Transfer(m_IsNuvexClass, "m_IsNuvexClass");
    transfer.Align();
}

template<typename TransferFunction>
void RuntimeInitializeOnLoadManager::ClassMethodInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_ClassIndex, "m_ClassIndex");
    transfer.Transfer(m_MethodName, "m_MethodName");
    transfer.Transfer(m_OrderNumber, "m_OrderNumber");
}

RuntimeInitializeOnLoadManager::RuntimeInitializeOnLoadManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
}

RuntimeInitializeOnLoadManager::~RuntimeInitializeOnLoadManager() = default;

const NativeTypeRecord* RuntimeInitializeOnLoadManager::GetType() const
{
    return TypeOf<RuntimeInitializeOnLoadManager>();
}

template<typename TransferFunction>
void RuntimeInitializeOnLoadManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_AssemblyNames, "m_AssemblyNames");
    transfer.Transfer(m_NamespaceNames, "m_NamespaceNames");
    transfer.Transfer(m_ClassInfos, "m_ClassInfos");
    transfer.Transfer(m_ClassMethodInfos, "m_ClassMethodInfos");
    transfer.Transfer(m_BeforeNuvexMethodExecutionOrders, "m_BeforeNuvexMethodExecutionOrders");
    transfer.Transfer(m_AfterNuvexMethodExecutionOrders, "m_AfterNuvexMethodExecutionOrders");
    transfer.Transfer(m_BeforeMethodExecutionOrders, "m_BeforeMethodExecutionOrders");
    transfer.Transfer(m_AfterMethodExecutionOrders, "m_AfterMethodExecutionOrders");
}

NUVEX_DEFINE_TRANSFER_ENTRIES(RuntimeInitializeOnLoadManager)

void RuntimeInitializeOnLoadManager::ExecuteInitializeOnLoad(bool before)
{
    if (before)
    {
        ExecuteMethodList(m_BeforeNuvexMethodExecutionOrders);
        ExecuteMethodList(m_BeforeMethodExecutionOrders);
    }
    else
    {
        ExecuteMethodList(m_AfterNuvexMethodExecutionOrders);
        ExecuteMethodList(m_AfterMethodExecutionOrders);
    }
}

void RuntimeInitializeOnLoadManager::ExecuteMethodList(const dynamic_array<int32_t>& methodIndices)
{
    const dynamic_array<int32_t> indices(methodIndices);
    for (int32_t index : indices)
    {
        // Stored data out of its tables is skipped like a missing method.
        const ClassMethodInfo* method = RuntimeInitializeOnLoadEntry(m_ClassMethodInfos, index);
        if (method == nullptr)
            continue;
        const ClassInfo* klass = RuntimeInitializeOnLoadEntry(m_ClassInfos, method->m_ClassIndex);
        if (klass == nullptr)
            continue;
        const core::string* assembly = RuntimeInitializeOnLoadEntry(m_AssemblyNames, klass->m_AssemblyNameIndex);
        const core::string* ns = RuntimeInitializeOnLoadEntry(m_NamespaceNames, klass->m_NamespaceIndex);
        if (assembly == nullptr || ns == nullptr)
            continue;
        ScriptingClassPtr scriptClass = ScriptingClassFromName(assembly->c_str(), ns->c_str(), klass->m_ClassName.c_str());
        if (scriptClass == nullptr)
            continue;
        ScriptingMethodPtr scriptMethod = ScriptingFindMethodByName(scriptClass, method->m_MethodName.c_str());
        if (scriptMethod == nullptr)
            continue;
        // Static, no arguments; a thrown exception is logged and the loop
        // goes on.
        ScriptMethodCall call;
        call.InitWithMethod(scriptMethod);
        ScriptingExceptionPtr exception = nullptr;
        InvokeScriptMethod(call, &exception);
    }
}

RuntimeInitializeOnLoadManager* GetRuntimeInitializeOnLoadManager()
{
    Object* manager = GetManagerBySlot(kRuntimeInitializeOnLoadManagerSlot);
    return manager != nullptr && manager->IsDerivedFrom(TypeOf<RuntimeInitializeOnLoadManager>())
               ? static_cast<RuntimeInitializeOnLoadManager*>(manager)
               : nullptr;
}

void RuntimeInitializeOnLoadOnBeforeSceneAwake(int32_t sceneHandle, AwakeFromLoadQueue& queue, int32_t loadKind)
{
    (void)sceneHandle;
    (void)queue;
    if (!RuntimeInitializeOnLoadKindRuns(loadKind))
        return;
    if (RuntimeInitializeOnLoadManager* manager = GetRuntimeInitializeOnLoadManager())
        manager->ExecuteInitializeOnLoad(true);
}

void RegisterRuntimeInitializeOnLoadManagerClass()
{
    NativeClassInfo info{"RuntimeInitializeOnLoadManager", "", "Core", 300};
    info.initializeClass = &RuntimeInitializeOnLoadInitializeClass;
    info.cleanupClass = &RuntimeInitializeOnLoadCleanupClass;
    RegisterNativeClass<RuntimeInitializeOnLoadManager, GlobalGameManager>(info);
}
