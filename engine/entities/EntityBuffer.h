#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A handle to a list that an entity carries. Copies share the list, and a handle stays safe to use after the
/// entity is gone. Elements are copied in and out; an index outside the list throws `OutOfRangeError`.
class EntityBuffer {
public:
    explicit EntityBuffer(const TypeDescriptor& elementType) : elementType_(&elementType) {}

    int length() const { return static_cast<int>(elements_->size()); }
    Value GetBoxed(int index) const { return elementType_->Load(Slot(index)); }
    /// Throws `InvalidCastError` for a value of another type.
    void AppendBoxed(const Value& element);
    void Clear() { elements_->clear(); }

protected:
    const Value& Slot(int index) const;

private:
    const TypeDescriptor* elementType_;
    std::shared_ptr<std::vector<Value>> elements_ = std::make_shared<std::vector<Value>>();
};

/// The same handle where the element type is known.
template <class T>
class EntityBufferOf : public EntityBuffer {
public:
    explicit EntityBufferOf(EntityBuffer buffer) : EntityBuffer(std::move(buffer)) {}

    T operator[](int index) const { return Slot(index).template As<T>(); }
    void Set(int index, const T& element) { Slot(index).template As<T>() = element; }
    void Append(const T& element) { AppendBoxed(Value::Borrow(element)); }
};

} // namespace Engine
