#pragma once
// The headless form of the asset catalog's data assets: a data asset named
// "Folder/Name" is the file Folder/Name under the bundle's "DataAssets"
// folder (beside the executable). Without that folder the class counts as
// not available, as on a system that lacks it. Names that would leave the
// folder (absolute, or with a ".." component) name no asset.
#include <cstdint>
#include <string>
#include <vector>

struct NSDataAsset
{
    std::string name;
    std::vector<uint8_t> data;
};

// Whether the data-asset class exists (the folder is present).
bool HostDataAssetClassAvailable();
// The asset of `name` with its data read whole, or null when there is none
// (the caller deletes it).
NSDataAsset* HostDataAssetCreate(const char* name);
// The folder the assets come from; "" restores the bundle's "DataAssets".
void SetHostDataAssetFolder(const char* folder);
std::string GetHostDataAssetFolder();
