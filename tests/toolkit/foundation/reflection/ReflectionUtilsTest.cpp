/*
 * Exercises the reflection layer on a small family of described types: Dog derives from the
 * generic PetOf<Dog>, which derives from the abstract Animal and implements IPet. Each type lists
 * its members in a Describe function, and the fixture registers the types in a module before the
 * tests look them up by name, attribute or base. Member access goes through a boxed value that
 * borrows the fixture's dog, so writes made by reflection show in the object itself. The last
 * tests cover enumerations, text descriptions and serialization.
 */
#include "toolkit/foundation/reflection/ReflectionUtils.h"

#include "tests/support/EngineTest.h"
#include "toolkit/foundation/math/ExpFormula.h"
#include "toolkit/foundation/reflection/EnumValues.h"
#include "toolkit/foundation/sequences/Printing.h"
#include "toolkit/foundation/serialization/ObjectEncoding.h"

namespace OrvantaTools {
namespace {

using namespace ReflectionUtils;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr,
    testing::StartsWith, testing::ThrowsMessage;

// Calm and Quiet share the value 1, and Odd is negative, to show how equal and negative values are
// listed.
enum class Mood { Calm = 1, Odd = -1, Quiet = 1 };
// An enum has no member functions, so its description is a free function.
void Describe(TypeBuilder<Mood>& type) {
    type.Value("Odd", Mood::Odd).Value("Calm", Mood::Calm).Value("Quiet", Mood::Quiet);
}

struct Order {
    // Lets a lookup on Dog also find the attribute placed on Animal.
    static constexpr bool inherited = true;
    int place;
};

struct IPet {
    virtual ~IPet() = default;
};

struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
    int secret = 0;
    static inline int census = 0;

    static void Describe(TypeBuilder<Animal>& type) {
        // Marked and Private apply to the field named just before them, so Order{0} belongs to
        // legs while Order{1} belongs to the type.
        type.Abstract().Attribute(Order{1}).Field("legs", &Animal::legs).Marked(Order{0});
        type.Field("secret", &Animal::secret).Private().Field("census", &census).Private();
    }
};

template <class TSelf>
struct PetOf : Animal, IPet {
    // Reports the name of the concrete type, so the call through Dog gives "Dog" although the
    // method is declared here.
    static std::string Kind() { return TypeOf<TSelf>().name; }

    static void Describe(TypeBuilder<PetOf>& type) {
        type.template Base<Animal>().template Implements<IPet>().Method("Kind", &Kind);
    }
};

struct Dog : PetOf<Dog> {
    struct Collar {};

    Dog() = default;
    explicit Dog(std::string name) : name_(std::move(name)) {}

    std::string name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Dog* rival() const { return nullptr; }
    int toy(int index) const { return index * 2; }
    void FeedTreats(int treats) { name_ += std::to_string(treats); }
    void FeedDish(std::string dish) { name_ += dish; }
    template <class T>
    static int SizeOf() {
        return sizeof(T);
    }

    static void Describe(TypeBuilder<Dog>& type) {
        type.Base<PetOf>().Attribute(Order{2}).Constructor<std::string>().Nested<Collar>();
        // rival has no setter and is therefore read-only. toy takes an int and is registered as
        // "Item", the name under which the indexer lookup finds it.
        type.Property("name", &Dog::name, &Dog::setName)
            .Property("rival", &Dog::rival)
            .Property("Item", &Dog::toy);
        // Two overloads share one name on purpose: a call by name alone cannot choose between
        // them.
        type.Method("Feed", &Dog::FeedTreats, {"treats"}).Method("Feed", &Dog::FeedDish, {"dish"});
        // Just the double instance is registered, since a template has to be instantiated before
        // it can be called at run time.
        type.GenericMethod<double>("SizeOf", &SizeOf<double>);
    }

    std::string name_;
};

class Reflection : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        // Collar is not listed here; it gets in as a nested type of Dog, which makes six types in
        // all.
        module.Add<Dog, Mood, Animal, IPet>().AddDefinitionOf<PetOf<Dog>>();
    }

    static std::string Names(const auto& records) {
        return Utils::PrintCollection(records, " ", "", -1, &MemberDescriptor::name);
    }

    Dog dog;
    // Borrows dog instead of copying it, so dog has to be declared first and live at least as
    // long.
    const Value boxed = Value::Borrow(dog);
};

