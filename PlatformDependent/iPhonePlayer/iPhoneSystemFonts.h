#pragma once
// Finds the installed font that matches a family name and style, for the
// dynamic fonts of the text rendering module, through the platform's font
// descriptors. Keeps no state; any thread.
#include "Platform/Host/CoreText/HostFontDescriptor.h"
#include "Runtime/Utilities/CoreString.h"

// What the lookup found; the empty value (all texts empty, both flags false)
// means no installed font matched.
struct SystemFontInfo
{
    core::string name;
    core::string familyName;
    core::string styleName;
    // The font file's path; empty when the file's URL has no path that fits
    // in kSystemFontPathCapacity bytes.
    core::string path;
    bool bold = false;
    bool italic = false;
};

// The room for a font file's path, terminator included.
inline constexpr size_t kSystemFontPathCapacity = 256;

// The font of `familyName` (which must match) that best fits the style; the
// empty value when no installed font has that family.
SystemFontInfo FindSystemFont(const char* familyName, bool bold, bool italic);
// The facts of a font descriptor: path from its URL, names, and the bold
// (trait bit 2) and italic (trait bit 1) flags from its symbolic traits.
SystemFontInfo GetSystemFontInfo(const HostFontDescriptor* descriptor);
// A text attribute of the descriptor; empty when it has none.
core::string GetFontDescriptorString(const HostFontDescriptor* descriptor, HostFontAttribute attribute);
