#pragma once
// PlayerForm: a player's current form: a grade from 0 to 4 (2 neutral),
// the player's form group (null without one), the key of the current form
// entry in the group (-1 at start) and the last offset applied. The grade
// is the grade of the group's first entry with the key (2 when there is no
// group or no such entry) plus the offset, capped at 4 with no floor: a
// negative offset can take it below 0, and readers treat grades outside 0
// to 4 as having no bonus.
//
// Groups come from FormGroupTable by id (an id of 0 or below: none).
// Seam: SetPlayerFormRowLookup installs another source of groups (tests);
// null restores the table.
//
// Several reads have two entry points with the same behaviour, as callers
// use either: get_FormCode and get_Grade, get_Value and get_Key, IsKey and
// MatchesKey, FindEntry and GetEntry, get_IsTop and IsTopGrade, get_CanRise
// and CanRiseGrade.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class FormEntry;
class FormGroup;

using PlayerFormRowLookup = ScriptingObject* (*)(int32_t rowId);
void SetPlayerFormRowLookup(PlayerFormRowLookup lookup);

class PlayerForm : public ScriptingObject
{
public:
    static constexpr int32_t kInitialCode = 2;
    static constexpr int32_t kTopCode = 4;
    static constexpr int32_t kNoKey = -1;

    // The grade.
    int32_t m_Code;
    // The form group (a FormGroup from the table), or null.
    ScriptingObject* m_Row;
    // The key of the current form entry.
    int32_t m_Value;
    int32_t m_Offset;

    void Construct();

    // Group = the group of the id when it is above 0, else none; then
    // Set (offset, key).
    void Init(int32_t groupId, int32_t offset, int32_t key);
    // Base = the grade of the group's first entry with the key, or 2; the
    // key and the offset stored; grade = min(base + offset, 4).
    void Set(int32_t offset, int32_t key);
    // The offset stored; grade = min(grade + offset, 4).
    void ApplyOffset(int32_t offset);
    // Grade 2, key -1, no group; the offset stays.
    void Reset();
    // A direct set: the group of the id (none for 0 or below), the grade and
    // the key as given.
    void Apply(int32_t rowId, int32_t code, int32_t value);

    int32_t get_FormCode() { return m_Code; }
    int32_t get_Grade() { return m_Code; }
    void SetCode(int32_t code) { m_Code = code; }
    void set_Grade(int32_t grade) { m_Code = grade; }
    int32_t get_Value() { return m_Value; }
    int32_t get_Key() { return m_Value; }
    void set_Key(int32_t key) { m_Value = key; }
    int32_t get_Offset() { return m_Offset; }
    ScriptingObject* get_Row() { return m_Row; }
    // The group when the row is a form group, else null.
    FormGroup* get_Group();
    bool get_HasGroup() { return m_Row != nullptr; }

    bool IsKey(int32_t key) { return m_Value == key; }
    bool MatchesKey(int32_t key) { return IsKey(key); }
    // The group's first entry with the key; null without a group or entry.
    FormEntry* FindEntry(int32_t key);
    FormEntry* GetEntry(int32_t key) { return FindEntry(key); }
    // Grade above 3.
    bool get_IsTop() { return m_Code > 3; }
    bool IsTopGrade() { return get_IsTop(); }
    // FormLimitTable's limit (entry 0) is at least the grade, and the grade
    // is below 4.
    bool get_CanRise();
    bool CanRiseGrade() { return get_CanRise(); }
    // The group's first entry with the key exists and has the grade.
    bool get_IsBaseGrade();
};
}  // namespace Game
