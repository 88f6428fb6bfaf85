#pragma once
// TitleStart: the title screen's start-up (UIRoot.StartTitle) as far as the
// game's services reach it. The scene loader runs it each time the title
// scene is entered; the game's start-up installs what it runs (the match
// record holder made anew, which sits above this library). Main thread only.

namespace Game
{
class TitleStart
{
public:
    using Hook = void (*)();
    // Makes a new match record holder, replacing the previous one.
    static inline Hook s_MakeMatchRecords = nullptr;
    static void Run();
};
}  // namespace Game
