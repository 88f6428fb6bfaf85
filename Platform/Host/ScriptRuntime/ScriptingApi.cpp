// The engine's conventions over the runtime: method search with filters,
// lookups by assembly and nested name, the logging forms, and member queries.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingLookupReport.h"

namespace
{
std::atomic<ScriptingClassLookupFunc> s_ClassLookup{nullptr};
std::atomic<ScriptingImageLookupFunc> s_ImageLookup{nullptr};

ScriptingClassPtr DefaultClassLookup(const char* assembly, const char* ns, const char* name)
{
    ScriptingImagePtr image = strcmp(assembly, "mscorlib.dll") == 0 ? ScriptingGetCorlib() : ScriptingAssemblyOpen(assembly);
    return image ? ScriptingImageClassFromName(image, ns, name) : nullptr;
}

void LogError(const char* message)
{
    DebugLogEntry entry;
    entry.message = message;
    entry.mode = kLogModeError;
    ReportDebugMessage(entry);
}

// Lookups of script types and members that found nothing, by assembly,
// while they are summarised rather than listed.
std::atomic<bool> s_MissingListed{true};
std::mutex s_MissingMutex;
std::map<std::string, int> s_MissingByAssembly;

// A miss of a member of a class that exists is always listed: the class is
// built, so the member is a fault, not a subsystem still to come.
void ReportMissing(const char* assembly, bool classFound, const char* message)
{
    if (classFound || s_MissingListed.load(std::memory_order_relaxed))
    {
        LogError(message);
        return;
    }
    std::lock_guard<std::mutex> lock(s_MissingMutex);
    ++s_MissingByAssembly[assembly != nullptr ? assembly : ""];
}
}  // namespace

void ScriptingSetMissingLookupsListed(bool listed)
{
    s_MissingListed.store(listed, std::memory_order_relaxed);
}

int ScriptingReportMissingLookups()
{
    std::map<std::string, int> counts;
    {
        std::lock_guard<std::mutex> lock(s_MissingMutex);
        counts.swap(s_MissingByAssembly);
    }
    int total = 0;
    for (const auto& [assembly, count] : counts)
    {
        LogConsolePrintf(kScriptingMissingLookupsSummary, count, assembly.c_str());
        total += count;
    }
    return total;
}

// ---------------------------------------------------------------------------
// Lookups by name
// ---------------------------------------------------------------------------

void SetScriptingManagerClassLookup(ScriptingClassLookupFunc lookup)
{
    s_ClassLookup.store(lookup, std::memory_order_release);
}

ScriptingClassPtr GetScriptingManagerClassLookup(const char* assembly, const char* ns, const char* name)
{
    if (assembly == nullptr || name == nullptr)
        return nullptr;
    if (ns == nullptr)
        ns = "";
    ScriptingClassLookupFunc lookup = s_ClassLookup.load(std::memory_order_acquire);
    return lookup ? lookup(assembly, ns, name) : DefaultClassLookup(assembly, ns, name);
}

void SetScriptingManagerImageLookup(ScriptingImageLookupFunc lookup)
{
    s_ImageLookup.store(lookup, std::memory_order_release);
}

ScriptingImagePtr GetScriptingManagerImageLookup(const char* assembly)
{
    if (assembly == nullptr)
        return nullptr;
    ScriptingImageLookupFunc lookup = s_ImageLookup.load(std::memory_order_acquire);
    return lookup ? lookup(assembly) : ScriptingAssemblyOpen(assembly);
}

ScriptingClassPtr ScriptingClassFromName(const char* assembly, const char* ns, const char* name)
{
    if (assembly == nullptr || name == nullptr)
        return nullptr;
    const char* slash = strchr(name, '/');
    if (slash == nullptr)
        return GetScriptingManagerClassLookup(assembly, ns, name);
    std::string segments(name);
    size_t start = 0;
    size_t end = segments.find('/');
    ScriptingClassPtr klass = GetScriptingManagerClassLookup(assembly, ns, segments.substr(0, end).c_str());
    while (klass != nullptr && end != std::string::npos)
    {
        start = end + 1;
        end = segments.find('/', start);
        std::string segment = segments.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ScriptingClassPtr inner = nullptr;
        ScriptRuntime::EnsureLinked();
        for (ScriptingClass* nested : klass->nested)
            if (segment == nested->name)
            {
                inner = nested;
                break;
            }
        klass = inner;
    }
    return klass;
}

ScriptingClassPtr ScriptingClassFromNameChecked(const char* assembly, const char* ns, const char* name)
{
    ScriptingClassPtr klass = ScriptingClassFromName(assembly, ns, name);
    if (klass == nullptr)
    {
        char message[1024];
        snprintf(message, sizeof(message), "Unable to find type [%s]%s.%s", assembly ? assembly : "", ns ? ns : "", name ? name : "");
        ReportMissing(assembly, false, message);
    }
    return klass;
}

