// platform/ui/headless/message_boxes.hpp: scripted answers and a record of every box shown, for
// tests. Installing the script also keeps writing each box to stderr, so that death tests can
// match the text of the box a dying process showed.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/types.hpp"

namespace win::headless {

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;  // "Error" when the caller gave none
    UINT type;
};

// Installs the recording backend; answers are used in order, then each box's default answer.
void ScriptMessageBoxes(std::vector<int> answers = {});
const std::vector<ShownBox>& ShownMessageBoxes();

}  // namespace win::headless
