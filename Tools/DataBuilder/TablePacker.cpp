#include "Tools/DataBuilder/TablePacker.h"
#include <filesystem>
#include <system_error>

namespace DataBuilder
{
PackResult PackTables(const std::string& tablesDir, const std::string& outDir)
{
    namespace fs = std::filesystem;
    PackResult result;
    std::error_code ec;
    const fs::path target = fs::path(outDir) / "Tables";
    fs::create_directories(target, ec);
    if (ec)
    {
        result.error = "cannot make " + target.string() + ": " + ec.message();
        return result;
    }
    fs::directory_iterator it(tablesDir, ec);
    if (ec)
    {
        result.error = "cannot read " + tablesDir + ": " + ec.message();
        return result;
    }
    for (const fs::directory_entry& entry : it)
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt")
            continue;
        fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec)
        {
            result.error = "cannot copy " + entry.path().string() + ": " + ec.message();
            return result;
        }
        ++result.tables;
    }
    result.ok = true;
    return result;
}
PackResult PackResources(const std::string& resourcesDir, const std::string& outDir)
{
    namespace fs = std::filesystem;
    PackResult result;
    std::error_code ec;
    const fs::path target = fs::path(outDir) / "Resources";
    fs::recursive_directory_iterator it(resourcesDir, ec);
    if (ec)
    {
        result.error = "cannot read " + resourcesDir + ": " + ec.message();
        return result;
    }
    for (const fs::directory_entry& entry : it)
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt")
            continue;
        const fs::path destination = target / entry.path().lexically_relative(resourcesDir);
        fs::create_directories(destination.parent_path(), ec);
        if (!ec)
            fs::copy_file(entry.path(), destination, fs::copy_options::overwrite_existing, ec);
        if (ec)
        {
            result.error = "cannot copy " + entry.path().string() + ": " + ec.message();
            return result;
        }
        ++result.tables;
    }
    result.ok = true;
    return result;
}
}  // namespace DataBuilder
