#include "Platform/Host/iOS/HostAnalytics.h"

namespace
{
HostAnalyticsSetUserIDFunction s_HostAnalyticsKit = nullptr;
HostAnalyticsUserRecord s_HostAnalyticsRecord;

void HostAnalyticsRecord(const char* userID, int32_t first, int32_t second, int32_t third)
{
    s_HostAnalyticsRecord.userID = userID != nullptr ? userID : "";
    s_HostAnalyticsRecord.first = first;
    s_HostAnalyticsRecord.second = second;
    s_HostAnalyticsRecord.third = third;
    ++s_HostAnalyticsRecord.calls;
}
} // namespace

HostAnalyticsSetUserIDFunction SetHostAnalyticsSetUserIDFunction(HostAnalyticsSetUserIDFunction function)
{
    HostAnalyticsSetUserIDFunction previous = s_HostAnalyticsKit;
    s_HostAnalyticsKit = function;
    return previous;
}

HostAnalyticsSetUserIDFunction GetHostAnalyticsSetUserIDFunction()
{
    return s_HostAnalyticsKit;
}

void HostAnalyticsSetUserID(const char* userID, int32_t first, int32_t second, int32_t third)
{
    if (s_HostAnalyticsKit != nullptr)
        s_HostAnalyticsKit(userID != nullptr ? userID : "", first, second, third);
}

void HostAnalyticsInstallRecorder()
{
    s_HostAnalyticsKit = &HostAnalyticsRecord;
}

void HostAnalyticsRemoveRecorder()
{
    if (s_HostAnalyticsKit == &HostAnalyticsRecord)
        s_HostAnalyticsKit = nullptr;
}

bool HostAnalyticsRecorderInstalled()
{
    return s_HostAnalyticsKit == &HostAnalyticsRecord;
}

HostAnalyticsUserRecord HostAnalyticsRecordedUser()
{
    return s_HostAnalyticsRecord;
}

void HostAnalyticsClearRecord()
{
    s_HostAnalyticsRecord = HostAnalyticsUserRecord();
}
