#include "PlatformDependent/iPhonePlayer/iPhoneMisc.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cstring>
#include <mutex>
#include <utility>

namespace
{
struct IPhoneFolderCache
{
    bool resolved = false;
    std::string text;
};
IPhoneFolderCache s_BundleFolder, s_DocumentsFolder, s_LibraryFolder, s_CachesFolder;

const char* IPhoneCachedFolder(IPhoneFolderCache& cache, const char* (IPlatformShell::*read)())
{
    if (!cache.resolved)
    {
        const char* folder = (GetPlatformShell().*read)();
        cache.text = folder ? folder : "";
        cache.resolved = true;
    }
    return cache.text.c_str();
}
}

const char* NuvexBundlePath()
{
    return IPhoneCachedFolder(s_BundleFolder, &IPlatformShell::GetApplicationContentsPath);
}

const char* NuvexDocumentsPath()
{
    return IPhoneCachedFolder(s_DocumentsFolder, &IPlatformShell::GetUserDocumentsDirectory);
}

const char* NuvexLibraryPath()
{
    return IPhoneCachedFolder(s_LibraryFolder, &IPlatformShell::GetUserLibraryDirectory);
}

const char* NuvexCachesPath()
{
    return IPhoneCachedFolder(s_CachesFolder, &IPlatformShell::GetUserCachesDirectory);
}

void ResetIPhoneFolderCachesForTests()
{
    s_BundleFolder = s_DocumentsFolder = s_LibraryFolder = s_CachesFolder = IPhoneFolderCache();
}

bool SetFileFlags(const char* path, uint32_t mask, uint32_t value)
{
    const uint32_t kTemporary = 1, kDontBackup = 8;
    bool wantsExclusion = (value & (kTemporary | kDontBackup)) != 0;
    if (mask & kDontBackup)
        return NuvexSetExcludeFromBackup(path, wantsExclusion);
    if ((mask & kTemporary) && wantsExclusion)
        return NuvexSetExcludeFromBackup(path, true);
    return true;
}

namespace
{
const char* const kIPhoneDefaultFontFallbacks[kSystemFontFallbackCount] = {
    "Hiragino Kaku Gothic ProN", "Heiti TC", "Heiti SC", "Apple SD Gothic Neo", ".Sukhumvit Set UI", "AppleGothic",
    "Noto Sans Yi", "Helvetica", "Helvetica Neue", "Arial Hebrew", "Kohinoor Devanagari", "Kohinoor Bangla",
    "Kohinoor Telugu", "Lao Sangam MN", "Geeza Pro", "Kailasa", ".PhoneFallback", ".LastResort"};
}

void BuildSystemFontFallbacks(const char* preferredLanguage, const char** out)
{
    for (int i = 0; i < kSystemFontFallbackCount; ++i)
        out[i] = kIPhoneDefaultFontFallbacks[i];
    out[kSystemFontFallbackCount] = nullptr;
    if (!preferredLanguage)
        return;
    if (strncmp(preferredLanguage, "ko", 2) == 0)
    {
        out[0] = "Apple SD Gothic Neo";
        out[1] = "Hiragino Kaku Gothic ProN";
        out[2] = "Heiti TC";
        out[3] = "Heiti SC";
    }
    else if (strncmp(preferredLanguage, "zh", 2) == 0)
    {
        out[0] = "Heiti TC";
        out[1] = "Heiti SC";
        out[2] = "Hiragino Kaku Gothic ProN";
        out[3] = "Apple SD Gothic Neo";
    }
}

const char* const* NuvexSystemFontFallbacks()
{
    static const char* s_List[kSystemFontFallbackCount + 1];
    static std::once_flag s_Built;
    std::call_once(s_Built, [] { BuildSystemFontFallbacks(NuvexPreferredLanguage(), s_List); });
    return s_List;
}

const char* NuvexLaunchStoryboardName()
{
    // Read once from the bundle's information keys; null when it has none.
    static const std::pair<bool, std::string> s_Name = [] {
        std::string name;
        bool found = NSBundleInfoString("UILaunchStoryboardName", name);
        return std::make_pair(found, name);
    }();
    return s_Name.first ? s_Name.second.c_str() : nullptr;
}

const char* NuvexExecutablePath()
{
    static const std::string s_Path = HostExecutablePath();
    return s_Path.c_str();
}

std::vector<std::string> NuvexLoadedImages()
{
    std::vector<std::string> images = HostLoadedImagePaths();
    // The first image is the program itself.
    if (!images.empty())
        images.erase(images.begin());
    return images;
}

core::string NuvexStringFromPlatform(const char* text)
{
    return core::string(text ? text : "");
}

namespace
{
bool IPhoneIsValidUTF8(const unsigned char* s)
{
    while (*s)
    {
        unsigned char c = *s;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra == 1 && c < 0xC2) || (c == 0xF4 && (s[1] & 0xF0) != 0x80) || c > 0xF4)
            return false;
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i)
        {
            if ((s[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i] & 0x3F);
        }
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        s += extra + 1;
    }
    return true;
}
}

std::string NuvexPlatformStringFromUTF8(const char* text)
{
    if (!text || !IPhoneIsValidUTF8(reinterpret_cast<const unsigned char*>(text)))
        return std::string();
    return std::string(text);
}

const char* NuvexBundleIdentifier()
{
    return "";
}

const char* NuvexBundleVersion()
{
    return "";
}

namespace
{
// The value element after "<key>name</key>" in `plist`, from its '<' to the
// end of its closing tag; "" when the key is missing.
std::string IPhonePlistValueAfterKey(const std::string& plist, const char* name, size_t from = 0)
{
    std::string key = std::string("<key>") + name + "</key>";
    size_t at = plist.find(key, from);
    if (at == std::string::npos)
        return std::string();
    size_t open = plist.find('<', at + key.size());
    if (open == std::string::npos)
        return std::string();
    size_t tagEnd = plist.find('>', open);
    if (tagEnd == std::string::npos)
        return std::string();
    if (plist[tagEnd - 1] == '/')
        return plist.substr(open, tagEnd + 1 - open);
    size_t nameEnd = plist.find_first_of(" >", open + 1);
    std::string closing = "</" + plist.substr(open + 1, nameEnd - open - 1) + ">";
    size_t close = plist.find(closing, tagEnd);
    if (close == std::string::npos)
        return std::string();
    return plist.substr(open, close + closing.size() - open);
}
}

int InstallKindFromProvisioningProfile(const char* profile)
{
    if (!profile)
        return 1;
    std::string text(profile);
    size_t begin = text.find("<plist");
    size_t end = begin == std::string::npos ? std::string::npos : text.find("</plist>", begin);
    if (end == std::string::npos)
        return 1;
    std::string plist = text.substr(begin, end - begin) + "</plist>";
    if (IPhonePlistValueAfterKey(plist, "ProvisionsAllDevices") == "<true/>")
        return 4;
    std::string devices = IPhonePlistValueAfterKey(plist, "ProvisionedDevices");
    if (devices.rfind("<array>", 0) == 0 && devices.find("<string>") != std::string::npos)
    {
        std::string entitlements = IPhonePlistValueAfterKey(plist, "Entitlements");
        return IPhonePlistValueAfterKey(entitlements, "get-task-allow") == "<true/>" ? 2 : 3;
    }
    return 1;
}

int NuvexInstallKind()
{
    // The host's bundle holds no provisioning profile.
    static const int s_Kind = InstallKindFromProvisioningProfile(nullptr);
    return s_Kind;
}

const char* NuvexInstallStore()
{
    return NuvexInstallKind() == 1 ? "Apple Store" : "";
}
