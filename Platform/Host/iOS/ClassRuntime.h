#pragma once
// The headless form of the Foundation class runtime: the few pieces engine
// code uses to talk to optional classes it never links against. A class is
// found by name (NSClassFromString), asked whether it answers a selector and
// sent a class message with object arguments. Boxed values (NSValue,
// NSNumber) carry arguments and answers.
//
// The application's classes live in a registry, empty by default: on this
// host no vendor plugin supplies classes, so lookups answer "no such class"
// unless a test (or a host plugin) registers one with RegisterClass.
//
// Ownership: objects are reference counted. The factories and a message's
// answer hand the caller one reference (NSRef releases it); message
// arguments are borrowed for the duration of the call. A message that raises
// throws NSException through PerformSelector, as the platform raises through
// the sender.
//
// Thread safety: the registry may be read from any thread; registering and
// unregistering while other threads send messages to the same class is not
// supported.
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class NSObject
{
public:
    NSObject();
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;

    void Retain() { m_RetainCount.fetch_add(1, std::memory_order_relaxed); }
    // Deletes the object when the last reference goes.
    void Release();

    // The platform's `boolValue`; an object that does not answer it raises.
    virtual bool boolValue() const;

protected:
    virtual ~NSObject();

private:
    std::atomic<int32_t> m_RetainCount;
};

// `valueWithPointer:` boxes an address.
class NSValue : public NSObject
{
public:
    static NSValue* valueWithPointer(const void* pointer);
    const void* pointerValue() const { return m_Pointer; }

private:
    explicit NSValue(const void* pointer) : m_Pointer(pointer) {}
    const void* m_Pointer;
};

// `numberWithBool:` boxes a flag, `numberWithInt:` an integer,
// `numberWithDouble:` a double; each reads back as the others
// (`boolValue` is true for any value but 0, a double reads as an integer
// truncated). `objCType` tells which was boxed: 'c' a flag, 'q' an integer,
// 'd' a double.
class NSNumber : public NSObject
{
public:
    static NSNumber* numberWithBool(bool value);
    static NSNumber* numberWithInt(int64_t value);
    static NSNumber* numberWithDouble(double value);
    bool boolValue() const override { return m_Type == 'd' ? m_Real != 0.0 : m_Value != 0; }
    int32_t intValue() const { return static_cast<int32_t>(longLongValue()); }
    int64_t longLongValue() const;
    double doubleValue() const { return m_Type == 'd' ? m_Real : static_cast<double>(m_Value); }
    char objCType() const { return m_Type; }

private:
    NSNumber(int64_t value, char type) : m_Value(value), m_Type(type) {}
    explicit NSNumber(double value) : m_Value(0), m_Real(value), m_Type('d') {}
    int64_t m_Value;
    double m_Real = 0.0;
    char m_Type;
};

// What a raising message throws: a name (the platform's general one unless
// given), the reason (what()) and the call-stack symbols where it was raised
// (none on this host unless given).
class NSException : public std::runtime_error
{
public:
    explicit NSException(const std::string& reason) : std::runtime_error(reason) {}
    NSException(std::string name, const std::string& reason, std::vector<std::string> callStackSymbols)
        : std::runtime_error(reason), m_Name(std::move(name)), m_CallStackSymbols(std::move(callStackSymbols)) {}
    const std::string& name() const { return m_Name; }
    const char* reason() const { return what(); }
    const std::vector<std::string>& callStackSymbols() const { return m_CallStackSymbols; }

private:
    std::string m_Name = "NSGenericException";
    std::vector<std::string> m_CallStackSymbols;
};

// The process's uncaught-exception handler (NSSetUncaughtExceptionHandler,
// NSGetUncaughtExceptionHandler); none until one is set. The code that ends
// the process on an exception nobody caught calls it first.
using NSUncaughtExceptionHandler = void (*)(const NSException& exception);
void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler);
NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler();

// The platform's assertion handler: a failed assertion in shell code raises
// an exception carrying the assertion's message.
[[noreturn]] void RaiseAssertionFailure(const char* message);

// A text object, for message arguments that are strings.
class NSString : public NSObject
{
public:
    static NSString* stringWithUTF8String(const char* text) { return new NSString(text != nullptr ? text : ""); }
    const std::string& UTF8String() const { return m_Text; }

private:
    explicit NSString(std::string text) : m_Text(std::move(text)) {}
    std::string m_Text;
};

// Holds one reference and releases it when it goes. Moves only: see
// NSStrong for a reference that copies.
template<typename T>
class NSRef
{
public:
    NSRef() = default;
    // Takes over the reference the caller was given.
    explicit NSRef(T* object) : m_Object(object) {}
    ~NSRef() { Reset(); }
    NSRef(NSRef&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    NSRef& operator=(NSRef&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            m_Object = std::exchange(other.m_Object, nullptr);
        }
        return *this;
    }
    NSRef(const NSRef&) = delete;
    NSRef& operator=(const NSRef&) = delete;

