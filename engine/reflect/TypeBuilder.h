#pragma once

#include "engine/reflect/Attributes.h"
#include "engine/reflect/BuiltInTypes.h"
#include "engine/reflect/Callables.h"
#include "engine/reflect/TypeEditor.h"

#include <deque>
#include <vector>

namespace Engine {

/// Fills the record of `T`. A class or struct describes itself in `static void Describe(TypeBuilder<T>&)`, an
/// enumeration in a free `Describe` beside it (a friend, when it is nested):
///
///     type.Base<Window>().Implements<IHCSubWindow>()
///         .Field("stars", &WinWindow::stars)
///         .Field("_delay", &WinWindow::_delay).Private()
///         .Method("OnNextPressed", &WinWindow::OnNextPressed);
///
/// - The name comes from the C++ type. The generic form `GameRootOf<T>` is named "GameRoot`1".
/// - A class that adds nothing needs no `Describe`, if its direct base has one.
/// - `Base` may be left out for a direct subclass of `Component`, `Asset` or `Object`.
/// - An interface is known by its name, `IName`, and needs no `Describe`.
/// - A field may be of a built-in type (see BuiltInTypes.h), a described type, a `Ref`, or a `std::vector`,
///   `std::deque` or `std::optional` of those. A list of flags is a `std::deque<bool>`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescriptor& type) : editor_(type) {}

    /// The direct base class.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        editor_.SetBase(TypeOf<B>(), &UpcastTo<B>);
        return *this;
    }
    /// A struct need not derive from a marker interface to implement it.
    template <class I>
    TypeBuilder& Implements() {
        if constexpr (std::is_base_of_v<I, T>)
            editor_.type.parents.push_back({&TypeOf<I>(), &UpcastTo<I>});
        else
            editor_.type.parents.push_back({&TypeOf<I>(), nullptr});
        return *this;
    }
    /// For a class that only serves as a base although C++ could construct it.
    TypeBuilder& Abstract() {
        editor_.type.isAbstract = true;
        return *this;
    }
    /// Makes a type without virtual functions a class; it would otherwise be a struct.
    TypeBuilder& Class() { return Kind(TypeKind::Class); }
    TypeBuilder& Kind(TypeKind kind) {
        editor_.type.kind = kind;
        return *this;
    }
    /// For the rare type whose stored name differs from its C++ name.
    TypeBuilder& FullName(const std::string& fullName) {
        editor_.type.fullName = fullName;
        editor_.type.name = fullName.substr(fullName.rfind('.') + 1);
        return *this;
    }
    /// Attaches an attribute to the type.
    template <class A>
    TypeBuilder& Attribute(A attribute) {
        editor_.type.attributes.push_back(Record(std::move(attribute)));
        return *this;
    }
    /// Names a member function that throws when the fields just read from JSON make no sense.
    TypeBuilder& Check(auto function) {
        editor_.type.check = [function](void* instance) { (static_cast<T*>(instance)->*function)(); };
        return *this;
    }
    /// Gives the type a JSON form of its own in place of an object of its fields.
    TypeBuilder& JsonForm(void (*read)(void*, const Json&), Json (*write)(const void*)) {
        editor_.type.operations.readJson = read;
        editor_.type.operations.writeJson = write;
        return *this;
    }

    template <class F, class Class>
    TypeBuilder& Field(const char* name, F Class::*member) {
        editor_.AddField(name, TypeOf<F>(), false,
                         [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); });
        return *this;
    }
    template <class F>
    TypeBuilder& Field(const char* name, F* staticMember) {
        editor_.AddField(name, TypeOf<F>(), true, [staticMember](void*) -> void* { return staticMember; });
        return *this;
    }
    /// Accessors that take an index first make an indexer, which is named "Item".
    TypeBuilder& Property(const char* name, auto getter) {
        editor_.AddProperty(name, Detail::ToMethod<T>(getter), std::nullopt);
        return *this;
    }
    TypeBuilder& Property(const char* name, auto getter, auto setter) {
        if constexpr (std::is_null_pointer_v<decltype(getter)>)
            editor_.AddProperty(name, std::nullopt, Detail::ToMethod<T>(setter));
        else
            editor_.AddProperty(name, Detail::ToMethod<T>(getter), Detail::ToMethod<T>(setter));
        return *this;
    }
    /// A member or static function that content or code may call by name.
    TypeBuilder& Method(const char* name, auto function,
                        std::initializer_list<const char*> parameterNames = {}) {
        editor_.AddMethod(name, Detail::ToMethod<T>(function));
        editor_.NameParameters(parameterNames);
        return *this;
    }
    /// One built form of a function template. Consecutive forms of one name make one open generic method.
    template <class Argument>
    TypeBuilder& GenericMethod(const char* name, auto function) {
        editor_.AddGenericForm(name, TypeOf<Argument>(), Detail::ToMethod<T>(function));
        return *this;
    }
    template <class... Parameters>
    TypeBuilder& Constructor() {
        editor_.AddConstructor(Detail::ToMethod<T>(+[](Parameters... arguments) {
            auto instance = std::make_shared<T>(std::move(arguments)...);
            return Engine::Value(TypeOf<T>(), instance.get(), instance);
        }));
        return *this;
    }
    /// A type declared inside this one. It joins the module right after it.
    template <class N>
    TypeBuilder& Nested() {
        editor_.AddNested(TypeOf<N>());
        return *this;
    }
    /// An enumeration's named value.
    TypeBuilder& Value(const char* name, std::same_as<T> auto value) {
        editor_.AddEnumValue(name, static_cast<std::int64_t>(value));
        return *this;
    }

    // These apply to the member that was named last.
    TypeBuilder& Private() { return Visible(Visibility::Private); }
    TypeBuilder& Protected() { return Visible(Visibility::Family); }
    TypeBuilder& Visible(Visibility visibility) {
        editor_.SetVisibility(visibility);
        return *this;
    }
    TypeBuilder& Virtual(bool isAbstract = false) {
        editor_.lastMethod().isVirtual = true;
        editor_.lastMethod().isAbstract = isAbstract;
        return *this;
    }
    template <class A>
    TypeBuilder& Marked(A attribute) {
        editor_.Mark(Record(std::move(attribute)));
        return *this;
    }

private:
    template <class B>
    static void* UpcastTo(void* self) {
        return static_cast<B*>(static_cast<T*>(self));
    }
    template <class A>
    static AttributeRecord Record(A attribute) {
        return {Engine::Value::Of(std::move(attribute)), requires {requires A::inherited;
    }
};
} // namespace Engine

Detail::TypeEditor editor_;
}
;

} // namespace Engine

#include "engine/reflect/TypeOf.h"
