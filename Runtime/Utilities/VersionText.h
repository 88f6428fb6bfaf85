#pragma once
// Engine version texts as comparable numbers: "major.minor.revision", a
// release-type letter and a release number ("5.0.0a1", "2017.4.2f1").
// Stored settings carry the version they were built with; readers compare
// it against the oldest version they accept.
#include <cstdint>

// Release types in the order they rank.
enum VersionReleaseType : int32_t
{
    kVersionReleaseAlpha = 0,  // "a"
    kVersionReleaseBeta = 1,   // "b"
    kVersionReleaseFinal = 2,  // "f"
    kVersionReleasePatch = 3,  // "p"
    kVersionReleaseExperimental = 4  // "x"
};

struct EngineVersionNumber
{
    int32_t major = 0;
    int32_t minor = 0;
    int32_t revision = 0;
    int32_t releaseType = 0;
    int32_t releaseNumber = 0;
};

// Parses a version text. Numbers are runs of decimal digits (no sign;
// accumulated in 32 bits without a limit check). Each part may be cut short
// by the end of the text: missing parts stay 0, except that a missing
// release type reads as final. The release letter is read ignoring ASCII
// case; "x" ends the text (no release number follows). A character where a
// digit, a "." or a release letter belongs logs "Invalid version provided -
// <expected> or end of string expected, got <c>" and ends parsing: the parts
// read so far keep their values, the rest stay 0. Characters after the
// release number are not examined. Null reads as empty.
EngineVersionNumber ParseVersionText(const char* text);

// True when `a` is the older version: at the first part (major, minor,
// revision, release type, release number) where the two differ, a's is
// lower. False for equal versions.
bool IsVersionLess(const EngineVersionNumber& a, const EngineVersionNumber& b);

// The engine's own version text (a build constant) and its parsed form,
// made once when the program loads.
const char* GetEngineVersionText();
const EngineVersionNumber& GetEngineVersion();
