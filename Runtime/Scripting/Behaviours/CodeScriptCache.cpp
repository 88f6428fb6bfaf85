#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include <cstring>
#include <map>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/StringFormatting.h"

class CodeObject;  // the "any object" parameter of engine messages

namespace
{
struct ScriptMessageSlotEntry
{
    const char* name;
    ScriptMessageSlotResolver resolver;
};

ScriptingMethodPtr ResolveOnRenderImage(ScriptingClassPtr klass, ScriptingMethodPtr method, Object* logContext);
ScriptingMethodPtr ResolveOnAudioFilterRead(ScriptingClassPtr klass, ScriptingMethodPtr method, Object* logContext);

// The state-machine slots (20 to 26) stay unnamed until their module names them.
constinit ScriptMessageSlotEntry s_ScriptMessageSlots[kScriptFixedSlotCount] = {
    {"Update", nullptr},
    {"LateUpdate", nullptr},
    {"FixedUpdate", nullptr},
    {"Awake", nullptr},
    {"__internalAwake", nullptr},
    {"Start", nullptr},
    {"Main", nullptr},
    {"OnRenderObject", nullptr},
    {"OnEnable", nullptr},
    {"OnDisable", nullptr},
    {"OnDisableINTERNAL", nullptr},
    {"Start", nullptr},
    {"Main", nullptr},
    {"OnRenderImage", &ResolveOnRenderImage},
    {"OnDrawGizmos", nullptr},
    {"OnGUI", nullptr},
    {"OnValidate", nullptr},
    {"OnDestroy", nullptr},
    {"OnAudioFilterRead", &ResolveOnAudioFilterRead},
    {"OnDidApplyAnimationProperties", nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

const char kScriptCacheDeprecatedLevelLoaded[] =
    "This message has been deprecated and will be removed in a later version of Nuvex.\nAdd a delegate to "
    "SceneManager.sceneLoaded instead to get notifications after scene loading has completed";

int32_t ScriptCacheLogID(const Object* logContext)
{
    return logContext != nullptr ? logContext->GetInstanceID() : 0;
}

void ScriptCacheError(const core::string& text, const Object* logContext)
{
    DebugStringToFile(text.c_str(), kLogModeError, ScriptCacheLogID(logContext));
}

const char* ScriptCacheClassName(ScriptingClassPtr klass)
{
    return klass != nullptr ? ScriptingClassGetName(klass) : "null";
}

ScriptingClassPtr ScriptCacheParameterClass(ScriptingMethodPtr method, int index)
{
    ScriptingTypePtr type = ScriptingMethodGetParamType(method, index);
    return type != nullptr ? ScriptingClassFromType(type) : nullptr;
}

ScriptingMethodPtr ResolveOnRenderImage(ScriptingClassPtr klass, ScriptingMethodPtr method, Object* logContext)
{
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    ScriptingClassPtr renderTexture = core != nullptr ? core->renderTexture : nullptr;
    const ScriptingClassPtr expected[2] = {renderTexture, renderTexture};
    return ValidateMethodParameters(method, klass, expected, 2, logContext) ? method : nullptr;
}

ScriptingMethodPtr ResolveOnAudioFilterRead(ScriptingClassPtr klass, ScriptingMethodPtr method, Object* logContext)
{
    const ScriptingManagerClassTable& common = GetScriptingManagerClassTable();
    const ScriptingClassPtr expected[2] = {common.singleArray, common.int32};
    return ValidateMethodParameters(method, klass, expected, 2, logContext) ? method : nullptr;
}

struct ScriptCacheNameLess
{
    bool operator()(const char* a, const char* b) const { return strcmp(a, b) < 0; }
};
using ScriptCacheMethodMap = std::map<const char*, ScriptingMethodPtr, ScriptCacheNameLess>;

// Every instance method of the class and its bases up to and including the
// engine's Object class, by name. Listing the classes from the most derived
// up, each in declaration order, the first instance method of a name is the
// one declared first in the most derived class that declares it: it wins.
// Static methods are not messages and never hide an instance method.
void CollectScriptCacheMethods(ScriptingClassPtr klass, ScriptingClassPtr engineObject, ScriptCacheMethodMap& methods)
{
    for (ScriptingClassPtr c = klass; c != nullptr; c = ScriptingClassGetParent(c))
    {
        const int count = ScriptingClassGetMethodCount(c);
        for (int i = 0; i < count; ++i)
        {
            ScriptingMethodPtr method = ScriptingClassGetMethodAt(c, i);
            if (method != nullptr && ScriptingMethodIsInstance(method))
                methods.emplace(ScriptingMethodGetName(method), method);
        }
        if (c == engineObject)
            break;
    }
}

int32_t DetermineScriptKind(ScriptingClassPtr klass, const CoreScriptingClasses* core)
{
    if (klass == nullptr)
        return kScriptKindMissing;
    if (ScriptingClassIsAbstract(klass))
        return kScriptKindAbstract;
    if (ScriptingClassIsGenericTypeDefinition(klass) || ScriptingClassIsGenericInstance(klass))
        return kScriptKindGeneric;
    if (core != nullptr && core->codeBehaviour != nullptr && ScriptingClassIsSubclassOf(klass, core->codeBehaviour))
        return kScriptKindBehaviour;
    if (core != nullptr && core->scriptableObject != nullptr && ScriptingClassIsSubclassOf(klass, core->scriptableObject))
        return kScriptKindScriptableObject;
    return kScriptKindNotDerived;
}

ScriptingMethodPtr ResolveFixedSlot(int32_t slot, ScriptingClassPtr klass, ScriptingMethodPtr method, Object* logContext)
{
    const ScriptMessageSlotEntry& entry = s_ScriptMessageSlots[slot];
    if (entry.resolver != nullptr)
        return entry.resolver(klass, method, logContext);
    if (ScriptingMethodGetParamCount(method) > 0)
    {
        ScriptCacheError(core::string("Script error (") + ScriptingClassGetName(klass) + "): " + entry.name +
                             "() can not take parameters.",
                         logContext);
        return nullptr;
    }
    if (MethodReturnsEnumerator(method))
    {
        // Start and Main may be coroutines: their coroutine slots take them,
        // their plain slots stay empty without a word.
        if (slot == kSlotStart || slot == kSlotMain)
            return nullptr;
        if (slot == kSlotStartCoroutine || slot == kSlotMainCoroutine)
            return method;
        ScriptCacheError(core::string("Script error (") + ScriptingClassGetName(klass) + "): " + entry.name +
                             "() can not be a coroutine.",
                         logContext);
        return nullptr;
    }
    return method;
}

bool IsScriptCacheTypeNumbered(const NativeTypeRecord* type)
{
    return type->runtimeTypeIndex != kUndefinedRuntimeTypeIndex;
}

// Whether the message's parameter accepts a method parameter of `parameter`.
bool MessageAcceptsParameterClass(const ScriptMessageId& message, ScriptingClassPtr parameter)
{
    if (parameter == nullptr)
        return false;
    if (const char* scriptClassName = message.GetScriptParameterClassName())
    {
        if (parameter == GetScriptingManagerClassLookup("NuvexEngine.dll", "NuvexEngine", scriptClassName))
            return true;
    }
    if (parameter == GetScriptingManagerClassTable().systemObject)
        return true;
    const NativeTypeRecord* messageType = message.GetParameterType();
    if (messageType == nullptr)
        return false;
    if (messageType == TypeOf<CodeObject>())
        return true;
    CodeManager* manager = GetCodeManagerIfExists();
    const NativeTypeRecord* parameterType = manager != nullptr ? FindBuiltinClassPair(*manager, parameter) : nullptr;
    if (parameterType == nullptr)
        return false;
    if (parameterType == messageType)
        return true;
    return IsScriptCacheTypeNumbered(messageType) && IsScriptCacheTypeNumbered(parameterType) &&
           messageType->IsDerivedFrom(parameterType);
}

const char* MessageParameterClassName(const ScriptMessageId& message)
{
    if (const char* scriptClassName = message.GetScriptParameterClassName())
        return scriptClassName;
    const NativeTypeRecord* type = message.GetParameterType();
    return type != nullptr ? type->className : "";
}

ScriptingMethodPtr ResolveMessageSlot(const ScriptMessageId& message, ScriptingClassPtr klass, ScriptingMethodPtr method,
                                      Object* logContext)
{
    const char* name = message.GetName();
    if (strcmp(name, "OnLevelWasLoaded") == 0)
    {
        const core::string text = FormatString("%s was found on %s\n%s", name, ScriptingClassGetName(klass), kScriptCacheDeprecatedLevelLoaded);
        DebugStringToFile(text.c_str(), kLogModeScriptingWarning, ScriptCacheLogID(logContext));
    }
    const int parameters = ScriptingMethodGetParamCount(method);
    if (parameters == 0)
        return method;
    const core::string prefix = core::string("Script error: ") + name + "\n";
    if (parameters > 1)
    {
        ScriptCacheError(prefix + "The message must have 0 or 1 parameters.\n" + "The message will be ignored.", logContext);
        return nullptr;
    }
    const bool hasParameterClass = message.GetParameterType() != nullptr || message.GetScriptParameterClassName() != nullptr;
    if (!hasParameterClass)
    {
        ScriptCacheError(prefix + "The message may not have any parameters.\n" + "The message will be ignored.", logContext);
        return nullptr;
    }
    if (MessageAcceptsParameterClass(message, ScriptCacheParameterClass(method, 0)))
        return method;
    ScriptCacheError(prefix + "This message parameter has to be of type: " + MessageParameterClassName(message) + "\n" +
                         "The message will be ignored.",
                     logContext);
    return nullptr;
}
} // namespace

// Kinds

const char* ScriptKindErrorText(int32_t kind)
{
    switch (kind)
    {
    case kScriptKindMissing:
        return "The referenced script (%s) on this Behaviour is missing!";
    case kScriptKindGeneric:
        return "The class named '%s' is generic. Generic CodeBehaviours are not supported!";
    case kScriptKindInterface:
        return "The class named '%s' is an interface. The script can't be an interface!";
    case kScriptKindAbstract:
        return "The class named '%s' is abstract. The script class can't be abstract!";
    case kScriptKindClassNotFound:
        return "The class named '%s' does not exist!";
    case kScriptKindNotDerived:
        return "The class named '%s' is not derived from CodeBehaviour or ScriptableObject!";
    case kScriptKindNotInitialized:
        return "The class named '%s' is not yet initialized!";
    default:
        return nullptr;
    }
}

core::string FormatScriptKindError(int32_t kind, const char* className)
{
    const char* text = ScriptKindErrorText(kind);
    if (text == nullptr)
        return core::string();
    return FormatString(text, className != nullptr && className[0] != '\0' ? className : "Unknown");
}

// Slots

void RegisterScriptMessageSlot(int32_t index, ScriptMessageSlotResolver resolver, const char* name)
{
    if (index < 0 || index >= kScriptFixedSlotCount)
        return;
    s_ScriptMessageSlots[index] = ScriptMessageSlotEntry{name, resolver};
}

const char* GetScriptMessageSlotName(int32_t index)
{
    return index >= 0 && index < kScriptFixedSlotCount ? s_ScriptMessageSlots[index].name : nullptr;
}

// The cache

CodeScriptCache::CodeScriptCache(ScriptingClassPtr klass)
    : m_ReferenceCount(1), m_Class(klass), m_Methods(kMemDynamicArray), m_Kind(kScriptKindNotInitialized), m_ExecutionOrder(0),
      m_FieldCommandCache(nullptr)
{
}

namespace
{
std::atomic<CodeScriptCache::FieldCommandCacheDestroyer> s_CodeScriptCacheFieldCommandDestroyer{nullptr};
}

void CodeScriptCache::SetFieldCommandCacheDestroyer(FieldCommandCacheDestroyer destroyer)
{
    s_CodeScriptCacheFieldCommandDestroyer.store(destroyer, std::memory_order_release);
}

CodeScriptCache::~CodeScriptCache()
{
    ScriptFieldCommandCache* lists = m_FieldCommandCache.exchange(nullptr, std::memory_order_acq_rel);
    if (lists != nullptr)
        if (FieldCommandCacheDestroyer destroyer = s_CodeScriptCacheFieldCommandDestroyer.load(std::memory_order_acquire))
            destroyer(lists);
}

CodeScriptCache* CodeScriptCache::Create(ScriptingClassPtr klass)
{
    return NUVEX_NEW(CodeScriptCache, kMemScriptManager)(klass);
}

void CodeScriptCache::Release()
{
    const int32_t left = m_ReferenceCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
    {
        NUVEX_DELETE(this, kMemScriptManager);
        return;
    }
    // One reference left: when it is the script manager's table's, nobody
    // uses the cache any more. The table lets it go, which frees it.
    if (left == 1)
        if (CodeManager* manager = GetCodeManagerIfExists())
            manager->GetScriptCacheTable().ReleaseIfOnlyListed(this);
}

CodeScriptCache* CreateCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder)
{
    CodeScriptCache* cache = CodeScriptCache::Create(klass);
    if (cache == nullptr)
        return nullptr;
    cache->m_ExecutionOrder = executionOrder;
    const CoreScriptingClasses* core = GetCoreScriptingClasses();
    cache->m_Kind = DetermineScriptKind(klass, core);
    if (!cache->IsValid())
        return cache;

    const dynamic_array<ScriptMessageId*>& messages = GetMessageList();
    cache->m_Methods.resize_initialized(kScriptFixedSlotCount + messages.size(), nullptr);

    ScriptCacheMethodMap methods;
    CollectScriptCacheMethods(klass, core != nullptr ? core->object : nullptr, methods);

    for (int32_t slot = 0; slot < kScriptFixedSlotCount; ++slot)
    {
        const char* name = s_ScriptMessageSlots[slot].name;
        if (name == nullptr)
            continue;
        auto found = methods.find(name);
        if (found != methods.end())
            cache->m_Methods[slot] = ResolveFixedSlot(slot, klass, found->second, logContext);
    }

    for (size_t i = 0; i < messages.size(); ++i)
    {
        const ScriptMessageId& message = *messages[i];
        if ((message.GetOptions() & kSendToScripts) == 0)
            continue;
        auto found = methods.find(message.GetName());
        if (found != methods.end())
            cache->m_Methods[kScriptFixedSlotCount + i] = ResolveMessageSlot(message, klass, found->second, logContext);
    }

    if (cache->m_ExecutionOrder == 0)
        if (ManagedAttributeManager* attributes = GetManagedAttributeManager())
            cache->m_ExecutionOrder = attributes->GetDefaultExecutionOrderFor(klass);

    GetGlobalCallbacks().scriptCacheCreated.Invoke(cache);
    return cache;
}

CodeScriptCache* GetOrCreateCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder)
{
    if (CodeManager* manager = GetCodeManagerIfExists())
    {
        if (CodeScriptCache* cache = manager->GetScriptCacheTable().Find(klass))
        {
            if (executionOrder != 0)
                cache->SetExecutionOrder(executionOrder);
            return cache;
        }
    }
    return CreateCodeScriptCache(klass, logContext, executionOrder);
}

