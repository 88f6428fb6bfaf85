#pragma once
// Writes a tree of structures as one contiguous blob in which internal
// references are self-relative offsets (animation clips, controllers and
// avatars keep their runtime constants this way). The structures' Transfer
// functions run on it like on a transfer backend: every field is written at
// its aligned place inside the structure being written, and every OffsetPtr
// reserves room for its pointee at the aligned end of the blob and stores the
// distance from the pointer field to it (0, with nothing appended, for null).
//
// Offsets are 8 bytes wide for the target platforms 19, 24, 25 and -2 (the
// running player), 4 bytes for any other. A structure written at top level
// is first sized by a pass over the same Transfer (BlobSize), rounded up to
// 16, and placed at a multiple of 16.
//
// Structures transfer scalars with Transfer(value, name), one pointee with
// Transfer(OffsetPtr<T>&, name) and an array with TransferBlobArray(pointer,
// count, name); the count itself is a field of its own.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include "Runtime/Serialize/OffsetPtr.h"
#include "Runtime/Utilities/DynamicArray.h"

using BlobBuffer = dynamic_array<uint8_t, 16>;

namespace blobwriter_detail
{
template<typename T>
inline constexpr bool kIsBlobScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template<typename T>
struct IsOffsetPtr : std::false_type
{
};
template<typename T>
struct IsOffsetPtr<OffsetPtr<T>> : std::true_type
{
};

inline size_t AlignBlobOffset(size_t offset, size_t alignment)
{
    return alignment <= 1 ? offset : (offset + alignment - 1) / alignment * alignment;
}
} // namespace blobwriter_detail

// The offset width of a target platform.
inline int32_t GetBlobOffsetPtrSize(int32_t targetPlatform)
{
    return targetPlatform == 19 || targetPlatform == 24 || targetPlatform == 25 || targetPlatform == -2 ? 8 : 4;
}

// The sizing pass: the bytes a structure takes in the blob (its fields at
// their alignments, each OffsetPtr at a multiple of 8 and the offset width
// long), without its pointees.
class BlobSize
{
public:
    explicit BlobSize(int32_t targetPlatform) : m_OffsetSize(GetBlobOffsetPtrSize(targetPlatform)) {}

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    uint32_t GetFlags() const { return 0; }

    template<typename T>
    void Transfer(T& value, const char* = nullptr, int32_t = 0)
    {
        using namespace blobwriter_detail;
        if constexpr (kIsBlobScalar<T>)
            Add(sizeof(T), alignof(T));
        else if constexpr (IsOffsetPtr<T>::value)
            Add(static_cast<size_t>(m_OffsetSize), 8);
        else
            value.Transfer(*this);
    }
    template<typename T>
    void TransferBlobArray(OffsetPtr<T>&, uint32_t, const char* = nullptr)
    {
        Add(static_cast<size_t>(m_OffsetSize), 8);
    }

    size_t GetSize() const { return m_Size; }
    size_t GetAlignment() const { return m_Alignment; }

private:
    void Add(size_t size, size_t alignment)
    {
        m_Size = blobwriter_detail::AlignBlobOffset(m_Size, alignment) + size;
        if (alignment > m_Alignment)
            m_Alignment = alignment;
    }

    int32_t m_OffsetSize;
    size_t m_Size = 0;
    size_t m_Alignment = 1;
};

class BlobWriter
{
public:
    // Pointees of OffsetPtr fields and arrays start at a multiple of 8;
    // structures written at top level at a multiple of 16.
    static constexpr size_t kPointeeAlignment = 8;
    static constexpr size_t kTopLevelAlignment = 16;

    // `buffer` only grows; every byte added is zero until written.
    BlobWriter(BlobBuffer& buffer, uint32_t flags, int32_t targetPlatform);

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    uint32_t GetFlags() const { return m_Flags; }
    int32_t GetTargetPlatform() const { return m_TargetPlatform; }
    int32_t GetOffsetPtrSize() const { return m_OffsetSize; }
    // Blobs carry no debug pointer beside an offset.
    bool HasDebugOffsetPtr() const { return false; }
    bool IsTopLevel() const { return m_TopLevel; }

