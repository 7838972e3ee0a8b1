// platform/ui/headless/message_boxes.hpp: scripted answers and a record of every box shown, for
// tests of code that shows boxes but no windows. Each box is also written to stderr, so that
// death tests can match the text of the box a dying process showed.
#pragma once
#include <vector>

#include "platform/ui/headless/display.hpp"

namespace win::headless {

// Installs a fresh headless display whose boxes take these answers in order, then each box's
// default answer.
void ScriptMessageBoxes(std::vector<int> answers = {});
const std::vector<ShownBox>& ShownMessageBoxes();

}  // namespace win::headless
