#pragma once
// GroupModel: the user's group tournament model, as far as the login needs
// it: the id of the user's current group and the member flag (a member
// while the id is above 0). The group's records, lists and match join with
// the group tournament family. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class GroupModel : public Singleton<GroupModel>
{
public:
    int32_t m_GroupId;
    bool m_IsMember;

    // Stores the id; member when it is above 0.
    void SetGroupId(int32_t id);
    int32_t GetGroupId() { return m_GroupId; }
    bool get_IsMember() { return m_IsMember; }
};
}  // namespace Game
