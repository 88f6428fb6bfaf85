#pragma once
// The headless form of the main bundle (NSBundle mainBundle): a folder (the
// executable's, unless a test points it elsewhere) whose resources are found
// by name and type, and whose information keys come from the key file
// "Info.keys" in it. The key file has the user-defaults file's format
// (HostUserDefaults.h): numbers (booleans are 0 or 1) and texts; a list of
// texts is one text with an item a line. A bundle without the file, or a key
// it does not hold, answers "missing".
//
// Main thread only; the keys are read once per bundle folder.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char kHostBundleInfoFileName[] = "Info.keys";

// The bundle's folder ("" when the executable's folder cannot be found).
std::string NSBundleMainBundlePath();
// Points the main bundle at `folder` ("" restores the executable's) and
// forgets the keys read so far. Tests and host tools.
void SetNSBundleMainBundlePath(const std::string& folder);

// `pathForResource:ofType:`: "<bundle>/<name>.<type>" (no dot for an empty
// type) when that file or folder exists, else "".
std::string NSBundlePathForResource(const char* name, const char* type);

// `objectForInfoDictionaryKey:` by the value's kind; each answers false and
// leaves `out` alone when the key is missing or of another kind.
bool NSBundleInfoHasKey(const char* key);
bool NSBundleInfoString(const char* key, std::string& out);
// Numbers, and texts that read as numbers ("YES"/"NO"/"true"/"false" too,
// for booleans), as the platform's boolValue and integerValue read them.
bool NSBundleInfoBool(const char* key, bool& out);
bool NSBundleInfoInteger(const char* key, int64_t& out);
// A list: the text's lines, empty lines skipped.
bool NSBundleInfoArray(const char* key, std::vector<std::string>& out);
