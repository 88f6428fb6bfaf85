#include "Platform/Host/iOS/ClassRuntime.h"

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <shared_mutex>

struct ObjCClass
{
    std::string name;
    std::string superclass;
    std::set<std::string> protocols;
    std::map<std::string, ClassMethod3> methods;
};

namespace
{
std::atomic<int32_t> s_LiveObjects{0};

struct ClassRegistry
{
    std::shared_mutex lock;
    std::map<std::string, std::unique_ptr<ObjCClass>> classes;
};

ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}

// The registered superclass of a class, or null; the caller holds the
// registry lock. A chain longer than the registry cannot be a real one (a
// class named as its own ancestor), so walks stop there.
const ObjCClass* ClassRuntimeSuperclassLocked(const ObjCClass* cls)
{
    if (cls->superclass.empty())
        return nullptr;
    auto found = Registry().classes.find(cls->superclass);
    return found == Registry().classes.end() ? nullptr : found->second.get();
}

// The method for a selector, looked up through the superclasses and copied
// out so that the call runs without the registry lock (a method may itself
// look classes up).
bool FindMethod(Class cls, const char* selector, ClassMethod3& out)
{
    if (cls == nullptr || selector == nullptr)
        return false;
    std::shared_lock<std::shared_mutex> guard(Registry().lock);
    size_t steps = Registry().classes.size() + 1;
    for (const ObjCClass* current = cls; current != nullptr && steps-- > 0; current = ClassRuntimeSuperclassLocked(current))
    {
        auto found = current->methods.find(selector);
        if (found != current->methods.end() && found->second)
        {
            out = found->second;
            return true;
        }
    }
    return false;
}

NSObject* Send(Class cls, const char* selector, NSObject* first, NSObject* second, NSObject* third)
{
    ClassMethod3 method;
    if (!FindMethod(cls, selector, method))
    {
        throw NSException(std::string("+[") + (cls != nullptr ? cls->name : "nil") + " " +
                          (selector != nullptr ? selector : "(null)") + "]: unrecognized selector sent to class");
    }
    return method(first, second, third);
}

void ClassRuntimeAddClass(std::unique_ptr<ObjCClass> made)
{
    ClassRegistry& registry = Registry();
    std::unique_lock<std::shared_mutex> guard(registry.lock);
    std::string name = made->name;
    registry.classes[name] = std::move(made);
}
} // namespace

NSObject::NSObject() : m_RetainCount(1)
{
    s_LiveObjects.fetch_add(1, std::memory_order_relaxed);
}

