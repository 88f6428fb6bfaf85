#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/iPhoneMisc.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// A text read once from the platform; `present` false means the platform
// had none (and it is asked again next time).
struct DeviceInfoText
{
    bool present = false;
    std::string text;
};
DeviceInfoText s_VendorIdentifier, s_DeviceUniqueIdentifier, s_DeviceName, s_SystemName, s_SystemVersion,
    s_DeviceModel, s_PreferredLanguage;
int32_t s_DeviceGeneration = 0;
int32_t s_ScreenDpi = -1;
int32_t s_VersionNumber = 0;
int32_t s_PhysicalMemoryMB = 0;
int32_t s_SystemLanguage = -1;
int32_t s_IsIPhone = -1;

template<typename Reader>
const char* DeviceInfoCachedText(DeviceInfoText& cache, Reader read)
{
    if (!cache.present)
    {
        std::string value;
        if (read(value))
        {
            cache.text = value;
            cache.present = true;
        }
    }
    return cache.present ? cache.text.c_str() : nullptr;
}
}

void ResetDeviceInfoCachesForTests()
{
    s_VendorIdentifier = s_DeviceUniqueIdentifier = s_DeviceName = s_SystemName = s_SystemVersion = s_DeviceModel =
        s_PreferredLanguage = DeviceInfoText();
    s_DeviceGeneration = s_VersionNumber = s_PhysicalMemoryMB = 0;
    s_ScreenDpi = s_SystemLanguage = s_IsIPhone = -1;
}

bool NuvexAdvertisingTrackingEnabled()
{
    return AdvertisingTrackingEnabled();
}

const char* NuvexVendorIdentifier()
{
    return DeviceInfoCachedText(s_VendorIdentifier, [](std::string& out) {
        out = HostVendorIdentifier();
        return true;
    });
}

const char* NuvexDeviceUniqueIdentifier()
{
    return DeviceInfoCachedText(s_DeviceUniqueIdentifier, [](std::string& out) {
        out = NuvexVendorIdentifier();
        return true;
    });
}

const char* NuvexDeviceName()
{
    return DeviceInfoCachedText(s_DeviceName, [](std::string& out) {
        out = HostDeviceName();
        return !out.empty();
    });
}

const char* NuvexSystemName()
{
    return DeviceInfoCachedText(s_SystemName, [](std::string& out) {
        out = HostSystemName();
        return !out.empty();
    });
}

const char* NuvexSystemVersion()
{
    return DeviceInfoCachedText(s_SystemVersion, [](std::string& out) {
        out = HostSystemVersion();
        return !out.empty();
    });
}

const char* NuvexDeviceModel()
{
    return DeviceInfoCachedText(s_DeviceModel, [](std::string& out) {
        out = HostDeviceModel();
        return true;
    });
}

const char* NuvexPreferredLanguage()
{
    return DeviceInfoCachedText(s_PreferredLanguage, [](std::string& out) {
        std::vector<std::string> languages = HostPreferredLanguages();
        if (languages.empty())
            return false;
        out = languages.front();
        return true;
    });
}

