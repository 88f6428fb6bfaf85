#include "Runtime/Utilities/VersionText.h"

#include <string>
#include "Runtime/Logging/LogAssert.h"

namespace
{
constexpr const char* kVersionTextEngine = "1.6.0f1";

bool VersionTextIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void VersionTextReportUnexpected(const char* expected, char got)
{
    std::string message = "Invalid version provided - ";
    message += expected;
    message += " or end of string expected, got ";
    message += got;
    ErrorString(message.c_str());
}

// Reads a digit run at `p` into `out`. The end of the text gives 0 without
// a message; any other non-digit is reported and answers false.
bool VersionTextReadNumber(const char*& p, int32_t& out)
{
    if (*p == '\0')
        return true;
    if (!VersionTextIsDigit(*p))
    {
        VersionTextReportUnexpected("number digit(0 - 9)", *p);
        return false;
    }
    // Wraps like the 32-bit accumulation it stands for, without signed overflow.
    uint32_t value = 0;
    while (VersionTextIsDigit(*p))
        value = value * 10u + static_cast<uint32_t>(*p++ - '0');
    out = static_cast<int32_t>(value);
    return true;
}

// "." then a number; the end of the text leaves the part at 0.
bool VersionTextReadDottedPart(const char*& p, int32_t& out)
{
    if (*p == '\0')
        return true;
    if (*p != '.')
    {
        VersionTextReportUnexpected("separator (.)", *p);
        return false;
    }
    ++p;
    return VersionTextReadNumber(p, out);
}

} // namespace

EngineVersionNumber ParseVersionText(const char* text)
{
    EngineVersionNumber version;
    const char* p = text != nullptr ? text : "";
    if (!VersionTextReadNumber(p, version.major))
        return version;
    if (!VersionTextReadDottedPart(p, version.minor))
        return version;
    if (!VersionTextReadDottedPart(p, version.revision))
        return version;

    const char c = *p;
    switch (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c)
    {
        case '\0':
            version.releaseType = kVersionReleaseFinal;
            return version;
        case 'a':
            version.releaseType = kVersionReleaseAlpha;
            break;
        case 'b':
            version.releaseType = kVersionReleaseBeta;
            break;
        case 'f':
            version.releaseType = kVersionReleaseFinal;
            break;
        case 'p':
            version.releaseType = kVersionReleasePatch;
            break;
        case 'x':
            version.releaseType = kVersionReleaseExperimental;
            return version;
        default:
            VersionTextReportUnexpected("release type(a|b|f|p|x)", c);
            return version;
    }
    ++p;
    VersionTextReadNumber(p, version.releaseNumber);
    return version;
}

bool IsVersionLess(const EngineVersionNumber& a, const EngineVersionNumber& b)
{
    const int32_t left[5] = {a.major, a.minor, a.revision, a.releaseType, a.releaseNumber};
    const int32_t right[5] = {b.major, b.minor, b.revision, b.releaseType, b.releaseNumber};
    for (int i = 0; i < 5; ++i)
        if (left[i] != right[i])
            return left[i] < right[i];
    return false;
}

const char* GetEngineVersionText()
{
    return kVersionTextEngine;
}

const EngineVersionNumber& GetEngineVersion()
{
    static const EngineVersionNumber parsed = ParseVersionText(kVersionTextEngine);
    return parsed;
}

namespace
{
// Parsed when the program loads; readers before that parse it on first use.
[[maybe_unused]] const EngineVersionNumber& s_VersionTextEngineAtLoad = GetEngineVersion();
} // namespace
