// The reflection registry: images, classes, fields, methods, attributes and
// the internal calls registered by name.
//
// Registrations arrive from static initialisers in any order (a class's
// parent may live in another translation unit), so they are queued and
// linked on the first query after them. Class records are created at
// registration, so a class pointer never changes once handed out.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingLookupReport.h"

namespace
{
struct Registry
{
    std::recursive_mutex mutex;
    bool newWork = false;            // registrations since the last link pass
    bool corlibRegistered = false;
    bool linking = false;
    std::unordered_map<std::string, ScriptingImage*> images;
    std::vector<ScriptingImage*> imageOrder;
    std::vector<ScriptingClass*> classes;
    std::vector<ScriptingClass*> pendingClasses;
    std::vector<ScriptingFieldRegistration> pendingFields;
    std::vector<ScriptingMethodRegistration> pendingMethods;
    std::vector<ScriptingAttributeRegistration> pendingAttributes;
    std::vector<ScriptingField*> unresolvedFields;
    std::vector<ScriptingMethod*> unresolvedMethods;
};

Registry& GetRegistry()
{
    static Registry* s_Registry = new Registry();  // never destroyed: registrations outlive static destruction order
    return *s_Registry;
}

void MarkDirty(Registry& r)
{
    r.newWork = true;
    ScriptRuntime::g_RegistryDirty.store(true, std::memory_order_release);
}

ScriptingClass*& SlotOf(const void* key)
{
    return *const_cast<ScriptingClass**>(static_cast<ScriptingClass* const*>(key));
}

std::string AssemblyNameOf(const std::string& fileName)
{
    size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::string FileNameOf(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? std::string(slash + 1) : std::string(path);
}

ScriptingImage* GetOrCreateImage(Registry& r, const char* fileName)
{
    std::string name = FileNameOf(fileName);
    auto it = r.images.find(name);
    if (it != r.images.end())
        return it->second;
    ScriptingImage* image = NUVEX_NEW(ScriptingImage, kMemScriptRuntime)();
    image->fileName = name;
    image->assemblyName = AssemblyNameOf(name);
    r.images.emplace(name, image);
    r.imageOrder.push_back(image);
    return image;
}

void ReportRegistrationError(const char* format, const char* a, const char* b)
{
    char message[512];
    snprintf(message, sizeof(message), format, a, b);
    ErrorString(message);
}

int TypeCodeForKind(const ScriptingClass& k)
{
    switch (k.kind)
    {
        case kScriptingKindStruct:
        case kScriptingKindEnum:
            return kScriptingTypeValueType;
        default:
            return (k.flags & kScriptingClassGenericInstance) ? kScriptingTypeGenericInst : kScriptingTypeClass;
    }
}

void LinkClass(Registry& r, ScriptingClass* k)
{
    if (k->declaringKey != nullptr)
    {
        k->declaringClass = SlotOf(k->declaringKey);
        if (k->declaringClass == nullptr)
            ReportRegistrationError("Script class %s%s is nested in a class that is not registered", k->name, "");
        else
        {
            k->image = k->declaringClass->image;
            k->ns = k->declaringClass->ns;
            k->declaringClass->nested.push_back(k);
        }
    }
    if (k->image == nullptr)
        k->image = ScriptRuntime::Corlib();

    ScriptingClass* defaultParent = nullptr;
    switch (k->kind)
    {
        case kScriptingKindClass: defaultParent = ScriptRuntime::ObjectClass(); break;
        case kScriptingKindStruct: defaultParent = ScriptRuntime::CorlibClass(ScriptingKeyOf<ScriptingValueTypeTag>()); break;
        case kScriptingKindEnum: defaultParent = ScriptRuntime::CorlibClass(ScriptingKeyOf<ScriptingEnumTag>()); break;
        default: break;
    }
    if (k->parentKey != nullptr && k->parentKey != k->key)
    {
        k->parent = SlotOf(k->parentKey);
        if (k->parent == nullptr)
        {
            ReportRegistrationError("Script class %s.%s names a parent class that is not registered", k->ns, k->name);
            k->parent = defaultParent;
        }
    }
    else if (k->parentKey == nullptr && k != defaultParent)
        k->parent = defaultParent;

    k->type.klass = k;
    k->type.byRef = false;
    if (k->type.typeCode == 0)
        k->type.typeCode = TypeCodeForKind(*k);
    if (k->kind == kScriptingKindEnum && k->enumBaseResolver != nullptr)
        k->enumBaseType = k->enumBaseResolver();

    if (k->image != nullptr && k->declaringClass == nullptr && !(k->flags & kScriptingClassGenericInstance))
    {
        std::string full = std::string(k->ns) + "." + k->name;
        if (!k->image->byName.emplace(full, k).second)
            ReportRegistrationError("Script class %s is registered twice in %s", full.c_str(), k->image->fileName.c_str());
        else
            k->image->classes.push_back(k);
    }
    (void)r;
}

ScriptingField* FindOwnField(ScriptingClass* k, const char* name)
{
    for (ScriptingField* f : k->fields)
        if (strcmp(f->name, name) == 0)
            return f;
    return nullptr;
}

ScriptingMethod* FindOwnMethod(ScriptingClass* k, const char* name)
{
    for (ScriptingMethod* m : k->methods)
        if (strcmp(m->name, name) == 0)
            return m;
    return nullptr;
}

bool ResolveField(ScriptingField* f)
{
    f->type = f->typeResolver ? f->typeResolver() : nullptr;
    if (f->type == nullptr)
    {
        ReportRegistrationError("Script field %s of class %s has a type the script runtime does not know", f->name, f->parent->name);
        return false;
    }
    return true;
}

bool ResolveMethod(ScriptingMethod* m)
{
    m->returnType = m->returnResolver ? m->returnResolver() : ScriptingClassGetType(ScriptRuntime::CorlibClass(ScriptingKeyOf<void>()));
    bool ok = m->returnType != nullptr;
    m->paramTypes.resize(m->paramCount);
    for (int i = 0; i < m->paramCount; ++i)
    {
        m->paramTypes[i] = m->paramResolvers[i]();
        ok = ok && m->paramTypes[i] != nullptr;
    }
    if (!ok)
        ReportRegistrationError("Script method %s of class %s has a parameter or result type the script runtime does not know", m->name, m->klass->name);
    return ok;
}

bool ComputeHasFinalizer(ScriptingClass* k)
{
    for (ScriptingClass* c = k; c != nullptr; c = c->parent)
        if (c != ScriptRuntime::ObjectClass() && FindOwnMethod(c, "Finalize") != nullptr)
            return true;
    return false;
}

void LinkPending(Registry& r)
{
    // Classes first: fields, methods and attributes point at them.
    std::vector<ScriptingClass*> classes;
    classes.swap(r.pendingClasses);
    for (ScriptingClass* k : classes)
        LinkClass(r, k);

    std::vector<ScriptingFieldRegistration> fields;
    fields.swap(r.pendingFields);
    for (const ScriptingFieldRegistration& reg : fields)
    {
        ScriptingClass* k = SlotOf(reg.classKey);
        if (k == nullptr)
        {
            r.pendingFields.push_back(reg);  // its class registers later
            continue;
        }
        ScriptingField* f = NUVEX_NEW(ScriptingField, kMemScriptRuntime)();
        f->name = reg.name;
        f->parent = k;
        f->typeResolver = reg.type;
        f->offset = reg.offset;
        f->flags = reg.flags;
        f->staticAddress = reg.staticAddress;
        k->fields.push_back(f);
        r.unresolvedFields.push_back(f);
    }

    std::vector<ScriptingMethodRegistration> methods;
    methods.swap(r.pendingMethods);
    for (const ScriptingMethodRegistration& reg : methods)
    {
        ScriptingClass* k = SlotOf(reg.classKey);
        if (k == nullptr)
        {
            r.pendingMethods.push_back(reg);
            continue;
        }
        ScriptingMethod* m = NUVEX_NEW(ScriptingMethod, kMemScriptRuntime)();
        m->name = reg.name;
        m->klass = k;
        m->invoker = reg.invoker;
        m->returnResolver = reg.returnType;
        m->paramResolvers = reg.paramTypes;
        m->paramCount = reg.paramCount;
        m->attributes = reg.attributes;
        k->methods.push_back(m);
        r.unresolvedMethods.push_back(m);
    }

    std::vector<ScriptingAttributeRegistration> attributes;
    attributes.swap(r.pendingAttributes);
    for (const ScriptingAttributeRegistration& reg : attributes)
    {
        ScriptingClass* k = SlotOf(reg.classKey);
        ScriptingClass* a = SlotOf(reg.attributeKey);
        if (k == nullptr || a == nullptr)
        {
            r.pendingAttributes.push_back(reg);
            continue;
        }
        switch (reg.target)
        {
            case kScriptingAttributeOnClass: k->attributes.push_back(a); break;
            case kScriptingAttributeInterface: k->interfaces.push_back(a); break;
            case kScriptingAttributeOnField:
                if (ScriptingField* f = FindOwnField(k, reg.memberName))
                    f->attributes.push_back(a);
                else
                    ReportRegistrationError("Attribute on unknown script field %s of class %s", reg.memberName, k->name);
                break;
            case kScriptingAttributeOnMethod:
            {
                bool found = false;
                for (ScriptingMethod* m : k->methods)
                    if (strcmp(m->name, reg.memberName) == 0)
                    {
                        m->attributeClasses.push_back(a);
                        found = true;
                    }
                if (!found)
                    ReportRegistrationError("Attribute on unknown script method %s of class %s", reg.memberName, k->name);
                break;
            }
        }
    }

    // Types last: they may name any class registered so far.
    std::vector<ScriptingField*> unresolvedFields;
    unresolvedFields.swap(r.unresolvedFields);
    for (ScriptingField* f : unresolvedFields)
        if (!ResolveField(f))
        {
            auto& list = f->parent->fields;
            list.erase(std::find(list.begin(), list.end(), f));
        }
    std::vector<ScriptingMethod*> unresolvedMethods;
    unresolvedMethods.swap(r.unresolvedMethods);
    for (ScriptingMethod* m : unresolvedMethods)
        if (!ResolveMethod(m))
        {
            auto& list = m->klass->methods;
            list.erase(std::find(list.begin(), list.end(), m));
        }

    for (ScriptingClass* k : r.classes)
        k->hasFinalizer = ComputeHasFinalizer(k);
}
}  // namespace

namespace ScriptRuntime
{
std::atomic<bool> g_RegistryDirty{true};  // the core library is still to register

void LinkPendingRegistrations()
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    if (r.linking)
        return;  // a type resolver asked a question while linking
    r.linking = true;
    if (!r.corlibRegistered)
    {
        r.corlibRegistered = true;
        RegisterCorlib();
    }
    while (r.newWork)
    {
        r.newWork = false;
        LinkPending(r);
    }
    r.linking = false;
    g_RegistryDirty.store(false, std::memory_order_release);
}

ScriptingImage* Corlib()
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    return GetOrCreateImage(r, "mscorlib.dll");
}

