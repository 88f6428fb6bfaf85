#pragma once
// Fixed answers that describe the running platform to script code and to
// the usage-reporting client, and the table from the player's
// system-language number (what "NuvexEngine.Application::get_systemLanguage"
// returns: 0 to 41 for known languages, 42 when unknown) to a language code.
// No state; any thread.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

// The runtime platform number of this player: 8 (the phone player).
inline constexpr int32_t kRuntimePlatformIPhonePlayer = 8;
// The number of codes in the system-language table (numbers 0 to 41).
inline constexpr int32_t kSystemLanguageCodeCount = 42;

// Always kRuntimePlatformIPhonePlayer.
int32_t GetRuntimePlatform();
// Always 0 (the family "other").
int32_t GetOperatingSystemFamily();
// The two platform capability answers that the usage-reporting client puts
// into bits 1 and 2 of its device capability mask; both true here.
bool PlatformCapabilityBit1Query();
bool PlatformCapabilityBit2Query();
// The language code of a system-language number ("af" for 0 ... "zh-hant"
// for 41) as a new string; the empty string for any other number
// (42, "unknown", and negative numbers included).
core::string SystemLanguageToCode(int32_t systemLanguage);
