#pragma once
// DetailModel: the model of the catalog entry's detail screen (holder
// slot 11): the entry shown and the callback its choice runs. Get answers
// the open screen's model, or a fresh one while the screen is closed; the
// entry reply fills it and opens the screen with it
// (IGameUi::OpenDetailScreen). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class CatalogEntry;
class DetailChoice;

class DetailModel : public ScriptingObject
{
public:
    CatalogEntry* m_Record;
    DetailChoice* m_Callback;

    // The open screen's model (null while closed); the screen sets it.
    static inline DetailModel* s_OpenModel = nullptr;

    void Construct();
    static DetailModel* Get();
};
}  // namespace Game
