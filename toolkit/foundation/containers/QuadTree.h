#pragma once

#include "toolkit/foundation/containers/Pool.h"
#include "toolkit/foundation/containers/QuadTreeNode.h"
#include "toolkit/foundation/drawing/DebugDrawUtils.h"
#include "toolkit/foundation/drawing/GizmosUtils.h"
#include "toolkit/foundation/math/VectorMath.h"

#include <concepts>

namespace OrvantaTools {

/// A region quad tree whose root grows outwards to take in every item, with nodes of class `TNode`. A
/// concrete tree supplies `GetPos`, `Contains` and `CreateNode()`; `QuadTree<TItem>` is the one for plain
/// nodes. Nodes come from a pool and go back to it with `Clear`.
template <class TItem, class TNode = void>
class QuadTree : public QuadTreeNode<TItem>::QuadTree {
    static_assert(std::derived_from<TNode, QuadTreeNode<TItem>>, "a quad tree's nodes are QuadTreeNodes");
    using Node = QuadTreeNode<TItem>;

protected:
    int startNodeCapacity; ///< How many items a new node has room for.
    std::unique_ptr<TNode> root;

    /// A new node, bound to this tree, for the pool.
    virtual std::unique_ptr<TNode> CreateNode() = 0;

public:
    /// The pool starts with `nodesPoolItemsCount` nodes. `CreateNode()` makes them, when the pool is first
    /// used, and every node needed beyond them.
    QuadTree(float minHalfWidth, int nodesPoolItemsCount, int startNodeCapacity)
        : Node::QuadTree(minHalfWidth), startNodeCapacity(startNodeCapacity),
          nodesToMake(std::max(nodesPoolItemsCount, 0)) {}

    /// The nodes that are not in use, and how many were ever made.
    Pool<std::unique_ptr<TNode>>& nodesPool() {
        // The concrete tree's `CreateNode()` cannot be called while the base is being built.
        for (; nodesToMake > 0; --nodesToMake)
            nodesPool_.Return(nodesPool_.Create());
        return nodesPool_;
    }

    /// Stores the item, again if it is there already. `ArgumentError` when its position is not finite, or
    /// when no finite square contains it.
    void Add(TItem item) {
        const Vector2 pos = this->GetPos(item);
        if (!Utils::IsSane(pos))
            throw ArgumentError("a quad tree takes only items at finite positions");
        if (!root)
            root =
                CreateNode({}, std::max(std::abs(pos.x), std::abs(pos.y)) * 1.97f + this->minHalfWidth() * 4);
        while (!this->Contains(*root, item))
            root = CreateParent(std::move(root), pos);
        root->Add(pos, std::move(item));
    }

    /// Looks only along the path of the item's present position. No node is released.
    void Remove(const TItem& item) {
        if (root)
            root->Remove(this->GetPos(item), item);
    }

    void Clear() {
        if (root)
            DestroyNode(std::move(root));
    }

    /// The items nearer to `pos` than `r`. Do not change the tree during a walk.
    LazySequence<TItem> GetCloseItems(Vector2 pos, float r) const {
        return LazySequence<TItem>([=, this] { return WalkClose(pos, r); });
    }

    /// Walks depth first. A node that meets `openingCondition` reports its items and then has its children
    /// walked; any other is reported as closed. `InvalidOperationError` when `onItemFound` changes the number
    /// of items of the node being reported.
    void IteratePartialOpening(auto onClosedNodeFound, auto onItemFound, auto openingCondition) {
        Visit(root.get(), [&](TNode& node) {
            if (!Utils::Call(openingCondition, node)) {
                Utils::Call(onClosedNodeFound, node);
                return false;
            }
            for (std::size_t i = 0, count = node.items.size(); i < count; ++i) {
                Utils::Call(onItemFound, TItem(node.items[i]));
                if (node.items.size() != count)
                    throw InvalidOperationError("the quad tree changed while it was being walked");
            }
            return true;
        });
    }

