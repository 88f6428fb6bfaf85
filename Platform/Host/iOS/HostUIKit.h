#pragma once
// The headless form of the UIKit records and views the engine and the shell
// use: geometry (points, sizes, rectangles, insets, affine transforms),
// views with bounds, centre, transform, content scale, safe-area insets and a
// subview tree, touches and their event, the main screen's traits, the
// current device (system version and idiom), and the switch for view
// animations. Nothing draws: a view is its own layer, and layout happens
// when code asks for it (layoutIfNeeded) or a window lays out.
//
// Nothing produces touches or rotations on this host except an injector (a
// test, or a script driving the player), which fills the records and hands
// them to the shell as the platform would.
//
// Views do not own each other: a superview keeps borrowed pointers to its
// subviews, and a view that goes away leaves its superview and lets go of
// its subviews. The code that creates a view owns it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct CGPoint
{
    double x = 0.0;
    double y = 0.0;
};

struct CGSize
{
    double width = 0.0;
    double height = 0.0;
    bool operator==(const CGSize&) const = default;
};

struct CGRect
{
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    bool operator==(const CGRect&) const = default;
};

struct UIEdgeInsets
{
    double top = 0.0, left = 0.0, bottom = 0.0, right = 0.0;
    bool operator==(const UIEdgeInsets&) const = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct CGAffineTransform
{
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
    bool operator==(const CGAffineTransform&) const = default;
};
inline constexpr CGAffineTransform CGAffineTransformIdentity{};
// A rotation by `angle` radians (counter-clockwise in a y-up space).
CGAffineTransform CGAffineTransformMakeRotation(double angle);
// `t1` followed by `t2`.
CGAffineTransform CGAffineTransformConcat(const CGAffineTransform& t1, const CGAffineTransform& t2);
// The inverse; a transform that cannot be inverted is returned unchanged.
CGAffineTransform CGAffineTransformInvert(const CGAffineTransform& t);
bool CGAffineTransformIsIdentity(const CGAffineTransform& t);

struct UITouch;
struct UIWindow;

// What the touch methods receive besides the changed touches.
struct UIEvent
{
    std::vector<UITouch*> allTouches;
};

// Autoresizing mask bits.
inline constexpr uint32_t kUIViewAutoresizingFlexibleWidth = 2;
inline constexpr uint32_t kUIViewAutoresizingFlexibleHeight = 16;
// UIAccessibilityTraitAllowsDirectInteraction.
inline constexpr uint64_t kUIAccessibilityTraitAllowsDirectInteraction = 1ull << 13;

// A view: its bounds size in points, its multiple-touch setting and the
// scale from points to its layer's pixels, then the rest of the view's
// geometry and its place in the view tree.
struct UIView
{
    UIView() = default;
    // initWithFrame:.
    explicit UIView(const CGRect& frame);
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    double boundsWidth = 0.0;
    double boundsHeight = 0.0;
    bool multipleTouchEnabled = true;
    double contentScaleFactor = 1.0;

    double boundsX = 0.0;
    double boundsY = 0.0;
    CGPoint center;
    CGAffineTransform transform;
    bool exclusiveTouch = false;
    bool hidden = false;
    bool isAccessibilityElement = false;
    uint64_t accessibilityTraits = 0;
    uint32_t autoresizingMask = 0;
    bool autoresizesSubviews = true;
    UIView* superview = nullptr;
    std::vector<UIView*> subviews;  // back to front

    CGRect bounds() const { return CGRect{boundsX, boundsY, boundsWidth, boundsHeight}; }
    void setBounds(const CGRect& bounds);
    // The frame of an untransformed view: centre and bounds size.
    CGRect frame() const;
    void setFrame(const CGRect& frame);

    // Adds (or moves to the front) a subview; it leaves its old superview.
    void addSubview(UIView* view);
    void removeFromSuperview();
    void bringSubviewToFront(UIView* view);
    // The window this view is in (itself when it is one), or null.
    UIWindow* window() const;

