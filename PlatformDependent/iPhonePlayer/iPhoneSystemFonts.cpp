#include "PlatformDependent/iPhonePlayer/iPhoneSystemFonts.h"
#include <string>

SystemFontInfo FindSystemFont(const char* familyName, bool bold, bool italic)
{
    const uint32_t traits = (italic ? kHostFontItalicTrait : 0u) | (bold ? kHostFontBoldTrait : 0u);
    HostFontDescriptor* request = HostFontDescriptorCreateWithFamilyAndTraits(familyName, traits);
    if (request == nullptr)
        return SystemFontInfo();
    // The family is the one mandatory attribute: a family that exists always
    // matches, whatever styles it has.
    HostFontDescriptor* match = HostFontDescriptorCreateMatchingFontDescriptor(request);
    SystemFontInfo info;
    if (match != nullptr)
        info = GetSystemFontInfo(match);
    HostFontDescriptorRelease(match);
    HostFontDescriptorRelease(request);
    return info;
}

SystemFontInfo GetSystemFontInfo(const HostFontDescriptor* descriptor)
{
    SystemFontInfo info;
    std::string url;
    if (HostFontDescriptorCopyURL(descriptor, url))
    {
        char path[kSystemFontPathCapacity];
        if (HostURLGetFileSystemRepresentation(url, path, sizeof(path)))
            info.path = path;
    }
    info.familyName = GetFontDescriptorString(descriptor, kHostFontFamilyNameAttribute);
    info.name = GetFontDescriptorString(descriptor, kHostFontNameAttribute);
    info.styleName = GetFontDescriptorString(descriptor, kHostFontStyleNameAttribute);
    uint32_t traits = 0;
    if (HostFontDescriptorCopySymbolicTraits(descriptor, traits))
    {
        info.italic = (traits & kHostFontItalicTrait) != 0;
        info.bold = (traits & kHostFontBoldTrait) != 0;
    }
    return info;
}

core::string GetFontDescriptorString(const HostFontDescriptor* descriptor, HostFontAttribute attribute)
{
    std::string text;
    if (!HostFontDescriptorCopyString(descriptor, attribute, text))
        return core::string();
    return core::string(text.data(), text.size());
}
