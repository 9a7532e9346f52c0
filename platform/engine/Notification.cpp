/*
 * Keeps handlers in subscription order under rising ids, and lets them change the list while it is
 * being raised.
 */
#include "platform/engine/Notification.h"

#include <algorithm>

int Notification::Subscribe(Handler handler, const void* owner) {
    handlers_.push_back({nextId_, owner, std::move(handler)});
    return nextId_++;
}

void Notification::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

// Null matches every handler that was subscribed without an owner.
void Notification::UnsubscribeOwner(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
}

void Notification::Raise() {
    // Ids rather than iterators, because a handler may add or remove entries and so shift the
    // vector; one subscribed during the raise waits for the next.
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (auto& e : handlers_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers_.end()) continue;
        Handler h = it->handler;  // the handler may unsubscribe itself
        h();
    }
}
