// The class library's directory test and listing and the read-only
// attribute over POSIX.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>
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

ScriptingArrayOf<ScriptingStringPtr>* ScriptDirectoryGetDirectories(ScriptingStringPtr path)
{
    if (path == nullptr)
        ScriptingRaiseArgumentNullException("path");
    const std::string text = ScriptingStringToUtf8(path);
    DIR* directory = ScriptDirectoryExists(path) ? opendir(text.c_str()) : nullptr;
    if (directory == nullptr)
        ScriptingRaiseCorlibException("System.IO", "IOException", "Could not find a part of the path '%s'.", text.c_str());
    std::vector<std::string> names;
    while (dirent* entry = readdir(directory))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        const std::string full = text + "/" + name;
        if (stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            names.push_back(name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    ScriptingArrayOf<ScriptingStringPtr>* result = ScriptNewArray<ScriptingStringPtr>(static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        (*result)[static_cast<int32_t>(i)] = ScriptingStringNew((text + "/" + names[i]).c_str());
    return result;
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
