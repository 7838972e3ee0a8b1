// platform/ui/qt/text_view.hpp: the rich-edit pane's view of a text. It indexes the lines once
// and paints only those in sight, so a text of tens of megabytes shows at once and scrolls
// without delay, where a laid-out document would take seconds.
#pragma once
#include <QAbstractScrollArea>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/backend.hpp"

namespace win::qt {

class TextView final : public QAbstractScrollArea {
public:
    explicit TextView(QWidget* parent);

    // Shows text (CR LF, LF and a lone CR each end a line; tabs stop every eight columns). The
    // view reads the text where it is, so it must stay put until the next SetText or the end
    // of the view.
    void SetText(std::u16string_view text);
    const QString& Text() const { return m_text; }
    // The line shown at the top of the view, without its line break.
    QString TopLine() const;
    // Moves the text as a key asked.
    void Scroll(ui::ScrollStep step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QStringView Line(size_t index) const;
    void UpdateScrollBars();

    QString m_text;
    // Where each line starts and, one past the last, where the text ends; a line runs to the
    // next start less its break.
    std::vector<uint32_t> m_starts;
    int64_t m_widestColumns = 0;
};

}  // namespace win::qt
