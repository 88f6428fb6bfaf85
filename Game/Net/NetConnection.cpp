#include "Game/Net/NetConnection.h"
#include <cstring>
#include "Game/Core/GameLog.h"
#include "Game/Net/PacketCipher.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCryptography.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
namespace
{
uint16_t ConnectionChecksum(const uint8_t* bytes, size_t count)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint16_t>(sum);
}

uint16_t ConnectionReadU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

void ConnectionReport(const char* format, int32_t first, int32_t second)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = ScriptBox(first);
    (*args)[1] = ScriptBox(second);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}
}  // namespace

void NetConnection::Construct()
{
    ScriptingObject::Construct();
    m_Slot = 5;
    m_State = ConnectionState::Disconnected;
}

void NetConnection::Open(int32_t slot, ScriptingAddressFamily family)
{
    if (m_Client != nullptr)
    {
        m_Client->Close();
        m_Client = nullptr;
        m_Stream = nullptr;
    }
    m_Cipher = nullptr;
    m_Cipher = ScriptNew<PacketCipher>();
    if (family != ScriptingAddressFamily::Unspecified)
    {
        auto* client = static_cast<ScriptingTcpClient*>(ScriptingObjectNew(ScriptingClassOf<ScriptingTcpClient>()));
        client->Construct(family);
        m_Client = client;
    }
    m_Slot = slot;
    m_SendSequence = 0;
    m_ReceiveSequence = 0;
}

void NetConnection::OnConnected()
{
    m_Stream = ScriptNotNull(m_Client)->GetStream();
    m_SendSequence = 0;
    m_ReceiveSequence = 0;
    m_Client->set_ReceiveTimeout(kSocketTimeoutMs);
    m_Client->set_SendTimeout(kSocketTimeoutMs);
    m_State = ConnectionState::HelloSent;
}

void NetConnection::Close()
{
    if (m_Client != nullptr)
    {
        try
        {
            if (m_Client->get_Connected())
                m_Client->get_Client()->Shutdown(ScriptingSocketShutdown::Receive);
        }
        catch (const ScriptingManagedException&)
        {
            // Already gone: closing is all that is left.
        }
        m_Client->Close();
        m_Client = nullptr;
    }
    m_Stream = nullptr;
    m_State = ConnectionState::Disconnected;
    m_SendSequence = 0;
    m_ReceiveSequence = 0;
    m_Cipher = nullptr;
}

bool NetConnection::CheckAlive()
{
    if (m_Client == nullptr || m_Client->get_Client() == nullptr)
        return false;
    try
    {
        ScriptingSocket* socket = m_Client->get_Client();
        if (!socket->Poll(0, ScriptingSelectMode::SelectRead))
            return true;
        uint8_t probe = 0;
        return socket->ReceiveRaw(&probe, 1, kScriptingSocketFlagPeek) > 0;
    }
    catch (const ScriptingManagedException&)
    {
        return false;
    }
}

int32_t NetConnection::CheckAliveAndAvailable()
{
    if (m_Client == nullptr || m_Client->get_Client() == nullptr)
        return -1;
    try
    {
        ScriptingSocket* socket = m_Client->get_Client();
        if (!socket->Poll(0, ScriptingSelectMode::SelectRead))
            return 0;
        const int32_t available = socket->get_Available();
        if (available > 0)
            return available;
        uint8_t probe = 0;
        return socket->ReceiveRaw(&probe, 1, kScriptingSocketFlagPeek) > 0 ? 0 : -1;
    }
    catch (const ScriptingManagedException&)
    {
        return -1;
    }
}

bool NetConnection::IsConnected()
{
    return m_Client != nullptr && m_Client->get_Connected();
}

ScriptingArrayOf<uint8_t>* NetConnection::Key()
{
    return m_Cipher != nullptr ? m_Cipher->Key() : nullptr;
}

int32_t NetConnection::NextSendSequence()
{
    m_SendSequence = m_SendSequence < kSequenceLimit ? m_SendSequence + 1 : 1;
    return m_SendSequence;
}

