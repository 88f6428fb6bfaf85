// The class library's directory test and read-only attribute over POSIX.
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"

bool ScriptDirectoryExists(ScriptingStringPtr path)
{
    if (path == nullptr)
        return false;
    const std::string text = ScriptingStringToUtf8(path);
    struct stat info;
    return !text.empty() && stat(text.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ScriptFileAttributesReadOnly(ScriptingStringPtr path)
{
    if (path == nullptr)
        ScriptingRaiseArgumentNullException("path");
    const std::string text = ScriptingStringToUtf8(path);
    struct stat info;
    if (text.empty() || stat(text.c_str(), &info) != 0)
    {
        const int error = text.empty() ? ENOENT : errno;
        ScriptingRaiseCorlibException("System.IO", "IOException", "%s: '%s'", strerror(error), text.c_str());
    }
    // The permission bits first: a privileged process may write anywhere.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return access(text.c_str(), W_OK) != 0;
}
