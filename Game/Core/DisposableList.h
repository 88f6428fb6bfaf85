#pragma once
// DisposableList: objects disposed together. Members are script objects
// that implement IDisposable; DisposeAll disposes them in list order and
// passes on the first exception a disposal raises (the members after it
// are not disposed).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class DisposableList : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingObjectPtr>* m_Items;

    // An empty list.
    void Construct();

    void Add(ScriptingObjectPtr item);
    bool Remove(ScriptingObjectPtr item);
    void Clear();
    int32_t get_Count() { return m_Items->m_Size; }
    // A null member, or one that is not disposable, raises the null
    // reference error like any other failed disposal.
    void DisposeAll();
};
}  // namespace Game
