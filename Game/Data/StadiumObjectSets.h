#pragma once
// How the match scene dresses each stadium: StadiumObjectSetTable holds
// rows of twelve scene-object looks (shown or hidden, a material colour and
// level, a shadow mode for one light group) keyed by stadium id, the
// stadium variant (game option 30) and two condition ids the stadium
// environment chooses; StadiumObjectSetApplier applies one entry of a row
// to the scene, only at engine quality levels 0 to 2 (game option 48).
// StadiumPresetTable is the environment's preset list, of which this
// layer reads the stadium id and variant columns.
//
// The applier reaches the scene through IStadiumEnvironment, which the
// match's stadium environment implements (scene objects by name, its light
// set, a renderer's own materials). Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Color.h"

namespace NuvexEngine
{
class GameObject;
class Object;
}  // namespace NuvexEngine

namespace Game
{
// One scene object's look. Made with an empty name and zero values.
class StadiumObjectEntry : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;      // the stadium scene object's name
    NuvexEngine::Color32 m_Color;   // material colour
    float m_Level;                  // material level
    bool m_Shown;                   // only a shown object gets colour, level and shadows
    int32_t m_ShadowMode;           // light group 1: 0 none, 1 hard, 2 soft
    NuvexEngine::Color32 m_Color2;  // loaded and copied only
    bool m_Flag2;                   // loaded and copied only
    int32_t m_Value2;               // loaded and copied only

    void Construct();
    // All eight fields.
    void CopyFrom(StadiumObjectEntry* source);
};

class StadiumObjectSetRow : public ScriptingObject
{
public:
    static constexpr int32_t kEntryCount = 12;
    static constexpr int32_t kColumnCount = 4 + 14 * kEntryCount;

    int32_t m_StadiumId;
    int32_t m_Variant;      // the value of game option 30
    int32_t m_ConditionA;
    int32_t m_ConditionB;
    // Exactly twelve, made with the row and never replaced.
    ScriptingArrayOf<StadiumObjectEntry*>* m_Entries;

    void Construct();
    // The four keys when asked, then the twelve entries pairwise (this row
    // keeps its own entry objects).
    void CopyFrom(StadiumObjectSetRow* source, bool withKeys);
    // Copies into the entry at the index; outside 0..11
    // IndexOutOfRangeException.
    void SetEntry(int32_t index, StadiumObjectEntry* source);
};

class StadiumObjectSetTable : public Singleton<StadiumObjectSetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "StadiumObjectSetTable";
    ScriptingListOf<StadiumObjectSetRow*>* m_Rows;

    void Construct();
    // "StadiumObjectSetTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the rows, like every other table, so that a reload after a
    // reset does not append a second copy.
    void Unload() override;
    // 172 columns a row (further ones ignored): the four keys, then twelve
    // blocks of 14 (name; colour as four bytes 0..255; level; shown when 1;
    // shadow mode; second colour; second flag when 1; second value). A short
    // row raises ArgumentOutOfRangeException, a bad column FormatException
    // or OverflowException (a colour of 256); the rows before stay.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // The first row in file order with all four keys; null with one
    // GameLog.ErrorFormat entry (Describe, the stadium id) when none.
    static StadiumObjectSetRow* Find(int32_t stadiumId, int32_t variant, int32_t conditionA, int32_t conditionB);
    static ScriptingListOf<StadiumObjectSetRow*>* GetAll();
};

// What the applier needs of the match scene, implemented by the stadium
// environment: its scene objects by name, its light set, and a renderer's
// own material instances with their colour and float properties.
class IStadiumEnvironment
{
public:
    // The stadium scene object with that name, or null.
    virtual NuvexEngine::GameObject* FindObject(ScriptingStringPtr name) = 0;
    // The environment's light set, or null.
    virtual NuvexEngine::Object* get_Lights() = 0;
    // The light set's group 0 (two lights), 1 or 2 (one light each) to
    // shadow mode 0 none, 1 hard, 2 soft; absent lights are skipped.
    virtual void SetShadows(NuvexEngine::Object* lights, int32_t group, int32_t mode) = 0;
    // The object's renderer, or null.
    virtual NuvexEngine::Object* GetRenderer(NuvexEngine::GameObject* object) = 0;
    // The renderer's own material instances as a new array.
    virtual ScriptingArrayOf<NuvexEngine::Object*>* GetMaterialArray(NuvexEngine::Object* renderer) = 0;
    virtual void SetMaterialArray(NuvexEngine::Object* renderer, ScriptingArrayOf<NuvexEngine::Object*>* materials) = 0;
    virtual void SetColor(NuvexEngine::Object* material, ScriptingStringPtr property, NuvexEngine::Color color) = 0;
    virtual void SetFloat(NuvexEngine::Object* material, ScriptingStringPtr property, float value) = 0;

protected:
    ~IStadiumEnvironment() = default;
};

// Applies one entry of an object-set row to the stadium scene. Made with
// the stadium environment, which it gets right away; holds the row last
// given until another replaces it.
class StadiumObjectSetApplier : public ScriptingObject
{
public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kLevelProperty = "_Level";
    static constexpr int32_t kShadowLightGroup = 1;

    // An object implementing IStadiumEnvironment.
    ScriptingObject* m_Environment;
    StadiumObjectSetRow* m_Row;

    void set_Environment(ScriptingObject* environment) { m_Environment = environment; }
    ScriptingObject* get_Environment() { return m_Environment; }
    void set_Row(StadiumObjectSetRow* row) { m_Row = row; }
    StadiumObjectSetRow* get_Row() { return m_Row; }

    // Stores the row, then Apply(index).
    void SetRowAndApply(int32_t index, StadiumObjectSetRow* row);
    // Nothing without a row; an index outside 0..11 raises
    // IndexOutOfRangeException; nothing for an absent entry; otherwise
    // ApplyEntry when game option 48 (the quality level) is 0, 1 or 2.
    void Apply(int32_t index);
    // Unconditionally: the named object (none or destroyed: stop) is set
    // active when shown, inactive otherwise (and then stop); each existing
    // material of its renderer gets the colour (bytes / 255) and the level,
    // and the array is assigned back; light group 1 of the light set, when
    // there is one, takes the shadow mode.
    void ApplyEntry(int32_t index);

private:
    IStadiumEnvironment* Environment();
};

// The stadium id (column 0) and variant (column 1) of a stadium preset;
// the other columns are the stadium environment's.
class StadiumPresetRow : public ScriptingObject
{
public:
    int32_t m_StadiumId;
    int32_t m_Variant;
};

class StadiumPresetTable : public Singleton<StadiumPresetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "StadiumPresetTable";
    ScriptingListOf<StadiumPresetRow*>* m_Rows;

    void Construct();
    // "StadiumPresetTable (<count> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // A new list of the presets of the stadium and variant in file order;
    // empty, not null, when none.
    static ScriptingListOf<StadiumPresetRow*>* FindAll(int32_t stadiumId, int32_t variant);
    static ScriptingListOf<StadiumPresetRow*>* GetAll();
};
}  // namespace Game
