#pragma once
// RuntimeInitializeOnLoadManager (global manager slot 16): the static script
// methods marked to run automatically when the player starts, collected by
// the build already in their final order. Engine methods and project methods
// sit in separate order lists; each phase runs the engine list first. The
// before-phase runs from GlobalCallbacks::beforeSceneAwake when the first
// scene (load kind 2) or a kind-4 load is about to wake its objects; the
// after-phase runs when such a load has finished.
//
// Each method is found by assembly, namespace, class and method name in the
// script runtime; anything not found is skipped without a message, and an
// exception thrown by one method is logged and the next one still runs.
// Stored indices outside their tables are skipped the same way.
//
// Serialized form (version 1), after the GlobalGameManager part:
// "m_AssemblyNames", "m_NamespaceNames" (vectors of string), "m_ClassInfos"
// (vector of ClassInfo), "m_ClassMethodInfos" (vector of ClassMethodInfo),
// then the four order lists (vectors of int): "m_BeforeNuvexMethodExecutionOrders",
// "m_AfterNuvexMethodExecutionOrders", "m_BeforeMethodExecutionOrders",
// "m_AfterMethodExecutionOrders". Main thread only.
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class AwakeFromLoadQueue;

class RuntimeInitializeOnLoadManager : public GlobalGameManager
{
public:
    static constexpr int32_t kSerializedVersion = 1;

    struct ClassInfo
    {
        int32_t m_AssemblyNameIndex = 0;
        int32_t m_NamespaceIndex = 0;
        core::string m_ClassName;
        int32_t m_NumOfMethods = 0;
        int32_t m_MethodIndex = 0;
        bool m_IsNuvexClass = false;

        static const char* GetTypeString() { return "ClassInfo"; }
        template<typename TransferFunction>
        void Transfer(TransferFunction& transfer);
    };

    struct ClassMethodInfo
    {
        int32_t m_ClassIndex = 0;
        core::string m_MethodName;
        int32_t m_OrderNumber = 0;

        static const char* GetTypeString() { return "ClassMethodInfo"; }
        template<typename TransferFunction>
        void Transfer(TransferFunction& transfer);
    };

    RuntimeInitializeOnLoadManager(MemLabelId label, ObjectCreationMode mode);
    ~RuntimeInitializeOnLoadManager() override;
    const NativeTypeRecord* GetType() const override;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

    // before = true: the engine's before list, then the project's; false:
    // the two after lists. Each list is copied before it runs.
    void ExecuteInitializeOnLoad(bool before);
    // Runs the methods at the given indices of m_ClassMethodInfos, in order
    // (the list is copied first: a method may change the manager).
    void ExecuteMethodList(const dynamic_array<int32_t>& methodIndices);

    dynamic_array<core::string> m_AssemblyNames;
    dynamic_array<core::string> m_NamespaceNames;
    dynamic_array<ClassInfo> m_ClassInfos;
    dynamic_array<ClassMethodInfo> m_ClassMethodInfos;
    dynamic_array<int32_t> m_BeforeNuvexMethodExecutionOrders;
    dynamic_array<int32_t> m_AfterNuvexMethodExecutionOrders;
    dynamic_array<int32_t> m_BeforeMethodExecutionOrders;
    dynamic_array<int32_t> m_AfterMethodExecutionOrders;
};

// The manager in global manager slot 16, or null.
RuntimeInitializeOnLoadManager* GetRuntimeInitializeOnLoadManager();

// The beforeSceneAwake member: runs the before-phase for load kinds 2 and 4.
void RuntimeInitializeOnLoadOnBeforeSceneAwake(int32_t sceneHandle, AwakeFromLoadQueue& queue, int32_t loadKind);

// Registers the class; its initialise callback joins beforeSceneAwake and
// its clean-up callback leaves it.
void RegisterRuntimeInitializeOnLoadManagerClass();
