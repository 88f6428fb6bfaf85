#include "Runtime/Utilities/SpookyV2.h"
#include "Runtime/Utilities/Hash128.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
// SpookyHash's own test message: byte i is i + 128.
std::vector<uint8_t> MakeSpookyTestMessage(size_t size)
{
    std::vector<uint8_t> message(size);
    for (size_t i = 0; i < size; ++i)
        message[i] = static_cast<uint8_t>(i + 128);
    return message;
}

Hash128 Spooky(const void* data, size_t length, Hash128 seed)
{
    SpookyHash::Hash128(data, length, &seed.hash1, &seed.hash2);
    return seed;
}
} // namespace

TEST(SpookyHash, MatchesPublishedThirtyTwoBitResults)
{
    // SpookyHash's published check: the low 32 bits of the first word with
    // seed 0 for the test message of each length.
    const uint32_t expected[] = {0x6bf50919, 0x70de1d26, 0xa2b37298, 0x35bc5fbf, 0x8223b279, 0x5bcb315e, 0x53fe88a1, 0xf9f1a233};
    std::vector<uint8_t> message = MakeSpookyTestMessage(8);
    for (size_t length = 0; length < 8; ++length)
        EXPECT_EQ(expected[length], static_cast<uint32_t>(Spooky(message.data(), length, Hash128()).hash1)) << "length " << length;
}

TEST(SpookyHash, MatchesReferenceOnShortAndLongPaths)
{
    // Below 192 bytes the short form runs; from 192 the 96-byte block loop,
    // with whole blocks and partial remainders.
    struct Row { size_t length; Hash128 unseeded; Hash128 seeded; };
    const Row rows[] = {
        {0, {0x232706fc6bf50919ULL, 0x8b72ee65b4e851c7ULL}, {0x9650bc819f542799ULL, 0xf0d126948b81e07fULL}},
        {1, {0xa3bf77d970de1d26ULL, 0x7585c07813503b1bULL}, {0xb45a80576a12350bULL, 0x08ffe1ddf4e93d1bULL}},
        {2, {0x46bb8f57a2b37298ULL, 0x6fb04efa5715af50ULL}, {0xa819e09f41a72e60ULL, 0xce4968d87580e8d3ULL}},
        {3, {0x9451e1c935bc5fbfULL, 0xfd23534bcc295620ULL}, {0xb1d7c1788441624dULL, 0xd7aefafe3d2664d2ULL}},
        {4, {0x4dae92af8223b279ULL, 0x53535d4244ba2f65ULL}, {0x950132d80447a96aULL, 0xebdda4cedebcd297ULL}},
        {7, {0x1db2ef15f9f1a233ULL, 0x5ca241e95b7495e1ULL}, {0x5a27a897e75614d1ULL, 0xd782295605eaca32ULL}},
        {8, {0x65314472ee193982ULL, 0xef2a350432174b2aULL}, {0x4bde9c95812d61d3ULL, 0x2a3ae358e60999f1ULL}},
        {11, {0xaca7c8509ed60886ULL, 0x9da172f57c48fa06ULL}, {0x933d372538a3ca29ULL, 0x54918bf0bea6b9c1ULL}},
        {12, {0xa8f791b35f23d1daULL, 0xa13de5a092ad7b9eULL}, {0x19961abee7d78e80ULL, 0x7d50b521ceed4142ULL}},
        {15, {0x68e09c3383ec01f9ULL, 0x03fc84b7e6beb112ULL}, {0x21cd5dcc81b6ecc8ULL, 0xaef4984fa0c205daULL}},
        {16, {0x8d4789b8f274736cULL, 0x571fc8b06e34f05dULL}, {0x493fa3bf667514eaULL, 0x476de1359b21b7bdULL}},
        {31, {0xf99c41b7027bca7cULL, 0xb7f22776b43a1e77ULL}, {0x0c387ba4037418d6ULL, 0x1064f9a7d13b448aULL}},
        {32, {0x8382f14fe5cfc8b6ULL, 0x97bee62a5b8d415eULL}, {0xa4e3317139986223ULL, 0x382fcd7743162cffULL}},
        {47, {0x9429e36775728d0aULL, 0x49408dc96fe4d72fULL}, {0xc0bd46239d38b527ULL, 0x401858aee28a718aULL}},
        {95, {0x792b56723abae1cbULL, 0xb490b0d4269e5fd1ULL}, {0xc74bfa17c83e0b8eULL, 0x446ba5f9404db489ULL}},
        {96, {0x37d30c651499b81aULL, 0x045532f32c53d362ULL}, {0xbe42ef3503c388fbULL, 0x3d80eec18328812eULL}},
        {191, {0x57067b56e13d9e19ULL, 0x2f4af0dc8be304d6ULL}, {0x00048f3f2814b6bcULL, 0x714bbb0e1a7162dcULL}},
        {192, {0x246ed6ee77e012bdULL, 0xd3aeed226839e477ULL}, {0x1d58c9181e4d0353ULL, 0xf9be7682ec7143c3ULL}},
        {193, {0x2cc90c582d05114cULL, 0x8d535d63e790b65cULL}, {0x47074611f337eba5ULL, 0x9860594e96999119ULL}},
        {287, {0xae8b1714c22c642dULL, 0x40c6aadcaa589c12ULL}, {0x2634f29f42912ac4ULL, 0xa88d5b7b335e3eb6ULL}},
        {288, {0x4371099947880140ULL, 0x34556b92bc6745a9ULL}, {0x2021e1b9c220e493ULL, 0xeebca5e8eb845679ULL}},
        {289, {0x610e479efbff3becULL, 0x6a1be22c1321d387ULL}, {0x701c0cef3d8288a0ULL, 0x749722d7fb2fa037ULL}},
        {383, {0x8f58873f4827f45cULL, 0x4991881039ffaf82ULL}, {0x989c8296320b6109ULL, 0x3e588584a8c634d2ULL}},
        {384, {0x15c74e1944eb5634ULL, 0xbebbef8c7623fa2bULL}, {0x3cd815030963b2a5ULL, 0x569df9976eb96262ULL}},
        {479, {0x9a89888eae18d43aULL, 0x4836d87beae31941ULL}, {0x7fabfee261cbda45ULL, 0xdd20ce75ec788cfaULL}},
        {500, {0x14b28c74d1169f87ULL, 0x3c5d484ac930e8a4ULL}, {0x119baad09b6d064fULL, 0x751aee7c7f6ab72cULL}},
        {1000, {0xa7b4843f78852c1bULL, 0x6644df49ececbd74ULL}, {0x10990eb72ddcccd5ULL, 0x104892099291ca13ULL}},
        {1999, {0x58132f4335df6dc2ULL, 0x1710000df33b0b0cULL}, {0xa1693a47c198e703ULL, 0x094f20a4b845551cULL}},
    };
    const Hash128 seed = {0x0123456789abcdefULL, 0xfedcba9876543210ULL};
    std::vector<uint8_t> message = MakeSpookyTestMessage(2000);
    for (const Row& r : rows)
    {
        Hash128 unseeded = Spooky(message.data(), r.length, Hash128());
        EXPECT_EQ(r.unseeded.hash1, unseeded.hash1) << "length " << r.length;
        EXPECT_EQ(r.unseeded.hash2, unseeded.hash2) << "length " << r.length;
        Hash128 seeded = Spooky(message.data(), r.length, seed);
        EXPECT_EQ(r.seeded.hash1, seeded.hash1) << "seeded, length " << r.length;
        EXPECT_EQ(r.seeded.hash2, seeded.hash2) << "seeded, length " << r.length;
    }
}

