// The display's state as the widgets hold it: what a test can check is on the screen.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/qt/display.hpp"
#include "platform/ui/qt/text_view.hpp"

namespace win::qt {

namespace {

// A view's text is dumped up to this many characters, with its full length beside it.
constexpr qsizetype kDumpedText = 4096;

// Names each window kind as the dump writes it, so a test can tell a button from a list without
// knowing the layer's enum values.
const char* KindName(ui::WindowKind kind) {
    switch (kind) {
        case ui::WindowKind::kTopLevel: return "window";
        case ui::WindowKind::kButton: return "button";
        case ui::WindowKind::kListBox: return "list";
        case ui::WindowKind::kStatic: return "static";
        case ui::WindowKind::kRichEdit: return "richedit";
        case ui::WindowKind::kOtherChild: return "child";
    }
    // Reached only for a value outside the listed kinds; it is dumped like an ordinary child.
    return "child";
}

// Where the widget is on the screen, and whether it is shown there.
void Place(QJsonObject& into, const QWidget* widget) {
    // The widget's top-left corner in screen coordinates. "visible" is the toolkit's isVisible,
    // which is also false when any ancestor is hidden.
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    into["x"] = at.x();
    into["y"] = at.y();
    into["width"] = widget->width();
    into["height"] = widget->height();
    into["visible"] = widget->isVisible();
}

// A menu bar's or an open menu's items with the point on the screen where each is clicked.
QRect ItemRect(const QWidget* menu, QAction* action) {
    // Item geometry is in the menu's own coordinates. A widget that is neither a bar nor a popup
    // gives an empty rectangle.
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu)) return bar->actionGeometry(action);
    if (const auto* popup = qobject_cast<const QMenu*>(menu)) return popup->actionGeometry(action);
    return {};
}

// Walks the menu recursively: each submenu's items are nested under "items", and "open" tells
// whether that submenu is showing at the moment.
QJsonArray MenuOf(const QWidget* menu) {
    QJsonArray items;
    for (QAction* action : menu->actions()) {
        QJsonObject item{{"text", action->text()},
                         {"enabled", action->isEnabled()},
                         {"shortcut", action->shortcut().toString()}};
        if (menu->isVisible()) {
            // Click points are only given while the menu is shown. For example, an item at
            // (10,0,40,20) in a bar placed at (100,50) on the screen gives (130,60).
            const QPoint at = menu->mapToGlobal(ItemRect(menu, action).center());
            item["x"] = at.x();
            item["y"] = at.y();
        }
        if (action->menu() != nullptr) {
            item["open"] = action->menu()->isVisible();
            item["items"] = MenuOf(action->menu());
        }
        items.append(item);
    }
    return items;
}

}  // namespace

// Windows come out in handle order, because m_windows is a std::map. A window whose widget the
// toolkit has already deleted leaves its QPointer null and is skipped.
std::string Display::StateDump() const {
    QJsonArray windows;
    for (const auto& [handle, shown] : m_windows) {
        if (shown.widget == nullptr) continue;
        QJsonObject window{{"handle", QString::number(reinterpret_cast<quintptr>(handle), 16)},
                           {"kind", KindName(shown.kind)},
                           {"id", shown.id},
                           {"focused", shown.widget->window()->focusWidget() == shown.widget}};
        Place(window, shown.widget);
        switch (shown.kind) {
            case ui::WindowKind::kTopLevel: {
                window["text"] = shown.widget->windowTitle();
                window["active"] = shown.widget->isActiveWindow();
                window["icon"] = !shown.widget->windowIcon().isNull();
                const QRect frame = shown.widget->frameGeometry();
                window["frame"] = QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()};
                // The client area's size is reported beside the frame, since a top-level window's
                // frame and client area differ in size.
                const QWidget* client = shown.client;
                window["client"] = QJsonArray{client->width(), client->height()};
                // The cast treats every top-level widget as a QMainWindow, which is where the menu
                // bar is looked up.
                const auto* frameWidget = static_cast<const QMainWindow*>(shown.widget.data());
                if (const QMenuBar* bar = frameWidget->menuBar()) window["menu"] = MenuOf(bar);
                break;
            }
            case ui::WindowKind::kButton:
                window["text"] = static_cast<const QPushButton*>(shown.widget.data())->text();
                break;
            case ui::WindowKind::kStatic:
                window["text"] = static_cast<const QLabel*>(shown.widget.data())->text();
                break;
            case ui::WindowKind::kRichEdit: {
                const auto* view = static_cast<const TextView*>(shown.widget.data());
                // Long text is cut to kDumpedText characters while "length" keeps the full count:
                // 10000 characters dump 4096 with a length of 10000.
                window["text"] = view->Text().left(kDumpedText);
                window["length"] = view->Text().size();
                window["topLine"] = view->TopLine();
                break;
            }
            case ui::WindowKind::kListBox: {
                const auto* list = static_cast<const QListWidget*>(shown.widget.data());
                QJsonArray items;
                for (int i = 0; i < list->count(); ++i) {
                    const QListWidgetItem* item = list->item(i);
                    // The item rectangle is in viewport coordinates. "inSight" is false for an
                    // item scrolled out of the viewport, whose point would not hit it.
                    const QRect at = list->visualItemRect(item);
                    const QPoint onScreen = list->viewport()->mapToGlobal(at.center());
                    items.append(QJsonObject{{"text", item->text()},
                                             {"x", onScreen.x()},
                                             {"y", onScreen.y()},
                                             {"inSight", list->viewport()->rect().contains(at.center())}});
                }
                window["items"] = items;
                const QList<QListWidgetItem*> chosen = list->selectedItems();
                // Only the first selected row is reported; -1 when nothing is selected.
                window["selection"] = chosen.isEmpty() ? -1 : list->row(chosen.front());
                break;
            }
            case ui::WindowKind::kOtherChild:
                break;
        }
        windows.append(window);
    }
    QJsonArray boxes;
    for (const auto& [id, box] : m_boxes) {
        // A box whose widget is already gone is left out, as with the windows above.
        if (box == nullptr) continue;
        QJsonObject shownBox{{"caption", box->windowTitle()}, {"text", box->text()}};
        Place(shownBox, box);
        QJsonArray buttons;
        for (const QAbstractButton* button : box->buttons()) {
            QJsonObject b{{"text", button->text()}};
            Place(b, button);
            buttons.append(b);
        }
        shownBox["buttons"] = buttons;
        boxes.append(shownBox);
    }
    const QJsonObject state{{"windows", windows}, {"boxes", boxes}};
    // Compact output keeps the whole state on one line, which is what the "dump" request writes.
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace win::qt