void CollectClasses(std::unordered_set<const void*>& classes)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    classes.insert(r.classes.begin(), r.classes.end());
}

void CollectStaticRoots(std::vector<ScriptingObjectPtr>& roots)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    for (ScriptingClass* k : r.classes)
        for (ScriptingField* f : k->fields)
        {
            if (f->staticAddress == nullptr || f->type == nullptr || f->type->byRef)
                continue;
            if (ScriptingClassIsValueType(f->type->klass))
                continue;
            if (ScriptingObjectPtr object = *static_cast<ScriptingObjectPtr*>(f->staticAddress))
                roots.push_back(object);
        }
}

ScriptingClass* CorlibClass(const void* key)
{
    return SlotOf(key);
}

void AddRuntimeClassRecord(ScriptingClass* klass)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    r.classes.push_back(klass);
}

void LockRegistry() { GetRegistry().mutex.lock(); }
void UnlockRegistry() { GetRegistry().mutex.unlock(); }
}  // namespace ScriptRuntime

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

void ScriptingRegisterClass(const ScriptingClassRegistration& reg)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    ScriptingClass*& slot = SlotOf(reg.key);
    if (slot != nullptr)
    {
        ReportRegistrationError("Script class %s.%s is registered twice", reg.ns, reg.name);
        return;
    }
    ScriptingClass* k = NUVEX_NEW(ScriptingClass, kMemScriptRuntime)();
    k->key = reg.key;
    k->registered = true;
    k->name = reg.name;
    k->ns = reg.ns ? reg.ns : "";
    k->image = reg.assembly ? GetOrCreateImage(r, reg.assembly) : nullptr;
    k->parentKey = reg.parentKey;
    k->declaringKey = reg.declaringKey;
    k->kind = reg.kind;
    k->flags = reg.flags;
    k->rawConstruct = reg.rawConstruct;
    k->enumBaseResolver = reg.enumBaseType;
    k->hasReferences = reg.hasReferences;
    k->type.typeCode = reg.typeCode;
    switch (reg.kind)
    {
        case kScriptingKindClass:
        case kScriptingKindInterface:
            k->instanceSize = reg.kind == kScriptingKindClass ? reg.cppSize : 0;
            k->valueSize = sizeof(void*);
            break;
        default:
            k->instanceSize = kScriptingObjectHeaderSize + reg.cppSize;
            k->valueSize = reg.cppSize;
            break;
    }
    if (reg.defaultConstructor != nullptr)
    {
        ScriptingMethod* ctor = NUVEX_NEW(ScriptingMethod, kMemScriptRuntime)();
        ctor->name = ".ctor";
        ctor->klass = k;
        ctor->invoker = reg.defaultConstructor;
        k->methods.push_back(ctor);
        r.unresolvedMethods.push_back(ctor);
    }
    slot = k;
    r.classes.push_back(k);
    r.pendingClasses.push_back(k);
    MarkDirty(r);
}

