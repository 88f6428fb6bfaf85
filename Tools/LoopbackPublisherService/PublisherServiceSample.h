#pragma once
// The sample configuration of the loopback publisher service: the game it
// serves when the `publisherservice` executable runs beside the player, and
// the service mode the sample data's SDK settings asset names. The data
// builder writes these values into the settings asset; the executable
// refuses requests for any other game.
namespace LoopbackPublisher
{
inline constexpr const char kSampleGameKey[] = "nuvex-sample-game";
// Compared lower-cased by the bridge's start-up.
inline constexpr const char kSampleServiceModeText[] = "real";
// Where the executable leaves the authority's certificate (PEM) in its
// state folder, and its ready line's start.
inline constexpr const char kSampleAuthorityFileName[] = "authority.pem";
inline constexpr const char kSampleReadyLine[] = "publisherservice: serving";
} // namespace LoopbackPublisher
