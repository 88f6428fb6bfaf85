#include "Platform/PublisherSdk/Sdk/QMLog.h"

#include "Platform/Host/iOS/HostDateFormatter.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/QMSDK.h"

#include <cstdio>
#include <cstring>

namespace
{
bool QMLogInRealService()
{
    return GetQMSDK().getServiceMode() == kQMServiceModeReal;
}
} // namespace

QMLogValue::QMLogValue(double value)
{
    char number[40];
    std::snprintf(number, sizeof(number), "%.15g", value);
    text = number;
}

std::string QMLogFormat(const char* format, std::initializer_list<QMLogValue> values)
{
    std::string out;
    if (format == nullptr)
        return out;
    const QMLogValue* next = values.begin();
    for (const char* p = format; *p != '\0';)
    {
        if (*p != '%')
        {
            out += *p++;
            continue;
        }
        if (p[1] == '%')
        {
            out += '%';
            p += 2;
            continue;
        }
        // The placeholders the SDK writes: %@ and the integer forms.
        static const char* const kPlaceholders[] = {"%@", "%lld", "%ld", "%d", "%i", "%lu", "%u"};
        const char* matched = nullptr;
        for (const char* placeholder : kPlaceholders)
        {
            if (std::strncmp(p, placeholder, std::strlen(placeholder)) == 0)
            {
                matched = placeholder;
                break;
            }
        }
        if (matched == nullptr || next == values.end())
        {
            out += *p++;
            continue;
        }
        if (matched[1] == '@' || !next->isInteger)
            out += next->text;
        else
            out += std::to_string(next->integer);
        ++next;
        p += std::strlen(matched);
    }
    return out;
}

bool QMLogDelegate::respondsToSelector(const char* selector) const
{
    return selector != nullptr && (std::strcmp(selector, "didPushedLog:") == 0 || std::strcmp(selector, "didClearedLog") == 0);
}

QMLog& QMLog::sharedManager()
{
    // A function-local static: made once, safe against concurrent first
    // calls.
    static QMLog* shared = new QMLog();
    return *shared;
}

void QMLog::pushLog(const char* format, std::initializer_list<QMLogValue> values)
{
    if (format == nullptr || QMLogInRealService())
        return;
    std::string message = QMLogFormat(format, values);
    NSLogLine(message.c_str());
    std::string entry = "[" + NSDateFormatLocal(NSDateNow(), "yyyy-MM-dd HH:mm:ss.SSS") + "] " + message;
    sharedManager().addLogData(entry);
}

void QMLog::addLogData(const std::string& entry)
{
    if (QMLogInRealService())
        return;
    if (m_Delegate != nullptr && m_Delegate->respondsToSelector("didPushedLog:"))
        m_Delegate->didPushedLog(entry);
    if (m_Logs.size() > kQMLogMaxEntries - 1)
        popLogData();
    m_Logs.push_back(entry);
    m_LogText += entry;
    m_LogText += '\n';
}

void QMLog::popLogData()
{
    if (QMLogInRealService() || m_Logs.empty())
        return;
    // The entry's characters and its line break; a text changed behind the
    // log's back loses no more than it holds.
    m_LogText.erase(0, std::min(m_LogText.size(), m_Logs.front().size() + 1));
    m_Logs.pop_front();
}

void QMLog::clearLogs()
{
    QMLog& log = sharedManager();
    if (QMLogInRealService() || log.m_Logs.empty())
        return;
    if (log.m_Delegate != nullptr && log.m_Delegate->respondsToSelector("didClearedLog"))
        log.m_Delegate->didClearedLog();
    log.m_LogText.clear();
    log.m_Logs.clear();
}
