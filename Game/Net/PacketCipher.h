#pragma once
// PacketCipher: the per-connection AES key and the payload transforms. Mode
// 13 payloads are AES-128 in ECB mode with PKCS#7 padding under the
// connection's key; mode 25 payloads are XOR-ed with the low byte of the
// frame's sequence number. A cipher made without texts has a fresh key from
// the runtime's random source (which tests replace).
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PacketCipher : public ScriptingObject
{
public:
    ScriptingArrayOf<uint8_t>* m_Key;
    // Set to the key bytes; ECB does not use it.
    ScriptingArrayOf<uint8_t>* m_Iv;

    // The fixed message of every failed transform.
    static constexpr const char* kTransformFailed = "The payload could not be transformed.";
    static constexpr const char* kBadHexPair = "The text is not hexadecimal.";
    static constexpr int32_t kKeySize = 16;

    // Both texts non-empty: the key is the ASCII bytes of the key text (16,
    // 24 or 32 of them, else ArgumentException with the fixed message), the
    // IV the same bytes. Otherwise a random 16-byte key. The key text comes
    // from a setting, never from a literal in code.
    void Construct(ScriptingStringPtr keyText, ScriptingStringPtr ivText);
    // A random key.
    void Construct() { Construct(nullptr, nullptr); }

    // A copy of the key.
    ScriptingArrayOf<uint8_t>* Key();
    // The whole array as one final block: the result is the input length
    // rounded up to the next multiple of 16 (a full padding block when it
    // already is one). ArgumentException with the fixed message on any
    // failure (a null array included).
    ScriptingArrayOf<uint8_t>* Encrypt(ScriptingArrayOf<uint8_t>* bytes);
    // Decrypts and removes the padding. ArgumentException with the fixed
    // message for a length that is 0 or not a multiple of 16 and for bad
    // padding; nothing outside the array is read.
    ScriptingArrayOf<uint8_t>* Decrypt(ScriptingArrayOf<uint8_t>* bytes);
    // Native forms: false instead of raising.
    bool TryEncrypt(const uint8_t* bytes, size_t count, ScriptingArrayOf<uint8_t>*& result);
    bool TryDecrypt(const uint8_t* bytes, size_t count, ScriptingArrayOf<uint8_t>*& result);
    // Encrypts count bytes where they stand; the memory must have room for
    // the padding (the next multiple of 16 above count).
    bool EncryptInPlace(uint8_t* bytes, size_t count);

    // A new array of the same length, each byte XOR-ed with the low 8 bits
    // of the value.
    static ScriptingArrayOf<uint8_t>* XorPayload(ScriptingArrayOf<uint8_t>* bytes, int32_t value);
    static ScriptingArrayOf<int8_t>* XorSigned(ScriptingArrayOf<int8_t>* bytes, int32_t value);

    // Empty for null; ASCII bytes, Encrypt, ToHex.
    ScriptingStringPtr EncryptToHex(ScriptingStringPtr text);
    // ArgumentException for a null or empty text; Base64-decode, Decrypt,
    // ASCII-decode.
    ScriptingStringPtr DecryptFromBase64(ScriptingStringPtr text);
    // Two upper-case hexadecimal digits per byte; empty for null.
    static ScriptingStringPtr ToHex(ScriptingArrayOf<uint8_t>* bytes);
    // One byte per two digits (a trailing odd digit is ignored);
    // ArgumentException with the fixed message for a pair that is not
    // hexadecimal, ArgumentNullException for null.
    static ScriptingArrayOf<uint8_t>* FromHex(ScriptingStringPtr text);
};
}  // namespace Game
