#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace
{
NuvexEngine::Logger* CreateDefaultLogger()
{
    auto* handler = ScriptNew<NuvexEngine::DebugLogHandler>();
    auto* logger = ScriptNew<NuvexEngine::Logger>();
    logger->Construct(handler);
    return logger;
}

// Debug's class constructor: the default logger, made once. The pointer sits
// in static storage, where the collector sees it.
NuvexEngine::ILogger* DebugDefaultLogger()
{
    static NuvexEngine::Logger* s_DefaultLogger = CreateDefaultLogger();
    return s_DefaultLogger;
}
}  // namespace

namespace NuvexEngine
{
// ---------------------------------------------------------------------------
// Logger
// ---------------------------------------------------------------------------

void Logger::Construct(ILogHandler* logHandler)
{
    ScriptingObject::Construct();
    set_logHandler(logHandler);
    m_LogEnabled = true;
    m_FilterLogType = LogType::Log;
}

ILogHandler* Logger::get_logHandler() const
{
    return m_LogHandler != nullptr ? dynamic_cast<ILogHandler*>(m_LogHandler) : nullptr;
}

void Logger::set_logHandler(ILogHandler* logHandler)
{
    // Kept as the object itself: the collector and reflection see objects.
    m_LogHandler = logHandler != nullptr ? dynamic_cast<ScriptingObjectPtr>(logHandler) : nullptr;
}

ILogHandler& Logger::Handler() const
{
    return *ScriptNotNull(get_logHandler());
}

bool Logger::IsLogTypeAllowed(LogType logType) const
{
    if (!m_LogEnabled)
        return false;
    if (logType == LogType::Exception)
        return true;
    return m_FilterLogType != LogType::Exception && static_cast<int32_t>(logType) <= static_cast<int32_t>(m_FilterLogType);
}

ScriptingStringPtr Logger::GetString(ScriptingObjectPtr message)
{
    return message != nullptr ? ScriptObjectToString(message) : ScriptingStringNew(kNullMessageText);
}

void Logger::Log(LogType logType, ScriptingObjectPtr message)
{
    Log(logType, message, nullptr);
}

void Logger::Log(LogType logType, ScriptingObjectPtr message, Object* context)
{
    if (!IsLogTypeAllowed(logType))
        return;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    (*args)[0] = GetString(message);
    Handler().LogFormat(logType, context, ScriptingStringNew(kMessageFormat), args);
}

void Logger::LogFormat(LogType logType, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (IsLogTypeAllowed(logType))
        Handler().LogFormat(logType, nullptr, format, args);
}

void Logger::LogFormat(LogType logType, Object* context, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (IsLogTypeAllowed(logType))
        Handler().LogFormat(logType, context, format, args);
}

void Logger::LogException(ScriptingExceptionObject* exception, Object* context)
{
    if (m_LogEnabled)
        Handler().LogException(exception, context);
}

// ---------------------------------------------------------------------------
// DebugLogHandler
// ---------------------------------------------------------------------------

void DebugLogHandler::Internal_Log(LogType level, ScriptingStringPtr message, Object* context)
{
    static constinit BindingWrapper<void(LogType, ScriptingStringPtr, Object*)> s_Native{
        "NuvexEngine.DebugLogHandler::Internal_Log(NuvexEngine.LogType,System.String,NuvexEngine.Object)"};
    s_Native(level, message, context);
}

void DebugLogHandler::Internal_LogException(ScriptingExceptionObject* exception, Object* context)
{
    static constinit BindingWrapper<void(ScriptingExceptionObject*, Object*)> s_Native{
        "NuvexEngine.DebugLogHandler::Internal_LogException(System.Exception,NuvexEngine.Object)"};
    s_Native(exception, context);
}

void DebugLogHandler::LogFormat(LogType logType, Object* context, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    Internal_Log(logType, ScriptStringFormat(format, args), context);
}

void DebugLogHandler::LogException(ScriptingExceptionObject* exception, Object* context)
{
    Internal_LogException(exception, context);
}

// ---------------------------------------------------------------------------
// Debug
// ---------------------------------------------------------------------------

ILogger* Debug::get_defaultLogger()
{
    return DebugDefaultLogger();
}

void Debug::Log(ScriptingObjectPtr message)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Log, message);
}

void Debug::Log(ScriptingObjectPtr message, Object* context)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Log, message, context);
}

void Debug::LogFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    ScriptNotNull(get_defaultLogger())->LogFormat(LogType::Log, format, args);
}

void Debug::LogError(ScriptingObjectPtr message)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Error, message);
}

void Debug::LogError(ScriptingObjectPtr message, Object* context)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Error, message, context);
}

void Debug::LogErrorFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    ScriptNotNull(get_defaultLogger())->LogFormat(LogType::Error, format, args);
}

void Debug::LogErrorFormat(Object* context, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    // Through the handler interface: the default logger's four-argument form filters first.
    ILogHandler* handler = ScriptNotNull(get_defaultLogger());
    handler->LogFormat(LogType::Error, context, format, args);
}

void Debug::LogException(ScriptingExceptionObject* exception)
{
    ScriptNotNull(get_defaultLogger())->LogException(exception, nullptr);
}

void Debug::LogException(ScriptingExceptionObject* exception, Object* context)
{
    ScriptNotNull(get_defaultLogger())->LogException(exception, context);
}

void Debug::LogWarning(ScriptingObjectPtr message)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Warning, message);
}

void Debug::LogWarning(ScriptingObjectPtr message, Object* context)
{
    ScriptNotNull(get_defaultLogger())->Log(LogType::Warning, message, context);
}

void Debug::LogWarningFormat(Object* context, ScriptingStringPtr format, ScriptingObjectArray* args)
{
    ILogHandler* handler = ScriptNotNull(get_defaultLogger());
    handler->LogFormat(LogType::Warning, context, format, args);
}

bool Debug::get_isDebugBuild()
{
    static constinit BindingWrapper<bool()> s_Native{"NuvexEngine.Debug::get_isDebugBuild()"};
    return s_Native();
}
}  // namespace NuvexEngine

// The members take engine objects as context: the engine calls none of them
// by name, so only the types are registered.
NUVEX_SCRIPT_ENUM(NuvexEngine::LogType, "NuvexEngine.CoreModule.dll", "NuvexEngine", "LogType");
NUVEX_SCRIPT_INTERFACE(NuvexEngine::ILogHandler, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ILogHandler");
NUVEX_SCRIPT_INTERFACE(NuvexEngine::ILogger, "NuvexEngine.CoreModule.dll", "NuvexEngine", "ILogger");
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::ILogger, NuvexEngine::ILogHandler);
NUVEX_SCRIPT_CLASS(NuvexEngine::Logger, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Logger", kScriptingClassPublic);
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::Logger, NuvexEngine::ILogger);
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::Logger, NuvexEngine::ILogHandler);
NUVEX_SCRIPT_FIELD(NuvexEngine::Logger, m_LogHandler, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Logger, m_LogEnabled, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Logger, m_FilterLogType, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(NuvexEngine::DebugLogHandler, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "DebugLogHandler");
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::DebugLogHandler, NuvexEngine::ILogHandler);
NUVEX_SCRIPT_CLASS(NuvexEngine::Debug, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Debug",
                   kScriptingClassPublic | kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Debug, get_isDebugBuild);
