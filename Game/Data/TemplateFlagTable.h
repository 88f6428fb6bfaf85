#pragma once
// Player template ids (a player's template id, also the key of the model
// part rows) marked as flagged or not. Flagged templates are the ones the
// search filter offers as choices and the player filters let through
// (listing own players among them).
//
// A one-column row raises ArgumentOutOfRangeException ("index"), a bad
// number FormatException or OverflowException; the load ends there keeping
// what was read. A missing asset makes the load answer false. Repeated ids
// stay in the list.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TemplateFlagRow : public ScriptingObject
{
public:
    int32_t m_TemplateId;  // 0
    bool m_Flagged;        // 1: greater than 0
};

class TemplateFlagTable : public Singleton<TemplateFlagTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TemplateFlagTable";
    ScriptingListOf<TemplateFlagRow*>* m_Rows;

    void Construct();
    // The type name.
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // A new list of the flagged rows themselves, file order.
    static ScriptingListOf<TemplateFlagRow*>* GetFlaggedRows();
    // The flag of the first row with the id; false when none has it.
    static bool IsFlagged(int32_t templateId);
};
}  // namespace Game