    // Opens a structure record of `size` bytes at the end of the buffer,
    // rounded up to `alignment`; the buffer grows with zeros.
    void Push(size_t size, const void* source, size_t alignment);
    // Closes the innermost record.
    void Pop();
    // Writes the offset of an OffsetPtr field at the innermost record's
    // cursor: the distance to where the next pointee will start (the buffer's
    // end rounded up to `alignment`), or 0 when null.
    void WriteOffsetPtr(bool nonNull, size_t alignment);
    // Writes `size` bytes at the innermost record's cursor, aligned.
    void WriteField(const void* value, size_t size, size_t alignment);

    // The offset of the innermost record's start, and its cursor.
    size_t GetRecordStart() const;
    size_t GetRecordCursor() const;

    template<typename T>
    void Transfer(T& value, const char* = nullptr, int32_t = 0)
    {
        using namespace blobwriter_detail;
        if constexpr (kIsBlobScalar<T>)
        {
            if (m_TopLevel)
            {
                Push(sizeof(T), &value, alignof(T) > kPointeeAlignment ? alignof(T) : kPointeeAlignment);
                WriteField(&value, sizeof(T), alignof(T));
                Pop();
            }
            else
                WriteField(&value, sizeof(T), alignof(T));
        }
        else if constexpr (IsOffsetPtr<T>::value)
            TransferOffsetPtr(value);
        else
            TransferStructure(value);
    }

    // An array of `count` elements behind `data`: the pointer field as any
    // OffsetPtr; the elements follow at the aligned end of the buffer.
    template<typename T>
    void TransferBlobArray(OffsetPtr<T>& data, uint32_t count, const char* = nullptr)
    {
        const bool pushed = BeginOffsetPtrField();
        const bool nonNull = !data.IsNull() && count != 0;
        WriteOffsetPtr(nonNull, kPointeeAlignment);
        if (nonNull)
        {
            T* elements = data.Get();
            size_t stride = sizeof(T);
            if constexpr (!blobwriter_detail::kIsBlobScalar<T>)
            {
                BlobSize sizing(m_TargetPlatform);
                elements[0].Transfer(sizing);
                stride = blobwriter_detail::AlignBlobOffset(sizing.GetSize(), sizing.GetAlignment());
            }
            Push(stride * count, elements, kPointeeAlignment);
            const size_t start = GetRecordStart();
            for (uint32_t i = 0; i < count; ++i)
            {
                SetRecordCursor(start + stride * i);
                if constexpr (blobwriter_detail::kIsBlobScalar<T>)
                    WriteField(&elements[i], sizeof(T), alignof(T));
                else
                    elements[i].Transfer(*this);
            }
            Pop();
        }
        if (pushed)
            Pop();
    }

private:
    struct Record
    {
        size_t start;
        size_t cursor;
        const void* source;
        size_t size;
    };

    template<typename T>
    void TransferOffsetPtr(OffsetPtr<T>& pointer)
    {
        const bool pushed = BeginOffsetPtrField();
        T* pointee = pointer.Get();
        // A structure pointee is placed as every top-level structure is; the
        // offset is taken to where it will actually start.
        constexpr size_t kAlignment = blobwriter_detail::kIsBlobScalar<T> || blobwriter_detail::IsOffsetPtr<T>::value
                                          ? kPointeeAlignment
                                          : kTopLevelAlignment;
        WriteOffsetPtr(pointee != nullptr, kAlignment);
        if (pointee != nullptr)
            Transfer(*pointee);
        if (pushed)
            Pop();
    }

    template<typename T>
    void TransferStructure(T& value)
    {
        if (!m_TopLevel)
        {
            value.Transfer(*this);
            return;
        }
        BlobSize sizing(m_TargetPlatform);
        value.Transfer(sizing);
        Push(blobwriter_detail::AlignBlobOffset(sizing.GetSize(), kTopLevelAlignment), &value, kTopLevelAlignment);
        value.Transfer(*this);
        Pop();
    }

    // At top level an OffsetPtr reserves 8 bytes of its own (aligned to 8);
    // the cursor then moves to a multiple of 8. Answers whether it pushed.
    bool BeginOffsetPtrField();
    void SetRecordCursor(size_t absolute);

    BlobBuffer& m_Buffer;
    uint32_t m_Flags;
    int32_t m_TargetPlatform;
    int32_t m_OffsetSize;
    bool m_TopLevel = true;
    dynamic_array<Record> m_Records;
};
