#include "Runtime/Scripting/CodeManager.h"
#include <algorithm>
#include <cstddef>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/CodeManagerTransfer.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"
#include "Runtime/Scripting/ScriptingProxyRegistry.h"
#include "Runtime/Scripting/ScriptingRuntimeStartup.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/ApplicationFolderPaths.h"
#include "Runtime/Utilities/ThreadLocalKey.h"

namespace
{
// Engine strings compared by content, hashed with 32-bit FNV-1a.
struct CodeManagerStringHash
{
    static constexpr int kHomeShift = 3;
    uint32_t operator()(const core::string& text) const
    {
        uint32_t h = 0x811C9DC5u;
        for (char c : text)
        {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return h;
    }
};

// The manager whose FindClass answers the runtime interface's lookups by
// assembly name, and whose assembly list names the engine's exception image.
constinit CodeManager* s_LookupOwner = nullptr;
constinit ScriptingTransferBackendsCreator s_TransferBackendsCreator = nullptr;
constinit ScriptingManagerClassTable s_EmptyClassTable = {};

ScriptingClassPtr CodeManagerClassLookup(const char* assembly, const char* ns, const char* name)
{
    return s_LookupOwner != nullptr ? s_LookupOwner->FindClass(assembly, ns, name) : nullptr;
}

ScriptingImagePtr CodeManagerImageLookup(const char* assembly)
{
    return s_LookupOwner != nullptr ? s_LookupOwner->FindLoadedAssemblyImage(assembly) : nullptr;
}

ThreadLocalKey& ScriptingThreadLocalSlot()
{
    static ThreadLocalKey s_Slot;
    return s_Slot;
}
// Made by a static initialiser, as the persistent manager may ask before
// anything else touches the scripting bridge.
[[maybe_unused]] ThreadLocalKey& s_ScriptingThreadLocalSlotAtStart = ScriptingThreadLocalSlot();

// The file name without folders and extension ("Managed/Foo.Bar.dll" gives "Foo.Bar").
core::string AssemblyFileStem(const core::string& name)
{
    const size_t slash = name.rfind('/');
    core::string file = slash == core::string::npos ? name : name.substr(slash + 1);
    const size_t dot = file.rfind('.');
    return dot == core::string::npos ? file : file.substr(0, dot);
}

struct CommonCorlibClassEntry
{
    const char* ns;
    const char* name;
    size_t offset;
};
#define NUVEX_COMMON_CLASS(ns, name, field) {ns, name, offsetof(ScriptingManagerClassTable, field)}
constexpr CommonCorlibClassEntry kCommonCorlibClasses[] = {
    NUVEX_COMMON_CLASS("System", "Enum", enumClass),
    NUVEX_COMMON_CLASS("System.Collections", "IEnumerator", iEnumerator),
    NUVEX_COMMON_CLASS("System", "Object", systemObject),
    NUVEX_COMMON_CLASS("System", "Type", systemType),
    NUVEX_COMMON_CLASS("System", "ValueType", valueType),
    NUVEX_COMMON_CLASS("System", "Attribute", attribute),
    NUVEX_COMMON_CLASS("System.Runtime.CompilerServices", "FixedBufferAttribute", fixedBufferAttribute),
    NUVEX_COMMON_CLASS("System", "IntPtr", intPtr),
    NUVEX_COMMON_CLASS("System", "UInt16", uInt16),
    NUVEX_COMMON_CLASS("System", "UInt32", uInt32),
    NUVEX_COMMON_CLASS("System", "UInt64", uInt64),
    NUVEX_COMMON_CLASS("System", "Int16", int16),
    NUVEX_COMMON_CLASS("System", "Int32", int32),
    NUVEX_COMMON_CLASS("System", "Int64", int64),
    NUVEX_COMMON_CLASS("System", "Boolean", boolean),
    NUVEX_COMMON_CLASS("System", "MulticastDelegate", multicastDelegate),
    NUVEX_COMMON_CLASS("System", "AttributeUsageAttribute", attributeUsageAttribute),
    NUVEX_COMMON_CLASS("System.Collections", "Hashtable", hashtable),
    NUVEX_COMMON_CLASS("System.Collections", "ArrayList", arrayList),
    NUVEX_COMMON_CLASS("System", "DateTime", dateTime),
    NUVEX_COMMON_CLASS("System.Collections", "IDictionary", iDictionary),
    NUVEX_COMMON_CLASS("System.Collections", "IList", iList),
    NUVEX_COMMON_CLASS("System", "SByte", sByte),
    NUVEX_COMMON_CLASS("System", "Byte", byte),
    NUVEX_COMMON_CLASS("System", "Char", charClass),
    NUVEX_COMMON_CLASS("System", "String", string),
    NUVEX_COMMON_CLASS("System", "Single", single),
};
#undef NUVEX_COMMON_CLASS

const char kCodeManagerCorruptData[] =
    "The script manager's serialized data is corrupt (a count or length runs past the end of the data); its script "
    "and assembly lists are left as they were.";
} // namespace

struct CodeManager::AssemblyIndexMap
{
    core::hash_map<core::string, int32_t, CodeManagerStringHash> indices{kMemScriptManager};
};

// ScriptingManager

ScriptingManager::ScriptingManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode),
      m_Scripts(kMemScriptManager),
      m_CommonClasses(),
      m_ClassPerNativeType(kMemScriptManager),
      m_BuiltinClassPairs(kMemScriptManager),
      m_AssemblyNames(kMemScriptManager),
      m_AssemblyTypes(kMemScriptManager),
      m_AssemblyImages(kMemScriptManager)
{
    SetManagerBySlot(kScriptingManagerSlot, this);
}