ScriptingClassPtr ScriptingCorlibClassChecked(const char* ns, const char* name)
{
    ScriptingClassPtr klass = ScriptingImageClassFromName(ScriptingGetCorlib(), ns, name);
    if (klass == nullptr)
    {
        char message[1024];
        snprintf(message, sizeof(message), "Unable to find corlib type %s.%s", ns ? ns : "", name ? name : "");
        ReportMissing("mscorlib.dll", false, message);
    }
    return klass;
}

ScriptingMethodPtr ScriptingCorlibMethodChecked(const char* ns, const char* name, const char* methodName)
{
    ScriptingClassPtr klass = ScriptingImageClassFromName(ScriptingGetCorlib(), ns, name);
    ScriptingMethodPtr method = klass ? ScriptingFindMethod(klass, methodName, -1, 0) : nullptr;
    if (method == nullptr)
    {
        char message[1024];
        snprintf(message, sizeof(message), "Unable to find method %s in corlib %s.%s", methodName ? methodName : "", ns ? ns : "", name ? name : "");
        ReportMissing("mscorlib.dll", klass != nullptr, message);
    }
    return method;
}

ScriptingMethodPtr GetScriptingManagerMethodLookup(const char* assembly, const char* ns, const char* className, const char* methodName)
{
    // Plain class names only: no nested-name walk here.
    return ScriptingFindMethodByName(GetScriptingManagerClassLookup(assembly, ns, className), methodName);
}

ScriptingMethodPtr ScriptingFindMethodByClassName(const char* assembly, const char* ns, const char* className, const char* methodName)
{
    ScriptingClassPtr klass = ScriptingClassFromName(assembly, ns, className);
    return klass ? ScriptingFindMethod(klass, methodName, -1, 0) : nullptr;
}

ScriptingMethodPtr ScriptingFindMethodByClassNameChecked(const char* assembly, const char* ns, const char* className, const char* methodName)
{
    ScriptingClassPtr klass = ScriptingClassFromName(assembly, ns, className);
    ScriptingMethodPtr method = klass ? ScriptingFindMethod(klass, methodName, -1, 0) : nullptr;
    if (method == nullptr)
    {
        char message[1024];
        snprintf(message, sizeof(message), "Unable to find method %s in [%s]%s.%s", methodName ? methodName : "", assembly ? assembly : "",
            ns ? ns : "", className ? className : "");
        ReportMissing(assembly, klass != nullptr, message);
    }
    return method;
}

bool ScriptingClassIsGenericList(ScriptingClassPtr klass)
{
    return klass != nullptr && strcmp(klass->name, "List`1") == 0 && ScriptingClassGetImage(klass) == ScriptingGetCorlib();
}

bool ScriptingClassIsGenericDictionary(ScriptingClassPtr klass)
{
    return klass != nullptr && strcmp(klass->name, "Dictionary`2") == 0 && ScriptingClassGetImage(klass) == ScriptingGetCorlib();
}

ScriptingFieldPtr ScriptingListGetItemsField(ScriptingClassPtr klass)
{
    if (!ScriptingClassIsGenericList(klass))
        return nullptr;
    for (ScriptingField* f : klass->fields)
        if (!(f->flags & kScriptingFieldStatic))
            return f;
    return nullptr;
}

