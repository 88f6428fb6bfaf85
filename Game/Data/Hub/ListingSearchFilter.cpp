#include "Game/Data/Hub/ListingSearchFilter.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::ListingQueryRunner g_ListingQueryRunner = nullptr;

struct ListingSearchRows
{
    std::vector<int32_t> ids;
};

bool ListingSearchTakeRow(void* context, int32_t id)
{
    auto* rows = static_cast<ListingSearchRows*>(context);
    rows->ids.push_back(id);
    return static_cast<int32_t>(rows->ids.size()) < Game::ListingSearchFilter::kMaxResultIds;
}

template<class E>
void ListingSearchCopy(ScriptingListOf<E>* into, ScriptingListOf<E>* from)
{
    ScriptListClear(into);
    if (from != nullptr)
        for (int32_t i = 0; i < ScriptListCount(from); ++i)
            ScriptListAdd(into, ScriptListGet(from, i));
}
}  // namespace

namespace Game
{
void SetListingQueryRunner(ListingQueryRunner runner)
{
    g_ListingQueryRunner = runner;
}

void ListingSearchFilter::Construct()
{
    ScriptingObject::Construct();
    m_Filter1 = -1;
    m_Filter2 = -1;
    m_Filter3 = -1;
    m_Text = ScriptingStringNew("");
    m_Keys = ScriptListNew<int32_t>(4);
    m_ResultIds = ScriptListNew<int32_t>(4);
    m_Codes = ScriptListNew<uint8_t>(4);
}

void ListingSearchFilter::Reset()
{
    m_Filter1 = 0;
    m_Filter2 = 0;
    m_Filter3 = 0;
    m_Text = ScriptingStringNew("");
    ScriptListClear(m_Keys);
    ScriptListClear(m_ResultIds);
    ScriptListClear(m_Codes);
}

void ListingSearchFilter::CopyFrom(ListingSearchFilter* other)
{
    m_Filter1 = other->m_Filter1;
    m_Filter2 = other->m_Filter2;
    m_Filter3 = other->m_Filter3;
    m_Text = other->m_Text;
    m_Keys = other->m_Keys;
    ListingSearchCopy(m_ResultIds, other->m_ResultIds);
    ListingSearchCopy(m_Codes, other->m_Codes);
}

std::string ListingSearchFilter::QueryStatement(int32_t keyCount)
{
    std::string statement = "SELECT id FROM player WHERE name LIKE ? AND filter1 = ? AND filter2 = ? AND filter3 = ?";
    if (keyCount > 0)
    {
        statement += " AND key IN (";
        for (int32_t i = 0; i < keyCount; ++i)
            statement += i == 0 ? "?" : ", ?";
        statement += ")";
    }
    return statement + " ORDER BY id";
}

bool ListingSearchFilter::LoadResultIds()
{
    ListingQuery query;
    query.text = m_Text != nullptr ? ScriptingStringToUtf8(m_Text) : std::string();
    query.filters[0] = m_Filter1;
    query.filters[1] = m_Filter2;
    query.filters[2] = m_Filter3;
    if (m_Keys != nullptr)
        for (int32_t i = 0; i < ScriptListCount(m_Keys); ++i)
            query.keys.push_back(ScriptListGet(m_Keys, i));
    query.statement = QueryStatement(static_cast<int32_t>(query.keys.size()));
    ListingSearchRows rows;
    if (g_ListingQueryRunner == nullptr || !g_ListingQueryRunner(query, &ListingSearchTakeRow, &rows))
    {
        GameUi().ShowText(0, kSearchFailedText, 0.0f);
        return false;
    }
    ScriptListClear(m_ResultIds);
    for (int32_t id : rows.ids)
        ScriptListAdd(m_ResultIds, id);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ListingSearchFilter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListingSearchFilter");
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Filter1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Filter2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Filter3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Text, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Keys, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_ResultIds, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ListingSearchFilter, m_Codes, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ListingSearchFilter, Reset);
NUVEX_SCRIPT_METHOD(Game::ListingSearchFilter, CopyFrom);
NUVEX_SCRIPT_METHOD(Game::ListingSearchFilter, LoadResultIds);
// The kind codes of the market searches.
NUVEX_SCRIPT_LIST(uint8_t);