TEST(SpookyHash, ShortFormIsUsedBelowTheBufferSize)
{
    std::vector<uint8_t> message = MakeSpookyTestMessage(192);
    uint64_t a1 = 1, a2 = 2, b1 = 1, b2 = 2;
    SpookyHash::Hash128(message.data(), 191, &a1, &a2);
    SpookyHash::Short(message.data(), 191, &b1, &b2);
    EXPECT_EQ(a1, b1);
    EXPECT_EQ(a2, b2);

    SpookyHash::Hash128(message.data(), 192, &a1, &a2);
    SpookyHash::Short(message.data(), 192, &b1, &b2);
    EXPECT_TRUE(a1 != b1 || a2 != b2) << "192 bytes take the long form";
}

TEST(SpookyHash, ChainedSeedsMakeFieldOrderPartOfTheHash)
{
    const uint32_t first = 7;
    const uint32_t second = 9;
    Hash128 forward = Spooky(&second, sizeof(second), Spooky(&first, sizeof(first), Hash128()));
    Hash128 backward = Spooky(&first, sizeof(first), Spooky(&second, sizeof(second), Hash128()));
    EXPECT_NE(forward, backward);
}

TEST(SpookyHash, DoesNotDependOnAlignment)
{
    std::vector<uint8_t> message = MakeSpookyTestMessage(700);
    for (size_t length : {13u, 44u, 191u, 192u, 300u, 650u})
    {
        std::vector<uint8_t> shifted(length + 3);
        memcpy(shifted.data() + 3, message.data(), length);
        EXPECT_EQ(Spooky(message.data(), length, Hash128()), Spooky(shifted.data() + 3, length, Hash128())) << "length " << length;
    }
}