int32_t NuvexDeviceGenerationFromModel(const char* model)
{
    if (!model)
        return 0;
    auto is = [model](const char* text) { return strcmp(model, text) == 0; };
    auto starts = [model](const char* prefix) { return strncmp(model, prefix, strlen(prefix)) == 0; };
    // The number after the comma, read as the platform's decimal parser does.
    auto number = [model]() {
        const char* comma = strchr(model, ',');
        return comma ? atoi(comma + 1) : 0;
    };
    if (is("iPhone2,1")) return 3;
    if (starts("iPhone3,")) return 8;
    if (starts("iPhone4,")) return 11;
    if (starts("iPhone5,")) return number() < 3 ? 13 : 17;
    if (starts("iPhone6,")) return 18;
    if (starts("iPhone7,2")) return 21;
    if (starts("iPhone7,1")) return 22;
    if (starts("iPhone8,1")) return 25;
    if (starts("iPhone8,2")) return 26;
    if (starts("iPhone8,4")) return 29;
    if (starts("iPhone9,1") || starts("iPhone9,3")) return 31;
    if (starts("iPhone9,2") || starts("iPhone9,4")) return 32;
    if (starts("iPhone10,1") || starts("iPhone10,4")) return 37;
    if (starts("iPhone10,2") || starts("iPhone10,5")) return 38;
    if (starts("iPhone10,3") || starts("iPhone10,6")) return 39;
    if (starts("iPhone11,8")) return 42;
    if (starts("iPhone11,2")) return 40;
    if (starts("iPhone11,4") || starts("iPhone11,6")) return 41;
    if (is("iPod4,1")) return 9;
    if (starts("iPod5,")) return 14;
    if (starts("iPod7,")) return 33;
    if (starts("iPad2,")) return number() < 5 ? 10 : 15;
    if (starts("iPad3,")) return number() < 4 ? 12 : 16;
    if (starts("iPad4,"))
    {
        int n = number();
        return n < 4 ? 19 : n <= 6 ? 20 : 23;
    }
    if (starts("iPad5,"))
    {
        int n = number();
        return n == 1 || n == 2 ? 28 : 24;
    }
    if (starts("iPad6,"))
    {
        int n = number();
        return n == 7 || n == 8 ? 27 : n == 3 || n == 4 ? 30 : 34;
    }
    if (starts("iPad7,"))
    {
        int n = number();
        return n == 1 || n == 2 ? 35 : 36;
    }
    if (starts("iPhone")) return 10001;
    if (starts("iPad")) return 10002;
    if (starts("iPod")) return 10003;
    return 0;
}

int32_t NuvexDeviceGeneration()
{
    if (s_DeviceGeneration == 0)
        s_DeviceGeneration = NuvexDeviceGenerationFromModel(NuvexDeviceModel());
    return s_DeviceGeneration;
}

bool NuvexDeviceSupportsStylus()
{
    int32_t generation = NuvexDeviceGeneration();
    return generation == 27 || generation == 30 || generation == 35 || generation == 36;
}

bool NuvexIsIPhone()
{
    if (s_IsIPhone < 0)
        s_IsIPhone = strncmp(NuvexDeviceModel(), "iPhone", 6) == 0 ? 1 : 0;
    return s_IsIPhone == 1;
}

int32_t NuvexScreenDpiForGeneration(int32_t generation)
{
    switch (generation)
    {
        case 3: case 15: return 163;
        case 10: return 132;
        case 12: case 16: case 19: case 24: case 27: case 30: case 34: case 35: case 36: case 10002: return 264;
        case 22: case 26: case 32: case 38: return 401;
        case 39: case 40: case 41: return 458;
        case 10001: case 10003: return 326;
        default: return generation >= 8 && generation <= 42 ? 326 : 0;
    }
}

int32_t NuvexScreenDpi()
{
    if (s_ScreenDpi == -1)
        s_ScreenDpi = NuvexScreenDpiForGeneration(NuvexDeviceGeneration());
    return s_ScreenDpi;
}

bool NuvexIsWideColorDisplay()
{
    return GetMainScreenState().displayGamut == 1;
}

bool IsColorGamutSupported(int32_t gamut, bool wideColorAllowed)
{
    if (gamut == 0)
        return true;
    return gamut == 3 && NuvexIsWideColorDisplay() && wideColorAllowed;
}

int32_t InternetReachabilityFromFlags(bool flagsRead, uint32_t flags)
{
    const uint32_t kReachable = 2, kConnectionRequired = 4, kCellular = 262144;
    if (!flagsRead || !(flags & kReachable))
        return 0;
    if ((flags & kConnectionRequired) && !(flags & kCellular))
        return 0;
    return (flags & kCellular) ? 1 : 2;
}

