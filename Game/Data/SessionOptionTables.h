#pragma once
// The match-session option tables and the first choice source: small
// singletons whose rows their owners add (no table file yet), kept by id
// and in the order they were added.
// - SessionOptionTableA, SessionOptionTableB: rows of an id, a second key
//   (the kind the session's match-start message names) and the rules value
//   the session writes into the match rules when it applies the row.
// - SessionChoiceSource: rows of an id and a value, the items of the
//   session's first choice list.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class SessionOptionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Key;
    int32_t m_RulesValue;

    static SessionOptionRow* New(int32_t id, int32_t key, int32_t rulesValue);
};

// The shared shape of both option tables.
class SessionOptionRows : public ScriptingObject
{
public:
    DataTableMap* m_Map;                         // id to row
    ScriptingListOf<SessionOptionRow*>* m_List;  // the same rows in order

    void Construct();
    // Adds the row under its id and to the list; a repeated id replaces
    // the earlier row in the map and leaves both in the list. Null ignored.
    void Add(SessionOptionRow* row);
    void Clear();
    // The row of the id, null without one.
    SessionOptionRow* GetRow(int32_t id);
    // The first row in list order whose second key is the key; null when
    // none has it.
    SessionOptionRow* FindByKey(int32_t key);
};

class SessionOptionTableA : public Singleton<SessionOptionTableA>
{
public:
    SessionOptionRows* m_Rows;

    void Construct();
    static SessionOptionRow* GetRow(int32_t id);
    static SessionOptionRow* FindByKey(int32_t key);
    // The row map by id.
    static DataTableMap* get_Rows();
    static SessionOptionRows* get_Table() { return get_Instance()->m_Rows; }
};

class SessionOptionTableB : public Singleton<SessionOptionTableB>
{
public:
    SessionOptionRows* m_Rows;

    void Construct();
    static SessionOptionRow* GetRow(int32_t id);
    static SessionOptionRow* FindByKey(int32_t key);
    static DataTableMap* get_Rows();
    static SessionOptionRows* get_Table() { return get_Instance()->m_Rows; }
};

class SessionChoiceRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value;
};

class SessionChoiceSource : public Singleton<SessionChoiceSource>
{
public:
    ScriptingListOf<SessionChoiceRow*>* m_Rows;

    void Construct();
    static ScriptingListOf<SessionChoiceRow*>* get_Rows() { return get_Instance()->m_Rows; }
    static void AddRow(int32_t id, int32_t value);
};
}  // namespace Game
