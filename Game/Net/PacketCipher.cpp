#include "Game/Net/PacketCipher.h"
#include <cstring>
#include "Runtime/Scripting/ScriptCryptography.h"
#include "Runtime/Scripting/ScriptTextEncoding.h"

namespace Game
{
namespace
{
ScriptingArrayOf<uint8_t>* CipherCopy(const uint8_t* bytes, size_t count)
{
    ScriptingArrayOf<uint8_t>* copy = ScriptNewArray<uint8_t>(static_cast<int>(count));
    if (count > 0)
        std::memcpy(copy->Begin(), bytes, count);
    return copy;
}

int CipherHexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
}  // namespace

void PacketCipher::Construct(ScriptingStringPtr keyText, ScriptingStringPtr ivText)
{
    ScriptingObject::Construct();
    const bool fromTexts = keyText != nullptr && ScriptingStringLength(keyText) > 0 && ivText != nullptr && ScriptingStringLength(ivText) > 0;
    if (fromTexts)
    {
        m_Key = ScriptAsciiGetBytes(keyText);
        const int32_t length = m_Key->Length();
        if (length != 16 && length != 24 && length != 32)
            ScriptingRaiseArgumentException("%s", kTransformFailed);
    }
    else
    {
        m_Key = ScriptNewArray<uint8_t>(kKeySize);
        ScriptRandomBytes(m_Key->Begin(), kKeySize);
    }
    m_Iv = CipherCopy(m_Key->Begin(), static_cast<size_t>(m_Key->Length()));
}

ScriptingArrayOf<uint8_t>* PacketCipher::Key()
{
    return CipherCopy(m_Key->Begin(), static_cast<size_t>(m_Key->Length()));
}

bool PacketCipher::TryEncrypt(const uint8_t* bytes, size_t count, ScriptingArrayOf<uint8_t>*& result)
{
    result = nullptr;
    if (m_Key == nullptr)
        return false;
    ScriptingArrayOf<uint8_t>* out = ScriptNewArray<uint8_t>(static_cast<int>(ScriptAesPaddedLength(count)));
    if (!ScriptAesEcbPkcs7Encrypt(m_Key->Begin(), static_cast<size_t>(m_Key->Length()), bytes, count, out->Begin()))
        return false;
    result = out;
    return true;
}

bool PacketCipher::TryDecrypt(const uint8_t* bytes, size_t count, ScriptingArrayOf<uint8_t>*& result)
{
    result = nullptr;
    if (m_Key == nullptr)
        return false;
    // The plain text goes straight into its own array once the padding has
    // told its length.
    struct Target
    {
        ScriptingArrayOf<uint8_t>* array;
    } target{nullptr};
    const ScriptAesOutputAllocator allocate = [](size_t length, void* context) -> uint8_t* {
        Target* into = static_cast<Target*>(context);
        into->array = ScriptNewArray<uint8_t>(static_cast<int>(length));
        return into->array->Begin();
    };
    if (!ScriptAesEcbPkcs7DecryptTo(m_Key->Begin(), static_cast<size_t>(m_Key->Length()), bytes, count, allocate, &target))
        return false;
    result = target.array;
    return true;
}

bool PacketCipher::EncryptInPlace(uint8_t* bytes, size_t count)
{
    return m_Key != nullptr && ScriptAesEcbPkcs7Encrypt(m_Key->Begin(), static_cast<size_t>(m_Key->Length()), bytes, count, bytes);
}

ScriptingArrayOf<uint8_t>* PacketCipher::Encrypt(ScriptingArrayOf<uint8_t>* bytes)
{
    ScriptingArrayOf<uint8_t>* result = nullptr;
    if (bytes == nullptr || !TryEncrypt(bytes->Begin(), static_cast<size_t>(bytes->Length()), result))
        ScriptingRaiseArgumentException("%s", kTransformFailed);
    return result;
}

ScriptingArrayOf<uint8_t>* PacketCipher::Decrypt(ScriptingArrayOf<uint8_t>* bytes)
{
    ScriptingArrayOf<uint8_t>* result = nullptr;
    if (bytes == nullptr || !TryDecrypt(bytes->Begin(), static_cast<size_t>(bytes->Length()), result))
        ScriptingRaiseArgumentException("%s", kTransformFailed);
    return result;
}

ScriptingArrayOf<uint8_t>* PacketCipher::XorPayload(ScriptingArrayOf<uint8_t>* bytes, int32_t value)
{
    const int32_t length = ScriptNotNull(bytes)->Length();
    ScriptingArrayOf<uint8_t>* out = ScriptNewArray<uint8_t>(length);
    const uint8_t key = static_cast<uint8_t>(value & 0xFF);
    const uint8_t* in = bytes->Begin();
    uint8_t* to = out->Begin();
    for (int32_t i = 0; i < length; ++i)
        to[i] = static_cast<uint8_t>(in[i] ^ key);
    return out;
}

ScriptingArrayOf<int8_t>* PacketCipher::XorSigned(ScriptingArrayOf<int8_t>* bytes, int32_t value)
{
    const int32_t length = ScriptNotNull(bytes)->Length();
    ScriptingArrayOf<int8_t>* out = ScriptNewArray<int8_t>(length);
    const uint8_t key = static_cast<uint8_t>(value & 0xFF);
    for (int32_t i = 0; i < length; ++i)
        (*out)[i] = static_cast<int8_t>(static_cast<uint8_t>((*bytes)[i]) ^ key);
    return out;
}

ScriptingStringPtr PacketCipher::EncryptToHex(ScriptingStringPtr text)
{
    if (text == nullptr)
        return ScriptingStringNew("");
    return ToHex(Encrypt(ScriptAsciiGetBytes(text)));
}

ScriptingStringPtr PacketCipher::DecryptFromBase64(ScriptingStringPtr text)
{
    if (text == nullptr || ScriptingStringLength(text) == 0)
        ScriptingRaiseArgumentException("%s", kTransformFailed);
    ScriptingArrayOf<uint8_t>* plain = Decrypt(ScriptFromBase64String(text));
    return ScriptAsciiGetString(plain->Begin(), static_cast<size_t>(plain->Length()));
}

ScriptingStringPtr PacketCipher::ToHex(ScriptingArrayOf<uint8_t>* bytes)
{
    if (bytes == nullptr)
        return ScriptingStringNew("");
    static const char16_t digits[] = u"0123456789ABCDEF";
    const int32_t length = bytes->Length();
    ScriptingArrayOf<char16_t>* units = ScriptNewArray<char16_t>(length * 2);
    for (int32_t i = 0; i < length; ++i)
    {
        (*units)[2 * i] = digits[(*bytes)[i] >> 4];
        (*units)[2 * i + 1] = digits[(*bytes)[i] & 0x0F];
    }
    return ScriptingStringNewUTF16(units->Begin(), length * 2);
}

ScriptingArrayOf<uint8_t>* PacketCipher::FromHex(ScriptingStringPtr text)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("text");
    const int32_t count = ScriptingStringLength(text) / 2;
    const char16_t* units = ScriptingStringChars(text);
    ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        const int high = CipherHexDigit(units[2 * i]);
        const int low = CipherHexDigit(units[2 * i + 1]);
        if (high < 0 || low < 0)
            ScriptingRaiseArgumentException("%s", kBadHexPair);
        (*bytes)[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PacketCipher, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PacketCipher");
NUVEX_SCRIPT_FIELD(Game::PacketCipher, m_Key, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PacketCipher, m_Iv, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::PacketCipher, static_cast<void (Game::PacketCipher::*)(ScriptingStringPtr, ScriptingStringPtr)>(&Game::PacketCipher::Construct));
NUVEX_SCRIPT_METHOD(Game::PacketCipher, Key);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, Encrypt);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, Decrypt);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, XorPayload);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, XorSigned);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, EncryptToHex);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, DecryptFromBase64);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, ToHex);
NUVEX_SCRIPT_METHOD(Game::PacketCipher, FromHex);
