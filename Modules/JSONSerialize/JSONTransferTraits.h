#pragma once
// What the JSON backends share: the meta-flag bits they test, the transfer
// flag that makes skippable values vanish, and the detection of types with a
// JSON form of their own (a TransferJSONForm overload, JSONForms.h) or a
// read type name (JSONFormTypeName) used as the key of field renames.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include "Runtime/Utilities/DynamicArray.h"

inline constexpr int32_t kJSONBoolByteMetaFlag = 0x100;
inline constexpr int32_t kJSONSkippableMetaFlag = 0x80000;
inline constexpr int32_t kJSONHex64MetaFlag = 0x1000000;
inline constexpr uint32_t kJSONSkipSkippableTransferFlag = 0x2;
inline constexpr uint32_t kJSONSerializedFileTransferFlag = 0x1;
inline constexpr uint32_t kJSONNoCallbacksTransferFlag = 0x80;
inline constexpr uint32_t kJSONUtilityTransferFlags = 0x4000;

namespace json_traits
{
template<typename T>
struct IsDynamicArray : std::false_type
{
};
template<typename T, size_t A>
struct IsDynamicArray<dynamic_array<T, A>> : std::true_type
{
};

template<class Transfer, class T>
inline constexpr bool kHasJSONForm = requires(Transfer& transfer, T& value) { TransferJSONForm(transfer, value); };

template<class T>
inline constexpr bool kHasJSONTypeName = requires(const T* p) { JSONFormTypeName(p); };
} // namespace json_traits
