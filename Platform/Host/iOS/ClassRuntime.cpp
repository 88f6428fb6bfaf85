#include "Platform/Host/iOS/ClassRuntime.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

struct ObjCClass
{
    std::string name;
    std::map<std::string, ClassMethod> methods;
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

// The method for a selector, copied out so that the call runs without the
// registry lock (a method may itself look classes up).
bool FindMethod(Class cls, const char* selector, ClassMethod& out)
{
    if (cls == nullptr || selector == nullptr)
        return false;
    std::shared_lock<std::shared_mutex> guard(Registry().lock);
    auto found = cls->methods.find(selector);
    if (found == cls->methods.end() || !found->second)
        return false;
    out = found->second;
    return true;
}

NSObject* Send(Class cls, const char* selector, NSObject* first, NSObject* second)
{
    ClassMethod method;
    if (!FindMethod(cls, selector, method))
    {
        throw NSException(std::string("+[") + (cls != nullptr ? cls->name : "nil") + " " +
                          (selector != nullptr ? selector : "(null)") + "]: unrecognized selector sent to class");
    }
    return method(first, second);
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

NSValue* NSValue::valueWithPointer(const void* pointer)
{
    return new NSValue(pointer);
}

NSNumber* NSNumber::numberWithBool(bool value)
{
    return new NSNumber(value ? 1 : 0);
}

NSNumber* NSNumber::numberWithInt(int64_t value)
{
    return new NSNumber(value);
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
    ClassMethod method;
    return FindMethod(cls, selector, method);
}

NSObject* PerformSelector(Class cls, const char* selector, NSObject* first)
{
    return Send(cls, selector, first, nullptr);
}

NSObject* PerformSelector(Class cls, const char* selector, NSObject* first, NSObject* second)
{
    return Send(cls, selector, first, second);
}

void RegisterClass(const char* name, std::initializer_list<std::pair<const char*, ClassMethod>> methods)
{
    if (name == nullptr)
        return;
    auto made = std::make_unique<ObjCClass>();
    made->name = name;
    for (const auto& [selector, method] : methods)
    {
        if (selector != nullptr)
            made->methods[selector] = method;
    }
    ClassRegistry& registry = Registry();
    std::unique_lock<std::shared_mutex> guard(registry.lock);
    registry.classes[name] = std::move(made);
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