ScriptingFieldPtr ScriptingListGetSizeField(ScriptingClassPtr klass)
{
    if (!ScriptingClassIsGenericList(klass))
        return nullptr;
    bool itemsSeen = false;
    for (ScriptingField* f : klass->fields)
    {
        if (f->flags & kScriptingFieldStatic)
            continue;
        if (itemsSeen)
            return f;
        itemsSeen = true;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Methods
// ---------------------------------------------------------------------------

const char* ScriptingMethodGetName(ScriptingMethodPtr method) { return method->name; }
ScriptingClassPtr ScriptingMethodGetClass(ScriptingMethodPtr method) { return method->klass; }
ScriptingTypePtr ScriptingMethodGetReturnType(ScriptingMethodPtr method) { ScriptRuntime::EnsureLinked(); return method->returnType; }
int ScriptingMethodGetParamCount(ScriptingMethodPtr method) { return method->paramCount; }
bool ScriptingMethodIsInstance(ScriptingMethodPtr method) { return (method->attributes & kScriptingMethodStatic) == 0; }

ScriptingTypePtr ScriptingMethodGetParamType(ScriptingMethodPtr method, int index)
{
    ScriptRuntime::EnsureLinked();
    if (index < 0 || index >= static_cast<int>(method->paramTypes.size()))
        return nullptr;
    return method->paramTypes[index];
}

static bool SameSignature(ScriptingMethod* a, ScriptingMethod* b)
{
    return strcmp(a->name, b->name) == 0 && a->paramTypes == b->paramTypes;
}

ScriptingMethodPtr ScriptingMethodGetVirtualOverride(ScriptingObjectPtr object, ScriptingMethodPtr method)
{
    if (object == nullptr || method == nullptr)
        return method;
    ScriptRuntime::EnsureLinked();
    bool fromInterface = method->klass->kind == kScriptingKindInterface;
    if (!fromInterface && (!(method->attributes & kScriptingMethodVirtual) || (method->attributes & kScriptingMethodFinal)))
        return method;
    for (ScriptingClass* c = object->GetScriptingClass(); c != nullptr && c != method->klass; c = c->parent)
        for (ScriptingMethod* m : c->methods)
            if (SameSignature(m, method) && (fromInterface || (m->attributes & kScriptingMethodVirtual)))
                return m;
    return method;
}

ScriptingMethodPtr ScriptingFindMethod(ScriptingClassPtr klass, const char* name, int paramCount, int flags)
{
    if (klass == nullptr || name == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    const int filters = kScriptingMethodInstanceOnly | kScriptingMethodStaticOnly | kScriptingMethodNoParameters;
    for (ScriptingClass* c = klass; c != nullptr; c = c->parent)
    {
        for (ScriptingMethod* m : c->methods)
        {
            if (strcmp(m->name, name) != 0)
                continue;
            if (paramCount != -1 && m->paramCount != paramCount)
                continue;
            if (m->attributes & kScriptingMethodGenericDefinition)
                continue;
            if (flags & filters)
            {
                bool isStatic = (m->attributes & kScriptingMethodStatic) != 0;
                if ((flags & kScriptingMethodInstanceOnly) && isStatic)
                    continue;
                if ((flags & kScriptingMethodStaticOnly) && !isStatic)
                    continue;
                if ((flags & kScriptingMethodNoParameters) && m->paramCount != 0)
                    continue;
            }
            return m;
        }
        if (flags & kScriptingMethodNoBaseClasses)
            return nullptr;
    }
    return nullptr;
}

ScriptingMethodPtr ScriptingFindMethod(ScriptingClassPtr klass, const char* name, int paramCount)
{
    return ScriptingFindMethod(klass, name, paramCount, 0);
}

ScriptingMethodPtr ScriptingFindMethodByName(ScriptingClassPtr klass, const char* name)
{
    return klass ? ScriptingFindMethod(klass, name, -1, 0) : nullptr;
}

ScriptingMethodPtr ScriptingFindMethodWithFlags(ScriptingClassPtr klass, const char* name, int flags)
{
    return ScriptingFindMethod(klass, name, -1, flags);
}

ScriptingMethodPtr ScriptingFindMethodUpTo(const char* name, ScriptingClassPtr klass, ScriptingClassPtr stopClass)
{
    for (ScriptingClassPtr c = klass; c != nullptr && c != stopClass; c = ScriptingClassGetParent(c))
        if (ScriptingMethodPtr m = ScriptingFindMethod(c, name, -1, kScriptingMethodNoBaseClasses))
            return m;
    return nullptr;
}

ScriptingClassPtr ScriptingSkipGenericDefinitions(ScriptingClassPtr klass, ScriptingClassPtr stopClass)
{
    for (ScriptingClassPtr c = klass; c != nullptr && c != stopClass; c = ScriptingClassGetParent(c))
        if (!ScriptingClassIsGenericTypeDefinition(c))
            return c;
    return stopClass;
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

const char* ScriptingFieldGetName(ScriptingFieldPtr field) { return field->name; }
ScriptingTypePtr ScriptingFieldGetType(ScriptingFieldPtr field) { ScriptRuntime::EnsureLinked(); return field->type; }
ScriptingClassPtr ScriptingFieldGetParent(ScriptingFieldPtr field) { return field->parent; }
int ScriptingFieldGetOffset(ScriptingFieldPtr field) { return field->offset; }
uint16_t ScriptingFieldGetFlags(ScriptingFieldPtr field) { return field->flags; }
void* ScriptingFieldGetStaticAddress(ScriptingFieldPtr field) { return field->staticAddress; }

std::string FormatUnsupportedEnumMessage(ScriptingFieldPtr field)
{
    ScriptingTypePtr type = ScriptingFieldGetType(field);
    ScriptingClassPtr enumClass = ScriptingClassFromType(type);
    ScriptingTypePtr base = enumClass && ScriptingClassIsEnum(enumClass) ? ScriptingClassGetEnumBaseType(enumClass) : type;
    char* baseName = ScriptingTypeGetName(base);
    char buffer[1024];
    snprintf(buffer, sizeof(buffer), "Unsupported enum type '%s' used for field '%s' in class '%s'", baseName, field->name, field->parent->name);
    ScriptingFree(baseName);
    return buffer;
}
