// Writes the seed corpus of the user-defaults reader: stores saved by the
// store's own writer.
#include "Platform/Host/iOS/HostUserDefaults.h"
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    std::string folder = argv[1];
    HostUserDefaults empty("");
    HostUserDefaults mixed("");
    mixed.SetInteger("level", 12);
    mixed.SetFloat("volume", 0.5f);
    mixed.SetDouble("ratio", 0.25);
    mixed.SetString("name", "Nuvex");
    mixed.SetString("with\nline feed and spaces", "two\nlines");
    const struct
    {
        const char* name;
        const HostUserDefaults* store;
    } seeds[] = {{"empty", &empty}, {"mixed", &mixed}};
    for (const auto& seed : seeds)
    {
        std::ofstream out(folder + "/" + seed.name, std::ios::binary);
        out << seed.store->SaveToText();
        if (!out)
            return 1;
    }
    return 0;
}
