#pragma once
// NuvexEngine.PropertyName: a name as the engine's interned number. Equal
// texts give equal ids; equality, and the hash, are the id's. Laid out as
// the engine reads and writes it in script fields. Any thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

namespace NuvexEngine
{
struct PropertyName
{
    int32_t id;

    // The engine's interned number of the text.
    static PropertyName FromString(ScriptingStringPtr name);
    // The constructor: the id of the text.
    void Construct(ScriptingStringPtr name) { *this = FromString(name); }
    static PropertyName op_Implicit(ScriptingStringPtr name) { return FromString(name); }
    static void PropertyNameFromString_Injected(ScriptingStringPtr name, PropertyName* result);

    friend bool operator==(const PropertyName& a, const PropertyName& b) { return a.id == b.id; }
    friend bool operator!=(const PropertyName& a, const PropertyName& b) { return a.id != b.id; }
    static bool op_Equality(PropertyName a, PropertyName b) { return a == b; }
    static bool op_Inequality(PropertyName a, PropertyName b) { return a != b; }
    // False unless `other` is a boxed PropertyName with the same id.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const { return id; }
    ScriptingStringPtr ToString() const;
};
}  // namespace NuvexEngine