NSObject::~NSObject()
{
    s_LiveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void NSObject::Release()
{
    if (m_RetainCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

bool NSObject::boolValue() const
{
    throw NSException("-[NSObject boolValue]: unrecognized selector sent to instance");
}

void RaiseAssertionFailure(const char* message)
{
    throw NSException(message != nullptr ? message : "");
}

NSValue* NSValue::valueWithPointer(const void* pointer)
{
    return new NSValue(pointer);
}

NSNumber* NSNumber::numberWithBool(bool value)
{
    return new NSNumber(value ? 1 : 0, 'c');
}

NSNumber* NSNumber::numberWithInt(int64_t value)
{
    return new NSNumber(value, 'q');
}

NSNumber* NSNumber::numberWithDouble(double value)
{
    return new NSNumber(value);
}

int64_t NSNumber::longLongValue() const
{
    if (m_Type != 'd')
        return m_Value;
    // Truncated toward zero; out of range and not-a-number saturate rather
    // than run into undefined behaviour.
    if (!(m_Real == m_Real))
        return 0;
    if (m_Real >= 9223372036854775807.0)
        return INT64_MAX;
    if (m_Real <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<int64_t>(m_Real);
}

Class NSClassFromString(const char* name)
{
    if (name == nullptr)
        return nullptr;
    ClassRegistry& registry = Registry();
    std::shared_lock<std::shared_mutex> guard(registry.lock);
    auto found = registry.classes.find(name);
    return found == registry.classes.end() ? nullptr : found->second.get();
}

bool ClassRespondsToSelector(Class cls, const char* selector)
{
    ClassMethod3 method;
    return FindMethod(cls, selector, method);
}

NSObject* PerformSelector(Class cls, const char* selector, NSObject* first)
{
    return Send(cls, selector, first, nullptr, nullptr);
}

NSObject* PerformSelector(Class cls, const char* selector, NSObject* first, NSObject* second)
{
    return Send(cls, selector, first, second, nullptr);
}

NSObject* PerformSelector(Class cls, const char* selector, NSObject* first, NSObject* second, NSObject* third)
{
    return Send(cls, selector, first, second, third);
}

bool ClassIsSubclassOfClass(Class cls, const char* className)
{
    if (cls == nullptr || className == nullptr)
        return false;
    std::shared_lock<std::shared_mutex> guard(Registry().lock);
    size_t steps = Registry().classes.size() + 1;
    for (const ObjCClass* current = cls; current != nullptr && steps-- > 0; current = ClassRuntimeSuperclassLocked(current))
    {
        if (current->name == className)
            return true;
    }
    return false;
}

bool ClassConformsToProtocol(Class cls, const char* protocolName)
{
    if (cls == nullptr || protocolName == nullptr)
        return false;
    std::shared_lock<std::shared_mutex> guard(Registry().lock);
    size_t steps = Registry().classes.size() + 1;
    for (const ObjCClass* current = cls; current != nullptr && steps-- > 0; current = ClassRuntimeSuperclassLocked(current))
    {
        if (current->protocols.count(protocolName) != 0)
            return true;
    }
    return false;
}

void RegisterClass(const char* name, std::initializer_list<std::pair<const char*, ClassMethod>> methods)
{
    if (name == nullptr)
        return;
    auto made = std::make_unique<ObjCClass>();
    made->name = name;
    for (const auto& entry : methods)
    {
        const char* selector = entry.first;
        const ClassMethod& method = entry.second;
        if (selector != nullptr && method)
        {
            made->methods[selector] = [method](NSObject* first, NSObject* second, NSObject*) {
                return method(first, second);
            };
        }
    }
    ClassRuntimeAddClass(std::move(made));
}

void RegisterClass(const char* name, const ClassDefinition& definition)
{
    if (name == nullptr)
        return;
    auto made = std::make_unique<ObjCClass>();
    made->name = name;
    if (definition.superclass != nullptr)
        made->superclass = definition.superclass;
    for (const char* protocol : definition.protocols)
    {
        if (protocol != nullptr)
            made->protocols.insert(protocol);
    }
    for (const auto& [selector, method] : definition.methods)
    {
        if (selector != nullptr)
            made->methods[selector] = method;
    }
    ClassRuntimeAddClass(std::move(made));
}

void UnregisterClass(const char* name)
{
    if (name == nullptr)
        return;
    ClassRegistry& registry = Registry();
    std::unique_lock<std::shared_mutex> guard(registry.lock);
    registry.classes.erase(name);
}

int32_t GetLiveObjectCount()
{
    return s_LiveObjects.load(std::memory_order_relaxed);
}

namespace
{
struct ClassRuntimeInstanceMethods
{
    std::mutex lock;
    std::map<std::pair<std::string, std::string>, std::string> methods;
};

// What the stand-in classes implement, with the platform's type encodings.
void ClassRuntimeSeedInstanceMethods(ClassRuntimeInstanceMethods& table)
{
    table.methods = {
        {{"CADisplayLink", "setPreferredFramesPerSecond:"}, "v24@0:8q16"},
        {{"CADisplayLink", "setFrameInterval:"}, "v24@0:8q16"},
        {{"UIScreen", "scale"}, "d16@0:8"},
        {{"UIScreen", "nativeScale"}, "d16@0:8"},
        {{"UIScreen", "maximumFramesPerSecond"}, "q16@0:8"},
        {{"UIView", "safeAreaInsets"}, "{UIEdgeInsets=dddd}16@0:8"},
        {{"UIViewController", "setNeedsUpdateOfHomeIndicatorAutoHidden"}, "v16@0:8"},
        {{"UIViewController", "setNeedsUpdateOfScreenEdgesDeferringSystemGestures"}, "v16@0:8"},
    };
}

ClassRuntimeInstanceMethods& ClassRuntimeInstanceMethodTable()
{
    static ClassRuntimeInstanceMethods* table = [] {
        auto* made = new ClassRuntimeInstanceMethods;
        ClassRuntimeSeedInstanceMethods(*made);
        return made;
    }();
    return *table;
}

std::atomic<NSUncaughtExceptionHandler> s_ClassRuntimeUncaughtHandler{nullptr};
} // namespace

void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler)
{
    s_ClassRuntimeUncaughtHandler.store(handler);
}

NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler()
{
    return s_ClassRuntimeUncaughtHandler.load();
}

bool ClassInstancesRespondToSelector(const char* className, const char* selector)
{
    if (className == nullptr || selector == nullptr)
        return false;
    ClassRuntimeInstanceMethods& table = ClassRuntimeInstanceMethodTable();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.methods.count({className, selector}) != 0;
}

bool ClassAddInstanceMethod(const char* className, const char* selector, const char* typeEncoding)
{
    if (className == nullptr || selector == nullptr || typeEncoding == nullptr)
        return false;
    ClassRuntimeInstanceMethods& table = ClassRuntimeInstanceMethodTable();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.methods.emplace(std::make_pair(std::string(className), std::string(selector)), typeEncoding).second;
}

std::string ClassInstanceMethodTypeEncoding(const char* className, const char* selector)
{
    if (className == nullptr || selector == nullptr)
        return std::string();
    ClassRuntimeInstanceMethods& table = ClassRuntimeInstanceMethodTable();
    std::lock_guard<std::mutex> guard(table.lock);
    auto found = table.methods.find({className, selector});
    return found != table.methods.end() ? found->second : std::string();
}

void ClassRemoveInstanceMethodForTests(const char* className, const char* selector)
{
    ClassRuntimeInstanceMethods& table = ClassRuntimeInstanceMethodTable();
    std::lock_guard<std::mutex> guard(table.lock);
    table.methods.erase({className, selector});
}

void ResetInstanceMethodsForTests()
{
    ClassRuntimeInstanceMethods& table = ClassRuntimeInstanceMethodTable();
    std::lock_guard<std::mutex> guard(table.lock);
    ClassRuntimeSeedInstanceMethods(table);
}
