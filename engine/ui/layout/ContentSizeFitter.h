#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Keeps its rectangle as large as its text or layout group prefers, growing about the pivot.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    void FitSelf(int axis) override;

    static void Describe(TypeBuilder<ContentSizeFitter>& type);
};

} // namespace Engine
