#include "Runtime/Utilities/SoAStorage.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/BitWords.h"

SoAStorage::SoAStorage()
    : m_Capacity(0)
    , m_UsedCount(0)
    , m_LiveCount(0)
    , m_ReuseDelay(0)
    , m_ReadPosition(0)
    , m_FreeList(kMemDynamicArray)
    , m_BitColumns(kMemDynamicArray)
    , m_ValueColumns(kMemDynamicArray)
{
}

SoAStorage::~SoAStorage() = default;

uint32_t SoAStorage::Allocate()
{
    uint32_t index;
    if (static_cast<size_t>(m_ReadPosition) + m_ReuseDelay < m_FreeList.size())
    {
        if (m_ReuseDelay > 0)
        {
            index = m_FreeList[m_ReadPosition++];
            CompactFreeList();
        }
        else
        {
            index = m_FreeList.back();
            m_FreeList.pop_back();
        }
    }
    else
    {
        if (m_UsedCount >= m_Capacity)
            Grow();
        index = static_cast<uint32_t>(m_UsedCount++);
    }

    const uint32_t word = index >> 5;
    const uint32_t bit = 1u << (index & 31);
    for (const BitColumn& column : m_BitColumns)
    {
        if (column.defaultFlag)
        {
            ++*column.counter;
            (*column.words)[word] |= bit;
        }
        else
        {
            (*column.words)[word] &= ~bit;
        }
    }
    for (const ValueColumn& column : m_ValueColumns)
        memcpy(static_cast<unsigned char*>(*column.data) + static_cast<size_t>(index) * column.elementSize,
               column.defaultValue, column.elementSize);
    return index;
}

void SoAStorage::Free(uint32_t index)
{
    const uint32_t word = index >> 5;
    const uint32_t bit = 1u << (index & 31);
    for (const BitColumn& column : m_BitColumns)
    {
        uint32_t& w = (*column.words)[word];
        if ((w & bit) != 0)
            --*column.counter;
        w &= ~bit;
    }
    for (const ValueColumn& column : m_ValueColumns)
        memcpy(static_cast<unsigned char*>(*column.data) + static_cast<size_t>(index) * column.elementSize,
               column.defaultValue, column.elementSize);
    m_FreeList.push_back(index);
}

void SoAStorage::Reset()
{
    m_FreeList.clear_dealloc();
    m_ReadPosition = 0;
    m_UsedCount = 0;
}

void SoAStorage::CompactFreeList()
{
    const uint32_t unread = static_cast<uint32_t>(m_FreeList.size()) - m_ReadPosition;
    const uint32_t threshold = m_ReuseDelay > unread ? m_ReuseDelay : unread;
    if (m_ReadPosition < threshold)
        return;
    m_FreeList.erase(m_FreeList.begin(), m_FreeList.begin() + m_ReadPosition);
    m_ReadPosition = 0;
}

void SoAStorage::AddBitColumn(const BitColumn& column)
{
    m_BitColumns.push_back(column);
}

void SoAStorage::RemoveBitColumn(uint32_t** words)
{
    for (size_t i = 0; i < m_BitColumns.size(); ++i)
    {
        if (m_BitColumns[i].words != words)
            continue;
        FreeAllocInternal(*words, kMemDefault);
        *words = nullptr;
        m_BitColumns[i] = m_BitColumns.back();
        m_BitColumns.pop_back();
        return;
    }
}

void SoAStorage::AddValueColumn(uint32_t elementSize, void** data, const void* defaultValue)
{
    ValueColumn column;
    column.elementSize = elementSize <= kMaxValueSize ? elementSize : kMaxValueSize;
    column.data = data;
    memset(column.defaultValue, 0, sizeof(column.defaultValue));
    memcpy(column.defaultValue, defaultValue, column.elementSize);
    *data = nullptr;
    m_ValueColumns.push_back(column);
}

void SoAStorage::RemoveValueColumn(void** data)
{
    for (size_t i = 0; i < m_ValueColumns.size(); ++i)
    {
        if (m_ValueColumns[i].data != data)
            continue;
        FreeAllocInternal(*data, kMemDefault);
        *data = nullptr;
        m_ValueColumns[i] = m_ValueColumns.back();
        m_ValueColumns.pop_back();
        return;
    }
}

void SoAStorage::Grow()
{
    const int32_t oldCapacity = m_Capacity;
    const int32_t newCapacity = oldCapacity > 0 ? oldCapacity * 2 : 1;
    for (const BitColumn& column : m_BitColumns)
        ResizeBitWords(column.words, oldCapacity, newCapacity);
    for (const ValueColumn& column : m_ValueColumns)
        *column.data = ReallocInternal(*column.data, static_cast<size_t>(newCapacity) * column.elementSize, 16, kMemDefault,
                                       kAllocateOptionNone, __FILE__, __LINE__);
    m_Capacity = newCapacity;
}

void SoAStorage::ResizeBitWords(uint32_t** words, int32_t oldCapacity, int32_t newCapacity)
{
    const size_t oldWords = BitWordCount(static_cast<size_t>(oldCapacity > 0 ? oldCapacity : 0));
    const size_t newWords = BitWordCount(static_cast<size_t>(newCapacity));
    if (oldWords == newWords)
        return;
    *words = static_cast<uint32_t*>(
        ReallocInternal(*words, newWords * sizeof(uint32_t), 16, kMemDefault, kAllocateOptionNone, __FILE__, __LINE__));
}

SoABitColumn::SoABitColumn(SoAStorage& storage, bool defaultFlag, bool ownCounter)
    : m_Storage(storage), m_Words(nullptr), m_OwnCounter(0), m_Counter(ownCounter ? &m_OwnCounter : storage.GetLiveCounter())
{
    m_Storage.AddBitColumn(SoAStorage::BitColumn{&m_Words, m_Counter, defaultFlag});
}

SoABitColumn::~SoABitColumn()
{
    m_Storage.RemoveBitColumn(&m_Words);
}

void SoABitColumn::Set(uint32_t index, bool value)
{
    uint32_t& w = m_Words[index >> 5];
    const uint32_t bit = 1u << (index & 31);
    if (((w & bit) != 0) == value)
        return;
    if (value)
    {
        w |= bit;
        ++*m_Counter;
    }
    else
    {
        w &= ~bit;
        --*m_Counter;
    }
}
