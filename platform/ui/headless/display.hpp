// platform/ui/headless/display.hpp: the display backend for tests. It draws nothing: it keeps
// what the layer told it of every window, so a test can read it, and plays a script of input
// steps, one step each time the program waits for input. When the script has run out the input
// ends: GetMessageA returns WM_QUIT with kInputEndedExitCode and open boxes take their default
// answer. Every box is also written to stderr, for death tests.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/backend.hpp"

namespace win::headless {

struct WindowState {
    ui::WindowKind kind = ui::WindowKind::kOtherChild;
    HWND parent = nullptr;
    int id = 0;
    std::string className;
    std::u16string text;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    bool redraw = true;
    std::optional<ui::FontFacts> font;
    HMENU menu = nullptr;
    HICON icon = nullptr;
    std::vector<std::u16string> items;
    int selection = -1;
    std::vector<ui::ScrollStep> scrolls;  // what the keys asked of a text pane, in order
    // When the window was last shown and last given a list entry, counted in notifications,
    // so a test can tell which came first.
    int shownAt = 0;
    int itemAddedAt = 0;
};

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;  // "Error" when the caller gave none
    UINT type;
    ui::MessageBoxId id = 0;
    bool open = false;
    int answer = 0;  // 0 until it is answered
};

class Display final : public ui::DisplayBackend {
public:
    // Script steps, run in order as the program waits for input.
    Display& Then(std::function<void()> step);
    // Steps aimed at the main window (the first top-level window still alive) and its children
    // by control identifier.
    Display& Click(int id);
    Display& Choose(int id, int index);
    Display& DoubleClick(int id, int index);
    Display& CancelSelection(int id);
    Display& Focus(int id);
    Display& Key(WORD virtualKey, unsigned modifiers = ui::kNoModifier);
    Display& Resize(int width, int height);
    Display& Pick(WORD command);
    Display& Close();
    Display& Answer(int answer);  // the box opened last of those still open
    // Answers given to boxes as they open, before the script is asked.
    void AnswerBoxesWith(std::vector<int> answers);

    // What the layer told: null for a window it never told of or destroyed.
    const WindowState* State(HWND window) const;
    HWND MainWindow() const;
    HWND Control(int id) const;  // a child of the main window; null for none
    // Text, list items in 8-bit form (code page 1252), as the program would read them back.
    std::string Text(int id) const;
    std::vector<std::string> Items(int id) const;
    int Selection(int id) const;
    HWND Focused() const { return focus_; }
    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    int OpenBoxCount() const;
    bool ScriptDone() const { return nextStep_ >= steps_.size(); }

    void WindowCreated(HWND window, const ui::WindowFacts& facts) override;
    void WindowDestroyed(HWND window) override;
    void GeometryChanged(HWND window, int x, int y, int width, int height) override;
    void TextChanged(HWND window, std::u16string_view text) override;
    void ShowChanged(HWND window, bool visible) override;
    void FontChanged(HWND window, const ui::FontFacts& font) override;
    void MenuChanged(HWND window, HMENU bar) override;
    void FocusChanged(HWND focused) override { focus_ = focused; }
    void ListCleared(HWND list) override;
    void ListItemAdded(HWND list, int index, std::u16string_view text) override;
    void ListSelectionChanged(HWND list, int index) override;
    void RedrawChanged(HWND window, bool redraw) override;
    void ViewScrolled(HWND view, ui::ScrollStep step) override;
    void OpenMessageBox(ui::MessageBoxId box, const ui::MessageBoxFacts& facts) override;
    void CloseMessageBox(ui::MessageBoxId box) override;
    ui::Input WaitForInput() override;

    // Forgets the script and the boxes shown, keeping the windows.
    void ClearScript();
    // Forgets everything, windows included.
    void Reset();

private:
    WindowState* Mutable(HWND window);

    std::map<HWND, WindowState> windows_;
    std::vector<HWND> order_;
    HWND focus_ = nullptr;
    std::vector<ShownBox> boxes_;
    std::vector<int> boxAnswers_;
    size_t nextBoxAnswer_ = 0;
    std::vector<std::function<void()>> steps_;
    size_t nextStep_ = 0;
    int notifications_ = 0;
};

// Installs the headless display, emptied of everything an earlier test left, and returns it.
Display& InstallDisplay();

// The 8-bit form of a text the display holds.
std::string Narrow(std::u16string_view text);

}  // namespace win::headless
