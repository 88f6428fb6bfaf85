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
// The preferred languages, most preferred first: the process locale's
// language (the first set of LC_ALL, LC_MESSAGES and LANG); empty when that
// is "C" or "POSIX" or none is set.
std::vector<std::string> HostPreferredLanguages();
// Tests: answer `languages` from HostPreferredLanguages instead (null
// restores the process locale).
void SetHostPreferredLanguagesForTests(const std::vector<std::string>* languages);
// The cellular carrier's name (CoreTelephony's subscriber carrier): this
// host has no cellular network, so there is none.
bool HostCellularCarrierName(std::string& name);
// A POSIX locale name as a language tag: the part before '.' or '@', '_'
// turned into '-'; "" for "", "C" and "POSIX".
std::string HostLanguageTagFromLocale(const char* locale);
// One network interface address as the host lists it: the interface flags
// (IFF_UP, IFF_LOOPBACK, ...) and the address family (AF_INET, ...).
struct HostNetworkInterface
{
    unsigned int flags = 0;
    int family = 0;
};
std::vector<HostNetworkInterface> HostNetworkInterfaces();
// The reachability flags the interfaces give: 2 (reachable, directly) when
// an interface that is up and not the loopback has an IPv4 or IPv6 address,
// else 0. Never the cellular flag: the host has no carrier network.
uint32_t HostReachabilityFlagsFromInterfaces(const std::vector<HostNetworkInterface>& interfaces);
// The reachability flags of the zero address, from the host's interfaces;
// false when they cannot be listed.
bool HostReachabilityFlags(uint32_t& flags);
// Tests: answer `*flags` from HostReachabilityFlags instead (null restores
// the interfaces' answer).
void SetHostReachabilityFlagsForTests(const uint32_t* flags);
// Paths of the loaded executable images in load order, the program's own
// executable first.
std::vector<std::string> HostLoadedImagePaths();
// The running executable's path, "" when unknown.
std::string HostExecutablePath();
// Seconds since the machine booted (CLOCK_BOOTTIME), the time base of touch
// and sensor time stamps.
double HostSystemUptime();
