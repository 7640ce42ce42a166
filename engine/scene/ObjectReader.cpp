/*
 * Turns the JSON of templates, scenes and assets into live objects. `Build` and `Apply` walk the
 * nodes, make objects and components, and queue each component's JSON; `ReadFields` then works
 * through the queue, when any path can be resolved to an object. The queue points into the JSON
 * document, which therefore has to outlive that second step. Templates are kept by name for the
 * run and copied where they are nested, and an `Error` on the way destroys the roots built so far.
 */
#include "engine/scene/ObjectReader.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Engine {
namespace {

struct Template {
    Ref<GameObject> root; ///< Set once its objects exist, so that others may refer to it.
    bool complete = false;
};
PerRun<std::map<std::string, Template>> templates;

[[noreturn]] void Fail(const std::string& place, std::string_view fault) {
    throw FormatError(fmt::format("{}: {}", place, fault));
}

/// A JSON object with known keys.
class Keys {
public:
    // Unknown keys are refused, so a misspelt key is reported instead of being ignored. The JSON
    // is held by reference and must outlive this object.
    Keys(const Json& json, std::string place, std::initializer_list<std::string_view> known)
        : json_(json), place_(std::move(place)) {
        if (!json.is_object())
            Fail(place_, "expected an object");
        for (const auto& [key, value] : json.items())
            if (std::ranges::find(known, key) == known.end())
                Fail(place_, fmt::format("unknown key \"{}\"", key));
    }

