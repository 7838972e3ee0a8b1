// The scripted message-box backend: records each box, answers from the script.
#include "platform/ui/headless/message_boxes.hpp"

#include <cstddef>

#include "platform/ui/backend.hpp"
#include "platform/ui/box_text.hpp"

namespace win::headless {

namespace {

class ScriptedBoxes final : public ui::DisplayBackend {
public:
    int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) override {
        ui::WriteBoxToStderr(text, caption);
        shown_.push_back({owner, text != nullptr ? text : "", ui::CaptionOrDefault(caption), type});
        if (next_ < answers_.size()) return answers_[next_++];
        return ui::DefaultAnswer(type);
    }

    void Reset(std::vector<int> answers) {
        answers_ = std::move(answers);
        next_ = 0;
        shown_.clear();
    }

    const std::vector<ShownBox>& shown() const { return shown_; }

private:
    std::vector<int> answers_;
    size_t next_ = 0;
    std::vector<ShownBox> shown_;
};

ScriptedBoxes& Script() {
    // Never destroyed: a box may be shown while the process is exiting.
    static auto* script = new ScriptedBoxes;
    return *script;
}

}  // namespace

void ScriptMessageBoxes(std::vector<int> answers) {
    Script().Reset(std::move(answers));
    ui::SetBackend(&Script());
}

const std::vector<ShownBox>& ShownMessageBoxes() {
    return Script().shown();
}

}  // namespace win::headless
