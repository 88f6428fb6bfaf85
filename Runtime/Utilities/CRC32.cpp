#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <atomic>
#include <cstring>

namespace
{
constexpr uint32_t kCRC32ReflectedPolynomial = 0xEDB88320u; // 0x04C11DB7 bit-reversed
constexpr int kCRC32Slices = 16;
// Long buffers are cut into this many stretches computed side by side.
constexpr int kCRC32Lanes = 3;
constexpr size_t kCRC32LaneMinimum = 1024;

// Slicing by 16: table 0 is the classic byte table (one lookup per byte:
// table[(crc ^ byte) & 0xFF] ^ (crc >> 8)); table k advances a byte through
// k further zero bytes, so sixteen bytes fold into the register with sixteen
// independent lookups instead of a chain of sixteen dependent ones.
uint32_t s_CRC32Tables[kCRC32Slices][256];
// x^(2^k) modulo the polynomial, for k = 0..31 (reflected, like the register).
uint32_t s_CRC32PowersOfX[32];
std::atomic<bool> s_CRC32TableBuilt{false};

void CRC32TableCleanup(void*)
{
    // The values stay valid; only the node's state is reset so that the next
    // engine start builds the table again like any other start-up service.
    s_CRC32TableBuilt.store(false, std::memory_order_relaxed);
}

void CRC32TableInit(void*)
{
    BuildCRC32Table();
}

StaticInitCleanup s_CRC32TableNode(&CRC32TableInit, &CRC32TableCleanup, -1);

inline uint32_t CRC32ReadLittleEndian32(const unsigned char* p)
{
    uint32_t value;
    memcpy(&value, p, sizeof(value));
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    return value;
}

inline uint32_t CRC32Step16(uint32_t crc, const unsigned char* p)
{
    const uint32_t(*t)[256] = s_CRC32Tables;
    const uint32_t w0 = CRC32ReadLittleEndian32(p) ^ crc;
    const uint32_t w1 = CRC32ReadLittleEndian32(p + 4);
    const uint32_t w2 = CRC32ReadLittleEndian32(p + 8);
    const uint32_t w3 = CRC32ReadLittleEndian32(p + 12);
    return t[15][w0 & 0xFF] ^ t[14][(w0 >> 8) & 0xFF] ^ t[13][(w0 >> 16) & 0xFF] ^ t[12][w0 >> 24] ^
           t[11][w1 & 0xFF] ^ t[10][(w1 >> 8) & 0xFF] ^ t[9][(w1 >> 16) & 0xFF] ^ t[8][w1 >> 24] ^
           t[7][w2 & 0xFF] ^ t[6][(w2 >> 8) & 0xFF] ^ t[5][(w2 >> 16) & 0xFF] ^ t[4][w2 >> 24] ^
           t[3][w3 & 0xFF] ^ t[2][(w3 >> 8) & 0xFF] ^ t[1][(w3 >> 16) & 0xFF] ^ t[0][w3 >> 24];
}

// a * b modulo the polynomial, both reflected (bit 31 is x^0).
uint32_t CRC32MultiplyModP(uint32_t a, uint32_t b)
{
    uint32_t product = 0;
    for (uint32_t m = 1u << 31; m != 0; m >>= 1)
    {
        if (a & m)
            product ^= b;
        b = (b & 1) ? (b >> 1) ^ kCRC32ReflectedPolynomial : b >> 1;
    }
    return product;
}

// x^(8 * bytes) modulo the polynomial: what a register is multiplied by when
// `bytes` zero bytes pass through it.
uint32_t CRC32ZeroBytesOperator(size_t bytes)
{
    uint32_t result = 1u << 31; // x^0
    size_t n = bytes;
    for (int k = 3; n != 0; n >>= 1, ++k)
    {
        if (n & 1)
            result = CRC32MultiplyModP(s_CRC32PowersOfX[k & 31], result);
    }
    return result;
}
}

void BuildCRC32Table()
{
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ kCRC32ReflectedPolynomial : c >> 1;
        s_CRC32Tables[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = s_CRC32Tables[0][i];
        for (int k = 1; k < kCRC32Slices; ++k)
        {
            c = s_CRC32Tables[0][c & 0xFF] ^ (c >> 8);
            s_CRC32Tables[k][i] = c;
        }
    }
    uint32_t power = 1u << 30; // x^1
    for (int k = 0; k < 32; ++k)
    {
        s_CRC32PowersOfX[k] = power;
        power = CRC32MultiplyModP(power, power);
    }
    s_CRC32TableBuilt.store(true, std::memory_order_release);
}

bool IsCRC32TableBuilt()
{
    return s_CRC32TableBuilt.load(std::memory_order_acquire);
}

uint32_t CRC32Update(uint32_t crc, const void* data, size_t length)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (length >= kCRC32LaneMinimum)
    {
        // Each lookup chain waits for the register of the step before it, so
        // consecutive stretches of the buffer are stepped together, each lane
        // from its own register (the first from `crc`, the others from 0),
        // and joined afterwards: the register after the stretches before,
        // passed through the next stretch's length of zero bytes, xor that
        // stretch's own register.
        const size_t laneBytes = length / (kCRC32Lanes * 16) * 16;
        uint32_t lanes[kCRC32Lanes] = {crc};
        for (size_t offset = 0; offset < laneBytes; offset += 16)
        {
            for (int k = 0; k < kCRC32Lanes; ++k)
                lanes[k] = CRC32Step16(lanes[k], p + k * laneBytes + offset);
        }
        const uint32_t advance = CRC32ZeroBytesOperator(laneBytes);
        crc = lanes[0];
        for (int k = 1; k < kCRC32Lanes; ++k)
            crc = CRC32MultiplyModP(advance, crc) ^ lanes[k];
        p += kCRC32Lanes * laneBytes;
        length -= kCRC32Lanes * laneBytes;
    }
    while (length >= 16)
    {
        crc = CRC32Step16(crc, p);
        p += 16;
        length -= 16;
    }
    const uint32_t(*t)[256] = s_CRC32Tables;
    while (length-- > 0)
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return crc;
}

bool IsAsciiUTF16(const char16_t* units, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (units[i] >= 0x80)
            return false;
    }
    return true;
}
