// The moments of a bot's run worth a picture (the menu, the tutorial, a
// fight, the flying car...): each named once, due a little after it began so
// the picture shows it under way. The program draws one when it falls due.
#pragma once
#include <set>
#include <string>
#include <vector>

class Moments {
public:
    // `name` falls due at `at` (unscaled seconds), unless it was marked before.
    void Mark(const std::string& name, double at) {
        if (marked_.insert(name).second) due_.push_back({name, at});
    }
    // The first moment due by `now`, taken; empty when none is.
    std::string Take(double now) {
        for (size_t i = 0; i < due_.size(); ++i)
            if (due_[i].at <= now) {
                std::string name = due_[i].name;
                due_.erase(due_.begin() + static_cast<long>(i));
                return name;
            }
        return "";
    }

private:
    struct Due {
        std::string name;
        double at;
    };
    std::set<std::string> marked_;
    std::vector<Due> due_;
};
