/*
 * Gives the save, entity and game root tests one shared set of types and a world made of them.
 * `AddTypes` has to register the types in a test's module before the engine boots; `CreateWorld`
 * then fills the running world. `Bag` nests `Kinds` and an entity handle, `Pet` has an enum, and
 * text adds a buffer of `StringChar`.
 */
#pragma once

#include "engine/reflect/Registry.h"
#include "toolkit/ECSGame/ECSUtils.h"
#include "toolkit/foundation/serialization/Decimal.h"

/// A small set of saveable types that uses everything the save's format has.
namespace Sample {

using namespace OrvantaTools;
using namespace OrvantaTools::ECSGame;

struct Kinds {
    bool yes = false;
    std::uint8_t byte = 0;
    char16_t letter = 0;
    Decimal price;
    double wide = 0;
    float narrow = 0;
    std::int64_t big = 0;

    bool operator==(const Kinds&) const = default;
    static void Describe(TypeBuilder<Kinds>& type) {
        type.Attribute(Serializable())
            .Field("y", &Kinds::yes)
            .Field("b", &Kinds::byte)
            .Field("c", &Kinds::letter)
            .Field("p", &Kinds::price)
            .Field("w", &Kinds::wide)
            .Field("n", &Kinds::narrow)
            .Field("l", &Kinds::big);
    }
};

struct Pet {
    enum class Mood { sad, glad };
    // The names are listed against the order of their values; the save tests expect the schema to
    // give them as sad, glad.
    friend void Describe(TypeBuilder<Mood>& type) { type.Value("glad", Mood::glad).Value("sad", Mood::sad); }

    Mood mood = Mood::sad;
    int age = 0;

    bool operator==(const Pet&) const = default;
    static void Describe(TypeBuilder<Pet>& type) {
        type.Implements<IComponentData>()
            .Nested<Mood>()
            .Field("mood", &Pet::mood)
            .Field("age", &Pet::age)
            .Private();
    }
};

struct Bag {
    Kinds kinds;
    Entity owner;

    static void Describe(TypeBuilder<Bag>& type) {
        type.Implements<IComponentData>().Field("kinds", &Bag::kinds).Field("owner", &Bag::owner);
    }
};

inline void AddTypes(CodeModule& module) {
    module.Add<Pet, Bag, Kinds, StringChar>();
}

// The decimal is -1.5: the digits 15 with a scale of 1 and the sign set. `SaveTest.cpp` spells
// these values out as bytes, so the two must change together.
inline constexpr Kinds kinds{true, 7, u'é', {15, 0, 0, 1, true}, 1.0, 0.5f, -2};

/// An entity with everything, and an empty one.
inline void CreateWorld() {
    const Entity pet = ECSUtils::CreateEntity(Bag{kinds}, Pet{Pet::Mood::glad, 5});
    // Stored as two `StringChar` items, one for each UTF-16 unit.
    ECSUtils::SetString(pet, "Hi");
    ECSUtils::CreateEntity();
}

} // namespace Sample
