#pragma once
// PlayerRecord: the runtime object of one owned player. It binds the
// player's static table row (and the side rows of the same id: base detail
// values, skill slots, look, position aptitudes, parts, pitch mix) to the
// player's live state: the progress object (made on first refresh), the
// ability groups with the overall ratings, the assigned lineup slots, the
// aptitude per position, four coefficient arrays and the form.
//
// Position codes: 1 to 12 are playing positions, 13 none; 1, 10, 11 and 12
// are pitcher positions. A record without row answers position 13, style
// codes 6, an empty name and not a pitcher.
//
// Missing side rows never stop a record: without a position row the
// aptitudes are 0; without a look row there is no appearance; without a
// skill row the skill lookups answer "no skill"; when the tables cannot
// make a group (no base detail or skill row) there is no base group and the
// sums see nothing for it.
//
// Clone shares the progress object and the ability set with the copy; the
// form is copied into one of the copy's own (a match changes its players'
// forms, never the stored player's); condition, text flag, group index and
// extra are the copy's own.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"

namespace Game
{
class AbilitySet;
class PlayerAbilitySet;
class PlayerAppearance;
class PlayerExtraRow;
class PlayerForm;
class PlayerLookRow;
class PlayerPartRow;
class PlayerPositionRow;
class PlayerProgress;
class PlayerRow;
class PlayerSlotEntry;
class PlayerSlotRow;
class PlayerStore;

class PlayerRecord : public ScriptingObject
{
public:
    static constexpr int32_t kNoPosition = 13;
    static constexpr int32_t kNoStyle = 6;
    static constexpr int32_t kPositionCount = 13;
    static constexpr int32_t kMainCoefCount = 14;
    static constexpr int32_t kExtraCoefCount = 8;
    static constexpr int32_t kPartCount = 3;
    static constexpr int32_t kNoSkillIndex = 8;
    static constexpr int32_t kPoorAptitude = 48;

    ScriptingObject* m_Extra;
    PlayerProgress* m_Progress;
    PlayerRow* m_Row;
    PlayerExtraRow* m_BaseStatRow;
    PlayerSlotRow* m_SkillRow;
    PlayerLookRow* m_LookRow;
    PlayerPositionRow* m_PositionRow;
    ScriptingArrayOf<PlayerPartRow*>* m_PartRows;
    int32_t m_InstanceId;
    PlayerAppearance* m_Appearance;
    PlayerAbilitySet* m_Abilities;
    int32_t m_Condition;
    int32_t m_Stamina;
    bool m_Flag;
    int64_t m_SortStamp;
    bool m_HasTextEntry;
    int32_t m_GroupIndex;
    int32_t m_BatterPosition;
    int32_t m_PitcherPosition;
    int32_t m_BattingOrder;
    int32_t m_PitcherOrder;
    ScriptingArrayOf<int32_t>* m_PositionValues;
    ScriptingArrayOf<float>* m_CoefA;
    ScriptingArrayOf<float>* m_CoefB;
    ScriptingArrayOf<float>* m_CoefC;
    ScriptingArrayOf<float>* m_CoefD;
    PlayerForm* m_Form;

