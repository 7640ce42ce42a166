/*
 * Resolves a method by name on the target, turns the authored argument into the parameter's type
 * and makes the call. `Invoke` and `Check` share `Prepare`, so content is checked by the same
 * rules that apply when the control fires.
 */
#include "engine/scene/Binding.h"

#include "engine/core/Guard.h"
#include "engine/reflect/JsonCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

struct Call {
    Object* receiver;
    const MethodDescriptor* method;
    std::vector<Value> arguments;
};

Call Prepare(const Binding& binding) {
    // The object's own method is the starting choice, which a component's method replaces.
    Call call{binding.target.get(), TypeOf<GameObject>().FindMethod(binding.method)};
    // Going backwards lets the lowest index write last: if components 1 and 3 both have the
    // method, 1 gets the call.
    for (int i = binding.target->componentCount(); i-- > 0;) {
        const Ref<Component> component = binding.target->GetComponentAt(i);
        if (const MethodDescriptor* method = component->type().FindMethod(binding.method))
            call = {component.get(), method};
    }
    if (!call.method || call.method->parameters.size() > 1)
        throw FormatError(
            fmt::format("\"{}\" has no method \"{}\" to call", binding.target->name(), binding.method));
    if (binding.argument) {
        if (call.method->parameters.empty())
            throw FormatError(fmt::format("{} takes no argument", binding.method));
        const TypeDescriptor& type = *call.method->parameters.front().type;
        // Texts and enum names are wrapped as JSON strings, since a bare Shop would not parse.
        // Other types are parsed, so "3" becomes a number.
        const bool isText = type.kind == TypeKind::Text || type.isEnum();
        call.arguments.push_back(type.Create());
        JsonCodec().Read(call.arguments.front(),
                         isText ? Json(*binding.argument) : ParseJson(*binding.argument), "argument");
    }
    return call;
}

} // namespace

void Binding::Invoke(const Value& controlValue) const {
    if (!target)
        return;
    Guarded(std::string(method), target, [&] {
        Call call = Prepare(*this);
        // Adds the control's value just when a parameter is still unfilled. An authored argument
        // stays, and a method without parameters gets nothing.
        call.arguments.resize(call.method->parameters.size(), controlValue);
        call.method->Invoke(Value::Of(call.receiver), call.arguments);
    });
}

void Binding::Check() const {
    Prepare(*this);
}

void Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field("target", &Binding::target)
        .Field("method", &Binding::method)
        .Field("argument", &Binding::argument)
        .Check(&Binding::Check);
}

} // namespace Engine
