#pragma once
// The headless form of the launch resources UIKit reads from the bundle:
// images (UIImage imageNamed: and imageWithContentsOfFile:, PNG files only),
// the image view and the activity indicator view that show them, and
// compiled storyboards and nibs. Nothing is decoded past a PNG's header: an
// image knows its file, its scale and its pixel size. Storyboards and nibs
// exist only when the bundle has them; their contents are not decoded on
// this host, so the initial controller of a storyboard is a plain
// controller and a nib's first object a plain view.
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostUIKit.h"

class UIViewController;

// An image: its size in points, and either its PNG encoding (an image a
// framework hands over) or the PNG file it was found in (only the file's
// header is read: its pixel size; the scale comes from its name).
// Reference counted; the factories hand the caller one reference.
class UIImage : public NSObject
{
public:
    static UIImage* imageWithPNG(double width, double height, std::vector<uint8_t> png);
    // `imageNamed:` by the platform's name rules: a name without extension
    // means ".png"; the file for the main screen's scale ("@2x", "@3x") and
    // the device ("~ipad", "~iphone") is preferred, then the plain name, then
    // the other scales. Null when no such PNG file is in the bundle.
    static UIImage* imageNamed(const char* name);
    // A PNG file at `path`; null when it is missing or not a PNG. The scale
    // is the "@<n>x" of its name (1 without).
    static UIImage* imageWithContentsOfFile(const std::string& path);

    double width() const { return m_Width; }
    double height() const { return m_Height; }
    CGSize size() const { return CGSize{m_Width, m_Height}; }
    // Empty for an image read from a file.
    const std::vector<uint8_t>& PNGRepresentation() const { return m_Png; }
    // "" for an image that came from no file.
    const std::string& path() const { return m_Path; }
    double scale() const { return m_Scale; }

private:
    UIImage() = default;
    double m_Width = 0.0;
    double m_Height = 0.0;
    std::vector<uint8_t> m_Png;
    std::string m_Path;
    double m_Scale = 1.0;
};

// The width and height a PNG's header gives, when `bytes` start with the
// PNG signature and an IHDR chunk; false otherwise.
bool HostReadPngSize(const uint8_t* bytes, size_t length, uint32_t& width, uint32_t& height);

class UIImageView : public UIView
{
public:
    UIImageView() = default;
    // `initWithImage:`: the frame is the image's size in points.
    explicit UIImageView(NSStrong<UIImage> image);
    NSStrong<UIImage> image;
};

class UIActivityIndicatorView : public UIView
{
public:
    // `initWithActivityIndicatorStyle:` (0 large white, 1 white, 2 gray;
    // 37 points for the large style, 20 otherwise).
    explicit UIActivityIndicatorView(int64_t style);
    int64_t activityIndicatorViewStyle() const { return m_Style; }
    void startAnimating() { m_Animating = true; }
    void stopAnimating() { m_Animating = false; }
    bool isAnimating() const { return m_Animating; }

private:
    int64_t m_Style;
    bool m_Animating = false;
};

// `storyboardWithName:bundle:` then `instantiateInitialViewController`: null
// unless the bundle has "<name>.storyboardc".
std::unique_ptr<UIViewController> UIStoryboardInstantiateInitialViewController(const char* name);
// `loadNibNamed:owner:options:`'s first top-level object: null unless the
// bundle has "<name>.nib".
std::unique_ptr<UIView> UINibLoadFirstTopLevelView(const char* name);
