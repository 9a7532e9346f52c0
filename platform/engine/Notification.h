// A notification without arguments: subscribe, unsubscribe, has listeners, raise.
#pragma once
#include <functional>
#include <vector>

class Notification {
public:
    using Handler = std::function<void()>;

    // Returns an id that Unsubscribe takes. An owner lets one call remove all of its handlers.
    int Subscribe(Handler handler, const void* owner = nullptr);
    void Unsubscribe(int id);
    void UnsubscribeOwner(const void* owner);
    bool HasListeners() const { return !handlers_.empty(); }
    // Calls every handler subscribed when the raise began, in subscription order;
    // one removed by an earlier handler is skipped.
    void Raise();
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        int id;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};
