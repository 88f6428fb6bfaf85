// The host's user-defaults file read from any bytes: damaged entries are
// skipped, and what was read saves and reads back to the same entries.
#include "Platform/Host/iOS/HostUserDefaults.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HostUserDefaults defaults("");
    size_t count = defaults.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
    std::string saved = defaults.SaveToText();
    HostUserDefaults reloaded("");
    size_t again = reloaded.LoadFromText(saved);
    // Keys read twice count once, so the saved form may hold fewer entries.
    if (again > count || reloaded.SaveToText() != saved)
        abort();
    return 0;
}
