// Linked into the program for people, never into the tests: the Qt display is the backend from
// before the entry routine runs, so the application itself never names a toolkit.
#include "platform/ui/qt/install.hpp"

namespace {

const bool installed = (win::qt::InstallDisplay(), true);

}  // namespace
