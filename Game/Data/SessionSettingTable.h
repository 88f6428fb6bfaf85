#pragma once
// SessionSettingTable: the kits a club's players wear, keyed by kit id. A
// kit names its texture and the part ids (AppearanceItemTable ids; 0 or less
// for none) that dress a player where his own outfit row leaves a category
// to the kit. One row per line, 38 + 5n columns:
//
//   0 kit id, 1 kit value, 2 kit texture name,
//   3-14 the per-kit-slot ids of categories 10, 11, 4 and 5 (three each,
//        category by category), 15 the category 9 default,
//   16-22 category 100 of mode 0 (two ids), mode 1 (one), mode 2 (two),
//         then the category 101 and 102 defaults,
//   23-32 category 300 of modes 0 and 1, then the 301 to 308 defaults,
//   33-36 the category 400 to 403 defaults,
//   37 n, then n kit-slot entries of five ids: category 2, category 3 of
//      mode 1, and three category 3 ids of mode 0.
//
// A short row raises ArgumentOutOfRangeException, a bad number
// FormatException, a repeated kit id ArgumentException; a count its row
// cannot hold (or a negative one) raises FormatException before anything
// is sized by it. The load stops there keeping the rows before.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class KitSlotEntry : public ScriptingObject
{
public:
    static constexpr int32_t kCount = 5;
    // Category 2, category 3 of mode 1, three category 3 ids of mode 0.
    ScriptingArrayOf<int32_t>* m_Ids;
    void Construct();
};

class SessionSettingRow : public ScriptingObject
{
public:
    static constexpr int32_t kTripleCount = 4;
    static constexpr int32_t kIds100Count = 7;
    static constexpr int32_t kIds300Count = 10;
    static constexpr int32_t kIds400Count = 4;
    static constexpr int32_t kHeadColumns = 38;

    int32_t m_Id;
    int32_t m_KitValue;
    ScriptingStringPtr m_TextureName;
    // Triple t (categories 10, 11, 4, 5) at 3t to 3t + 2.
    ScriptingArrayOf<int32_t>* m_Triples;
    int32_t m_Default9;
    ScriptingArrayOf<int32_t>* m_Ids100;
    ScriptingArrayOf<int32_t>* m_Ids300;
    ScriptingArrayOf<int32_t>* m_Ids400;
    ScriptingArrayOf<KitSlotEntry*>* m_SlotEntries;

    void Construct();
};

class SessionSettingTable : public Singleton<SessionSettingTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionSettingTable";

    DataTableMap* m_Rows;

    void Construct();

    // "SessionSettingTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The kit of the id; null (logged with the table's name and the id)
    // when missing.
    static SessionSettingRow* Get(int32_t kitId);
    static DataTableMap* get_Rows();
};
}  // namespace Game
