/*
 * Makes the record of a C++ type on the first call of TypeOf and returns the same one afterwards.
 * A built-in type is filled in by DescribeBuiltIn; others get their lifetime operations first and
 * are then described either as a Ref, list or optional, or through their Describe function.
 * Describing one type calls TypeOf for those it refers to, so code that meets a record in such a
 * circle may keep its address but cannot count on its contents yet.
 */
#pragma once

// The definition of `TypeOf`: what a record gets from the C++ type alone. Include TypeBuilder.h for it.
namespace Engine {
namespace Detail {

/// The class whose `Describe` is the one that a class has.
template <class D>
D* Describer(void (*)(TypeBuilder<D>&));

// Describer deduces D from the signature, so this also holds for a class that only inherits
// Describe.
template <class T>
concept HasMemberDescribe = requires { Describer(&T::Describe); };
template <class T>
concept HasFreeDescribe = requires(TypeBuilder<T>& builder) { Describe(builder); };

template <class T>
inline constexpr bool isList = false;
template <class E>
inline constexpr bool isList<std::vector<E>> = true;
template <class E>
inline constexpr bool isList<std::deque<E>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class E>
inline constexpr bool isOptional<std::optional<E>> = true;

// The pointer alone would also match a class derived from a Generic, as deduction looks at bases;
// type_identity demands the exact type. Everything else falls to the overload with the ellipsis.
template <template <class...> class Generic, class... Arguments>
void DescribeGeneric(TypeDescriptor& type, Generic<Arguments...>*,
                     std::type_identity<Generic<Arguments...>>) {
    type.genericArguments = {&TypeOf<Arguments>()...};
    MakeGeneric(type);
}
inline void DescribeGeneric(TypeDescriptor&, ...) {}

// An operation stays unset where T lacks what it needs.
template <class T>
void DescribeLifetime(TypeDescriptor& type) {
    auto& can = type.operations;
    if constexpr (std::is_default_constructible_v<T>)
        can.create = []() -> std::shared_ptr<void> {
            // The deleter casts back to T, so that T's destructor runs although the owner sees
            // only void.
            return {new T(), [](void* p) { delete static_cast<T*>(p); }};
        };
    if constexpr (std::is_copy_assignable_v<T>)
        can.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (std::is_base_of_v<Object, T>) {
        // The cast is unchecked: the object must already be known to be a T.
        can.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
        if constexpr (std::is_default_constructible_v<T>)
            can.createObject = []() -> Object* { return new T(); };
    }
}

template <class T>
void DescribeContainer(TypeDescriptor& type) {
    auto& can = type.operations;
    if constexpr (isRef<T>) {
        using Target = typename T::Target;
        type.kind = TypeKind::Reference;
        type.elementType = &TypeOf<Target>();
        can.target = [](const void* ref) { return static_cast<const T*>(ref)->objectId().Find(); };
        // A target type derived from Object is cast without a check; for any other, such as an
        // interface, the reference becomes null when the object is not one.
        can.setTarget = [](void* ref, Object* target) {
            if constexpr (std::is_base_of_v<Object, Target>)
                *static_cast<T*>(ref) = static_cast<Target*>(target);
            else
                *static_cast<T*>(ref) = dynamic_cast<Target*>(target);
        };
    } else if constexpr (isList<T>) {
        type.kind = TypeKind::List;
        type.name = type.fullName = "List`1";
        type.elementType = &TypeOf<typename T::value_type>();
        can.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        can.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        // The address holds only until the list is resized.
        can.element = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    } else {
        // An optional acts as a list of at most one element: any size but 0 fills it, and a value
        // already there is kept.
        type.kind = TypeKind::Optional;
        type.elementType = &TypeOf<typename T::value_type>();
        can.size = [](const void* optional) -> std::size_t {
            return static_cast<const T*>(optional)->has_value();
        };
        can.resize = [](void* address, std::size_t size) {
            if (T& optional = *static_cast<T*>(address); size == 0)
                optional.reset();
            else if (!optional)
                optional.emplace();
        };
        can.element = [](void* optional, std::size_t) -> void* { return &**static_cast<T*>(optional); };
    }
}

template <class T>
void DescribeDeclared(TypeDescriptor& type) {
    TypeBuilder<T> builder(type);
    if constexpr (std::is_enum_v<T>) {
        static_assert(HasFreeDescribe<T>, "an enumeration needs a Describe function beside it");
        type.kind = TypeKind::Enum;
        type.operations.number = [](const void* value) {
            return static_cast<std::int64_t>(*static_cast<const T*>(value));
        };
        type.operations.setNumber = [](void* value, std::int64_t number) {
            *static_cast<T*>(value) = static_cast<T>(number);
        };
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (!type.isInterface())
            type.kind = TypeKind::Class;
        // An Object without a default constructor counts as abstract too, since createObject stays
        // unset for it.
        type.isAbstract |=
            std::is_abstract_v<T> || (std::is_base_of_v<Object, T> && !std::is_default_constructible_v<T>);
    }

    if constexpr (HasMemberDescribe<T> || HasFreeDescribe<T> || std::is_polymorphic_v<T>)
        DescribeGeneric(type, static_cast<T*>(nullptr), std::type_identity<T>());
    if constexpr (HasMemberDescribe<T>) {
        using Nearest = std::remove_pointer_t<decltype(Describer(&T::Describe))>;
        // An inherited Describe belongs to another class, so that class becomes the base and its
        // members are not described again here.
        if constexpr (std::is_same_v<Nearest, T>)
            T::Describe(builder);
        else
            builder.template Base<Nearest>();
    } else if constexpr (HasFreeDescribe<T>) {
        Describe(builder);
    }

    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
        using Family = typename T::Family;
        // Checked after Describe, which may have named a base. Otherwise it is the Family, or
        // Object when T is its own Family.
        if (!type.baseType)
            builder.template Base<std::conditional_t<std::is_same_v<Family, T>, Object, Family>>();
    }
    // Comes last, when Describe has run and the base is set.
    if (type.isGenericType())
        CompleteDefinition(type);
}

} // namespace Detail

template <class T>
const TypeDescriptor& TypeOf() {
    // Set before the type is described, since types refer to each other in circles.
    static TypeDescriptor* record = nullptr;
    if (record)
        return *record;
    record = &Detail::NewType(typeid(T));
    if constexpr (Detail::BuiltIn<T>) {
        Detail::DescribeBuiltIn<T>(*record);
    } else {
        Detail::DescribeLifetime<T>(*record);
        if constexpr (isRef<T> || Detail::isList<T> || Detail::isOptional<T>)
            Detail::DescribeContainer<T>(*record);
        else
            Detail::DescribeDeclared<T>(*record);
    }
    return *record;
}

/// The name of an enumeration's value, or its decimal number when it has none.
template <class E>
std::string EnumName(E value) {
    // The same cast as in operations.number, so both give one number for a value.
    return TypeOf<E>().EnumName(static_cast<std::int64_t>(value));
}

} // namespace Engine
