// Writes the seed corpus of the launch image header check: PNG headers as
// the launch image tests write them (sizes of the launch images), one cut
// short and one with another chunk where the header belongs.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<uint8_t> LaunchImageSeedHeader(uint32_t width, uint32_t height)
{
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
            uint8_t(width >> 24), uint8_t(width >> 16), uint8_t(width >> 8), uint8_t(width),
            uint8_t(height >> 24), uint8_t(height >> 16), uint8_t(height >> 8), uint8_t(height)};
}

void LaunchImageSeedWrite(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    LaunchImageSeedWrite(folder + "/phone-750x1334", LaunchImageSeedHeader(750, 1334));
    LaunchImageSeedWrite(folder + "/pad-2048x1536", LaunchImageSeedHeader(2048, 1536));
    std::vector<uint8_t> cut = LaunchImageSeedHeader(1125, 2436);
    cut.resize(20);
    LaunchImageSeedWrite(folder + "/cut-short", cut);
    std::vector<uint8_t> other = LaunchImageSeedHeader(1, 1);
    other[12] = 'I';
    other[13] = 'D';
    other[14] = 'A';
    other[15] = 'T';
    LaunchImageSeedWrite(folder + "/not-a-header-chunk", other);
    return 0;
}
