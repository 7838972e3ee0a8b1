// The Qt display: widgets made, placed and filled as the layer says, and the user's doings
// turned into the layer's input calls by one event filter over the whole application.
#include "platform/ui/qt/display.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/box_text.hpp"
#include "platform/ui/qt/keys.hpp"
#include "platform/ui/qt/start.hpp"
#include "platform/ui/qt/text_view.hpp"
#include "platform/ui/window.hpp"

namespace win::qt {

namespace {

// The dynamic property under which every widget of ours carries its window handle.
constexpr const char* kWindowProperty = "nettlepaneWindow";

QString ToQString(std::u16string_view text) {
    // Reinterprets the UTF-16 units as QChar; the QString constructor copies them, so the view
    // need not outlive the result.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QString FromAnsi(const char* text) {
    // Null text shows as empty rather than failing.
    return ToQString(ui::WideFromAnsi(text != nullptr ? text : ""));
}

void Tag(QWidget* widget, HWND window) {
    // The handle is stored as a quintptr, and WindowOf reads it back with the same cast.
    widget->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

// Every widget of ours leaves the focus to the layer: Qt never moves it by click or Tab.
template <typename W>
W* Made(W* widget, HWND window) {
    // Inner widgets Qt makes itself, such as viewports and scroll bars, carry no tag; WindowOf
    // reaches this one by walking up their parents.
    widget->setFocusPolicy(Qt::NoFocus);
    Tag(widget, window);
    return widget;
}

}  // namespace

// The one event filter: keys, clicks on lists and panes, the close box, the client area's size
// and the first paint.
class Display::Events final : public QObject {
public:
    // Holds only a reference; the Display owns this object through m_events, so the Display
    // outlives it.
    explicit Events(Display& display) : m_display(display) {}

protected:
    // Returning true swallows the event. Resize and Paint are only watched and always go on to the
    // widget.
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return Key(target, static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return Mouse(target, static_cast<QMouseEvent*>(event));
            case QEvent::Close:
                return Close(target, static_cast<QCloseEvent*>(event));
            case QEvent::Resize:
                Resized(target);
                return false;
            case QEvent::Paint:
                Painted(target);
                return false;
            default:
                return false;
        }
    }

private:
    // Only keys inside one of our top-level windows are handled. A press turns into a PressKey,
    // which posts both the down and the up, so releases are swallowed without posting anything. A
    // key with no virtual key (0) is dropped.
    bool Key(QObject* target, QKeyEvent* event) {
        auto* widget = qobject_cast<QWidget*>(target);
        if (widget == nullptr || !m_display.IsOurTopLevel(widget->window())) return false;
        if (event->type() == QEvent::KeyPress) {
            const WORD key = VirtualKeyOf(*event);
            if (key != 0) {
                ui::PressKey(key, ModifiersOf(*event));
                m_display.InputPosted();
            }
        }
        return true;  // no widget acts on a key by itself
    }

    bool Mouse(QObject* target, QMouseEvent* event) {
        const HWND window = m_display.WindowOf(target);
        const Shown* shown = m_display.Find(window);
        // Move events count as left so that a list can swallow drags; their button() is not the
        // left one.
        const bool left = event->button() == Qt::LeftButton || event->type() == QEvent::MouseMove;
        if (shown == nullptr || !left) return false;
        if (shown->kind == ui::WindowKind::kListBox) {
            auto* list = static_cast<QListWidget*>(shown->widget.data());
            if (target != list->viewport()) {
                // A press on the list's frame or scroll bar still posts a click, which moves the
                // focus, while Qt goes on to scroll.
                if (event->type() == QEvent::MouseButtonPress) Posted(ui::Click(window));
                return false;  // the scroll bar scrolls
            }
            // The selection is the layer's: the list only shows what it is told.
            const int row = list->indexAt(event->position().toPoint()).row();
            if (event->type() == QEvent::MouseButtonPress) {
                Posted(row >= 0 ? ui::ChooseListItem(window, row) : ui::Click(window));
            } else if (event->type() == QEvent::MouseButtonDblClick && row >= 0) {
                Posted(ui::DoubleClickListItem(window, row));
            }
            return true;
        }
        // A button clicks through its own signal; other windows take the focus when pressed.
        if (event->type() == QEvent::MouseButtonPress && shown->kind != ui::WindowKind::kButton) {
            Posted(ui::Click(window));
        }
        return false;
    }

