#include "Runtime/Serialize/TypeTreeConversions.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
struct ConversionEntry
{
    core::string storedType;
    core::string requestedType;
    ConversionFunction function;
};

// Sorted by (stored, requested).
dynamic_array<ConversionEntry>* s_Conversions = nullptr;
bool s_ConversionTableFilled = false;

int CompareConversionKey(const ConversionEntry& entry, const char* storedType, const char* requestedType)
{
    const int stored = std::strcmp(entry.storedType.c_str(), storedType);
    return stored != 0 ? stored : std::strcmp(entry.requestedType.c_str(), requestedType);
}

// The first entry not below the key.
size_t ConversionLowerBound(const char* storedType, const char* requestedType)
{
    size_t low = 0;
    size_t high = s_Conversions->size();
    while (low < high)
    {
        const size_t middle = low + (high - low) / 2;
        if (CompareConversionKey((*s_Conversions)[middle], storedType, requestedType) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
} // namespace

void RegisterConversion(const char* storedType, const char* requestedType, ConversionFunction function)
{
    if (storedType == nullptr || requestedType == nullptr || function == nullptr)
        return;
    if (s_Conversions == nullptr)
        s_Conversions = NUVEX_NEW(dynamic_array<ConversionEntry>, kMemSerialization)(kMemSerialization);
    const size_t at = ConversionLowerBound(storedType, requestedType);
    if (at < s_Conversions->size() && CompareConversionKey((*s_Conversions)[at], storedType, requestedType) == 0)
        return;
    ConversionEntry entry{core::string(storedType, kMemSerialization), core::string(requestedType, kMemSerialization), function};
    s_Conversions->insert(s_Conversions->begin() + at, entry);
}

ConversionFunction FindConversion(const char* storedType, const char* requestedType)
{
    if (s_Conversions == nullptr || storedType == nullptr || requestedType == nullptr)
        return nullptr;
    const size_t at = ConversionLowerBound(storedType, requestedType);
    if (at < s_Conversions->size() && CompareConversionKey((*s_Conversions)[at], storedType, requestedType) == 0)
        return (*s_Conversions)[at].function;
    return nullptr;
}

size_t GetConversionCount()
{
    return s_Conversions != nullptr ? s_Conversions->size() : 0;
}

bool IsConversionTableFilled()
{
    return s_ConversionTableFilled;
}

void MarkConversionTableFilled()
{
    s_ConversionTableFilled = true;
}

void CleanupConversionTable()
{
    NUVEX_DELETE(s_Conversions, kMemSerialization);
    s_Conversions = nullptr;
    s_ConversionTableFilled = true;
}
