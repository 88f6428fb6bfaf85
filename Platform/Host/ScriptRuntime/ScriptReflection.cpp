// Reflection beyond the basics: generic instances and classes closed over
// reference types at run time, exact method lookup, MethodInfo objects, the
// primitive test and type lookup by assembly-qualified name.
#include "Runtime/Scripting/ScriptReflection.h"
#include <cstring>
#include <map>
#include <mutex>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
struct ReflectionGenericState
{
    std::mutex mutex;
    std::vector<ScriptingGenericInstanceRegistration> pending;
    // Every linked instance, by definition.
    std::multimap<ScriptingClass*, ScriptingClass*> instances;
    // Classes closed at run time, by definition and arguments.
    std::map<std::pair<ScriptingClass*, std::vector<ScriptingType*>>, ScriptingClass*> closed;
};

ReflectionGenericState& ReflectionGenerics()
{
    static ReflectionGenericState* s_State = new ReflectionGenericState();  // outlives static destruction
    return *s_State;
}

// Links the registrations whose classes are known; the rest wait.
void ReflectionLinkPending(ReflectionGenericState& state)
{
    if (state.pending.empty())
        return;
    std::vector<ScriptingGenericInstanceRegistration> pending;
    pending.swap(state.pending);
    for (const ScriptingGenericInstanceRegistration& reg : pending)
    {
        ScriptingClass* instance = ScriptingClassForKey(reg.instanceKey);
        ScriptingClass* definition = ScriptingClassForKey(reg.definitionKey);
        if (instance == nullptr || definition == nullptr)
        {
            state.pending.push_back(reg);
            continue;
        }
        instance->genericDefinition = definition;
        instance->genericArguments.clear();
        for (int i = 0; i < reg.argumentCount; ++i)
            instance->genericArguments.push_back(reg.arguments[i]());
        state.instances.emplace(definition, instance);
    }
}

bool ReflectionIsReferenceType(ScriptingType* type)
{
    return type != nullptr && !type->byRef && type->klass != nullptr && !ScriptingClassIsValueType(type->klass);
}

ScriptingType* ReflectionSubstitute(ScriptingType* type, ScriptingType* canon, ScriptingType* argument)
{
    if (type == canon)
        return argument;
    if (type != nullptr && type->byRef && type->klass == canon->klass)
        return ScriptingTypeGetByRefType(argument);
    return type;
}

// A class sharing the code, layout and members of a shared instance, with
// its own type arguments.
ScriptingClass* ReflectionCloseShared(ScriptingClass* shared, const std::vector<ScriptingType*>& arguments)
{
    ScriptingClass* k = NUVEX_NEW(ScriptingClass, kMemScriptRuntime)();
    k->registered = true;
    k->name = shared->name;
    k->ns = shared->ns;
    k->image = shared->image;
    k->parent = shared->parent;
    k->declaringClass = shared->declaringClass;
    k->kind = shared->kind;
    k->flags = shared->flags;
    k->instanceSize = shared->instanceSize;
    k->valueSize = shared->valueSize;
    k->hasReferences = shared->hasReferences;
    k->hasFinalizer = shared->hasFinalizer;
    k->rawConstruct = shared->rawConstruct;
    k->type.klass = k;
    k->type.typeCode = kScriptingTypeGenericInst;
    k->interfaces = shared->interfaces;
    k->attributes = shared->attributes;
    k->fields = shared->fields;
    k->genericDefinition = shared->genericDefinition;
    k->genericArguments = arguments;

    ScriptingType* canon = ScriptingClassGetType(ScriptingCanonClass());
    bool substitute = arguments.size() == 1;
    for (ScriptingMethod* m : shared->methods)
    {
        ScriptingMethod* copy = NUVEX_NEW(ScriptingMethod, kMemScriptRuntime)();
        copy->name = m->name;
        copy->klass = k;
        copy->invoker = m->invoker;
        copy->returnResolver = m->returnResolver;
        copy->paramResolvers = m->paramResolvers;
        copy->paramCount = m->paramCount;
        copy->attributes = m->attributes;
        copy->attributeClasses = m->attributeClasses;
        copy->returnType = substitute ? ReflectionSubstitute(m->returnType, canon, arguments[0]) : m->returnType;
        copy->paramTypes = m->paramTypes;
        if (substitute)
            for (ScriptingType*& p : copy->paramTypes)
                p = ReflectionSubstitute(p, canon, arguments[0]);
        k->methods.push_back(copy);
    }
    ScriptRuntime::AddRuntimeClassRecord(k);
    return k;
}

