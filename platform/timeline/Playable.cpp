/*
 * Implements the playable handles and the graph that owns their nodes. A handle is a bare pointer
 * to a node, so copies share its state; on an empty handle reads give zero or empty and writes do
 * nothing. SetInputCount keeps inputs and weights the same length, which lets one bounds check
 * serve both.
 */
#include "platform/timeline/Playable.h"

int Playable::GetInputCount() const { return node_ ? static_cast<int>(node_->inputs.size()) : 0; }

Playable Playable::GetInput(int index) const {
    if (!node_ || index < 0 || index >= GetInputCount()) return {};
    return Playable(node_->inputs[static_cast<size_t>(index)]);
}

float Playable::GetInputWeight(int index) const {
    if (!node_ || index < 0 || index >= GetInputCount()) return 0;
    return node_->weights[static_cast<size_t>(index)];
}

void Playable::SetInputWeight(int index, float weight) {
    if (!node_ || index < 0 || index >= GetInputCount()) return;
    node_->weights[static_cast<size_t>(index)] = weight;
}

void Playable::SetInputCount(int count) {
    if (!node_ || count < 0) return;
    // Shrinking drops the last connections; growing adds unconnected inputs of weight 0.
    node_->inputs.resize(static_cast<size_t>(count), nullptr);
    node_->weights.resize(static_cast<size_t>(count), 0.0f);
}

void Playable::ConnectInput(int index, Playable input, float weight) {
    if (!node_ || index < 0) return;
    // Connecting index 2 on a node without inputs makes 3, with 0 and 1 left empty.
    if (index >= GetInputCount()) SetInputCount(index + 1);
    node_->inputs[static_cast<size_t>(index)] = input.node_;
    node_->weights[static_cast<size_t>(index)] = weight;
}

double Playable::GetTime() const { return node_ ? node_->time : 0; }
void Playable::SetTime(double time) {
    if (node_) node_->time = time;
}
double Playable::GetDuration() const { return node_ ? node_->duration : 0; }
void Playable::SetDuration(double duration) {
    if (node_) node_->duration = duration;
}

PlayableBehaviour* Playable::GetBehaviour() const { return node_ ? node_->behaviour.get() : nullptr; }

Playable PlayableGraph::Create(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount) {
    auto node = std::make_unique<PlayableNode>();
    node->behaviour = std::move(behaviour);
    // Taken before the move empties node; the node itself stays in place when nodes_ grows, so
    // handles remain valid.
    Playable p(node.get());
    nodes_.push_back(std::move(node));
    p.SetInputCount(inputCount);
    return p;
}
