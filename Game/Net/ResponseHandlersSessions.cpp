// The match-session invitations and the tournament entry: a challenge sent
// (7215), an invitation received (7216) and answered (7221), the
// invitation withdrawn by the other side (7219), the session's start
// (7222) and the entry into a tournament (8205). The invitation record
// lives in the match session, reached through ServerProtocol's access.
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/SessionTables.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/DialogAnswer.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/SceneLoader.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The session states in which a challenge's answer finds the match scene
// busy with its own session.
constexpr int32_t kSessionsBusyStateA = 12;
constexpr int32_t kSessionsBusyStateB = 7;
// The lobby pages and the store scene's root states that decline an
// invitation at once.
constexpr int32_t kSessionsBusyPages[] = {20, 21, 22, 25, 28, 29};
constexpr int32_t kSessionsBusyRootStates[] = {5, 7, 8};
// The session screen's style of an invitation (any other: the system dialog).
constexpr uint8_t kSessionsScreenStyle = 1;
// The tab screen the start hides.
constexpr int32_t kSessionsFirstTabSlot = 26;

DialogAnswer* ResponseHandlersSessionsAnswer(const char* method)
{
    return static_cast<DialogAnswer*>(
        ScriptingDelegateCreate(ScriptingClassOf<DialogAnswer>(), nullptr, ScriptingFindMethodByName(ScriptingClassOf<ResponseHandlers>(), method)));
}

void ResponseHandlersSessionsAnswer(uint8_t accept, uint8_t flag)
{
    ResponseHandlers::Request7220(accept, flag);
    if (ServerProtocol::s_MatchSession.setAnswer != nullptr)
        ServerProtocol::s_MatchSession.setAnswer(accept);
}

template<size_t N>
bool ResponseHandlersSessionsHas(const int32_t (&values)[N], int32_t value)
{
    for (int32_t v : values)
        if (v == value)
            return true;
    return false;
}
}  // namespace

bool ResponseHandlers::IsBusyForInvitation()
{
    switch (SceneLoader::get_CurrentScene())
    {
    case SceneId::Title:
    case SceneId::Match: return true;
    case SceneId::Club: return ResponseHandlersSessionsHas(kSessionsBusyPages, GameUi().LobbyPageKey());
    case SceneId::Store: return ResponseHandlersSessionsHas(kSessionsBusyRootStates, GameUi().SceneRootState());
    default: return false;
    }
}

void ResponseHandlers::OnChallengeAnswer(int32_t answer)
{
    if (answer == 2)
        Request7217();
}

void ResponseHandlers::OnInviteScreenAnswer(int32_t answer)
{
    if (answer < 1 || answer > 3)
        return;
    GameUi().HideHolderScreen(kSessionScreenSlot);
    if (answer == 1)
        ResponseHandlersSessionsAnswer(1, 1);
    else
        ResponseHandlersSessionsAnswer(0, 0);
}

void ResponseHandlers::OnInviteNoticeAnswer(int32_t answer)
{
    if (answer == 0)
        ResponseHandlersSessionsAnswer(1, 1);
    else if (answer == 1)
        ResponseHandlersSessionsAnswer(0, 0);
}

// The session screen hides before the failure popup. A challenge sent
// while the match scene runs a session of its own shows nothing more;
// otherwise the choice popup names the challenged user and lets the user
// withdraw.
void ResponseHandlers::OnReply7215(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseResult(reader, 7214, true, true);
    IGameUi& ui = GameUi();
    if (!code.IsSuccess())
    {
        ui.HideHolderScreen(kSessionScreenSlot);
        ShowFailurePopup(code);
        return;
    }
    const MatchSessionAccess& session = ServerProtocol::s_MatchSession;
    if (SceneLoader::get_CurrentScene() == SceneId::Match && session.state != nullptr)
    {
        const int32_t state = session.state();
        if (state == kSessionsBusyStateA || state == kSessionsBusyStateB)
            return;
    }
    const int32_t target = session.target != nullptr ? session.target() : 0;
    FriendEntry* user = FriendHub::get_Instance()->FindFriend(target);
    ScriptingStringPtr name = user != nullptr ? user->get_Name() : nullptr;
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = name != nullptr ? name : ScriptingStringNew("");
    ui.ShowChoice(kChallengeChoiceKind, nullptr, LocalizedText::Format(kChallengeTextId, args), LocalizedText::Get(kChallengeNoteTextId),
                  SessionConstantTable::Get(kChallengeConstantA), SessionConstantTable::Get(kChallengeConstantB),
                  ResponseHandlersSessionsAnswer("OnChallengeAnswer"));
}

