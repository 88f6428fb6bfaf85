#pragma once
// The script asset: names one script class by assembly, namespace and class
// name, and owns (one reference of) that class's message cache, which script
// components bound to the script share. The player's scripts are listed by
// the script manager (its sorted list of script instance IDs); scripts for
// classes that no list names are made at run time (CreateCodeScriptForClass).
//
// Serialized form (version 5, CodeScriptTransfer.h), after the NamedObject
// part ("m_Name"): "m_ExecutionOrder" (int), "m_PropertiesHash" (Hash128,
// 16 bytes), "m_ClassName", "m_Namespace" and "m_AssemblyName" (strings:
// int32 byte count, the bytes, alignment to 4). The text of the underlying
// TextAsset is not part of it. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/Hash128.h"

class CodeScriptCache;

class CodeScript : public TextAsset
{
public:
    static constexpr int32_t kSerializedVersion = 5;

    CodeScript(MemLabelId label, ObjectCreationMode mode);
    ~CodeScript() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeScript>(); }

    // Lets go of the cache.
    void ReleaseOnMainThread() override;
    // Finds the class again in the loaded assemblies, except when the mode
    // has flag 2; the threaded form always does.
    void PostLoadSetup(int32_t mode) override;
    void PostLoadSetupThreaded() override;
    bool HasNoObjectReferences() const override { return true; }

    // The class name components use ("Outer/Inner" for a nested class).
    const core::string& GetScriptClassName() const { return m_ClassName; }
    const core::string& GetNamespace() const { return m_Namespace; }
    const core::string& GetAssemblyName() const { return m_AssemblyName; }
    int32_t GetExecutionOrder() const { return m_ExecutionOrder; }
    // Takes effect at the next SetClass.
    void SetExecutionOrder(int32_t order) { m_ExecutionOrder = order; }
    const Hash128& GetPropertiesHash() const { return m_PropertiesHash; }

    // The cache (null before the first SetClass), its class and its kind
    // (-1 without cache).
    CodeScriptCache* GetScriptCache() const { return m_ScriptCache; }
    ScriptingClassPtr GetClass() const;
    int32_t GetScriptKind() const;

    // Lets go of the current cache and takes the class's (shared) one with
    // this script's execution order; a null class gives a cache of kind -7.
    void SetClass(ScriptingClassPtr klass);
    // When the script manager has loaded at least one assembly: SetClass
    // with the class of (m_AssemblyName, m_Namespace, m_ClassName), null
    // when no loaded assembly holds it. Otherwise nothing.
    void RebuildFromAssemblies();
    void Init(const char* name, const char* className, const char* ns, const char* assemblyName);
    // The class's nested name, namespace and assembly file name; the name is
    // the nested name; the properties hash is cleared.
    void InitFromClass(ScriptingClassPtr klass);

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // Reading checks every length against the bytes left; corrupt data is
    // reported and leaves the script as it was.
    void VirtualTransfer(SequentialWriteTransfer& transfer) override;
    void VirtualTransfer(SequentialReadTransfer& transfer) override;
    void VirtualTransfer(PPtrRemapTransfer& transfer) override;
    void VirtualTransfer(TypeTreeBuildTransfer& transfer) override;
    void VirtualTransfer(TypeTreeReadTransfer& transfer) override;

private:
    void ReleaseScriptCache();
    template<typename ReadTransfer>
    void ReadChecked(ReadTransfer& transfer);

    int32_t m_ExecutionOrder;
    Hash128 m_PropertiesHash;
    CodeScriptCache* m_ScriptCache;
    core::string m_ClassName;
    core::string m_Namespace;
    core::string m_AssemblyName;
};

// The class's name inside its namespace: its enclosing classes first,
// joined by "/" ("Outer/Inner").
core::string GetNestedClassName(ScriptingClassPtr klass);

// A new script for the class made at run time: an instance ID, reset,
// initialised from the class, listed with the script manager (once), then
// set up with mode 4 (which finds its class). Null without a class.
CodeScript* CreateCodeScriptForClass(ScriptingClassPtr klass);
// The first script of the script manager's list whose cache's class is the
// class; null when none.
CodeScript* FindCodeScriptByClass(ScriptingClassPtr klass);
// The first script of the list named so: a name without "." is compared
// with the class name; otherwise the text before the last "." must equal
// the namespace and the text after it the class name. Null when none.
CodeScript* FindCodeScriptByFullName(const char* name);
// The script to make a data object of the class from; null (with an error
// naming the problem when the script is unusable) otherwise.
CodeScript* FindCodeScriptForScriptableObject(ScriptingClassPtr klass);

// Registers "CodeScript" (persistent type ID 115, module "Core") under TextAsset.
void RegisterCodeScriptType();
