#pragma once

// An attribute is any copyable value attached to a type or a member. One whose class declares
// `static constexpr bool inherited = true` also counts for derived classes. These are the engine's own.
namespace Engine {

/// Marks a struct or class as plain data that the save schema and the configuration editor may walk into.
struct Serializable {};

/// Marks a field that content, template copies, JSON and the configuration editor leave alone.
struct NonSerialized {};

/// Names a function that the host runs once, after the first scene's components were created.
struct StartupHook {
    void (*run)();
};

/// Makes a component class get its hooks before, or after, those of the others.
struct RunsFirst {
    static constexpr bool inherited = true;
};
struct RunsLast {
    static constexpr bool inherited = true;
};

} // namespace Engine
