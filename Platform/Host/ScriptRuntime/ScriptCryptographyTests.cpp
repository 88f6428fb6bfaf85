#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "Runtime/Scripting/ScriptCryptography.h"

namespace
{
// FIPS 197, appendix C.1: AES-128.
const uint8_t kCryptoTestKey[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
const uint8_t kCryptoTestPlain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
const uint8_t kCryptoTestCipher[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30, 0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};

void CryptoTestCountingSource(uint8_t* out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(i + 1);
}
}  // namespace

TEST(ScriptCryptography, EncryptsTheStandardBlockAndPadsAWholeBlock)
{
    std::vector<uint8_t> out(ScriptAesPaddedLength(16));
    ASSERT_EQ(out.size(), 32u);
    ASSERT_TRUE(ScriptAesEcbPkcs7Encrypt(kCryptoTestKey, 16, kCryptoTestPlain, 16, out.data()));
    EXPECT_EQ(std::memcmp(out.data(), kCryptoTestCipher, 16), 0);
    std::vector<uint8_t> back(out.size());
    size_t backLength = 99;
    ASSERT_TRUE(ScriptAesEcbPkcs7Decrypt(kCryptoTestKey, 16, out.data(), out.size(), back.data(), backLength));
    EXPECT_EQ(backLength, 16u);
    EXPECT_EQ(std::memcmp(back.data(), kCryptoTestPlain, 16), 0);
    EXPECT_EQ(ScriptAesPaddedLength(0), 16u);
    EXPECT_EQ(ScriptAesPaddedLength(17), 32u);
}

TEST(ScriptCryptography, DecryptRefusesBadLengthsKeysAndPadding)
{
    struct Case
    {
        const char* what;
        size_t length;
        uint8_t lastPlainBlock[16];
    };
    uint8_t block[16];
    size_t outLength = 5;
    uint8_t out[32];
    EXPECT_FALSE(ScriptAesEcbPkcs7Decrypt(kCryptoTestKey, 16, block, 0, out, outLength));
    EXPECT_FALSE(ScriptAesEcbPkcs7Decrypt(kCryptoTestKey, 16, block, 15, out, outLength));
    EXPECT_FALSE(ScriptAesEcbPkcs7Decrypt(kCryptoTestKey, 15, block, 16, out, outLength));
    EXPECT_FALSE(ScriptAesEcbPkcs7Encrypt(kCryptoTestKey, 15, block, 16, out));
    EXPECT_EQ(outLength, 0u);

    // Encrypt raw blocks whose last bytes are bad padding, then decrypt.
    const Case cases[] = {
        {"pad byte 0", 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
        {"pad byte 17", 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17}},
        {"pad bytes differ", 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 3, 2, 3}},
    };
    for (const Case& c : cases)
    {
        // Padding a whole block of the bad plain text, then dropping the
        // padding block, gives a cipher text whose only block decrypts to it.
        uint8_t cipher[32];
        ASSERT_TRUE(ScriptAesEcbPkcs7Encrypt(kCryptoTestKey, 16, c.lastPlainBlock, 16, cipher));
        EXPECT_FALSE(ScriptAesEcbPkcs7Decrypt(kCryptoTestKey, 16, cipher, c.length, out, outLength)) << c.what;
        EXPECT_EQ(outLength, 0u) << c.what;
    }
}

TEST(ScriptCryptography, TheRandomSourceIsASeam)
{
    uint8_t first[16] = {};
    uint8_t second[16] = {};
    ScriptRandomBytes(first, 16);
    ScriptRandomBytes(second, 16);
    EXPECT_NE(std::memcmp(first, second, 16), 0);
    ScriptRandomSource previous = ScriptSetRandomSource(&CryptoTestCountingSource);
    ScriptRandomBytes(first, 4);
    ScriptSetRandomSource(previous);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[3], 4);
}

namespace
{
uint8_t* CryptoTestAllocate(size_t length, void* context)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->assign(length, 0xEE);
    return out->data();
}
}  // namespace

TEST(ScriptCryptography, DecryptToPlacesTheTextWhereAskedAndEncryptWorksInPlace)
{
    for (size_t size : {0u, 5u, 16u, 33u})
    {
        std::vector<uint8_t> data(ScriptAesPaddedLength(size));
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<uint8_t>(i * 13);
        const std::vector<uint8_t> plain(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_TRUE(ScriptAesEcbPkcs7Encrypt(kCryptoTestKey, 16, data.data(), size, data.data())) << size;
        std::vector<uint8_t> separate(data.size());
        ASSERT_TRUE(ScriptAesEcbPkcs7Encrypt(kCryptoTestKey, 16, plain.data(), size, separate.data()));
        EXPECT_EQ(data, separate) << "in place gives the same bytes";
        std::vector<uint8_t> back;
        ASSERT_TRUE(ScriptAesEcbPkcs7DecryptTo(kCryptoTestKey, 16, data.data(), data.size(), &CryptoTestAllocate, &back)) << size;
        EXPECT_EQ(back, plain) << size;
    }
    std::vector<uint8_t> untouched;
    uint8_t bad[16] = {};
    EXPECT_FALSE(ScriptAesEcbPkcs7DecryptTo(kCryptoTestKey, 16, bad, 16, &CryptoTestAllocate, &untouched) && untouched.size() == 16);
    EXPECT_FALSE(ScriptAesEcbPkcs7DecryptTo(kCryptoTestKey, 16, bad, 8, &CryptoTestAllocate, &untouched));
}
