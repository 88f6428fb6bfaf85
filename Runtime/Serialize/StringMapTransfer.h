#pragma once
// A hash map from text to text stored as a "map": an "Array" of "pair"
// {"first" "string", "second" "string"}. Writing visits the entries in the
// map's own order; reading empties the map and inserts every stored pair
// (a repeated key keeps its first text). A map missing from a stored tree,
// or stored as another type without a conversion, keeps its entries. The
// backends check the stored count against the bytes left before anything
// is allocated for it.
#include <functional>
#include <string_view>
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Utilities/CoreString.h"

// Hash of engine strings for hash maps keyed by text.
struct CoreStringHash
{
    size_t operator()(const core::string& text) const
    {
        return std::hash<std::string_view>()(std::string_view(text.data(), text.size()));
    }
};

struct StoredStringPair
{
    core::string first;
    core::string second;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(first, "first");
        transfer.Transfer(second, "second");
    }
};

template<typename Map, typename TransferFunction>
void TransferStringMap(TransferFunction& transfer, Map& map, const char* name, int32_t metaFlags = 0)
{
    serialize_traits::StoredMapArray<StoredStringPair> pairs(kMemTempAlloc);
    if (transfer.IsWriting())
        for (const auto& entry : map)
            pairs.push_back(StoredStringPair{entry.first, entry.second});
    transfer.Transfer(pairs, name, metaFlags);
    if (transfer.IsReading() && transfer.DidReadLastProperty())
    {
        map.clear();
        for (const StoredStringPair& pair : pairs)
            map.emplace(pair.first, pair.second);
    }
}
