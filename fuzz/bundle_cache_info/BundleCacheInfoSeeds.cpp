// Writes the seed corpus of the bundle cache index target with the cache's
// own formatters: folder indexes with one and several names, and a root
// index.
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include <cstdio>
#include <string>
#include <vector>

namespace
{
bool WriteBundleCacheInfoSeed(const std::string& folder, const char* name, const core::string& text)
{
    const std::string path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fwrite(text.c_str(), 1, text.size(), file);
    return std::fclose(file) == 0;
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<core::string> one{core::string("__data")};
    const std::vector<core::string> several{core::string("__data"), core::string("level1"), core::string("ui main.bundle")};
    bool ok = WriteBundleCacheInfoSeed(folder, "folder-one-file", FormatCacheFolderIndex(1700000000, one));
    ok = WriteBundleCacheInfoSeed(folder, "folder-three-files", FormatCacheFolderIndex(1700000123, several)) && ok;
    ok = WriteBundleCacheInfoSeed(folder, "root", FormatCacheRootIndex(1712960000ull, 1700000000ull)) && ok;
    return ok ? 0 : 1;
}
