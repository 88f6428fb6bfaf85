#pragma once
// Packs the game's sample data tables (Data/Tables/<name>.txt, one text
// file per table) into a data folder where the game's table loader finds
// them as text assets of kind 5 by name.
//
// The least packing: every table's text is copied byte for byte to
// <out>/Tables/<name>.txt, the layout that Game::FolderTextAssetSource
// reads. When the asset loader and its bundles land, this step writes the
// tables as TextAsset objects into the bundle the loader opens for kind 5
// instead.
#include <string>

namespace DataBuilder
{
struct PackResult
{
    bool ok = false;
    int tables = 0;
    std::string error;  // what failed, when not ok
};

// Every regular "*.txt" file of `tablesDir` (not its sub-folders) goes to
// `outDir`/Tables/. `outDir` is made when missing; existing tables there
// are replaced.
PackResult PackTables(const std::string& tablesDir, const std::string& outDir);

// The game's text resources (Data/Resources/<path>.txt, such as the
// fallback texts and the app configuration): every regular "*.txt" file
// under `resourcesDir`, sub-folders included, goes to
// `outDir`/Resources/<path>.txt, where Game::FolderTextAssetSource reads a
// resource path. `tables` counts the files copied.
PackResult PackResources(const std::string& resourcesDir, const std::string& outDir);
}  // namespace DataBuilder
