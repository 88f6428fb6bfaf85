#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include <cstring>
#include <string>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Behaviours/CodeScriptTransfer.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr int32_t kCodeScriptSkipRebuildMode = 2;
constexpr int32_t kCodeScriptCreatedAtRunTime = 4;

// The nested class `name` ("Inner", no further "/") declared in `outer`.
struct CodeScriptNestedSearch
{
    const char* name;
    size_t length;
    ScriptingClassPtr found;
};

void CodeScriptVisitNested(ScriptingClassPtr klass, void* userData)
{
    CodeScriptNestedSearch& search = *static_cast<CodeScriptNestedSearch*>(userData);
    const char* name = ScriptingClassGetName(klass);
    if (search.found == nullptr && strlen(name) == search.length && strncmp(name, search.name, search.length) == 0)
        search.found = klass;
}

// The class of (assembly, namespace, "Outer/Inner...") through the script
// manager's lookup: the outermost class by name, then each nested one.
ScriptingClassPtr CodeScriptFindClass(const char* assembly, const char* ns, const char* nestedName)
{
    const char* slash = strchr(nestedName, '/');
    if (slash == nullptr)
        return GetScriptingManagerClassLookup(assembly, ns, nestedName);
    const std::string outerName(nestedName, slash - nestedName);
    ScriptingClassPtr klass = GetScriptingManagerClassLookup(assembly, ns, outerName.c_str());
    while (klass != nullptr && slash != nullptr)
    {
        const char* part = slash + 1;
        slash = strchr(part, '/');
        CodeScriptNestedSearch search{part, slash != nullptr ? static_cast<size_t>(slash - part) : strlen(part), nullptr};
        ScriptingClassGetNestedClasses(klass, &CodeScriptVisitNested, &search);
        klass = search.found;
    }
    return klass;
}

bool CodeScriptManagerHasLoadedAssemblies(const CodeManager& manager)
{
    for (size_t i = 0; i < manager.GetAssemblyCount(); ++i)
        if (manager.GetAssemblyImage(i) != nullptr)
            return true;
    return false;
}

// The scripts of the script manager's list that are loaded or can be
// loaded, in list order, until `visit` answers true; that script is answered.
template<typename Predicate>
CodeScript* FindListedCodeScript(Predicate visit)
{
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager == nullptr)
        return nullptr;
    // The list may change while scripts load: walk a copy.
    const dynamic_array<CodeScriptReference> scripts(manager->GetScripts());
    for (const CodeScriptReference& reference : scripts)
    {
        int32_t instanceID = reference.instanceID;
        Object* object = ResolvePPtr(&instanceID);
        if (object == nullptr || !object->Is<CodeScript>())
            continue;
        CodeScript* script = static_cast<CodeScript*>(object);
        if (visit(*script))
            return script;
    }
    return nullptr;
}
} // namespace

CodeScript::CodeScript(MemLabelId label, ObjectCreationMode mode)
    : TextAsset(label, mode),
      m_ExecutionOrder(0),
      m_PropertiesHash(),
      m_ScriptCache(nullptr),
      m_ClassName(kMemString),
      m_Namespace(kMemString),
      m_AssemblyName(kMemString)
{
}

CodeScript::~CodeScript()
{
    ReleaseScriptCache();
}

void CodeScript::ReleaseScriptCache()
{
    CodeScriptCache* cache = m_ScriptCache;
    m_ScriptCache = nullptr;
    if (cache != nullptr)
        cache->Release();
}

void CodeScript::ReleaseOnMainThread()
{
    ReleaseScriptCache();
    TextAsset::ReleaseOnMainThread();
}

void CodeScript::PostLoadSetup(int32_t mode)
{
    TextAsset::PostLoadSetup(mode);
    if ((mode & kCodeScriptSkipRebuildMode) == 0)
        RebuildFromAssemblies();
}

void CodeScript::PostLoadSetupThreaded()
{
    TextAsset::PostLoadSetupThreaded();
    RebuildFromAssemblies();
}

ScriptingClassPtr CodeScript::GetClass() const
{
    return m_ScriptCache != nullptr ? m_ScriptCache->GetClass() : nullptr;
}

int32_t CodeScript::GetScriptKind() const
{
    return m_ScriptCache != nullptr ? m_ScriptCache->GetKind() : kScriptKindNotInitialized;
}

void CodeScript::SetClass(ScriptingClassPtr klass)
{
    ReleaseScriptCache();
    m_ScriptCache = AcquireCodeScriptCache(klass, this, m_ExecutionOrder);
}