ScriptingManager::~ScriptingManager() = default;

bool ScriptingManager::InsertScript(int32_t instanceID)
{
    auto at = std::lower_bound(m_Scripts.begin(), m_Scripts.end(), instanceID,
                               [](const CodeScriptReference& script, int32_t id) { return script.instanceID < id; });
    if (at != m_Scripts.end() && at->instanceID == instanceID)
        return false;
    CodeScriptReference reference;
    reference.instanceID = instanceID;
    m_Scripts.insert(at, reference);
    return true;
}

// CodeManager

CodeManager::CodeManager(MemLabelId label, ObjectCreationMode mode)
    : ScriptingManager(label, mode), m_AssemblyIndexMap(NUVEX_NEW(AssemblyIndexMap, kMemScriptManager)())
{
    // From now on the runtime interface finds classes by assembly through
    // this manager.
    s_LookupOwner = this;
    SetScriptingManagerClassLookup(&CodeManagerClassLookup);
    SetScriptingManagerImageLookup(&CodeManagerImageLookup);
}

CodeManager::~CodeManager()
{
    SetStackTraceProvider(nullptr);
    if (ScriptingProxyRegistry* registry = GetScriptingProxyRegistry())
        registry->CleanupAll();
    InvokeScriptingUnloadCallbacks();
    m_CommonClasses = ScriptingManagerClassTable();
    NUVEX_DELETE(m_AssemblyIndexMap, kMemScriptManager);
    m_AssemblyIndexMap = nullptr;
    if (s_LookupOwner == this)
    {
        s_LookupOwner = nullptr;
        SetScriptingManagerClassLookup(nullptr);
        SetScriptingManagerImageLookup(nullptr);
    }
}

void CodeManager::PostLoadSetup(int32_t mode)
{
    ScriptingManager::PostLoadSetup(mode);
    LoadAssemblies();
    InitCommonClasses();
    BuildBuiltinScriptingClasses(*this);
    SetStackTraceProvider(&ExtractLogStackTrace);
    CreateScriptingTransferBackends();
    GetGlobalCallbacks().scriptingTypesLoaded.Invoke();
}

void CodeManager::AddAssemblyKey(const core::string& key, int32_t index)
{
    // The first assembly to claim a key keeps it.
    m_AssemblyIndexMap->indices.insert(key, index);
}

