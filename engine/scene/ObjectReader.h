#pragma once

#include "engine/reflect/Json.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Asset;

/// Builds objects from one content file. A template is one object; a scene is `{"objects": [...]}`.
/// Every key of an object is optional:
///
///     {
///       "name": "Play", "active": false, "layer": 2,
///       "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": 2,
///       "rect": {"anchor": [0.5, 0], "position": [0, 40], "size": [240, 80]},
///       "template": "ui/Button",
///       "overrides": {"Label": {"components": {"Text": {"text": "Play"}}}},
///       "components": {"Button": {"enabled": false, "onClick": [{"target": "/", "method": "Play"}]}},
///       "children": []
///     }
///
/// - `rect` makes the object a rectangle. It takes `anchorMin`, `anchorMax`, `pivot`, `anchor` (all three at
///   once), `position`, `size` (the size delta), and `margins`: one number or [left, bottom, right, top],
///   measured inwards from the anchors, which then default to the parent's corners. A rectangle's child is a
///   rectangle too, and fills it unless it has a `rect` or a `template` of its own.
/// - `template` starts the object as a copy of that template. The other keys then change the copy: components
///   that it has get these fields, others are added, and so are the children. `overrides` does the same to
///   objects inside the copy, by path.
/// - A component is named by its class, with the namespace where two classes share a name.
/// - A reference to an object or a component is a path from the object that holds it: ".",
/// "Child/Grandchild",
///   "../Sibling". A leading "/" starts at the template's root, or above the scene's roots. The field's type
///   picks the component; "Child:Class" picks another. "@ui/Button" refers to a template.
/// - A reference to an asset is its name.
class ObjectReader {
public:
    explicit ObjectReader(std::string file) : file_(std::move(file)) {}

    /// The root of content/templates/NAME.json, read on first use; null when there is no such file.
    static GameObject* FindTemplate(const std::string& name);
    /// The scene's roots, not yet part of the scene.
    std::vector<GameObject*> ReadScene(const Json& json);
    void ReadAsset(Asset& asset, const Json& json);

private:
    /// A component whose fields are read once every object exists.
    struct Unread {
        Component* component;
        const Json* fields;
        std::string place;
    };

    template <class F>
    void Reading(F read);
    GameObject& Build(const Json& node, GameObject* parent, const std::string& parentPlace);
    void Apply(const Json& node, GameObject& object, const std::string& place);
    void AddComponents(const Json& components, GameObject& object, const std::string& place);
    void ReadFields();
    Object* Resolve(const std::string& text, const TypeDescriptor& type, GameObject* holder) const;
    Ref<Transform> FindObject(std::string_view path, GameObject& holder) const;

    std::string file_;
    std::vector<GameObject*> roots_;
    std::vector<Unread> unread_;
    bool isScene_ = false;
};

} // namespace Engine
