#pragma once
// MatchRecordText: the text form of a filed match record, one record per
// file, written and read back line by line. Every value is followed by ",";
// counts stand alone on their line; integers in decimal, floats in their
// shortest round-trip form with "." whatever the locale, flags 1 and 0,
// vectors as x, y(, z).
//
//   header:  the ten values, flag A, flag B
//   side 0, then side 1:
//            team id, first-side flag, side flag, values A, B, C
//            count of the first player map, then per entry: id, A, B
//            count of the second player map, likewise
//   count of the plays, then per play:
//            sequence, result code
//            half, inning, strikes, balls, outs, batter index
//            batter, pitch values A and B, pitch flag, pitch point (2),
//            ball point (3), the three pitch floats
//            pitcher, pitcher value, states A and B, pair (2), state C
//            count of the runners filed, then one line per runner: player,
//            slot, lead, second value, steal flag, steal value, value, the
//            count of its path points, then per point: kind, position (3),
//            values A and B
//
// Only runners that are set (player id above 0) are filed, and a runner
// comes back into the entry of its slot. A play's events and tag are not
// part of the file.
//
// Reading treats the text as outside input: a missing value, a value that
// is not a number, a count below 0 or larger than what the rest of the text
// can hold, or a runner slot outside 0 to 3 makes the text unreadable before
// anything is sized by it; the error names the line.
#include <cstddef>
#include <string>

namespace Game
{
class MatchRecord;

class MatchRecordText
{
public:
    static std::string Write(MatchRecord* record);
    // Fills `into` (expected reset) from the text; false with `error` set
    // when the text is unreadable (`into` then holds what was read so far).
    static bool Read(const char* data, size_t size, MatchRecord* into, std::string& error);
};
}  // namespace Game