    bool Close(QObject* target, QCloseEvent* event) {
        auto* widget = qobject_cast<QWidget*>(target);
        if (widget == nullptr || !m_display.IsOurTopLevel(widget)) return false;
        // The window goes when the program destroys it, not before.
        event->ignore();
        Posted(ui::PressCloseBox(m_display.WindowOf(widget)));
        return true;
    }

    void Resized(QObject* target) {
        const HWND window = m_display.WindowOf(target);
        const Shown* shown = m_display.Find(window);
        // Only the client widget of a top-level window reports. The frame's own size also includes
        // the menu bar and is fitted separately.
        if (shown != nullptr && shown->kind == ui::WindowKind::kTopLevel && target == shown->client) {
            m_display.ReportClientSize(window);
        }
    }

    void Painted(QObject* target) {
        auto* widget = qobject_cast<QWidget*>(target);
        if (widget == nullptr || !m_display.IsOurTopLevel(widget)) return;
        const HWND window = m_display.WindowOf(widget);
        Shown* shown = m_display.Find(window);
        // Once per window: frameFitted is set before fitting, so later paints stop here.
        if (shown == nullptr || shown->frameFitted) return;
        shown->frameFitted = true;
        NoteFirstPaint();
        // Before the first paint the decorations' real size is not reliable, so the frame is
        // fitted to the program's outer size only now.
        m_display.FitFrame(window);
        m_display.ShowLayerFocus();
    }

    void Posted(bool posted) {
        // InputPosted runs only when the input call accepted the window and posted something.
        if (posted) m_display.InputPosted();
    }

