#include "Platform/Host/iOS/HostIdentifierForVendor.h"

#include "Platform/Host/iOS/HostFileWriting.h"
#include "Platform/Host/iOS/HostPlatformShell.h"

#include <uuid/uuid.h>

#include <cctype>
#include <fstream>

namespace
{
std::string g_IdentifierForVendorFile;

std::string IdentifierForVendorPath()
{
    if (!g_IdentifierForVendorFile.empty())
        return g_IdentifierForVendorFile;
    const char* library = GetHostPlatformShell().GetUserLibraryDirectory();
    return library != nullptr && library[0] != '\0' ? std::string(library) + "/Preferences/identifier-for-vendor" : std::string();
}

bool IdentifierForVendorIsUuid(const std::string& text)
{
    uuid_t parsed;
    return text.size() == 36 && uuid_parse(text.c_str(), parsed) == 0;
}
} // namespace

std::string UIDeviceIdentifierForVendor()
{
    const std::string path = IdentifierForVendorPath();
    if (path.empty())
        return std::string();
    std::string kept;
    {
        std::ifstream in(path);
        std::getline(in, kept);
    }
    if (IdentifierForVendorIsUuid(kept))
        return kept;
    // None yet, or a damaged file: a new identifier for this install.
    uuid_t made;
    uuid_generate_random(made);
    char text[37];
    uuid_unparse_upper(made, text);
    if (!NSDataWriteToFileAtomically(path, std::string(text) + "\n", 0600))
        return std::string();
    return text;
}

void SetHostIdentifierForVendorFile(const std::string& path)
{
    g_IdentifierForVendorFile = path;
}
