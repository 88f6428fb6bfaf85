// databuilder <Data folder> <output folder>
//
// Writes the player's data folder: the scenes, global managers, asset
// files, archives and bundles of <Data folder>/Player (SampleDataBuilder.h),
// the text tables of <Data folder>/Tables and the text resources of
// <Data folder>/Resources, both as TextAssets of "resources.assets" listed
// in the ResourceManager and as plain files (TablePacker.h). Nothing of the first part
// reaches the output folder unless everything written has been read back
// by the engine's own readers. Exits 0 on success, 1 on any failure (the
// reason on standard error).
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/Player/Player.h"
#include "Tools/DataBuilder/SampleDataBuilder.h"
#include "Tools/DataBuilder/SampleDataEngine.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"
#include "Tools/DataBuilder/TablePacker.h"

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: databuilder <Data folder> <output folder>\n");
        return 2;
    }
    const std::string dataDir = argv[1];
    const std::string outDir = argv[2];

    RuntimeInitialize();
    int status = 0;
    {
        // Everything allocated here is freed before the runtime goes down.
        DataBuilder::SampleDataEngine engine;
        DataBuilder::SampleDataOptions options;
        options.sourceDir = dataDir + "/Player";
        options.outDir = outDir;
        // The tables and text resources as TextAssets the engine's Resources
        // finds ("tables/<name>", "config/appconfig", ...).
        // The generated tables (the spline basis) come from a private
        // folder, packed with the others.
        const std::string generatedDir =
            (std::filesystem::temp_directory_path() / ("nuvex-generated-tables-" + std::to_string(getpid()))).string();
        const DataBuilder::PackResult basis = DataBuilder::WriteSplineBasis(generatedDir);
        options.resources = {{dataDir + "/Tables", "Tables"}, {generatedDir, "Tables"}, {dataDir + "/Resources", ""}};
        const DataBuilder::SampleDataReport report = basis.ok ? DataBuilder::BuildSampleData(options) : DataBuilder::SampleDataReport{};
        if (!basis.ok)
        {
            std::fprintf(stderr, "databuilder: %s\n", basis.error.c_str());
            status = 1;
        }
        else if (!report.ok)
        {
            std::fprintf(stderr, "databuilder: %s\n", report.error.c_str());
            status = 1;
        }
        else
        {
            DataBuilder::PackResult tables = DataBuilder::PackTables(dataDir + "/Tables", outDir);
            if (tables.ok)
            {
                const DataBuilder::PackResult generated = DataBuilder::PackTables(generatedDir, outDir);
                if (!generated.ok)
                    tables = generated;
                else
                    tables.tables += generated.tables;
            }
            const DataBuilder::PackResult resources =
                tables.ok ? DataBuilder::PackResources(dataDir + "/Resources", outDir) : DataBuilder::PackResult{};
            if (!tables.ok || !resources.ok)
            {
                std::fprintf(stderr, "databuilder: %s\n", (tables.ok ? resources : tables).error.c_str());
                status = 1;
            }
            else
            {
                std::printf("databuilder: %zu files, %d objects, %d bundles loaded back, %d tables, %d text resources "
                            "(%d in %s) into %s\n",
                            report.written.size(), report.objects, report.bundles, tables.tables, resources.tables,
                            report.resources, DataBuilder::kSampleResourcesFile, outDir.c_str());
                if (report.setupMessages > 0)
                    std::printf("databuilder: the global managers' and script components' set-up logged %d messages without a script runtime "
                                "(not shown)\n",
                                report.setupMessages);
            }
        }
    }
    std::error_code removeError;
    std::filesystem::remove_all((std::filesystem::temp_directory_path() / ("nuvex-generated-tables-" + std::to_string(getpid()))), removeError);
    RuntimeCleanup();
    return status;
}
