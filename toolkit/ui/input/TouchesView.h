#pragma once

#include "engine/render/camera/Camera.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"
#include "toolkit/ui/input/Touch.h"

#include <cstdint>
#include <map>
#include <queue>

namespace OrvantaTools {

class TouchView;

/// Shows a pooled marker under every touch of the `TouchesManager`, for debugging and for recordings.
class TouchesView : public ComponentHasInstance<TouchesView> {
public:
    Ref<TouchView> prefab;
    Ref<Camera> uiCamera; ///< Sees the points of `setTargetWorldPos`. Without it they are the canvas's.
    int StartCount = 2;   ///< Markers made at creation.
    bool showTouches = false;
    std::queue<Ref<TouchView>> pool;

    /// A new marker under the view.
    Ref<TouchView> CreateaInstance();
    void InitPool();
    /// Lets the marker that has waited longest, or else a new one, appear.
    Ref<TouchView> GetFromPool();
    void ReturnToPool(Ref<TouchView> marker) { pool.push(marker); }
    Ref<TouchView> CreateTouch();

    static void Describe(TypeBuilder<TouchesView>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::map<std::int64_t, Touch> touchesFromInput;
    std::map<std::int64_t, Ref<TouchView>> touchViewsFromInputTouches;
};

} // namespace OrvantaTools
