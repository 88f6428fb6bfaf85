#pragma once
// GameTableSource: where the game's tables come from at start-up. It hands
// every request to the asset loader's engine source (ResourcesTextAssetSource:
// Resources.Load through AssetLoader in bundle mode 0) and keeps what a
// start-up report and a failed start-up need: the tables and rows read, the
// last table asked for (the one a malformed table's exception comes from)
// and the first table that was missing.
#include <cstdint>
#include <string>
#include "Game/Core/AssetLoader.h"

namespace Game
{
class GameTableSource : public ITextAssetSource
{
public:
    ScriptingArrayOf<uint8_t>* LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name) override;
    ScriptingArrayOf<uint8_t>* LoadResource(ScriptingStringPtr path) override;

    // Table assets found, and their rows (lines up to the first empty one,
    // without a leading version line).
    int32_t get_TablesRead() const { return m_TablesRead; }
    int64_t get_RowsRead() const { return m_RowsRead; }
    const std::string& get_LastAsked() const { return m_LastAsked; }
    const std::string& get_FirstMissing() const { return m_FirstMissing; }
    void Clear();

    // The rows of a table text as TextTableReader reads it.
    static int64_t CountRows(const uint8_t* bytes, int64_t length);

private:
    ResourcesTextAssetSource m_Engine;
    int32_t m_TablesRead = 0;
    int64_t m_RowsRead = 0;
    std::string m_LastAsked;
    std::string m_FirstMissing;
};

// The process's source: installed by the game's start-up component.
GameTableSource& GetGameTableSource();
}  // namespace Game