void ScriptingRegisterField(const ScriptingFieldRegistration& reg)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    r.pendingFields.push_back(reg);
    MarkDirty(r);
}

void ScriptingRegisterMethod(const ScriptingMethodRegistration& reg)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    r.pendingMethods.push_back(reg);
    MarkDirty(r);
}

void ScriptingRegisterAttribute(const ScriptingAttributeRegistration& reg)
{
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    r.pendingAttributes.push_back(reg);
    MarkDirty(r);
}

ScriptingClassPtr ScriptingClassForKey(const void* key)
{
    ScriptRuntime::EnsureLinked();
    return key ? SlotOf(key) : nullptr;
}

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------

ScriptingImagePtr ScriptingAssemblyOpen(const char* fileName)
{
    if (fileName == nullptr || *fileName == 0)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    auto it = r.images.find(FileNameOf(fileName));
    return it == r.images.end() ? nullptr : it->second;
}

const char* ScriptingImageGetName(ScriptingImagePtr image)
{
    return image->fileName.c_str();
}

namespace
{
int RegistryCountRegistered(const std::vector<ScriptingClass*>& classes)
{
    int count = 0;
    for (const ScriptingClass* klass : classes)
        if (klass->registered)
            count += 1 + RegistryCountRegistered(klass->nested);
    return count;
}
}  // namespace

