// platform/ui/qt/keys.hpp: a toolkit key as the layer's virtual key and modifiers.
#pragma once
#include <QKeyEvent>

#include "platform/ui/backend.hpp"

namespace win::qt {

// The virtual key for the event's key; 0 for a key the layer has no code for, or for a
// modifier pressed on its own (PressKey holds the modifiers around the key itself).
WORD VirtualKeyOf(const QKeyEvent& event);
unsigned ModifiersOf(const QKeyEvent& event);

}  // namespace win::qt
