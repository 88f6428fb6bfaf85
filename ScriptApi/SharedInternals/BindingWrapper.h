#pragma once
// The frame every script API member that forwards to the engine goes
// through: a binding wrapper knows its native implementation only by its
// binding name ("NuvexEngine.Random::Range(System.Single,System.Single)"),
// finds it through the script runtime on its first call, keeps the function
// in a slot of its own and calls it directly from then on.
//
//   float Random::Range(float min, float max)
//   {
//       static constinit BindingWrapper<float(float, float)> s_Range{"NuvexEngine.Random::Range(System.Single,System.Single)"};
//       return s_Range(min, max);
//   }
//
// The signature is the native's: the receiver first for instance members
// (the script object, or the address of a value type), then the declared
// arguments; value types of the _Injected and INTERNAL_CALL_ forms travel as
// addresses of the caller's copies, and a value-type result is written
// through the last address. The wrapper tests nothing and catches nothing:
// a native's exception (a null or destroyed receiver, a bad argument)
// reaches the caller unchanged.
//
// Resolution (RuntimeResolveInternalCall): the whole name, then the text
// before "(" (the engine registers its natives under that short form). A
// missing native raises System.MissingMethodException whose message is the
// whole binding name, on every call while it stays missing; the slot stays
// empty, so a later registration is found by the next call.
//
// Threads: any thread known to the script runtime. The slot is atomic: a
// relaxed load on every call, a release store once resolved; two threads
// resolving at once both store the same function.
#include <atomic>

class BindingSlot
{
public:
    constexpr explicit BindingSlot(const char* bindingName) : m_Name(bindingName), m_Function(nullptr) {}
    BindingSlot(const BindingSlot&) = delete;
    BindingSlot& operator=(const BindingSlot&) = delete;

    const char* GetBindingName() const { return m_Name; }
    // The native function; resolves it on the first call (see above).
    const void* GetFunction()
    {
        const void* function = m_Function.load(std::memory_order_relaxed);
        if (__builtin_expect(function != nullptr, 1))
            return function;
        return Resolve();
    }
    // Whether a native has been found (the slot is never cleared).
    bool IsResolved() const { return m_Function.load(std::memory_order_relaxed) != nullptr; }

private:
    const void* Resolve();

    const char* m_Name;
    std::atomic<const void*> m_Function;
};

template<class Signature>
class BindingWrapper;

template<class R, class... A>
class BindingWrapper<R(A...)> : public BindingSlot
{
public:
    using Function = R (*)(A...);
    constexpr explicit BindingWrapper(const char* bindingName) : BindingSlot(bindingName) {}

    // Calls the native with the arguments unchanged and returns its result.
    R operator()(A... args) { return reinterpret_cast<Function>(const_cast<void*>(GetFunction()))(args...); }
};
