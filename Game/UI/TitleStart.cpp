#include "Game/UI/TitleStart.h"

namespace Game
{
void TitleStart::Run()
{
    if (s_MakeMatchRecords != nullptr)
        s_MakeMatchRecords();
}
}  // namespace Game