    // Field initialisers only (slots 13, orders -1, the arrays); the two
    // constructors below then bind the row.
    void Construct();
    // The row is PlayerTable's row of the id (null when it has none).
    void Construct(int32_t instanceId, int32_t playerId);
    void Construct(int32_t instanceId, PlayerRow* row);
    static PlayerRecord* New(int32_t instanceId, int32_t playerId);
    static PlayerRecord* NewWithRow(int32_t instanceId, PlayerRow* row);
    // Null when the player table has no row for the id.
    static PlayerRecord* Create(int32_t instanceId, int32_t playerId);
    static PlayerRecord* CreateById(int32_t playerId);
    // CreateById, then the position and order put in the pitcher fields for
    // a pitcher, in the batter fields otherwise; null as CreateById.
    static PlayerRecord* CreateWithLineup(int32_t playerId, int32_t position, int32_t order);
    // A new reserve record of the store (PlayerStore::AddReserve; null
    // without a player row, or for a null store) with its progress built;
    // then, when the list is given, progress item i gets entry i's (index,
    // value) for each i below the item count, (i, 0) past the list's end;
    // then the bonus set of the items (PlayerSlotList::SumBonuses) is copied
    // into group 4.
    static PlayerRecord* AddToStore(PlayerStore* store, int32_t instanceId, int32_t playerId, ScriptingListOf<PlayerSlotEntry*>* entries);
    // AddToStore, then the progress state's points and level become the two
    // values and the set (when given) is copied into group 3.
    static PlayerRecord* AddToStoreWithState(PlayerStore* store, int32_t instanceId, int32_t playerId, int32_t points, int32_t level,
                                             AbilitySet* values, ScriptingListOf<PlayerSlotEntry*>* entries);
    // The same record made outside any store (a reward's new player):
    // Create, progress built, the skill slots from the entries, group 4 from
    // their bonuses, the growth state's points and level, group 3 from the
    // values. Null without a player row.
    static PlayerRecord* CreateWithState(int32_t instanceId, int32_t playerId, int32_t points, int32_t level, AbilitySet* values,
                                         ScriptingListOf<PlayerSlotEntry*>* entries);
    // The player's growth operation: a growth value of 0 or less is only
    // logged; otherwise the progress is built when missing and its growth
    // state takes the value as its points and the byte as its level.
    void ApplyGrowth(int32_t growthValue, int32_t growthByte);
    // Binds the form row of the level (the form rows' seam) keeping the
    // form's code and value; a null player is logged and nothing else.
    static void ApplyFormLevel(PlayerRecord* player, int32_t level);

    // Row-derived values, with their answers without row.
    int32_t get_Id();
    int32_t get_RowValueA();
    int32_t get_RowValueB();
    int32_t get_TemplateId();
    int32_t get_PersonId();
    int32_t get_BackNumber();
    int32_t get_RowCode();
    ScriptingStringPtr get_Name();
    int32_t get_Position();
    int32_t get_StyleCode();
    int32_t get_PitchingStyle();
    bool IsPitcher();
    bool IsPitcherRow() { return IsPitcher(); }
    bool IsAtPosition(int32_t position);
    static bool IsPitcherPosition(int32_t position);
    // Every code that is not a pitcher position (0 and 13 included).
    static bool IsFielderPosition(int32_t position) { return !IsPitcherPosition(position); }

    // Pitchers: pitching style 3, 4 or 5; others: style code 2 or 3.
    bool HasStyleMark();
    bool HasStyleMarkAs(bool asPitcher);
    bool IsStyleZeroOrTwo();
    bool HasStyleZeroOrTwo() { return IsStyleZeroOrTwo(); }

    // Plain accessors.
    ScriptingObject* get_Extra() { return m_Extra; }
    void SetExtra(ScriptingObject* extra) { m_Extra = extra; }
    PlayerProgress* get_Progress() { return m_Progress; }
    bool HasProgress() { return m_Progress != nullptr; }
    PlayerRow* get_Row() { return m_Row; }
    PlayerExtraRow* get_SideRowA() { return m_BaseStatRow; }
    PlayerSlotRow* get_SkillRow() { return m_SkillRow; }
    PlayerLookRow* get_LookRow() { return m_LookRow; }
    PlayerPositionRow* get_PositionRow() { return m_PositionRow; }
    ScriptingArrayOf<PlayerPartRow*>* get_PartRows() { return m_PartRows; }
    int32_t get_InstanceId() { return m_InstanceId; }
    void set_InstanceId(int32_t id) { m_InstanceId = id; }
    PlayerAppearance* get_Appearance() { return m_Appearance; }
    PlayerAbilitySet* get_ValueTable() { return m_Abilities; }
    int32_t get_Condition() { return m_Condition; }
    void set_Condition(int32_t v) { m_Condition = v; }
    int32_t get_Stamina() { return m_Stamina; }
    void set_Stamina(int32_t v) { m_Stamina = v; }
    bool get_Flag() { return m_Flag; }
    void set_Flag(bool v) { m_Flag = v; }
    int64_t get_SortStamp() { return m_SortStamp; }
    void set_SortStamp(int64_t v) { m_SortStamp = v; }
    bool get_HasTextEntry() { return m_HasTextEntry; }
    int32_t get_GroupIndex() { return m_GroupIndex; }
    void set_GroupIndex(int32_t v) { m_GroupIndex = v; }
    bool IsInAnyGroup() { return m_GroupIndex >= 0; }
    PlayerForm* get_Form() { return m_Form; }
    ScriptingArrayOf<int32_t>* get_PositionValues() { return m_PositionValues; }
    ScriptingArrayOf<float>* get_CoefA() { return m_CoefA; }
    ScriptingArrayOf<float>* get_CoefB() { return m_CoefB; }
    ScriptingArrayOf<float>* get_CoefC() { return m_CoefC; }
    ScriptingArrayOf<float>* get_CoefD() { return m_CoefD; }

