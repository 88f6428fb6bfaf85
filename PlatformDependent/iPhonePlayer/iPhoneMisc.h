#pragma once
// The application's folders, backup exclusion and file flags, the system
// font fallback order, the loaded images, text conversion between engine and
// platform strings, and the application's identity.
//
// Text results are zero-terminated UTF-8 copies made once and kept for the
// whole run; callers never free them.
#include <string>
#include <vector>
#include "Runtime/Utilities/CoreString.h"

// The folders, each read from the platform shell on first use and kept.
const char* NuvexBundlePath();
const char* NuvexDocumentsPath();
const char* NuvexLibraryPath();
const char* NuvexCachesPath();

// File flags of the local file system: 1 temporary, 8 do not back up; both
// mean "exclude from backups". With 8 in the mask the mark follows the value
// (set when it holds 1 or 8, removed otherwise); with only 1 in the mask it
// is set when the value holds 1 or 8 and otherwise left alone; any other mask
// does nothing. Answers the platform's answer, or true when nothing was done.
bool SetFileFlags(const char* path, uint32_t mask, uint32_t value);

// The ordered, null-terminated fallback list of system font families,
// computed once for the preferred language.
const char* const* NuvexSystemFontFallbacks();
// The list for `preferredLanguage` (null: none) written into `out`, which
// holds at least kSystemFontFallbackCount + 1 entries.
inline constexpr int kSystemFontFallbackCount = 18;
void BuildSystemFontFallbacks(const char* preferredLanguage, const char** out);

// The bundle's information key "UILaunchStoryboardName", read once; null
// when the bundle's key file does not hold it.
const char* NuvexLaunchStoryboardName();
const char* NuvexExecutablePath();
// Every loaded executable image but the program's own, in load order.
std::vector<std::string> NuvexLoadedImages();

// A platform string (UTF-8 here; null when absent) as an engine string; an
// absent string gives "".
core::string NuvexStringFromPlatform(const char* text);
// UTF-8 text as a platform string; null or text that is not valid UTF-8
// gives "".
std::string NuvexPlatformStringFromUTF8(const char* text);

// Application information, each computed once. The host's bundle has no
// information dictionary: identifier and version are "".
const char* NuvexBundleIdentifier();
const char* NuvexBundleVersion();
// 1 store, 2 development release, 3 ad hoc, 4 enterprise.
int NuvexInstallKind();
// "Apple Store" for install kind 1, else "".
const char* NuvexInstallStore();
// The install kind of a bundle whose "embedded.mobileprovision" reads as
// `profile` (null: the bundle has none).
int InstallKindFromProvisioningProfile(const char* profile);

// Forgets the cached folders so the next calls read the shell again. Tests only.
void ResetIPhoneFolderCachesForTests();
