#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

/// The top of a UI hierarchy, drawn over the 3D picture in hierarchy order. A root canvas keeps its rectangle
/// over the whole screen, scaled so that `referenceSize` fits inside it; world space under it is screen
/// pixels. Disabling a canvas hides everything under it.
class Canvas : public Component {
public:
    static constexpr Vector2 referenceSize{540, 960};

    /// Higher ones are in front; among equals, the one activated later.
    int sortingOrder = 0;
    /// Takes a canvas inside another out of the hierarchy's order and clipping, to its own `sortingOrder`.
    bool overrideSorting = false;
    /// Lets a root canvas fit `referenceSize` on its side into a landscape screen, for content that is
    /// turned.
    bool fitsEitherWay = false;

    /// Screen pixels to a unit of an upright canvas.
    static float scaleFactor();
    Rect pixelRect() const;

    /// The topmost canvas at or above this one.
    Ref<Canvas> rootCanvas();
    bool isRootCanvas() const { return !canvasAbove(); }
    /// Whether `sortingOrder` places it.
    bool isLayer() const { return overrideSorting || isRootCanvas(); }

    /// Lays a root canvas over the screen as it is now.
    void FitScreen();

    static void Describe(TypeBuilder<Canvas>& type);

protected:
    void OnCreated() override { FitScreen(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Ref<Canvas> canvasAbove() const;
};

/// A screen point in the local space of an object under a canvas.
Vector2 ScreenToLocal(Ref<Transform> transform, Vector2 screenPoint);

} // namespace Engine
