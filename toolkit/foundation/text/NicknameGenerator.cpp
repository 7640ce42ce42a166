#include "toolkit/foundation/text/NicknameGenerator.h"

#include "toolkit/foundation/math/RandomDraws.h"

#include <limits>

namespace OrvantaTools {
namespace {

// Ids pick by position, so reordering this list renames everybody.
// clang-format off
constexpr const char* builtInNicknames[] = {
    "Griffin", "Magpie", "Ivy", "Squirrel", "Zero G", "Kestrel", "Early Bird", "Sequoia", "Buddy", "V.I.P.",
    "Onyx", "First Mate", "Paddle", "Taffy", "Captain", "Hedgehog", "Marigold", "Lantern", "Heron", "Juniper",
    "Bison", "Flying Fish", "Ladybug", "Top Banana", "Mint", "Apricot", "High Five", "Osprey", "Kangaroo",
    "Aurora", "Basil", "Riddle", "Pickle", "Apple Pie", "Ray of Sunshine", "Opal", "Raisin", "Whiskers",
    "Dolphin", "Sweet Pea", "Galaxy", "Astro", "Captain Cube", "Kayak", "Comet", "Otter", "Horizon",
    "Miss Mosaic", "Amber", "Lagoon", "Lemon Drop", "Bamboo", "Silver Lining", "Domino", "Gadget", "Lemur",
    "Tadpole", "Goose", "Polka Dot", "Navigator", "Beaver", "Marshmallow", "Dragonfly", "Flurry", "Cobalt",
    "Quick Thinker", "Dumpling", "Dr. Puzzle", "Indigo", "Seahorse", "Orbit", "Falcon", "Jigsaw", "Gazelle",
    "Ms. Maple", "Cadet", "Flamingo", "Drizzle", "Coyote", "Arctic Fox", "Muffin", "Hedgehog", "Jester",
    "Badger", "High Five", "Bison", "Pudding", "Atlas", "Berry", "Lightning", "Moose", "Pumpkin", "Tango",
    "Chipmunk", "Mittens", "Gentle Giant", "Robin", "Falcon", "Eagle Eye", "Alpaca", "Blizzard", "Avocado",
    "Quill", "Minnow", "Penguin", "Arrow", "Pretzel", "Velvet", "Rubber Duck", "Nova", "Plum", "Red Panda",
    "Flip-Flop", "Flicker", "Moonbeam", "Tulip", "Lark", "M.V.P.", "Queen of Colors", "Delta", "Glimmer",
    "Delta", "Acorn", "Nutmeg", "Baron", "Turbo", "Panther", "Bee in Boots", "Zebra", "Dewdrop",
    "King of Cubes", "Sparky", "Huckleberry", "Scout", "Daring Dodo", "Ranger", "Sapphire", "Sgt. Sprout",
    "Breeze", "Firefly", "River Otter", "Sparrow", "Nimbus", "Merry Mole", "Finch", "Iris", "Lilac", "Canyon",
    "Bunny", "Pelican", "Nebula", "Admiral", "Sunny", "Cherry", "Lady Luck", "Bramble", "Emerald", "Dimples",
    "Granite", "Dingo", "Polar Bear", "Platypus", "Hopscotch", "Lucky Penny", "Tundra", "Flapjack",
    "Cloud Hopper", "Lobster", "Fudge", "Walrus", "Jingle", "Little Comet", "Yo-Yo", "Beetle", "Pancake",
    "Otter", "Origami", "Golden Goose", "Harbor", "Gumdrop", "Neon", "Igloo", "Biscuit", "Ruby", "Cheetah",
    "Thunder", "Coral", "Marshmallow", "Pilot", "Star Gazer", "Zippy", "Rainbow", "Maestro", "Quasar",
    "Poppy", "Tiny Titan", "Unicorn", "Toucan", "Jackpot", "Snowflake", "Cubby", "Topaz", "Turtle",
    "Go-Getter", "Puffin", "Starfish", "Bubbles", "Top of the Class", "Blaze", "Hawk", "Rascal", "Blossom",
    "Tip-Top", "Oasis", "Lucky", "Lotus", "Queen of Colors", "Zigzag", "Bright Spark", "Sir Swaps",
    "Major Marvel", "Blueberry", "Fuzzy Peach", "Sunny", "Brave Beetle", "Saffron", "Owl", "Pinwheel",
    "Cupcake", "Yeti", "Hazel", "Sea Breeze", "Glacier", "Truffle", "Block Boss", "Cyclone", "Pepper",
    "Duckling", "Minnow", "Phoenix", "Zephyr", "Jupiter", "Eclipse", "Peanut", "Nibbles", "Snow Leopard",
    "Happy Camper", "Blue Jay", "Hi/Lo", "Aspen", "K-9", "Hiccup", "Llama", "Hummingbird", "Fiddle",
    "Popcorn", "Ripple", "Dandelion", "Blue Moon", "Parrot", "Beacon", "Sprout", "Voyager", "Scooter",
    "Ember", "Walnut", "Mosaic", "Jade", "Radar", "Dizzy Dino", "Skipper", "Space Cadet", "Mr. Marbles",
    "Boomerang", "Icicle", "Cherry", "Cedar", "Bolt", "Boulder", "K-9", "Wombat", "Giggles", "Jasper",
    "Smart Cookie", "Quartz", "Kazoo", "Harbor", "Anchor", "Ginger", "Blue Jay", "Echo", "Flying Fish",
    "Noodle", "Goldfish", "Pebble", "Bold Badger", "Raccoon", "Gopher", "Cocoa", "Daisy", "Caramel", "Gizmo",
    "Marigold", "Grand Master", "Papaya", "Cosmic Cat", "Duchess", "Dash", "Melody", "Duke", "Bagel",
    "Piece of Cake", "Raven", "Almond", "Dash", "Green Bean", "Freckles", "Feather", "Night Owl", "Jellybean",
    "Button", "Wizard", "Bobcat", "Copper Kettle", "Nacho", "North Star", "Dazzle", "Hot Cocoa",
    "Jolly Jumper", "Brownie", "Koala", "Pinwheel", "Deep Diver", "Sage", "Toffee", "Osprey", "Jaguar",
    "Fern", "Big Dipper", "Bumblebee", "Lynx", "Buttercup", "Wise Owl", "Pixel", "Ranger", "Snowflake",
    "Twinkle", "Cheddar", "Fizz", "Meerkat", "Doodle", "Moon Rover", "Flint", "Raccoon", "Rocket",
    "Moon Rover", "Big Bear", "Meteor", "Quill", "Nugget", "Inkling", "Rookie", "Ferret", "Peaches", "Sailor",
    "Pistachio", "Kiwi", "Panda", "Velvet", "Top Banana", "Clover", "Guppy", "Kangaroo", "Eagle", "Ace",
    "Jumping Bean", "Cozy Koala", "Gecko", "Gadget", "Jazz", "Puffin", "Sparrow", "Shooting Star",
    "Fancy Feet", "Magnet", "Copper", "Sheriff", "Cosmo", "Cocoa", "Sherbet", "Compass", "Paprika", "Quokka",
    "Dapper Duck", "Marble", "Crumpet", "DJ", "Honey", "Olive", "Ocelot", "Cashew", "Kind Knight", "Mustang",
    "Fig", "Cactus", "Tiger", "Professor", "Willow", "A-1", "Mango", "Eager Beaver", "Nectar", "Goose",
    "Piece of Cake", "Chief", "Lollipop", "Agent 9", "Dazzle", "Piece of Cake", "Hamster", "Jade",
    "Air Marshal", "Ukulele", "Iguana", "Chipmunk", "Dynamo", "Thistle", "Coconut", "Husky", "Cookie",
    "Oasis", "Kite", "Atlas", "Topaz", "Maple", "Cool Cucumber", "Orca", "Paper Plane", "Pinecone",
    "Speedy Snail", "Condor", "Narwhal", "Gecko", "Sir Swaps", "Busy Bee", "Lemon", "Macaroni", "Saturn",
    "Stardust", "Prism", "Pumpkin", "Mochi", "Fox", "Mighty Mite", "Cactus", "Mammoth", "Hippo", "Champ",
    "Bongo", "Nimble Newt", "Newt", "Cricket", "Banjo", "Chestnut", "Sprinkles", "Waffles", "Zigzag",
    "Radish", "Paper Plane", "Quiet Storm", "Nougat", "Chief", "Vanilla",
};
// clang-format on

} // namespace

NicknameGenerator::NicknameGenerator() : options(std::begin(builtInNicknames), std::end(builtInNicknames)) {}

std::optional<std::string> NicknameGenerator::GetRandomNickname() {
    const std::vector<std::string>& names = instance()->options;
    return names.empty() ? std::nullopt : std::optional(Utils::RandomElement(names));
}

std::string NicknameGenerator::GetNickname(std::int64_t id) {
    const std::vector<std::string>& names = instance()->options;
    const auto low = static_cast<std::int32_t>(id);
    if (names.empty() || low == std::numeric_limits<std::int32_t>::min())
        throw OutOfRangeError("there is no nickname for the id " + std::to_string(id));
    return names[std::abs(low) % names.size()];
}

void NicknameGenerator::Describe(TypeBuilder<NicknameGenerator>& type) {
    type.Base<SettingsScriptable>().Field("options", &NicknameGenerator::options);
}

} // namespace OrvantaTools
