/*
 * Describes a small zoo of types to the reflection registry and checks the records that come out.
 * Each Describe fills in a builder with bases, interfaces, attributes and fields, and TypeOf gives
 * the finished record. The tests then go through names and inheritance, and finally create
 * objects, reach their fields and call a method through boxed values alone.
 */
#include "engine/core/Errors.h"
#include "engine/reflect/Registry.h"

#include <gmock/gmock.h>

namespace Zoo {

using namespace Engine;

struct IMarker {};
struct IFed {
    virtual ~IFed() = default;
    int meals = 3;
};
struct After {
    // Lets types derived from the one that carries it see the attribute too.
    static constexpr bool inherited = true;
    int place;
};

struct Cage {
    enum class State { open = 2, shut = 0, broken = -1 };
    // An enum cannot have member functions, so a friend describes it, found through the type of
    // its argument.
    friend void Describe(TypeBuilder<State>& type) {
        type.Value("open", State::open).Value("shut", State::shut).Value("broken", State::broken);
    }

    State state = State::shut;
    std::vector<float> bars{1, 2};

    static void Describe(TypeBuilder<Cage>& type) {
        type.Implements<IMarker>().Nested<State>().Field("state", &Cage::state).Field("bars", &Cage::bars);
    }
};

class Animal : public Object {
public:
    Cage cage;
    Ref<Animal> mate;

    static void Describe(TypeBuilder<Animal>& type) {
        type.Abstract().Attribute(After{1}).Attribute(Serializable());
        type.Field("cage", &Animal::cage).Field("mate", &Animal::mate);
    }
};

template <class TSelf>
class AnimalOf : public Animal {
public:
    static std::string Greet(const std::string& whom) { return TypeOf<TSelf>().name + " greets " + whom; }

    static void Describe(TypeBuilder<AnimalOf>& type) {
        // The builder depends on TSelf, so the word template is needed for Base to be parsed as a
        // template.
        type.template Base<Animal>().Method("Greet", &Greet);
    }
};

class Cat : public AnimalOf<Cat>, public IFed {
public:
    static void Describe(TypeBuilder<Cat>& type) {
        type.Base<AnimalOf<Cat>>().Implements<IFed>().Attribute(After{2});
    }
};

// Has no Describe of its own, yet its record still knows its name and its base.
class Dog : public AnimalOf<Dog> {};

TEST(TypeRecords, NamesComeFromTheSource) {
    CodeModule module;
    module.Add<Cage, Cat>().AddDefinitionOf<AnimalOf<Cat>>();
    std::vector<std::string> names;
    for (const TypeDescriptor* type : module.types)
        names.push_back(type->fullName);
    // A nested type comes right after its owner without being added itself. AnimalOf loses its Of
    // and gains the number of its type parameters.
    EXPECT_THAT(names, testing::ElementsAre("Zoo.Cage", "Zoo.Cage+State", "Zoo.Cat", "Zoo.Animal`1"));
    // As unsigned, -1 is the largest value, so broken comes after open, which is 2.
    EXPECT_EQ(TypeOf<Cage::State>().enumValues.back().name, "broken") << "values are ordered as unsigned";
}

TEST(TypeRecords, KnowBasesInterfacesAndInheritedAttributes) {
    const TypeDescriptor& definition = *TypeOf<Dog>().baseType->genericTypeDefinition;
    EXPECT_EQ(&definition, TypeOf<Cat>().baseType->genericTypeDefinition);
    EXPECT_TRUE(definition.containsGenericParameters() && definition.Is(TypeOf<Animal>()));
    EXPECT_TRUE(TypeOf<Cage>().Is(TypeOf<IMarker>()) && TypeOf<Cage>().isValueType());
    EXPECT_THAT(TypeOf<Cat>().interfaces(), testing::ElementsAre(&TypeOf<IFed>()));

    const std::vector<Value> order = TypeOf<Cat>().AttributesOf(TypeOf<After>());
    // Cat's own After{2} comes first, then the After{1} inherited from Animal. Serializable, also
    // on Animal, is not passed down.
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order[0].As<After>().place, 2);
    EXPECT_FALSE(TypeOf<Cat>().FindAttribute<Serializable>());
    EXPECT_THROW(TypeOf<Animal>().Create(), ArgumentError);
}

TEST(TypeRecords, ReadWriteAndCallThroughBoxedValues) {
    const Value cat = TypeOf<Cat>().Create();
    // IFed is Cat's second base and lies further into the object, so the cast has to shift the
    // pointer to find the 3.
    EXPECT_EQ(cat.As<IFed>().meals, 3);
    EXPECT_THROW(cat.As<Dog>(), InvalidCastError);

    Dog dog;
    const FieldDescriptor& mate = *cat.type().FindField("mate");
    EXPECT_FALSE(mate.Read(cat));
    mate.Write(cat, Value::Of(Ref<Animal>(&dog)));
    // The field is declared as an Animal, but the value read tells the type of the object itself.
    EXPECT_EQ(&mate.Read(cat).type(), &TypeOf<Dog>());
    EXPECT_THROW(mate.Write(cat, Value::Of(4)), InvalidCastError);

    // A struct is read as a copy, a list as itself.
    const Value cage = cat.type().FindField("cage")->Read(cat);
    const Value bars = cage.type().FindField("bars")->Read(cage);
    // Writes into the list inside the boxed copy of the cage, so the copy shows 7 while the cat
    // keeps its 2.
    TypeOf<float>().Store(bars.type().ElementSlot(bars, 1), Value::Of(7.f));
    EXPECT_EQ(cage.As<Cage>().bars[1], 7);
    EXPECT_EQ(cat.As<Cat>().cage.bars[1], 2);

    const MethodDescriptor& greet = *TypeOf<Dog>().FindMethod("Greet");
    // Greet is static, so the target is empty. The name comes from TSelf of the base that Dog
    // inherits it from.
    EXPECT_EQ(greet.Invoke({}, std::array{Value::Of("you")}).Get<std::string>(), "Dog greets you");
    EXPECT_THROW(greet.Invoke({}, std::array{Value::Of(1)}), ArgumentError);
}

} // namespace Zoo
