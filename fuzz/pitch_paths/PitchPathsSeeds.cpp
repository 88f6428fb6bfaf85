// Writes the seed corpus of the pitch_paths target into the folder named on
// the command line, through the editing set's own Save: an empty set, a set
// of one record without points, and sets of records with 4 and 10 points;
// then a few texts in the format's corners (CR LF line ends, a count larger
// than the text, a cut record).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "Game/Match/Ball/PitchPathRecordSet.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
ScriptingArrayOf<NuvexEngine::Vector3>* PitchPathsSeedPoints(int n, float bend)
{
    auto* points = ScriptNewArray<NuvexEngine::Vector3>(n);
    for (int i = 0; i < n; ++i)
        points->Begin()[i] = NuvexEngine::Vector3(bend * i * i * 0.01f, 1.8f - 0.1f * i, 18.44f - 18.44f * i / (n - 1));
    return points;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Game::PitchPathRecordSet::s_SaveFolder = out.string();

    try
    {
    auto* set = ScriptNew<Game::PitchPathRecordSet>();
    set->Save(ScriptingStringNew("empty-set"));
    set->AddEmpty(ScriptingStringNew("no points"));
    set->Save(ScriptingStringNew("one-empty-record"));
    set->Clear();
    set->Add(ScriptingStringNew("Fastball"), 4, PitchPathsSeedPoints(4, 0.0f), PitchPathsSeedPoints(4, 1.0f), 0.95f, 0.9f, 0.2f, 0.8f, 1.0f);
    set->Add(ScriptingStringNew("Curve ball"), 10, PitchPathsSeedPoints(10, -3.0f), PitchPathsSeedPoints(10, 2.5f), 0.97f, 0.93f, 0.1f, 0.6f,
             1.15f);
    set->Add(ScriptingStringNew("Fastball"), 6, PitchPathsSeedPoints(6, 0.5f), PitchPathsSeedPoints(6, 0.7f), 1.0f, 1.0f, 0.0f, 1.0f, 0.9f);
    set->Save(ScriptingStringNew("three-records"));

    std::ifstream in(out / "three-records", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(out / "three-records-crlf", std::ios::binary) << crlf;
    std::ofstream(out / "three-records-cut", std::ios::binary) << text.substr(0, text.size() / 2);
    std::ofstream(out / "count-past-the-end", std::ios::binary) << "1\n2147483647\n1000001\nHuge\n2147483647\n";
    std::ofstream(out / "not-a-number", std::ios::binary) << "1\n1\n1000001\nBad\n1\n0.5\nx\n";
    }
    catch (const ScriptingManagedException& error)
    {
        std::fprintf(stderr, "%s: %s\n", ScriptingClassGetName(ScriptingObjectGetClass(error.GetException())), ScriptingExceptionGetMessage(error.GetException()));
        return 1;
    }
    return 0;
}
