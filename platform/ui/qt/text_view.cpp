// The rich-edit pane's view: one pass over the text finds the lines and the widest of them;
// painting walks only the lines and columns in sight, in a fixed-pitch font so that a column is
// a fixed number of pixels.
#include "platform/ui/qt/text_view.hpp"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace win::qt {

namespace {

constexpr int kMargin = 3;      // pixels between the frame and the text
constexpr int64_t kTabStop = 8;  // columns

}  // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    m_starts = {0};
}

void TextView::SetText(std::u16string_view text) {
    // The layer keeps the text until it tells of the next one; a copy of a large file's text would
    // cost as much memory again.
    m_text = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                  static_cast<qsizetype>(text.size()));
    m_starts.clear();
    m_starts.push_back(0);
    m_widestColumns = 0;
    // One pass: line starts, and each line's width counting a tab as a whole tab stop, so the
    // scroll range is never short of the widest line.
    const char16_t* chars = text.data();
    const size_t size = text.size();
    int64_t columns = 0;
    for (size_t i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n') ++i;
            m_starts.push_back(static_cast<uint32_t>(i + 1));
            m_widestColumns = std::max(m_widestColumns, columns);
            columns = 0;
        } else {
            columns += c == u'\t' ? kTabStop : 1;
        }
    }
    m_widestColumns = std::max(m_widestColumns, columns);
    m_starts.push_back(static_cast<uint32_t>(size) + 1);  // as if a break followed the text
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

QString TextView::TopLine() const {
    const size_t top = static_cast<size_t>(verticalScrollBar()->value());
    return top + 1 < m_starts.size() ? Line(top).toString() : QString();
}

QStringView TextView::Line(size_t index) const {
    const uint32_t start = m_starts[index];
    uint32_t end = m_starts[index + 1] - 1;  // before the break
    if (end > start && m_text[end - 1] == u'\r' && end < static_cast<uint32_t>(m_text.size()) &&
        m_text[end] == u'\n') {
        --end;  // CR LF: the CR too
    }
    end = std::min<uint32_t>(end, static_cast<uint32_t>(m_text.size()));
    return QStringView(m_text).sliced(start, std::max(start, end) - start);
}

void TextView::Scroll(ui::ScrollStep step) {
    QScrollBar* bar = step == ui::ScrollStep::kLeft || step == ui::ScrollStep::kRight
                          ? horizontalScrollBar()
                          : verticalScrollBar();
    switch (step) {
        case ui::ScrollStep::kLineUp:
        case ui::ScrollStep::kLeft:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case ui::ScrollStep::kLineDown:
        case ui::ScrollStep::kRight:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case ui::ScrollStep::kPageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case ui::ScrollStep::kPageDown:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case ui::ScrollStep::kTop:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case ui::ScrollStep::kBottom:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
    }
}

void TextView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int lineHeight = std::max(1, metrics.lineSpacing());
    const int columnWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('x')));
    const int scrolledPixels = horizontalScrollBar()->value();
    const int64_t firstColumn = scrolledPixels / columnWidth;
    const int64_t columnsInSight = viewport()->width() / columnWidth + 2;
    const size_t lines = m_starts.size() - 1;
    const size_t top = static_cast<size_t>(verticalScrollBar()->value());
    const int left = kMargin - scrolledPixels % columnWidth;

    QString shown;
    int y = kMargin + metrics.ascent() + event->rect().top() / lineHeight * lineHeight;
    for (size_t i = top + static_cast<size_t>(event->rect().top() / lineHeight); i < lines; ++i) {
        if (y - metrics.ascent() > event->rect().bottom()) break;
        // The line's characters that fall in the columns in sight, tabs expanded.
        shown.clear();
        int64_t column = 0;
        for (QChar c : Line(i)) {
            if (column >= firstColumn + columnsInSight) break;
            const int64_t width = c == u'\t' ? kTabStop - column % kTabStop : 1;
            for (int64_t k = 0; k < width; ++k, ++column) {
                if (column >= firstColumn) shown += c == u'\t' ? QChar(u' ') : c;
            }
        }
        painter.drawText(left, y, shown);
        y += lineHeight;
    }
}

void TextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void TextView::UpdateScrollBars() {
    const QFontMetrics metrics(font());
    const int lineHeight = std::max(1, metrics.lineSpacing());
    const int columnWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('x')));
    const int rowsInSight = std::max(1, (viewport()->height() - kMargin) / lineHeight);
    const int64_t lines = static_cast<int64_t>(m_starts.size()) - 1;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::max<int64_t>(0, lines - rowsInSight)));
    vertical->setPageStep(rowsInSight);
    vertical->setSingleStep(1);
    const int64_t widest = m_widestColumns * columnWidth + 2 * kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, static_cast<int>(std::clamp<int64_t>(widest - viewport()->width(), 0,
                                                                 INT32_MAX)));
    horizontal->setPageStep(std::max(1, viewport()->width()));
    horizontal->setSingleStep(columnWidth);
}

}  // namespace win::qt