bool ReflectionMethodMatches(ScriptingMethod* m, const char* name, const ScriptingTypePtr* types, int count, int flags)
{
    if (strcmp(m->name, name) != 0 || m->paramCount != count || (m->attributes & kScriptingMethodGenericDefinition))
        return false;
    bool isStatic = (m->attributes & kScriptingMethodStatic) != 0;
    if (isStatic ? !(flags & kScriptingBindingStatic) : !(flags & kScriptingBindingInstance))
        return false;
    if (!(flags & (kScriptingBindingPublic | kScriptingBindingNonPublic)))
        return false;
    for (int i = 0; i < count; ++i)
        if (m->paramTypes[i] != types[i])
            return false;
    return true;
}

// "Outer+Inner" -> "Outer/Inner"; namespace and name split at the last '.'
// before the first '+'.
ScriptingClass* ReflectionFindInImage(ScriptingImage* image, const std::string& fullName)
{
    std::string top = fullName;
    std::string nested;
    size_t plus = fullName.find('+');
    if (plus != std::string::npos)
    {
        top = fullName.substr(0, plus);
        nested = fullName.substr(plus + 1);
    }
    size_t dot = top.rfind('.');
    std::string ns = dot == std::string::npos ? std::string() : top.substr(0, dot);
    std::string name = dot == std::string::npos ? top : top.substr(dot + 1);
    ScriptingClass* klass = ScriptingImageClassFromName(image, ns.c_str(), name.c_str());
    while (klass != nullptr && !nested.empty())
    {
        size_t next = nested.find('+');
        std::string part = nested.substr(0, next);
        nested = next == std::string::npos ? std::string() : nested.substr(next + 1);
        ScriptingClass* found = nullptr;
        for (ScriptingClass* n : klass->nested)
            if (part == n->name)
                found = n;
        klass = found;
    }
    return klass;
}

std::string ReflectionTrim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}
}  // namespace

void ScriptingRegisterGenericInstance(const ScriptingGenericInstanceRegistration& registration)
{
    ReflectionGenericState& state = ReflectionGenerics();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.pending.push_back(registration);
}

ScriptingClassPtr ScriptingCanonClass()
{
    return ScriptingClassOf<ScriptingCanon>();
}

ScriptingClassPtr ScriptingClassGetGenericDefinition(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    ReflectionGenericState& state = ReflectionGenerics();
    std::lock_guard<std::mutex> lock(state.mutex);
    ReflectionLinkPending(state);
    return klass->genericDefinition;
}

int ScriptingClassGetGenericArgumentCount(ScriptingClassPtr klass)
{
    return ScriptingClassGetGenericDefinition(klass) != nullptr ? static_cast<int>(klass->genericArguments.size()) : 0;
}

ScriptingTypePtr ScriptingClassGetGenericArgument(ScriptingClassPtr klass, int index)
{
    if (index < 0 || index >= ScriptingClassGetGenericArgumentCount(klass))
        return nullptr;
    return klass->genericArguments[static_cast<size_t>(index)];
}

