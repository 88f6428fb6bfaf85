#pragma once
// Util: the usage-logging client's utilities, under the names of the SDK's
// QMUtil and with its behaviour, but for two things: `getDeviceUUID` also
// logs the identifier, and `clearAllCacheData` removes the whole
// user-defaults domain and nothing else (no keychain items, no platform
// type). The client carries only the operations it uses, and that one.
//
// Main thread only.
#include <cstdint>
#include <string>

class NSData;
class NSObject;

class Util
{
public:
    // 0 not reachable, else connected (1 Wi-Fi, 2 cellular, -1 unknown).
    static int32_t checkNetworkStatus();
    // Milliseconds since 1970 on the SDK's clock.
    static double getCurrentTimestamp();
    // The stored value (+1: a text, or a number), or null.
    static NSObject* getCacheData(const char* key);
    // Stores (or removes, for a missing value) and flushes; answers the
    // flush's success.
    static bool setCacheData(const char* key, const char* value);
    // The vendor identifier, logged as "[getDeviceUUID]] uuid : %@".
    static std::string getDeviceUUID();
    // UTF-8 bytes (+1); null for an empty text.
    static NSData* toDataFromString(const std::string& text);
    // Every key of the application's user defaults, the game's own
    // preferences included. Nothing in the client calls it.
    static void clearAllCacheData();
};
