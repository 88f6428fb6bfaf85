#pragma once
// Four small tables of the usual pattern, read by screens and the UI
// framework's text checks:
// - KeyedPairTable: rows keyed by column 1 (columns 0, 1 and 6 read, so a
//   row needs seven); a later row with a key already present is skipped.
// - TextIdTable: a localized text id (column 1) by key (column 0); a
//   repeated key stops the load.
// - SixColumnTable: rows keyed by column 1 with a text id, a text and three
//   further numbers; a repeated key stops the load.
// - WordListTable: words (column 1) in file order, matched as substrings.
//
// A short row raises ArgumentOutOfRangeException ("index"), a bad number
// FormatException or OverflowException; the load ends there keeping the
// rows read before. A missing asset makes the load answer false. A lookup
// that finds nothing logs one GameLog.ErrorFormat entry (the table's
// Describe text, the key) and answers null.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class KeyedPairRow : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Key;
    int32_t m_Seventh;
};

class KeyedPairTable : public Singleton<KeyedPairTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "KeyedPairTable";
    DataTableMap* m_Rows;

    void Construct();
    // "KeyedPairTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static KeyedPairRow* Get(int32_t key);
    static int32_t get_Count();
};

class TextIdRow : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_TextId;
};

class TextIdTable : public Singleton<TextIdTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TextIdTable";
    DataTableMap* m_Rows;

    void Construct();
    // "TextIdTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static TextIdRow* GetRow(int32_t key);
    // LocalizedText.Get of the key's text id; null when the key is missing.
    static ScriptingStringPtr GetText(int32_t key);
};

class SixColumnRow : public ScriptingObject
{
public:
    int32_t m_First;
    int32_t m_Key;
    int32_t m_TextId;
    int32_t m_Fourth;
    ScriptingStringPtr m_Text;
    int32_t m_Sixth;
};

class SixColumnTable : public Singleton<SixColumnTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SixColumnTable";
    DataTableMap* m_Rows;

    void Construct();
    // "SixColumnTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static SixColumnRow* Get(int32_t key);
};

class WordListRow : public ScriptingObject
{
public:
    int32_t m_Number;
    ScriptingStringPtr m_Word;
};

class WordListTable : public Singleton<WordListTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "WordListTable";
    ScriptingListOf<WordListRow*>* m_Rows;

    void Construct();
    // "WordListTable (<rows> words)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // True when the text holds the word of any row as a substring (rows
    // tried in file order); false for a null text and an empty list.
    static bool ContainsAnyWord(ScriptingStringPtr text);
    static int32_t get_Count();
};
}  // namespace Game
