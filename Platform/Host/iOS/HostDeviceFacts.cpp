#include "Platform/Host/iOS/HostDeviceFacts.h"
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <ifaddrs.h>
#include <link.h>
#include <net/if.h>
#include <optional>
#include <sys/socket.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

std::string HostDeviceModel()
{
    struct utsname name;
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

std::string HostDeviceName()
{
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof(host) - 1) != 0)
        return std::string();
    return host;
}

std::string HostSystemName()
{
    struct utsname name;
    return uname(&name) == 0 ? std::string(name.sysname) : std::string();
}

std::string HostSystemVersion()
{
    struct utsname name;
    return uname(&name) == 0 ? std::string(name.release) : std::string();
}

std::string HostProcessorArchitecture()
{
    return HostDeviceModel();
}

int32_t HostProcessorCount()
{
    long count = sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 && count < INT32_MAX ? int32_t(count) : 0;
}

uint64_t HostPhysicalMemoryBytes()
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return 0;
    return uint64_t(info.totalram) * uint64_t(info.mem_unit);
}

std::string HostVendorIdentifier()
{
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (!(in >> id) || id.size() != 32)
        return std::string();
    for (char c : id)
        if (!isxdigit(static_cast<unsigned char>(c)))
            return std::string();
    std::string out;
    for (size_t i = 0; i < id.size(); ++i)
    {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            out += '-';
        out += char(toupper(static_cast<unsigned char>(id[i])));
    }
    return out;
}

std::string HostLanguageTagFromLocale(const char* locale)
{
    if (!locale)
        return std::string();
    std::string tag(locale, strcspn(locale, ".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX")
        return std::string();
    for (char& c : tag)
        if (c == '_')
            c = '-';
    return tag;
}

namespace
{
std::optional<std::vector<std::string>> g_DeviceFactsLanguages;
}

void SetHostPreferredLanguagesForTests(const std::vector<std::string>* languages)
{
    if (languages != nullptr)
        g_DeviceFactsLanguages = *languages;
    else
        g_DeviceFactsLanguages.reset();
}

bool HostCellularCarrierName(std::string& /*name*/)
{
    return false;
}

std::vector<std::string> HostPreferredLanguages()
{
    if (g_DeviceFactsLanguages)
        return *g_DeviceFactsLanguages;
    std::vector<std::string> languages;
    const char* locale = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = getenv(variable);
        if (value != nullptr && value[0] != '\0')
        {
            locale = value;
            break;
        }
    }
    std::string tag = HostLanguageTagFromLocale(locale);
    if (!tag.empty())
        languages.push_back(tag);
    return languages;
}

std::vector<HostNetworkInterface> HostNetworkInterfaces()
{
    std::vector<HostNetworkInterface> interfaces;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return interfaces;
    for (struct ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        HostNetworkInterface item;
        item.flags = entry->ifa_flags;
        item.family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        interfaces.push_back(item);
    }
    freeifaddrs(list);
    return interfaces;
}

uint32_t HostReachabilityFlagsFromInterfaces(const std::vector<HostNetworkInterface>& interfaces)
{
    constexpr uint32_t kHostReachable = 2;
    for (const HostNetworkInterface& item : interfaces)
        if ((item.flags & IFF_UP) != 0 && (item.flags & IFF_LOOPBACK) == 0 &&
            (item.family == AF_INET || item.family == AF_INET6))
            return kHostReachable;
    return 0;
}

namespace
{
std::optional<uint32_t> s_HostReachabilityFlagsForTests;
} // namespace

void SetHostReachabilityFlagsForTests(const uint32_t* flags)
{
    s_HostReachabilityFlagsForTests = flags != nullptr ? std::optional<uint32_t>(*flags) : std::nullopt;
}

bool HostReachabilityFlags(uint32_t& flags)
{
    if (s_HostReachabilityFlagsForTests)
    {
        flags = *s_HostReachabilityFlagsForTests;
        return true;
    }
    flags = 0;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    freeifaddrs(list);
    flags = HostReachabilityFlagsFromInterfaces(HostNetworkInterfaces());
    return true;
}

namespace
{
int HostDeviceFactsCollectImage(struct dl_phdr_info* info, size_t, void* data)
{
    auto* paths = static_cast<std::vector<std::string>*>(data);
    // The program itself is reported with an empty name.
    paths->push_back(info->dlpi_name && info->dlpi_name[0] ? info->dlpi_name : HostExecutablePath());
    return 0;
}
}

std::vector<std::string> HostLoadedImagePaths()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(&HostDeviceFactsCollectImage, &paths);
    return paths;
}

std::string HostExecutablePath()
{
    char path[PATH_MAX + 1] = {};
    ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

double HostSystemUptime()
{
    struct timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}
