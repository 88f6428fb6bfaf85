#pragma once
// Test helpers of the data tables: text assets held in memory, installed as
// the asset loader's source while a ScopedTableAssets lives.
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLogRecorder.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace DataTableTesting
{
class ScopedTableAssets : public Game::ITextAssetSource
{
public:
    ScopedTableAssets() { Game::SetTextAssetSource(this); }
    ~ScopedTableAssets() override { Game::SetTextAssetSource(nullptr); }
    ScopedTableAssets(const ScopedTableAssets&) = delete;
    ScopedTableAssets& operator=(const ScopedTableAssets&) = delete;

    void Set(const std::string& name, const std::string& bytes) { m_Assets[name] = bytes; }
    void Remove(const std::string& name) { m_Assets.erase(name); }
    int Requests() const { return m_Requests; }

    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) override
    {
        ++m_Requests;
        if (kind != Game::AssetLoader::kTableTextKind || (folder != nullptr && ScriptingStringLength(folder) != 0))
            return nullptr;
        return Find(name);
    }
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override
    {
        ++m_Requests;
        return Find(path);
    }

private:
    ScriptingArrayOf<uint8_t>* Find(ScriptingStringPtr name)
    {
        auto it = m_Assets.find(name != nullptr ? ScriptingStringToUtf8(name) : std::string());
        if (it == m_Assets.end())
            return nullptr;
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int>(it->second.size()));
        if (!it->second.empty())
            std::memcpy(bytes->Begin(), it->second.data(), it->second.size());
        return bytes;
    }

    std::map<std::string, std::string> m_Assets;
    int m_Requests = 0;
};

// The engine's integer random range as the tables' tests draw it: one
// stand-in native for the whole test executable (a binding keeps the first
// native it finds), answering the next draw a test sets, or min for an
// empty range as the engine does; it records every (min, max) asked.
struct RandomRangeStandIn
{
    int32_t nextDraw = 0;
    std::vector<std::pair<int32_t, int32_t>> calls;

    static RandomRangeStandIn& Install()
    {
        static RandomRangeStandIn s_StandIn;
        static const bool s_Registered = [] {
            AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&Draw));
            return true;
        }();
        (void)s_Registered;
        return s_StandIn;
    }

private:
    static int32_t Draw(int32_t min, int32_t max)
    {
        RandomRangeStandIn& standIn = Install();
        standIn.calls.emplace_back(min, max);
        return max <= min ? min : standIn.nextDraw;
    }
};

inline ScriptingStringPtr Text(const char* utf8)
{
    return ScriptingStringNew(utf8);
}

inline std::string Utf8(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("(null)");
}
}  // namespace DataTableTesting