void CodeManager::LoadAssemblies()
{
    m_AssemblyImages.resize_initialized(m_AssemblyNames.size(), nullptr);
    for (size_t i = 0; i < m_AssemblyNames.size(); ++i)
    {
        const core::string& name = m_AssemblyNames[i];
        if (name.empty())
            continue;
        if (ScriptingGetRootDomain() == nullptr)
            ScriptingRuntimeInitialize(kScriptingRootDomainName);
        ScriptingImagePtr image = ScriptingAssemblyOpen(name.c_str());
        // The facade (assembly 0) may hold no class of its own: its name
        // still answers lookups, which it forwards to the module assemblies.
        if (image == nullptr && i != 0)
            continue;
        m_AssemblyImages[i] = image;
        AddAssemblyKey(name, static_cast<int32_t>(i));
        AddAssemblyKey(AssemblyFileStem(name), static_cast<int32_t>(i));
    }

    // The two start-up calls into script code; an exception is logged and
    // start-up goes on.
    ScriptingExceptionPtr exception = nullptr;
    if (const CoreScriptingClasses* core = GetCoreScriptingClasses())
    {
        ScriptMethodCall call;
        call.InitWithMethod(core->nuvexSynchronizationContext_InitializeSynchronizationContext);
        InvokeScriptMethod(call, &exception);
    }
    ScriptingClassPtr catcherClass = FindClass("NuvexEngine.dll", "NuvexEngine", "UnhandledExceptionHandler");
    ScriptMethodCall catcher;
    catcher.InitWithClassAndMethodName(catcherClass, "RegisterUECatcher");
    InvokeScriptMethod(catcher, &exception);
}

void CodeManager::InitCommonClasses()
{
    InvokeScriptingLoadCallbacks();

    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    m_CommonClasses.engineCoreModuleImage = core != nullptr && core->object != nullptr ? ScriptingClassGetImage(core->object) : nullptr;
    char* table = reinterpret_cast<char*>(&m_CommonClasses);
    for (const CommonCorlibClassEntry& entry : kCommonCorlibClasses)
    {
        ScriptingClassPtr klass = ScriptingCorlibClassChecked(entry.ns, entry.name);
        memcpy(table + entry.offset, &klass, sizeof(klass));
    }
    m_CommonClasses.singleArray = m_CommonClasses.single != nullptr ? ScriptingClassGetArrayClass(m_CommonClasses.single, 1) : nullptr;
    m_CommonClasses.doubleClass = ScriptingCorlibClassChecked("System", "Double");
    m_CommonClasses.iEnumerator_MoveNext = ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "MoveNext");
    m_CommonClasses.iEnumerator_get_Current = ScriptingCorlibMethodChecked("System.Collections", "IEnumerator", "get_Current");
    m_CommonClasses.iDisposable_Dispose = ScriptingCorlibMethodChecked("System", "IDisposable", "Dispose");

    if (ScriptingProxyRegistry* registry = GetScriptingProxyRegistry())
        registry->InitializeAll();

    if (core != nullptr && core->stackTraceUtility_SetProjectFolder != nullptr)
    {
        std::string folder = GetProjectFolder();
        if (!folder.empty())
            folder += '/';
        ScriptMethodCall call;
        call.InitWithMethod(core->stackTraceUtility_SetProjectFolder);
        call.AddString(folder.c_str());
        ScriptingExceptionPtr exception = nullptr;
        InvokeScriptMethod(call, &exception);
    }
}

ScriptingClassPtr CodeManager::FindClass(const char* assembly, const char* ns, const char* name) const
{
    if (assembly == nullptr || name == nullptr)
        return nullptr;
    if (ns == nullptr)
        ns = "";
    if (strcmp(assembly, "mscorlib.dll") == 0)
        return ScriptingImageClassFromName(ScriptingGetCorlib(), ns, name);
    if (m_AssemblyIndexMap == nullptr)
        return nullptr;
    auto found = m_AssemblyIndexMap->indices.find(core::string(assembly, kMemTempAlloc));
    if (found == m_AssemblyIndexMap->indices.end())
        return nullptr;
    const size_t index = static_cast<size_t>(found->second);
    if (ScriptingImagePtr image = GetAssemblyImage(index))
        if (ScriptingClassPtr klass = ScriptingImageClassFromName(image, ns, name))
            return klass;
    if (index != 0)
        return nullptr;
    // Assembly 0 is the engine's facade: the classes it forwards live in the
    // module assemblies (type word bit 1 or 2).
    for (size_t i = 1; i < m_AssemblyImages.size(); ++i)
    {
        ScriptingImagePtr image = m_AssemblyImages[i];
        if (image == nullptr || (GetAssemblyType(i) & 6) == 0)
            continue;
        if (ScriptingClassPtr klass = ScriptingImageClassFromName(image, ns, name))
            return klass;
    }
    return nullptr;
}

core::string CodeManager::GetAssemblyName(int32_t index) const
{
    if (index < 0 || GetAssemblyImage(static_cast<size_t>(index)) == nullptr || static_cast<size_t>(index) >= m_AssemblyNames.size())
        return core::string(kMemString);
    return m_AssemblyNames[static_cast<size_t>(index)];
}

