#pragma once
// What a coroutine yields to tell the engine how long to wait (asynchronous
// operations derive from YieldInstruction too). The engine
// decides by the yielded object's class: WaitForSeconds resumes after its
// seconds of scaled time (read from its first field), WaitForFixedUpdate
// after the next fixed step, WaitForEndOfFrame at the end of the frame; a
// Coroutine when that coroutine finishes; a KeepWaitingInstruction is
// stepped every frame like any enumerator and resumes the coroutine once
// stillWaiting is false.
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class YieldInstruction : public ScriptingObject
{
};

class WaitForSeconds : public YieldInstruction
{
public:
    float m_Seconds;  // the first field: the engine reads it in place

    using YieldInstruction::Construct;
    void Construct(float seconds)
    {
        YieldInstruction::Construct();
        m_Seconds = seconds;
    }
};

class WaitForFixedUpdate : public YieldInstruction
{
};

class WaitForEndOfFrame : public YieldInstruction
{
};

// The script handle of a running coroutine: the engine's record, let go by
// the finaliser (on the main thread, whatever thread finalises).
class Coroutine : public YieldInstruction
{
public:
    void* m_Ptr;  // the engine's record (System.IntPtr)

    void Finalize() override;
};

// A yield object whose wait the script decides: the coroutine resumes on the
// first frame where stillWaiting answers false.
class KeepWaitingInstruction : public ScriptingObject, public ScriptingIEnumerator
{
public:
    virtual bool get_stillWaiting() = 0;
    bool MoveNext() override { return get_stillWaiting(); }
    ScriptingObjectPtr get_Current() override { return nullptr; }
    void Reset() override {}
};
}  // namespace NuvexEngine
