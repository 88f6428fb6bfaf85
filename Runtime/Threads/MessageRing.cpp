#include "Runtime/Threads/MessageRing.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include <cstring>
#include <ctime>

namespace
{
inline uint32_t LoadAcquire(const uint32_t* value) { return __atomic_load_n(value, __ATOMIC_ACQUIRE); }
inline uint32_t LoadRelaxed(const uint32_t* value) { return __atomic_load_n(value, __ATOMIC_RELAXED); }

inline uint32_t PaddedLength(uint32_t payloadLength) { return (payloadLength + 3) & ~3u; }
// Bytes a message takes in the ring: its length word and its padded payload.
inline uint32_t MessageBytes(uint32_t payloadLength) { return 4 + PaddedLength(payloadLength); }

void PauseOneMicrosecond()
{
    timespec pause = {0, 1000};
    nanosleep(&pause, nullptr);
}
}

MessageRing::~MessageRing()
{
    Destroy();
}

bool MessageRing::Create(uint32_t size)
{
    if (m_Start != nullptr)
    {
        ErrorString("MessageRing::Create: the ring exists already");
        return false;
    }
    if (size < 8 || (size & (size - 1)) != 0)
    {
        ErrorString("MessageRing::Create: the size must be a power of two of at least 8 bytes");
        return false;
    }
    m_Start = static_cast<uint8_t*>(NUVEX_MALLOC_ALIGNED(kMemThread, size, 16));
    if (m_Start == nullptr)
        return false;
    m_End = m_Start + size;
    m_Size = size;
    m_ReadOffset = m_CommitOffset = m_ReserveOffset = 0;
    return true;
}

void MessageRing::Destroy()
{
    if (m_Start != nullptr)
        NUVEX_FREE(kMemThread, m_Start);
    m_Start = m_End = nullptr;
    m_Size = 0;
    m_ReadOffset = m_CommitOffset = m_ReserveOffset = 0;
}

void* MessageRing::Reserve(uint32_t payloadLength)
{
    if (m_Start == nullptr || payloadLength >= m_Size)
        return nullptr;
    const uint32_t needed = MessageBytes(payloadLength);
    uint32_t reserve = LoadRelaxed(&m_ReserveOffset);
    for (;;)
    {
        // The reader only moves forward, so a stale read count under-states the
        // free space and errs on the side of refusing.
        const uint32_t read = LoadAcquire(&m_ReadOffset);
        const uint32_t used = reserve - read;
        // Refuse a message that would reach the reader: with the write side on
        // the reader's offset a full ring would look empty. This covers the
        // message that ends exactly at the buffer end while the reader is at 0.
        if (needed >= m_Size - used)
            return nullptr;
        if (__atomic_compare_exchange_n(&m_ReserveOffset, &reserve, reserve + needed, false, __ATOMIC_ACQ_REL, __ATOMIC_RELAXED))
            break;
    }
    // Offsets are multiples of 4 and the size is a power of two of at least 8,
    // so the length word never wraps.
    uint8_t* slot = m_Start + (reserve & (m_Size - 1));
    memcpy(slot, &payloadLength, sizeof(payloadLength));
    return slot;
}

void MessageRing::Commit(void* slot, const void* payload, uint32_t payloadLength)
{
    uint8_t* slotBytes = static_cast<uint8_t*>(slot);
    const uint32_t mask = m_Size - 1;
    const uint32_t offset = static_cast<uint32_t>(slotBytes - m_Start);
    uint32_t reserved;
    memcpy(&reserved, slotBytes, sizeof(reserved));
    if (payloadLength > reserved)
    {
        ErrorString("MessageRing::Commit: the payload is longer than its reservation");
        payloadLength = reserved;
    }

    // Payload, then zeroed padding up to the reserved length, wrapping at the
    // buffer end.
    uint32_t position = (offset + 4) & mask;
    const uint8_t* source = static_cast<const uint8_t*>(payload);
    uint32_t remaining = payloadLength;
    uint32_t padding = PaddedLength(reserved) - payloadLength;
    while (remaining + padding > 0)
    {
        const uint32_t room = m_Size - position;
        const uint32_t copied = remaining < room ? remaining : room;
        if (copied > 0)
            memcpy(m_Start + position, source, copied);
        const uint32_t zeroed = padding < room - copied ? padding : room - copied;
        memset(m_Start + position + copied, 0, zeroed);
        source += copied;
        remaining -= copied;
        padding -= zeroed;
        position = (position + copied + zeroed) & mask;
    }

    // Earlier reservations publish first. The commit count lies within one lap
    // behind this slot's count, so matching the offset bits is enough to know
    // it has reached this slot.
    uint32_t commit = LoadAcquire(&m_CommitOffset);
    while ((commit & mask) != offset)
    {
        PauseOneMicrosecond();
        commit = LoadAcquire(&m_CommitOffset);
    }
    const uint32_t advanced = commit + MessageBytes(reserved);
    __atomic_compare_exchange_n(&m_CommitOffset, &commit, advanced, false, __ATOMIC_ACQ_REL, __ATOMIC_RELAXED);
}

bool MessageRing::Read(void* out)
{
    const uint32_t read = LoadRelaxed(&m_ReadOffset);
    if (m_Start == nullptr || read == LoadAcquire(&m_CommitOffset))
        return false;
    const uint32_t mask = m_Size - 1;
    uint32_t length;
    memcpy(&length, m_Start + (read & mask), sizeof(length));
    const uint32_t padded = PaddedLength(length);
    const uint32_t position = (read + 4) & mask;
    const uint32_t firstPiece = padded < m_Size - position ? padded : m_Size - position;
    if (firstPiece > 0)
        memcpy(out, m_Start + position, firstPiece);
    if (padded > firstPiece)
        memcpy(static_cast<uint8_t*>(out) + firstPiece, m_Start, padded - firstPiece);
    __atomic_store_n(&m_ReadOffset, read + 4 + padded, __ATOMIC_RELEASE);
    return true;
}
