#pragma once
// The two tables that dress and shape a player's model.
//
// PlayerOutfitTable: per player id, the part id of each outfit category and
// the four modes that choose where some categories take their part ids
// from. 40 columns:
//
//   0 player id, 1 body-shape key (the fallback key of BodyShapeTable),
//   2 first text, 3 motion text, 4 mode of categories 10 and 11, 5 mode of
//   category 3, 6 mode of category 100, 7 mode of category 300,
//   8-15 base parts (categories 0, 1, two parts only preloaded, 6, 7, 8, 9),
//   16-25 categories 101 to 110, 26-27 categories 200 and 201,
//   28-35 categories 301 to 308, 36-39 categories 400 to 403
//
// A part id of 0 or less means no part of that category.
//
// BodyShapeTable: per body-shape key, the kit slot index and the bone
// adjustments (a named bone's local position, rotation as Euler degrees and
// scale). 4 + 10n columns: 0 key, 1 kit slot index, 2 a text, 3 n, then per
// adjustment the bone name and nine floats (position, rotation, scale).
//
// Both load their rows as they come: a short row raises
// ArgumentOutOfRangeException, a bad number FormatException, a repeated key
// ArgumentException; the load stops there keeping the rows before. A
// body-shape row's count is checked against the columns the row holds
// before anything is sized by it: a negative count, or one the row's
// columns cannot hold, raises FormatException.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Transform;
}

namespace Game
{
// One set of part ids, in column order. The five sets of an outfit row
// differ only in their size.
class OutfitPartSet : public ScriptingObject
{
public:
    ScriptingArrayOf<int32_t>* m_Ids;

    // m_Ids of `count` zeros.
    void Construct(int32_t count);
    using ScriptingObject::Construct;
    int32_t get_Count() { return m_Ids->Length(); }
    int32_t Get(int32_t index) { return (*m_Ids)[index]; }
};

// Categories 0, 1, the two preloaded-only parts, 6, 7, 8, 9.
class OutfitBaseParts : public OutfitPartSet
{
public:
    static constexpr int32_t kCount = 8;
    void Construct() { OutfitPartSet::Construct(kCount); }
};
// Categories 101 to 110.
class OutfitParts100 : public OutfitPartSet
{
public:
    static constexpr int32_t kCount = 10;
    void Construct() { OutfitPartSet::Construct(kCount); }
};
// Categories 200 and 201.
class OutfitParts200 : public OutfitPartSet
{
public:
    static constexpr int32_t kCount = 2;
    void Construct() { OutfitPartSet::Construct(kCount); }
};
// Categories 301 to 308.
class OutfitParts300 : public OutfitPartSet
{
public:
    static constexpr int32_t kCount = 8;
    void Construct() { OutfitPartSet::Construct(kCount); }
};
// Categories 400 to 403.
class OutfitParts400 : public OutfitPartSet
{
public:
    static constexpr int32_t kCount = 4;
    void Construct() { OutfitPartSet::Construct(kCount); }
};

class PlayerOutfitRow : public ScriptingObject
{
public:
    static constexpr int32_t kColumnCount = 40;

    int32_t m_Id;
    int32_t m_BodyShapeKey;
    // Read by the fielding code; null in a new row.
    ScriptingStringPtr m_FirstText;
    ScriptingStringPtr m_MotionText;
    int32_t m_Mode10And11;
    int32_t m_Mode3;
    int32_t m_Mode100;
    int32_t m_Mode300;
    OutfitBaseParts* m_BaseParts;
    OutfitParts100* m_Parts100;
    OutfitParts200* m_Parts200;
    OutfitParts300* m_Parts300;
    OutfitParts400* m_Parts400;

    // Id and key 0, no first text, an empty motion text, modes 3, 3, 3, 2
    // and five sets of zeros.
    void Construct();
    // Copies everything but the first text from `other`; the id only when
    // keepId is clear. Part ids are copied into this row's own sets.
    void CopyFrom(PlayerOutfitRow* other, bool keepId);
    // The motion text is empty (or null).
    bool HasNoMotionText();
};

class PlayerOutfitTable : public Singleton<PlayerOutfitTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PlayerOutfitTable";

    DataTableMap* m_Rows;

    void Construct();

    // "PlayerOutfitTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the player id; null (logged with the table's name and the
    // id) when missing.
    static PlayerOutfitRow* GetRow(int32_t playerId);
    static DataTableMap* get_Rows();
};

// One bone's local pose.
class BoneAdjust : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
    NuvexEngine::Vector3 m_Position;
    // Euler angles in degrees.
    NuvexEngine::Vector3 m_Rotation;
    NuvexEngine::Vector3 m_Scale;
};

class BodyShapeRow : public ScriptingObject
{
public:
    // Columns before the adjustments, and per adjustment.
    static constexpr int32_t kHeadColumns = 4;
    static constexpr int32_t kAdjustColumns = 10;

    int32_t m_Key;
    // Index into the per-slot lists of the club's kit row.
    int32_t m_KitSlot;
    ScriptingStringPtr m_Text;
    ScriptingArrayOf<BoneAdjust*>* m_Adjustments;

    // Each adjustment in order: the bone of that name in the skeleton (the
    // skeleton's own transform included, depth first) takes the local
    // position, the rotation from the Euler angles and the scale; a bone
    // the skeleton lacks is skipped. Nothing for a null skeleton.
    void ApplyTo(NuvexEngine::Transform* skeleton);
};

class BodyShapeTable : public Singleton<BodyShapeTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BodyShapeTable";

    DataTableMap* m_Rows;

    void Construct();

    // "BodyShapeTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // True and the row, or false and null; never logs.
    static bool TryGetRow(int32_t key, BodyShapeRow*& row);
    static DataTableMap* get_Rows();

    // The first transform named `name` in `root`'s tree: root itself, then
    // its children in child order, each searched the same way (depth
    // first, pre-order, ordinal comparison); null when none has the name.
    static NuvexEngine::Transform* FindBone(ScriptingStringPtr name, NuvexEngine::Transform* root);
};

// The player animation set-up's body shape: the row of the first key that
// has one (the person's key, then the fallback key) applied to the
// skeleton. False when neither key has a row.
class BodyShapeApplier
{
public:
    static bool Apply(int32_t key, int32_t fallbackKey, NuvexEngine::Transform* skeleton);
};
}  // namespace Game