    T* Get() const { return m_Object; }
    T* operator->() const { return m_Object; }
    explicit operator bool() const { return m_Object != nullptr; }
    void Reset()
    {
        if (m_Object != nullptr)
            std::exchange(m_Object, nullptr)->Release();
    }

private:
    T* m_Object = nullptr;
};

// A strong reference that copies (each copy holds one reference), as a
// strong property of the platform holds its object.
template<typename T>
class NSStrong
{
public:
    NSStrong() = default;
    NSStrong(std::nullptr_t) {}
    // Takes over the reference the caller was given.
    static NSStrong Adopt(T* object)
    {
        NSStrong made;
        made.m_Object = object;
        return made;
    }
    // Adds a reference of its own.
    static NSStrong Retaining(T* object)
    {
        if (object != nullptr)
            object->Retain();
        return Adopt(object);
    }
    ~NSStrong() { Reset(); }
    NSStrong(const NSStrong& other) : m_Object(other.m_Object)
    {
        if (m_Object != nullptr)
            m_Object->Retain();
    }
    NSStrong(NSStrong&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    NSStrong& operator=(NSStrong other) noexcept
    {
        std::swap(m_Object, other.m_Object);
        return *this;
    }

    T* Get() const { return m_Object; }
    T* operator->() const { return m_Object; }
    T& operator*() const { return *m_Object; }
    explicit operator bool() const { return m_Object != nullptr; }
    // Hands the reference to the caller (+1) and leaves this empty.
    T* Detach() { return std::exchange(m_Object, nullptr); }
    void Reset()
    {
        if (m_Object != nullptr)
            std::exchange(m_Object, nullptr)->Release();
    }

private:
    T* m_Object = nullptr;
};

// A registered class; null when no class of that name exists. Valid until
// the class is unregistered or replaced.
struct ObjCClass;
using Class = const ObjCClass*;

// A class method: the message's object arguments (null when the selector
// takes fewer) in, an owned answer or null out.
using ClassMethod = std::function<NSObject*(NSObject* first, NSObject* second)>;
// The same with a third object argument, for selectors of three parts.
using ClassMethod3 = std::function<NSObject*(NSObject* first, NSObject* second, NSObject* third)>;

Class NSClassFromString(const char* name);
// `respondsToSelector:` sent to the class object.
bool ClassRespondsToSelector(Class cls, const char* selector);
// `performSelector:withObject:` and `performSelector:withObject:withObject:`
// sent to the class object. A selector the class does not answer raises.
NSObject* PerformSelector(Class cls, const char* selector, NSObject* first);
NSObject* PerformSelector(Class cls, const char* selector, NSObject* first, NSObject* second);

// `performSelector:` with three object arguments, as the message is sent
// when its selector has three parts.
NSObject* PerformSelector(Class cls, const char* selector, NSObject* first, NSObject* second, NSObject* third);

// `isSubclassOfClass:`: true when the class is the named class or inherits
// from it through its registered superclasses.
bool ClassIsSubclassOfClass(Class cls, const char* className);
// `conformsToProtocol:`: true when the class or one of its superclasses
// adopts the named protocol.
bool ClassConformsToProtocol(Class cls, const char* protocolName);

// Adds a class (or replaces the one of that name) with its class methods,
// given as {selector, method} pairs.
void RegisterClass(const char* name, std::initializer_list<std::pair<const char*, ClassMethod>> methods);

// A class with a superclass (named; it may be registered later) and adopted
// protocols. Class methods are inherited: a selector the class does not
// define is looked up in its superclasses.
struct ClassDefinition
{
    const char* superclass = nullptr;
    std::initializer_list<const char*> protocols;
    std::initializer_list<std::pair<const char*, ClassMethod3>> methods;
};
void RegisterClass(const char* name, const ClassDefinition& definition);
void UnregisterClass(const char* name);

// Instance methods of the host's stand-in classes (UIScreen, UIView,
// CADisplayLink...), by selector with their type encodings. The stand-ins
// implement the current system, so every selector they define is listed
// from the start; a test removes one to play an older system.
// `instancesRespondToSelector:`.
bool ClassInstancesRespondToSelector(const char* className, const char* selector);
// `class_addMethod`: false (and nothing changes) when the instances already
// answer the selector.
bool ClassAddInstanceMethod(const char* className, const char* selector, const char* typeEncoding);
// The type encoding of an instance method, "" when there is none.
std::string ClassInstanceMethodTypeEncoding(const char* className, const char* selector);
// Tests only: forget one instance method, or restore the stand-ins' own set.
void ClassRemoveInstanceMethodForTests(const char* className, const char* selector);
void ResetInstanceMethodsForTests();

// Boxed objects alive right now (tests check that nothing leaks).
int32_t GetLiveObjectCount();
