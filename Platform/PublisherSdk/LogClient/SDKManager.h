#pragma once
// SDKManager: the usage-logging client. It reports three events of the
// game to the publisher's log service: a login, the start of an active
// period and the period's length when it ends (play time). Each record is
// a JSON object of six text members ("build_type", "log_type",
// "log_value", "build_id", "uuid", "app_version") posted to
// "<base>/api/log.aspx" with no header fields; the reply is only logged.
// Without a connection a record is dropped with a log line; nothing is
// queued or retried.
//
// The base address follows the client's own service mode (-1 alpha, 0
// beta, anything else real; beta until set). The three addresses are
// settings: the main bundle's information keys below, or their defaults.
// The first address asked for in a run writes the version banner.
//
// The active period's start ("active_1") and the time of the last
// "active" record sent ("active_2") are kept in the SDK cache as whole
// milliseconds since 1970, so the one-minute limit between "active"
// records also holds across a restart.
//
// Main thread only: the bridge calls it, completions run on the main run
// loop.
#include <cstdint>
#include <string>

// The log service's base address settings and their defaults.
inline constexpr const char kSDKLogAlphaUrlKey[] = "SDKLogAlphaURL";
inline constexpr const char kSDKLogAlphaUrlDefault[] = "http://192.0.2.10:8080";
inline constexpr const char kSDKLogBetaUrlKey[] = "SDKLogBetaURL";
inline constexpr const char kSDKLogBetaUrlDefault[] = "https://log-test.example.com";
inline constexpr const char kSDKLogRealUrlKey[] = "SDKLogRealURL";
inline constexpr const char kSDKLogRealUrlDefault[] = "https://log.example.com";
// The path of every record under the base address.
inline constexpr const char kSDKLogPath[] = "/api/log.aspx";
// The client's own version, written in the banner.
inline constexpr const char kSDKLogClientVersion[] = "1.0.1";
// "active" records closer than this to the last one sent are not sent.
inline constexpr double kSDKLogActiveInterval = 60000.0;

class SDKManager
{
public:
    // The shared state.
    static SDKManager& sharedInstance();

    // Stores the mode and logs it.
    static void setServiceMode(int32_t mode);
    // The base address of the current mode; the first call of the run
    // writes the version banner.
    static std::string getHostUrl();
    // "<short version>(<build>)" of the main bundle; "" without one.
    static std::string getAppVersion();
    static void logForLogin(const std::string& buildId);
    // Opens an active period; sends an "active" record unless one was sent
    // within the last minute.
    static void logForActive(const std::string& buildId);
    // Closes the open period with a "playtime" record; nothing without one.
    static void logForPlaytime(const std::string& buildId);

    bool isVersionShow = false;
    bool isActived = false;
    int32_t serviceMode = 0;
};
