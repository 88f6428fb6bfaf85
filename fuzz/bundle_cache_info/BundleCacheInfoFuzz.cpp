// The asset bundle cache's index files "__info" from any bytes: a bundle
// folder's index parsed from the text and from a file, and a cache root's
// index read from a file. An index that parses writes back to a text that
// parses to the same index.
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
std::string s_BundleCacheInfoFolder;

bool BundleCacheInfoWrite(const uint8_t* data, size_t size)
{
    const std::string path = s_BundleCacheInfoFolder + "/" + kCacheIndexFileName;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/nuvex-cache-info-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        abort();
    s_BundleCacheInfoFolder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const core::string_ref text(reinterpret_cast<const char*>(data), size);
    CacheFolderIndex index;
    const bool parsed = ParseCacheFolderIndex(text, index);
    // The written form keeps the last use as a 32-bit number and needs at
    // least one name to read back, as the cache writes it.
    if (parsed && !index.files.empty() && index.lastUse == static_cast<int32_t>(index.lastUse))
    {
        const core::string again = FormatCacheFolderIndex(index.lastUse, index.files);
        CacheFolderIndex reread;
        if (!ParseCacheFolderIndex(core::string_ref(again.c_str(), again.size()), reread) || reread.lastUse != index.lastUse ||
            reread.files.size() != index.files.size())
            abort();
        for (size_t i = 0; i < index.files.size(); ++i)
            if (core::string_ref(reread.files[i].c_str(), reread.files[i].size()) !=
                core::string_ref(index.files[i].c_str(), index.files[i].size()))
                abort();
    }
    if (!BundleCacheInfoWrite(data, size))
        return 0;
    CacheFolderIndex fromFile;
    if (ReadCacheFolderIndex(s_BundleCacheInfoFolder.c_str(), fromFile) != parsed)
        abort();
    int64_t expiration = 0;
    (void)ReadCacheRootExpiration(s_BundleCacheInfoFolder.c_str(), expiration);
    return 0;
}
