#pragma once
// The headless form of the general pasteboard: a process-local text slot
// (there is no system pasteboard here). It starts empty; any thread.
#include <optional>
#include <string>

class UIPasteboard
{
public:
    static UIPasteboard& generalPasteboard();
    // The text, or nothing (nil) when the pasteboard holds none.
    std::optional<std::string> string() const;
    void setString(const std::string& text);
    // Empties the pasteboard (tests).
    void clear();
};
