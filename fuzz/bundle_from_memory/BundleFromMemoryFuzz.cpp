// Fuzz target: any bytes handed to LoadFromMemory as an asset bundle, once
// without a CRC and once with a fixed one. Every input must end with a result
// code or a loaded bundle (then unloaded again): never a crash, a hang or an
// allocation the input's own bytes do not back.
//
// The engine is set up once the way the bundle load tests set it up (object
// model, the stored test classes, memory and bundle file systems, the
// persistent manager, the bundle registry); no cache is installed, so the
// data goes to "mem:/".
#include <cstdarg>
#include <cstdint>
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Logging/LogAssert.h"

namespace
{
bool BundleFromMemoryQuietLog(int, const char*, va_list)
{
    return false;
}

class BundleFromMemoryEngine : public bundleloadtests::AssetBundleLoadTest
{
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    // The fixture records every log entry; one input's entries are not kept
    // for the next, or the record alone would grow without end.
    void ForgetLog() { m_Log.Clear(); }
};

BundleFromMemoryEngine* s_BundleFromMemoryEngine = nullptr;

void BundleFromMemoryLoad(const uint8_t* data, size_t size, uint32_t crc)
{
    if (AssetBundle* bundle = LoadFromMemory(data, size, crc))
        bundle->Unload(true, true);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&BundleFromMemoryQuietLog);
    s_BundleFromMemoryEngine = new BundleFromMemoryEngine();
    s_BundleFromMemoryEngine->Start();
    SetLogConsoleCallback(&BundleFromMemoryQuietLog);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BundleFromMemoryLoad(data, size, 0);
    BundleFromMemoryLoad(data, size, 0x5EED1234u);
    s_BundleFromMemoryEngine->ForgetLog();
    return 0;
}