    /// Draws the outlines of the nodes and a cross for each item, on the plane that `transform` maps to.
    void DebugDraw(bool drawQuads, bool drawItems, auto transform, float vertexSize, Color quadColor,
                   Color itemColor) {
        Visit(root.get(), [&](TNode& node) {
            if (drawQuads) {
                const auto corner = [&](float x, float y) -> Vector3 {
                    return Utils::Call(transform, node.center + Vector2(x, y) * node.halfWidth);
                };
                const Vector3 corners[] = {corner(1, 1), corner(1, -1), corner(-1, 1), corner(-1, -1)};
                for (const auto& [from, to] : {std::pair(0, 1), {1, 3}, {3, 2}, {2, 0}})
                    GizmosUtils::DrawLine(corners[from], corners[to], vertexSize * 0.1f, quadColor);
            }
            if (drawItems)
                for (const TItem& item : node.items)
                    DebugDrawUtils::DrawCross(Utils::Call(transform, this->GetPos(item)), vertexSize,
                                              itemColor);
            return true;
        });
    }

    /// A node of twice the width, reaching towards `itemPos`, that takes over `currQuad` as one quarter.
    /// When it throws, `currQuad` stays with the caller.
    std::unique_ptr<TNode> CreateParent(std::unique_ptr<TNode>&& currQuad, Vector2 itemPos) {
        const float step = currQuad->halfWidth;
        std::unique_ptr<TNode> parent = CreateNode(StepTowards(currQuad->center, itemPos, step), step + step);
        const QuadPos quarter = parent->GetChildQuadPos(currQuad->center);
        parent->slot(quarter) = std::move(currQuad);
        return parent;
    }

    Node& CreateChild(Node& node, Vector2 pos) override {
        typename Node::Child& slot = node.slot(node.GetChildQuadPos(pos));
        slot = CreateNode(StepTowards(node.center, pos, node.childHalfWidth()), node.childHalfWidth());
        return *slot;
    }

    /// `InvalidCastError` at a child that is no `TNode`.
    void ClearChildren(Node& node) override {
        for (typename Node::Child& child : node.children) {
            if (!child)
                continue;
            if (!dynamic_cast<TNode*>(child.get()))
                throw InvalidCastError("a node of the quad tree is not of the tree's node class");
            DestroyNode(std::unique_ptr<TNode>(static_cast<TNode*>(child.release())));
        }
    }

private:
    static Vector2 StepTowards(Vector2 from, Vector2 to, float step) {
        return from + Vector2(to.x > from.x ? step : -step, to.y > from.y ? step : -step);
    }

    /// Goes on into the children of each node for which `open` answers true.
    static void Visit(Node* start, const auto& open) {
        if (TNode* node = dynamic_cast<TNode*>(start); node && open(*node))
            for (const typename Node::Child& child : node->children)
                Visit(child.get(), open);
    }

    Walk<TItem> WalkClose(Vector2 pos, float r) const {
        if (root)
            for (const TItem& item : root->GetCloseItems(pos, r))
                co_yield item;
    }

    std::unique_ptr<TNode> CreateNode(Vector2 center, float halfWidth) {
        if (!Utils::IsSane(center) || !Utils::IsSane(halfWidth))
            throw ArgumentError("the quad tree cannot grow far enough to contain the item");
        std::unique_ptr<TNode> node = nodesPool().Get();
        node->Init(center, halfWidth);
        return node;
    }

    void DestroyNode(std::unique_ptr<TNode> node) {
        node->Clear();
        nodesPool().Return(std::move(node));
    }

    int nodesToMake;
    Pool<std::unique_ptr<TNode>> nodesPool_{0, [this] { return CreateNode(); }};
};

/// A quad tree of plain nodes, with room for 100 of them from the start and for 2 items in each new one.
template <class TItem>
class QuadTree<TItem, void> : public QuadTree<TItem, QuadTreeNode<TItem>> {
protected:
    explicit QuadTree(float minHalfWidth) : QuadTree<TItem, QuadTreeNode<TItem>>(minHalfWidth, 100, 2) {}

    std::unique_ptr<QuadTreeNode<TItem>> CreateNode() override {
        return std::make_unique<QuadTreeNode<TItem>>(*this, this->startNodeCapacity);
    }
};

} // namespace OrvantaTools
