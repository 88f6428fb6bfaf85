#include "Game/Net/ServerProtocol.h"
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SdkUser.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr uint16_t kServerProtocolLogin = 7001;

// "<server> reply <opcode>": the message a read result carries per slot.
const char* const kServerProtocolSlotFormats[] = {"Game server reply ", "Match server reply ", "Slot 3 reply ", "Group server reply "};
}  // namespace

namespace Game
{
ResultCode ServerProtocol::ReadResultCode(PacketReader* reader)
{
    ResultCode result = ResultCode::FromCode(static_cast<uint16_t>(reader->ReadInt16()), 0);
    const int32_t slot = reader->get_Slot();
    if (slot >= 1 && slot <= 4)
        result.m_Message = ScriptingStringNew((std::string(kServerProtocolSlotFormats[slot - 1]) + std::to_string(reader->get_Opcode())).c_str());
    return result;
}

int32_t ServerProtocol::ModeFor(uint16_t opcode)
{
    return opcode == 7833 || opcode == 7926 ? kModeAes : kModePlain;
}

bool ServerProtocol::BeginRequest(int32_t slot, uint16_t opcode, bool indicator)
{
    bool marked = false;
    switch (slot)
    {
    case 1: marked = PendingRequestSet::Begin1(opcode); break;
    case 2: marked = PendingRequestSet::Begin2(opcode); break;
    case 4: marked = PendingRequestSet::Begin4(opcode); break;
    default: return false;
    }
    if (marked && indicator)
        GameUi().ShowWaitIndicator(true, nullptr);
    return marked;
}

void ServerProtocol::EndReply(int32_t slot, uint16_t requestOpcode, bool indicator)
{
    switch (slot)
    {
    case 1: PendingRequestSet::End1(requestOpcode); break;
    case 2: PendingRequestSet::End2(requestOpcode); break;
    case 4: PendingRequestSet::End4(requestOpcode); break;
    default: break;
    }
    if (indicator)
        GameUi().ShowWaitIndicator(false, nullptr);
}

PacketWriter* ServerProtocol::CreatePacket(uint16_t opcode)
{
    NetSession* session = GetNetSession();
    return session != nullptr ? session->CreatePacket(opcode, ModeFor(opcode)) : nullptr;
}

ResultCode ServerProtocol::SendPacket(PacketWriter* writer, int32_t slot)
{
    if (writer == nullptr)
        return ResultCode::SendFailed();
    bool sent = false;
    switch (slot)
    {
    case 1: sent = writer->SendSlot1(false); break;
    case 2: sent = writer->SendSlot2(false); break;
    case 4: sent = writer->SendSlot4(false); break;
    default: break;
    }
    return sent ? ResultCode::Ok() : ResultCode::SendFailed();
}

int32_t ServerProtocol::ReadCount16(PacketReader* reader)
{
    const int16_t count = reader->ReadInt16();
    if (count < 0)
        ScriptingRaiseCorlibException("System.IO", "EndOfStreamException", "A list count is negative.");
    return count;
}

int32_t ServerProtocol::CapacityFor(PacketReader* reader, int32_t count, int32_t elementSize)
{
    if (count <= 0)
        return 0;
    const int64_t left = reader->get_Length() - reader->get_Position();
    const int64_t fits = elementSize > 0 ? left / elementSize : left;
    return static_cast<int32_t>(count < fits ? count : fits);
}

ResultCode ServerProtocol::ParseResult(PacketReader* reader, uint16_t requestOpcode, bool endMark, bool indicator)
{
    if (endMark)
        PendingRequestSet::End1(requestOpcode);
    if (indicator)
        GameUi().ShowWaitIndicator(false, nullptr);
    return ReadResultCode(reader);
}

PacketWriter* ServerProtocol::BeginPacket(uint16_t opcode, RequestStyle style, ResultCode& result)
{
    result = ResultCode::Ok();
    switch (style)
    {
    case RequestStyle::Checked:
    case RequestStyle::CheckedNoIndicator:
        if (!BeginRequest(1, opcode, style == RequestStyle::Checked))
        {
            result = ResultCode::AlreadyPending();
            return nullptr;
        }
        break;
    case RequestStyle::MarkUntested:
        PendingRequestSet::Begin1(opcode);
        GameUi().ShowWaitIndicator(true, nullptr);
        break;
    case RequestStyle::Unmarked:
        break;
    }
    PacketWriter* writer = CreatePacket(opcode);
    if (writer == nullptr)
        result = ResultCode::SendFailed();
    return writer;
}

ResultCode ServerProtocol::SendInt(uint16_t opcode, int32_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::SendEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Checked, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ResultCode ServerProtocol::RequestEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(opcode, RequestStyle::Unmarked, result);
    return writer != nullptr ? SendPacket(writer, 1) : result;
}

ScriptingStringPtr ServerProtocol::GetAccountKey(int32_t slot)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(slot);
    GameLog::WarningFormat(ScriptingStringNew("Account key for slot {0}"), args);
    ScriptingStringPtr key = SdkUser::get_Instance()->get_AccountKey();
    return key != nullptr ? key : ScriptingStringNew("");
}

ResultCode ServerProtocol::SendNotice(int32_t opcode)
{
    NetSession* session = GetNetSession();
    if (session == nullptr)
        return ResultCode::SendFailed();
    PacketWriter* writer = session->CreatePacket(static_cast<uint16_t>(opcode), kModePlain);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestLogin(ScriptingStringPtr accountKey)
{
    if (!BeginRequest(1, kServerProtocolLogin, true))
        return ResultCode::AlreadyPending();
    PacketWriter* writer = CreatePacket(kServerProtocolLogin);
    if (writer == nullptr)
        return ResultCode::SendFailed();
    writer->WriteAsciiString(accountKey);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseLoginReply(PacketReader* reader, LoginReply*& reply)
{
    EndReply(1, kServerProtocolLogin, true);
    reply = nullptr;
    const ResultCode result = ReadResultCode(reader);
    if (!result.IsSuccess())
        return result;
    LoginReply* record = ScriptNew<LoginReply>();
    record->m_ContinueLoading = reader->ReadByte() != 0;
    record->m_ReportFlag = reader->ReadByte() != 0;
    reply = record;
    return result;
}

NetSession* ServerProtocol::GetNetSession()
{
    return NetSession::get_Instance();
}

UserInfo* ServerProtocol::GetUserInfo()
{
    return UserInfo::get_Instance();
}

MissionTracker* ServerProtocol::GetMissionTracker()
{
    return MissionTracker::get_Instance();
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::FriendKey, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FriendKey");
NUVEX_SCRIPT_FIELD(Game::FriendKey, m_UserId);
NUVEX_SCRIPT_FIELD(Game::FriendKey, m_Key);
NUVEX_SCRIPT_CLASS(Game::LoginReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LoginReply");
NUVEX_SCRIPT_FIELD(Game::LoginReply, m_ContinueLoading);
NUVEX_SCRIPT_FIELD(Game::LoginReply, m_ReportFlag);
NUVEX_SCRIPT_CLASS(Game::ServerProtocol, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerProtocol",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ReadResultCode);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, GetAccountKey);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SendNotice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestLogin);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, GetNetSession);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestEmpty);
