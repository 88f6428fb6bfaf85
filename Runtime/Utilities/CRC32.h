#pragma once
// CRC-32 as archives, asset bundles and their downloads check it: the
// standard reflected CRC-32 (polynomial 0x04C11DB7, initial value 0xFFFFFFFF,
// final inversion; the CRC of "abc" is 0x352441C2). A checksum is computed
// in three steps so that data may arrive in pieces:
//   uint32_t crc = CRC32Begin();
//   crc = CRC32Update(crc, piece, length);   // as often as needed
//   uint32_t result = CRC32End(crc);
//
// The lookup tables are filled by BuildCRC32Table, which runs as a start-up
// node of order -1, before every order-0 node of ExecuteInitializations:
// compute no CRC before engine start-up. Afterwards any thread may compute.
#include <cstddef>
#include <cstdint>

inline uint32_t CRC32Begin() { return 0xFFFFFFFFu; }
// The register after `length` bytes of `data` (null only with length 0).
uint32_t CRC32Update(uint32_t crc, const void* data, size_t length);
inline uint32_t CRC32End(uint32_t crc) { return ~crc; }
// Begin, Update and End over one buffer.
inline uint32_t ComputeCRC32(const void* data, size_t length) { return CRC32End(CRC32Update(CRC32Begin(), data, length)); }

// Fills the tables; running it again changes nothing.
void BuildCRC32Table();
// True between the start-up node's run and engine shutdown.
bool IsCRC32TableBuilt();

// True when each of the `count` UTF-16 units is below 0x80 (so the text's
// UTF-8 form is its units' low bytes).
bool IsAsciiUTF16(const char16_t* units, size_t count);
