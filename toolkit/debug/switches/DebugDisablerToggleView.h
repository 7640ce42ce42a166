#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/switches/DisablableSceneObject.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// The row of one group of `DisablableSceneObject`s: a toggle for all of them, and how many are active.
class DebugDisablerToggleView : public Component {
public:
    struct Group {
        std::string name;
        std::vector<Ref<GameObject>> objects;
    };

    Ref<Toggle> toggle; ///< Shows its own last use, not the state of the objects.
    Ref<Text> nameLabel;
    Ref<Text> countLabel;

    /// The groups in the order of their first members. One that becomes empty stays.
    static const std::vector<Group>& goToDisable();
    static void Add(const DisablableSceneObject& member);
    static void Remove(const DisablableSceneObject& member);

    void Show(const std::string& name);
    void SetEnabled(bool enable);

    static void Describe(TypeBuilder<DebugDisablerToggleView>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::string name;
};

} // namespace OrvantaTools::DebugTools
