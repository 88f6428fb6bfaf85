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
    const char* variable = "XDG_CACHE_HOME";
    const char* underHome = ".cache";
    if (kind == UserDirectoryKind::kDocuments)
    {
        variable = "XDG_DATA_HOME";
        underHome = ".local/share";
    }
    else if (kind == UserDirectoryKind::kLibrary)
    {
        variable = "XDG_STATE_HOME";
        underHome = ".local/state";
    }
    const char* xdg = readEnvironment(variable);
    if (IsAbsolute(xdg))
        return Join(xdg, kApplicationFolder);

    const char* home = readEnvironment("HOME");
    if (!IsAbsolute(home))
        return std::string();
    std::string base = Join(home, underHome);
    return Join(base, kApplicationFolder);
}
