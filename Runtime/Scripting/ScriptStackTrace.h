#pragma once
// System.Diagnostics.StackTrace and StackFrame as script code uses them: the
// frames of script methods on the current thread's stack, or on the stack
// an exception was raised from (captured when it was raised). A frame is a
// registered script method, called from a place in a source file; frames of
// any other code (the engine, the runtime, the class library's own
// plumbing) are left out. Functions the compiler inlined into their caller
// have no frame of their own. Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime), which reads the program's debugging
// information to turn return addresses into methods, files and lines.
#include <cstdint>
#include "Runtime/Scripting/ScriptReflection.h"

class ScriptingStackFrame : public ScriptingObject
{
public:
    ScriptingMethodInfo* m_Method;
    ScriptingStringPtr m_FileName;  // null without file information
    int32_t m_LineNumber;           // 0 without file information

    ScriptingMethodInfo* GetMethod() const { return m_Method; }
    ScriptingStringPtr GetFileName() const { return m_FileName; }
    int32_t GetFileLineNumber() const { return m_LineNumber; }
};

class ScriptingStackTrace : public ScriptingObject
{
public:
    ScriptingArrayOf<ScriptingStackFrame*>* m_Frames;

    using ScriptingObject::Construct;
    // new StackTrace(skipFrames, fNeedFileInfo): the calling thread's script
    // frames, innermost first, without the first `skipFrames` of them.
    void Construct(int32_t skipFrames, bool needFileInfo);
    // new StackTrace(exception, fNeedFileInfo): the script frames of the
    // stack the exception was last raised from, innermost first; none when
    // it was never raised (or its capture has been dropped, see below).
    // ArgumentNullException ("e") for null.
    void Construct(ScriptingExceptionObject* exception, bool needFileInfo);

    int32_t get_FrameCount() const;
    // Null outside 0 .. FrameCount - 1.
    ScriptingStackFrame* GetFrame(int32_t index) const;
};

// The runtime keeps the captures of the most recently raised exceptions
// (those still alive); this many at most.
inline constexpr int kScriptingExceptionCaptureLimit = 256;
