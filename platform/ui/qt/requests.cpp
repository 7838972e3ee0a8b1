// Requests on standard input, for the tools that test the program on a screen they cannot type
// or click on. Input arrives as toolkit events, so it takes the way a user's would.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <string>

#include "platform/kernel/console.hpp"
#include "platform/kernel/file.hpp"
#include "platform/ui/qt/display.hpp"
#include "platform/ui/qt/start.hpp"

namespace win::qt {

namespace {

struct KeyName {
    const char* name;
    Qt::Key key;
};

constexpr KeyName kKeyNames[] = {
    {"escape", Qt::Key_Escape}, {"return", Qt::Key_Return}, {"tab", Qt::Key_Tab},
    {"space", Qt::Key_Space},   {"up", Qt::Key_Up},         {"down", Qt::Key_Down},
    {"home", Qt::Key_Home},     {"end", Qt::Key_End},       {"left", Qt::Key_Left},
    {"right", Qt::Key_Right},   {"prior", Qt::Key_PageUp},  {"next", Qt::Key_PageDown},
};

// "ctrl+shift+s" as a key and its modifiers; false for a key without a name here.
bool ParseKey(const QString& spec, Qt::Key* key, Qt::KeyboardModifiers* modifiers) {
    const QStringList parts = spec.toLower().split(QLatin1Char('+'));
    *modifiers = Qt::NoModifier;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == QLatin1String("ctrl")) *modifiers |= Qt::ControlModifier;
        else if (parts[i] == QLatin1String("shift")) *modifiers |= Qt::ShiftModifier;
        else if (parts[i] == QLatin1String("alt")) *modifiers |= Qt::AltModifier;
        else return false;
    }
    const QString& last = parts.back();
    if (last.size() == 1 && last[0].isLetterOrNumber() && last[0].unicode() < 0x80) {
        *key = static_cast<Qt::Key>(last[0].toUpper().unicode());
        return true;
    }
    for (const KeyName& k : kKeyNames) {
        if (last == QLatin1String(k.name)) {
            *key = k.key;
            return true;
        }
    }
    return false;
}

// The widget at a point of the screen. The toolkit's own search stops at the edge of the
// platform's screen, which offscreen is smaller than the window. Open menus lie above boxes, and
// boxes above the windows.
int Layer(const QWidget* top) {
    if (top->windowType() == Qt::Popup) return 2;
    return top->inherits("QMessageBox") ? 1 : 0;
}

QWidget* WidgetAt(const QPoint& at) {
    QWidget* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !top->frameGeometry().contains(at)) continue;
        if (found != nullptr && Layer(found->window()) > Layer(top)) continue;
        QWidget* inside = top->childAt(top->mapFromGlobal(at));
        found = inside != nullptr ? inside : top;
    }
    return found;
}

void Click(const QPoint& at) {
    QWidget* target = WidgetAt(at);
    if (target == nullptr) return;
    const QPointF local = target->mapFromGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, local, QPointF(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// Keys go to the focus of the window under the point, as on an X server that gives the keyboard
// to the window under the pointer; with no point, to the application's focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QPoint* over) {
    QWidget* target = QApplication::focusWidget();
    if (over != nullptr) {
        QWidget* under = WidgetAt(*over);
        QWidget* window = under != nullptr ? under->window() : nullptr;
        target = window != nullptr && window->focusWidget() != nullptr ? window->focusWidget() : window;
    }
    if (target == nullptr) target = QApplication::activeWindow();
    if (target == nullptr) return;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(target, &event);
    }
}

void Answer(Display& display, const QByteArray& line) {
    const QStringList words = QString::fromUtf8(line).simplified().split(QLatin1Char(' '));
    if (words.front() == QLatin1String("dump")) {
        const std::string state = display.StateDump() + "\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), state.data(), static_cast<DWORD>(state.size()),
                  &written, nullptr);
    } else if (words.front() == QLatin1String("click") && words.size() == 3) {
        Click(QPoint(words[1].toInt(), words[2].toInt()));
    } else if (words.front() == QLatin1String("key") && (words.size() == 2 || words.size() == 4)) {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const QPoint over = words.size() == 4 ? QPoint(words[2].toInt(), words[3].toInt()) : QPoint();
        if (ParseKey(words[1], &key, &modifiers)) {
            PressKey(key, modifiers, words.size() == 4 ? &over : nullptr);
        }
    }
}

}  // namespace

void ServeRequests(Display& display) {
    if (qEnvironmentVariableIsEmpty("NETTLEPANE_STDIN_REQUESTS")) return;
    auto* ready = new QSocketNotifier(0, QSocketNotifier::Read, qApp);
    QObject::connect(ready, &QSocketNotifier::activated, ready, [&display, ready] {
        static QByteArray pending;
        char chunk[4096];
        DWORD got = 0;
        // The notifier says there is something to read, so one read does not wait.
        if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), chunk, sizeof chunk, &got, nullptr) ||
            got == 0) {
            ready->setEnabled(false);  // the asker has gone
            return;
        }
        pending.append(chunk, static_cast<qsizetype>(got));
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            Answer(display, pending.left(end));
        }
    });
}

}  // namespace win::qt
