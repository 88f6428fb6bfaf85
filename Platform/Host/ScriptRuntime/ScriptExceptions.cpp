// Managed exceptions: creation, raising (as C++ exceptions carrying the
// managed object) and invocation, which catches them into an out-parameter.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace
{
// Messages are formatted into a fixed buffer; longer ones are cut.
constexpr size_t kMessageBufferSize = 5120;
// The result code of the engine's exception (E_POINTER).
constexpr int32_t kNuvexExceptionHResult = -2147467261;

// Formats into `buffer`; a message cut at the end of the buffer loses the
// UTF-8 sequence the cut went through, so that the text stays valid UTF-8
// (a sequence cut in half would make the script string conversion fail or
// carry a broken character).
void FormatExceptionMessage(char (&buffer)[kMessageBufferSize], const char* format, va_list args)
{
    if (format == nullptr)
    {
        buffer[0] = '\0';
        return;
    }
    const int written = vsnprintf(buffer, sizeof(buffer), format, args);
    if (written < 0)
    {
        buffer[0] = '\0';
        return;
    }
    if (static_cast<size_t>(written) < sizeof(buffer))
        return;
    ScriptRuntime::TrimIncompleteUtf8Tail(buffer, sizeof(buffer) - 1);
}

ScriptingClass* CorlibExceptionClass(const char* ns, const char* name)
{
    ScriptingClass* klass = ScriptingImageClassFromName(ScriptRuntime::Corlib(), ns, name);
    if (klass == nullptr || !ScriptingClassHasParent(klass, ScriptRuntime::ExceptionClass()))
        klass = ScriptRuntime::ExceptionClass();
    return klass;
}

ScriptingExceptionPtr NewException(ScriptingClass* klass, const char* message)
{
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    if (object == nullptr)
        return nullptr;
    static_cast<ScriptingExceptionObject*>(object)->m_Message = ScriptingStringNew(message);
    return object;
}

ScriptingExceptionPtr NewFormatted(const char* ns, const char* name, const char* format, va_list args)
{
    char buffer[kMessageBufferSize];
    FormatExceptionMessage(buffer, format, args);
    return ScriptRuntime::NewCorlibException(ns, name, buffer);
}
}  // namespace

size_t ScriptRuntime::TrimIncompleteUtf8Tail(char* text, size_t length)
{
    // Walk back over continuation bytes (10xxxxxx) to the lead byte of the
    // last sequence; keep it only when all its bytes are there.
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80 && length - start < 3)
        --start;
    if (start == 0)
    {
        text[length] = '\0';
        return length;
    }
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    size_t expected = 1;
    if (lead >= 0xF0)
        expected = 4;
    else if (lead >= 0xE0)
        expected = 3;
    else if (lead >= 0xC0)
        expected = 2;
    const size_t present = length - (start - 1);
    if (lead >= 0x80 && present < expected)
        length = start - 1;
    text[length] = '\0';
    return length;
}

ScriptingExceptionPtr ScriptRuntime::NewCorlibException(const char* ns, const char* name, const char* message)
{
    return NewException(CorlibExceptionClass(ns, name), message);
}

ScriptingExceptionPtr ScriptingCreateException(const char* ns, const char* name, const char* format, va_list args)
{
    return NewFormatted(ns, name, format, args);
}

#define NUVEX_DEFINE_CREATE(Function, Name) \
    ScriptingExceptionPtr Function(const char* format, ...) \
    { \
        va_list args; \
        va_start(args, format); \
        ScriptingExceptionPtr e = NewFormatted("System", Name, format, args); \
        va_end(args); \
        return e; \
    }
NUVEX_DEFINE_CREATE(ScriptingCreateArgumentException, "ArgumentException")
NUVEX_DEFINE_CREATE(ScriptingCreateNullReferenceException, "NullReferenceException")
NUVEX_DEFINE_CREATE(ScriptingCreateInvalidOperationException, "InvalidOperationException")
NUVEX_DEFINE_CREATE(ScriptingCreateIndexOutOfRangeException, "IndexOutOfRangeException")
#undef NUVEX_DEFINE_CREATE

