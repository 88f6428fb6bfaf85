#include "Game/Net/LoginSequence.h"
#include "Game/Core/GameLog.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/SelectableList.h"
#include "Game/Net/NetRunner.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SessionCallbacks.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
void LoginSequenceFailure(const ResultCode& code)
{
    GameUi().ShowMessagePopup(0, code.GetMessage(), LocalizedText::Get(LoginSequence::kFailureTitleTextId));
}
}  // namespace

ResultCode LoginSequence::Start()
{
    m_DataCount = 0;
    m_Finished = false;
    GameLog::Info(ScriptingStringNew("Login: sending the account key"));
    return ServerProtocol::RequestLogin(ServerProtocol::GetAccountKey(1));
}

void LoginSequence::Forward(uint16_t opcode, PacketReader* reader)
{
    get_Instance()->OnMessage(opcode, reader);
}

void LoginSequence::Install(NetRunner* runner)
{
    if (runner == nullptr)
        return;
    runner->set_PacketHandler(static_cast<PacketHandler*>(ScriptingDelegateCreate(
        ScriptingClassOf<PacketHandler>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<LoginSequence>(), "Forward"))));
}

void LoginSequence::OnMessage(uint16_t opcode, PacketReader* reader)
{
    switch (opcode)
    {
    case 7002: OnLoginReply(reader); return;
    case 7007: OnUserDataReply(reader); return;
    case 7008:
        ServerProtocol::ParseUserDataNotice(reader);
        OnLoginData();
        return;
    case 7009:
        ServerProtocol::ParseInventoryNotice(reader);
        OnLoginData();
        return;
    case 8008:
        ServerProtocol::ParseMissionProgressNotice(reader);
        OnLoginData();
        return;
    case 7401: OnClubData(reader); return;
    default: ResponseRouting::Forward(opcode, reader); return;
    }
}

void LoginSequence::OnLoginReply(PacketReader* reader)
{
    LoginReply* reply = nullptr;
    const ResultCode code = ServerProtocol::ParseLoginReply(reader, reply);
    if (!code.IsSuccess())
    {
        LoginSequenceFailure(code);
        return;
    }
    if (reply->m_ReportFlag)
        GameLog::Info(ScriptingStringNew("Login: the server reports this account"));
    if (!reply->m_ContinueLoading)
        return;
    GameLog::Info(ScriptingStringNew("Login: accepted, loading the user data"));
    ServerProtocol::RequestUserData();
}

void LoginSequence::OnUserDataReply(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseUserDataReply(reader);
    if (!code.IsSuccess())
    {
        LoginSequenceFailure(code);
        return;
    }
    ServerProtocol::GetUserInfo()->set_LoggedIn(true);
}

void LoginSequence::OnLoginData()
{
    if (++m_DataCount != kLoginDataMessages)
        return;
    if (!DataHub::get_Instance()->IsLoadDone() && s_RequestRoster != nullptr)
    {
        s_RequestRoster();
        return;
    }
    Finish();
}

// The club roster the login asked for: the login finishes once it is in.
void LoginSequence::OnClubData(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseClubDataReply(reader);
    if (!code.IsSuccess())
    {
        LoginSequenceFailure(code);
        return;
    }
    Finish();
}

void LoginSequence::Finish()
{
    m_Finished = true;
    GameOptions::SetDisplayOption(0, ServerProtocol::GetUserInfo()->get_Emblems()->GetSelectedId());
    if (s_EnterLobby != nullptr)
        s_EnterLobby();
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::LoginSequence);
NUVEX_SCRIPT_CLASS(Game::LoginSequence, Game::Singleton<Game::LoginSequence>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LoginSequence");
NUVEX_SCRIPT_FIELD(Game::LoginSequence, m_DataCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LoginSequence, m_Finished, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LoginSequence, Start);
NUVEX_SCRIPT_METHOD(Game::LoginSequence, OnMessage);
NUVEX_SCRIPT_METHOD(Game::LoginSequence, Forward);
NUVEX_SCRIPT_METHOD(Game::LoginSequence, get_DataCount);
NUVEX_SCRIPT_METHOD(Game::LoginSequence, get_Finished);