void CodeScript::RebuildFromAssemblies()
{
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager == nullptr || !CodeScriptManagerHasLoadedAssemblies(*manager))
        return;
    SetClass(CodeScriptFindClass(m_AssemblyName.c_str(), m_Namespace.c_str(), m_ClassName.c_str()));
}

void CodeScript::Init(const char* name, const char* className, const char* ns, const char* assemblyName)
{
    SetName(name != nullptr ? name : "");
    m_ClassName = className != nullptr ? className : "";
    m_Namespace = ns != nullptr ? ns : "";
    m_AssemblyName = assemblyName != nullptr ? assemblyName : "";
}

void CodeScript::InitFromClass(ScriptingClassPtr klass)
{
    const core::string nested = GetNestedClassName(klass);
    ScriptingImagePtr image = ScriptingClassGetImage(klass);
    Init(nested.c_str(), nested.c_str(), ScriptingClassGetNamespace(klass), image != nullptr ? ScriptingImageGetName(image) : "");
    m_PropertiesHash.Clear();
}

void CodeScript::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void CodeScript::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void CodeScript::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

template<typename ReadTransfer>
void CodeScript::ReadChecked(ReadTransfer& transfer)
{
    // What the script held, put back when the data turns out corrupt.
    const std::string name = GetName();
    const int32_t executionOrder = m_ExecutionOrder;
    const Hash128 propertiesHash = m_PropertiesHash;
    const core::string className(m_ClassName);
    const core::string ns(m_Namespace);
    const core::string assemblyName(m_AssemblyName);
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    Transfer(transfer);
    if (alreadyPastEnd || !transfer.DidReadPastEnd())
        return;
    SetName(name.c_str());
    m_ExecutionOrder = executionOrder;
    m_PropertiesHash = propertiesHash;
    m_ClassName = className;
    m_Namespace = ns;
    m_AssemblyName = assemblyName;
    const std::string message = "CodeScript '" + name +
                                "': its serialized data is corrupt (a length runs past the end of the data); the script "
                                "keeps its previous class.";
    DebugStringToFile(message.c_str(), kLogModeError, GetInstanceID());
}

void CodeScript::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void CodeScript::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

core::string GetNestedClassName(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return core::string();
    core::string name(ScriptingClassGetName(klass));
    for (ScriptingClassPtr outer = ScriptingClassGetDeclaringClass(klass); outer != nullptr;
         outer = ScriptingClassGetDeclaringClass(outer))
        name = core::string(ScriptingClassGetName(outer)) + "/" + name;
    return name;
}

CodeScript* CreateCodeScriptForClass(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    Object* object = ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), 0, kMemBaseObject, kCreateObjectDefault);
    if (object == nullptr)
        return nullptr;
    CodeScript* script = static_cast<CodeScript*>(object);
    script->Reset();
    script->InitFromClass(klass);
    if (CodeManager* manager = GetCodeManagerIfExists())
        manager->InsertScript(script->GetInstanceID());
    script->PostLoadSetup(kCodeScriptCreatedAtRunTime);
    return script;
}

CodeScript* FindCodeScriptByClass(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    return FindListedCodeScript([klass](const CodeScript& script) { return script.GetClass() == klass; });
}

CodeScript* FindCodeScriptByFullName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const char* dot = strrchr(name, '.');
    if (dot == nullptr)
        return FindListedCodeScript([name](const CodeScript& script) { return script.GetScriptClassName() == name; });
    const core::string ns(name, dot - name);
    const char* className = dot + 1;
    return FindListedCodeScript([&ns, className](const CodeScript& script) {
        return script.GetNamespace() == ns && script.GetScriptClassName() == className;
    });
}

CodeScript* FindCodeScriptForScriptableObject(ScriptingClassPtr klass)
{
    if (klass == nullptr)
    {
        ErrorString("Instance couldn't be created because type was null.");
        return nullptr;
    }
    CodeScript* script = FindCodeScriptByClass(klass);
    if (script == nullptr)
        return nullptr;
    const int32_t kind = script->GetScriptKind();
    const char* name = ScriptingClassGetName(klass);
    if (IsValidScriptKind(kind))
    {
        if (script->GetClass() != nullptr)
            return script;
        ErrorString(FormatString("Instance of %s couldn't be created. All script needs to successfully compile first!", name).c_str());
        return nullptr;
    }
    if (kind == kScriptKindAbstract)
        ErrorString(FormatString("Can not create instance of abstract class '%s'.", name).c_str());
    else
        ErrorString(FormatString("Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.", name).c_str());
    return nullptr;
}

void RegisterCodeScriptType()
{
    RegisterNativeClass<CodeScript, TextAsset>({"CodeScript", "", "Core", 115});
}
