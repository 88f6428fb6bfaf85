#pragma once
// NuvexEngine.Events.NuvexAction and NuvexAction<T0..T3>: the callback types
// (multicast delegates) that scripts hand to events. NuvexAction<> is the
// argument-less "NuvexAction"; invoking a value calls its entries in the
// order they were combined, each with the same arguments.
#include <type_traits>
#include "Runtime/Scripting/ScriptDelegate.h"

namespace NuvexEngine::Events
{
template<class... T>
class NuvexAction : public ScriptingDelegate
{
public:
    // Bit i: argument i is a reference type (the shared instantiation).
    static constexpr unsigned kGenericMask = [] {
        unsigned mask = 0, bit = 1;
        ((mask |= std::is_same_v<T, ScriptingObject*> ? bit : 0u, bit <<= 1), ...);
        return mask;
    }();

    void Invoke(T... arguments) { InvokeEntries(arguments...); }
};
}  // namespace NuvexEngine::Events
