// ServerProtocol's tournament family on the game server (82xx): browsing,
// searching, showing, creating and joining tournaments, the address of the
// tournament's own server and the invitations. Every request but the
// tournament detail marks its opcode without testing it first, so it goes
// out even while one of the same opcode waits.
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/TournamentInvitation.h"
#include "Game/UI/ChoiceCallback.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ResultCode TournamentRequestEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, 1) : result;
}

ResultCode TournamentRequestInt(uint16_t opcode, int32_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(value);
    return ServerProtocol::SendPacket(writer, 1);
}

// The head of every 82xx reply: the request's mark ended and the indicator
// hidden before the code.
ResultCode TournamentReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

// A byte count of tournaments, each into a new record (the records are the
// reply's own until the whole reply is read).
ScriptingListOf<TournamentInfo*>* TournamentReadInfos(PacketReader* reader)
{
    const int32_t count = reader->ReadByte();
    ScriptingListOf<TournamentInfo*>* infos = ScriptListNew<TournamentInfo*>(ServerProtocol::CapacityFor(reader, count, 1));
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentInfo* info = nullptr;
        ServerProtocol::ReadTournamentInfo(reader, info);
        ScriptListAdd(infos, info);
    }
    return infos;
}

void TournamentFillOffered(ScriptingListOf<TournamentInfo*>* infos)
{
    TournamentInfoList* list = ScriptNotNull(TournamentHub::Live()->m_InfoList);
    list->Clear();
    for (int32_t i = 0; i < infos->m_Size; ++i)
        list->Add(infos->m_Items->Begin()[i]);
}

// 8215, 8217: the id set before the balances, so the joined flag holds
// when the screens look at the amounts.
ResultCode TournamentParseJoin(PacketReader* reader, uint16_t requestOpcode)
{
    ResultCode result = TournamentReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const int32_t id = reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    const int64_t balance1 = reader->ReadInt64();
    TournamentModel* model = TournamentHub::Live();
    ScriptNotNull(model->m_Current)->Reset();
    model->SetJoinValue(id);
    UserInfo* user = UserInfo::get_Instance();
    user->SetCurrency(0, balance0);
    user->SetCurrency(1, balance1);
    return result;
}

// 8211, 8213: the list reply with `skipped` ignored int32 after the page count.
ResultCode TournamentParseList(PacketReader* reader, uint16_t requestOpcode, int32_t skipped, int32_t& page, int32_t& pageCount)
{
    page = 0;
    pageCount = 0;
    ResultCode result = TournamentReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const int32_t readPage = reader->ReadInt32();
    reader->ReadInt32();
    const int32_t readCount = reader->ReadInt32();
    for (int32_t i = 0; i < skipped; ++i)
        reader->ReadInt32();
    ScriptingListOf<TournamentInfo*>* infos = TournamentReadInfos(reader);
    TournamentFillOffered(infos);
    page = readPage;
    pageCount = readCount;
    return result;
}

// The inviting user's summary, of which the invitation shows the name:
// int32 user id, byte, UnicodeText name, int32, int32, int64, byte, int32.
ScriptingStringPtr TournamentReadInviterName(PacketReader* reader)
{
    reader->ReadInt32();
    reader->ReadByte();
    ScriptingStringPtr name = reader->ReadString();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt64();
    reader->ReadByte();
    reader->ReadInt32();
    return name;
}

ConnectionCallback* s_TournamentServerConnected = nullptr;
}  // namespace

void TournamentInvitation::OnChoice(int32_t choice)
{
    // The invitation belongs to the match session's flow: without it the
    // answer goes nowhere.
    if (ServerProtocol::s_MatchSession.state == nullptr)
        return;
    if (choice == 1)
    {
        ServerProtocol::SendInvitationClosed();
        return;
    }
    if (choice != 0)
        return;
    ServerProtocol::SendInvitationClosed();
    ServerProtocol::RequestGroupDetail(m_Info != nullptr ? m_Info->m_TournamentId : 0);
}

ResultCode ServerProtocol::Request8200() { return TournamentRequestEmpty(8200); }

