#pragma once
// AppearanceCatalog: every asset a match's player models and stadium need,
// gathered before the match is shown and served by name afterwards.
//
// In match mode (MatchController.Setup, through the controller's actor
// loader slot) Init collects the part ids of both teams (fixed common
// parts, each side's kit parts and every player's outfit parts) and queues
// its loading steps on the match's run gate, each with a weight a loading
// screen may show: the asset folders (2), the stadium sets (2), one step
// per collected part id (2 each), the match's stadium set (1) and the
// stadium build (1). In preset mode (the model-viewing scene) it loads the
// preset assets and the name-capture rig at once.
//
// Assets come through an IAppearanceAssetSource. The engine's source loads
// prefabs through AssetLoader; materials, textures and animator controllers
// have no engine class in this build, so it answers none for them (logged
// once per kind). Lookups miss with a log and answer null; loaders never
// raise. Main thread only.
//
// The catalog stands in the controller's actor-loader slot (m_Actors): its
// role controllers are the loader's controllers 0 to 3, its motion sets the
// loader's clip sets, its Release the loader's Dispose.
#include <cstdint>
#include "Game/Match/Actors/MatchActors.h"

namespace Game
{
class AppearanceCatalog;
class AppearanceItemRow;
class AppearanceModelRow;
class MatchTeam;
class MatchPlayer;
class SessionSettingRow;
class TeamInfo;

enum class AppearanceAssetType : int32_t
{
    Prefab = 0,
    Material = 1,
    Texture = 2,
    MotionSet = 3
};

// Where the catalog's assets come from.
class IAppearanceAssetSource
{
public:
    virtual ~IAppearanceAssetSource() = default;
    // The asset of that type, folder and name, or null.
    virtual ScriptingObject* Load(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name) = 0;
    // Every asset of the type in the folder (elements may be null), or null.
    virtual ScriptingArrayOf<ScriptingObject*>* LoadAll(AppearanceAssetType type, ScriptingStringPtr folder) = 0;
    // The asset's own name.
    virtual ScriptingStringPtr NameOf(ScriptingObject* asset) = 0;
    // A new copy of the asset (a material copy, a prefab instance), or null.
    virtual ScriptingObject* Instantiate(ScriptingObject* asset) = 0;
    // The application's data folder, under which a development build keeps
    // its loose texture tree; null or empty for none.
    virtual ScriptingStringPtr DataPath() = 0;
};

// The engine's assets: prefabs through AssetLoader (kind 0, the prefab
// folder), names and copies through the engine's Object.
class EngineAppearanceAssets : public IAppearanceAssetSource
{
public:
    ScriptingObject* Load(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name) override;
    ScriptingArrayOf<ScriptingObject*>* LoadAll(AppearanceAssetType type, ScriptingStringPtr folder) override;
    ScriptingStringPtr NameOf(ScriptingObject* asset) override;
    ScriptingObject* Instantiate(ScriptingObject* asset) override;
    ScriptingStringPtr DataPath() override;
};

// The installed source (null: the engine's); not owned.
void SetAppearanceAssetSource(IAppearanceAssetSource* source);
IAppearanceAssetSource* GetAppearanceAssetSource();

// The 44 fixed asset names of the player models; entries 36 to 43 are the
// eight motion sets preset mode loads.
class AppearanceNames
{
public:
    static constexpr int32_t kCount = 44;
    static constexpr int32_t kFirstMotionSet = 36;
    static const char* Get(int32_t index);
};

// One of the catalog's loading steps on the run gate.
class AppearanceLoadStep : public MatchLoadStep
{
public:
    using Step = bool (AppearanceCatalog::*)();
    AppearanceCatalog* m_Catalog;
    Step m_Step;
    bool Run() override;
};

class AppearanceCatalog : public MatchActorLoader
{
public:
    static constexpr int32_t kPrefabSlotCount = 4;
    static constexpr int32_t kExtraPrefabCount = 2;
    // The common part runs queued for every match: five ids from each
    // start, in this order; side list A or B.
    static constexpr int32_t kCommonRunLength = 5;

