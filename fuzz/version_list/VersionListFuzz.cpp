// Fuzz target: any bytes as a bundle version document read by
// AssetLoader.ParseVersionList through a stream reader. A document it
// refuses must leave the previous list whole; an accepted one is walked by
// every lookup.
#include <cstdint>
#include <cstdlib>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/BundleVersionList.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "fuzz/version_list/VersionListFuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    VersionListFuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    Game::AssetLoader* loader = Game::AssetLoader::get_Instance();
    Game::BundleVersionList* list = loader->get_VersionList();
    // The previous list: one known entry.
    Game::BundleVersionEntry* kept = ScriptNew<Game::BundleVersionEntry>();
    kept->name = ScriptingStringNew("kept");
    list->m_Entries = ScriptListNew<Game::BundleVersionEntry*>(1);
    ScriptListAdd(list->m_Entries, kept);
    ScriptingListOf<Game::BundleVersionEntry*>* before = list->m_Entries;

    auto* bytes = ScriptNewArray<uint8_t>(static_cast<int>(size));
    if (size > 0)
        std::memcpy(bytes->Begin(), data, size);
    auto* stream = ScriptNew<ScriptingMemoryStream>();
    stream->Construct(bytes);
    auto* reader = ScriptNew<ScriptingStreamReader>();
    reader->Construct(stream, true);
    bool parsed = false;
    try
    {
        parsed = loader->ParseVersionList(reader);
    }
    catch (const ScriptingManagedException&)
    {
        if (list->m_Entries != before || list->get_Count() != 1 || list->GetAt(0) != kept)
            abort();  // a refused document changed the list
        return 0;
    }
    if (!parsed)
        return 0;
    for (int32_t i = 0; i < list->get_Count(); ++i)
    {
        Game::BundleVersionEntry* entry = list->GetAt(i);
        if (entry == nullptr || entry->dependencies == nullptr)
            abort();  // entries and their dependency lists are never null
        if (list->FindByName(entry->name) == nullptr || list->FindById(entry->id) == nullptr ||
            list->FindByHash(entry->get_Hash()) == nullptr)
            abort();  // every entry is found by its own keys
        entry->HasSize();
        entry->HasDependencies();
        if (Game::BundleVersionEntry::IsSafeFileName(entry->get_FileName()) != (Game::AssetLoader::BundleFilePath(entry->get_FileName()) != nullptr))
            abort();
    }
    return 0;
}
