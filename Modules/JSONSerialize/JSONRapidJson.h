#pragma once
// The RapidJSON types of the JSON module (included only by its .cpp files):
// every allocation, the document's pool included, goes through the engine
// allocator under the TempAlloc label.
#include <cstddef>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"

#define RAPIDJSON_HAS_STDSTRING 0
// Both writers write NaN, Infinity and -Infinity (the pretty writer only
// takes the flags through the default).
#define RAPIDJSON_WRITE_DEFAULT_FLAGS kWriteNanAndInfFlag
#include <rapidjson/document.h>
#include <rapidjson/error/error.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

class JSONTempAllocator
{
public:
    static const bool kNeedFree = true;
    void* Malloc(size_t size)
    {
        return size != 0 ? NUVEX_MALLOC(kMemTempAlloc, size) : nullptr;
    }
    void* Realloc(void* original, size_t originalSize, size_t newSize)
    {
        (void)originalSize;
        if (newSize == 0)
        {
            Free(original);
            return nullptr;
        }
        return NUVEX_REALLOC(kMemTempAlloc, original, newSize);
    }
    static void Free(void* ptr)
    {
        if (ptr != nullptr)
            NUVEX_FREE(kMemTempAlloc, ptr);
    }
    bool operator==(const JSONTempAllocator&) const { return true; }
    bool operator!=(const JSONTempAllocator&) const { return false; }
};

// Values come from a pool that is released as a whole, so freeing a
// document never walks (or recurses through) its nodes.
using JSONPoolAllocator = rapidjson::MemoryPoolAllocator<JSONTempAllocator>;
using JSONDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, JSONPoolAllocator, JSONTempAllocator>;
using JSONValue = rapidjson::GenericValue<rapidjson::UTF8<>, JSONPoolAllocator>;
using JSONStringBuffer = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, JSONTempAllocator>;
