// Stock fonts, icons and cursors: objects that live as long as the process.
#include "platform/ui/resources.hpp"

#include <map>
#include <memory>

#include "platform/kernel/error.hpp"
#include "platform/kernel/process.hpp"

namespace win {

namespace {

struct StockFont {
    int object;
    ui::FontFacts facts;
};

// The system's stock fonts by size and pitch: the fixed ones a terminal cell, the proportional
// ones the small dialog face.
constexpr StockFont kStockFonts[] = {
    {OEM_FIXED_FONT, {true, 12, 400}},    {ANSI_FIXED_FONT, {true, 13, 400}},
    {ANSI_VAR_FONT, {false, 13, 400}},    {SYSTEM_FONT, {false, 16, 700}},
    {SYSTEM_FIXED_FONT, {true, 15, 400}}, {DEFAULT_GUI_FONT, {false, 13, 400}},
};

struct Icon {
    const ui::IconImage* image;  // null for the system's icon, which has no picture here
};

struct Resources {
    std::map<WORD, std::unique_ptr<Icon>> programIcons;
    Icon systemIcon{nullptr};
    int arrow = 0;  // its address is the arrow cursor's handle
};

Resources& Store() {
    static auto* resources = new Resources;
    return *resources;
}

WORD IdOf(const char* name) {
    return IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) : 0;
}

}  // namespace

HGDIOBJ GetStockObject(int object) {
    for (const StockFont& f : kStockFonts) {
        if (f.object == object) return reinterpret_cast<HGDIOBJ>(const_cast<StockFont*>(&f));
    }
    return nullptr;
}

HICON LoadIconA(HINSTANCE module, const char* name) {
    Resources& r = Store();
    const WORD id = IdOf(name);
    if (module == nullptr && id == IDI_APPLICATION) return reinterpret_cast<HICON>(&r.systemIcon);
    if (module == GetModuleHandleA(nullptr) && id != 0) {
        auto found = r.programIcons.find(id);
        if (found != r.programIcons.end()) return reinterpret_cast<HICON>(found->second.get());
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HCURSOR LoadCursorA(HINSTANCE module, const char* name) {
    if (module == nullptr && IdOf(name) == IDC_ARROW) {
        return reinterpret_cast<HCURSOR>(&Store().arrow);
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

namespace ui {

bool AddIconResource(WORD id, const IconImage* image) {
    Store().programIcons[id] = std::make_unique<Icon>(Icon{image});
    return true;
}

const IconImage* IconImageOf(HICON icon) {
    for (const auto& [id, held] : Store().programIcons) {
        if (reinterpret_cast<HICON>(held.get()) == icon) return held->image;
    }
    return nullptr;
}

namespace detail {

bool FontFactsOf(HFONT font, FontFacts* facts) {
    for (const StockFont& f : kStockFonts) {
        if (reinterpret_cast<HGDIOBJ>(const_cast<StockFont*>(&f)) == font) {
            *facts = f.facts;
            return true;
        }
    }
    return false;
}

}  // namespace detail

}  // namespace ui

}  // namespace win