int ScriptingGetAssemblySummaries(ScriptingAssemblySummary* out, int capacity)
{
    ScriptRuntime::EnsureLinked();
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    std::vector<const ScriptingImage*> images;
    for (const auto& entry : r.images)
        images.push_back(entry.second);
    std::sort(images.begin(), images.end(), [](const ScriptingImage* a, const ScriptingImage* b) { return a->fileName < b->fileName; });
    int written = 0;
    for (const ScriptingImage* image : images)
    {
        if (written < capacity && out != nullptr)
            out[written] = {image->fileName.c_str(), RegistryCountRegistered(image->classes)};
        ++written;
    }
    return written;
}

ScriptingImagePtr ScriptingGetCorlib()
{
    ScriptRuntime::EnsureLinked();
    return ScriptRuntime::Corlib();
}

ScriptingClassPtr ScriptingImageClassFromName(ScriptingImagePtr image, const char* ns, const char* name)
{
    if (image == nullptr || name == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    std::string full = std::string(ns ? ns : "") + "." + name;
    auto it = image->byName.find(full);
    return it == image->byName.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------
// Array classes and by-reference types
// ---------------------------------------------------------------------------

ScriptingClassPtr ScriptingClassGetArrayClass(ScriptingClassPtr element, int rank)
{
    if (element == nullptr || rank != 1)
        return nullptr;  // only one-dimensional arrays exist in this runtime
    if (ScriptingClass* cached = element->arrayClass.load(std::memory_order_acquire))
        return cached;
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    if (ScriptingClass* cached = element->arrayClass.load(std::memory_order_acquire))
        return cached;
    ScriptingClass* k = NUVEX_NEW(ScriptingClass, kMemScriptRuntime)();
    k->registered = true;
    k->ownedName = std::string(element->name) + "[]";
    k->name = k->ownedName.c_str();
    k->ns = element->ns;
    k->image = element->image;
    k->parent = ScriptRuntime::CorlibClass(ScriptingKeyOf<ScriptingArray>());
    k->kind = kScriptingKindClass;
    k->flags = kScriptingClassPublic | kScriptingClassSealed | kScriptingClassSerializable;
    k->instanceSize = kScriptingArrayDataOffset;
    k->valueSize = sizeof(void*);
    k->elementClass = element;
    k->rank = 1;
    k->hasReferences = element->kind != kScriptingKindPrimitive && element->kind != kScriptingKindEnum;
    k->type.klass = k;
    k->type.typeCode = kScriptingTypeSzArray;
    r.classes.push_back(k);
    element->arrayClass.store(k, std::memory_order_release);
    return k;
}

int ScriptingClassGetArrayElementSize(ScriptingClassPtr arrayClass)
{
    return arrayClass->elementClass ? arrayClass->elementClass->valueSize : 0;
}

ScriptingTypePtr ScriptingTypeGetByRefType(ScriptingTypePtr type)
{
    if (type == nullptr)
        return nullptr;
    if (type->byRef)
        return type;
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    if (type->byRefType == nullptr)
    {
        ScriptingType* t = NUVEX_NEW(ScriptingType, kMemScriptRuntime)();
        t->typeCode = type->typeCode;
        t->byRef = true;
        t->klass = type->klass;
        type->byRefType = t;
    }
    return type->byRefType;
}

// ---------------------------------------------------------------------------
// Class queries
// ---------------------------------------------------------------------------

const char* ScriptingClassGetName(ScriptingClassPtr klass) { return klass->name; }
const char* ScriptingClassGetNamespace(ScriptingClassPtr klass) { return klass->ns; }
ScriptingClassPtr ScriptingClassGetParent(ScriptingClassPtr klass) { ScriptRuntime::EnsureLinked(); return klass->parent; }
ScriptingClassPtr ScriptingClassGetDeclaringClass(ScriptingClassPtr klass) { ScriptRuntime::EnsureLinked(); return klass->declaringClass; }
ScriptingImagePtr ScriptingClassGetImage(ScriptingClassPtr klass) { ScriptRuntime::EnsureLinked(); return klass->image; }
const char* ScriptingClassGetAssemblyName(ScriptingClassPtr klass)
{
    ScriptRuntime::EnsureLinked();
    return klass->image ? klass->image->assemblyName.c_str() : "";
}
ScriptingTypePtr ScriptingClassGetType(ScriptingClassPtr klass) { return klass ? &klass->type : nullptr; }
ScriptingClassPtr ScriptingClassFromType(ScriptingTypePtr type) { return type ? type->klass : nullptr; }
ScriptingClassPtr ScriptingTypeGetClassOrElementClass(ScriptingTypePtr type)
{
    if (type == nullptr)
        return nullptr;
    return type->klass && type->klass->elementClass ? type->klass->elementClass : type->klass;
}
int ScriptingTypeGetTypeCode(ScriptingTypePtr type) { return type->typeCode; }
bool ScriptingTypeIsByRef(ScriptingTypePtr type) { return type->byRef; }

static void AppendFullName(std::string& out, ScriptingClass* k)
{
    if (k->elementClass)
    {
        AppendFullName(out, k->elementClass);
        out += "[]";
        return;
    }
    if (k->declaringClass)
    {
        AppendFullName(out, k->declaringClass);
        out += '/';
    }
    else if (k->ns[0] != 0)
    {
        out += k->ns;
        out += '.';
    }
    out += k->name;
}

char* ScriptingTypeGetName(ScriptingTypePtr type)
{
    ScriptRuntime::EnsureLinked();
    std::string name;
    AppendFullName(name, type->klass);
    if (type->byRef)
        name += '&';
    char* result = static_cast<char*>(NUVEX_MALLOC(kMemScriptRuntime, name.size() + 1));
    memcpy(result, name.c_str(), name.size() + 1);
    return result;
}

void ScriptingFree(void* memory)
{
    NUVEX_FREE(kMemScriptRuntime, memory);
}

static bool Implements(ScriptingClass* k, ScriptingClass* iface)
{
    for (ScriptingClass* i : k->interfaces)
        if (i == iface || Implements(i, iface))
            return true;
    return false;
}

bool ScriptingClassHasParent(ScriptingClassPtr klass, ScriptingClassPtr parent)
{
    ScriptRuntime::EnsureLinked();
    for (ScriptingClass* c = klass; c != nullptr; c = c->parent)
        if (c == parent)
            return true;
    return false;
}

bool ScriptingClassIsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr parent)
{
    if (klass == nullptr || parent == nullptr)
        return false;
    if (ScriptingClassHasParent(klass, parent))
        return true;
    if (parent->kind != kScriptingKindInterface)
        return false;
    for (ScriptingClass* c = klass; c != nullptr; c = c->parent)
        if (Implements(c, parent))
            return true;
    return false;
}

bool ScriptingClassIsValueType(ScriptingClassPtr klass)
{
    return klass->kind == kScriptingKindStruct || klass->kind == kScriptingKindEnum || klass->kind == kScriptingKindPrimitive;
}
bool ScriptingClassIsEnum(ScriptingClassPtr klass) { return klass->kind == kScriptingKindEnum; }
bool ScriptingClassIsAbstract(ScriptingClassPtr klass) { return (klass->flags & kScriptingClassAbstract) != 0; }
bool ScriptingClassIsInterface(ScriptingClassPtr klass) { return (klass->flags & kScriptingClassInterface) != 0; }
bool ScriptingClassIsGenericTypeDefinition(ScriptingClassPtr klass) { return (klass->flags & kScriptingClassGenericDefinition) != 0; }
bool ScriptingClassIsGenericInstance(ScriptingClassPtr klass) { return (klass->flags & kScriptingClassGenericInstance) != 0; }
uint32_t ScriptingClassGetFlags(ScriptingClassPtr klass) { return klass->flags & 0x00FFFFFFu; }
int ScriptingClassGetInstanceSize(ScriptingClassPtr klass) { return klass->instanceSize; }

int ScriptingClassGetValueSize(ScriptingClassPtr klass)
{
    if (klass->type.typeCode == kScriptingTypeVoid)
        return 0;
    if (klass->kind == kScriptingKindEnum)
    {
        ScriptRuntime::EnsureLinked();
        return klass->enumBaseType ? klass->enumBaseType->klass->valueSize : klass->valueSize;
    }
    return klass->valueSize;
}

ScriptingTypePtr ScriptingClassGetEnumBaseType(ScriptingClassPtr enumClass)
{
    ScriptRuntime::EnsureLinked();
    return enumClass->enumBaseType;
}

int ScriptingClassGetFields(ScriptingClassPtr klass, ScriptingFieldSink sink, void* userData)
{
    ScriptRuntime::EnsureLinked();
    for (ScriptingField* f : klass->fields)
        sink(f, userData);
    return static_cast<int>(klass->fields.size());
}

int ScriptingClassGetNestedClasses(ScriptingClassPtr klass, ScriptingClassSink sink, void* userData)
{
    ScriptRuntime::EnsureLinked();
    for (ScriptingClass* k : klass->nested)
        sink(k, userData);
    return static_cast<int>(klass->nested.size());
}

int ScriptingClassGetMethods(ScriptingClassPtr klass, ScriptingMethodSink sink, void* userData)
{
    ScriptRuntime::EnsureLinked();
    for (ScriptingMethod* m : klass->methods)
        sink(m, userData);
    return static_cast<int>(klass->methods.size());
}

int ScriptingClassGetFieldCount(ScriptingClassPtr klass) { ScriptRuntime::EnsureLinked(); return static_cast<int>(klass->fields.size()); }
ScriptingFieldPtr ScriptingClassGetFieldAt(ScriptingClassPtr klass, int index)
{
    ScriptRuntime::EnsureLinked();
    return index >= 0 && index < static_cast<int>(klass->fields.size()) ? klass->fields[index] : nullptr;
}
int ScriptingClassGetMethodCount(ScriptingClassPtr klass) { ScriptRuntime::EnsureLinked(); return static_cast<int>(klass->methods.size()); }
ScriptingMethodPtr ScriptingClassGetMethodAt(ScriptingClassPtr klass, int index)
{
    ScriptRuntime::EnsureLinked();
    return index >= 0 && index < static_cast<int>(klass->methods.size()) ? klass->methods[index] : nullptr;
}

ScriptingFieldPtr ScriptingClassGetField(ScriptingClassPtr klass, const char* name)
{
    if (klass == nullptr || name == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    for (ScriptingClass* c = klass; c != nullptr; c = c->parent)
        if (ScriptingField* f = FindOwnField(c, name))
            return f;
    return nullptr;
}

static bool AnyAttributeMatches(const std::vector<ScriptingClass*>& attributes, ScriptingClass* attributeClass)
{
    for (ScriptingClass* a : attributes)
        if (ScriptingClassIsSubclassOf(a, attributeClass))
            return true;
    return false;
}

bool ScriptingClassHasAttribute(ScriptingClassPtr klass, ScriptingClassPtr attributeClass)
{
    ScriptRuntime::EnsureLinked();
    return klass && attributeClass && AnyAttributeMatches(klass->attributes, attributeClass);
}
bool ScriptingMethodHasAttribute(ScriptingMethodPtr method, ScriptingClassPtr attributeClass)
{
    ScriptRuntime::EnsureLinked();
    return method && attributeClass && AnyAttributeMatches(method->attributeClasses, attributeClass);
}
bool ScriptingFieldHasAttribute(ScriptingFieldPtr field, ScriptingClassPtr attributeClass)
{
    ScriptRuntime::EnsureLinked();
    return field && attributeClass && AnyAttributeMatches(field->attributes, attributeClass);
}

std::vector<ScriptingMethod*> ScriptRuntime::RegisteredMethods()
{
    ScriptRuntime::EnsureLinked();
    Registry& r = GetRegistry();
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    std::vector<ScriptingMethod*> methods;
    for (ScriptingClass* k : r.classes)
        methods.insert(methods.end(), k->methods.begin(), k->methods.end());
    return methods;
}