// An invitation: byte mode, int32 value, the text, byte style; read whole,
// then stored. A busy user declines at once.
void ResponseHandlers::OnReply7216(PacketReader* reader)
{
    uint8_t mode = 0;
    int32_t value = 0;
    ScriptingStringPtr text = nullptr;
    uint8_t style = 0;
    ServerProtocol::ReadInvitation(reader, mode, value, text, style);
    if (ServerProtocol::s_MatchSession.storeIncoming != nullptr)
        ServerProtocol::s_MatchSession.storeIncoming(mode, value);
    if (IsBusyForInvitation())
    {
        ResponseHandlers::Request7220(0, 1);
        if (ServerProtocol::s_MatchSession.setAnswer != nullptr)
            ServerProtocol::s_MatchSession.setAnswer(0);
        return;
    }
    if (style == kSessionsScreenStyle)
        GameUi().OpenSessionScreen(ResponseHandlersSessionsAnswer("OnInviteScreenAnswer"));
    else
        GameUi().ShowInvitationNotice(text, ResponseHandlersSessionsAnswer("OnInviteNoticeAnswer"));
}

void ResponseHandlers::OnReply7218(PacketReader* reader)
{
    RunTemplate(reader, 7218);
}

// The other side withdrew: the dialog closes (an open invitation notice is
// declined by its closing) and the session screen hides. The outcome ends
// no mark and leaves the indicator alone.
void ResponseHandlers::OnReply7219(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseInviteOutcome(reader);
    if (!code.IsSuccess())
    {
        ShowFailurePopup(code);
        return;
    }
    IGameUi& ui = GameUi();
    ui.CloseSystemDialog();
    ui.HideHolderScreen(kSessionScreenSlot);
}

// The answer arrived: an accepted invitation's popup closes normally (its
// close callback runs), a declined one's at once.
void ResponseHandlers::OnReply7221(PacketReader* reader)
{
    if (!RunTemplate(reader, 7221))
        return;
    const MatchSessionAccess& session = ServerProtocol::s_MatchSession;
    const bool accepted = session.answer != nullptr && session.answer() == 1;
    IGameUi& ui = GameUi();
    ui.HideMessagePopup(accepted);
    ui.HideHolderScreen(kSessionScreenSlot);
}

// The session's start: byte started (1), byte reason.
void ResponseHandlers::OnReply7222(PacketReader* reader)
{
    bool started = false;
    uint8_t reason = 0;
    ServerProtocol::ReadInviteAnswer(reader, started, reason);
    IGameUi& ui = GameUi();
    ui.HideChoicePopup();
    if (started)
    {
        ui.HideHolderScreen(kSessionScreenSlot);
        ui.HideHolderScreen(kSessionsFirstTabSlot);
        return;
    }
    ui.ShowMessage(0, LocalizedText::Get(reason == 1 ? kStartDeclinedTextId : kStartFailedTextId));
    ui.HideHolderScreen(kSessionScreenSlot);
}

// The live tournament model is filled: the tournament scene opens on its
// entry page. A full tournament has its own text.
void ResponseHandlers::OnReply8205(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseGroupDetailReply(reader);
    if (code.IsSuccess())
    {
        SceneLoader::LoadWithParam(SceneId::Events, kTournamentEntryParam, false);
        return;
    }
    if (code.m_Code == kTournamentFullCode && code.m_Detail == 0)
        GameUi().ShowText(0, kTournamentFullTextId, 0.0f);
    else
        ShowFailurePopup(code);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnChallengeAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnInviteScreenAnswer);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, OnInviteNoticeAnswer);
