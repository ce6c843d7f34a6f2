/*
 * Works out expanded entity lengths by a depth-first walk over the references that each
 * declaration recorded. Finished sizes are stored and not worked out again, so all declarations
 * have to come before the first sizeOf. A reference to an undeclared name, or to one still being
 * visited, adds nothing.
 */
#include "utils/handlers/EntitySizes.h"

void EntitySizes::declare(const QString& name, const QString& value) {
    Node& node = nodes_[name];
    node.ownLength = std::max(node.ownLength, qint64(value.size()));
    forEachReference(value, marker_, [&](const QString& ref, qsizetype length) { node.refs.append({ref, length}); });
}

qint64 EntitySizes::sizeOf(const QString& name) {
    if (auto known = sizes_.constFind(name); known != sizes_.constEnd())
        return *known;
    std::vector<Frame> stack;
    enter(stack, name);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.node->refs.size()) {
            const Ref& ref = top.node->refs[top.next++];
            if (auto known = sizes_.constFind(ref.name); known != sizes_.constEnd())
                grow(top, *known, ref.length);
            else if (contains(ref.name) && !visiting_.contains(ref.name)) {
                // Stored before enter, whose push_back may move the frames and leave top dangling.
                top.pendingLength = ref.length;
                enter(stack, ref.name);
            }
            continue;
        }
        const qint64 size = top.size;
        sizes_.insert(top.name, size);
        visiting_.remove(top.name);
        stack.pop_back();
        if (!stack.empty())
            grow(stack.back(), size, stack.back().pendingLength);
    }
    return sizes_.value(name);
}

// The name must be declared, as the lookup result is used unchecked.
void EntitySizes::enter(std::vector<Frame>& stack, const QString& name) {
    const Node* node = &*nodes_.constFind(name);
    visiting_.insert(name);
    stack.push_back({name, node, 0, std::min(cap_, node->ownLength), 0});
}

// A reference grows its entity by what it stands for beyond its own text, never shrinks it: a name
// declared twice adds up the references of both values.
void EntitySizes::grow(Frame& frame, qint64 child, qsizetype refLength) const {
    // With padding 2, a child of 10 behind the 4 characters "&ab;" adds 8.
    frame.size = std::min(cap_, frame.size + std::max<qint64>(0, child + padding_ - refLength));
}
