#include "Game/Match/Online/MatchNetRelay.h"

// The handlers of the messages the server forwards. Until each applies its
// message it leaves the packet unread.
namespace Game
{
void MatchNetRelay::OnControlModes(PacketReader* /*reader*/) {}
void MatchNetRelay::OnSyncStep(PacketReader* /*reader*/) {}
void MatchNetRelay::OnResumeSnapshot(PacketReader* /*reader*/) {}
void MatchNetRelay::OnNextBatter(PacketReader* /*reader*/) {}
void MatchNetRelay::OnSituation(PacketReader* /*reader*/) {}
void MatchNetRelay::OnCountAndPitcher(PacketReader* /*reader*/) {}
void MatchNetRelay::OnPitchReady(PacketReader* /*reader*/) {}
void MatchNetRelay::OnPitchAck(PacketReader* /*reader*/) {}
void MatchNetRelay::OnPitch(PacketReader* /*reader*/) {}
void MatchNetRelay::OnSwing(PacketReader* /*reader*/) {}
void MatchNetRelay::OnBattedBall(PacketReader* /*reader*/) {}
void MatchNetRelay::OnPeerReady(PacketReader* /*reader*/) {}
void MatchNetRelay::OnBatterInput(PacketReader* /*reader*/) {}
void MatchNetRelay::OnRunnerPlaced(PacketReader* /*reader*/) {}
void MatchNetRelay::OnRunnerMoved(PacketReader* /*reader*/) {}
void MatchNetRelay::OnThrow(PacketReader* /*reader*/) {}
void MatchNetRelay::OnCatch(PacketReader* /*reader*/) {}
void MatchNetRelay::OnRunnerOrder(PacketReader* /*reader*/) {}
void MatchNetRelay::OnRunnerOrderInPlay(PacketReader* /*reader*/) {}
void MatchNetRelay::OnDefenseSetting(PacketReader* /*reader*/) {}
void MatchNetRelay::OnTimeout(PacketReader* /*reader*/) {}
void MatchNetRelay::OnSubstitutionResult(PacketReader* /*reader*/) {}
void MatchNetRelay::OnHalfInningEnd(PacketReader* /*reader*/) {}
void MatchNetRelay::OnScore(PacketReader* /*reader*/) {}
void MatchNetRelay::OnMatchEvent(PacketReader* /*reader*/) {}
void MatchNetRelay::OnPlayLog(PacketReader* /*reader*/) {}
void MatchNetRelay::OnLineup(PacketReader* /*reader*/) {}
void MatchNetRelay::OnBallHandled(PacketReader* /*reader*/) {}
void MatchNetRelay::OnMatchEnd(PacketReader* /*reader*/) {}
void MatchNetRelay::OnFielderTarget(PacketReader* /*reader*/) {}
}  // namespace Game
