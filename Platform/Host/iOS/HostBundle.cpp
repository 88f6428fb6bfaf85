#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/BundlePath.h"
#include "Platform/Host/iOS/HostUserDefaults.h"
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
struct HostBundleState
{
    bool folderSet = false;
    std::string folder;
    std::unique_ptr<HostUserDefaults> info;  // read on first use
};
HostBundleState& HostBundle()
{
    static HostBundleState s_State;
    return s_State;
}

const HostDefaultsValue* HostBundleInfoValue(const char* key)
{
    if (key == nullptr)
        return nullptr;
    HostBundleState& state = HostBundle();
    if (state.info == nullptr)
    {
        const std::string folder = NSBundleMainBundlePath();
        // An empty path keeps the store in memory; a missing file leaves it
        // empty, and a damaged entry is skipped with a line on stderr.
        state.info = std::make_unique<HostUserDefaults>(folder.empty() ? std::string() : folder + "/" + kHostBundleInfoFileName);
    }
    return state.info->Find(key);
}

bool HostBundleTextAsInteger(const std::string& text, int64_t& out)
{
    if (text == "YES" || text == "true")
        out = 1;
    else if (text == "NO" || text == "false")
        out = 0;
    else
    {
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || end == text.c_str())
            return false;
        out = value;
    }
    return true;
}
} // namespace

std::string NSBundleMainBundlePath()
{
    HostBundleState& state = HostBundle();
    return state.folderSet ? state.folder : FindExecutableFolder();
}

void SetNSBundleMainBundlePath(const std::string& folder)
{
    HostBundleState& state = HostBundle();
    state.folderSet = !folder.empty();
    state.folder = folder;
    state.info.reset();
}

std::string NSBundlePathForResource(const char* name, const char* type)
{
    const std::string folder = NSBundleMainBundlePath();
    if (folder.empty() || name == nullptr || *name == '\0')
        return std::string();
    std::string path = folder + "/" + name;
    if (type != nullptr && *type != '\0')
        path += std::string(".") + type;
    std::error_code error;
    return std::filesystem::exists(path, error) ? path : std::string();
}

bool NSBundleInfoHasKey(const char* key)
{
    return HostBundleInfoValue(key) != nullptr;
}

bool NSBundleInfoString(const char* key, std::string& out)
{
    const HostDefaultsValue* value = HostBundleInfoValue(key);
    if (value == nullptr || value->kind != HostDefaultsValue::kString)
        return false;
    out = value->text;
    return true;
}

bool NSBundleInfoInteger(const char* key, int64_t& out)
{
    const HostDefaultsValue* value = HostBundleInfoValue(key);
    if (value == nullptr)
        return false;
    if (value->kind == HostDefaultsValue::kString)
        return HostBundleTextAsInteger(value->text, out);
    out = value->typeCode == 'q' ? value->integer : static_cast<int64_t>(value->real);
    return true;
}

bool NSBundleInfoBool(const char* key, bool& out)
{
    int64_t number = 0;
    if (!NSBundleInfoInteger(key, number))
        return false;
    out = number != 0;
    return true;
}

bool NSBundleInfoArray(const char* key, std::vector<std::string>& out)
{
    std::string text;
    if (!NSBundleInfoString(key, text))
        return false;
    out.clear();
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}
