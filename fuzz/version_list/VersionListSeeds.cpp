// Writes the seed corpus of the version_list target into the folder given on
// the command line. The documents are written by the game's JSON file
// writer (Game::JsonWriter, the JSON utility's text of a record holding the
// entries); the version document is that record's array, cut out of the
// written file. The record itself is kept as a seed the reader refuses, and
// a few hand-shaped variants follow.
#include <cstdio>
#include <string>
#include "Game/Core/BundleVersionList.h"
#include "Game/Core/JsonWriter.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "fuzz/version_list/VersionListFuzzSetup.h"

namespace
{
Game::BundleVersionEntry* VersionListSeedEntry(const char* name, int32_t id, const char* hash, int32_t size, const char* dependency)
{
    ScriptingArrayOf<ScriptingStringPtr>* dependencies = ScriptNewArray<ScriptingStringPtr>(dependency != nullptr ? 1 : 0);
    if (dependency != nullptr)
        dependencies->Begin()[0] = ScriptingStringNew(dependency);
    Game::BundleVersionEntry* entry = ScriptNew<Game::BundleVersionEntry>();
    entry->Construct(ScriptingStringNew("ui"), ScriptingStringNew(name), 2, id, ScriptingStringNew(hash), 3735928559LL, size,
                     1765900800LL, 1, dependencies, size > 0);
    return entry;
}

std::string VersionListSeedRead(const std::string& path)
{
    core::string text;
    return ReadFileToString(text, path.c_str()) ? std::string(text.c_str(), text.size()) : std::string();
}

void VersionListSeedWrite(const std::string& path, const std::string& text)
{
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// Writes the record through the game's writer, keeps it as a seed, and
// writes its "items" array as the version document seed.
void VersionListSeedDocument(const std::string& folder, const char* name, std::initializer_list<Game::BundleVersionEntry*> entries)
{
    Game::BundleVersionDocument* document = ScriptNew<Game::BundleVersionDocument>();
    document->items = ScriptNewArray<Game::BundleVersionEntry*>(static_cast<int>(entries.size()));
    int i = 0;
    for (Game::BundleVersionEntry* e : entries)
        document->items->Begin()[i++] = e;
    const std::string recordName = std::string(name) + "_record.json";
    if (!Game::JsonWriter::WriteFile(document, ScriptingStringNew(folder.c_str()), ScriptingStringNew(recordName.c_str())))
        return;
    const std::string record = VersionListSeedRead(folder + "/" + recordName);
    const size_t open = record.find('[');
    const size_t close = record.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        VersionListSeedWrite(folder + "/" + name + ".json", record.substr(open, close - open + 1));
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    VersionListFuzz::Start();
    CreateFileSystem();
    const std::string folder = argv[1];
    VersionListSeedDocument(folder, "empty", {});
    VersionListSeedDocument(folder, "one", {VersionListSeedEntry("prefabs_ui", 101, "0f1e2d3c4b5a69788796a5b4c3d2e1f0", 524288, "sprites_common")});
    VersionListSeedDocument(folder, "three",
                            {VersionListSeedEntry("prefabs_ui", 101, "0f1e2d3c4b5a69788796a5b4c3d2e1f0", 524288, "sprites_common"),
                             VersionListSeedEntry("sprites_common", 102, "00112233445566778899aabbccddeeff", 262144, nullptr),
                             VersionListSeedEntry("../escape", 103, "zz", 0, "a/b")});
    // Hand-shaped variants: wrong member types, null elements and names,
    // deep nesting, values that are no entries, text around the array.
    VersionListSeedWrite(folder + "/wrong_types.json",
                         "[{\"name\":\"a\"},{\"name\":\"a\",\"id\":\"x\"},{\"dependencies\":5},"
                         "{\"dependencies\":[1,null,{\"a\":1}]},{\"name\":null},{\"hash\":123}]");
    VersionListSeedWrite(folder + "/nested.json", "[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]");
    VersionListSeedWrite(folder + "/scalars.json", "[1, \"x\", true, null, 2.5e400]");
    VersionListSeedWrite(folder + "/trailing.json", "[{\"name\":\"a\"}], \"items\": [{\"name\":\"b\"}]");
    DestroyFileSystem();
    return 0;
}
