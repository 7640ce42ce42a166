#pragma once

#include "engine/core/Math.h"
#include "toolkit/foundation/math/NumberMath.h"
#include "toolkit/foundation/sequences/LazySequence.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace OrvantaTools {

/// A child's slot. A capital says that the coordinate is greater than that of the parent's centre.
enum class QuadPos { XY, Xy, xY, xy };

/// One square of a `QuadTree`. Derive from it to keep more data in each node.
template <class TItem>
class QuadTreeNode {
public:
    using Child = std::unique_ptr<QuadTreeNode>;

    /// What a node asks of the tree that owns it.
    class QuadTree {
    public:
        QuadTree(const QuadTree&) = delete;
        virtual ~QuadTree() = default;

        /// A node does not split into children that would be narrower than this.
        float minHalfWidth() const { return minHalfWidth_; }

        virtual QuadTreeNode& CreateChild(QuadTreeNode& node, Vector2 pos) = 0;
        virtual Vector2 GetPos(const TItem& item) const = 0;
        /// Queries are exact as long as this accepts only items whose position lies inside the node's square.
        virtual bool Contains(const QuadTreeNode& node, const TItem& item) const = 0;
        virtual void ClearChildren(QuadTreeNode& node) = 0;

    protected:
        explicit QuadTree(float minHalfWidth) { setMinHalfWidth(minHalfWidth); }

        /// `ArgumentError` unless it is above 0.
        void setMinHalfWidth(float value) {
            if (!(value > 0))
                throw ArgumentError("the least half width of a quad tree must be above 0");
            minHalfWidth_ = value;
        }

    private:
        float minHalfWidth_ = 0;
    };

    std::vector<TItem> items;      ///< In the order of adding.
    std::array<Child, 4> children; ///< By `QuadPos`; a slot may be empty.
    Vector2 center;
    float halfWidth = 0;

    QuadTreeNode(QuadTree& quadTree, int itemsStartCapacity) : quadTree(quadTree) {
        items.reserve(std::max(itemsStartCapacity, 0));
    }
    virtual ~QuadTreeNode() = default;

    /// Called each time the node is taken from the pool.
    virtual void Init(Vector2 center, float halfWidth) {
        this->center = center;
        this->halfWidth = halfWidth;
    }

    Child& slot(QuadPos pos) { return children[static_cast<int>(pos)]; }
    Child& XY() { return slot(QuadPos::XY); }
    Child& Xy() { return slot(QuadPos::Xy); }
    Child& xY() { return slot(QuadPos::xY); }
    Child& xy() { return slot(QuadPos::xy); }
    float childHalfWidth() const { return halfWidth * 0.5f; }
    bool hasChildren() const { return !std::ranges::all_of(children, Utils::IsMissing<Child>); }

    /// The border does not belong to the square.
    bool Contains(Vector2 pos) const {
        return std::abs(pos.x - center.x) < halfWidth && std::abs(pos.y - center.y) < halfWidth;
    }
    QuadPos GetChildQuadPos(Vector2 pos) const {
        return static_cast<QuadPos>((pos.x > center.x ? 0 : 2) + (pos.y > center.y ? 0 : 1));
    }
    QuadTreeNode* GetChild(Vector2 pos) { return slot(GetChildQuadPos(pos)).get(); }

    void Clear() {
        items.clear();
        quadTree.ClearChildren(*this);
    }

    /// Stores the item at the deepest node on the path of `itemPos` that contains it.
    void Add(Vector2 itemPos, TItem item) {
        if (!isMinimum()) {
            QuadTreeNode* existing = GetChild(itemPos);
            QuadTreeNode& child = existing ? *existing : quadTree.CreateChild(*this, itemPos);
            if (quadTree.Contains(child, item))
                return child.Add(itemPos, std::move(item));
        }
        items.push_back(std::move(item));
    }

    /// Removes the first equal item on the path of `itemPos`, if any.
    void Remove(Vector2 itemPos, const TItem& item) {
        if (const auto found = std::ranges::find(items, item); found != items.end())
            items.erase(found);
        else if (QuadTreeNode* child = GetChild(itemPos))
            child->Remove(itemPos, item);
    }

    /// The items that are not missing, depth first, a node's own before those of its children.
    LazySequence<TItem> GetAllItems() const {
        return LazySequence<TItem>([this] { return WalkAll(); });
    }

    /// The items nearer to `pos` than `r`, in the order of `GetAllItems`.
    LazySequence<TItem> GetCloseItems(Vector2 pos, float r) const {
        return LazySequence<TItem>([=, this] { return WalkClose(pos, r); });
    }

private:
    static float SqrDistance(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b); }

    /// Of a circle around the centre that covers the whole square.
    float boundingRadius() const { return halfWidth * 1.415f; }
    bool isMinimum() const { return childHalfWidth() < quadTree.minHalfWidth(); }

    Walk<TItem> WalkAll() const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!Utils::IsMissing(items[i]))
                co_yield TItem(items[i]);
        for (const Child& child : children)
            if (child)
                for (const TItem& item : child->GetAllItems())
                    co_yield item;
    }

    Walk<TItem> WalkClose(Vector2 pos, float r) const {
        const float sqrDistance = SqrDistance(center, pos);
        if (sqrDistance > Utils::Sqr(r + boundingRadius()))
            co_return;
        if (sqrDistance < Utils::Sqr(std::max(r - boundingRadius(), 0.f))) {
            for (const TItem& item : GetAllItems())
                co_yield item;
            co_return;
        }
        for (std::size_t i = 0; i < items.size(); ++i)
            if (SqrDistance(quadTree.GetPos(items[i]), pos) < r * r)
                co_yield TItem(items[i]);
        for (const Child& child : children)
            if (child)
                for (const TItem& item : child->GetCloseItems(pos, r))
                    co_yield item;
    }

    QuadTree& quadTree;
};

} // namespace OrvantaTools
