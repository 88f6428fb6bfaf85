#pragma once
// MessageRing: a ring of variable-length messages with any number of
// producers and one reader. A producer reserves room for a message, fills it
// and commits it; messages become readable in the order they were reserved,
// whatever the order of the commits. Each message is stored as a 32-bit
// payload length followed by the payload padded to a multiple of 4 bytes, and
// may wrap from the end of the buffer to its start.
//
// A message is refused when it would reach the reader's offset: the write
// side always stays at least one 4-byte step short of the reader.
#include <cstdint>

class MessageRing
{
public:
    MessageRing() = default;
    ~MessageRing();
    MessageRing(const MessageRing&) = delete;
    MessageRing& operator=(const MessageRing&) = delete;

    // Allocates the buffer (label Thread): `size` bytes, a power of two of at
    // least 8. Answers false, with an error in the log, for any other size or
    // when the ring exists already.
    bool Create(uint32_t size);
    void Destroy();

    // Any thread: room for a message of `payloadLength` bytes, or null when the
    // ring has not enough free space. Every slot answered must be committed.
    void* Reserve(uint32_t payloadLength);
    // Any thread: copies the payload into the slot and publishes it, after
    // waiting for every earlier reservation to be published.
    void Commit(void* slot, const void* payload, uint32_t payloadLength);
    // The one reader thread: copies the oldest message's payload, padded to a
    // multiple of 4 bytes, into `out` (which must hold the largest message the
    // producers send) and answers true; false when there is none.
    bool Read(void* out);

private:
    uint8_t* m_Start = nullptr;
    uint8_t* m_End = nullptr;
    uint32_t m_Size = 0;
    // Running byte counts, taken modulo 2^32; the byte offset in the buffer is
    // the count masked by size - 1. Unmasked counts make "the same offset one
    // lap later" a different value, so a reservation cannot succeed on a stale
    // picture of the ring after other threads went a whole lap around it.
    uint32_t m_ReadOffset = 0;
    uint32_t m_CommitOffset = 0;
    uint32_t m_ReserveOffset = 0;
};
