#pragma once
// MatchNew<T>(args...): `new T(args...)` for a script class whose
// constructor takes arguments: allocated, then its Construct(args...) runs.
#include "Runtime/Scripting/ScriptClass.h"

namespace Game
{
template<class T, class... A>
T* MatchNew(A... arguments)
{
    T* object = ScriptNew<T>();
    object->Construct(arguments...);
    return object;
}
}  // namespace Game
