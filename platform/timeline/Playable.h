// The run-time graph a director builds from a timeline: one playable per clip
// (its behaviour made by the clip's asset) feeding, with a weight per input,
// one mixer playable per track (made by the track).
//
// A custom clip's asset creates its behaviour:
//   Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override {
//       auto playable = ScriptPlayable<MyBehaviour>::Create(graph);
//       playable.GetBehaviour()->text = text;
//       return playable;
//   }
// and a custom track its mixer:
//   Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount) override {
//       return ScriptPlayable<MyMixer>::Create(graph, inputCount);
//   }
// The mixer's ProcessFrame reads playable.GetInputWeight(i) and
// playable.GetInput(i).GetBehaviour<MyBehaviour>() and the bound object.
#pragma once
#include <memory>
#include <vector>

class Object;
class Playable;
class PlayableGraph;

// What the director tells a behaviour about the frame being evaluated.
struct FrameData {
    float deltaTime = 0;  // seconds of timeline time since the last evaluation
    float weight = 1;     // this playable's own input weight (1 for mixers)
    double time = 0;      // the director's time
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(Playable& playable) {}
    virtual void OnGraphStop(Playable& playable) {}
    // A clip's behaviour starts playing when the director's time enters its
    // clip, and pauses when it leaves it or the director stops. Mixers play
    // while the director plays.
    virtual void OnBehaviourPlay(Playable& playable, const FrameData& info) {}
    virtual void OnBehaviourPause(Playable& playable, const FrameData& info) {}
    virtual void PrepareFrame(Playable& playable, const FrameData& info) {}
    // Every evaluation: clips inside their time first, then the track's mixer,
    // with the track's bound object as playerData (null when unbound or destroyed).
    virtual void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) {}
};

struct PlayableNode {
    std::unique_ptr<PlayableBehaviour> behaviour;  // null for a plain playable
    std::vector<PlayableNode*> inputs;
    std::vector<float> weights;
    double time = 0;      // local time: seconds into the clip
    double duration = 0;
    bool playing = false;
};

// A handle on a node of a graph; empty when default-made. It stays valid while its graph lives.
class Playable {
public:
    Playable() = default;
    explicit Playable(PlayableNode* node) : node_(node) {}

    bool IsValid() const { return node_ != nullptr; }
    int GetInputCount() const;
    // An input, or an empty handle for an index out of range.
    Playable GetInput(int index) const;
    // 0 for an index out of range.
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);
    void SetInputCount(int count);
    // Connects a playable as input `index` (growing the inputs when needed).
    void ConnectInput(int index, Playable input, float weight = 0);
    double GetTime() const;
    void SetTime(double time);
    double GetDuration() const;
    void SetDuration(double duration);

    PlayableBehaviour* GetBehaviour() const;
    template <class T>
    T* GetBehaviour() const {
        return dynamic_cast<T*>(GetBehaviour());
    }
    PlayableNode* node() const { return node_; }
    friend bool operator==(const Playable& a, const Playable& b) { return a.node_ == b.node_; }

protected:
    PlayableNode* node_ = nullptr;
};

class PlayableGraph {
public:
    PlayableGraph() = default;
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    // A new node with a behaviour (or none) and a number of empty inputs.
    Playable Create(std::unique_ptr<PlayableBehaviour> behaviour, int inputCount = 0);
    int GetPlayableCount() const { return static_cast<int>(nodes_.size()); }

private:
    std::vector<std::unique_ptr<PlayableNode>> nodes_;
};

// A playable whose behaviour is a T.
template <class T>
class ScriptPlayable : public Playable {
public:
    ScriptPlayable() = default;
    explicit ScriptPlayable(Playable p) : Playable(p.GetBehaviour<T>() ? p.node() : nullptr) {}

    static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0) {
        return ScriptPlayable(graph.Create(std::make_unique<T>(), inputCount));
    }
    T* GetBehaviour() const { return Playable::GetBehaviour<T>(); }
};