int32_t NetConnection::NextReceiveSequence()
{
    m_ReceiveSequence = m_ReceiveSequence < kSequenceLimit ? m_ReceiveSequence + 1 : 1;
    return m_ReceiveSequence;
}

int32_t NetConnection::TransformedLength(int32_t mode, int32_t payloadLength)
{
    if (mode == static_cast<int32_t>(PayloadMode::Aes))
        return static_cast<int32_t>(ScriptAesPaddedLength(static_cast<size_t>(payloadLength)));
    return payloadLength;
}

void NetConnection::BuildFrame(SendItem* item, int32_t offset, uint16_t& checksum, int16_t& length, uint8_t& sequence)
{
    ScriptNotNull(item);
    ScriptingMemoryStream* stream = ScriptNotNull(item->m_Stream);
    ScriptingArrayOf<uint8_t>* payload = item->m_Payload != nullptr ? item->m_Payload : ScriptNewArray<uint8_t>(0);
    const int32_t payloadLength = payload->Length();
    if (TransformedLength(item->m_Mode, payloadLength) > kMaxPayloadLength)
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The payload is too long for a frame.");
    if (item->m_Mode == static_cast<int32_t>(PayloadMode::Aes) && m_Cipher == nullptr)
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "The connection has no cipher.");

    // The XOR key is the sequence number this frame will carry.
    const int32_t nextSequence = m_SendSequence < kSequenceLimit ? m_SendSequence + 1 : 1;
    stream->set_Position(static_cast<int64_t>(offset) + kHeaderSize);
    const int64_t start = stream->get_Position();
    size_t wireLength = static_cast<size_t>(payloadLength);
    stream->WriteRaw(payload->Begin(), wireLength);
    uint8_t* wire = nullptr;
    if (item->m_Mode == static_cast<int32_t>(PayloadMode::Aes))
    {
        // Encrypted where it stands in the send buffer, after room for the
        // padding is made.
        const size_t padded = ScriptAesPaddedLength(wireLength);
        static const uint8_t kRoom[16] = {};
        stream->WriteRaw(kRoom, padded - wireLength);
        wire = stream->GetBuffer()->Begin() + start;
        if (!m_Cipher->EncryptInPlace(wire, wireLength))
            ScriptingRaiseArgumentException("%s", PacketCipher::kTransformFailed);
        wireLength = padded;
    }
    else
    {
        wire = stream->GetBuffer()->Begin() + start;
        if (item->m_Mode == static_cast<int32_t>(PayloadMode::Xor))
        {
            const uint8_t key = static_cast<uint8_t>(nextSequence & 0xFF);
            for (size_t i = 0; i < wireLength; ++i)
                wire[i] = static_cast<uint8_t>(wire[i] ^ key);
        }
    }

    checksum = ConnectionChecksum(wire, wireLength);
    length = static_cast<int16_t>(wireLength + kHeaderSize);
    sequence = static_cast<uint8_t>(NextSendSequence());
}

ScriptingArrayOf<uint8_t>* NetConnection::ParseFrame(ScriptingArrayOf<uint8_t>* bytes, int32_t available, uint16_t& opcode, uint16_t& length)
{
    ScriptNotNull(bytes);
    if (available > bytes->Length())
        available = bytes->Length();
    return ParseFrameBytes(bytes->Begin(), available, opcode, length);
}

