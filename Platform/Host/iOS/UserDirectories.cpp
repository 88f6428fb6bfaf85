#include "Platform/Host/iOS/UserDirectories.h"

namespace
{
const char kApplicationFolder[] = "nuvex";

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::string Join(std::string base, const char* tail)
{
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base.back() != '/')
        base += '/';
    base += tail;
    return base;
}
}

std::string ResolveUserDirectory(UserDirectoryKind kind, EnvironmentReader readEnvironment)
{
    const bool documents = kind == UserDirectoryKind::kDocuments;
    const char* xdg = readEnvironment(documents ? "XDG_DATA_HOME" : "XDG_CACHE_HOME");
    if (IsAbsolute(xdg))
        return Join(xdg, kApplicationFolder);

    const char* home = readEnvironment("HOME");
    if (!IsAbsolute(home))
        return std::string();
    std::string base = Join(home, documents ? ".local/share" : ".cache");
    return Join(base, kApplicationFolder);
}
