// AES-ECB with PKCS#7 padding and the random source, over mbed TLS. mbed
// TLS pads only its CBC mode, so the padding is written here.
#include "Runtime/Scripting/ScriptCryptography.h"
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <mbedtls/aes.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>

namespace
{
constexpr size_t kCryptoBlock = 16;

std::atomic<ScriptRandomSource> g_CryptoRandomReplacement{nullptr};

bool CryptoKeyLengthValid(size_t keyLength)
{
    return keyLength == 16 || keyLength == 24 || keyLength == 32;
}

struct CryptoDrbg
{
    std::mutex mutex;
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    bool seeded = false;
};

CryptoDrbg& CryptoSystemDrbg()
{
    // Kept for the whole process: never destroyed, so late users at exit
    // still find it.
    static CryptoDrbg* drbg = new CryptoDrbg;
    return *drbg;
}
}  // namespace

size_t ScriptAesPaddedLength(size_t count)
{
    return (count / kCryptoBlock + 1) * kCryptoBlock;
}

bool ScriptAesEcbPkcs7Encrypt(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, uint8_t* out)
{
    if (!CryptoKeyLengthValid(keyLength))
        return false;
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    bool ok = mbedtls_aes_setkey_enc(&aes, key, static_cast<unsigned>(keyLength * 8)) == 0;
    const size_t whole = count / kCryptoBlock * kCryptoBlock;
    for (size_t i = 0; ok && i < whole; i += kCryptoBlock)
        ok = mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, in + i, out + i) == 0;
    if (ok)
    {
        uint8_t last[kCryptoBlock];
        const size_t tail = count - whole;
        const uint8_t pad = static_cast<uint8_t>(kCryptoBlock - tail);
        if (tail > 0)
            std::memcpy(last, in + whole, tail);
        std::memset(last + tail, pad, pad);
        ok = mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, last, out + whole) == 0;
    }
    mbedtls_aes_free(&aes);
    return ok;
}

bool ScriptAesEcbPkcs7Decrypt(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, uint8_t* out, size_t& outLength)
{
    outLength = 0;
    if (!CryptoKeyLengthValid(keyLength) || count == 0 || count % kCryptoBlock != 0)
        return false;
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    bool ok = mbedtls_aes_setkey_dec(&aes, key, static_cast<unsigned>(keyLength * 8)) == 0;
    for (size_t i = 0; ok && i < count; i += kCryptoBlock)
        ok = mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, in + i, out + i) == 0;
    mbedtls_aes_free(&aes);
    if (!ok)
        return false;
    const uint8_t pad = out[count - 1];
    if (pad == 0 || pad > kCryptoBlock)
        return false;
    uint8_t differ = 0;
    for (size_t i = count - pad; i < count; ++i)
        differ |= static_cast<uint8_t>(out[i] ^ pad);
    if (differ != 0)
        return false;
    outLength = count - pad;
    return true;
}

bool ScriptAesEcbPkcs7DecryptTo(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, ScriptAesOutputAllocator allocate,
                                void* context)
{
    if (!CryptoKeyLengthValid(keyLength) || count == 0 || count % kCryptoBlock != 0)
        return false;
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    uint8_t last[kCryptoBlock] = {};
    const size_t lastAt = count - kCryptoBlock;
    bool ok = mbedtls_aes_setkey_dec(&aes, key, static_cast<unsigned>(keyLength * 8)) == 0 &&
              mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, in + lastAt, last) == 0;
    const uint8_t pad = last[kCryptoBlock - 1];
    if (ok && (pad == 0 || pad > kCryptoBlock))
        ok = false;
    uint8_t differ = 0;
    for (size_t i = kCryptoBlock - (ok ? pad : 0); i < kCryptoBlock; ++i)
        differ |= static_cast<uint8_t>(last[i] ^ pad);
    ok = ok && differ == 0;
    uint8_t* out = ok ? allocate(count - pad, context) : nullptr;
    ok = ok && (out != nullptr || count == pad);
    for (size_t i = 0; ok && i < lastAt; i += kCryptoBlock)
        ok = mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, in + i, out + i) == 0;
    if (ok && pad < kCryptoBlock)
        std::memcpy(out + lastAt, last, kCryptoBlock - pad);
    mbedtls_aes_free(&aes);
    return ok;
}

void ScriptRandomBytes(uint8_t* out, size_t count)
{
    if (ScriptRandomSource replacement = g_CryptoRandomReplacement.load())
    {
        replacement(out, count);
        return;
    }
    CryptoDrbg& state = CryptoSystemDrbg();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.seeded)
    {
        mbedtls_entropy_init(&state.entropy);
        mbedtls_ctr_drbg_init(&state.drbg);
        static const unsigned char personal[] = "nuvex random source";
        if (mbedtls_ctr_drbg_seed(&state.drbg, mbedtls_entropy_func, &state.entropy, personal, sizeof(personal) - 1) != 0)
        {
            std::fputs("The system's entropy source failed; no random bytes can be made.\n", stderr);
            std::abort();
        }
        state.seeded = true;
    }
    while (count > 0)
    {
        const size_t n = count < MBEDTLS_CTR_DRBG_MAX_REQUEST ? count : MBEDTLS_CTR_DRBG_MAX_REQUEST;
        if (mbedtls_ctr_drbg_random(&state.drbg, out, n) != 0)
        {
            std::fputs("The random source failed.\n", stderr);
            std::abort();
        }
        out += n;
        count -= n;
    }
}

ScriptRandomSource ScriptSetRandomSource(ScriptRandomSource source)
{
    return g_CryptoRandomReplacement.exchange(source);
}