ScriptingExceptionPtr ScriptingCreateArgumentNullException(const char* paramName)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentNullException", "Value cannot be null.");
    if (e != nullptr)
        static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    return e;
}

ScriptingExceptionPtr ScriptingCreateArgumentExceptionForParameter(const char* message, const char* paramName)
{
    ScriptingExceptionPtr e = ScriptRuntime::NewCorlibException("System", "ArgumentException", message != nullptr ? message : "");
    if (e != nullptr)
        static_cast<ScriptingExceptionObject*>(e)->m_ParamName = ScriptingStringNew(paramName);
    return e;
}

ScriptingExceptionPtr ScriptingCreateEmptyNullReferenceException()
{
    return ScriptRuntime::NewCorlibException("System", "NullReferenceException", "");
}

ScriptingExceptionPtr ScriptingCreateNuvexException(const char* format, ...)
{
    char buffer[kMessageBufferSize];
    va_list args;
    va_start(args, format);
    FormatExceptionMessage(buffer, format, args);
    va_end(args);
    // The engine's exception class lives in its core module, found in the
    // script manager's list of loaded assemblies; when that assembly is not
    // loaded the core library's Exception carries the message.
    ScriptingImagePtr image = GetScriptingManagerImageLookup("NuvexEngine.CoreModule.dll");
    ScriptingClass* klass = image ? ScriptingImageClassFromName(image, "NuvexEngine", "NuvexException") : nullptr;
    if (klass == nullptr || !ScriptingClassHasParent(klass, ScriptRuntime::ExceptionClass()))
        klass = ScriptRuntime::ExceptionClass();
    ScriptingExceptionPtr exception = NewException(klass, buffer);
    if (exception != nullptr && klass != ScriptRuntime::ExceptionClass())
        static_cast<ScriptingExceptionObject*>(exception)->m_HResult = kNuvexExceptionHResult;
    return exception;
}

std::string ScriptingExceptionGetMessage(ScriptingExceptionPtr exception)
{
    if (exception == nullptr || !ScriptingClassHasParent(exception->GetScriptingClass(), ScriptRuntime::ExceptionClass()))
        return std::string();
    return ScriptingStringToUtf8(static_cast<ScriptingExceptionObject*>(exception)->m_Message);
}

// ---------------------------------------------------------------------------
// Raising
// ---------------------------------------------------------------------------

ScriptingManagedException::ScriptingManagedException(ScriptingExceptionPtr exception)
    : m_Handle(ScriptingGCHandleNew(exception, true))
{
}

ScriptingManagedException::ScriptingManagedException(const ScriptingManagedException& other)
    : m_Handle(ScriptingGCHandleNew(other.GetException(), true))
{
}

ScriptingManagedException& ScriptingManagedException::operator=(const ScriptingManagedException& other)
{
    if (this != &other)
    {
        ScriptingGCHandle fresh = ScriptingGCHandleNew(other.GetException(), true);
        ScriptingGCHandleFree(m_Handle);
        m_Handle = fresh;
    }
    return *this;
}

ScriptingManagedException::~ScriptingManagedException()
{
    ScriptingGCHandleFree(m_Handle);
}

ScriptingExceptionPtr ScriptingManagedException::GetException() const
{
    return ScriptingGCHandleGetTarget(m_Handle);
}

void ScriptingRaiseException(ScriptingExceptionPtr exception)
{
    if (exception == nullptr)  // raising null raises NullReferenceException, as in script code
        exception = ScriptingCreateEmptyNullReferenceException();
    ScriptRuntime::CaptureRaisedExceptionStack(exception);
    throw ScriptingManagedException(exception);
}

void RuntimeRaiseException(ScriptingExceptionPtr exception)
{
    ScriptingRaiseException(exception);
}

