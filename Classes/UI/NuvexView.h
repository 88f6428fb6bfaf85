#pragma once
// The view the engine renders into. It hands the engine its pixel size,
// content orientation and safe area, rebuilds the main display's surface
// when the size or the surface settings change, passes touches to touch
// tracking, and follows interface rotations (willRotateToOrientation:
// fromOrientation: ... didRotate). One exists, made at launch by the
// application delegate.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include "Platform/Host/iOS/HostUIKit.h"

struct UIScreen;

// The rendering view's base: the view whose layer the graphics API's
// surfaces draw into.
class NuvexRenderingView : public UIView
{
public:
    using UIView::UIView;
};

class NuvexView : public NuvexRenderingView
{
public:
    // initFromMainScreen: the main screen's bounds at its scale factor
    // (NuvexScreenScaleFactor).
    static std::unique_ptr<NuvexView> initFromMainScreen();
    // initWithFrame: (scale 1) and initWithFrame:scaleFactor:.
    explicit NuvexView(const CGRect& frame, double scaleFactor = 1.0);

    // Multiple and exclusive touch, the content scale, an accessibility
    // element allowing direct interaction, the surface size from the frame;
    // under Metal a layer that is not framebuffer-only.
    void initImpl(const CGRect& frame, double scaleFactor);
    // Stores the size in points, hands its pixel size (times the content
    // scale, truncated) and the content orientation to the engine, takes the
    // orientation the engine accepts, and reports the safe area.
    void onUpdateSurfaceSize(CGSize size);
    void layoutSubviews() override;
    void safeAreaInsetsDidChange() override;
    // Every frame: rebuilds the surface when the bounds changed or the main
    // display's surface no longer matches the engine's settings.
    void recreateRenderingSurfaceIfNeeded();
    // Rebuilds the main display's surface (once graphics exist; before that
    // it only clears the request) and, when the application is ready, runs
    // one frame (two while rotating) that is not presented.
    void recreateRenderingSurface();
    // Older names.
    void recreateGLESSurfaceIfNeeded() { recreateRenderingSurfaceIfNeeded(); }
    void recreateGLESSurface() { recreateRenderingSurface(); }

    int32_t contentOrientation() const { return m_CurOrientation; }
    void willRotateToOrientation(int64_t toOrientation, int64_t fromOrientation);
    void didRotate();

    // Every touch method hands the event's touches, all of them, to touch
    // tracking.
    void touchesBegan(const std::vector<UITouch*>& touches, const UIEvent* event) override;
    void touchesMoved(const std::vector<UITouch*>& touches, const UIEvent* event) override;
    void touchesEnded(const std::vector<UITouch*>& touches, const UIEvent* event) override;
    void touchesCancelled(const std::vector<UITouch*>& touches, const UIEvent* event) override;

    bool shouldRecreateView() const { return m_ShouldRecreateView; }
    bool viewIsRotating() const { return m_ViewIsRotating; }
    CGSize surfaceSize() const { return m_SurfaceSize; }
    // The Metal layer's settings (the view is its own layer on this host).
    bool metalFramebufferOnly() const { return m_MetalFramebufferOnly; }
    CGSize metalDrawableSize() const { return m_MetalDrawableSize; }

private:
    int32_t m_CurOrientation = 0;
    bool m_ShouldRecreateView = false;
    bool m_ViewIsRotating = false;
    CGSize m_SurfaceSize;
    bool m_MetalFramebufferOnly = true;
    CGSize m_MetalDrawableSize;
};

// The view's safe area in pixels with the origin at the bottom left, as the
// engine counts: the insets (system version 11 or later; zero before) taken
// off the bounds, times the content scale.
CGRect NuvexSafeAreaInPixels(const UIView* view);
// Hands it to the engine (EngineSetSafeArea).
void NuvexReportSafeArea(const UIView* view);
