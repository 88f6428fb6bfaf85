#pragma once
// The headless forms of drawing a view into an image and of the photo
// album.
//
// Drawing (`UIGraphicsBeginImageContextWithOptions` and the layer's
// `renderInContext:`, then `UIImagePNGRepresentation`): this host draws no
// view contents, so the image is the view's bounds size times the scale,
// every pixel transparent (not opaque) or black (opaque), encoded as PNG by
// libpng.
//
// The photo album (`UIImageWriteToSavedPhotosAlbum`) is a folder: each
// saved image becomes "IMG_<n>.png" there, n counting from 1. The folder is
// "Photos" in the library folder the host platform shell names, or one a
// test sets.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct UIView;

// The PNG bytes of the view drawn at `scale`; false (and nothing) for no
// view, an empty or oversized image, or an encoding failure.
bool UIGraphicsRenderViewToPNG(const UIView* view, double scale, bool opaque, std::vector<uint8_t>& png);
// The PNG bytes of a width x height RGBA image (rows top to bottom).
bool UIImagePNGRepresentationRGBA(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height, std::vector<uint8_t>& png);

// Saves PNG bytes into the album; answers the file's path, "" on failure.
std::string UIImageWriteToSavedPhotosAlbum(const std::vector<uint8_t>& png);
std::string GetHostPhotoAlbumFolder();
// Tests: the album's folder ("" restores the default).
void SetHostPhotoAlbumFolder(const std::string& folder);
