#include "Platform/Host/iOS/HostDeviceFacts.h"
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <link.h>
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

std::vector<std::string> HostPreferredLanguages()
{
    std::vector<std::string> languages;
    std::string tag = HostLanguageTagFromLocale(getenv("LANG"));
    if (!tag.empty())
        languages.push_back(tag);
    return languages;
}

bool HostReachabilityFlags(uint32_t& flags)
{
    // No reachability service runs on this host.
    flags = 0;
    return false;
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
