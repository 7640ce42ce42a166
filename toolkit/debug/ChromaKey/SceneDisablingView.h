#pragma once

#include "engine/core/Event.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/ChromaKey/TransformView.h"

#include <string>
#include <utility>
#include <vector>

namespace OrvantaTools::DebugTools::ChromaKey {

/// Browses the scene's hierarchy and switches objects off and on, for instance to film some against a plain
/// colour. What the browser itself needs is protected: its ancestors, the event systems and the main camera.
class SceneDisablingView : public Component {
public:
    Ref<Text> depthLabel;
    Ref<Text> pathLabel;
    Ref<TransformView> transformTemplate;
    Ref<Transform> viewsParent;
    Ref<GameObject> backParent; ///< Hidden at the list of roots.

    /// Raised after the browser has switched an object.
    Event<Ref<Transform>, bool> onSetTransformEnabled;

    /// The roots that were active when the browser was activated, then those that it listed before.
    const std::vector<Ref<Transform>>& roots();
    const std::vector<Ref<EventSystem>>& eventSystems() const { return eventSystems_; }
    Ref<Camera> debugPanelCamera() const { return debugPanelCamera_; }
    bool IsProtected(Ref<Transform> object) const;
    /// Whether the browser is filling its rows.
    bool programChange() const { return programChange_; }

    /// Lists the object's children, or without one the roots.
    void ShowTransform(Ref<Transform> object);
    void OnToParentPressed() { ShowTransform(curr ? curr->parent() : nullptr); }
    void SetTransformEnabled(Ref<Transform> object, bool enabled);
    void UpdateView();

    /// How many objects lead from the root down to this one, and their names joined by "->".
    static std::pair<int, std::string> GetDepthPath(Ref<Transform> object);
    static int GetDepth(Ref<Transform> object) { return GetDepthPath(object).first; }
    static std::string GetPath(Ref<Transform> object) { return GetDepthPath(object).second; }

    static void Describe(TypeBuilder<SceneDisablingView>& type);

protected:
    void OnActivated() override { ShowTransform(nullptr); }
    void OnDeactivated() override { transformsInited = false; }

private:
    void InitTransformsIfNeeded();
    void UpdateProtectedTransforms();
    void ProtectTransformAndParents(Ref<Transform> object);

    std::vector<Ref<Transform>> roots_;
    std::vector<Ref<Transform>> protectedTransforms;
    bool transformsInited = false;
    std::vector<Ref<EventSystem>> eventSystems_;
    Ref<Camera> debugPanelCamera_;
    Ref<Transform> curr;
    bool programChange_ = false;
    std::vector<Ref<TransformView>> transformViews;
};

} // namespace OrvantaTools::DebugTools::ChromaKey
