#include "Runtime/Misc/GraphicsSettings.h"

#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

GraphicsSettings::GraphicsSettings(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

GraphicsSettings::~GraphicsSettings() = default;

template<typename TransferFunction>
void GraphicsSettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
}

NUVEX_DEFINE_TRANSFER_ENTRIES(GraphicsSettings)

GraphicsSettings* GetGraphicsSettingsPtr()
{
    Object* manager = GetManagerBySlot(kGraphicsSettingsSlot);
    if (manager == nullptr || !manager->Is<GraphicsSettings>())
        return nullptr;
    return static_cast<GraphicsSettings*>(manager);
}

void RegisterGraphicsSettingsClass()
{
    RegisterNativeClass<GraphicsSettings, GlobalGameManager>({"GraphicsSettings", "", "Core", 30});
}