    // Lineup slots: the pitcher slots for a pitcher position, else the
    // batter slots (also without row).
    int32_t get_AssignedPosition();
    void SetAssignedPosition(int32_t position);
    int32_t get_AssignedOrder();
    void SetAssignedOrder(int32_t order);

    // Positions.
    int32_t GetPositionValue(int32_t position);
    bool IsOutOfPosition(int32_t position);
    bool IsPoorAt(int32_t position);
    bool CanPlayPosition(int32_t position);
    // Element i of the aptitudes from values[i] for every aptitude index.
    void CopyPositionValues(ScriptingArrayOf<int32_t>* values);

    // Skills.
    int32_t GetSkillId(int32_t slot);
    int32_t IndexOfSkill(int32_t skillId);
    bool HasSkillAt(int32_t slot);

    // Groups.
    AbilitySet* GetGroup(int32_t key);
    AbilitySet* get_BaseGroup();
    AbilitySet* get_MatchGroup();
    void RefreshProgress();
    void ApplyGroup(int32_t kind, AbilitySet* values);
    void ClearGroup(int32_t kind);
    void ApplyGroup0(AbilitySet* values) { ApplyGroup(0, values); }
    void ClearGroup0() { ClearGroup(0); }
    void ApplyGroup1(AbilitySet* values) { ApplyGroup(1, values); }
    void SetProgressValue(double value);
    void ClearProgressValue();

    // Ratings and sums (the unmasked sums use the present keys).
    int32_t GetOverall();
    int32_t GetOverallMasked(FlagSet32 mask);
    int32_t SumBonusPrimary(int32_t index);
    int32_t SumBonusPrimaryMasked(int32_t index, FlagSet32 mask);
    int32_t SumBonusSecondary(int32_t index);
    int32_t SumBonusSecondaryMasked(int32_t index, FlagSet32 mask);
    int32_t SumSkill(int32_t slot);
    int32_t SumSkillMasked(int32_t slot, FlagSet32 mask);
    int32_t SumSkillById(int32_t skillId);
    int32_t SumSkillByIdMasked(int32_t skillId, FlagSet32 mask);
    int32_t SumSkillPart(int32_t slot, int32_t part);
    int32_t SumSkillPartMasked(int32_t slot, int32_t part, FlagSet32 mask);
    int32_t SumSkillPartById(int32_t skillId, int32_t part);
    int32_t SumSkillPartByIdMasked(int32_t skillId, int32_t part, FlagSet32 mask);

    // Form.
    int32_t get_FormCode();
    void SetForm(int32_t rowId, int32_t code, int32_t value);
    void SetFormValue(int32_t code);

    // Binding and copying.
    void SetRow(PlayerRow* row);
    void SetRowById(int32_t playerId);
    PlayerRecord* Clone();

private:
    void Bind(int32_t instanceId, int32_t givenId, PlayerRow* row);
    // Progress built, the skill slots from the entries, group 4 from them.
    void FillSlots(ScriptingListOf<PlayerSlotEntry*>* entries);
    void BuildAbilities();
    void RebuildBaseGroup();
    void FillCoefficients();
};
}  // namespace Game
