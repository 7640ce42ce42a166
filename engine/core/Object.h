#pragma once

#include <cstdint>

namespace Engine {

class Object;

/// Names one object for the life of the process: a slot, and which of the slot's tenants is meant.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 names no object.

    /// The object, or null once it is destroyed.
    Object* Find() const;
    bool operator==(const ObjectId&) const = default;
};

/// Base of everything that a `Ref` can point to: scene objects, components, assets and entity systems.
class Object {
public:
    /// The base that a subclass has in its type record unless it names a nearer one.
    using Family = Object;

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return id_; }
    /// False from the moment of destruction, although the memory may live on until the end of the frame.
    bool alive() const { return id_.Find() != nullptr; }

    /// Whether a routine that this object starts now may go on past its first wait.
    virtual bool canRunRoutines() const { return alive(); }
    /// Stops every routine that belongs to this object. One that is running goes on to its next wait.
    void StopAllRoutines();

    /// How many objects are alive in the process.
    static int AliveCount();

protected:
    /// Makes every `Ref` to this object test false and stops its routines.
    void Expire();

private:
    friend class Flow;

    ObjectId id_;
    bool startedRoutines_ = false;
};

namespace Detail {
struct ObjectSlot {
    Object* object;
    std::uint32_t generation;
};
extern ObjectSlot* objectSlots;
} // namespace Detail

inline Object* ObjectId::Find() const {
    if (generation == 0)
        return nullptr;
    const Detail::ObjectSlot& entry = Detail::objectSlots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

} // namespace Engine
