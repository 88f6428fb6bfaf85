#include "Classes/Nuvex/ShellUtilities.h"
#include "Platform/Host/iOS/HostPasteboard.h"
#include "PlatformDependent/iPhonePlayer/iPhoneMisc.h"

core::string GetPasteboardString()
{
    const std::optional<std::string> text = UIPasteboard::generalPasteboard().string();
    return NuvexStringFromPlatform(text ? text->c_str() : nullptr);
}

void SetPasteboardString(const core::string& text)
{
    UIPasteboard::generalPasteboard().setString(NuvexPlatformStringFromUTF8(text.c_str()));
}
