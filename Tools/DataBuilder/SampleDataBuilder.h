#pragma once
// The sample-data builder: writes the player's data folder (scenes, the
// global managers file, asset files, the player data archive, asset
// bundles) from readable JSON sources, with the engine's own formats and
// writers, and opens everything it wrote again with the engine's own readers
// before anything reaches the output folder.
//
// Sources (every "*.json" under the source folder, sub-folders included;
// "boot.config" there is copied as it is):
//
//   A serialized file:
//     {"file": "level0", "globalManagers": false,
//      "objects": [{"pathID": 1, "class": "GameObject", "fields": {...}}]}
//   "class" names a class of the type registry; "fields" are named as in the
//   class's type tree (SampleDataEncoder.h gives the value forms; a field
//   left out keeps the class's default). A CodeBehaviour whose "m_Script"
//   names a CodeScript source of a script class this build links is bound
//   to that class before it is encoded, so its tree and "fields" take the
//   script's serialized fields too (the settings asset, a component's
//   settings); each such tree is a type of its own in the file. In the global managers file every
//   manager class the build registers sits at path ID slot + 1; the ones
//   the source leaves out are added with their defaults.
//
//   An archive or a bundle:
//     {"archive": "data.nuvex3d", "compression": "lz4", "members": [...]}
//     {"bundle": "characters", "output": "Bundles/characters.bundle",
//      "compression": "none", "members": ["CAB-characters"],
//      "container": [{"name": "assets/ball.asset", "file": "", "pathID": 2}],
//      "dependencies": ["stadium"], "streamedScenes": false,
//      "sceneHashes": {"Assets/Scenes/Park.nuvex": "BuildPlayer-Park"}}
//   Members name serialized-file sources; they go into the archive, not the
//   folder. A bundle's first member gets the AssetBundle object at path ID
//   1, built from the entries above (each asset's preload range: the asset
//   and the objects it refers to). Compression "none" or "lz4" (chunks of
//   131,072 bytes); the blocks information ends the archive.
//
// Files: format version 17, little-endian, target platform 9, type trees
// stored, the engine's version text, objects ascending by path ID. Each
// object is encoded from its source along its type tree, read into a fresh
// object with ReadObjectFromVector (which must consume the bytes exactly)
// and stored as WriteObjectToVector then writes it.
//
// The check, on every run: each serialized file opened with
// SerializedAssetFile::Open and loaded whole by a fresh persistent manager,
// every object written again and compared byte for byte (a script object's
// native part: its class binds only once a script manager has opened the
// assemblies, which the check does not do); each archive read
// back with ArchiveStorageReader; each bundle loaded with LoadFromMemory
// under the CRC computed here, every container entry found by name. Outputs
// are staged under temporary names and moved into place only when the whole
// check passed; a source error or a failed check leaves the output folder
// as it was.
//
// Main thread, with the engine running (SampleDataEngine.h).
#include <cstdint>
#include <string>
#include <vector>

namespace DataBuilder
{
// A folder of text resources: every regular "*.txt" file under `dir`
// (sub-folders included) becomes a TextAsset of the resources file, found by
// Resources.Load under `prefix` joined with its path without ".txt",
// lower-cased ("Tables" + "BallTuning.txt": "tables/balltuning").
struct SampleResourceFolder
{
    std::string dir;
    std::string prefix;
};

struct SampleDataOptions
{
    std::string sourceDir;
    std::string outDir;
    // Written into kSampleResourcesFile and listed in the ResourceManager
    // of the global managers file (a source entry of the same path is
    // replaced). None: no resources file.
    std::vector<SampleResourceFolder> resources;
};

// The serialized file of the text resources.
constexpr const char* kSampleResourcesFile = "resources.assets";

struct SampleDataReport
{
    bool ok = false;
    // The failure: "<source file>: <JSON path>: <what>" for a source
    // error, "check: <file> path ID <n>: <what>" for a failed check.
    std::string error;
    // The outputs, relative to the output folder, in the order written.
    std::vector<std::string> written;
    int32_t objects = 0;  // objects written (and checked)
    int32_t bundles = 0;  // bundles loaded back
    int32_t resources = 0;  // text resources written into kSampleResourcesFile
    // Errors the global managers' post-load set-up logged in the check
    // (the script manager's, without a script runtime); not failures.
    int32_t setupMessages = 0;
};

SampleDataReport BuildSampleData(const SampleDataOptions& options);
} // namespace DataBuilder
