#include "Platform/Host/iOS/HostPhotoAlbum.h"

#include "Platform/Host/iOS/HostPlatformShell.h"
#include "Platform/Host/iOS/HostUIKit.h"

#include <png.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
std::string g_PhotoAlbumFolder;

// The largest side drawn: a bounds size beyond it is a damaged view, not a
// screen.
constexpr double kPhotoAlbumMaxSide = 16384.0;

void PhotoAlbumWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PhotoAlbumFlush(png_structp) {}
} // namespace

bool UIImagePNGRepresentationRGBA(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height, std::vector<uint8_t>& png)
{
    png.clear();
    if (width == 0 || height == 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return false;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (writer == nullptr)
        return false;
    png_infop info = png_create_info_struct(writer);
    if (info == nullptr || setjmp(png_jmpbuf(writer)))
    {
        png_destroy_write_struct(&writer, &info);
        png.clear();
        return false;
    }
    png_set_write_fn(writer, &png, &PhotoAlbumWrite, &PhotoAlbumFlush);
    png_set_IHDR(writer, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    for (uint32_t row = 0; row < height; ++row)
        png_write_row(writer, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(row) * width * 4));
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return true;
}

bool UIGraphicsRenderViewToPNG(const UIView* view, double scale, bool opaque, std::vector<uint8_t>& png)
{
    png.clear();
    if (view == nullptr || !(scale > 0.0))
        return false;
    double width = std::ceil(view->boundsWidth * scale);
    double height = std::ceil(view->boundsHeight * scale);
    if (!(width >= 1.0 && height >= 1.0 && width <= kPhotoAlbumMaxSide && height <= kPhotoAlbumMaxSide))
        return false;
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 0);
    if (opaque)
    {
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    }
    return UIImagePNGRepresentationRGBA(pixels, w, h, png);
}

std::string GetHostPhotoAlbumFolder()
{
    if (!g_PhotoAlbumFolder.empty())
        return g_PhotoAlbumFolder;
    const char* library = GetHostPlatformShell().GetUserLibraryDirectory();
    return library != nullptr && library[0] != '\0' ? std::string(library) + "/Photos" : std::string();
}

void SetHostPhotoAlbumFolder(const std::string& folder)
{
    g_PhotoAlbumFolder = folder;
}

std::string UIImageWriteToSavedPhotosAlbum(const std::vector<uint8_t>& png)
{
    const std::string folder = GetHostPhotoAlbumFolder();
    if (folder.empty() || png.empty())
        return std::string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int n = 1; n < 1000000; ++n)
    {
        std::string path = folder + "/IMG_" + std::to_string(n) + ".png";
        if (std::filesystem::exists(path, error))
            continue;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return out.flush() ? path : std::string();
    }
    return std::string();
}
