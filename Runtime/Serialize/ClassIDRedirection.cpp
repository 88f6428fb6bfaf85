#include "Runtime/Serialize/ClassIDRedirection.h"
#include <algorithm>
#include <utility>
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
// (former ID, current ID), sorted by the former ID.
using ClassIDRedirectionEntry = std::pair<int32_t, int32_t>;
dynamic_array<ClassIDRedirectionEntry>* s_ClassIDRedirections = nullptr;

void AddClassIDRedirection(dynamic_array<ClassIDRedirectionEntry>& entries, int32_t former, int32_t current)
{
    if (former >= 0 && former != current)
        entries.push_back(ClassIDRedirectionEntry(former, current));
}
} // namespace

void BuildClassIDRedirectionMap()
{
    ClearClassIDRedirectionMap();
    s_ClassIDRedirections = new dynamic_array<ClassIDRedirectionEntry>(kMemSerialization);
    dynamic_array<ClassIDRedirectionEntry>& entries = *s_ClassIDRedirections;
    const uint32_t count = GetRuntimeTypeCount();
    for (uint32_t index = 0; index < count; ++index)
    {
        const NativeTypeRecord* type = GetTypeByRuntimeTypeIndex(index);
        if (type == nullptr || type->attributes == nullptr)
            continue;
        for (uint64_t a = 0; a < type->attributeCount; ++a)
        {
            const NativeTypeAttribute& attribute = type->attributes[a];
            if (attribute.value == nullptr)
                continue;
            if (attribute.typeKey == kFormerClassIDListAttributeKey)
            {
                const FormerClassIDList& list = *static_cast<const FormerClassIDList*>(attribute.value);
                for (int32_t i = 0; i < list.count; ++i)
                    AddClassIDRedirection(entries, list.classIDs[i], type->persistentTypeID);
            }
            else if (attribute.typeKey == kFormerClassIDAttributeKey)
            {
                AddClassIDRedirection(entries, *static_cast<const int32_t*>(attribute.value), type->persistentTypeID);
            }
        }
    }
    // The first class to claim a former ID keeps it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ClassIDRedirectionEntry& a, const ClassIDRedirectionEntry& b) { return a.first < b.first; });
}

void ClearClassIDRedirectionMap()
{
    delete s_ClassIDRedirections;
    s_ClassIDRedirections = nullptr;
}

int32_t RedirectClassID(int32_t classID)
{
    if (classID < 0)
        return -1;
    if (s_ClassIDRedirections == nullptr)
        return classID;
    const auto found = std::lower_bound(s_ClassIDRedirections->begin(), s_ClassIDRedirections->end(), classID,
                                        [](const ClassIDRedirectionEntry& e, int32_t id) { return e.first < id; });
    if (found != s_ClassIDRedirections->end() && found->first == classID)
        return found->second;
    return classID;
}
