#include "Platform/Host/iOS/HostUIImage.h"
#include "Platform/Host/iOS/HostBundle.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostWindow.h"
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// The "@<n>x" at the end of a file's base name (before any "~device"), or 1.
double HostImageScaleFromName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos)
        base.resize(dot);
    size_t tilde = base.find_last_of('~');
    if (tilde != std::string::npos)
        base.resize(tilde);
    // "...@<digit>x"
    if (base.size() >= 3 && base.back() == 'x' && base[base.size() - 3] == '@')
    {
        char digit = base[base.size() - 2];
        if (digit >= '1' && digit <= '9')
            return digit - '0';
    }
    return 1.0;
}
} // namespace

bool HostReadPngSize(const uint8_t* bytes, size_t length, uint32_t& width, uint32_t& height)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, chunk length, "IHDR", width, height.
    if (bytes == nullptr || length < 24)
        return false;
    for (int i = 0; i < 8; ++i)
        if (bytes[i] != kSignature[i])
            return false;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return false;
    auto be32 = [bytes](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

UIImage* UIImage::imageWithPNG(double width, double height, std::vector<uint8_t> png)
{
    UIImage* image = new UIImage();
    image->m_Width = width;
    image->m_Height = height;
    image->m_Png = std::move(png);
    return image;
}

UIImage* UIImage::imageWithContentsOfFile(const std::string& path)
{
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    uint8_t header[24] = {};
    size_t read = std::fread(header, 1, sizeof(header), file);
    std::fclose(file);
    uint32_t width = 0;
    uint32_t height = 0;
    if (!HostReadPngSize(header, read, width, height))
        return nullptr;
    UIImage* image = new UIImage();
    image->m_Path = path;
    image->m_Scale = HostImageScaleFromName(path);
    image->m_Width = width / image->m_Scale;
    image->m_Height = height / image->m_Scale;
    return image;
}

UIImage* UIImage::imageNamed(const char* name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    std::string base = name;
    std::string type = "png";
    size_t slash = base.find_last_of('/');
    size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    {
        type = base.substr(dot + 1);
        base.resize(dot);
    }
    const int screenScale = static_cast<int>(std::lround(HostMainScreen()->scale));
    std::vector<std::string> scales;
    if (screenScale > 1)
        scales.push_back("@" + std::to_string(screenScale) + "x");
    scales.push_back("");
    for (int other = 2; other <= 3; ++other)
        if (other != screenScale)
            scales.push_back("@" + std::to_string(other) + "x");
    const std::string device = UIDeviceUserInterfaceIdiom() == 1 ? "~ipad" : "~iphone";
    for (const std::string& scale : scales)
    {
        for (const std::string& suffix : {device, std::string()})
        {
            const std::string candidate = base + scale + suffix;
            std::string path = NSBundlePathForResource(candidate.c_str(), type.c_str());
            if (path.empty())
                continue;
            if (UIImage* image = imageWithContentsOfFile(path))
                return image;
        }
    }
    return nullptr;
}

UIImageView::UIImageView(NSStrong<UIImage> shown) : image(std::move(shown))
{
    CGSize size = image ? image->size() : CGSize{};
    setFrame(CGRect{0.0, 0.0, size.width, size.height});
}

UIActivityIndicatorView::UIActivityIndicatorView(int64_t style) : m_Style(style)
{
    const double side = style == 0 ? 37.0 : 20.0;
    setFrame(CGRect{0.0, 0.0, side, side});
}

std::unique_ptr<UIViewController> UIStoryboardInstantiateInitialViewController(const char* name)
{
    if (NSBundlePathForResource(name, "storyboardc").empty())
        return nullptr;
    return std::make_unique<UIViewController>();
}

std::unique_ptr<UIView> UINibLoadFirstTopLevelView(const char* name)
{
    if (NSBundlePathForResource(name, "nib").empty())
        return nullptr;
    UIScreen* screen = HostMainScreen();
    return std::make_unique<UIView>(CGRect{0.0, 0.0, screen->boundsWidth, screen->boundsHeight});
}