    // The name-capture rig's component (preset mode; none in match mode
    // and until the capture exists in this build).
    ScriptingObject* m_Capture;
    // The applier of the assets (an AppearanceApplier, made by Init), which
    // builds the outfit parts.
    ScriptingObject* m_Appearance;
    bool m_PresetMode;
    bool m_SecondFlag;
    // Folders: part prefabs 1 to 4, part materials, the texture prefix of
    // the three texture-folder formats, the preset textures, the motion-set
    // root, the capture rigs, and the stadium's prefabs, materials and
    // textures.
    ScriptingStringPtr m_PrefabFolders[4];
    ScriptingStringPtr m_MaterialFolder;
    ScriptingStringPtr m_TexturePrefix;
    ScriptingStringPtr m_PresetTextureFolder;
    ScriptingStringPtr m_MotionRoot;
    ScriptingStringPtr m_CaptureRigFolder;
    ScriptingStringPtr m_StadiumPrefabPrefix;
    ScriptingStringPtr m_StadiumMaterialFolder;
    ScriptingStringPtr m_StadiumTexturePrefix;
    // Every queued part id, in queue order, no duplicates.
    ScriptingListOf<int32_t>* m_PartIds;
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Prefabs;
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Materials;
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_Textures;
    ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* m_MotionSets;
    // Slot 0 the player body the defence group instantiates, slot 3 the
    // accessory prefab.
    ScriptingArrayOf<ScriptingObject*>* m_PrefabSlots;
    ScriptingArrayOf<ScriptingObject*>* m_ExtraPrefabs;
    ScriptingListOf<int32_t>* m_SideListA;
    ScriptingListOf<int32_t>* m_SideListB;
    ScriptingListOf<int32_t>* m_ExtraList;
    // Side 0 (away) and side 1 (home).
    ScriptingArrayOf<int32_t>* m_KitValues;
    int32_t m_NextIndex;

    // The folder literals.
    void Construct();

    // The actor loader's entry points: Setup is Init (its flag the preset
    // flag), Dispose is Release, a clip set is a motion set.
    void Setup(bool flag) override { Init(flag); }
    void Dispose() override { Release(); }
    ScriptingObject* GetClipSet(ScriptingStringPtr key) override { return GetMotionSet(key); }

    // Also installs this catalog's prefabs as the defence group's prefab
    // slots (slot 0: the player body) and the actors' extra prefabs.
    void Init(bool presetMode);
    void InstallPrefabLookups();
    // Clears the four maps and the four id lists; the capture, the slots
    // and the kit values stay.
    void Release();

    // The current match controller (the controller's constructor sets it).
    static MatchController* get_Controller() { return s_Controller; }
    static void SetController(MatchController* controller) { s_Controller = controller; }
    // The loader's: keeps role controller `index`.
    using MatchActorLoader::SetController;

    // Lookups: null with a log when missing.
    ScriptingObject* GetPrefab(ScriptingStringPtr name);
    // A new copy of the material.
    ScriptingObject* GetMaterialCopy(ScriptingStringPtr name);
    ScriptingObject* GetTexture(ScriptingStringPtr name);
    // Null without a log for the empty name.
    ScriptingObject* GetMotionSet(ScriptingStringPtr name);
    ScriptingObject* GetPrefabSlot(int32_t slot);
    ScriptingObject* GetExtraPrefab(int32_t index);
    // Roles 10 to 13 controller 0, 14 controller 2, 15 to 17 controller 3,
    // 18 and 19 none, any other role controller 1.
    ScriptingObject* GetRoleController(int32_t role) { return GetController(role); }
    // The first id of side list A (firstList) or B whose part row has the
    // category and both match values; -1 when none has.
    int32_t FindSidePartId(int32_t category, int32_t value1, int32_t value2, bool firstList);

