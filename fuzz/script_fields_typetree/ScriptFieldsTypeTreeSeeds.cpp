// Writes the seed corpus of fuzz_script_fields_typetree: for each of its
// classes, an object written by the sequential write backend (empty and
// filled), read through the class's own tree, little-endian and with the
// byte-swap flag, and once with a few tree mutations.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "fuzz/script_fields_typetree/ScriptFieldsTypeTreeInput.h"

namespace
{
using namespace ScriptFieldTest;

ScriptingObjectPtr ScriptFieldsTreeSeedFilled(int which)
{
    if (which == 0)
    {
        Game::Bench* bench = ScriptNew<Game::Bench>();
        bench->i4 = 4;
        bench->f9 = 9.5f;
        bench->v3 = {1, 2, 3};
        bench->values = ScriptNewArray<int32_t>(3);
        (*bench->values)[2] = 7;
        bench->name = ScriptingStringNew("bench");
        return bench;
    }
    if (which == 1)
    {
        Game::Collections* collections = ScriptNew<Game::Collections>();
        collections->ints = ScriptNewArray<int32_t>(2);
        collections->items = ScriptNewArray<Game::Item*>(2);
        (*collections->items)[0] = ScriptNew<Game::Item>();
        (*collections->items)[0]->label = ScriptingStringNew("first");
        collections->points = ScriptNewArray<Game::Point>(3);
        (*collections->points)[1] = {4, 5};
        collections->intList = ScriptNew<ScriptingListOf<int32_t>>();
        collections->intList->m_Items = ScriptNewArray<int32_t>(2);
        collections->intList->m_Size = 1;
        return collections;
    }
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->text = ScriptingStringNew("rows");
    rows->texts = ScriptNewArray<ScriptingStringPtr>(2);
    (*rows->texts)[1] = ScriptingStringNew("two");
    rows->items = ScriptNewArray<Game::Item*>(1);
    rows->points = ScriptNewArray<Game::Point>(2);
    rows->fixedHolder.buffer = {1, {2, 3, 4}};
    return rows;
}

void ScriptFieldsTreeSeedWrite(const std::string& folder, const std::string& name, uint8_t flags,
                               const std::vector<uint8_t>& prefix, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(flags));
    out.write(reinterpret_cast<const char*>(prefix.data()), static_cast<std::streamsize>(prefix.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
} // namespace

int main(int argc, char** argv)
{
    using namespace scriptfieldstypetreefuzz;
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    const std::string folder = argv[1];
    static const char* const kNames[kClassCount] = {"bench", "collections", "allrows"};
    for (int which = 0; which < kClassCount; ++which)
    {
        const uint8_t classBits = static_cast<uint8_t>(which << kClassShift);
        ScriptingClassPtr klass = ClassOf(classBits);
        const std::vector<uint8_t> empty = WriteScriptObject(ScriptingObjectNew(klass), klass);
        const std::vector<uint8_t> filled = WriteScriptObject(ScriptFieldsTreeSeedFilled(which), klass);
        const std::string name = kNames[which];
        ScriptFieldsTreeSeedWrite(folder, name + "-empty", classBits, {}, empty);
        ScriptFieldsTreeSeedWrite(folder, name + "-filled", classBits, {}, filled);
        ScriptFieldsTreeSeedWrite(folder, name + "-swapped", classBits | kSwap, {}, filled);
        // Two mutations: a size changed, an alignment mark flipped.
        ScriptFieldsTreeSeedWrite(folder, name + "-mutated", classBits | kMutate, {2, 0, 3, 0, 4, 1, 5, 0, 0}, filled);
    }
    ReleasePeers();
    return 0;
}
