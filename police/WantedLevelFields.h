// The hub's wanted-level settings, set when the hub is constructed.
#pragma once

struct WantedLevelFields {
    bool activateWantedSystem = true;
    int MaximumNumberOfPoliceCars = 2;
};
