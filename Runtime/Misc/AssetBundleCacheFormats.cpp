#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/SHA1.h"

namespace
{
// Text up to the first "?".
std::string_view CacheWithoutQuery(std::string_view text)
{
    const size_t query = text.find('?');
    return query == std::string_view::npos ? text : text.substr(0, query);
}

std::string_view CacheLastComponent(std::string_view text)
{
    const size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// The text without the extension of its last component.
std::string CacheWithoutExtension(std::string_view text)
{
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(text);
    return std::string(text.substr(0, dot));
}

// Whether the relative name stays below the root it is joined to.
bool CacheNameStaysInRoot(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false; // a drive letter
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string_view> CacheSplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool CacheParseInt(std::string_view text, int64_t& out)
{
    const std::string copy(text);
    char* end = nullptr;
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    if (end == copy.c_str())
        return false;
    out = value;
    return true;
}

bool CacheReadText(const char* path, core::string& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    // Every byte, not up to the first NUL: a damaged index must read as
    // what it holds, the same from a file as from its text.
    const std::string bytes = text.str();
    out = core::string(bytes.data(), bytes.size());
    return true;
}

bool CacheWriteText(const core::string& text, const char* path)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(text.data(), static_cast<std::streamsize>(text.size())))
            return false;
    }
    // Kept out of device backups (file flag mask 10, value 10).
    SetFileFlagsAtPath(path, 10, 10);
    return true;
}
} // namespace

core::string GetCacheFolderName(core::string_ref url, core::string_ref bundleName, const Hash128& hash)
{
    std::string name;
    if (!bundleName.empty())
    {
        name = CacheWithoutExtension(std::string_view(bundleName.data(), bundleName.size()));
    }
    else
    {
        std::string text(url.data(), url.size());
        for (char& c : text)
            if (c == '\\')
                c = '/';
        name = CacheWithoutExtension(CacheLastComponent(CacheWithoutQuery(text)));
    }
    if (!CacheNameStaysInRoot(name))
        return core::string();
    core::string folder(name.c_str());
    folder += "/";
    folder += Hash128ToString(hash);
    return folder;
}

core::string GetOldFlatCacheFolderName(core::string_ref url, const Hash128& hash)
{
    const std::string_view component = CacheWithoutQuery(CacheLastComponent(std::string_view(url.data(), url.size())));
    core::string name = ComputeSHA1Hash(component.data(), component.size());
    if (hash.hash1 != 0 || hash.hash2 != 0)
        name += Hash128ToString(hash);
    return name;
}

bool ParseCacheFolderIndex(core::string_ref text, CacheFolderIndex& out)
{
    const std::vector<std::string_view> lines = CacheSplitLines(std::string_view(text.data(), text.size()));
    int64_t marker = 0;
    int64_t lastUse = 0;
    int64_t count = 0;
    if (lines.size() < 3 || !CacheParseInt(lines[0], marker) || marker >= 0)
        return false;
    if (!CacheParseInt(lines[1], lastUse) || !CacheParseInt(lines[2], count) || count < 0)
        return false;
    // The count line must be followed by at least as many names.
    if (lines.size() - 3 < static_cast<size_t>(count) || lines.size() == 3)
        return false;
    out.lastUse = lastUse;
    out.files.clear();
    for (int64_t i = 0; i < count; ++i)
        out.files.emplace_back(lines[3 + static_cast<size_t>(i)].data(), lines[3 + static_cast<size_t>(i)].size());
    return true;
}

bool ReadCacheFolderIndex(const char* folderPath, CacheFolderIndex& out)
{
    core::string text;
    const core::string path = AppendPathName(folderPath, kCacheIndexFileName);
    if (!CacheReadText(path.c_str(), text))
        return false;
    return ParseCacheFolderIndex(text, out);
}

core::string FormatCacheFolderIndex(int64_t lastUse, const std::vector<core::string>& files)
{
    core::string text = "-1\n";
    text += std::to_string(static_cast<int32_t>(lastUse)).c_str();
    text += "\n";
    text += std::to_string(files.size()).c_str();
    text += "\n";
    for (const core::string& file : files)
    {
        text += file;
        text += "\n";
    }
    return text;
}

size_t WriteCacheFolderIndex(const char* folderPath, int64_t lastUse, const std::vector<core::string>& files)
{
    const core::string text = FormatCacheFolderIndex(lastUse, files);
    const core::string path = AppendPathName(folderPath, kCacheIndexFileName);
    return CacheWriteText(text, path.c_str()) ? text.size() : 0;
}

core::string FormatCacheRootIndex(uint64_t expirationTime, uint64_t oldestLastUse)
{
    char text[96];
    snprintf(text, sizeof(text), "%llu\n%d\n%llu\n", static_cast<unsigned long long>(expirationTime), 1,
             static_cast<unsigned long long>(oldestLastUse));
    return core::string(text);
}

bool ReadCacheRootExpiration(const char* rootPath, int64_t& outExpiration)
{
    core::string text;
    const core::string path = AppendPathName(rootPath, kCacheIndexFileName);
    if (!CacheReadText(path.c_str(), text))
        return false;
    const std::vector<std::string_view> lines = CacheSplitLines(std::string_view(text.data(), text.size()));
    return !lines.empty() && CacheParseInt(lines[0], outExpiration);
}
