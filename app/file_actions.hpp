// app/file_actions.hpp: the two actions through which the program uses the runtime.
#pragma once

namespace nettlepane {

// Fills the list box with the names of the current directory's entries that match "*.as?", in
// the order the search finds them, and gives "PushMe" the focus.
void FillFileList();
// Shows the selected entry's name in the static pane and its whole text in the rich-edit pane,
// if that file exists; otherwise (nothing selected, a file gone, no file ever listed) shows
// nothing.
void ShowSelectedFile();

}  // namespace nettlepane
