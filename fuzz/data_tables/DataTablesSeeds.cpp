// Writes the seed corpus of the data-table loaders: every sample table of
// Data/Tables as it is, and a few texts in the table format's corners (byte
// order marks, CR and CR LF line ends, a version line, an empty line that
// ends the table early).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <Data/Tables folder> <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::filesystem::path tables = argv[1];
    const std::filesystem::path corpus = argv[2];
    auto write = [&corpus](const std::string& name, const std::string& bytes) {
        std::ofstream out(corpus / name, std::ios::binary);
        out << bytes;
        return static_cast<bool>(out);
    };
    for (const auto& item : std::filesystem::directory_iterator(tables))
    {
        if (!item.is_regular_file() || item.path().extension() != ".txt")
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!write("sample-" + item.path().stem().string(), bytes))
            return 1;
    }
    const struct
    {
        const char* name;
        std::string bytes;
    } corners[] = {
        {"utf8-bom-crlf", "\xEF\xBB\xBF" "1\tIdle\r\n2\t0.5\r\n"},
        {"utf16le-bom", std::string("\xFF\xFE" "1\0\t\0I\0d\0l\0e\0\n\0", 16)},
        {"cr-only", "3\t1\t2\r4\t5\t6\r"},
        {"version-line", "#VER 3\n1\t2\t3\t4\t5\t6\t7\t8\t9\n"},
        {"empty-line-ends", "1\t1\t1\t1\t1\t1\t1\t1\t1\n\n2\t2\t2\t2\t2\t2\t2\t2\t2\n"},
        {"short-row", "7\n"},
    };
    for (const auto& corner : corners)
        if (!write(corner.name, corner.bytes))
            return 1;
    return 0;
}
