#pragma once
// The usage-analytics kit, as the game reaches it: after a sign-in the game
// names the signed-in user to the kit (a user identifier and three further
// integers, -1 when unused); nothing comes back. The kit is an outside
// component the phone build links; here the player installs a recording
// stand-in at launch (HostAnalyticsInstallRecorder) that keeps what it was
// given, and takes it away at termination. Without a kit installed the call
// goes nowhere. Main thread only.
#include <cstdint>
#include <string>

// The kit's user-identifier call.
using HostAnalyticsSetUserIDFunction = void (*)(const char* userID, int32_t first, int32_t second, int32_t third);

// Installs the kit's call (null: none); answers the previous one.
HostAnalyticsSetUserIDFunction SetHostAnalyticsSetUserIDFunction(HostAnalyticsSetUserIDFunction function);
HostAnalyticsSetUserIDFunction GetHostAnalyticsSetUserIDFunction();

// Names the user to the installed kit (a null identifier as the empty text).
void HostAnalyticsSetUserID(const char* userID, int32_t first, int32_t second, int32_t third);

// The recording stand-in: what the kit was last given, and how often.
struct HostAnalyticsUserRecord
{
    std::string userID;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    int32_t calls = 0;
};
void HostAnalyticsInstallRecorder();
void HostAnalyticsRemoveRecorder();
bool HostAnalyticsRecorderInstalled();
HostAnalyticsUserRecord HostAnalyticsRecordedUser();
// Forgets what was recorded (tests).
void HostAnalyticsClearRecord();
