#pragma once
// ListingSearchFilter: what the market screens search for (a name text,
// three filters, a list of keys) and the player ids the local player
// search found for it (at most 1000), which the search request sends with
// its kind codes.
//
// Seam: the local player search. LoadResultIds hands the search to the
// installed runner as a fixed statement with one "?" per value and the
// values bound apart from it: the user's text and keys are never part of
// the statement. Without a runner the search fails.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// One search of the local player data.
struct ListingQuery
{
    // The statement, with a placeholder per bound value in order: the text
    // (as a pattern), the three filters, then each key.
    std::string statement;
    std::string text;
    int32_t filters[3] = {0, 0, 0};
    std::vector<int32_t> keys;
};

// Runs the query and hands each found id to onRow until it answers false;
// false when the search failed.
using ListingQueryRow = bool (*)(void* context, int32_t id);
using ListingQueryRunner = bool (*)(const ListingQuery& query, ListingQueryRow onRow, void* context);
// Null: no runner (every search fails).
void SetListingQueryRunner(ListingQueryRunner runner);

class ListingSearchFilter : public ScriptingObject
{
public:
    static constexpr int32_t kMaxResultIds = 1000;
    static constexpr int32_t kSearchFailedText = 930438;

    int32_t m_Filter1;
    int32_t m_Filter2;
    int32_t m_Filter3;
    ScriptingStringPtr m_Text;
    ScriptingListOf<int32_t>* m_Keys;
    ScriptingListOf<int32_t>* m_ResultIds;
    ScriptingListOf<uint8_t>* m_Codes;

    // Filters -1, an empty text, three empty lists.
    void Construct();
    // Filters 0, an empty text, the lists emptied.
    void Reset();
    // The filters and the text copied; the keys list taken as it is (the
    // same list object); the result ids and codes copied element by element.
    void CopyFrom(ListingSearchFilter* other);
    // The local search for the text, filters and keys: on success the
    // result ids are the found ids in order (the first 1000); on failure
    // they stay and text 930438 is shown.
    bool LoadResultIds();
    // The statement the search runs with `keyCount` keys.
    static std::string QueryStatement(int32_t keyCount);
};
}  // namespace Game
