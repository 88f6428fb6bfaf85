#pragma once
// NuvexEngine.AsyncOperation: the script object of a running engine
// operation (scene loads, asset loads, web requests). The engine binds the
// native operation to it when it hands the object out, reads its progress
// through bindings, and calls InvokeCompletionEvent when the operation
// completes. The finaliser releases the native operation.
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace NuvexEngine
{
class AsyncOperation : public YieldInstruction
{
public:
    // The native operation (first field: the engine writes it at byte 16).
    void* m_Ptr;
    // Called once with this operation when it completes; null for none.
    ScriptingSystemAction1<ScriptingObject*>* m_completeCallback;

    static void InternalDestroy(void* ptr);
    bool get_isDone();
    float get_progress();

    // InternalDestroy with the native operation, then the base finaliser.
    void Finalize() override;
    // The engine's call on completion: the callback, when there is one, with
    // this operation, then the callback is cleared. A callback that raises
    // leaves it set (the exception reaches the engine's script call).
    void InvokeCompletionEvent();
};
}  // namespace NuvexEngine
