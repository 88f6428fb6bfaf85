#include "ScriptApi/Core/StackTraceUtility.h"
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptStackTrace.h"

namespace NuvexEngine
{
ScriptingStringPtr StackTraceUtility::projectFolder = nullptr;

namespace
{
// The frames the line formatter leaves without a location: the engine's
// logging plumbing, by (type, namespace), and one method by (method, type,
// namespace).
const char* const kStackTraceHiddenTypes[4][2] = {
    {"Debug", "NuvexEngine"}, {"Logger", "NuvexEngine"}, {"DebugLogHandler", "NuvexEngine"}, {"Assert", "NuvexEngine.Assertions"}};
const char* const kStackTraceHiddenMethod[3] = {"print", "CodeBehaviour", "NuvexEngine"};

// The names a trace line starting with one of these belongs to the runtime
// or the engine rather than to the game.
const char* const kStackTraceFixedPrefixes[6] = {"NuvexEngine.", "NuvexEditor.", "System.", "Mono.", "NuvexScript.", "Microsoft."};

// Lines of the logging plumbing itself, dropped from any raw text.
const char* const kStackTraceDropMarkers[3] = {"StackTraceUtility:ExtractStackTrace", "NuvexEngine.DebugLogHandler:", "NuvexEngine.Logger:"};

// The separator-normalising pair: equal lengths, so positions in a
// normalised path are positions in the path itself.
const char* const kStackTraceSeparatorFrom = "\\";
const char* const kStackTraceSeparatorTo = "/";

std::string StackTraceText(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string();
}

bool StackTraceStartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool StackTraceEndsWith(const std::string& text, const char* suffix)
{
    const size_t length = std::char_traits<char>::length(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

std::string StackTraceReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string StackTraceNormalise(const std::string& text)
{
    return StackTraceReplaceAll(text, kStackTraceSeparatorFrom, kStackTraceSeparatorTo);
}

std::string StackTraceTrim(const std::string& text)
{
    const char* const kWhite = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhite);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// Type.Name of a parameter type: its full name without the namespace.
std::string StackTraceParameterTypeName(ScriptingTypePtr type)
{
    char* full = ScriptingTypeGetName(type);
    std::string name = full != nullptr ? full : "";
    ScriptingFree(full);
    const size_t end = name.find_first_of("[<");
    const size_t dot = name.rfind('.', end == std::string::npos ? std::string::npos : end);
    return dot != std::string::npos ? name.substr(dot + 1) : name;
}

bool StackTraceIsHidden(const char* method, const char* type, const char* ns)
{
    for (const auto& hidden : kStackTraceHiddenTypes)
        if (std::string(type) == hidden[0] && std::string(ns) == hidden[1])
            return true;
    return std::string(method) == kStackTraceHiddenMethod[0] && std::string(type) == kStackTraceHiddenMethod[1] &&
           std::string(ns) == kStackTraceHiddenMethod[2];
}

ScriptingStackTrace* StackTraceOfCurrentThread(int32_t skipFrames)
{
    auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
    trace->Construct(skipFrames, true);
    return trace;
}

// Exception.StackTrace: the text the exception carries, else its frames
// from the stack it was raised from.
std::string StackTraceOfException(ScriptingExceptionObject* exception)
{
    if (exception->m_StackTrace != nullptr)
        return ScriptingStringToUtf8(exception->m_StackTrace);
    auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
    trace->Construct(exception, true);
    return StackTraceText(StackTraceUtility::FormatStackFrames(trace));
}

volatile int s_StackTraceKeepFrame;
}  // namespace

void StackTraceUtility::SetProjectFolder(ScriptingStringPtr folder)
{
    projectFolder = folder;
    if (folder != nullptr && ScriptingStringToUtf8(folder).size() > 0)
        projectFolder = ScriptingStringNew(StackTraceNormalise(ScriptingStringToUtf8(folder)).c_str());
}

[[gnu::noinline]] ScriptingStringPtr StackTraceUtility::ExtractStackTrace()
{
    ScriptingStackTrace* trace = StackTraceOfCurrentThread(1);
    ScriptingStringPtr text = FormatStackFrames(trace);
    s_StackTraceKeepFrame = 1;
    return text;
}

ScriptingStringPtr StackTraceUtility::FormatStackFrames(ScriptingStackTrace* trace)
{
    std::string text;
    text.reserve(255);
    const std::string folder = StackTraceText(projectFolder);
    const int32_t count = ScriptNotNull(trace)->get_FrameCount();
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingStackFrame* frame = trace->GetFrame(i);
        ScriptingMethodInfo* method = frame != nullptr ? frame->GetMethod() : nullptr;
        if (method == nullptr || method->m_Method == nullptr)
            continue;
        ScriptingClassPtr type = ScriptingMethodGetClass(method->m_Method);
        if (type == nullptr)
            continue;
        const char* ns = ScriptingClassGetNamespace(type);
        const char* typeName = ScriptingClassGetName(type);
        const char* methodName = ScriptingMethodGetName(method->m_Method);
        if (ns != nullptr && ns[0] != '\0')
            text.append(ns).append(kNamespaceSeparator);
        text.append(typeName).append(kMemberSeparator).append(methodName).append(kArgumentsOpen);
        const int parameterCount = ScriptingMethodGetParamCount(method->m_Method);
        for (int p = 0; p < parameterCount; ++p)
        {
            if (p > 0)
                text.append(kArgumentSeparator);
            text.append(StackTraceParameterTypeName(ScriptingMethodGetParamType(method->m_Method, p)));
        }
        text.append(kClose);
        if (frame->GetFileName() != nullptr)
        {
            if (StackTraceIsHidden(methodName, typeName, ns != nullptr ? ns : ""))
            {
                text.append(kLineBreak);
                continue;
            }
            std::string file = ScriptingStringToUtf8(frame->GetFileName());
            if (!folder.empty() && StackTraceStartsWith(StackTraceNormalise(file), folder.c_str()))
                file = file.substr(folder.size());
            text.append(kLocationOpen).append(file).append(kMemberSeparator).append(std::to_string(frame->GetFileLineNumber())).append(kClose);
        }
        text.append(kLineBreak);
    }
    return ScriptingStringNew(text.c_str());
}

[[gnu::noinline]] void StackTraceUtility::ExtractStringFromExceptionInternal(ScriptingObjectPtr exceptionObject, ScriptingStringPtr& message,
                                                                             ScriptingStringPtr& stackTrace)
{
    if (exceptionObject == nullptr)
        ScriptingRaiseArgumentException("ExtractStringFromExceptionInternal called with null exception");
    static ScriptingClassPtr s_ExceptionClass = ScriptingClassFromName("mscorlib.dll", "System", "Exception");
    if (!ScriptingClassIsSubclassOf(ScriptingObjectGetClass(exceptionObject), s_ExceptionClass))
        ScriptingRaiseArgumentException("ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception");

    auto* current = static_cast<ScriptingExceptionObject*>(exceptionObject);
    std::string builder;
    builder.reserve(current->m_StackTrace == nullptr ? 512 : 2 * ScriptingStringToUtf8(current->m_StackTrace).size());
    std::string outMessage;
    std::string trace;
    for (; current != nullptr; current = current->m_InnerException)
    {
        const std::string own = StackTraceOfException(current);
        trace = trace.empty() ? own : own + kLineBreak + trace;
        std::string errorText = ScriptingClassGetName(ScriptingObjectGetClass(current));
        const std::string text = StackTraceText(current->m_Message);
        if (current->m_Message != nullptr && !StackTraceTrim(text).empty())
            errorText += kMessageSeparator + text;
        outMessage = errorText;
        if (current->m_InnerException != nullptr)
            trace = kInnerExceptionPrefix + errorText + kLineBreak + trace;
    }
    builder.append(trace).append(kLineBreak);
    builder.append(StackTraceText(FormatStackFrames(StackTraceOfCurrentThread(1))));
    message = ScriptingStringNew(outMessage.c_str());
    stackTrace = ScriptingStringNew(builder.c_str());
    s_StackTraceKeepFrame = 2;
}

bool StackTraceUtility::HasFixedTracePrefix(ScriptingObjectPtr name)
{
    auto* text = ScriptNotNull(ScriptCast<ScriptingString>(name));
    const std::string value = ScriptingStringToUtf8(text);
    for (const char* prefix : kStackTraceFixedPrefixes)
        if (StackTraceStartsWith(value, prefix))
            return true;
    return false;
}

ScriptingStringPtr StackTraceUtility::PostprocessStacktrace(ScriptingStringPtr oldString, bool stripEngineInternalInformation)
{
    if (oldString == nullptr)
        return ScriptingStringNew("");
    const std::string raw = ScriptingStringToUtf8(oldString);
    std::vector<std::string> lines;
    for (size_t start = 0;;)
    {
        const size_t end = raw.find('\n', start);
        lines.push_back(StackTraceTrim(raw.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const std::string folder = StackTraceText(projectFolder);
    const bool strip = stripEngineInternalInformation;
    std::string builder;
    builder.reserve(raw.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::string line = lines[i];
        if (line.empty() || line[0] == '\n' || StackTraceStartsWith(line, kSkipPrefix))
            continue;
        if (strip && StackTraceStartsWith(line, kStopPrefix))
            break;
        if (strip && i + 1 < lines.size() && HasFixedTracePrefix(ScriptingStringNew(line.c_str())))
        {
            if (HasFixedTracePrefix(ScriptingStringNew(lines[i + 1].c_str())))
                continue;
            const size_t cut = line.find(kCutMarker);
            if (cut != std::string::npos)
                line = line.substr(0, cut);
        }
        bool dropped = false;
        for (const char* marker : kStackTraceDropMarkers)
            dropped = dropped || line.find(marker) != std::string::npos;
        if (dropped)
            continue;
        if (strip && StackTraceStartsWith(line, kDropLineStart) && StackTraceEndsWith(line, kDropLineEnd))
            continue;
        if (StackTraceStartsWith(line, kStripPrefix))
            line = line.substr(3);
        const size_t rangeStart = line.find(kRangeStart);
        if (rangeStart != std::string::npos)
        {
            const size_t rangeEnd = line.find(kDropLineEnd, rangeStart);
            if (rangeEnd != std::string::npos && rangeEnd > rangeStart)
                line.erase(rangeStart, rangeEnd - rangeStart + 1);
        }
        line = StackTraceReplaceAll(line, kRemovableText, "");
        line = StackTraceNormalise(line);
        if (!folder.empty())
            line = StackTraceReplaceAll(line, folder, "");
        line = StackTraceReplaceAll(line, "\\", "/");
        const size_t location = line.rfind(kLocationMarker);
        if (location != std::string::npos)
        {
            line.erase(location, 5);
            line.insert(location, kLocationOpen);
            line.append(kClose);
        }
        builder.append(line).append(kLineBreak);
    }
    return ScriptingStringNew(builder.c_str());
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::StackTraceUtility, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "StackTraceUtility",
                   kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::StackTraceUtility, projectFolder, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, SetProjectFolder);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, ExtractStackTrace);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, FormatStackFrames);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, ExtractStringFromExceptionInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, PostprocessStacktrace);
NUVEX_SCRIPT_METHOD(NuvexEngine::StackTraceUtility, HasFixedTracePrefix);
