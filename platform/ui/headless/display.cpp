// The headless display: a mirror of what the layer reports, and a script of input steps.
#include "platform/ui/headless/display.hpp"

#include <algorithm>

#include "platform/kernel/code_page.hpp"
#include "platform/ui/box_text.hpp"
#include "platform/ui/headless/message_boxes.hpp"
#include "platform/ui/window.hpp"

namespace win::headless {

// Each 16-bit unit becomes exactly one byte, so the result is as long as the input.
std::string Narrow(std::u16string_view text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) narrow += static_cast<char>(Cp1252FromWide(c));
    return narrow;
}

// Steps only pile up here; WaitForInput runs one per call, in order. Returning *this lets a test
// chain them.
Display& Display::Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Display& Display::Click(int id) {
    // The control is looked up when the step runs, not when it is scripted, so a step can aim at a
    // control the program makes later. The result of the ui call is ignored.
    return Then([this, id] { ui::Click(Control(id)); });
}

Display& Display::Choose(int id, int index) {
    return Then([this, id, index] { ui::ChooseListItem(Control(id), index); });
}

Display& Display::DoubleClick(int id, int index) {
    return Then([this, id, index] { ui::DoubleClickListItem(Control(id), index); });
}

Display& Display::CancelSelection(int id) {
    return Then([this, id] { ui::CancelListSelection(Control(id)); });
}

Display& Display::Focus(int id) {
    // Id 0 stands for the main window itself.
    return Then([this, id] { ui::MoveFocus(id == 0 ? MainWindow() : Control(id)); });
}

Display& Display::Key(WORD virtualKey, unsigned modifiers) {
    // No window is captured: the key goes to whatever has the focus when the loop takes it.
    return Then([virtualKey, modifiers] { ui::PressKey(virtualKey, modifiers); });
}

Display& Display::Resize(int width, int height) {
    return Then([this, width, height] { ui::ResizeClient(MainWindow(), width, height); });
}

Display& Display::Pick(WORD command) {
    return Then([this, command] { ui::PickMenuItem(MainWindow(), command); });
}

Display& Display::Close() {
    return Then([this] { ui::PressCloseBox(MainWindow()); });
}

Display& Display::Answer(int answer) {
    // The search runs newest first, so among nested boxes the innermost still open is answered.
    // With boxes A open, B closed and C open, C gets the answer. With none open, the step does
    // nothing. The record is updated before the layer hears the answer.
    return Then([this, answer] {
        for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
            if (box->open) {
                box->open = false;
                box->answer = answer;
                ui::AnswerMessageBox(box->id, answer);
                return;
            }
        }
    });
}

// Answers are consumed one per box, in the order the boxes open, starting again from the first.
void Display::AnswerBoxesWith(std::vector<int> answers) {
    boxAnswers_ = std::move(answers);
    nextBoxAnswer_ = 0;
}

const WindowState* Display::State(HWND window) const {
    auto found = windows_.find(window);
    return found != windows_.end() ? &found->second : nullptr;
}

WindowState* Display::Mutable(HWND window) {
    auto found = windows_.find(window);
    return found != windows_.end() ? &found->second : nullptr;
}

// order_ and windows_ gain and lose the same handles together, so at() finds each one. Once the
// first top-level window is destroyed, the next one still alive becomes the main window.
HWND Display::MainWindow() const {
    for (HWND h : order_) {
        if (windows_.at(h).parent == nullptr) return h;
    }
    return nullptr;
}

// Only direct children of the main window count; the first in creation order with the id wins.
// Without a main window the result is null.
HWND Display::Control(int id) const {
    const HWND main = MainWindow();
    for (HWND h : order_) {
        const WindowState& w = windows_.at(h);
        if (main != nullptr && w.parent == main && w.id == id) return h;
    }
    return nullptr;
}

std::string Display::Text(int id) const {
    const WindowState* w = State(id == 0 ? MainWindow() : Control(id));
    return w != nullptr ? Narrow(w->text) : std::string();
}

std::vector<std::string> Display::Items(int id) const {
    std::vector<std::string> items;
    if (const WindowState* w = State(Control(id))) {
        for (const auto& item : w->items) items.push_back(Narrow(item));
    }
    return items;
}

int Display::Selection(int id) const {
    const WindowState* w = State(Control(id));
    return w != nullptr ? w->selection : -1;
}

int Display::OpenBoxCount() const {
    return static_cast<int>(
        std::count_if(boxes_.begin(), boxes_.end(), [](const ShownBox& b) { return b.open; }));
}

// Style, extended style and the small icon are not kept.
void Display::WindowCreated(HWND window, const ui::WindowFacts& facts) {
    WindowState state;
    state.kind = facts.kind;
    state.parent = facts.parent;
    state.id = facts.id;
    state.className = facts.className;
    state.icon = facts.icon;
    windows_[window] = std::move(state);
    order_.push_back(window);
}

