/*
 * Turns a JSON data file into a list of items, and colour strings into colours. Load reads the
 * whole file, parses it through the members bound in Describe and then corrects the proportions.
 * Callers learn of a failure only from the log and an empty Items list. ParseColor is separate:
 * Load leaves the colour strings as text.
 */
#include "frontend/ItemCatalog.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/services/Application.h"

void ItemEntry::Describe(JsonRecord<ItemEntry>& r) {
    // The quoted names are the keys used in the data files, so renaming one means changing the
    // files too.
    r.Member("Index", &ItemEntry::Index)
        .Member("Name", &ItemEntry::Name)
        .Member("Power", &ItemEntry::Power)
        .Member("Damage", &ItemEntry::Damage)
        .Member("Range", &ItemEntry::Range)
        .Member("Reload", &ItemEntry::Reload)
        .Member("Speed", &ItemEntry::Speed)
        .Member("Handling", &ItemEntry::Handling)
        .Member("Braking", &ItemEntry::Braking)
        .Member("Fuel", &ItemEntry::Fuel)
        .Member("Key", &ItemEntry::Key)
        .Member("OverRideKeyIndexing", &ItemEntry::OverRideKeyIndexing)
        .Member("UnlockPrice", &ItemEntry::UnlockPrice)
        .Member("DefaultUnlockedItem", &ItemEntry::DefaultUnlockedItem)
        .Member("BodyColor", &ItemEntry::BodyColor)
        .Member("TrimColor", &ItemEntry::TrimColor)
        .Member("AccentColor", &ItemEntry::AccentColor)
        .Member("Height", &ItemEntry::Height)
        .Member("Width", &ItemEntry::Width)
        .Member("Parts", &ItemEntry::Parts);
}

ItemCatalog ItemCatalog::Load(const std::string& fileName) {
    std::filesystem::path file = Application::dataPath() / "frontend" / fileName;
    std::ifstream in(file);
    if (!in) {
        Debug::LogError("Item catalog " + file.string() + " cannot be read: the screen has no items");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    JsonResult<ItemCatalog> read = JsonUtility::FromJson<ItemCatalog>(text.str());
    if (!read) {
        Debug::LogError("Item catalog " + file.string() + " is broken (" + read.error + "): the screen has no items");
        return {};
    }
    // Proportions far outside the standard body would hide the model or fill the screen.
    for (ItemEntry& item : read.value.Items) {
        // Written as a negated range so that NaN, which fails both comparisons, also becomes 1.
        // The limits themselves are out: 0.5 becomes 1, 1.8 stays.
        if (!(item.Height > 0.5f && item.Height < 2.0f)) item.Height = 1;
        if (!(item.Width > 0.5f && item.Width < 2.0f)) item.Width = 1;
    }
    return read.value;
}

Color ParseColor(const std::string& text, Color fallback) {
    // The short form "#fff" has four characters and so gives the fallback.
    if (text.size() != 7 || text[0] != '#') return fallback;
    unsigned value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return fallback;
        // Each digit shifts the earlier ones up four bits: "#ff8000" ends as 0xff8000.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // For 0xff8000 the bytes are 255, 128 and 0, giving about (1, 0.5, 0) with full alpha.
    return Color(((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f, 1);
}
