/*
 * Converts between key codes and their names through one table indexed by the code's number.
 * Reading a name tries the table, then a short alias list, then a lone digit, and gives
 * KeyCode::None when nothing fits.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace {
// Entry i names the key whose value is i, so the order must follow the enum. A forgotten entry
// still compiles and leaves a null pointer at the end of the array.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts for bytes above
    // 127.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

const char* KeyName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    // The short names keyboards print on their keys.
    struct Alias {
        const char* name;
        KeyCode key;
    };
    static constexpr Alias aliases[] = {{"enter", KeyCode::Return}, {"esc", KeyCode::Escape},
                                        {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow},
                                        {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
                                        {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift}};
    for (const Alias& a : aliases)
        if (SameIgnoringCase(name, a.name)) return a.key;
    // The table spells digits as Alpha0 to Alpha9, so a bare "7" becomes Alpha0 + 7; this needs
    // the ten codes to be consecutive.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return KeyCode::None;
}