void ScriptingRaiseCorlibException(const char* ns, const char* name, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingExceptionPtr e = NewFormatted(ns, name, format, args);
    va_end(args);
    ScriptingRaiseException(e);
}

void ScriptingRaiseNuvexException(const char* format, ...)
{
    char buffer[kMessageBufferSize];
    va_list args;
    va_start(args, format);
    FormatExceptionMessage(buffer, format, args);
    va_end(args);
    ScriptingRaiseException(ScriptingCreateNuvexException("%s", buffer));
}

void ScriptingRaiseNullReferenceException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingExceptionPtr e = NewFormatted("System", "NullReferenceException", format, args);
    va_end(args);
    ScriptingRaiseException(e);
}

void ScriptingRaiseArgumentException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingExceptionPtr e = NewFormatted("System", "ArgumentException", format, args);
    va_end(args);
    ScriptingRaiseException(e);
}

void ScriptingRaiseArgumentNullException(const char* paramName)
{
    ScriptingRaiseException(ScriptingCreateArgumentNullException(paramName));
}

void ScriptingRaiseEmptyNullReferenceException()
{
    ScriptingRaiseException(ScriptingCreateEmptyNullReferenceException());
}

void ScriptingCheckResultAddress(const void* address, const char* paramName)
{
    if (address == nullptr)
        ScriptingRaiseException(ScriptingCreateArgumentExceptionForParameter(kScriptingResultAddressMessage, paramName));
}

void ScriptingRaiseOverflow()
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "OverflowException", "Arithmetic operation resulted in an overflow."));
}

void ScriptingRaiseDivideByZero()
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "DivideByZeroException", "Attempted to divide by zero."));
}

void ScriptingRaiseInvalidOperation(const char* message)
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "InvalidOperationException", message));
}

void ScriptingDetail::RaiseInvalidCastForSelf()
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "InvalidCastException", "Specified cast is not valid."));
}

ScriptingExceptionPtr RuntimeGetMissingMethod(const char* message)
{
    return ScriptRuntime::NewCorlibException("System", "MissingMethodException", message ? message : "");
}

// ---------------------------------------------------------------------------
// Invocation
// ---------------------------------------------------------------------------

ScriptingObjectPtr ScriptingInvokeMethod(ScriptingMethodPtr method, void* self, void** args, ScriptingExceptionPtr* exception)
{
    if (exception)
        *exception = nullptr;
    if (method == nullptr)
        return nullptr;
    ScriptingExceptionPtr raised = nullptr;
    try
    {
        if (args == nullptr && method->paramCount > 0)
            ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "ArgumentException", "Parameter count mismatch."));
        if (!(method->attributes & kScriptingMethodStatic))
        {
            if (self == nullptr)
                ScriptingRaiseEmptyNullReferenceException();
            // A receiver of the wrong class would be undefined behaviour in
            // the thunk; interfaces check themselves, values cannot be told.
            if (method->klass->kind == kScriptingKindClass
                && !ScriptingClassHasParent(static_cast<ScriptingObjectPtr>(self)->GetScriptingClass(), method->klass))
                ScriptingDetail::RaiseInvalidCastForSelf();
        }
        return method->invoker(method, self, args);
    }
    catch (const ScriptingManagedException& e)
    {
        raised = e.GetException();
    }
    catch (const std::bad_alloc&)
    {
        raised = ScriptRuntime::NewCorlibException("System", "OutOfMemoryException", "Out of memory.");
    }
    catch (const std::exception& e)
    {
        // Native code under a script method threw: report it as a script
        // exception rather than letting it cross into the engine.
        raised = ScriptRuntime::NewCorlibException("System", "Exception", e.what());
    }
    catch (...)
    {
        raised = ScriptRuntime::NewCorlibException("System", "Exception", "A native exception was thrown in script code.");
    }
    if (exception)
        *exception = raised;
    return nullptr;
}
