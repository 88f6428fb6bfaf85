// Writes the seed corpus of the data_tables target into the folder named on
// the command line: every sample table of Data/Tables as shipped, and each
// again with CR LF line ends, behind a UTF-8 byte order mark, and cut short
// in its last line; plus an empty asset and a few texts in the table
// format's corners (UTF-16, CR-only line ends, a version line, an empty
// line that ends the table early, a one-column row, a line-based file whose
// count runs past its end).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
void DataTablesSeedWrite(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder / name, std::ios::binary) << bytes;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    DataTablesSeedWrite(out, "empty", "");
    DataTablesSeedWrite(out, "utf16le-bom", std::string("\xFF\xFE" "1\0\t\0I\0d\0l\0e\0\n\0", 16));
    DataTablesSeedWrite(out, "cr-only", "3\t1\t2\r4\t5\t6\r");
    DataTablesSeedWrite(out, "version-line", "#VER 3\n1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    DataTablesSeedWrite(out, "empty-line-ends", "1\t1\t1\t1\t1\t1\t1\t1\t1\n\n2\t2\t2\t2\t2\t2\t2\t2\t2\n");
    DataTablesSeedWrite(out, "short-row", "7\n");
    // The line-based tables: a record count far beyond the lines the file
    // holds, and one record cut short.
    DataTablesSeedWrite(out, "lines-huge-count", "1\n2147483647\nRig\n1\n2\n3\n4\n5\n6\n");
    DataTablesSeedWrite(out, "lines-cut-record", "1\n1\nRig\n1\n2\n");
    for (const auto& item : std::filesystem::directory_iterator(std::filesystem::path(NUVEX_DATA_DIR) / "Tables"))
    {
        if (!item.is_regular_file() || item.path().extension() != ".txt")
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string stem = item.path().stem().string();
        DataTablesSeedWrite(out, stem, text);
        std::string crlf;
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        DataTablesSeedWrite(out, stem + "-crlf", crlf);
        DataTablesSeedWrite(out, stem + "-bom", "\xEF\xBB\xBF" + text);
        if (text.size() > 4)
            DataTablesSeedWrite(out, stem + "-cut", text.substr(0, text.size() - 4));
    }
    return 0;
}