ScriptingArrayOf<uint8_t>* NetConnection::ParseFrameBytes(const uint8_t* bytes, int32_t available, uint16_t& opcode, uint16_t& length)
{
    opcode = 0;
    if (available < kHeaderSize)
        return nullptr;
    const uint16_t field = ConnectionReadU16(bytes);
    length = field;
    if (field > available)
        return nullptr;
    // A length below the header would have the caller step back into the
    // header or stand still; such a frame is rejected below and counts as
    // its header only.
    if (field < kHeaderSize)
        length = kHeaderSize;

    const int32_t expected = NextReceiveSequence();
    const uint8_t mode = bytes[2];
    const uint8_t sequence = bytes[3];
    const uint16_t checksum = ConnectionReadU16(bytes + 4);
    opcode = ConnectionReadU16(bytes + 6);
    if (sequence != expected)
    {
        ConnectionReport("Frame sequence {0} received, {1} expected", sequence, expected);
        return nullptr;
    }
    if (field <= kHeaderSize)
        return nullptr;

    const uint8_t* payload = bytes + kHeaderSize;
    const size_t payloadLength = static_cast<size_t>(field - kHeaderSize);
    const uint16_t sum = ConnectionChecksum(payload, payloadLength);
    if (sum != checksum)
    {
        ConnectionReport("Frame checksum {0} computed, {1} received", sum, checksum);
        return nullptr;
    }
    if (mode == static_cast<uint8_t>(PayloadMode::Aes))
    {
        ScriptingArrayOf<uint8_t>* plain = nullptr;
        if (m_Cipher == nullptr || !m_Cipher->TryDecrypt(payload, payloadLength, plain))
        {
            ConnectionReport("Frame payload of {0} bytes did not decrypt (opcode {1})", static_cast<int32_t>(payloadLength), opcode);
            return nullptr;
        }
        return plain;
    }
    ScriptingArrayOf<uint8_t>* restored = ScriptNewArray<uint8_t>(static_cast<int>(payloadLength));
    std::memcpy(restored->Begin(), payload, payloadLength);
    if (mode == static_cast<uint8_t>(PayloadMode::Xor))
    {
        const uint8_t key = static_cast<uint8_t>(m_ReceiveSequence & 0xFF);
        uint8_t* at = restored->Begin();
        for (size_t i = 0; i < payloadLength; ++i)
            at[i] = static_cast<uint8_t>(at[i] ^ key);
    }
    return restored;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::PayloadMode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PayloadMode");
NUVEX_SCRIPT_ENUM(Game::ConnectionState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ConnectionState");
NUVEX_SCRIPT_ENUM(Game::ProtocolOpcode, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProtocolOpcode");
NUVEX_SCRIPT_CLASS(Game::NetConnection, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NetConnection");
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_Client, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_Stream, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_Slot, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_SendSequence, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_ReceiveSequence, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_Cipher, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_KeepAliveDue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_Paused, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NetConnection, m_PauseTime, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(Game::NetConnection, "Open", static_cast<void (Game::NetConnection::*)(int32_t, ScriptingAddressFamily)>(&Game::NetConnection::Open));
NUVEX_SCRIPT_METHOD(Game::NetConnection, OnConnected);
NUVEX_SCRIPT_METHOD(Game::NetConnection, CheckAlive);
NUVEX_SCRIPT_METHOD(Game::NetConnection, IsConnected);
NUVEX_SCRIPT_METHOD(Game::NetConnection, get_KeepAliveDue);
NUVEX_SCRIPT_METHOD(Game::NetConnection, Touch);
NUVEX_SCRIPT_METHOD(Game::NetConnection, Close);
NUVEX_SCRIPT_METHOD(Game::NetConnection, get_Slot);
NUVEX_SCRIPT_METHOD(Game::NetConnection, get_SendSequence);
NUVEX_SCRIPT_METHOD(Game::NetConnection, get_ReceiveSequence);
NUVEX_SCRIPT_METHOD(Game::NetConnection, get_State);
NUVEX_SCRIPT_METHOD(Game::NetConnection, set_State);
NUVEX_SCRIPT_METHOD(Game::NetConnection, Key);
NUVEX_SCRIPT_METHOD(Game::NetConnection, NextSendSequence);
NUVEX_SCRIPT_METHOD(Game::NetConnection, NextReceiveSequence);
NUVEX_SCRIPT_METHOD(Game::NetConnection, BuildFrame);
NUVEX_SCRIPT_METHOD(Game::NetConnection, ParseFrame);