int32_t CodeManager::GetAssemblyIndex(ScriptingImagePtr image) const
{
    if (image == nullptr)
        return -1;
    for (size_t i = 0; i < m_AssemblyImages.size(); ++i)
        if (m_AssemblyImages[i] == image)
            return static_cast<int32_t>(i);
    return -1;
}

ScriptingImagePtr CodeManager::FindLoadedAssemblyImage(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (size_t i = 0; i < m_AssemblyImages.size() && i < m_AssemblyNames.size(); ++i)
        if (m_AssemblyImages[i] != nullptr && m_AssemblyNames[i] == name)
            return m_AssemblyImages[i];
    return nullptr;
}

void CodeManager::SetAssemblies(const char* const* names, const int32_t* types, size_t count)
{
    m_AssemblyNames.clear();
    m_AssemblyTypes.clear();
    m_AssemblyImages.clear();
    m_AssemblyIndexMap->indices.clear();
    for (size_t i = 0; i < count; ++i)
    {
        m_AssemblyNames.push_back(core::string(names[i] != nullptr ? names[i] : "", kMemString));
        m_AssemblyTypes.push_back(types != nullptr ? types[i] : 0);
    }
}

void CodeManager::VirtualTransfer(SequentialWriteTransfer& transfer)
{
    Transfer(transfer);
}

void CodeManager::VirtualTransfer(PPtrRemapTransfer& transfer)
{
    Transfer(transfer);
}

void CodeManager::VirtualTransfer(TypeTreeBuildTransfer& transfer)
{
    Transfer(transfer);
}

template<typename ReadTransfer>
void CodeManager::ReadChecked(ReadTransfer& transfer)
{
    // Read into temporaries: corrupt data must not cost the lists already
    // held. The readers check each count and length against the bytes left
    // before they allocate, and tell when one did not fit.
    dynamic_array<CodeScriptReference> scripts(kMemScriptManager);
    dynamic_array<core::string> assemblyNames(kMemScriptManager);
    dynamic_array<int32_t> assemblyTypes(kMemScriptManager);
    const bool alreadyPastEnd = transfer.DidReadPastEnd();
    GlobalGameManager::Transfer(transfer);
    codemanager_transfer::TransferFields(transfer, scripts, assemblyNames, assemblyTypes);
    if (!alreadyPastEnd && transfer.DidReadPastEnd())
    {
        ErrorString(kCodeManagerCorruptData);
        return;
    }
    m_Scripts.swap(scripts);
    m_AssemblyNames.swap(assemblyNames);
    m_AssemblyTypes.swap(assemblyTypes);
}

void CodeManager::VirtualTransfer(SequentialReadTransfer& transfer)
{
    ReadChecked(transfer);
}

void CodeManager::VirtualTransfer(TypeTreeReadTransfer& transfer)
{
    ReadChecked(transfer);
}

// Access

CodeManager* GetCodeManagerIfExists()
{
    Object* manager = GetManagerBySlot(kScriptingManagerSlot);
    if (manager == nullptr || !manager->Is<CodeManager>())
        return nullptr;
    return static_cast<CodeManager*>(manager);
}

CodeManager& GetCodeManager()
{
    return *GetCodeManagerIfExists();
}

void RegisterCodeManagerType()
{
    // ScriptingManager is abstract and never stored: its ID only keeps it
    // apart from the other classes.
    RegisterNativeClass<ScriptingManager, GlobalGameManager>({"ScriptingManager", "", "Core", 1100, true});
    RegisterNativeClass<CodeManager, ScriptingManager>({"CodeManager", "", "Core", 116});
}

const ScriptingManagerClassTable& GetScriptingManagerClassTable()
{
    CodeManager* manager = GetCodeManagerIfExists();
    return manager != nullptr ? manager->GetCommonClasses() : s_EmptyClassTable;
}

void SetScriptingTransferBackendsCreator(ScriptingTransferBackendsCreator creator)
{
    s_TransferBackendsCreator = creator;
}

void CreateScriptingTransferBackends()
{
    if (s_TransferBackendsCreator != nullptr)
        s_TransferBackendsCreator();
}

void SetScriptingThreadLocalObject(void* value)
{
    ScriptingThreadLocalSlot().SetValue(value);
}

void* GetScriptingThreadLocalObject()
{
    return ScriptingThreadLocalSlot().GetValue();
}
