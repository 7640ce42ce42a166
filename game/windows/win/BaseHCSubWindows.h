#pragma once

#include "engine/core/Event.h"
#include "engine/scene/RectTransform.h"
#include "game/Game.h"

namespace BaseHC {

/// One step of a sequence inside a window. It must be a component, and must end each showing with
/// `SubClosed`.
class IHCSubWindow {
public:
    Event<const std::string&> SubClosed;

    virtual ~IHCSubWindow() = default;

    virtual Ref<RectTransform> LayoutRect() = 0;
    virtual void Show() = 0;
};

/// Shows sub-windows one after another, each when the one before it has closed.
class BaseHCSubWindows : public Component {
public:
    std::vector<Ref<IHCSubWindow>> _subwindows;
    /// Raised with a sub-window's close parameter before the sequence moves on.
    Event<const std::string&> SubWindowClosed;

    /// The sub-window that was shown last; -1 before the first.
    int ActiveIndex() const { return activeIndex_; }
    void setActiveIndex(int index) { activeIndex_ = index; }
    bool LastShown() const { return activeIndex_ >= std::ssize(_subwindows) - 1; }

    /// Hides them all and goes back to before the first.
    void ResetWindows();
    /// Does nothing after the last.
    void ShowNext(bool instant);
    /// Unless `instant`, the sub-window slides in from the right.
    void ShowWindow(Ref<IHCSubWindow> subWindow, bool instant);

    static void Describe(TypeBuilder<BaseHCSubWindows>& type);

protected:
    void OnCreated() override;

private:
    void OnSubClosed(const std::string& parameter);

    int activeIndex_ = -1;
};

} // namespace BaseHC
