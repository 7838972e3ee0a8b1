// platform/ui/qt/display.hpp: the display backend for people, over Qt Widgets. One widget per
// window; the layer stays the owner of every window, the focus and the list selections, and the
// widgets only show them. What the user does goes back as the layer's input calls, every key
// included, so that the message loop sees each one first.
#pragma once
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/backend.hpp"

class QMessageBox;

namespace win::qt {

class Display final : public ui::DisplayBackend {
public:
    Display();
    ~Display() override;

    void WindowCreated(HWND window, const ui::WindowFacts& facts) override;
    void WindowDestroyed(HWND window) override;
    void GeometryChanged(HWND window, int x, int y, int width, int height) override;
    void TextChanged(HWND window, std::u16string_view text) override;
    void ShowChanged(HWND window, bool visible) override;
    void FontChanged(HWND window, const ui::FontFacts& font) override;
    void MenuChanged(HWND window, HMENU bar) override;
    void FocusChanged(HWND focused) override;
    void ListCleared(HWND list) override;
    void ListItemAdded(HWND list, int index, std::u16string_view text) override;
    void ListSelectionChanged(HWND list, int index) override;
    void RedrawChanged(HWND window, bool redraw) override;
    void ViewScrolled(HWND view, ui::ScrollStep step) override;
    void OpenMessageBox(ui::MessageBoxId box, const ui::MessageBoxFacts& facts) override;
    void CloseMessageBox(ui::MessageBoxId box) override;
    ui::Input WaitForInput() override;

    // What the display shows, as one line of JSON: every window's widget with its place on the
    // screen, text, list entries and selection, and the open message boxes.
    std::string StateDump() const;

    // Called by the toolkit side when it has posted input into the queue.
    void InputPosted() { m_posted = true; }
    // The window a widget (or a widget inside it, such as a scroll bar) shows; null for none.
    HWND WindowOf(const QObject* object) const;
    bool IsOurTopLevel(const QWidget* widget) const;

private:
    struct Shown {
        HWND handle;
        ui::WindowKind kind;
        HWND parent;
        int id;
        QPointer<QWidget> widget;  // the window itself; a top-level window's client area below
        QPointer<QWidget> client;  // where children go; the widget itself for a child
        bool visible = false;
        int width = 0, height = 0;  // as placed, negative sizes included
        bool frameFitted = false;   // a top-level window's frame matched once it was shown
        bool redraw = true;
    };

    Shown* Find(HWND window);
    const Shown* Find(HWND window) const;
    void ApplyVisibility(Shown& shown);
    void FitFrame(HWND window);
    void ReportClientSize(HWND window);
    void ShowLayerFocus();

    class Events;
    friend class Events;

    std::map<HWND, Shown> m_windows;
    std::map<ui::MessageBoxId, QPointer<QMessageBox>> m_boxes;
    std::vector<QPointer<QMessageBox>> m_finishedBoxes;  // deleted at the next wait
    std::unique_ptr<Events> m_events;
    bool m_posted = false;
    bool m_ended = false;  // once no input can come, it never comes again
};

}  // namespace win::qt
