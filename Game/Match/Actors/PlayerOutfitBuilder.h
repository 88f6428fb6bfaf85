#pragma once
// PlayerOutfitBuilder: loads the outfit parts of one match player once and
// files them by slot (see PlayerOutfit.h for the categories and slots).
// Parts come from the match catalog's appearance applier; the player's
// outfit row gives the part ids, the club's kit the defaults and the
// variants, the body-shape row the kit slot. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class AppearanceCatalog;
class MatchPlayer;
class PlayerOutfitRow;
class PlayerRow;
class SessionSettingRow;

// One loaded part: its id, its category and its object (null for a variant
// whose part was not built).
class OutfitPart : public ScriptingObject
{
public:
    int32_t m_PartId;
    int32_t m_Category;
    NuvexEngine::GameObject* m_Object;

    using ScriptingObject::Construct;
    void Construct(int32_t partId, int32_t category, NuvexEngine::GameObject* object);
    int32_t get_PartId() { return m_PartId; }
    int32_t get_Category() { return m_Category; }
    NuvexEngine::GameObject* get_Object() { return m_Object; }
};

// Slot number to its parts, in load order.
using OutfitSlotMap = ScriptingDictionaryOf<int32_t, ScriptingListOf<OutfitPart*>*>;

class PlayerOutfitBuilder : public ScriptingObject
{
public:
    // The literal of the log line of a kit slot index the kit cannot serve.
    static constexpr const char* kBadKitSlotMessage = "Outfit of player {0}: kit {1} has no kit slot {2}; its {3} parts are left out";

    AppearanceCatalog* m_Catalog;
    MatchPlayer* m_Player;
    PlayerRow* m_PlayerRow;
    PlayerOutfitRow* m_OutfitRow;
    SessionSettingRow* m_Kit;
    // The actor's model object; parts are parented under it.
    NuvexEngine::GameObject* m_Parent;
    OutfitSlotMap* m_Slots;

    using ScriptingObject::Construct;
    void Construct(AppearanceCatalog* catalog);

    // Loads every part of the player (see the load order in the source) and
    // applies his body shape; answers the slot map. A missing outfit, kit or
    // player row, or no body-shape row, answers the empty map with both
    // variant arrays null; otherwise the arrays exist (2 and 3 entries) and
    // are filled only by the modes that use them.
    OutfitSlotMap* Build(MatchPlayer* player, int32_t kitId, ScriptingArrayOf<OutfitPart*>*& variants100, ScriptingArrayOf<OutfitPart*>*& variants3);
    // The part's object, parented under the model (world pose kept) and
    // inactive; null for an id of 0 or less or a part that cannot be built.
    // With store the part joins its slot, unless the slot already holds that
    // id: then the new object is destroyed at the end of the frame (and
    // still answered).
    NuvexEngine::GameObject* LoadPart(int32_t category, int32_t partId, bool store);
    // The own id when above 0, else the fallback id.
    NuvexEngine::GameObject* LoadPartOr(int32_t category, int32_t ownId, int32_t fallbackId, bool store);
    // A part record around LoadPart (its object may be null).
    OutfitPart* NewPart(int32_t category, int32_t partId, bool store);
    void AddPart(OutfitPart* part);
    // Forgets player, rows, kit and parent; a new or emptied slot map.
    void Reset();
    OutfitSlotMap* get_Slots() { return m_Slots; }

    static int32_t SlotOf(int32_t category);

private:
    void LoadBaseAndDefaults();
    void LoadModeParts(int32_t kitSlot, ScriptingArrayOf<OutfitPart*>* variants100, ScriptingArrayOf<OutfitPart*>* variants3);
    void LogBadKitSlot(int32_t kitSlot, const char* categories);
};

}  // namespace Game
