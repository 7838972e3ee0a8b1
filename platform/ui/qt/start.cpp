// Starting the toolkit, and the measuring and testing hooks that ride on its event loop.
#include "platform/ui/qt/start.hpp"

#include <QApplication>
#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/ui/qt/display.hpp"
#include "platform/ui/qt/install.hpp"

namespace win::qt {

namespace {

// The toolkit keeps argc by reference for the life of the application.
int argumentCount = 1;
char programName[] = "nettlepane";
char* arguments[] = {programName, nullptr};

// While the toolkit starts, its complaints about the display are summed up in one line; its fatal
// message would otherwise abort the process with a backtrace.
void StartupMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
    if (type != QtFatalMsg) return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fputs("nettlepane: no display to show the window on (DISPLAY is not set)\n", stderr);
    } else {
        std::fprintf(stderr, "nettlepane: cannot open the display %s\n", display.constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void StartToolkit() {
    if (QApplication::instance() != nullptr) return;
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessage);
    new QApplication(argumentCount, arguments);  // lives as long as the process
    qInstallMessageHandler(previous);
}

void NoteFirstPaint() {
    static bool noted = false;
    if (noted || qEnvironmentVariableIsEmpty("NETTLEPANE_PAINT_STAMP")) return;
    noted = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The processor time beside the wall clock: on a busy machine the wall clock also counts
    // the time other processes had.
    const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    std::fprintf(stderr, "first-paint %lld %.6f\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                 processorSeconds);
    std::fflush(stderr);
}

void InstallDisplay() {
    static Display* display = new Display;  // lives as long as the process
    ui::SetBackend(display);
}

}  // namespace win::qt
