#pragma once
// The player tables that no asset feeds yet, held in the least form the
// player record needs: each a singleton keyed by id whose rows the caller
// adds (AddRow) and whose lookup logs a miss and answers null. Load answers
// false (no asset of theirs exists yet) and Unload empties the map; they
// are not registered with the table registry.
// - PlayerTextTable: a text per player id; a player with a non-empty text
//   has a text entry.
// - PlayerLookTable: the 22 look values per player id that the appearance
//   copies.
// - PlayerPartTable: the part rows a player row names by part id; id 0 is
//   "no part" and answers null without a log.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class PlayerTextRow : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Text;

    static PlayerTextRow* New(int32_t id, ScriptingStringPtr text);
};

class PlayerTextTable : public Singleton<PlayerTextTable>, public IDataTable
{
public:
    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override { return false; }
    void Unload() override;
    // Adds or replaces the row of its id.
    void AddRow(PlayerTextRow* row);

    static PlayerTextRow* GetRow(int32_t id);
};

class PlayerLookRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 22;

    int32_t m_Id;
    ScriptingArrayOf<float>* m_Values;

    void Construct();
    static PlayerLookRow* New(int32_t id);
};

class PlayerLookTable : public Singleton<PlayerLookTable>, public IDataTable
{
public:
    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override { return false; }
    void Unload() override;
    void AddRow(PlayerLookRow* row);

    static PlayerLookRow* GetRow(int32_t id);
};

class PlayerPartRow : public ScriptingObject
{
public:
    int32_t m_Id;

    static PlayerPartRow* New(int32_t id);
};

class PlayerPartTable : public Singleton<PlayerPartTable>, public IDataTable
{
public:
    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override { return false; }
    void Unload() override;
    void AddRow(PlayerPartRow* row);

    static PlayerPartRow* GetRow(int32_t id);
};
}  // namespace Game
