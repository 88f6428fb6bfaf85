#include "Platform/Host/iOS/HostPasteboard.h"
#include <mutex>

namespace
{
std::mutex s_PasteboardMutex;
std::optional<std::string> s_PasteboardText;
} // namespace

UIPasteboard& UIPasteboard::generalPasteboard()
{
    static UIPasteboard s_General;
    return s_General;
}

std::optional<std::string> UIPasteboard::string() const
{
    std::lock_guard<std::mutex> lock(s_PasteboardMutex);
    return s_PasteboardText;
}

void UIPasteboard::setString(const std::string& text)
{
    std::lock_guard<std::mutex> lock(s_PasteboardMutex);
    s_PasteboardText = text;
}

void UIPasteboard::clear()
{
    std::lock_guard<std::mutex> lock(s_PasteboardMutex);
    s_PasteboardText.reset();
}