ResultCode ServerProtocol::RequestGroupDetail(int32_t groupId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8204, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(groupId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Request8206(int32_t a, int32_t b)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8206, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(a);
    writer->WriteInt32(b);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestGroupServerAddress() { return TournamentRequestEmpty(8208); }

ResultCode ServerProtocol::RequestGroupList(int32_t page, int32_t listKind)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8210, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(page == 0 ? 1 : page);
    writer->WriteInt32(listKind);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestGroupSearch(TournamentSearchFilter* filter)
{
    ScriptNotNull(filter);
    ResultCode result;
    PacketWriter* writer = BeginPacket(8212, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    for (int32_t value : {filter->Page, filter->Filter, filter->ValueC, filter->ValueD, filter->ValueE, filter->ValueF})
        writer->WriteInt32(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestCreateGroup(TournamentTitle* settings)
{
    ScriptNotNull(settings);
    ResultCode result;
    PacketWriter* writer = BeginPacket(8214, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(settings->Name != nullptr ? settings->Name : ScriptingStringNew(""));
    writer->WriteByte(settings->TitleValue > 0 ? 1 : 0);
    writer->WriteInt32(settings->TitleValue);
    writer->WriteInt32(settings->ScheduleId);
    writer->WriteInt32(settings->RuleId);
    writer->WriteInt32(settings->RewardId);
    writer->WriteInt32(settings->TitleValue2);
    writer->WriteInt32(0);
    writer->WriteByte(0);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestJoinGroup(int32_t groupId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8216, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(groupId);
    writer->WriteInt32(0);
    writer->WriteInt32(0);
    writer->WriteByte(0);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestGroupEntryCheck(int32_t groupId) { return TournamentRequestInt(8218, groupId); }

bool ServerProtocol::SendInvitationClosed() { return SendNotice(8221).IsSuccess(); }

ResultCode ServerProtocol::Request8222(int32_t a) { return TournamentRequestInt(8222, a); }

ResultCode ServerProtocol::Request8224()
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8224, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(0);
    writer->WriteByte(0);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::Parse8201Reply(PacketReader* reader) { return TournamentReplyHead(reader, 8200); }

ResultCode ServerProtocol::Parse8207Reply(PacketReader* reader) { return TournamentReplyHead(reader, 8206); }

ResultCode ServerProtocol::ParseGroupDetailReply(PacketReader* reader)
{
    ResultCode result = TournamentReplyHead(reader, 8204);
    if (!result.IsSuccess())
        return result;
    TournamentInfoFields fields{};
    ReadTournamentInfoFields(reader, fields);
    const int32_t count = reader->ReadByte();
    ScriptingListOf<TournamentEntry*>* read = ScriptListNew<TournamentEntry*>(CapacityFor(reader, count, 1));
    for (int32_t i = 0; i < count; ++i)
    {
        TournamentEntry* entry = nullptr;
        ReadTournamentEntry(reader, entry);
        ScriptListAdd(read, entry);
    }
    TournamentModel* model = TournamentHub::Live();
    ScriptNotNull(model->m_Current)->ApplyRead(fields);
    // The entries are replaced: an own entry of the old list is no longer
    // the user's entry.
    model->m_OwnEntry = nullptr;
    model->m_Entries->Clear();
    for (int32_t i = 0; i < read->m_Size; ++i)
        model->AddEntry(read->m_Items->Begin()[i]);
    model->m_Entries->SortByEntryTime();
    return result;
}

ResultCode ServerProtocol::ParseGroupServerAddressReply(PacketReader* reader)
{
    ResultCode result = TournamentReplyHead(reader, 8208);
    if (!result.IsSuccess())
    {
        if (result.m_Code == kGroupServerGoneCode && result.m_Detail == 0)
        {
            TournamentModel* model = TournamentHub::Live();
            model->m_MatchKey = 0;
            model->m_IsJoined = false;
        }
        return result;
    }
    ScriptingStringPtr host = reader->ReadAsciiString();
    const uint16_t port = static_cast<uint16_t>(reader->ReadInt16());
    if (s_TournamentServerConnected == nullptr)
        s_TournamentServerConnected = static_cast<ConnectionCallback*>(ScriptingDelegateCreate(
            ScriptingClassOf<ConnectionCallback>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ServerProtocol>(), "OnGroupServerConnected")));
    NetSession* session = GetNetSession();
    if (session != nullptr)
        session->SetEndpointAndConnect(kGroupServerSlot, host, port, s_TournamentServerConnected);
    return result;
}

ResultCode ServerProtocol::ParseGroupListReply(PacketReader* reader, int32_t& page, int32_t& pageCount)
{
    return TournamentParseList(reader, 8210, 0, page, pageCount);
}

ResultCode ServerProtocol::ParseGroupSearchReply(PacketReader* reader, int32_t& page, int32_t& pageCount)
{
    return TournamentParseList(reader, 8212, 4, page, pageCount);
}

ResultCode ServerProtocol::ParseCreateGroupReply(PacketReader* reader) { return TournamentParseJoin(reader, 8214); }

ResultCode ServerProtocol::ParseJoinGroupReply(PacketReader* reader) { return TournamentParseJoin(reader, 8216); }

ResultCode ServerProtocol::ParseGroupEntryCheckReply(PacketReader* reader, int32_t& groupId, int32_t& confirm)
{
    groupId = 0;
    confirm = 0;
    ResultCode result = TournamentReplyHead(reader, 8218);
    if (!result.IsSuccess())
        return result;
    const int32_t id = reader->ReadInt32();
    const uint8_t flag = reader->ReadByte();
    groupId = id;
    confirm = flag;
    return result;
}

ResultCode ServerProtocol::ParseGroupInvitation(PacketReader* reader)
{
    ScriptingStringPtr inviter = TournamentReadInviterName(reader);
    TournamentInfo* info = nullptr;
    ReadTournamentInfo(reader, info);
    TournamentInvitation* invitation = ScriptNew<TournamentInvitation>();
    invitation->m_Info = info;
    auto* callback = static_cast<ChoiceCallback*>(ScriptingDelegateCreate(
        ScriptingClassOf<ChoiceCallback>(), invitation, ScriptingFindMethodByName(ScriptingClassOf<TournamentInvitation>(), "OnChoice")));
    GameUi().ShowChoicePopup(inviter, info->get_Name(), callback);
    return ResultCode::Ok();
}

void ServerProtocol::SkipGroupHistoryBlock(PacketReader* reader)
{
    for (int32_t i = 0; i < 6; ++i)
        reader->ReadInt32();
    const int32_t results = reader->ReadByte();
    for (int32_t i = 0; i < results; ++i)
    {
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadBytes(3 + 21);
        reader->ReadInt32();
        reader->ReadInt32();
        reader->ReadInt32();
    }
    const int32_t rewards = reader->ReadByte();
    for (int32_t i = 0; i < rewards; ++i)
    {
        reader->ReadByte();
        reader->ReadInt32();
        reader->ReadByte();
        reader->ReadInt32();
    }
}

ResultCode ServerProtocol::Parse8223Reply(PacketReader* reader)
{
    ResultCode result = TournamentReplyHead(reader, 8222);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    reader->ReadByte();
    reader->ReadString();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt64();
    reader->ReadByte();
    reader->ReadInt32();
    reader->ReadInt32();
    SkipGroupHistoryBlock(reader);
    return result;
}

ResultCode ServerProtocol::Parse8225Reply(PacketReader* reader)
{
    ResultCode result = TournamentReplyHead(reader, 8224);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    SkipGroupHistoryBlock(reader);
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentInvitation, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentInvitation");
NUVEX_SCRIPT_FIELD(Game::TournamentInvitation, m_Info, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentInvitation, OnChoice);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request8200);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupDetail);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request8206);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupServerAddress);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupList);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupSearch);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestCreateGroup);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestJoinGroup);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestGroupEntryCheck);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, SendInvitationClosed);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request8222);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request8224);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseGroupDetailReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseGroupServerAddressReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseCreateGroupReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseJoinGroupReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseGroupInvitation);
