// Writes the seed corpus of the json_read target into the folder given on
// the command line: texts the JSON utility writes for the test class with
// every row (empty and filled, compact and indented), and a few hand-shaped
// variants the reader must also take (old gradient keys, renamed shapes,
// wrong node types, non-finite numbers).
#include <cstdio>
#include <string>
#include "Modules/JSONSerialize/JsonUtility.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
void JsonReadSeedsWrite(const std::string& folder, const char* name, const std::string& text)
{
    const std::string path = folder + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    using namespace ScriptFieldTest;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    BuildJSONTransferBackends();
    const std::string folder = argv[1];
    Game::Everything* empty = ScriptNew<Game::Everything>();
    JsonReadSeedsWrite(folder, "empty_object.json", ScriptingStringToUtf8(ToJsonInternal(empty, false)));
    Game::Everything* filled = ScriptNew<Game::Everything>();
    filled->flag = true;
    filled->number = -12;
    filled->real = 0.1f;
    filled->text = ScriptingStringNew("tab\t\"quote\"");
    filled->longValue = -5000000000LL;
    filled->ints = ScriptNewArray<int32_t>(3);
    filled->points = ScriptNewArray<Game::Point>(2);
    filled->items = ScriptNewArray<Game::Item*>(2);
    filled->texts = ScriptNewArray<ScriptingStringPtr>(1);
    JsonReadSeedsWrite(folder, "filled_compact.json", ScriptingStringToUtf8(ToJsonInternal(filled, false)));
    JsonReadSeedsWrite(folder, "filled_pretty.json", ScriptingStringToUtf8(ToJsonInternal(filled, true)));
    JsonReadSeedsWrite(folder, "old_gradient.json",
                       "{\"gradient\": {\"key0\": {\"r\": 255, \"g\": 0, \"b\": 0, \"a\": 255}, \"m_NumColorKeys\": 0}, "
                       "\"curve\": {\"m_Curve\": [{\"time\": 1, \"value\": NaN}]}}");
    JsonReadSeedsWrite(folder, "wrong_types.json",
                       "{\"ints\": 5, \"items\": \"x\", \"points\": null, \"flag\": \"TRUE\", \"number\": 1e300, "
                       "\"real\": -Infinity, \"texture\": {\"m_FileID\": 7}, \"fixedHolder\": {\"buffer\": [1, 2, 3, 4, 5]}}");
    JsonReadSeedsWrite(folder, "not_an_object.json", "[1, 2, {\"a\": []}]");
    return 0;
}
