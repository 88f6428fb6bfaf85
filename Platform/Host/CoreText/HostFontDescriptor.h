#pragma once
// Font descriptors over fontconfig, standing in for the phone's font
// descriptor service: a descriptor built from a family name and symbolic
// traits is matched against the installed fonts with the family as the only
// mandatory attribute, and the matched font's attributes are read back (its
// names, style, traits and the URL of its file).
//
// fontconfig always answers with some font, falling back to another family
// when the asked one is missing; a match whose family is not the one asked
// for is therefore no match here, as with the phone's service.
//
// Any thread.
#include <cstddef>
#include <cstdint>
#include <string>

// The text attributes a descriptor answers.
enum HostFontAttribute
{
    kHostFontFamilyNameAttribute, // "DejaVu Sans"
    kHostFontNameAttribute,       // the PostScript name, "DejaVuSans-Bold"
    kHostFontStyleNameAttribute   // "Bold"
};

// Symbolic trait bits.
inline constexpr uint32_t kHostFontItalicTrait = 1;
inline constexpr uint32_t kHostFontBoldTrait = 2;

struct HostFontDescriptor;

// A descriptor asking for a family with symbolic traits; null when it cannot
// be made.
HostFontDescriptor* HostFontDescriptorCreateWithFamilyAndTraits(const char* familyName, uint32_t symbolicTraits);
// The installed font that best matches the request's traits among the fonts
// of its family; null when no installed font has that family (compared
// without regard to ASCII case) or no font configuration can be loaded.
HostFontDescriptor* HostFontDescriptorCreateMatchingFontDescriptor(const HostFontDescriptor* request);
// Releases a descriptor; null is ignored.
void HostFontDescriptorRelease(HostFontDescriptor* descriptor);

// A text attribute as UTF-8; false when the descriptor has none.
bool HostFontDescriptorCopyString(const HostFontDescriptor* descriptor, HostFontAttribute attribute, std::string& text);
// The symbolic traits; false when the descriptor has no traits attribute.
bool HostFontDescriptorCopySymbolicTraits(const HostFontDescriptor* descriptor, uint32_t& traits);
// The URL of the font's file ("file://" and the path, percent-encoded); false
// when the descriptor has none (a request has none).
bool HostFontDescriptorCopyURL(const HostFontDescriptor* descriptor, std::string& url);

// The file-system path of a "file://" URL, decoded, zero-terminated into
// `buffer`; false, with an empty buffer, when the URL is not a file URL, is
// malformed or its path does not fit in `bufferSize` bytes.
bool HostURLGetFileSystemRepresentation(const std::string& url, char* buffer, size_t bufferSize);

// Matches against the fonts that the fontconfig configuration file at `path`
// names instead of the system's (null: the system's again); false when the
// file cannot be loaded, leaving the previous configuration. For tests.
bool HostSetFontConfigurationFile(const char* path);
