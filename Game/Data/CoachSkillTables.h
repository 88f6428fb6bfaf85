#pragma once
// The rest of the coach data:
// - CoachSkillTable: rows in file order (8 columns): coach id, skill key
//   (a coach's column 5 or 6), five SlotConditionTable ids (a negative id is
//   an empty entry), the AbilityBonusTable id applied while the skill holds.
// - CoachStyleTable: keyed by style key (4 columns): key, then three sprite
//   names (two from the coach style atlas, the third from a second atlas).
// - CoachStyleNameTable: rows in file order (4 columns): style key, a kept
//   text, the text id of the style's name, a kept integer.
// - CoachOfferTable: rows in file order (7 integers): offer id, kind (1
//   while the user holds no coach, 2 while one is held), count range low
//   and high (both inclusive), price currency (0 first, 1 second, any other
//   value shows no icon), price amount, a kept integer.
// A repeated style key stops that table's load; the list tables keep
// repeated keys and answer the first in file order.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class CoachSkillRow : public ScriptingObject
{
public:
    static constexpr int32_t kConditionCount = 5;

    int32_t m_CoachId;                          // 0
    int32_t m_SkillKey;                         // 1
    ScriptingArrayOf<int32_t>* m_ConditionIds;  // 2 to 6
    int32_t m_BonusId;                          // 7

    // The five condition ids start at 0.
    void Construct();
};

class CoachSkillTable : public Singleton<CoachSkillTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CoachSkillTable";

    ScriptingListOf<CoachSkillRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The first row in file order with both keys; null, without a log, when none.
    static CoachSkillRow* Find(int32_t coachId, int32_t skillKey);
};

class CoachStyleRow : public ScriptingObject
{
public:
    int32_t m_Key;                      // 0
    ScriptingStringPtr m_StyleSpriteA;  // 1, coach style atlas
    ScriptingStringPtr m_StyleSpriteB;  // 2, coach style atlas
    ScriptingStringPtr m_BadgeSprite;   // 3, the second atlas
};

class CoachStyleTable : public Singleton<CoachStyleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CoachStyleTable";

    DataTableMap* m_Map;

    void Construct();

    // "CoachStyleTable (<rows> styles)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row, or null after one log entry (the description, the key).
    static CoachStyleRow* Get(int32_t key);
};

class CoachStyleNameRow : public ScriptingObject
{
public:
    int32_t m_Key;                 // 0
    ScriptingStringPtr m_Column1;  // 1, kept
    int32_t m_TextId;              // 2
    int32_t m_Column3;             // 3, kept
};

class CoachStyleNameTable : public Singleton<CoachStyleNameTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CoachStyleNameTable";

    ScriptingListOf<CoachStyleNameRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The text id of the first row with the key in file order; 0 when none.
    static int32_t GetTextId(int32_t key);
};

class CoachOfferRow : public ScriptingObject
{
public:
    static constexpr int32_t kKindWithoutCoach = 1;
    static constexpr int32_t kKindWithCoach = 2;

    int32_t m_Id;        // 0, kept
    int32_t m_Kind;      // 1
    int32_t m_MinCount;  // 2
    int32_t m_MaxCount;  // 3
    int32_t m_Currency;  // 4
    int32_t m_Price;     // 5
    int32_t m_Column6;   // 6, kept

    // Currency 0 or 1 has an icon; any other value shows the price alone.
    bool HasCurrencyIcon() { return m_Currency == 0 || m_Currency == 1; }
    bool HoldsCount(int32_t count) { return m_MinCount <= count && count <= m_MaxCount; }
};

class CoachOfferTable : public Singleton<CoachOfferTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CoachOfferTable";

    ScriptingListOf<CoachOfferRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The first row of the kind in file order; null when none.
    static CoachOfferRow* FindByKind(int32_t kind);
    // The first row of the kind whose range holds the count (both ends
    // included); null when none.
    static CoachOfferRow* FindInRange(int32_t kind, int32_t count);
};
}  // namespace Game
