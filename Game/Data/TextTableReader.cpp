#include "Game/Data/TextTableReader.h"
#include "Game/Data/TableRow.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace
{
ScriptingObjectArray* TextTableReaderArgs(ScriptingStringPtr a, ScriptingStringPtr b)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(b != nullptr ? 2 : 1);
    args->Begin()[0] = a;
    if (b != nullptr)
        args->Begin()[1] = b;
    return args;
}
}  // namespace

namespace Game
{
bool TextTableReader::OpenBytes(ScriptingArrayOf<uint8_t>* bytes)
{
    m_Stream = ScriptNew<ScriptingMemoryStream>();
    m_Stream->Construct(bytes);
    m_Reader = ScriptNew<ScriptingStreamReader>();
    m_Reader->Construct(m_Stream, true);
    return true;
}

bool TextTableReader::Open(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    ScriptingArrayOf<uint8_t>* bytes = AssetLoader::LoadTextAssetBytes(AssetLoader::kTableTextKind, ScriptingStringNew(""), assetName);
    if (bytes == nullptr)
    {
        GameLog::ErrorFormat(ScriptingStringNew("{0}: the table asset \"{1}\" is missing"), TextTableReaderArgs(label, assetName));
        return false;
    }
    return OpenBytes(bytes);
}

bool TextTableReader::OpenPath(ScriptingStringPtr path)
{
    ScriptingArrayOf<uint8_t>* bytes = AssetLoader::LoadResourceTextBytes(path);
    if (bytes == nullptr)
    {
        GameLog::ErrorFormat(ScriptingStringNew("The table text \"{0}\" is missing"), TextTableReaderArgs(path, nullptr));
        return false;
    }
    return OpenBytes(bytes);
}

bool TextTableReader::ReadRow(ScriptingListOf<ScriptingStringPtr>*& columns)
{
    columns = nullptr;
    if (m_Reader == nullptr)
        return false;
    // The columns are cut straight from the decoder's buffer: no string of
    // the whole line is made.
    const char16_t* units = nullptr;
    int32_t length = 0;
    if (!m_Reader->ReadLineUnits(units, length) || length == 0)
        return false;
    int32_t separators = 0;
    for (int32_t i = 0; i < length; ++i)
        separators += units[i] == kColumnSeparator ? 1 : 0;
    ScriptingListOf<ScriptingStringPtr>* row = ScriptListNew<ScriptingStringPtr>(separators + 1);
    int32_t start = 0;
    for (int32_t i = 0; i <= length; ++i)
    {
        if (i < length && units[i] != kColumnSeparator)
            continue;
        ScriptListAdd(row, ScriptingStringNewUTF16(units + start, i - start));
        start = i + 1;
    }
    columns = row;
    return true;
}

bool TextTableReader::ReadRowInto(TableRow& row)
{
    row.Clear();
    if (m_Reader == nullptr)
        return false;
    const char16_t* units = nullptr;
    int32_t length = 0;
    if (!m_Reader->ReadLineUnits(units, length) || length == 0)
        return false;
    row.Assign(units, length, kColumnSeparator);
    return true;
}

bool TextTableReader::ReadLine(ScriptingStringPtr& line)
{
    line = nullptr;
    if (m_Reader == nullptr)
        return false;
    line = m_Reader->ReadLine();
    return line != nullptr && ScriptingStringLength(line) > 0;
}

bool TextTableReader::ReadVersion(int32_t& version)
{
    version = 0;
    ScriptingStringPtr first = m_Reader != nullptr ? m_Reader->ReadLine() : nullptr;
    if (first != nullptr && ScriptingStringLength(first) >= 4)
    {
        const char16_t* units = ScriptingStringChars(first);
        bool marked = true;
        for (int32_t i = 0; i < 4; ++i)
            marked = marked && units[i] == static_cast<char16_t>(kVersionMarker[i]);
        if (marked)
        {
            version = ScriptParseInt32(units + 4, ScriptingStringLength(first) - 4);
            return true;
        }
    }
    if (m_Stream != nullptr)
    {
        m_Stream->Seek(0, ScriptingSeekOrigin::Begin);
        m_Reader = ScriptNew<ScriptingStreamReader>();
        m_Reader->Construct(m_Stream, true);
    }
    return false;
}

void TextTableReader::Close()
{
    if (m_Reader != nullptr)
    {
        m_Reader->Close();
        m_Reader = nullptr;
    }
    if (m_Stream != nullptr)
        m_Stream = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TextTableReader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TextTableReader");
NUVEX_SCRIPT_FIELD(Game::TextTableReader, m_Stream, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TextTableReader, m_Reader, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, get_Stream);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, set_Stream);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, get_Reader);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, set_Reader);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, Open);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, OpenPath);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, ReadRow);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, ReadLine);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, ReadVersion);
NUVEX_SCRIPT_METHOD(Game::TextTableReader, Close);
