#include <gtest/gtest.h>
#include <vector>
#include "Game/Net/NetConnection.h"
#include "Game/Net/PacketCipher.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Runtime/Scripting/ScriptCryptography.h"
#include "Runtime/Scripting/ScriptTextEncoding.h"

using Game::PacketCipher;
using NetTesting::Raised;
using NetTesting::RaisedMessage;
using NetTesting::ToArray;
using NetTesting::ToVector;

namespace
{
uint8_t g_CipherTestNext = 0;

void CipherTestSource(uint8_t* out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = g_CipherTestNext++;
}

std::string CipherUtf8(ScriptingStringPtr text)
{
    return ScriptingStringToUtf8(text);
}
}  // namespace

TEST(PacketCipher, EncryptPadsToTheNextBlockAndDecryptRestores)
{
    PacketCipher* cipher = ScriptNew<PacketCipher>();
    for (size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u})
    {
        std::vector<uint8_t> plain(size);
        for (size_t i = 0; i < size; ++i)
            plain[i] = static_cast<uint8_t>(i * 7);
        ScriptingArrayOf<uint8_t>* encrypted = cipher->Encrypt(ToArray(plain));
        EXPECT_EQ(static_cast<size_t>(encrypted->Length()), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(ToVector(cipher->Decrypt(encrypted)), plain) << size;
    }
}

TEST(PacketCipher, FailedTransformsRaiseOneFixedArgumentError)
{
    PacketCipher* cipher = ScriptNew<PacketCipher>();
    std::vector<uint8_t> badPad(16, 0);
    badPad[15] = 0;
    // A block that decrypts to bad padding: encrypt 16 bytes whose last byte
    // is 0 and keep only the first block.
    std::vector<uint8_t> encrypted = ToVector(cipher->Encrypt(ToArray(badPad)));
    encrypted.resize(16);
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>(15), std::vector<uint8_t>(17), encrypted})
    {
        EXPECT_EQ(Raised([&] { cipher->Decrypt(ToArray(bad)); }), "ArgumentException") << bad.size();
        EXPECT_EQ(RaisedMessage([&] { cipher->Decrypt(ToArray(bad)); }), PacketCipher::kTransformFailed);
    }
    EXPECT_EQ(Raised([&] { cipher->Encrypt(nullptr); }), "ArgumentException");
}

TEST(PacketCipher, KeysAreFreshPerCipherAndFromTheRandomSource)
{
    PacketCipher* first = ScriptNew<PacketCipher>();
    PacketCipher* second = ScriptNew<PacketCipher>();
    EXPECT_EQ(first->Key()->Length(), 16);
    EXPECT_NE(ToVector(first->Key()), ToVector(second->Key()));
    EXPECT_NE(first->Key(), first->m_Key) << "a copy";
    const std::vector<uint8_t> plain = {1, 2, 3};
    EXPECT_NE(ToVector(first->Encrypt(ToArray(plain))), ToVector(second->Encrypt(ToArray(plain))));

    g_CipherTestNext = 0;
    ScriptRandomSource previous = ScriptSetRandomSource(&CipherTestSource);
    PacketCipher* fixed = ScriptNew<PacketCipher>();
    ScriptSetRandomSource(previous);
    EXPECT_EQ(ToVector(fixed->Key()), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(ToVector(fixed->m_Iv), ToVector(fixed->Key()));

    Game::NetConnection* connection = ScriptNew<Game::NetConnection>();
    connection->Open(1);
    const std::vector<uint8_t> key = ToVector(connection->Key());
    connection->Open(1);
    EXPECT_NE(ToVector(connection->Key()), key) << "each open makes a new key";
}

TEST(PacketCipher, KeyTextsGiveTheAsciiKey)
{
    PacketCipher* cipher = ScriptNew<PacketCipher>();
    cipher->Construct(ScriptingStringNew("0123456789abcdef"), ScriptingStringNew("x"));
    EXPECT_EQ(ToVector(cipher->Key()), ToVector(ScriptAsciiGetBytes(ScriptingStringNew("0123456789abcdef"))));
    PacketCipher* random = ScriptNew<PacketCipher>();
    random->Construct(ScriptingStringNew("0123456789abcdef"), ScriptingStringNew(""));
    EXPECT_NE(ToVector(random->Key()), ToVector(cipher->Key())) << "an empty IV text makes a random key";
    EXPECT_EQ(Raised([] { ScriptNew<PacketCipher>()->Construct(ScriptingStringNew("short"), ScriptingStringNew("x")); }), "ArgumentException");
}

TEST(PacketCipher, XorUsesTheLowByteOfTheValue)
{
    const std::vector<uint8_t> input = {0x00, 0xFF, 0x10};
    EXPECT_EQ(ToVector(PacketCipher::XorPayload(ToArray(input), 201)), (std::vector<uint8_t>{0xC9, 0x36, 0xD9}));
    EXPECT_EQ(ToVector(PacketCipher::XorPayload(ToArray(input), 457)), (std::vector<uint8_t>{0xC9, 0x36, 0xD9}));
    ScriptingArrayOf<int8_t>* signedBytes = ScriptNewArray<int8_t>(2);
    (*signedBytes)[0] = -1;
    (*signedBytes)[1] = 0x10;
    ScriptingArrayOf<int8_t>* xored = PacketCipher::XorSigned(signedBytes, 201);
    EXPECT_EQ((*xored)[0], 0x36);
    EXPECT_EQ((*xored)[1], static_cast<int8_t>(0xD9));
}

TEST(PacketCipher, HexAndBase64Texts)
{
    EXPECT_EQ(CipherUtf8(PacketCipher::ToHex(ToArray({0x00, 0xAB, 0x7F}))), "00AB7F");
    EXPECT_EQ(CipherUtf8(PacketCipher::ToHex(nullptr)), "");
    EXPECT_EQ(ToVector(PacketCipher::FromHex(ScriptingStringNew("00ab7F"))), (std::vector<uint8_t>{0x00, 0xAB, 0x7F}));
    EXPECT_EQ(ToVector(PacketCipher::FromHex(ScriptingStringNew("00ab7"))), (std::vector<uint8_t>{0x00, 0xAB})) << "odd trailing digit ignored";
    EXPECT_EQ(Raised([] { PacketCipher::FromHex(ScriptingStringNew("0g")); }), "ArgumentException");
    EXPECT_EQ(RaisedMessage([] { PacketCipher::FromHex(ScriptingStringNew("zz")); }), PacketCipher::kBadHexPair);

    PacketCipher* cipher = ScriptNew<PacketCipher>();
    EXPECT_EQ(CipherUtf8(cipher->EncryptToHex(nullptr)), "");
    ScriptingStringPtr hex = cipher->EncryptToHex(ScriptingStringNew("hello"));
    EXPECT_EQ(ScriptingStringLength(hex), 32);
    ScriptingArrayOf<uint8_t>* encrypted = PacketCipher::FromHex(hex);
    ScriptingStringPtr base64 = ScriptToBase64String(encrypted->Begin(), static_cast<size_t>(encrypted->Length()));
    EXPECT_EQ(CipherUtf8(cipher->DecryptFromBase64(base64)), "hello");
    EXPECT_EQ(Raised([&] { cipher->DecryptFromBase64(ScriptingStringNew("")); }), "ArgumentException");
    EXPECT_EQ(Raised([&] { cipher->DecryptFromBase64(nullptr); }), "ArgumentException");
}