ScriptingClassPtr ScriptingClassMakeGenericType(ScriptingClassPtr definition, const ScriptingTypePtr* arguments, int count)
{
    if (definition == nullptr || count <= 0 || arguments == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    ScriptingType* canon = ScriptingClassGetType(ScriptingCanonClass());
    ReflectionGenericState& state = ReflectionGenerics();
    std::lock_guard<std::mutex> lock(state.mutex);
    ReflectionLinkPending(state);
    std::vector<ScriptingType*> wanted(arguments, arguments + count);
    ScriptingClass* shared = nullptr;
    bool allReferences = true;
    for (ScriptingType* t : wanted)
        allReferences = allReferences && ReflectionIsReferenceType(t);
    auto range = state.instances.equal_range(definition);
    for (auto it = range.first; it != range.second; ++it)
    {
        if (it->second->genericArguments == wanted)
            return it->second;
        bool isShared = it->second->genericArguments.size() == wanted.size();
        for (ScriptingType* t : it->second->genericArguments)
            isShared = isShared && t == canon;
        if (isShared)
            shared = it->second;
    }
    if (shared == nullptr || !allReferences)
        return nullptr;
    auto key = std::make_pair(definition, wanted);
    auto found = state.closed.find(key);
    if (found != state.closed.end())
        return found->second;
    ScriptingClass* closed = ReflectionCloseShared(shared, wanted);
    state.closed.emplace(key, closed);
    return closed;
}

ScriptingMethodPtr ScriptingClassGetMethodExact(ScriptingClassPtr klass, const char* name, const ScriptingTypePtr* types, int count, int bindingFlags)
{
    if (klass == nullptr || name == nullptr || count < 0)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    for (ScriptingClass* c = klass; c != nullptr; c = c->parent)
    {
        for (ScriptingMethod* m : c->methods)
            if (ReflectionMethodMatches(m, name, types, count, bindingFlags))
                return m;
        if ((bindingFlags & kScriptingBindingDeclaredOnly) || strcmp(name, ".ctor") == 0)
            break;
    }
    return nullptr;
}

ScriptingMethodInfo* ScriptingMethodGetInfoObject(ScriptingMethodPtr method)
{
    if (method == nullptr)
        return nullptr;
    uint32_t handle = method->infoObjectHandle.load(std::memory_order_acquire);
    if (handle != kScriptingGCHandleNone)
        return static_cast<ScriptingMethodInfo*>(ScriptingGCHandleGetTarget(handle));
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<ScriptingMethodInfo>());
    if (object == nullptr)
        return nullptr;
    static_cast<ScriptingMethodInfo*>(object)->m_Method = method;
    ScriptingGCHandle fresh = ScriptingGCHandleNew(object, true);
    uint32_t expected = kScriptingGCHandleNone;
    if (!method->infoObjectHandle.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel))
    {
        ScriptingGCHandleFree(fresh);  // another thread made it first
        return static_cast<ScriptingMethodInfo*>(ScriptingGCHandleGetTarget(expected));
    }
    return static_cast<ScriptingMethodInfo*>(object);
}

bool ScriptingTypeIsPrimitive(ScriptingTypePtr type)
{
    if (type == nullptr || type->byRef)
        return false;
    int code = ScriptingTypeGetTypeCode(type);
    return (code >= kScriptingTypeBoolean && code <= kScriptingTypeR8) || code == kScriptingTypeI || code == kScriptingTypeU;
}

ScriptingClassPtr ScriptingClassFromAssemblyQualifiedName(const char* name)
{
    if (name == nullptr || *name == 0)
        return nullptr;
    std::string text(name);
    if (text.find('[') != std::string::npos)
        return nullptr;  // generic argument lists are not looked up by name
    size_t comma = text.find(',');
    std::string typeName = ReflectionTrim(text.substr(0, comma));
    if (typeName.empty())
        return nullptr;
    ScriptingImage* image = nullptr;
    if (comma == std::string::npos)
        image = ScriptingGetCorlib();
    else
    {
        std::string rest = text.substr(comma + 1);
        std::string assembly = ReflectionTrim(rest.substr(0, rest.find(',')));
        if (assembly.empty())
            return nullptr;
        image = ScriptingAssemblyOpen((assembly + ".dll").c_str());
        if (image == nullptr || image->assemblyName != assembly)
            return nullptr;
    }
    return ReflectionFindInImage(image, typeName);
}

std::string ScriptingClassGetAssemblyQualifiedName(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return std::string();
    std::string name = klass->name;
    ScriptingClass* outer = klass->declaringClass;
    for (; outer != nullptr; outer = outer->declaringClass)
        name = std::string(outer->name) + "+" + name;
    if (klass->ns != nullptr && *klass->ns != 0)
        name = std::string(klass->ns) + "." + name;
    const char* assembly = ScriptingClassGetAssemblyName(klass);
    return name + ", " + (assembly ? assembly : "") + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}
