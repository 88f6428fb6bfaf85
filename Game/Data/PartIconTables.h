#pragma once
// The model-part tables the player and item screens read for names and
// icons.
//
// - ModelPartTable: one row per model part, keyed by id (2 columns): 0 id,
//     1 display name; kept in file order too.
// - PartIconTable: the icons of a model part, keyed by the part's id
//     (3 columns): 0 part id, 1 icon sprite name, 2 second sprite name.
// - OptionIconTable: the icon of an option code (2 columns): 0 code,
//     1 sprite name.
//
// The sprites are of the model-part sprite set (UiAssets::LoadSpriteSetB).
// A short row, a column that is not a number or a repeated key fails the
// load with a log line naming the table; the rows before it stay. Lookups
// of a missing key answer null after one log entry.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ModelPartRow : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Name;
};

class ModelPartTable : public Singleton<ModelPartTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ModelPartTable";

    DataTableMap* m_Map;                     // id to row
    ScriptingListOf<ModelPartRow*>* m_Rows;  // file order

    void Construct();

    // "ModelPartTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static ModelPartRow* Get(int32_t id);
    // The rows in file order (the list itself).
    static ScriptingListOf<ModelPartRow*>* GetAll();
};

class PartIconRow : public ScriptingObject
{
public:
    int32_t m_PartId;
    ScriptingStringPtr m_SpriteName;
    ScriptingStringPtr m_SecondSpriteName;
};

class PartIconTable : public Singleton<PartIconTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "PartIconTable";

    DataTableMap* m_Map;  // part id to row

    void Construct();

    // "PartIconTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static PartIconRow* Get(int32_t partId);
};

class OptionIconRow : public ScriptingObject
{
public:
    int32_t m_Code;
    ScriptingStringPtr m_SpriteName;
};

class OptionIconTable : public Singleton<OptionIconTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "OptionIconTable";

    DataTableMap* m_Map;  // code to row

    void Construct();

    // "OptionIconTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static OptionIconRow* Get(int32_t code);
};
}  // namespace Game
