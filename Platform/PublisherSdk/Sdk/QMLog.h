#pragma once
// QMLog: the publisher SDK's in-memory diagnostic log. Every SDK
// operation, the usage-logging client and the game (through the bridge)
// write short time-stamped entries into it; the log viewer shows, empties
// and mails the collected text.
//
// The log works only outside the real service: while the facade's service
// mode is the real service (1) every call records and prints nothing. The
// mode is tested on every call, so entries written before the mode became
// the real service stay visible.
//
// Entry: "[yyyy-MM-dd HH:mm:ss.SSS] message" in local time. At most 10000
// entries stay; adding one to a full log first drops the oldest (with its
// line break in `logText`).
//
// Token values (platform, social, push or game tokens) never reach the log:
// callers put kQMLogTokenMask in their place before they format. The log
// itself writes what it is given.
//
// Main thread only; only the shared instance's creation is safe from any
// thread.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <type_traits>

// What replaces a token's characters wherever a token would be logged.
inline constexpr const char kQMLogTokenMask[] = "********";

inline constexpr size_t kQMLogMaxEntries = 10000;

// One value for a format's placeholder: "%@" writes its text (a number's
// decimal form), "%d" its integer value.
struct QMLogValue
{
    QMLogValue(const std::string& value) : text(value) {}
    QMLogValue(const char* value) : text(value != nullptr ? value : "(null)") {}
    template<typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    QMLogValue(T value) : text(std::to_string(static_cast<int64_t>(value))), isInteger(true), integer(static_cast<int64_t>(value)) {}
    QMLogValue(double value);

    std::string text;
    bool isInteger = false;
    int64_t integer = 0;
};

// Formats the platform's placeholders: "%@" the value's text, "%d", "%i",
// "%ld", "%lld" and "%u" the value as an integer, "%%" a per cent sign.
// Values are written as they are, never read as formats themselves; a
// placeholder without a value, or one this formatter does not know, is
// copied as it stands.
std::string QMLogFormat(const char* format, std::initializer_list<QMLogValue> values);

class QMLogDelegate
{
public:
    virtual ~QMLogDelegate() = default;
    // `respondsToSelector:` for "didPushedLog:" and "didClearedLog"; the
    // default answers both.
    virtual bool respondsToSelector(const char* selector) const;
    virtual void didPushedLog(const std::string& /*entry*/) {}
    virtual void didClearedLog() {}
};

class QMLog
{
public:
    // The shared instance, made on first use.
    static QMLog& sharedManager();

    // Formats the message, writes it to the system log, and stores the
    // entry with the current local time. Nothing for a missing format or in
    // the real service.
    static void pushLog(const char* format, std::initializer_list<QMLogValue> values = {});
    // Empties the log (telling the delegate first). Nothing in the real
    // service or when there is nothing to clear.
    static void clearLogs();

    // Stores a finished entry (see the header comment).
    void addLogData(const std::string& entry);
    // Drops the oldest entry and its line of `logText`.
    void popLogData();

    const std::string& logText() const { return m_LogText; }
    void setLogText(std::string text) { m_LogText = std::move(text); }
    // The kept entries, oldest first.
    const std::deque<std::string>& logs() const { return m_Logs; }
    // Borrowed (weak): the owner clears it before it goes.
    QMLogDelegate* delegate() const { return m_Delegate; }
    void setDelegate(QMLogDelegate* delegate) { m_Delegate = delegate; }

private:
    QMLog() = default;
    std::string m_LogText;
    std::deque<std::string> m_Logs;
    QMLogDelegate* m_Delegate = nullptr;
};
