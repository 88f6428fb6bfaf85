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

// The engine's integer random range answered by the test while one lives:
// every draw returns the value set last and records its bounds. The
// binding is installed once per executable (the engine resolves it once);
// without a ScriptedRandom alive a draw answers `min`.
class ScriptedRandom
{
public:
    ScriptedRandom()
    {
        static const bool installed = [] {
            AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&Draw));
            return true;
        }();
        (void)installed;
        Current() = this;
    }
    ~ScriptedRandom() { Current() = nullptr; }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void SetNext(int32_t value) { m_Next = value; }
    int Calls() const { return m_Calls; }
    int32_t LastMin() const { return m_LastMin; }
    int32_t LastMax() const { return m_LastMax; }

private:
    static ScriptedRandom*& Current()
    {
        static ScriptedRandom* current = nullptr;
        return current;
    }
    static int32_t Draw(int32_t min, int32_t max)
    {
        ScriptedRandom* self = Current();
        if (self == nullptr)
            return min;
        ++self->m_Calls;
        self->m_LastMin = min;
        self->m_LastMax = max;
        return self->m_Next;
    }

    int32_t m_Next = 0;
    int m_Calls = 0;
    int32_t m_LastMin = 0;
    int32_t m_LastMax = 0;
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
