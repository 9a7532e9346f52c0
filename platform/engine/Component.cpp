/*
 * Connects a component to its world: enabling, delayed calls and coroutines are checked here, then
 * passed to the world or its scheduler. The default frame and contact callbacks do no work of
 * their own but mark the class, so that later passes can leave its components out. Published
 * operations are looked up by name in the class's ClassInfo.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Slabs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

void* Component::operator new(std::size_t size) { return slabs::Allocate(size); }
void Component::operator delete(void* p, std::size_t size) { slabs::Free(p, size); }

// Reached only when the class does not define the callback: the world drops it from that pass.
void Component::Update() {
    // The mark is on the ClassInfo, so one call drops every instance of the class. An override
    // must therefore not call this base version.
    class_->skipUpdate = true;
    // FramePasses::Run compares this count before and after its loop and sweeps its list only when
    // it changed.
    ++ClassInfo::skipMarks;
}
void Component::FixedUpdate() {
    class_->skipFixedUpdate = true;
    ++ClassInfo::skipMarks;
}
void Component::LateUpdate() {
    class_->skipLateUpdate = true;
    ++ClassInfo::skipMarks;
}

void Component::OnTriggerEnter(Collider&) { class_->MarkSkipped(ContactCallback::TriggerEnter); }
void Component::OnTriggerStay(Collider&) { class_->MarkSkipped(ContactCallback::TriggerStay); }
void Component::OnTriggerExit(Collider&) { class_->MarkSkipped(ContactCallback::TriggerExit); }
void Component::OnCollisionEnter(const Collision&) { class_->MarkSkipped(ContactCallback::CollisionEnter); }
void Component::OnCollisionStay(const Collision&) { class_->MarkSkipped(ContactCallback::CollisionStay); }
void Component::OnCollisionExit(const Collision&) { class_->MarkSkipped(ContactCallback::CollisionExit); }

bool Component::CompareTag(std::string_view tag) const { return gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or under an inactive object only the wish is recorded; there is nothing running
    // to start or stop.
    if (!Awoken(life_) || !gameObject->ActiveInHierarchy()) return;
    World& w = gameObject->world();
    if (enabled)
        w.Activate(*this);
    else
        w.Deactivate(*this);
}

bool Component::CallOperation(const std::string& operation, const OpArg& arg) {
    const OperationInfo* op = class_->FindOperation(operation);
    if (!op) return false;
    // An argument of the wrong kind is logged but still returns true below: the result says
    // whether the name exists, not whether the call ran.
    if (!op->call(*this, arg))
        Debug::LogError(class_->name + "." + operation + " takes " + ArgKindName(op->kind) +
                        "; the call was skipped");
    return true;
}

// Passes interval 0, which is why InvokeRepeating rejects only negative intervals.
void Component::Invoke(const std::string& operation, float delay) { InvokeRepeating(operation, delay, 0); }

void Component::InvokeRepeating(const std::string& operation, float delay, float interval) {
    if (!class_->FindOperation(operation)) {
        Debug::LogError("Invoke: " + class_->name + " has no operation named " + operation);
        return;
    }
    if (interval < 0) {
        Debug::LogError("InvokeRepeating: " + class_->name + "." + operation + " needs an interval above 0");
        return;
    }
    // Stored as an absolute time: a delay of 2.5 at time 10 is due at 12.5.
    gameObject->world().scheduler_.Schedule(*this, operation, Time::timeAsDouble() + delay, interval);
}

void Component::CancelInvoke() { gameObject->world().scheduler_.Cancel(*this); }

void Component::CancelInvoke(const std::string& operation) { gameObject->world().scheduler_.Cancel(*this, operation); }

bool Component::IsInvoking() const { return gameObject->world().scheduler_.IsInvoking(*this); }

bool Component::IsInvoking(const std::string& operation) const {
    return gameObject->world().scheduler_.IsInvoking(*this, operation);
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    return gameObject->world().StartCoroutine(*this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
    auto run = handle.Run();
    // Handles of ended runs, or of runs another component started, are ignored.
    if (!run || run->owner != this || run->stopped) return;
    gameObject->world().scheduler_.Stop(run);
}

void Component::StopAllCoroutines() { gameObject->world().scheduler_.StopAll(*this); }
