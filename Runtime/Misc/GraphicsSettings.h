#pragma once
// The project's graphics settings (the global manager of slot 6). Start-up
// loads it from the global managers file; its presence makes graphics
// initialisation warm up the preloaded shaders before the first scene and
// select the tier settings. This player keeps no shader variant collections
// or tier settings yet, so the manager holds only its GlobalGameManager
// part. Main thread.
//
// Serialized form: the GlobalGameManager part (no fields).
#include "Runtime/BaseClasses/GameManager.h"

class GraphicsSettings : public GlobalGameManager
{
public:
    GraphicsSettings(MemLabelId label, ObjectCreationMode mode);
    ~GraphicsSettings() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<GraphicsSettings>(); }
    bool HasNoObjectReferences() const override { return true; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES
};

// The manager of slot 6, or null (also when the slot holds another class).
GraphicsSettings* GetGraphicsSettingsPtr();

// Registers "GraphicsSettings" (persistent type ID 30, module "Core") under
// GlobalGameManager.
void RegisterGraphicsSettingsClass();
