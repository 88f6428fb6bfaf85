#include "Platform/Host/CoreText/HostFontDescriptor.h"
#include <fontconfig/fontconfig.h>
#include <cstring>
#include <mutex>

struct HostFontDescriptor
{
    std::string familyName;
    uint32_t symbolicTraits = 0;
    bool hasTraits = false;
    // Only a matched font has these.
    bool matched = false;
    std::string name;
    std::string styleName;
    std::string url;
};

namespace
{
std::mutex s_HostFontConfigLock;
// The configuration a test installed; null: the system's current one.
FcConfig* s_HostFontConfig = nullptr;

bool HostFontEqualIgnoringAsciiCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
    {
        char ca = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        char cb = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (ca != cb)
            return false;
    }
    return *a == *b;
}

std::string HostFontPercentEncodePath(const char* path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(path); *p != 0; ++p)
    {
        const unsigned char c = *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain)
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

int HostFontHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool HostFontPatternString(FcPattern* pattern, const char* object, int index, std::string& text)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr)
        return false;
    text = reinterpret_cast<const char*>(value);
    return true;
}
} // namespace

HostFontDescriptor* HostFontDescriptorCreateWithFamilyAndTraits(const char* familyName, uint32_t symbolicTraits)
{
    if (familyName == nullptr)
        return nullptr;
    HostFontDescriptor* descriptor = new HostFontDescriptor;
    descriptor->familyName = familyName;
    descriptor->symbolicTraits = symbolicTraits;
    descriptor->hasTraits = true;
    return descriptor;
}

void HostFontDescriptorRelease(HostFontDescriptor* descriptor)
{
    delete descriptor;
}

HostFontDescriptor* HostFontDescriptorCreateMatchingFontDescriptor(const HostFontDescriptor* request)
{
    if (request == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> lock(s_HostFontConfigLock);
    FcConfig* config = s_HostFontConfig;
    if (config == nullptr)
    {
        if (!FcInit())
            return nullptr;
        config = FcConfigGetCurrent();
    }

    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return nullptr;
    const bool bold = (request->symbolicTraits & kHostFontBoldTrait) != 0;
    const bool italic = (request->symbolicTraits & kHostFontItalicTrait) != 0;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request->familyName.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
        return nullptr;

    // The family is mandatory: a fallback to another family is no match.
    std::string family;
    bool sameFamily = false;
    for (int i = 0; !sameFamily && HostFontPatternString(match, FC_FAMILY, i, family); ++i)
        sameFamily = HostFontEqualIgnoringAsciiCase(family.c_str(), request->familyName.c_str());
    if (!sameFamily)
    {
        FcPatternDestroy(match);
        return nullptr;
    }

    HostFontDescriptor* descriptor = new HostFontDescriptor;
    descriptor->matched = true;
    descriptor->familyName = family;
    if (!HostFontPatternString(match, FC_POSTSCRIPT_NAME, 0, descriptor->name))
        HostFontPatternString(match, FC_FULLNAME, 0, descriptor->name);
    HostFontPatternString(match, FC_STYLE, 0, descriptor->styleName);
    std::string file;
    if (HostFontPatternString(match, FC_FILE, 0, file) && !file.empty())
        descriptor->url = "file://" + HostFontPercentEncodePath(file.c_str());
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    descriptor->hasTraits = true;
    descriptor->symbolicTraits = (weight >= FC_WEIGHT_BOLD ? kHostFontBoldTrait : 0u) |
                                 (slant != FC_SLANT_ROMAN ? kHostFontItalicTrait : 0u);
    FcPatternDestroy(match);
    return descriptor;
}

bool HostFontDescriptorCopyString(const HostFontDescriptor* descriptor, HostFontAttribute attribute, std::string& text)
{
    if (descriptor == nullptr)
        return false;
    switch (attribute)
    {
        case kHostFontFamilyNameAttribute:
            text = descriptor->familyName;
            return true;
        case kHostFontNameAttribute:
            if (!descriptor->matched || descriptor->name.empty())
                return false;
            text = descriptor->name;
            return true;
        case kHostFontStyleNameAttribute:
            if (!descriptor->matched || descriptor->styleName.empty())
                return false;
            text = descriptor->styleName;
            return true;
    }
    return false;
}

bool HostFontDescriptorCopySymbolicTraits(const HostFontDescriptor* descriptor, uint32_t& traits)
{
    if (descriptor == nullptr || !descriptor->hasTraits)
        return false;
    traits = descriptor->symbolicTraits;
    return true;
}

bool HostFontDescriptorCopyURL(const HostFontDescriptor* descriptor, std::string& url)
{
    if (descriptor == nullptr || descriptor->url.empty())
        return false;
    url = descriptor->url;
    return true;
}

bool HostURLGetFileSystemRepresentation(const std::string& url, char* buffer, size_t bufferSize)
{
    if (buffer == nullptr || bufferSize == 0)
        return false;
    buffer[0] = '\0';
    static const char kFileScheme[] = "file://";
    if (url.compare(0, sizeof(kFileScheme) - 1, kFileScheme) != 0)
        return false;
    size_t length = 0;
    for (size_t i = sizeof(kFileScheme) - 1; i < url.size(); ++i)
    {
        char c = url[i];
        if (c == '%')
        {
            const int high = i + 2 < url.size() ? HostFontHexValue(url[i + 1]) : -1;
            const int low = i + 2 < url.size() ? HostFontHexValue(url[i + 2]) : -1;
            if (high < 0 || low < 0 || (high == 0 && low == 0))
            {
                buffer[0] = '\0';
                return false;
            }
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (length + 1 >= bufferSize)
        {
            buffer[0] = '\0';
            return false;
        }
        buffer[length++] = c;
    }
    buffer[length] = '\0';
    return length > 0;
}

bool HostSetFontConfigurationFile(const char* path)
{
    FcConfig* config = nullptr;
    if (path != nullptr)
    {
        config = FcConfigCreate();
        if (config == nullptr)
            return false;
        if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path), FcTrue) || !FcConfigBuildFonts(config))
        {
            FcConfigDestroy(config);
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(s_HostFontConfigLock);
    if (s_HostFontConfig != nullptr)
        FcConfigDestroy(s_HostFontConfig);
    s_HostFontConfig = config;
    return true;
}
