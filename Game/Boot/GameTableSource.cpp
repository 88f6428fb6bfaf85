#include "Game/Boot/GameTableSource.h"
#include <cstring>
#include "Game/Data/TextTableReader.h"

namespace Game
{
ScriptingArrayOf<uint8_t>* GameTableSource::LoadAsset(int32_t kind, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    if (kind == AssetLoader::kTableTextKind)
        m_LastAsked = name != nullptr ? ScriptingStringToUtf8(name) : std::string();
    ScriptingArrayOf<uint8_t>* bytes = m_Engine.LoadAsset(kind, folder, name);
    if (kind != AssetLoader::kTableTextKind)
        return bytes;
    if (bytes == nullptr)
    {
        if (m_FirstMissing.empty())
            m_FirstMissing = m_LastAsked;
        return nullptr;
    }
    ++m_TablesRead;
    m_RowsRead += CountRows(bytes->Begin(), bytes->Length());
    return bytes;
}

ScriptingArrayOf<uint8_t>* GameTableSource::LoadResource(ScriptingStringPtr path)
{
    return m_Engine.LoadResource(path);
}

void GameTableSource::Clear()
{
    m_TablesRead = 0;
    m_RowsRead = 0;
    m_LastAsked.clear();
    m_FirstMissing.clear();
}

int64_t GameTableSource::CountRows(const uint8_t* bytes, int64_t length)
{
    int64_t at = 0;
    if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        at = 3;
    int64_t rows = 0;
    bool first = true;
    while (at < length)
    {
        int64_t end = at;
        while (end < length && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end == at)
            break;  // a line of zero characters ends the table
        const size_t markerLength = std::strlen(TextTableReader::kVersionMarker);
        const bool version = first && static_cast<size_t>(end - at) >= markerLength &&
                             std::memcmp(bytes + at, TextTableReader::kVersionMarker, markerLength) == 0;
        if (!version)
            ++rows;
        first = false;
        at = end;
        if (at < length && bytes[at] == '\r')
            ++at;
        if (at < length && bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\n'))
            ++at;
    }
    return rows;
}

GameTableSource& GetGameTableSource()
{
    static GameTableSource s_Source;
    return s_Source;
}
}  // namespace Game
