#pragma once
// What the headless host can say about the device and its system, standing
// in for the phone's device, kernel and locale queries:
//   model and architecture: uname's machine field
//   device name: the host name; system name and version: uname's sysname
//     and release
//   processors: sysconf; physical memory: sysinfo
//   vendor identifier: the machine id as an upper-case UUID text
//   preferred languages: LANG, as a language tag ("en_US.UTF-8" -> "en-US")
// There is no advertising identifier, no network reachability service and
// no wide-colour screen on this host. Each function reads the system anew;
// callers cache.
#include <cstdint>
#include <string>
#include <vector>

std::string HostDeviceModel();
std::string HostDeviceName();
std::string HostSystemName();
std::string HostSystemVersion();
std::string HostProcessorArchitecture();
// 0 when unknown.
int32_t HostProcessorCount();
// 0 when unknown.
uint64_t HostPhysicalMemoryBytes();
// "" when the machine has no id.
std::string HostVendorIdentifier();
// The preferred languages, most preferred first; empty when LANG is unset,
// empty, "C" or "POSIX".
std::vector<std::string> HostPreferredLanguages();
// A POSIX locale name as a language tag: the part before '.' or '@', '_'
// turned into '-'; "" for "", "C" and "POSIX".
std::string HostLanguageTagFromLocale(const char* locale);
// The reachability flags of the zero address, or false when no reachability
// service answers (always, on this host).
bool HostReachabilityFlags(uint32_t& flags);
// Paths of the loaded executable images in load order, the program's own
// executable first.
std::vector<std::string> HostLoadedImagePaths();
// The running executable's path, "" when unknown.
std::string HostExecutablePath();
// Seconds since the machine booted (CLOCK_BOOTTIME), the time base of touch
// and sensor time stamps.
double HostSystemUptime();
