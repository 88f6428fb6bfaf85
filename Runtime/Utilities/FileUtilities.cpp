#include "Runtime/Utilities/FileUtilities.h"
#include <filesystem>
#include <system_error>

bool IsDirectoryCreated(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool CreateDirectoryRecursive(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return false;
    return IsDirectoryCreated(path);
}
