#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <cstring>

core::string AppendPathName(core::string_ref a, core::string_ref b)
{
    if (a.empty())
        return core::string(b);
    if (b.empty())
        return core::string(a);
    core::string result;
    result.reserve(a.size() + b.size() + 1);
    result += a;
    const bool aEndsWithSlash = a.back() == '/';
    const bool bStartsWithSlash = b.front() == '/';
    if (aEndsWithSlash && bStartsWithSlash)
        b.remove_prefix(1);
    else if (!aEndsWithSlash && !bStartsWithSlash)
        result += '/';
    result += b;
    return result;
}

core::string AppendPathNameExtension(core::string_ref name, core::string_ref extension)
{
    if (extension.empty())
        return core::string(name);
    core::string result;
    result.reserve(name.size() + extension.size() + 1);
    result += name;
    result += '.';
    result += extension;
    return result;
}

core::string GetPathNameExtension(core::string_ref path)
{
    for (size_t i = path.size(); i-- > 0;)
    {
        if (path[i] == '/')
            break;
        if (path[i] == '.')
            return core::string(path.substr(i + 1));
    }
    return core::string();
}

core::string DeletePathNameExtension(core::string_ref path)
{
    const size_t dot = path.rfind('.');
    if (dot == core::string_ref::npos)
        return core::string(path);
    const size_t slash = path.rfind('/');
    if (slash != core::string_ref::npos && slash > dot)
        return core::string(path);
    return core::string(path.substr(0, dot));
}

core::string DeleteLastPathNameComponent(core::string_ref path)
{
    const size_t a = path.find_last_not_of('/');
    if (a == core::string_ref::npos)
        return core::string();
    const size_t b = path.find_last_of('/', a);
    if (b == core::string_ref::npos)
        return core::string();
    const size_t c = b == 0 ? core::string_ref::npos : path.find_last_not_of('/', b - 1);
    if (c == core::string_ref::npos)
        return core::string("/");
    return core::string(path.substr(0, c + 1));
}

core::string GetLastPathNameComponent(core::string_ref path)
{
    const size_t slash = path.rfind('/');
    if (slash == core::string_ref::npos)
        return core::string(path);
    return core::string(path.substr(slash + 1));
}

core::string RemoveFirstPathNameComponent(core::string_ref path)
{
    const size_t slash = path.find('/');
    if (slash == core::string_ref::npos)
        return core::string();
    return core::string(path.substr(slash + 1));
}

core::string StripSingleLeadingSlash(core::string_ref path)
{
    if (path.size() > 1 && path[0] == '/' && path[1] != '/')
        return core::string(path.substr(1));
    return core::string(path);
}

void ConvertBackslashesToSlashes(char* text)
{
    if (text == nullptr)
        return;
    for (char* p = strchr(text, '\\'); p != nullptr; p = strchr(p + 1, '\\'))
        *p = '/';
}

void ConvertBackslashesToSlashes(core::string& text)
{
    // Only a string that holds a backslash is made writable (and so copied
    // when it refers to outside text).
    if (text.find('\\') == core::string::npos)
        return;
    for (char& c : text)
    {
        if (c == '\\')
            c = '/';
    }
}

const char* SkipPathPrefix(const char* path, const char* prefix, size_t prefixLength, bool startOnly)
{
    const char* position;
    if (startOnly)
    {
        if (strncmp(path, prefix, prefixLength) != 0)
            return path;
        position = path + prefixLength;
    }
    else
    {
        const core::string_ref text(path);
        const size_t found = text.find(core::string_ref(prefix, prefixLength));
        if (found == core::string_ref::npos)
            return path;
        position = path + found + prefixLength;
    }
    while (*position == '/')
        ++position;
    return position;
}

core::string RebasePath(core::string_ref path, core::string_ref oldRoot, core::string_ref newRoot)
{
    core::string rest(path);
    core::string from(oldRoot);
    core::string to(newRoot);
    ConvertBackslashesToSlashes(rest);
    ConvertBackslashesToSlashes(from);
    ConvertBackslashesToSlashes(to);
    // A path shorter than the old root has nothing left after it; cutting a
    // fixed count of characters must not run past its end.
    const size_t cut = from.size() < rest.size() ? from.size() : rest.size();
    return AppendPathName(to, core::string_ref(rest).substr(cut));
}

dynamic_array<core::string> SplitString(const char* text, size_t length, char separator)
{
    dynamic_array<core::string> pieces;
    if (text != nullptr)
        Split(core::string_ref(text, length), separator, pieces);
    return pieces;
}

bool IsPathUnderFolder(core::string_ref path, core::string_ref folder)
{
    size_t pathLength = path.size();
    size_t folderLength = folder.size();
    if (pathLength > 0 && path[pathLength - 1] == '/')
        --pathLength;
    if (folderLength > 0 && folder[folderLength - 1] == '/')
        --folderLength;
    if (folderLength == 0)
        return true;
    if (pathLength < folderLength)
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < folderLength; ++i)
    {
        if (path[i] != '/' && lower(path[i]) != lower(folder[i]))
            return false;
    }
    return pathLength == folderLength || path[folderLength] == '/';
}
