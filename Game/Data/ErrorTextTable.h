#pragma once
// ErrorTextTable: the text a failure popup shows for a server result code,
// rows of (code, text, a number) keyed by the code. A repeated code stops
// the load keeping the rows read before; a short row or a bad number ends
// it the same way; a missing asset makes the load answer false. GetText
// of a code without a row logs one GameLog.ErrorFormat entry and answers
// null.
//
// The table answers ResultCode.GetMessage's lookups (the error text and
// the localized generic text): they are installed when the library loads.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ErrorTextRow : public ScriptingObject
{
public:
    int32_t m_Code;
    ScriptingStringPtr m_Text;
    int32_t m_Value;
};

class ErrorTextTable : public Singleton<ErrorTextTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ErrorTextTable";
    DataTableMap* m_Rows;

    void Construct();
    // "ErrorTextTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    static ErrorTextRow* GetRow(int32_t code);
    // The row's text; null without a row.
    static ScriptingStringPtr GetText(int32_t code);
    static int32_t get_Count();
};
}  // namespace Game