    Display& m_display;
};

Display::Display() = default;
Display::~Display() = default;

Display::Shown* Display::Find(HWND window) {
    auto found = m_windows.find(window);
    // An entry whose widget pointer reads null is treated as no entry at all.
    return found != m_windows.end() && found->second.widget != nullptr ? &found->second : nullptr;
}

const Display::Shown* Display::Find(HWND window) const {
    // Shares the non-const lookup, which changes nothing.
    return const_cast<Display*>(this)->Find(window);
}

HWND Display::WindowOf(const QObject* object) const {
    // The nearest tagged object up the parent chain decides the window; untagged trees, such as
    // message boxes, give null.
    for (; object != nullptr; object = object->parent()) {
        const QVariant tag = object->property(kWindowProperty);
        if (tag.isValid()) return reinterpret_cast<HWND>(tag.value<quintptr>());
    }
    return nullptr;
}

bool Display::IsOurTopLevel(const QWidget* widget) const {
    if (widget == nullptr) return false;
    const Shown* shown = Find(WindowOf(widget));
    // True only for the frame of a top-level window, not for its client widget or any child.
    return shown != nullptr && shown->kind == ui::WindowKind::kTopLevel && shown->widget == widget;
}

void Display::WindowCreated(HWND window, const ui::WindowFacts& facts) {
    // The first window installs the one filter for the whole application and starts ServeRequests;
    // later windows skip this.
    StartToolkit();
    if (m_events == nullptr) {
        m_events = std::make_unique<Events>(*this);
        qApp->installEventFilter(m_events.get());
        ServeRequests(*this);
    }
    Shown shown{window, facts.kind, facts.parent, facts.id, nullptr, nullptr};
    const Shown* parent = Find(facts.parent);
    // A child is placed in its parent's client widget. A parent that is unknown here leaves the
    // child without a Qt parent.
    QWidget* inside = parent != nullptr ? parent->client.data() : nullptr;
    switch (facts.kind) {
        case ui::WindowKind::kTopLevel: {
            auto* frame = Made(new QMainWindow, window);
            auto* client = Made(new QWidget(frame), window);
            frame->setCentralWidget(client);
            // Qt never deletes the frame on close, which matches the Close filter leaving
            // destruction to the program.
            frame->setAttribute(Qt::WA_DeleteOnClose, false);
            if (const ui::IconImage* image = ui::IconImageOf(facts.icon)) {
                QImage picture(ui::IconImage::kSize, ui::IconImage::kSize, QImage::Format_ARGB32);
                for (int i = 0; i < ui::IconImage::kSize * ui::IconImage::kSize; ++i) {
                    // Each pixel's low 4 bits index the palette, and pixels run row by row.
                    // Example: i = kSize + 2 lands at x 2, y 1. Transparent pixels get alpha 0 and
                    // the others full alpha.
                    const uint32_t rgb = image->palette[image->pixels[i] & 0xF];
                    picture.setPixel(i % ui::IconImage::kSize, i / ui::IconImage::kSize,
                                     image->transparent[i] ? 0u : 0xFF000000u | rgb);
                }
                frame->setWindowIcon(QIcon(QPixmap::fromImage(picture)));
            }
            shown.widget = frame;
            shown.client = client;
            break;
        }
        case ui::WindowKind::kButton: {
            auto* button = Made(new QPushButton(inside), window);
            // The button is the connection's context, so the connection ends when the button is
            // deleted.
            QObject::connect(button, &QPushButton::clicked, button, [this, window] {
                if (ui::Click(window)) InputPosted();
            });
            shown.widget = button;
            break;
        }
        case ui::WindowKind::kListBox: {
            auto* list = Made(new QListWidget(inside), window);
            list->setUniformItemSizes(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // The viewport gets the mouse events, so it too must not take the focus when clicked.
            list->viewport()->setFocusPolicy(Qt::NoFocus);
            shown.widget = list;
            break;
        }
        case ui::WindowKind::kStatic: {
            auto* label = Made(new QLabel(inside), window);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            shown.widget = label;
            break;
        }
        case ui::WindowKind::kRichEdit: {
            auto* view = Made(new TextView(inside), window);
            view->viewport()->setFocusPolicy(Qt::NoFocus);
            // Only WS_EX_CLIENTEDGE gives the view a panel frame.
            if (facts.exStyle & WS_EX_CLIENTEDGE) view->setFrameShape(QFrame::StyledPanel);
            shown.widget = view;
            break;
        }
        case ui::WindowKind::kOtherChild:
            shown.widget = Made(new QWidget(inside), window);
            break;
    }
    // Except for a top-level window, a window's own widget is the client its children go into.
    if (shown.client == nullptr) shown.client = shown.widget;
    // Every widget starts hidden, and only ShowChanged can make it visible.
    shown.widget->setVisible(false);
    // A handle that is reused replaces its earlier entry.
    m_windows[window] = shown;
}

void Display::WindowDestroyed(HWND window) {
    auto found = m_windows.find(window);
    if (found == m_windows.end()) return;
    // Deleting the widget also deletes its Qt children. Their entries stay in the map, but Find
    // skips any whose widget reads null.
    delete found->second.widget.data();
    m_windows.erase(found);
}

void Display::GeometryChanged(HWND window, int x, int y, int width, int height) {
    Shown* shown = Find(window);
    if (shown == nullptr) return;
    // The requested outer size is kept, so FitFrame can fit the frame to it later.
    shown->width = width;
    shown->height = height;
    if (shown->kind == ui::WindowKind::kTopLevel) {
        // The program gives the outer frame; until the frame's real size is known the layer's
        // own allowance for it stands (the menu bar is inside the widget).
        shown->widget->move(x, y);
        // Uses the layer's allowances for border and caption, never smaller than 1x1, until the
        // first paint makes the real margins known.
        shown->widget->resize(std::max(1, width - 2 * ui::kFrameBorder),
                              std::max(1, height - 2 * ui::kFrameBorder - ui::kFrameCaption));
        if (shown->frameFitted) FitFrame(window);
        return;
    }
    // A child's geometry is relative to its parent's client widget. Negative sizes become 0, which
    // ApplyVisibility then hides.
    shown->widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
    ApplyVisibility(*shown);
}

// Example: a program size of 400x300 with measured margins of 8x30 resizes the frame to 392x270.
// The widget size excludes the decorations that frameGeometry includes.
void Display::FitFrame(HWND window) {
    Shown* shown = Find(window);
    if (shown == nullptr) return;
    QWidget* frame = shown->widget;
    const QSize margins = frame->frameGeometry().size() - frame->size();
    const QSize wanted(std::max(1, shown->width - margins.width()),
                       std::max(1, shown->height - margins.height()));
    // When the size is already right, no resize is made, so no Resize event follows and no
    // client-size report.
    if (frame->size() != wanted) frame->resize(wanted);
}

// Posts ResizeClient only when Qt's client size differs from the layer's, so a size the layer
// itself set does not echo back as input.
void Display::ReportClientSize(HWND window) {
    const Shown* shown = Find(window);
    RECT known{};
    if (shown == nullptr || !GetClientRect(window, &known)) return;
    const QSize size = shown->client->size();
    if (size.width() != known.right || size.height() != known.bottom) {
        if (ui::ResizeClient(window, size.width(), size.height())) InputPosted();
    }
}

void Display::ApplyVisibility(Shown& shown) {
    // A window of no width or height shows nothing, as one placed with a negative size.
    const bool sized = shown.kind == ui::WindowKind::kTopLevel || (shown.width > 0 && shown.height > 0);
    const bool was = shown.widget->isVisible();
    shown.widget->setVisible(shown.visible && sized);
    // A hidden widget cannot take the focus; it takes the layer's once it shows.
    if (!was && shown.widget->isVisible()) ShowLayerFocus();
}

void Display::ShowLayerFocus() {
    // Does nothing when the layer's focus window has no live widget here.
    if (Shown* focused = Find(GetFocus())) focused->widget->setFocus(Qt::OtherFocusReason);
}

void Display::TextChanged(HWND window, std::u16string_view text) {
    Shown* shown = Find(window);
    if (shown == nullptr) return;
    switch (shown->kind) {
        case ui::WindowKind::kTopLevel:
            shown->widget->setWindowTitle(ToQString(text));
            break;
        case ui::WindowKind::kButton:
            static_cast<QPushButton*>(shown->widget.data())->setText(ToQString(text));
            break;
        case ui::WindowKind::kStatic: {
            QString shownText = ToQString(text);
            // The label shows plain text, so CRLF line ends become LF; lone CR or LF stay as they
            // are.
            shownText.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            static_cast<QLabel*>(shown->widget.data())->setText(shownText);
            break;
        }
        case ui::WindowKind::kRichEdit:
            static_cast<TextView*>(shown->widget.data())->SetText(text);
            break;
        default:
            break;
    }
}

void Display::ShowChanged(HWND window, bool visible) {
    Shown* shown = Find(window);
    if (shown == nullptr) return;
    // The wanted visibility is stored apart from the widget's, so a later resize to a positive
    // size can show it.
    shown->visible = visible;
    ApplyVisibility(*shown);
    // A top-level window shown is the active one and takes the keyboard, as ShowWindow makes it.
    if (visible && shown->kind == ui::WindowKind::kTopLevel) shown->widget->activateWindow();
}

void Display::FontChanged(HWND window, const ui::FontFacts& font) {
    Shown* shown = Find(window);
    // Top-level windows keep Qt's font. Example: height 16 gives 14-pixel glyphs; heights of 2 or
    // less keep the base font's size; weight 700 and up is bold.
    if (shown == nullptr || shown->kind == ui::WindowKind::kTopLevel) return;
    QFont chosen = font.fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                   : QApplication::font();
    // The height is the character cell's; the glyphs take the cell less its leading.
    if (font.height > 2) chosen.setPixelSize(font.height - 2);
    chosen.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    shown->widget->setFont(chosen);
}

void Display::MenuChanged(HWND window, HMENU bar) {
    Shown* shown = Find(window);
    if (shown == nullptr || shown->kind != ui::WindowKind::kTopLevel) return;
    auto* frame = static_cast<QMainWindow*>(shown->widget.data());
    // A new bar is built on every change rather than edited, and a null bar gives an empty one.
    auto* menuBar = new QMenuBar(frame);
    menuBar->setFocusPolicy(Qt::NoFocus);
    // Items are filled in as the layer's menus hold them; the text after a tab is shown as the
    // shortcut's label only, so every key still goes through the program's own accelerators.
    auto fill = [this, window](auto& self, QWidget* into, HMENU menu) -> void {
        for (const ui::MenuItem& item : ui::MenuItemsOf(menu)) {
            if (item.flags & MF_SEPARATOR) {
                if (auto* popup = qobject_cast<QMenu*>(into)) popup->addSeparator();
                continue;
            }
            const QString text = FromAnsi(item.text.c_str());
            const bool enabled = (item.flags & (MF_GRAYED | MF_DISABLED)) == 0;
            if (item.flags & MF_POPUP) {
                auto* popup = new QMenu(text, into);
                popup->setEnabled(enabled);
                self(self, popup, item.popup);
                into->addAction(popup->menuAction());
                continue;
            }
            auto* action = new QAction(text, into);
            action->setEnabled(enabled);
            const WORD command = item.command;
            // The action is the context, so the connection goes when the action does; a triggered
            // item posts WM_COMMAND through PickMenuItem.
            QObject::connect(action, &QAction::triggered, action, [this, window, command] {
                if (ui::PickMenuItem(window, command)) InputPosted();
            });
            into->addAction(action);
        }
    };
    fill(fill, menuBar, bar);
    frame->setMenuBar(menuBar);  // replaces and deletes the bar shown before
}

void Display::FocusChanged(HWND focused) {
    if (Find(focused) != nullptr) {
        ShowLayerFocus();
        return;
    }
    // With the layer's focus on no window of ours, the widget holding Qt's focus loses it, but
    // only if it is inside one of our top-level windows.
    QWidget* holder = QApplication::focusWidget();
    if (holder != nullptr && IsOurTopLevel(holder->window())) holder->clearFocus();
}

void Display::ListCleared(HWND list) {
    Shown* shown = Find(list);
    if (shown != nullptr && shown->kind == ui::WindowKind::kListBox) {
        // Clears rows only on the Qt side; the layer keeps its own list.
        static_cast<QListWidget*>(shown->widget.data())->clear();
    }
}

void Display::ListItemAdded(HWND list, int index, std::u16string_view text) {
    Shown* shown = Find(list);
    if (shown != nullptr && shown->kind == ui::WindowKind::kListBox) {
        static_cast<QListWidget*>(shown->widget.data())->insertItem(index, ToQString(text));
    }
}

void Display::ListSelectionChanged(HWND list, int index) {
    Shown* shown = Find(list);
    if (shown == nullptr || shown->kind != ui::WindowKind::kListBox) return;
    auto* widget = static_cast<QListWidget*>(shown->widget.data());
    // The blocker silences the list's signals until return, so showing the layer's selection never
    // comes back as input.
    const QSignalBlocker quiet(widget);
    // An index outside the rows, -1 included, clears both the selection and the current row.
    if (index < 0 || index >= widget->count()) {
        widget->clearSelection();
        widget->setCurrentRow(-1);
        return;
    }
    widget->setCurrentRow(index);
    widget->scrollToItem(widget->item(index));
}

void Display::RedrawChanged(HWND window, bool redraw) {
    Shown* shown = Find(window);
    // Only an actual change reaches setUpdatesEnabled.
    if (shown == nullptr || shown->redraw == redraw) return;
    shown->redraw = redraw;
    shown->widget->setUpdatesEnabled(redraw);
}

void Display::ViewScrolled(HWND view, ui::ScrollStep step) {
    Shown* shown = Find(view);
    // Only rich-edit views scroll on request; any other kind is ignored.
    if (shown == nullptr || shown->kind != ui::WindowKind::kRichEdit) return;
    static_cast<TextView*>(shown->widget.data())->Scroll(step);
}

namespace {

// One button of a box: the answer returned when it is clicked, its label, and its role for
// QMessageBox.
struct BoxButton {
    int answer;
    const char* label;
    QMessageBox::ButtonRole role;
};

// The buttons of each box type, left to right.
constexpr BoxButton kBoxButtons[][3] = {
    {{IDOK, "OK", QMessageBox::AcceptRole}},
    {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Cancel", QMessageBox::RejectRole}},
    {{IDABORT, "&Abort", QMessageBox::RejectRole},
     {IDRETRY, "&Retry", QMessageBox::AcceptRole},
     {IDIGNORE, "&Ignore", QMessageBox::AcceptRole}},
    {{IDYES, "&Yes", QMessageBox::YesRole},
     {IDNO, "&No", QMessageBox::NoRole},
     {IDCANCEL, "Cancel", QMessageBox::RejectRole}},
    {{IDYES, "&Yes", QMessageBox::YesRole}, {IDNO, "&No", QMessageBox::NoRole}},
    {{IDRETRY, "&Retry", QMessageBox::AcceptRole}, {IDCANCEL, "Cancel", QMessageBox::RejectRole}},
    {{IDCANCEL, "Cancel", QMessageBox::RejectRole},
     {IDTRYAGAIN, "&Try Again", QMessageBox::AcceptRole},
     {IDCONTINUE, "&Continue", QMessageBox::AcceptRole}},
};

// Takes the icon from bits 4 to 7 of type. A value not listed gets no icon.
QMessageBox::Icon BoxIcon(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case 0x20: return QMessageBox::Question;
        case 0x30: return QMessageBox::Warning;
        case MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

void Display::OpenMessageBox(ui::MessageBoxId box, const ui::MessageBoxFacts& facts) {
    StartToolkit();
    // No parent: the box belongs to no window, and every window stays usable beside it.
    QString text = FromAnsi(facts.text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Made with no buttons so that exactly the table's buttons, in its order, are added below.
    auto* shownBox = new QMessageBox(BoxIcon(facts.type), FromAnsi(facts.caption), text,
                                     QMessageBox::NoButton);
    shownBox->setTextFormat(Qt::PlainText);
    // Non-modal: the box's answer reaches the program through AnswerMessageBox, not through an
    // exec loop.
    shownBox->setWindowModality(Qt::NonModal);
    UINT kind = facts.type & 0xF;
    // An unknown button set falls back to the single OK of MB_OK.
    if (kind >= std::size(kBoxButtons)) kind = MB_OK;
    const int preferred = ui::DefaultAnswer(facts.type);
    for (const BoxButton& b : kBoxButtons[kind]) {
        // Rows with fewer than three buttons have zero-filled entries with a null label, which end
        // the row.
        if (b.label == nullptr) break;
        QPushButton* button = shownBox->addButton(QString::fromLatin1(b.label), b.role);
        button->setProperty("answer", b.answer);
        if (b.answer == preferred) shownBox->setDefaultButton(button);
        // Escape picks Cancel, or OK in an OK-only box. Box types with neither button get no
        // escape button.
        if (b.answer == IDCANCEL || kind == MB_OK) shownBox->setEscapeButton(button);
    }
    QObject::connect(shownBox, &QMessageBox::buttonClicked, shownBox,
                     [this, box, shownBox](QAbstractButton* button) {
                         // AnswerMessageBox refuses a box that has already been answered or
                         // closed, and then nothing is posted. The box is hidden and put aside all
                         // the same.
                         if (ui::AnswerMessageBox(box, button->property("answer").toInt())) {
                             InputPosted();
                         }
                         shownBox->hide();
                         m_boxes.erase(box);
                         // Deleting the box inside its own signal is avoided; WaitForInput deletes
                         // finished boxes later.
                         m_finishedBoxes.push_back(shownBox);
                     });
    // A box opened while others are open stands beside the last of them.
    QPointer<QMessageBox> last;
    for (const auto& [id, open] : m_boxes) {
        // The last visible box met in m_boxes becomes the anchor for the new one.
        if (open != nullptr && open->isVisible()) last = open;
    }
    m_boxes[box] = shownBox;
    shownBox->show();
    // Moved only after show, so the offset of 32, 32 starts from where the last box actually
    // stands.
    if (last != nullptr) shownBox->move(last->pos() + QPoint(32, 32));
}

void Display::CloseMessageBox(ui::MessageBoxId box) {
    auto found = m_boxes.find(box);
    // A box that is unknown or already answered is not in m_boxes, and closing it does nothing.
    if (found == m_boxes.end()) return;
    if (found->second != nullptr) found->second->hide();
    m_finishedBoxes.push_back(found->second);
    m_boxes.erase(found);
}

ui::Input Display::WaitForInput() {
    StartToolkit();
    // Finished boxes are deleted here, outside any of their signal handlers; a QPointer whose box
    // is already gone deletes null.
    for (const QPointer<QMessageBox>& done : m_finishedBoxes) delete done.data();
    m_finishedBoxes.clear();
    m_posted = false;
    // Runs Qt's events until some input call has posted and called InputPosted. Each pass checks
    // first whether any user input can still arrive.
    while (!m_posted) {
        // With no window and no box left, nothing the user does can reach the program.
        const bool anyWindow = std::any_of(m_windows.begin(), m_windows.end(), [](const auto& w) {
            return w.second.kind == ui::WindowKind::kTopLevel && w.second.widget != nullptr;
        });
        // Input ends once no top-level window and no box remain; after that every call returns
        // kEnded while m_ended stays set.
        if (!anyWindow && m_boxes.empty()) m_ended = true;
        if (m_ended) return ui::Input::kEnded;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // Cleared on the way out so the next wait starts fresh, without an earlier post counting as
    // new input.
    m_posted = false;
    return ui::Input::kMore;
}

}  // namespace win::qt
