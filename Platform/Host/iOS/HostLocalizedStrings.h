#pragma once
// The headless form of a bundle's localised text tables: the ".strings"
// files of its "<language>.lproj" folders (`localizedStringForKey:value:
// table:`). A table is text of lines `"key" = "value";` with the escapes
// \" \\ \n \t \r, and /* */ and // comments; keys may also stand bare
// (letters, digits, '_', '.', '-'). A damaged table yields the entries
// before the damage.
//
// Main thread only.
#include <map>
#include <string>
#include <vector>

// Parses a table's text into `entries`; false when it stopped at damage.
bool NSStringsTableParse(const std::string& text, std::map<std::string, std::string>& entries);
// The text of `key` in "<lprojFolder>/<table>.strings"; false when the file
// or the key is missing.
bool NSBundleLocalizedStringInFolder(const std::string& lprojFolder, const char* table, const std::string& key, std::string& text);
// The main bundle's localisation folder for `languages` (most preferred
// first): the first of "<language>.lproj", then "<language code>.lproj",
// that exists, else "Base.lproj" or "en.lproj"; "" when it has none.
std::string NSBundleMainLocalizationFolder(const std::vector<std::string>& languages);
