#pragma once
// The class library's symmetric cipher and random source as script code
// uses them: AES (FIPS 197) in ECB mode with PKCS#7 padding, and a
// cryptographically strong random byte source behind a seam tests replace.
// Implemented by the runtime stand-in over mbed TLS.
#include <cstddef>
#include <cstdint>

// The encrypted length of count bytes: the next multiple of 16 above count
// (a whole block of padding when count already is one).
size_t ScriptAesPaddedLength(size_t count);
// Encrypts count bytes into out (ScriptAesPaddedLength(count) bytes) with a
// 16-, 24- or 32-byte key. False for another key length (nothing written).
// out may be in itself (encryption in place, with room for the padding).
bool ScriptAesEcbPkcs7Encrypt(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, uint8_t* out);
// Decrypts count bytes into out (count bytes of room) and answers the length
// left after the padding in outLength. False, with outLength 0, for a key of
// another length, a count that is 0 or not a multiple of 16, or padding that
// is not PKCS#7 (last byte 1 to 16, that many bytes all equal to it).
bool ScriptAesEcbPkcs7Decrypt(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, uint8_t* out, size_t& outLength);
// The same checks, with the output placed where the caller wants it once
// its length is known: the last block is decrypted and its padding checked
// first, then allocate(length, context) answers where the length bytes of
// plain text go (null: fail, unless the length is 0). One key schedule, no copy of the whole text.
using ScriptAesOutputAllocator = uint8_t* (*)(size_t length, void* context);
bool ScriptAesEcbPkcs7DecryptTo(const uint8_t* key, size_t keyLength, const uint8_t* in, size_t count, ScriptAesOutputAllocator allocate,
                                void* context);

// Fills out with count random bytes: CTR-DRBG seeded from the system's
// entropy, or the installed replacement. Aborts if the system has no
// entropy source (nothing secret may come from a weak one).
void ScriptRandomBytes(uint8_t* out, size_t count);
// Replaces the random source (null: the system's); answers the previous
// replacement. For tests, which make keys predictable with it.
using ScriptRandomSource = void (*)(uint8_t* out, size_t count);
ScriptRandomSource ScriptSetRandomSource(ScriptRandomSource source);