// The focus is dropped too, so Focused never gives a handle that State no longer knows.
void Display::WindowDestroyed(HWND window) {
    windows_.erase(window);
    std::erase(order_, window);
    if (focus_ == window) focus_ = nullptr;
}

void Display::GeometryChanged(HWND window, int x, int y, int width, int height) {
    if (WindowState* w = Mutable(window)) {
        w->x = x, w->y = y, w->width = width, w->height = height;
    }
}

void Display::TextChanged(HWND window, std::u16string_view text) {
    if (WindowState* w = Mutable(window)) w->text = text;
}

void Display::ShowChanged(HWND window, bool visible) {
    if (WindowState* w = Mutable(window)) {
        w->visible = visible;
        // One counter serves shownAt and itemAddedAt, so they can be compared. Shown first and
        // then given two entries, a window has shownAt 1 and itemAddedAt 3.
        w->shownAt = ++notifications_;
    }
}

void Display::FontChanged(HWND window, const ui::FontFacts& font) {
    if (WindowState* w = Mutable(window)) w->font = font;
}

void Display::MenuChanged(HWND window, HMENU bar) {
    if (WindowState* w = Mutable(window)) w->menu = bar;
}

void Display::ListCleared(HWND list) {
    if (WindowState* w = Mutable(list)) {
        w->items.clear();
        w->selection = -1;
    }
}

void Display::ListItemAdded(HWND list, int index, std::u16string_view text) {
    WindowState* w = Mutable(list);
    // An index equal to the count appends. A larger or negative one is ignored, and the text is
    // copied.
    if (w == nullptr || index < 0 || static_cast<size_t>(index) > w->items.size()) return;
    w->items.insert(w->items.begin() + index, std::u16string(text));
    w->itemAddedAt = ++notifications_;
}

void Display::ListSelectionChanged(HWND list, int index) {
    if (WindowState* w = Mutable(list)) w->selection = index;
}

void Display::RedrawChanged(HWND window, bool redraw) {
    if (WindowState* w = Mutable(window)) w->redraw = redraw;
}

void Display::ViewScrolled(HWND view, ui::ScrollStep step) {
    // Steps are only recorded; the mirror keeps no scroll position.
    if (WindowState* w = Mutable(view)) w->scrolls.push_back(step);
}

// The box goes to stderr before anything else. While scripted answers remain, the box is answered
// from inside this call, its record marked closed first; otherwise it stays open for Answer or the
// end of the input.
void Display::OpenMessageBox(ui::MessageBoxId box, const ui::MessageBoxFacts& facts) {
    ui::WriteBoxToStderr(facts.text, facts.caption);
    boxes_.push_back({facts.owner, facts.text, facts.caption, facts.type, box, true, 0});
    if (nextBoxAnswer_ < boxAnswers_.size()) {
        const int answer = boxAnswers_[nextBoxAnswer_++];
        boxes_.back().open = false;
        boxes_.back().answer = answer;
        ui::AnswerMessageBox(box, answer);
    }
}

// Every record with that id is marked closed, and its answer stays 0.
void Display::CloseMessageBox(ui::MessageBoxId box) {
    for (ShownBox& b : boxes_) {
        if (b.id == box) b.open = false;
    }
}

// Once the steps run out, kEnded comes back on every call. kMore is returned even when a step
// posted nothing, such as a click on a missing control; the loop then asks again.
ui::Input Display::WaitForInput() {
    if (nextStep_ >= steps_.size()) return ui::Input::kEnded;
    // The step may add steps; take it out of the list before it runs.
    std::function<void()> step = std::move(steps_[nextStep_++]);
    step();
    return ui::Input::kMore;
}

void Display::ClearScript() {
    boxes_.clear();
    boxAnswers_.clear();
    nextBoxAnswer_ = 0;
    steps_.clear();
    nextStep_ = 0;
}

// The notification counter restarts as well, so shownAt and itemAddedAt begin again from 1.
void Display::Reset() {
    ClearScript();
    windows_.clear();
    order_.clear();
    focus_ = nullptr;
    notifications_ = 0;
}

namespace {

Display& TheDisplay() {
    // Never destroyed: a box may be shown while the process is exiting.
    static auto* display = new Display;
    return *display;
}

}  // namespace

// Every call empties the display, so calling it in the middle of a test drops the script and the
// windows recorded so far.
Display& InstallDisplay() {
    Display& display = TheDisplay();
    display.Reset();
    ui::SetBackend(&display);
    return display;
}

// This installs, and so empties, the display before setting the answers; a script of steps has to
// be added after it.
void ScriptMessageBoxes(std::vector<int> answers) {
    InstallDisplay().AnswerBoxesWith(std::move(answers));
}

// This reads the display without installing it, so it shows what was recorded since the last
// install.
const std::vector<ShownBox>& ShownMessageBoxes() {
    return TheDisplay().Boxes();
}

}  // namespace win::headless