    template <class T>
    std::optional<T> Get(const char* key) const {
        if (!json_.contains(key))
            return std::nullopt;
        T value{};
        JsonCodec().Read(Value::Borrow(value), json_[key], place_ + " " + key);
        return value;
    }
    /// A vector, which may be given as one number for all its parts.
    template <class V>
    std::optional<V> GetSpread(const char* key) const {
        // With 2 under the key, a `Vector3` becomes (2, 2, 2).
        return json_.contains(key) && json_[key].is_number() ? V(*Get<float>(key)) : Get<V>(key);
    }
    /// The list or the object under `key`; an empty one when the key is missing.
    const Json& Collection(const char* key, Json::value_t kind) const {
        // The result refers to the document or to this static, not to the `Keys` object, so a loop
        // may run over the result of a temporary `Keys`.
        static const Json none;
        if (json_.contains(key) && json_[key].type() != kind)
            Fail(place_ + " " + key, fmt::format("expected an {}", Json(kind).type_name()));
        return json_.contains(key) ? json_[key] : none;
    }

private:
    const Json& json_;
    std::string place_;
};

Keys ObjectKeys(const Json& node, const std::string& place) {
    return {node,
            place,
            {"name", "active", "layer", "position", "rotation", "scale", "rect", "template", "overrides",
             "components", "children"}};
}

void ReadRect(const Json& json, RectTransform& rect, const std::string& place) {
    const Keys keys(json, place,
                    {"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "margins"});
    const auto anchor = keys.Get<Vector2>("anchor");
    const auto margins = keys.GetSpread<Vector4>("margins");
    // Has to come before the anchors are read below, as they fall back to the rectangle's current
    // values. With margins these are then the parent's corners.
    if (margins)
        rect.FillParent();
    // The specific key wins over `anchor`, and `anchor` over the current value, so a template's
    // copy keeps what is not mentioned.
    rect.setAnchorMin(keys.Get<Vector2>("anchorMin").value_or(anchor.value_or(rect.anchorMin())));
    rect.setAnchorMax(keys.Get<Vector2>("anchorMax").value_or(anchor.value_or(rect.anchorMax())));
    rect.setPivot(keys.Get<Vector2>("pivot").value_or(anchor.value_or(rect.pivot())));
    // The right and top margins are negated because they count inwards: [10, 20, 30, 40] gives the
    // offsets (10, 20) and (-30, -40). An explicit position or size is set afterwards and replaces
    // what follows from this.
    if (margins)
        rect.SetOffsets({margins->x, margins->y}, {-margins->z, -margins->w});
    rect.setAnchoredPosition(keys.Get<Vector2>("position").value_or(rect.anchoredPosition()));
    rect.setSizeDelta(keys.Get<Vector2>("size").value_or(rect.sizeDelta()));
}

template <class F>
decltype(auto) At(const std::string& place, F step) {
    // Puts the place in front of errors that do not know it, such as those for an unknown class.
    try {
        return step();
    } catch (const Error& error) {
        Fail(place, error.what());
    }
}

const TypeDescriptor& ClassNamed(std::string_view name) {
    if (const TypeDescriptor* type = Registry::FindType(name))
        return *type;
    throw FormatError(fmt::format("unknown class \"{}\"", name));
}

GameObject& TemplateToNest(const std::string& name) {
    auto& root = static_cast<GameObject&>(Resources::Load(TypeOf<GameObject>(), name));
    // The root is known before its fields are read, which is enough for a reference but not for a
    // copy. If A refers to "@B" and B nests A, the copy of A would lack its fields, so this
    // throws.
    if (!templates->at(name).complete)
        throw FormatError(fmt::format("the template \"{}\" contains itself", name));
    return root;
}

} // namespace

template <class F>
void ObjectReader::Reading(F read) {
    try {
        read();
    } catch (const Error& error) {
        // Destroying the roots takes their subtrees along, so no half-built object is left. For an
        // asset the list is empty.
        for (GameObject* root : roots_)
            Hierarchy::Destroy(*root);
        throw ContentError(fmt::format("{}: {}", file_, error.what()));
    }
}

GameObject* ObjectReader::FindTemplate(const std::string& name) {
    if (const auto known = templates->find(name); known != templates->end()) {
        // An entry without a root is still inside `Build`, so the template has been reached again
        // through its own nesting.
        if (!known->second.root)
            throw ContentError(fmt::format("the template \"{}\" contains itself", name));
        return known->second.root.get();
    }
    ObjectReader reader("templates/" + name + ".json");
    if (!Resources::FindFile(reader.file_))
        return nullptr;
    const Json json = Resources::ReadJson(reader.file_);
    // Entered before building, so that a cycle is noticed. The reference stays valid while nested
    // templates add entries, as a `std::map` does not move its elements.
    Template& entry = (*templates)[name];
    try {
        reader.Reading([&] {
            // Setting the root before `ReadFields` lets templates refer to themselves or to each
            // other with "@".
            entry.root = &reader.Build(json, nullptr, "");
            reader.ReadFields();
        });
    } catch (...) {
        // Without this, a later request would find the failed entry and report a cycle or hand out
        // a destroyed root.
        templates->erase(name);
        throw;
    }
    // Falls back to the last part of the path: "ui/Button" gives "Button". Without a slash `npos +
    // 1` wraps to 0 and the whole name is used.
    if (!json.contains("name"))
        entry.root->setName(name.substr(name.rfind('/') + 1));
    entry.complete = true;
    return entry.root.get();
}

std::vector<GameObject*> ObjectReader::ReadScene(const Json& json) {
    isScene_ = true;
    Reading([&] {
        for (const Json& node :
             Keys(json, "the scene", {"objects"}).Collection("objects", Json::value_t::array))
            Build(node, nullptr, "");
        ReadFields();
    });
    return roots_;
}

void ObjectReader::ReadAsset(Asset& asset, const Json& json) {
    const JsonCodec codec{
        [this](const std::string& text, const TypeDescriptor& type) { return Resolve(text, type, nullptr); }};
    const Value value = Value::Borrow(asset);
    Reading([&] { codec.Read(value, json, value.type().name); });
}

GameObject& ObjectReader::Build(const Json& node, GameObject* parent, const std::string& parentPlace) {
    const bool named = node.contains("name") && node["name"].is_string();
    const std::string place = parentPlace + "/" + (named ? node["name"].get<std::string>() : "(unnamed)");
    GameObject* object = nullptr;
    if (const auto nested = ObjectKeys(node, place).Get<std::string>("template")) {
        object = &Hierarchy::Copy(At(place, [&]() -> auto& { return TemplateToNest(*nested); }), parent);
    } else {
        // Below a rectangle an object becomes one even without a `rect` key, and then fills its
        // parent. A nested template takes the other branch and keeps its own placement.
        const bool inRect = parent && RectOf(parent->transform());
        const bool isRect = inRect || node.contains("rect");
        object = &Hierarchy::NewObject({}, isRect ? TypeOf<RectTransform>() : TypeOf<Transform>(), parent);
        if (inRect && !node.contains("rect"))
            RectOf(object->transform())->FillParent();
    }
    // Noted before `Apply`, so that `Reading` can destroy the root if a key or a child fails.
    if (!parent)
        roots_.push_back(object);
    Apply(node, *object, place);
    return *object;
}

void ObjectReader::Apply(const Json& node, GameObject& object, const std::string& place) {
    const Keys keys = ObjectKeys(node, place);
    // Each absent key falls back to the present value, since the object may be a template's copy
    // or the target of an override.
    object.setName(keys.Get<std::string>("name").value_or(object.name()));
    object.SetActive(keys.Get<bool>("active").value_or(object.activeSelf()));
    object.layer = keys.Get<int>("layer").value_or(object.layer);

    Transform& transform = *object.transform();
    if (const auto position = keys.Get<Vector3>("position"))
        transform.setLocalPosition(*position);
    if (const auto rotation = keys.Get<Vector3>("rotation"))
        transform.setLocalEulerAngles(*rotation);
    if (const auto scale = keys.GetSpread<Vector3>("scale"))
        transform.setLocalScale(*scale);
    if (node.contains("rect")) {
        if (!RectOf(&transform))
            Fail(place, "the template's object is not a rectangle");
        ReadRect(node["rect"], *RectOf(&transform), place + " rect");
    }

    // Overrides are applied before this node's own children exist, so their paths cannot reach
    // those. An override goes through `Apply` too and may itself add components, children and
    // further overrides.
    AddComponents(keys.Collection("components", Json::value_t::object), object, place);
    for (const auto& [path, change] : keys.Collection("overrides", Json::value_t::object).items()) {
        const Ref<Transform> inner = transform.Find(path);
        if (!inner || change.contains("template"))
            Fail(place, fmt::format("there is no \"{}\" to override in this way", path));
        Apply(change, *inner->gameObject(), place + "/" + path);
    }
    for (const Json& child : keys.Collection("children", Json::value_t::array))
        Build(child, &object, place);
}

void ObjectReader::AddComponents(const Json& components, GameObject& object, const std::string& place) {
    for (const auto& entry : components.items()) {
        Component* component = At(place, [&] {
            const TypeDescriptor& type = ClassNamed(entry.key());
            const Ref<Component> present = object.GetComponent(type);
            return present ? present.get() : &Hierarchy::NewComponent(object, type);
        });
        // A component that was already present is queued as well and gets only the given fields.
        // Entries are read in this order, so an override queued later wins.
        unread_.push_back({component, &entry.value(), place + ":" + entry.key()});
    }
}

void ObjectReader::ReadFields() {
    for (const Unread& unread : unread_) {
        // A copy, because "enabled" is taken out: it goes through `setEnabled` and not through the
        // component's fields.
        Json fields = *unread.fields;
        if (fields.contains("enabled")) {
            bool enabled = true;
            JsonCodec().Read(Value::Borrow(enabled), fields["enabled"], unread.place + ".enabled");
            unread.component->setEnabled(enabled);
            fields.erase("enabled");
        }
        const JsonCodec codec{[&](const std::string& text, const TypeDescriptor& type) {
            return Resolve(text, type, unread.component->gameObject().get());
        }};
        codec.Read(Value::Borrow(*unread.component), fields, unread.place);
    }
}

Object* ObjectReader::Resolve(const std::string& text, const TypeDescriptor& type, GameObject* holder) const {
    if (type.Is(TypeOf<Asset>()))
        return &Resources::Load(type, text);

    // "Child:Button" splits into the path "Child" and the class "Button". Without a colon the path
    // is the whole text and the field's type decides.
    const std::size_t colon = text.find(':');
    const std::string path = text.substr(0, colon);
    const TypeDescriptor& wanted = colon == std::string::npos ? type : ClassNamed(text.substr(colon + 1));
    if (!wanted.Is(type))
        throw FormatError(fmt::format("a {} is not a {}", wanted.name, type.name));
    if (path.starts_with('@'))
        return &Resources::Load(wanted, path.substr(1));

    // Assets have no holder, so their fields can refer to other assets and to templates, but not
    // to objects by path.
    const Ref<Transform> found = holder ? FindObject(path, *holder) : nullptr;
    if (!found)
        throw FormatError(fmt::format("there is no object \"{}\"", path));
    // Also true for a base class of `GameObject`: a field that accepts either kind gets the object
    // and not one of its components.
    if (TypeOf<GameObject>().Is(wanted))
        return found->gameObject().get();
    if (const Ref<Component> component = found->gameObject()->GetComponent(wanted))
        return component.get();
    throw FormatError(fmt::format("\"{}\" has no {}", path, wanted.name));
}

Ref<Transform> ObjectReader::FindObject(std::string_view path, GameObject& holder) const {
    if (!path.starts_with('/'))
        return holder.transform()->Find(path);
    if (!isScene_)
        return roots_.front()->transform()->Find(path);
    // "/Canvas/Play" gives the root name "Canvas" and leaves "/Play" for `Find`. For "/Canvas"
    // there is no second slash, and the huge count takes the rest of the path. Among roots of the
    // same name the first one is used.
    const std::string_view rootName = path.substr(1, path.find('/', 1) - 1);
    const auto root = std::ranges::find(roots_, rootName, &GameObject::name);
    return root == roots_.end() ? nullptr : (*root)->transform()->Find(path.substr(1 + rootName.size()));
}

} // namespace Engine