TEST_F(Reflection, FindsDerivedTypesInModuleOrder) {
    EXPECT_EQ(Names(GetAllDerivedTypes<Animal>()), "Dog Pet`1");
    EXPECT_EQ(Names(GetAllDerivedTypes<IPet>()), "Dog Pet`1");
    EXPECT_EQ(Names(GetAllDerivedTypes(*TypeOf<PetOf<Dog>>().genericTypeDefinition)), "Dog");
    // The engine has components of its own, but the search covers only the types of the app
    // module.
    EXPECT_EQ(Names(GetAllDerivedTypes<Component>()), "");
    // Animal is abstract, IPet is an interface and Pet`1 is an open generic definition, so these
    // three drop out.
    EXPECT_EQ(Names(Utils::Filter(GetAllModuleTypes(), [](auto* type) { return CanCreateInstance(*type); })),
              "Dog Collar Mood");
    EXPECT_EQ(Names(Utils::Filter(GetAllModuleTypes(), [](auto* type) { return IsStruct(*type); })),
              "Collar");
    EXPECT_TRUE(IsPrimitiveOrDecimal(TypeOf<Decimal>()));
}

TEST_F(Reflection, FindsTypesAndModulesByName) {
    EXPECT_EQ(GetTypeByName("Collar"), &TypeOf<Dog::Collar>());
    EXPECT_EQ(FullNameInCode(TypeOf<Dog::Collar>()), "OrvantaTools.Dog.Collar");
    // Reflection joins a nested type to its owner with a plus sign, code with a dot.
    EXPECT_TRUE(DoesClassExistInAppModule("OrvantaTools.Dog+Collar"));
    EXPECT_FALSE(DoesClassExistInAppModule("Engine.Transform"));
    EXPECT_TRUE(DoesClassExist("Engine.Transform"));
    EXPECT_EQ(GetTypeByName("Transform", *GetFirstPassAssembly()), &TypeOf<Transform>());
    EXPECT_EQ(GetEditorAssembly(), nullptr);
    for (const auto& [text, isIdentifier] :
         {std::pair("_é1", true), {"", false}, {"1a", false}, {"a-b", false}})
        EXPECT_EQ(CanBeIdentifier(text), isIdentifier) << text;
}

TEST_F(Reflection, CreatesInstancesAndReadsAttributes) {
    EXPECT_EQ(CreateInstance<Dog>(TypeOf<Dog>(), {Value::Of("Rex")})->name(), "Rex");
    EXPECT_THROW(CreateInstance<Mood>(TypeOf<Dog>()), InvalidCastError);
    EXPECT_THROW(CreateInstance(TypeOf<Animal>()), ArgumentError);

    // Dog's own attribute comes before the inherited one.
    EXPECT_THAT(Utils::ConvertAll(GetAllAttributeInstances<Order>(TypeOf<Dog>()), &Order::place),
                ElementsAre(2, 1));
    EXPECT_EQ(TryGetAttribute<Order>(TypeOf<Animal>())->place, 1);
    // Two attributes match on Dog, and the single lookup refuses to pick one.
    EXPECT_THROW(TryGetAttribute<Order>(TypeOf<Dog>()), InvalidOperationError);
    EXPECT_EQ(Names(GetMembersWithAttribute<Order>(TypeOf<Dog>())), "legs");
}

TEST_F(Reflection, ReadsAndWritesTheMembersInScope) {
    SetField(boxed, "legs", 3);
    SetProperty(boxed, "name", "Rex");
    EXPECT_EQ(GetField<int>(boxed, "legs"), 3);
    EXPECT_EQ(GetProperty<std::string>(boxed, "name"), "Rex");
    // The null rival reads as 0 even though int is not the type of the property.
    EXPECT_EQ(GetProperty<int>(boxed, "rival"), 0);
    // secret is private to a base class and out of reach from Dog, whereas the private static
    // census can be read and written through Dog below.
    EXPECT_THROW(GetField<int>(boxed, "secret"), KeyNotFoundError);
    // The type has to match exactly: an int field is not converted to float.
    EXPECT_THROW(GetField<float>(boxed, "legs"), InvalidCastError);
    EXPECT_THROW(SetProperty(boxed, "rival", &dog), InvalidOperationError);
    EXPECT_NE(GetIndexerInfo(TypeOf<Dog>(), TypeOf<int>()), nullptr);
    EXPECT_EQ(GetIndexerInfo(TypeOf<Dog>(), TypeOf<float>()), nullptr);

    // Writes a static variable, so the 7 outlasts this test.
    SetStaticField(TypeOf<Dog>(), "census", 7);
    EXPECT_EQ(GetStaticField<int>(TypeOf<Dog>(), "census"), 7);
    // The last argument turns the exception for a missing member into an empty result. legs exists
    // but is not static.
    EXPECT_FALSE(GetStaticField(TypeOf<Dog>(), "legs", false));
    EXPECT_THAT([] { GetStaticField(TypeOf<Dog>(), "legs"); },
                ThrowsMessage<Error>("Dog has no static field or property with name legs"));

    SetValue(GetPropertyInfo(boxed, "name"), boxed, Value::Of("Ada"));
    EXPECT_EQ(dog.name(), "Ada");
    // A method is neither field nor property, so it has no such type.
    EXPECT_EQ(GetFieldPropertyType(TypeOf<Dog>().FindMethod("Feed")), nullptr);
    EXPECT_THROW(GetValue(nullptr, boxed), ArgumentError);
}

