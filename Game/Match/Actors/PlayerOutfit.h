#pragma once
// The outfit of one match player: separate part objects switched on and off
// as the player's role changes, so that one model can be shown as pitcher,
// catcher, first baseman, infielder, outfielder, batter or runner, in the
// right or the alternative style, without rebuilding anything.
//
// PlayerOutfitBuilder loads a player's parts once, from his outfit row
// with the club's kit supplying defaults, through the catalog's appearance
// applier, and files them by slot. PlayerOutfit owns the result and decides
// what is visible after each role change (ApplyVisibility), camera shot
// (RefreshForCamera) and held-item change (ShowHeldItem).
//
// Categories and slots (SlotOf), with the role codes (get_RoleCode) that
// show a slot:
//
//   0-13 slot 0 always       | 100 slot 1 batter or runner (2, 3)
//   101-110 slot 2 batter (2)| 200, 201 slot 3 runner (3)
//   300 slot 4 fielders (5-9)| 301, 302 slot 5 pitcher (5)
//   303, 304 slot 6 first (6)| 305, 306 slot 7 infielders (7)
//   307, 308 slot 8 outfield (8) | 400-403 slot 9 catcher (9)
//   any other: slot 10, shown for role 10 (no field position)
//
// A destroyed engine object counts as missing: every step skips it. Main
// thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Actors/PlayerOutfitBuilder.h"

namespace NuvexEngine
{
class GameObject;
}

namespace Game
{
class AppearanceCatalog;
class MatchController;
class MatchPlayer;
class PlayerOutfitRow;
class PlayerRow;
class SessionSettingRow;

// The part and kit visibility of the player's model.
class PlayerOutfit : public ScriptingObject
{
public:
    // The accessory name tags: batting right and left style, fielding right
    // and alternative style.
    static constexpr const char* kAccessoryTags[4] = {"AccBatR", "AccBatL", "AccFieldR", "AccFieldAlt"};

    MatchPlayer* m_Owner;
    MatchController* m_Controller;
    AppearanceCatalog* m_Catalog;
    PlayerOutfitBuilder* m_Builder;
    PlayerOutfitRow* m_OutfitRow;
    SessionSettingRow* m_Kit;
    // Null when the build stopped early.
    ScriptingArrayOf<OutfitPart*>* m_Variants100;
    ScriptingArrayOf<OutfitPart*>* m_Variants3;
    OutfitSlotMap* m_Slots;
    // Null until attached.
    ScriptingListOf<NuvexEngine::GameObject*>* m_Accessories;
    bool m_CastShadows;
    bool m_ReceiveShadows;

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* owner);

    // Dresses the model once in a kit (0: the catalog's kit value of the
    // player's side), through the current match's catalog; with parts
    // already stored only ApplyVisibility. Nothing without a controller,
    // catalog, outfit row or kit row.
    virtual void Init(int32_t kitId);
    // The same outside a running match, over the catalog already held (kit
    // 0 means kit 1); no accessories.
    void Rebuild(int32_t kitId);
    // Every stored part by its slot and the role code, then the batter's,
    // runner's or fielder's own choices, then the accessories.
    void ApplyVisibility();
    // After a camera shot change, for the catcher only: the normal set when
    // the director's current shot shows the catcher; otherwise every part
    // set to `value` (useValue) or exactly the category 9 parts shown.
    void RefreshForCamera(bool useValue, bool value);
    // Kind 1: the actor's extra 0 to hand part A, extra 1 shown or hidden;
    // kind 0: extra 0 onto the batting glove of the player's hand (when
    // shown and stored), then shown or hidden. Other kinds nothing.
    void ShowHeldItem(bool active, int32_t kind);
    // Categories 102 and 101 hidden, and the tagged accessories.
    void HideBattingParts();
    // The first part of the category in its slot.
    void SetCategoryActive(int32_t category, bool active);
    // The first part of the id in any slot (slots in map order).
    void SetActiveById(int32_t partId, bool active);
    OutfitPart* FindPart(int32_t slot, int32_t category);
    bool HasPartId(int32_t partId);
    // The stored part of category 3 or 100 takes the variant's id and
    // object; nothing without variants, a stored part or a built variant.
    void UseVariant3(int32_t index);
    void UseVariant100(int32_t index);
    void ReplacePart(int32_t category, OutfitPart* variant);
    // Stores both flags. The renderers' shadow modes are written once
    // renderers exist in this build.
    void SetShadows(bool cast, bool receive);
    // Quality 1 and 2: shadows on; 0: off when either flag is set; other
    // levels nothing.
    virtual void ApplyShadowSettings();
    void SetAllAccessoriesActive(bool active);
    // Every stored part's object destroyed (end of frame); the map emptied.
    void DestroyAllParts();
    OutfitSlotMap* get_Slots() { return m_Slots; }
    void set_Catalog(AppearanceCatalog* catalog) { m_Catalog = catalog; }
    bool get_CastShadows() { return m_CastShadows; }
    bool get_ReceiveShadows() { return m_ReceiveShadows; }
    ScriptingListOf<NuvexEngine::GameObject*>* get_Accessories() { return m_Accessories; }

    // The role code of the owner's field position.
    int32_t get_RoleCode();
    // 1 gives 5, 2 gives 9, 3 gives 6, 4-6 give 7, 7-9 give 8, 10 gives 2,
    // 11-13 give 3, any other 10.
    static int32_t RoleCodeOf(int32_t position);
    // Whether a slot is shown for a role code.
    static bool SlotShownFor(int32_t slot, int32_t roleCode);

    void AttachAccessories();
    void ApplyBatterParts();
    void ApplyRunnerParts();
    void ApplyFielderParts();
    void ApplyAccessories();
    void ShowBatterAccessories();
    void ShowFielderAccessories();
    void HideTaggedAccessories();

private:
    bool HasStoredParts();
    bool HasCategory(int32_t category) { return FindPart(SlotOf(category), category) != nullptr; }
    static int32_t SlotOf(int32_t category) { return PlayerOutfitBuilder::SlotOf(category); }
    void Dress(int32_t kitId, bool withAccessories);
    void SetTagged(int32_t tag, bool active);
};
}  // namespace Game
