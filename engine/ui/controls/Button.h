#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

/// Content binds calls to it under "onClick" and "onPointerDown".
class Button : public Control, public IPointerClickHandler {
public:
    Event<> onClick;
    /// Raised as soon as it is pressed.
    Event<> onPointerDown;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(TypeBuilder<Button>& type);

private:
    std::vector<Binding> clickBindings_;
    std::vector<Binding> downBindings_;
};

} // namespace Engine