TEST_F(Reflection, CallsMethodsByName) {
    EXPECT_EQ(CallStaticMethod(TypeOf<Dog>(), "Kind").Get<std::string>(), "Dog");
    EXPECT_THAT([] { CallStaticMethod(TypeOf<Animal>(), "Kind"); },
                ThrowsMessage<Error>("static method Kind not found in Animal"));
    EXPECT_EQ(CallStaticGenericMethod(TypeOf<Dog>(), "SizeOf", TypeOf<double>(), {}).Get<int>(), 8);
    // The int argument would fit only one overload, yet the call by name fails. Stating the
    // parameter types settles the choice.
    EXPECT_THROW(CallMethod(boxed, "Feed", {Value::Of(1)}), InvalidOperationError);
    CallMethodExplicitParamTypes(boxed, "Feed", {{&TypeOf<std::string>(), Value::Of("soup")}});
    CallMethodExplicitParamTypes(boxed, "Feed", {{&TypeOf<int>(), Value::Of(2)}});
    // Each call appends to the name: first "soup", then the 2 as text.
    EXPECT_EQ(dog.name(), "soup2");
}

TEST_F(Reflection, ListsAndParsesEnumerations) {
    std::vector<Mood> moods;
    Utils::ForEach<Mood>([&](Mood mood) { moods.push_back(mood); });
    // The order is that of the values read as unsigned, so -1 comes last, and equal values keep
    // the order of the description.
    EXPECT_THAT(moods, ElementsAre(Mood::Calm, Mood::Quiet, Mood::Odd));
    EXPECT_THAT(moods, Contains(Utils::RandomEnumElement<Mood>()));
    EXPECT_THAT(moods, Contains(Utils::RandomValue<Mood>()));
    EXPECT_EQ(TryParseEnum("Odd", TypeOf<Mood>()).Get<Mood>(), Mood::Odd);
    // Names are matched with their case, and numbers are not accepted.
    EXPECT_FALSE(TryParseEnum("odd", TypeOf<Mood>()));
    EXPECT_FALSE(TryParseEnum("1", TypeOf<Mood>()));
    EXPECT_THROW(Utils::ToList<int>(Utils::EnumValues(TypeOf<Mood>())), InvalidCastError);
}

TEST_F(Reflection, DescribesTypesAsText) {
    EXPECT_THAT(GetTypeDescription(TypeOf<Dog>()),
                AllOf(StartsWith("public class OrvantaTools.Dog : OrvantaTools.Pet`1 : OrvantaTools.Animal : "
                                 "\nOrvantaTools.Dog members:\n"),
                      HasSubstr("\nfield public int legs\n"
                                "property  string name { public get; public set; }\n"
                                "property  OrvantaTools.Dog rival { public get;  }\n"),
                      HasSubstr("\nmethod public    void Feed(int treats) \n"),
                      EndsWith("\nmethod public   static  int SizeOf() has generic params\n")));
    // Both filters ignore case. Only Mood contains "value Odd" and is printed, but the total still
    // counts all six types.
    EXPECT_THAT(
        GetAllAssembliesDescription("orvanta", "VALUE odd"),
        AllOf(StartsWith("All assemblies(2) description:\n"),
              EndsWith("(6 types total):\npublic enum OrvantaTools.Mood : \nOrvantaTools.Mood members:\n"
                       "enum value Calm\nenum value Quiet\nenum value Odd\n\n\n")));
}

TEST_F(Reflection, AnObjectSurvivesItsTextForm) {
    const auto text = SerializationUtils::EncodeToString(Value::Of(ExpFormula{10, 2, 3}));
    // The value is 10 + 2 * 3^2 = 28, so all three numbers must have survived the trip.
    EXPECT_EQ(SerializationUtils::DecodeFromString<ExpFormula>(text)->GetValue(2), 28);
    EXPECT_EQ(SerializationUtils::EncodeToString(Value()), std::nullopt);
    EXPECT_THROW(SerializationUtils::DecodeFromString<ExpFormula>("AAEC"), FormatError);
    // The 3 reaches past the two bytes given.
    EXPECT_THROW(SerializationUtils::Deserialize<ExpFormula>({'{', '}'}, 3), OutOfRangeError);
}

} // namespace

} // namespace OrvantaTools
