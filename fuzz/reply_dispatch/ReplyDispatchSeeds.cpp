// Writes the seed corpus of the reply_dispatch target into the folder named
// on the command line: every reply of the test seeds (opcode, then the
// payload).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include "Game/Net/testing/ReplySeeds.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (const NetTesting::ReplySeed& seed : NetTesting::ReplySeeds())
    {
        std::ofstream file(out / seed.name, std::ios::binary);
        const char head[] = {static_cast<char>(seed.opcode & 0xFF), static_cast<char>(seed.opcode >> 8)};
        file.write(head, sizeof(head));
        file.write(reinterpret_cast<const char*>(seed.payload.data()), static_cast<std::streamsize>(seed.payload.size()));
    }
    return 0;
}
