#include "Platform/Host/iOS/HostPhotoAlbum.h"

#include "Platform/Host/iOS/HostUIKit.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

namespace
{
// The PNG's size, read back with libpng.
bool PhotoAlbumTestSize(const std::vector<uint8_t>& bytes, uint32_t& width, uint32_t& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    width = image.width;
    height = image.height;
    png_image_free(&image);
    return true;
}

TEST(HostPhotoAlbum, AViewDrawsAtItsBoundsTimesTheScaleIntoAPng)
{
    UIView view(CGRect{0, 0, 40, 30});
    std::vector<uint8_t> png;
    ASSERT_TRUE(UIGraphicsRenderViewToPNG(&view, 2.0, false, png));
    uint32_t width = 0;
    uint32_t height = 0;
    ASSERT_TRUE(PhotoAlbumTestSize(png, width, height));
    EXPECT_EQ(width, 80u);
    EXPECT_EQ(height, 60u);
    EXPECT_FALSE(UIGraphicsRenderViewToPNG(nullptr, 2.0, false, png));
    UIView empty;
    EXPECT_FALSE(UIGraphicsRenderViewToPNG(&empty, 2.0, false, png)) << "nothing to draw";
    UIView huge(CGRect{0, 0, 1e9, 10});
    EXPECT_FALSE(UIGraphicsRenderViewToPNG(&huge, 2.0, false, png));
}

TEST(HostPhotoAlbum, SavedImagesBecomeNumberedFilesInTheAlbumFolder)
{
    const std::string folder = testing::TempDir() + "host-photo-album";
    std::filesystem::remove_all(folder);
    SetHostPhotoAlbumFolder(folder);
    std::vector<uint8_t> png;
    ASSERT_TRUE(UIImagePNGRepresentationRGBA(std::vector<uint8_t>(16, 255), 2, 2, png));
    EXPECT_EQ(UIImageWriteToSavedPhotosAlbum(png), folder + "/IMG_1.png");
    EXPECT_EQ(UIImageWriteToSavedPhotosAlbum(png), folder + "/IMG_2.png");
    EXPECT_EQ(std::filesystem::file_size(folder + "/IMG_1.png"), png.size());
    EXPECT_EQ(UIImageWriteToSavedPhotosAlbum({}), "");
    EXPECT_FALSE(UIImagePNGRepresentationRGBA({1, 2, 3}, 2, 2, png)) << "too few pixels";
    SetHostPhotoAlbumFolder("");
    std::filesystem::remove_all(folder);
}
} // namespace
