#pragma once
// Where a transform's values live: its hierarchy block and slot. Jobs,
// change lists and hierarchy events carry these pairs instead of pointers to
// the Transform objects. A pair stays valid until the hierarchy event
// "storage changed" or "destroyed" reports its transform.
#include <cstdint>

struct TransformHierarchy;

struct TransformAccess
{
    TransformHierarchy* hierarchy = nullptr;
    uint32_t index = 0;
};

inline bool operator==(const TransformAccess& a, const TransformAccess& b)
{
    return a.hierarchy == b.hierarchy && a.index == b.index;
}
inline bool operator!=(const TransformAccess& a, const TransformAccess& b)
{
    return !(a == b);
}
