#pragma once
// How script code writes to the engine's log: Debug's static members go to
// the default logger, which can be switched off and filters by log type,
// then to the debug log handler, which formats the text (the class
// library's composite formatting) and hands it to the engine through two
// binding wrappers. Nothing here is locked; calls may come from any thread
// that runs script code.
#include <cstdint>
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace NuvexEngine
{
class Object;

enum class LogType : int32_t
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4
};

class ILogHandler
{
public:
    virtual void LogFormat(LogType logType, Object* context, ScriptingStringPtr format, ScriptingObjectArray* args) = 0;
    virtual void LogException(ScriptingExceptionObject* exception, Object* context) = 0;

protected:
    ~ILogHandler() = default;
};

class ILogger : public ILogHandler
{
public:
    using ILogHandler::LogFormat;
    virtual void Log(LogType logType, ScriptingObjectPtr message) = 0;
    virtual void Log(LogType logType, ScriptingObjectPtr message, Object* context) = 0;
    virtual void LogFormat(LogType logType, ScriptingStringPtr format, ScriptingObjectArray* args) = 0;

protected:
    ~ILogger() = default;
};

// The default logger's class.
class Logger : public ScriptingObject, public ILogger
{
public:
    ScriptingObjectPtr m_LogHandler;  // an ILogHandler
    bool m_LogEnabled;
    LogType m_FilterLogType;

    using ScriptingObject::Construct;
    // Enabled, filter 3 (log).
    void Construct(ILogHandler* logHandler);

    ILogHandler* get_logHandler() const;
    void set_logHandler(ILogHandler* logHandler);
    bool get_logEnabled() const { return m_LogEnabled; }
    void set_logEnabled(bool value) { m_LogEnabled = value; }
    LogType get_filterLogType() const { return m_FilterLogType; }
    void set_filterLogType(LogType value) { m_FilterLogType = value; }

    // False while disabled; exceptions always pass; otherwise the type must
    // not be above the filter, and a filter of 4 lets only exceptions pass.
    bool IsLogTypeAllowed(LogType logType) const;
    // A fixed text for null, else the message's own text.
    static ScriptingStringPtr GetString(ScriptingObjectPtr message);

    // Through the type filter to the handler's LogFormat (a one-placeholder
    // format with GetString of the message).
    void Log(LogType logType, ScriptingObjectPtr message) override;
    void Log(LogType logType, ScriptingObjectPtr message, Object* context) override;
    void LogFormat(LogType logType, ScriptingStringPtr format, ScriptingObjectArray* args) override;
    void LogFormat(LogType logType, Object* context, ScriptingStringPtr format, ScriptingObjectArray* args) override;
    // Only the enabled switch applies.
    void LogException(ScriptingExceptionObject* exception, Object* context) override;

    static constexpr const char* kNullMessageText = "Null";
    static constexpr const char* kMessageFormat = "{0}";

private:
    ILogHandler& Handler() const;
};

// Formats and hands the text to the engine log.
class DebugLogHandler : public ScriptingObject, public ILogHandler
{
public:
    static void Internal_Log(LogType level, ScriptingStringPtr message, Object* context);
    static void Internal_LogException(ScriptingExceptionObject* exception, Object* context);

    // The class library's composite formatting of format and args (errors
    // raise to the caller and nothing is logged), then Internal_Log.
    void LogFormat(LogType logType, Object* context, ScriptingStringPtr format, ScriptingObjectArray* args) override;
    void LogException(ScriptingExceptionObject* exception, Object* context) override;
};

class Debug : public ScriptingObject
{
public:
    // A Logger over a DebugLogHandler, made once on first use.
    static ILogger* get_defaultLogger();

    static void Log(ScriptingObjectPtr message);
    static void Log(ScriptingObjectPtr message, Object* context);
    static void LogFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void LogError(ScriptingObjectPtr message);
    static void LogError(ScriptingObjectPtr message, Object* context);
    static void LogErrorFormat(ScriptingStringPtr format, ScriptingObjectArray* args);
    static void LogErrorFormat(Object* context, ScriptingStringPtr format, ScriptingObjectArray* args);
    static void LogException(ScriptingExceptionObject* exception);
    static void LogException(ScriptingExceptionObject* exception, Object* context);
    static void LogWarning(ScriptingObjectPtr message);
    static void LogWarning(ScriptingObjectPtr message, Object* context);
    static void LogWarningFormat(Object* context, ScriptingStringPtr format, ScriptingObjectArray* args);
    // Whether the player is a development build (the engine's answer).
    static bool get_isDebugBuild();
};
}  // namespace NuvexEngine