int32_t NuvexInternetReachability()
{
    uint32_t flags = 0;
    bool read = HostReachabilityFlags(flags);
    return InternetReachabilityFromFlags(read, flags);
}

core::string NuvexOperatingSystemText()
{
    const char* name = NuvexSystemName();
    const char* version = NuvexSystemVersion();
    std::string text = std::string(name ? name : "(null)") + " " + (version ? version : "(null)");
    return core::string(text.c_str());
}

int32_t OperatingSystemVersionNumberFromText(const char* version)
{
    int major = 0, minor = 0, patch = 0;
    if (version)
        sscanf(version, "%d.%d.%d\n", &major, &minor, &patch);
    return major * 10000 + minor * 100 + patch;
}

int32_t NuvexOperatingSystemVersionNumber()
{
    if (s_VersionNumber == 0)
        s_VersionNumber = OperatingSystemVersionNumberFromText(NuvexSystemVersion());
    return s_VersionNumber;
}

core::string NuvexProcessorArchitecture()
{
    std::string architecture = HostProcessorArchitecture();
    return core::string(architecture.empty() ? "UNKNOWN" : architecture.c_str());
}

int32_t NuvexPhysicalMemoryMB()
{
    // The host has no second source like the phone's virtual-memory
    // statistics; sysinfo is the one answer.
    if (s_PhysicalMemoryMB == 0)
        s_PhysicalMemoryMB = int32_t(HostPhysicalMemoryBytes() / 1048576u);
    return s_PhysicalMemoryMB;
}

int32_t GraphicsMemoryMBFromPhysical(int32_t physicalMB)
{
    int64_t power = 1;
    while (power < physicalMB)
        power <<= 1;
    return int32_t(power / 4);
}

int32_t NuvexGraphicsMemoryMB()
{
    return GraphicsMemoryMBFromPhysical(NuvexPhysicalMemoryMB());
}

int32_t SystemLanguageFromPreferredLanguage(const char* language)
{
    if (!language)
        return 42;
    static const struct
    {
        const char* prefix;
        int32_t number;
    } kFullPrefixes[] = {{"zh-Hans", 40}, {"zh-Hant", 41}, {"zh-HK", 41}, {"zh-TW", 41}};
    for (const auto& entry : kFullPrefixes)
        if (strncmp(language, entry.prefix, strlen(entry.prefix)) == 0)
            return entry.number;
    // Only a two-letter language subtag names one of these languages: "fil"
    // (Filipino) must not pass for "fi" (Finnish).
    size_t subtag = strcspn(language, "-_");
    if (subtag != 2)
        return 42;
    static const struct
    {
        char code[3];
        int32_t number;
    } kTwoLetters[] = {{"af", 0}, {"ar", 1}, {"eu", 2}, {"be", 3}, {"bg", 4}, {"ca", 5}, {"zh", 6}, {"hr", 31},
                       {"cs", 7}, {"da", 8}, {"nl", 9}, {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14},
                       {"de", 15}, {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20},
                       {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26},
                       {"nb", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31}, {"sk", 32},
                       {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
    for (const auto& entry : kTwoLetters)
        if (language[0] == entry.code[0] && language[1] == entry.code[1])
            return entry.number;
    return 42;
}

int32_t NuvexSystemLanguage()
{
    if (s_SystemLanguage < 0)
        s_SystemLanguage = SystemLanguageFromPreferredLanguage(NuvexPreferredLanguage());
    return s_SystemLanguage;
}

bool NuvexIsARKitAvailable()
{
    for (const std::string& image : NuvexLoadedImages())
        if (image.find("ARKit") != std::string::npos)
            return true;
    return false;
}

int32_t NuvexProcessorFrequency()
{
    return 0;
}

bool NuvexAdvertisingInfo(NuvexAdvertisingInfoRecord& out)
{
    const char* identifier = NuvexAdvertisingIdentifier();
    out.identifier = core::string(identifier ? identifier : "");
    out.trackingEnabled = NuvexAdvertisingTrackingEnabled();
    return true;
}