CodeScriptCache* AcquireCodeScriptCache(ScriptingClassPtr klass, Object* logContext, int32_t executionOrder)
{
    CodeManager* manager = GetCodeManagerIfExists();
    if (manager != nullptr)
    {
        if (CodeScriptCache* cache = manager->GetScriptCacheTable().Find(klass))
        {
            if (executionOrder != 0)
                cache->SetExecutionOrder(executionOrder);
            cache->Retain();
            return cache;
        }
    }
    CodeScriptCache* cache = CreateCodeScriptCache(klass, logContext, executionOrder);
    if (cache != nullptr && manager != nullptr)
        manager->GetScriptCacheTable().Insert(cache);
    return cache;
}

bool ValidateMethodParameters(ScriptingMethodPtr method, ScriptingClassPtr klass, const ScriptingClassPtr* expected,
                              int32_t count, Object* logContext)
{
    const char* methodName = ScriptingMethodGetName(method);
    const char* className = ScriptCacheClassName(klass);
    if (ScriptingMethodGetParamCount(method) != count)
    {
        const core::string location = FormatString("Script error (%s): %s.\n", className, methodName);
        ScriptCacheError(FormatString("%sThe function must have exactly %i parameters.\n%s", location.c_str(), count,
                                      "The function will be ignored."),
                         logContext);
        return false;
    }
    ScriptingClassPtr systemObject = GetScriptingManagerClassTable().systemObject;
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingClassPtr parameter = ScriptCacheParameterClass(method, i);
        if (parameter != nullptr && parameter == systemObject)
            continue;
        if (parameter != nullptr && expected[i] != nullptr && ScriptingClassIsSubclassOf(expected[i], parameter))
            continue;
        core::string text = FormatString("Script error(%s): %s.\n", className, methodName);
        text += "The function parameters have to be of type: ";
        for (int32_t j = 0; j < count; ++j)
        {
            if (j > 0)
                text += " and ";
            text += ScriptCacheClassName(expected[j]);
        }
        text += ".";
        text += "\n";
        text += "The function will be ignored.";
        ScriptCacheError(text, logContext);
        return false;
    }
    return true;
}

bool MethodReturnsEnumerator(ScriptingMethodPtr method)
{
    ScriptingClassPtr enumerator = GetScriptingManagerClassTable().iEnumerator;
    if (method == nullptr || enumerator == nullptr)
        return false;
    ScriptingTypePtr type = ScriptingMethodGetReturnType(method);
    return type != nullptr && ScriptingClassFromType(type) == enumerator;
}