    ScriptingObject* get_Appearance() { return m_Appearance; }
    void set_Appearance(ScriptingObject* value) { m_Appearance = value; }
    ScriptingObject* get_Capture() { return m_Capture; }
    void set_Capture(ScriptingObject* value) { m_Capture = value; }
    ScriptingStringPtr get_MaterialFolder() { return m_MaterialFolder; }
    ScriptingListOf<int32_t>* get_PartIds() { return m_PartIds; }
    void set_PartIds(ScriptingListOf<int32_t>* value) { m_PartIds = value; }
    int32_t GetKitValue(int32_t side) { return (*m_KitValues)[side]; }

    // Loading steps (true when done).
    bool LoadFolders();
    bool LoadAllStadiumSets();
    bool PreloadNextPart();
    bool LoadMatchStadiumSet();
    bool BuildStadium();

    // Loaders. A name already in its map loads nothing: prefab and material
    // answer null, the texture loader true. Otherwise the asset is loaded,
    // kept under the name and answered (the texture loader: true); a miss
    // is logged with folder and name and answers null (false).
    ScriptingObject* LoadPrefab(ScriptingStringPtr folder, ScriptingStringPtr name);
    ScriptingObject* LoadMaterial(ScriptingStringPtr folder, ScriptingStringPtr name);
    bool LoadTexture(ScriptingStringPtr folder, ScriptingStringPtr name);
    // From the folder of the motion root joined with the component; nothing
    // for the empty name or a name already kept.
    void LoadMotionSet(ScriptingStringPtr folderComponent, ScriptingStringPtr name);
    // Bulk loads: each asset under its own name unless the name is kept.
    void LoadAllPrefabs(ScriptingStringPtr folder);
    void LoadAllMaterials(ScriptingStringPtr folder);
    void LoadAllTextures(ScriptingStringPtr folder);
    // The kit folder's textures of the kit value; a null element logs and
    // ends the set.
    void LoadKitTextureSet(int32_t kitValue);
    // False when the part has no row or no entries.
    bool PreloadPart(int32_t partId);
    void LoadPartTextures(AppearanceItemRow* row, AppearanceModelRow* entry);
    // Loads the textures of a folder and, recursively, of its
    // sub-directories, when `directory` exists on disk.
    void LoadFolderTree(ScriptingStringPtr root, ScriptingStringPtr relativeFolder, ScriptingStringPtr directory);
    bool LoadPrefabSlots();
    void InitPresetMode();
    bool LoadCaptureRig();

    // Folders.
    ScriptingStringPtr PrefabFolderFor(AppearanceItemRow* row);
    // Slot 1: the shared folder; other slots: the kit folder of the side's
    // kit value.
    ScriptingStringPtr TeamTextureFolder(int32_t side, int32_t slot);
    // Slot 1: the shared folder; other slots: the category's folder.
    ScriptingStringPtr CategoryTextureFolder(int32_t category, int32_t slot);

    // Queueing.
    void QueuePartId(int32_t id, bool sideFlag, bool extraFlag, bool sideA);
    // The common runs, then the two teams' kit textures and the fixed
    // texture; that load's answer, false without a controller.
    bool QueueCommonParts();
    void QueueTeams();
    void QueueTeam(MatchTeam* team, int32_t side);
    void QueuePlayers(ScriptingArrayOf<MatchPlayer*>* players);
    void QueuePlayer(MatchPlayer* player);
    // The side's kit row by its look value; a look value without a kit is
    // repaired from the team's look row first.
    SessionSettingRow* GetTeamKitRow(TeamInfo* team, int32_t side);

private:
    void QueueStep(int32_t weight, AppearanceLoadStep::Step step);
    void LoadAll(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* map);
    ScriptingObject* LoadInto(AppearanceAssetType type, ScriptingStringPtr folder, ScriptingStringPtr name,
                              ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* map);
    ScriptingObject* Find(ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>* map, ScriptingStringPtr name, const char* what);
};
}  // namespace Game
