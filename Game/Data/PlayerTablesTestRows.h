#pragma once
// Test helpers of the player tables: rows in their text form.
#include <string>
#include "Game/Data/PlayerTables.h"

namespace PlayerTablesTesting
{
// A 24-column player row: id, person id, then recognisable values
// (column k holds id * 100 + k where an integer goes, "Name<id>" and
// "T<k>" where texts go).
inline std::string PlayerRowText(int id, int personId, int templateId = 0)
{
    std::string row = std::to_string(id);
    for (int k = 1; k < 24; ++k)
    {
        row += "\t";
        if (k == 3)
            row += std::to_string(templateId != 0 ? templateId : id * 100 + k);
        else if (k == 4)
            row += std::to_string(personId);
        else if (k == 8)
            row += "Name" + std::to_string(id);
        else if (k >= 18 && k <= 21)
            row += "T" + std::to_string(k);
        else
            row += std::to_string(id * 100 + k);
    }
    return row + "\n";
}

// A 25-column slot row: slot i has id firstSlotId + i and values
// (10 * i + 1, 10 * i + 2).
inline std::string SlotRowText(int id, int firstSlotId)
{
    std::string row = std::to_string(id);
    for (int i = 0; i < 8; ++i)
        row += "\t" + std::to_string(firstSlotId + i) + "\t" + std::to_string(10 * i + 1) + "\t" + std::to_string(10 * i + 2);
    return row + "\n";
}

inline void UnloadAll()
{
    Game::PlayerTable::get_Instance()->Unload();
    Game::PlayerExtraTable::get_Instance()->Unload();
    Game::PlayerSlotTable::get_Instance()->Unload();
}
}  // namespace PlayerTablesTesting
