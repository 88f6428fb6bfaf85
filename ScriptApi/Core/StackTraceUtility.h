#pragma once
// NuvexEngine.StackTraceUtility: the text of script call stacks, which the
// engine asks for by name: the current stack attached to a log message
// (ExtractStackTrace), an exception as a message and a stack text
// (ExtractStringFromExceptionInternal), a raw stack text cleaned before it
// is shown (PostprocessStacktrace), and the project folder cut from file
// paths (SetProjectFolder, once at start-up, before any log). Called on
// whichever thread logs or catches; only the project folder is shared.
//
// A frame line reads
//   "Namespace.Type:Method(ParamType, ParamType) (at Folder/File.cpp:12)\n"
// (no "Namespace." for a type without a namespace, no location without a
// file name, and none for the engine's own logging frames). Backslashes in
// paths become slashes.
#include "Runtime/Scripting/ScriptClass.h"

class ScriptingStackTrace;

namespace NuvexEngine
{
class StackTraceUtility : public ScriptingObject
{
public:
    // The texts the lines are built from.
    static constexpr const char* kNamespaceSeparator = ".";
    static constexpr const char* kMemberSeparator = ":";
    static constexpr const char* kArgumentsOpen = "(";
    static constexpr const char* kArgumentSeparator = ", ";
    static constexpr const char* kClose = ")";
    static constexpr const char* kLocationOpen = " (at ";
    static constexpr const char* kLineBreak = "\n";
    static constexpr const char* kMessageSeparator = ": ";
    static constexpr const char* kInnerExceptionPrefix = " ---> ";
    // Raw text markers of the cleaning step.
    static constexpr const char* kSkipPrefix = "in (unmanaged)";
    static constexpr const char* kStopPrefix = "NuvexEngine.PlayerLoop:";
    static constexpr const char* kCutMarker = " (at";
    static constexpr const char* kDropLineStart = "[";
    static constexpr const char* kDropLineEnd = "]";
    static constexpr const char* kStripPrefix = "at ";       // 3 characters
    static constexpr const char* kRangeStart = " [0x";
    static constexpr const char* kRemovableText = " in <unknown file>:0";
    static constexpr const char* kLocationMarker = " in: ";  // 5 characters

    static ScriptingStringPtr projectFolder;

    static void SetProjectFolder(ScriptingStringPtr folder);
    static ScriptingStringPtr ExtractStackTrace();
    static ScriptingStringPtr FormatStackFrames(ScriptingStackTrace* trace);
    // ArgumentException for null and for an object that is no exception.
    static void ExtractStringFromExceptionInternal(ScriptingObjectPtr exceptionObject, ScriptingStringPtr& message, ScriptingStringPtr& stackTrace);
    static ScriptingStringPtr PostprocessStacktrace(ScriptingStringPtr oldString, bool stripEngineInternalInformation);
    // InvalidCastException for an object that is no string.
    static bool HasFixedTracePrefix(ScriptingObjectPtr name);
};
}  // namespace NuvexEngine
