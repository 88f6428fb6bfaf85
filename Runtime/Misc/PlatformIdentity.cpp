#include "Runtime/Misc/PlatformIdentity.h"

namespace
{
// Indexed by system-language number; not alphabetical by code.
const char* const kPlatformIdentityLanguageCodes[kSystemLanguageCodeCount] = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-hans", "zh-hant"};
} // namespace

int32_t GetRuntimePlatform()
{
    return kRuntimePlatformIPhonePlayer;
}

int32_t GetOperatingSystemFamily()
{
    return 0;
}

bool PlatformCapabilityBit1Query()
{
    return true;
}

bool PlatformCapabilityBit2Query()
{
    return true;
}

core::string SystemLanguageToCode(int32_t systemLanguage)
{
    if (systemLanguage < 0 || systemLanguage >= kSystemLanguageCodeCount)
        return core::string();
    return core::string(kPlatformIdentityLanguageCodes[systemLanguage]);
}