    // Layout: setNeedsLayout marks the view; layoutIfNeeded runs
    // layoutSubviews once for a marked view. A bounds size change marks it.
    void setNeedsLayout() { m_NeedsLayout = true; }
    bool needsLayout() const { return m_NeedsLayout; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}

    // The safe area: zero unless the injector sets it. Setting a different
    // value calls safeAreaInsetsDidChange.
    const UIEdgeInsets& safeAreaInsets() const { return m_SafeAreaInsets; }
    void setSafeAreaInsets(const UIEdgeInsets& insets);
    virtual void safeAreaInsetsDidChange() {}

    // Optional methods a view class may add (respondsToSelector:), sent
    // with performSelector:. The base answers none.
    virtual bool respondsToSelector(const char* selector) const;
    virtual void performSelector(const char* /*selector*/) {}

    // The touch methods: the changed touches and the event holding all.
    virtual void touchesBegan(const std::vector<UITouch*>& /*touches*/, const UIEvent* /*event*/) {}
    virtual void touchesMoved(const std::vector<UITouch*>& /*touches*/, const UIEvent* /*event*/) {}
    virtual void touchesEnded(const std::vector<UITouch*>& /*touches*/, const UIEvent* /*event*/) {}
    virtual void touchesCancelled(const std::vector<UITouch*>& /*touches*/, const UIEvent* /*event*/) {}

    // `setAnimationsEnabled:` / `areAnimationsEnabled` (process-wide).
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();

private:
    bool m_NeedsLayout = false;
    UIEdgeInsets m_SafeAreaInsets;
};

// The safe-area insets of a view, as the keyboard code reads and tests set
// them.
UIEdgeInsets GetViewSafeAreaInsets(const UIView* view);
void SetViewSafeAreaInsets(UIView* view, const UIEdgeInsets& insets);

// A touch as the platform reports it. Locations are in the touch's view, in
// points; the timestamp is seconds since boot.
struct UITouch
{
    enum Phase : int32_t
    {
        kBegan = 0,
        kMoved = 1,
        kStationary = 2,
        kEnded = 3,
        kCancelled = 4
    };
    enum Type : int32_t
    {
        kDirect = 0,
        kIndirect = 1,
        kStylus = 2
    };
    UIView* view = nullptr;
    int32_t phase = kBegan;
    double timestamp = 0.0;
    int32_t type = kDirect;
    int32_t tapCount = 1;
    CGPoint location;
    CGPoint previousLocation;
    CGPoint preciseLocation;
    CGPoint precisePreviousLocation;
    double majorRadius = 0.0;
    double majorRadiusTolerance = 0.0;
    double force = 0.0;
    double maximumPossibleForce = 0.0;
    double altitudeAngle = 0.0;
    double azimuthAngle = 0.0;  // in the touch's view
};

// The main screen's trait collection and the application's idle timer.
struct UIScreenState
{
    int32_t forceTouchCapability = 1;  // 0 unknown, 1 unavailable, 2 available
    int32_t displayGamut = 0;          // 0 sRGB, 1 P3
    bool idleTimerDisabled = false;
    int32_t deviceOrientation = 0;
    bool generatingOrientationNotifications = false;
};
UIScreenState& GetMainScreenState();

// The current device (UIDevice currentDevice): the system version the
// stand-ins implement ("11.2" until a test sets another) and the interface
// idiom (0 phone, 1 pad; a phone until set). These are the platform's
// answers, not the host's kernel: the shell's version checks follow what
// these stand-ins behave like.
inline constexpr const char kHostUIDeviceDefaultSystemVersion[] = "11.2";
std::string UIDeviceSystemVersion();
void SetUIDeviceSystemVersion(const char* version);
int32_t UIDeviceUserInterfaceIdiom();
void SetUIDeviceUserInterfaceIdiom(int32_t idiom);

// CATransaction begin/commit: nothing is animated on this host, so a
// transaction only counts its nesting. Tests read the counts.
void CATransactionBegin();
void CATransactionCommit();
int32_t CATransactionCommitCountForTests();

// Restores the device, animations and transaction counts. Tests only.
void ResetHostUIKitForTests();
